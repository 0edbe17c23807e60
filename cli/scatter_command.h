#pragma once

#include "cli/task_input.h"

#include <optional>

// krimby-editor --scatter LIST [--seed N] [--size WxH] FILE: lays the layout of LIST that the
// map's «Рассыпать…» lays on the whole field with that seed (one picked at random and told
// where none is given) and writes FILE as a save writes it: a page in its own encoding and
// line breaks, its level joined into the array again, FILE.bak keeping it as it was; a level
// in grid form stays a grid, only the cells laid changed. Prints the seed, then one line a
// request saying how many it placed, and gives kExitSound. kExitUnusable, nothing written,
// where LIST or N is not valid, the file cannot be read or written, holds no level, or would
// not come back byte for byte.
[[nodiscard]] int scatterIntoFile(const TaskArguments& arguments, const QString& list,
                                  const std::optional<QString>& seed);
