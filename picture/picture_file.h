#pragma once

#include "level/grid/located_grid.h"

#include <QString>
#include <optional>
#include <string_view>

class GamePictures;

// The level's picture (level_picture::of) written as a PNG file.

// The cell size of a picture file when none is asked for: the game's own 17 pixels where
// the game's pictures are drawn, 16 with the colours, whose digits show from 16.
inline constexpr int kColourCellSize = 16;
[[nodiscard]] int defaultPictureCellSize(const GamePictures* pictures) noexcept;

// Writes the picture of grid (located in text) at cellSize pixels a cell to path, with the
// game's pictures where given, through a temporary file renamed over it, so that a failure
// leaves no half-written file. The reason where it fails, written nothing.
[[nodiscard]] std::optional<QString> writeLevelPicture(const QString& path,
                                                       const level::LocatedGrid& grid,
                                                       std::u16string_view text, int cellSize,
                                                       const GamePictures* pictures = nullptr);
