#pragma once

#include "cli/task_input.h"

#include <optional>

// Where --export-png takes the game's pictures from.
struct PictureSource {
    std::optional<QString> folder; // --pictures DIR; none: the folder of FILE
    bool colours = false;          // --colours: none, the map's colours
};

// krimby-editor --export-png OUT.png [--cell N] [--pictures DIR | --colours] FILE: the level
// of FILE as the map's picture, N pixels a cell (by default the game's 17 where pictures are
// drawn, else 16), with the game's pictures from DIR or from beside FILE where there are any.
// Writes nothing where the file holds no level or DIR cannot be read (kExitUnusable).
// cell: --cell's value where given.
[[nodiscard]] int exportPicture(const TaskArguments& arguments, const QString& out,
                                const std::optional<QString>& cell, const PictureSource& source);
