#pragma once

#include "cli/task_input.h"

// krimby-editor --diff OLD NEW: the cells whose code differs between the levels of two files
// (pages or texts, read as --check reads them), one line a cell as compilers write notes,
// then a line counting them; a change of the field's size is one line. kExitSound where the
// levels are the same, kExitErrors where they differ, kExitUnusable where a file cannot be
// read or holds no level.
[[nodiscard]] int diffFiles(const TaskArguments& arguments);
