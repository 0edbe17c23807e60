#pragma once

#include "level/grid/located_grid.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Changes to the cells of a located grid as replacements of their digits in the text:
// painting, rectangles, flood fill and 2 x 2 stamps. Every other character of the text
// (other cells, blanks, line breaks, the text around the grid) stays as it is. A code is
// written as the grid writes it, with at least two digits, or in a level in array form as the
// join writes it.
namespace level {

// Replace the text's characters [offset, offset + before.size()) by after. ASCII only, so
// the same edit applies to a UTF-8 and a UTF-16 text.
struct CellEdit {
    std::size_t offset = 0;
    std::string before;
    std::string after;

    friend bool operator==(const CellEdit&, const CellEdit&) = default;
};

// A code and the cells to give it, in grid form: at least two digits ("05", "12").
[[nodiscard]] std::string gridDigits(int code);

// What to paint: one code, or a 2 x 2 picture placed from its top-left cell.
struct Stamp {
    std::array<std::array<int, 2>, 2> codes{};

    friend bool operator==(const Stamp&, const Stamp&) = default;
};
inline constexpr Stamp kBigStone{{{{{7, 8}}, {{9, 10}}}}};
inline constexpr Stamp kBigPuddleOne{{{{{12, 13}}, {{14, 15}}}}};
inline constexpr Stamp kBigPuddleTwo{{{{{16, 17}}, {{18, 19}}}}};

// The edits that give every listed cell code, in text order, without cells that already
// hold exactly those digits and without positions the grid does not have. text is the one
// the grid was located in (it tells each cell's present digits). A code below 0 gives none.
[[nodiscard]] std::vector<CellEdit> paintCells(const LocatedGrid& grid,
                                               const std::vector<CellPosition>& cells, int code,
                                               std::u16string_view text);

// A code for one cell.
struct PlacedCode {
    CellPosition position;
    int code;

    friend bool operator==(const PlacedCode&, const PlacedCode&) = default;
};

// The edits that give each listed cell its own code, as paintCells does: in text order,
// none for a code below 0. List each cell once.
[[nodiscard]] std::vector<CellEdit>
placeCodes(const LocatedGrid& grid, std::vector<PlacedCode> cells, std::u16string_view text);

// The edits that place stamp with its top-left quarter on topLeft; quarters that fall
// outside the grid are left out.
[[nodiscard]] std::vector<CellEdit> stampAt(const LocatedGrid& grid, CellPosition topLeft,
                                            const Stamp& stamp, std::u16string_view text);

// The edits that give each listed cell the quarter of stamp that falls on it when stamps are
// laid edge to edge from origin; cells above or to the left of origin count too.
[[nodiscard]] std::vector<CellEdit> paintTiled(const LocatedGrid& grid,
                                               const std::vector<CellPosition>& cells,
                                               CellPosition origin, const Stamp& stamp,
                                               std::u16string_view text);

// The four cells of the stamp tile laid from origin that holds cell.
[[nodiscard]] std::vector<CellPosition> stampTile(CellPosition cell, CellPosition origin);

// The cells of every stamp tile laid from origin that holds one of cells, each once, in row
// order, without positions the grid does not have: what a line, a frame or a brush stroke
// paints with a stamp, so that each picture is laid whole.
[[nodiscard]] std::vector<CellPosition>
stampTiles(const LocatedGrid& grid, const std::vector<CellPosition>& cells, CellPosition origin);

// The cells of the rectangle between two corners (either order) that the grid has.
[[nodiscard]] std::vector<CellPosition> rectangleCells(const LocatedGrid& grid, CellPosition a,
                                                       CellPosition b);

// The 4-connected region of cells with the same code as start's (start included; "7" and
// "07" alike; a cell of no code reaches only cells of the same digits);
// empty when the grid has no such cell. Iterative: a whole field is one region.
// text is the one the grid was located in.
[[nodiscard]] std::vector<CellPosition> floodRegion(const LocatedGrid& grid, CellPosition start,
                                                    std::u16string_view text);

// The text with edits applied (edits in text order, not overlapping). An edit whose
// before does not stand at its offset, or that overlaps the one before it, is left out.
[[nodiscard]] std::string applyEdits(std::string_view text, const std::vector<CellEdit>& edits);
// The same for the UTF-16 text the grid was located in.
[[nodiscard]] std::u16string applyEdits(std::u16string_view text,
                                        const std::vector<CellEdit>& edits);

} // namespace level
