#pragma once

// Sets the C library's allocator up for texts of megabytes; called first thing in main().
void keepMemoryForLongTexts();
