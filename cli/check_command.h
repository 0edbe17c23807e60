#pragma once

#include "cli/task_input.h"

// krimby-editor --check FILE…: each file's findings as compilers write theirs, then a line
// counting them; for a folder (DIR), each of its pages in natural order, a page without a
// level passed over with a note. kExitErrors where a level has an error (an array the split
// refuses for its cells is such a level), kExitUnusable where a file cannot be read or holds
// no level, or a folder cannot be read (the other files are still checked).
[[nodiscard]] int checkFiles(const TaskArguments& arguments);
