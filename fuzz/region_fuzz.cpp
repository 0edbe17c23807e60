// The region commands on any text and any block: the clipboard reader never fails to
// answer and reads back what the writer wrote; a mirror keeps every cell's kind and, where
// no picture or big bug is involved, twice gives the block back; the edits of pasting,
// moving, copying, clearing, mirroring and replacing name digits that stand in the grid,
// in text order, and once applied leave the grid's rows as they were, holding what the
// command put there; the walls' shadows, set in an area or by the rule-wall brush, follow a
// model of the rule of their own, and no other cell changes.
#include "fuzz/fuzz_failure.h"
#include "fuzz/fuzz_input.h"
#include "level/field/wall_shadows.h"
#include "level/region/block_move.h"
#include "level/region/block_text.h"
#include "level/region/cell_block.h"
#include "level/region/mirror.h"
#include "level/region/outline.h"
#include "level/region/replace_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using level::CellArea;
using level::CellBlock;
using level::CellEdit;
using level::CellPosition;
using level::kNoCell;
using level::LocatedGrid;
using level::MirrorAxis;

struct Context {
    std::string_view text;
    page::FieldSizes size;

    void require(bool holds, std::string_view reason) const
    {
        if (!holds) {
            fuzz::fail(reason, text, size);
        }
    }
};

std::u16string widened(std::string_view bytes)
{
    // Byte for byte, so that offsets in the two texts agree.
    std::u16string wide(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), wide.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    return wide;
}

// Mostly the codes a mirror changes, so that pictures and bugs come together often.
int consumeBlockCode(FuzzedDataProvider& data)
{
    static constexpr std::array<int, 24> kTelling = {
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 49, 69, 1, 1, 1, kNoCell};
    const auto pick = data.ConsumeIntegral<std::uint8_t>();
    if (pick < 200) {
        return kTelling[pick % kTelling.size()];
    }
    return pick % 100;
}

CellBlock consumeBlock(FuzzedDataProvider& data)
{
    const auto rows = data.ConsumeIntegralInRange<std::size_t>(1, 8);
    const auto columns = data.ConsumeIntegralInRange<std::size_t>(1, 8);
    CellBlock block = level::emptyBlock(rows, columns);
    for (int& code : block.codes) {
        code = consumeBlockCode(data);
    }
    return block;
}

// The kind a mirror keeps: each code with its mirrored partners as one.
int kindOf(int code)
{
    switch (code) {
    case 4:
        return 2;
    case 5:
        return 3;
    case 8:
    case 9:
    case 10:
        return 7;
    case 13:
    case 14:
    case 15:
        return 12;
    case 17:
    case 18:
    case 19:
        return 16;
    case level::kBigBugDown:
        return level::kBigBugUp;
    default:
        return code;
    }
}

bool hasPictureOrBug(const CellBlock& block)
{
    return std::any_of(block.codes.begin(), block.codes.end(), [](int code) {
        return kindOf(code) == 7 || kindOf(code) == 12 || kindOf(code) == 16 ||
               code == level::kBigBugUp || code == level::kBigBugDown;
    });
}

void checkBlockText(const Context& c, const CellBlock& block, std::string_view raw)
{
    const level::BlockReading reading = level::readBlockText(widened(raw));
    c.require(reading.block.has_value() != !reading.refusal.empty(),
              "a clipboard reading with both or neither of a block and a refusal");
    if (reading.block) {
        const CellBlock& read = *reading.block;
        c.require(read.codes.size() == read.rows * read.columns &&
                      read.codes.size() <= level::kMostBlockCells,
                  "a clipboard block of the wrong size");
        c.require(
            std::all_of(read.codes.begin(), read.codes.end(),
                        [](int code) { return code == kNoCell || (code >= 0 && code <= 99); }),
            "a clipboard block with a code out of 0..99");
    }
    const bool anyCode = std::any_of(block.codes.begin(), block.codes.end(),
                                     [](int code) { return code != kNoCell; });
    const auto back = level::readBlockText(widened(level::blockText(block)));
    c.require(anyCode ? back.block == block : !back.block.has_value(),
              "the clipboard text did not read back as its block");
}

void checkMirror(const Context& c, const CellBlock& block)
{
    for (const MirrorAxis axis : {MirrorAxis::LeftRight, MirrorAxis::TopBottom}) {
        const CellBlock mirrored = level::mirroredBlock(block, axis);
        c.require(mirrored.rows == block.rows && mirrored.columns == block.columns,
                  "a mirror changed the block's size");
        std::vector<int> before(block.codes.size());
        std::vector<int> after(block.codes.size());
        std::transform(block.codes.begin(), block.codes.end(), before.begin(), kindOf);
        std::transform(mirrored.codes.begin(), mirrored.codes.end(), after.begin(), kindOf);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        c.require(before == after, "a mirror lost or made a kind of cell");
        if (!hasPictureOrBug(block)) {
            c.require(level::mirroredBlock(mirrored, axis) == block,
                      "mirroring twice did not give the block back");
        }
    }
}

// Whether a row's line may grow past the longest line a row may have, when each of its
// one-digit cells gets its second digit; it is then no row any more.
bool mayOutgrowTheLongestRow(std::string_view text, const LocatedGrid& grid)
{
    for (const level::LocatedRow& row : grid.rows) {
        const std::size_t end = text.find('\n', row.lineOffset);
        const std::size_t length =
            (end == std::string_view::npos ? text.size() : end) - row.lineOffset;
        if (length + row.cells.size() > level::kLongestGridLine) {
            return true;
        }
    }
    return false;
}

// The edits name digits that stand at their cells, in text order; applied, they leave the
// grid's rows as they were. Returns the text with them applied.
std::string checkEdits(const Context& c, const LocatedGrid& grid,
                       const std::vector<CellEdit>& edits)
{
    std::size_t end = 0;
    for (const CellEdit& edit : edits) {
        c.require(edit.offset >= end, "edits out of text order or overlapping");
        const auto cell = level::cellAtOffset(grid, edit.offset);
        c.require(cell && level::textOffset(grid, *cell) == edit.offset &&
                      level::cellAt(grid, *cell)->length == edit.before.size() &&
                      c.text.substr(edit.offset, edit.before.size()) == edit.before,
                  "an edit that is not a cell's digits");
        c.require(edit.after.size() >= 2 && edit.after != edit.before &&
                      std::all_of(edit.after.begin(), edit.after.end(),
                                  [](char d) { return d >= '0' && d <= '9'; }),
                  "an edit not in grid form or without a change");
        end = edit.offset + edit.before.size();
    }
    std::string edited = level::applyEdits(c.text, edits);
    const LocatedGrid after = level::locateGrid(widened(edited));
    bool sameShape = after.height() == grid.height() && after.firstLine == grid.firstLine;
    for (std::size_t r = 0; sameShape && r < grid.height(); ++r) {
        sameShape = after.rows[r].cells.size() == grid.rows[r].cells.size();
    }
    c.require(sameShape || mayOutgrowTheLongestRow(c.text, grid), "edits changed the grid's rows");
    return edited;
}

// Where the block landed with its top left at topLeft, the cells hold its codes.
void checkLanded(const Context& c, const std::string& edited, const CellBlock& block,
                 level::CellOffset topLeft)
{
    const std::u16string text = widened(edited);
    const LocatedGrid grid = level::locateGrid(text);
    std::vector<level::PlacedCode> placed;
    level::appendBlockCodes(grid, block, topLeft, placed);
    for (const level::PlacedCode& cell : placed) {
        c.require(level::blockCode(level::cellDigits(grid, cell.position, text)) == cell.code,
                  "a landed cell does not hold the block's code");
    }
}

// The rule's model: a wall is a cell of one or two digits that make 2 to 6.
bool modelWall(const LocatedGrid& grid, std::u16string_view text, std::ptrdiff_t row,
               std::ptrdiff_t column)
{
    if (row < 0 || column < 0) {
        return false;
    }
    const std::u16string_view digits = level::cellDigits(
        grid, {static_cast<std::size_t>(row), static_cast<std::size_t>(column)}, text);
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char16_t d) { return d >= u'0' && d <= u'9'; })) {
        return false;
    }
    const int code =
        digits.size() == 1 ? digits[0] - u'0' : (digits[0] - u'0') * 10 + digits[1] - u'0';
    return code >= 2 && code <= 6;
}

int modelRule(const LocatedGrid& grid, std::u16string_view text, CellPosition cell)
{
    static constexpr std::array<std::array<int, 2>, 4> kSides = {
        {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        const auto row = static_cast<std::ptrdiff_t>(cell.row) + kSides[side][0];
        const auto column = static_cast<std::ptrdiff_t>(cell.column) + kSides[side][1];
        const bool inside = row >= 0 && column >= 0 &&
                            static_cast<std::size_t>(row) < grid.height() &&
                            static_cast<std::size_t>(column) <
                                grid.rows[static_cast<std::size_t>(row)].cells.size();
        if (inside && !modelWall(grid, text, row, column)) {
            return static_cast<int>(side) + 2;
        }
    }
    return 6;
}

bool isEdgeCell(const LocatedGrid& grid, CellPosition cell)
{
    return cell == CellPosition{0, 0} ||
           cell == CellPosition{grid.height() - 1, grid.rows.back().cells.size() - 1};
}

// The edits applied: the cells `decided` tells hold the model's code where they are walls,
// the first and the last cell and every other cell keep their digits.
template <typename Decided>
void checkShadows(const Context& c, const LocatedGrid& grid, const std::vector<CellEdit>& edits,
                  const Decided& decided)
{
    const std::u16string before = widened(c.text);
    const std::u16string after = widened(checkEdits(c, grid, edits));
    const LocatedGrid edited = level::locateGrid(after);
    if (edited.height() != grid.height()) {
        return; // a row outgrew the longest line a row may have
    }
    for (std::size_t r = 0; r < grid.height(); ++r) {
        if (edited.rows[r].cells.size() != grid.rows[r].cells.size()) {
            return;
        }
    }
    for (std::size_t r = 0; r < grid.height(); ++r) {
        for (std::size_t column = 0; column < grid.rows[r].cells.size(); ++column) {
            const CellPosition cell{r, column};
            const bool edge = isEdgeCell(grid, cell);
            const auto row = static_cast<std::ptrdiff_t>(r);
            const auto col = static_cast<std::ptrdiff_t>(column);
            if (!edge && decided(cell, edited, after) && modelWall(edited, after, row, col)) {
                const int code = level::blockCode(level::cellDigits(edited, cell, after));
                c.require(code == modelRule(edited, after, cell),
                          "a wall's shadow against the rule");
            } else {
                c.require(level::cellDigits(edited, cell, after) ==
                              level::cellDigits(grid, cell, before),
                          "shadows changed a cell they should leave");
            }
        }
    }
}

void checkWallShadows(const Context& c, const LocatedGrid& grid, const CellArea& area,
                      const std::vector<CellPosition>& stroke)
{
    const std::u16string wide = widened(c.text);
    checkShadows(c, grid, level::setWallShadows(grid, area, wide),
                 [&](CellPosition cell, const LocatedGrid&, std::u16string_view) {
                     return area.contains(cell);
                 });
    // The first and the last cell are never painted.
    const auto painted = [&](CellPosition cell) {
        return std::find(stroke.begin(), stroke.end(), cell) != stroke.end() &&
               !isEdgeCell(grid, cell);
    };
    // Called for cells other than the first and the last only.
    checkShadows(c, grid, level::paintRuleWalls(grid, stroke, wide),
                 [&](CellPosition cell, const LocatedGrid& edited, std::u16string_view after) {
                     c.require(!painted(cell) ||
                                   modelWall(edited, after, static_cast<std::ptrdiff_t>(cell.row),
                                             static_cast<std::ptrdiff_t>(cell.column)),
                               "a painted cell is no wall");
                     return painted(cell) || painted({cell.row, cell.column + 1}) ||
                            painted({cell.row + 1, cell.column}) ||
                            (cell.column > 0 && painted({cell.row, cell.column - 1})) ||
                            (cell.row > 0 && painted({cell.row - 1, cell.column}));
                 });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // Fields of up to 40 x 40 show every edge the commands have and keep runs quick.
    page::FieldSizes field = fuzz::consumeFieldSize(data);
    field = {std::min(field.width, 40), std::min(field.height, 40)};
    const CellBlock block = consumeBlock(data);
    std::array<std::uint8_t, 8> picks{};
    for (std::uint8_t& pick : picks) {
        pick = data.ConsumeIntegral<std::uint8_t>();
    }
    const auto from = data.ConsumeIntegralInRange<int>(0, 99);
    const auto to = data.ConsumeIntegralInRange<int>(0, 99);
    const bool generated = data.ConsumeBool();
    const std::string text =
        generated ? fuzz::makeGridText(data, field) : data.ConsumeRemainingBytesAsString();
    const Context c{text, field};

    checkBlockText(c, block, text);
    checkMirror(c, block);

    const std::u16string wide = widened(text);
    const LocatedGrid grid = level::locateGrid(wide);
    auto position = [&grid](std::uint8_t rowPick, std::uint8_t columnPick) {
        // Now and then past the grid's edge.
        return CellPosition{rowPick % (grid.height() + 2), columnPick % (grid.width() + 2)};
    };
    const CellPosition a = position(picks[0], picks[1]);
    const CellPosition b = position(picks[2], picks[3]);
    const CellPosition target = position(picks[4], picks[5]);
    const level::CellOffset offset{static_cast<std::int8_t>(picks[6]) % 12,
                                   static_cast<std::int8_t>(picks[7]) % 12};

    checkLanded(c, checkEdits(c, grid, level::pasteBlock(grid, block, target, wide)), block,
                level::offsetOf(target));
    for (const CellPosition& cell : level::outlineCells(grid, a, b)) {
        c.require(level::cellAt(grid, cell) != nullptr, "an outline cell off the field");
    }
    const std::optional<CellArea> area = level::areaBetween(grid, a, b);
    if (!area) {
        c.require(grid.empty() || a.row >= grid.height() || a.column >= grid.width() ||
                      b.row >= grid.height() || b.column >= grid.width(),
                  "no area between two cells of the field");
        return 0;
    }
    c.require(area->bottomRight.row < grid.height() && area->bottomRight.column < grid.width(),
              "an area past the field");
    const CellBlock copied = level::copyBlock(grid, *area, wide);
    const level::CellOffset landing = level::offsetOf(area->topLeft, offset);
    checkLanded(c, checkEdits(c, grid, level::moveArea(grid, *area, offset, wide)), copied,
                landing);
    checkLanded(c, checkEdits(c, grid, level::copyArea(grid, *area, offset, wide)), copied,
                landing);
    checkEdits(c, grid, level::clearArea(grid, *area, wide));
    checkWallShadows(c, grid, *area, level::outlineCells(grid, a, b));
    checkEdits(c, grid, level::replaceCode(grid, *area, from, to, wide));
    for (const MirrorAxis axis : {MirrorAxis::LeftRight, MirrorAxis::TopBottom}) {
        const level::MirrorEdits mirrored = level::mirrorArea(grid, *area, axis, wide);
        c.require(mirrored.refusal.empty() || mirrored.edits.empty(),
                  "a refused mirror with edits");
        if (mirrored.refusal.empty()) {
            checkLanded(c, checkEdits(c, grid, mirrored.edits), level::mirroredBlock(copied, axis),
                        level::offsetOf(area->topLeft));
        }
    }
    return 0;
}
