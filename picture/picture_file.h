#pragma once

#include "level/grid/located_grid.h"

#include <QString>
#include <optional>
#include <string_view>

// The level's picture (level_picture::of) written as a PNG file.

// Writes the picture of grid (located in text) at cellSize pixels a cell to path, through a
// temporary file renamed over it, so that a failure leaves no half-written file. The reason
// where it fails, written nothing.
[[nodiscard]] std::optional<QString> writeLevelPicture(const QString& path,
                                                       const level::LocatedGrid& grid,
                                                       std::u16string_view text, int cellSize);
