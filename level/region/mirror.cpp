/*
 * Mirrors a rectangle of cell codes across an axis and turns the result into field edits. Mirror
 * reads the source block through a reference and fills a copy in three passes. run first moves
 * every cell to its mirrored place, turning walls, and then layPictures and layBigBugs overwrite
 * the cells of whole pictures and big bugs, so the order of the passes matters. mirrorArea copies
 * the area, refuses it when any cell is kNoCell, and pastes the mirrored block back in place.
 */
#include "level/region/mirror.h"

#include <algorithm>
#include <utility>

namespace level {
namespace {

class Mirror {
public:
    Mirror(const CellBlock& block, MirrorAxis axis) : m_block(block), m_axis(axis) {}

    // Where the cell at (row, column) goes.
    [[nodiscard]] std::pair<std::size_t, std::size_t> target(std::size_t row,
                                                             std::size_t column) const noexcept
    {
        // With 5 columns on X, column 0 goes to 4 and column 1 to 3; on Y the rows swap the same
        // way. Each cell has its own target, so every cell of result is written.
        return m_axis == MirrorAxis::LeftRight ? std::pair{row, m_block.columns - 1 - column}
                                               : std::pair{m_block.rows - 1 - row, column};
    }

    [[nodiscard]] CellBlock run() const
    {
        CellBlock result = m_block;
        for (std::size_t r = 0; r < m_block.rows; ++r) {
            for (std::size_t c = 0; c < m_block.columns; ++c) {
                const auto [tr, tc] = target(r, c);
                result.at(tr, tc) = mirroredWall(m_block.at(r, c), m_axis);
            }
        }
        // Both passes match against the source block, not result. They run last because they
        // overwrite cells that the plain move wrote.
        layPictures(result);
        layBigBugs(result);
        return result;
    }

private:
    [[nodiscard]] bool holds(std::size_t row, std::size_t column, const Stamp& picture) const
    {
        for (std::size_t dr = 0; dr < 2; ++dr) {
            for (std::size_t dc = 0; dc < 2; ++dc) {
                if (m_block.at(row + dr, column + dc) != picture.codes[dr][dc]) {
                    return false;
                }
            }
        }
        return true;
    }

    void layPictures(CellBlock& result) const
    {
        for (std::size_t r = 0; r + 1 < m_block.rows; ++r) {
            for (std::size_t c = 0; c + 1 < m_block.columns; ++c) {
                const auto picture =
                    std::find_if(kQuarteredPictures.begin(), kQuarteredPictures.end(),
                                 [&](const Stamp& p) { return holds(r, c, p); });
                if (picture == kQuarteredPictures.end()) {
                    continue;
                }
                for (std::size_t dr = 0; dr < 2; ++dr) {
                    for (std::size_t dc = 0; dc < 2; ++dc) {
                        const auto [tr, tc] = target(r + dr, c + dc);
                        // Take a picture [[a, b], [c, d]] on X. Source column k + 1 lands left of
                        // source column k and gets codes[0][0], which is a, so the mirrored
                        // picture reads a b again.
                        result.at(tr, tc) = mirroredQuarter(*picture, dr, dc, m_axis);
                    }
                }
            }
        }
    }

    void layBigBugs(CellBlock& result) const
    {
        if (m_block.rows < kBigBugCells || m_block.columns < kBigBugCells) {
            return;
        }
        // Cells already moved for a bug, which another bug must leave alone.
        std::vector<bool> taken(m_block.codes.size(), false);
        const auto index = [&](std::pair<std::size_t, std::size_t> cell) {
            return cell.first * m_block.columns + cell.second;
        };
        for (std::size_t r = 0; r + kBigBugCells <= m_block.rows; ++r) {
            for (std::size_t c = 0; c + kBigBugCells <= m_block.columns; ++c) {
                const int code = m_block.at(r, c);
                if (code != kBigBugUp && code != kBigBugDown) {
                    continue;
                }
                // The plain mirror puts the corner at the far corner of the bug's cells.
                const auto landed = target(r, c);
                // On X with 5 columns, a bug at (0, 0) has landed (0, 4) and corner (0, 2); corner
                // is the top left of its mirrored columns 2 to 4.
                const auto corner = m_axis == MirrorAxis::LeftRight
                                        ? target(r, c + kBigBugCells - 1)
                                        : target(r + kBigBugCells - 1, c);
                // If an earlier bug already claimed either cell, this bug is left as the plain
                // mirror put it, so the first bug row by row wins.
                if (taken[index(landed)] || taken[index(corner)]) {
                    continue;
                }
                taken[index(landed)] = true;
                taken[index(corner)] = true;
                result.at(landed.first, landed.second) = result.at(corner.first, corner.second);
                result.at(corner.first, corner.second) = mirroredBigBug(code, m_axis);
            }
        }
    }

    const CellBlock& m_block;
    MirrorAxis m_axis;
};

} // namespace

CellBlock mirroredBlock(const CellBlock& block, MirrorAxis axis)
{
    return Mirror(block, axis).run();
}

MirrorEdits mirrorArea(const LocatedGrid& grid, const CellArea& area, MirrorAxis axis,
                       std::u16string_view text)
{
    const CellBlock block = copyBlock(grid, area, text);
    // Pasting skips kNoCell cells, so a hole would stay put while its neighbours moved. The whole
    // area is refused instead, with no edits.
    if (std::find(block.codes.begin(), block.codes.end(), kNoCell) != block.codes.end()) {
        return {{}, "Отразить нельзя: неполные строки или длинные числа"};
    }
    return {pasteBlock(grid, mirroredBlock(block, axis), area.topLeft, text), {}};
}

} // namespace level
