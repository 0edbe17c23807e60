#pragma once

#include "cli/task_input.h"

// krimby-editor --export-png OUT.png [--cell N] FILE: the level of FILE as the map's picture,
// N pixels a cell. Writes nothing where the file holds no level (kExitUnusable).
[[nodiscard]] int exportPicture(const TaskArguments& arguments, const QString& out,
                                const QString& cell);
