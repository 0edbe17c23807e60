// The grid and the level check kept up to date edit by edit against the reference, which
// locates the grid and checks the level whole: random levels in random pages, random edits
// of the kinds the editor makes (a cell retyped, a key typed or deleted anywhere, a block
// painted over several rows, a line of the page written, the settings changed), and after
// every edit the grid equals locateGrid's, the findings equal checkLevel's, and the splices
// turn the list before into the list after.
#include "level/check/incremental_check.h"
#include "level/check/level_check.h"
#include "level/grid/grid_update.h"
#include "testkit/utf16_text.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace level {

void PrintTo(const Finding& finding, std::ostream* os)
{
    *os << "{rule " << static_cast<int>(finding.rule) << ", " << finding.row << ":"
        << finding.column << ", " << finding.text;
    if (finding.span) {
        *os << ", span " << finding.span->offset << "+" << finding.span->length;
    }
    *os << "}";
}

} // namespace level

namespace {

using level::Finding;
using level::FindingsSplice;

// Codes of every kind the check reads: free space, walls, the pictures' quarters, burrows,
// big bugs, codes the game makes, codes without meaning, numbers above 99, leading zeros.
const std::vector<std::string> kCodes = {
    "01", "01", "01", "01", "01", "02", "03", "04",  "05",  "06", "07",
    "08", "09", "10", "12", "13", "14", "15", "16",  "17",  "18", "19",
    "30", "30", "49", "69", "37", "55", "0",  "100", "007", "2",
};

// Lines of the page around the grid: its sizes, its bug settings, other arrays, comments
// and scripts that hide them.
const std::vector<std::string> kPageLines = {
    "var poleLen=6; var poleVs=5;",
    "var poleLen=300; var poleVs=5;",
    "maxbugs= 20;",
    "maxbugs=0;",
    "Bugs.ReCreateAll( 25 );",
    "// urr=array (2,1,4,999);",
    "urr=array (2,1,1,4,999)",
    "<script>",
    "</script>",
    "/* old",
    "*/",
    "<p>text</p>",
    "function ins1() { for (i=0;i<6;i++) {} }",
    "",
};

class Edits {
public:
    explicit Edits(std::uint32_t seed) : m_random(seed) {}

    std::size_t below(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }
    template <typename T> const T& any(const std::vector<T>& from)
    {
        return from[below(from.size())];
    }

    // A level of random size and codes in a page of random lines, breaks "\n" or "\r\n".
    std::u16string page()
    {
        const std::size_t width = 3 + below(10);
        const std::size_t height = 3 + below(8);
        const std::string lineBreak = below(2) == 0 ? "\n" : "\r\n";
        std::string text;
        for (std::size_t i = below(4); i > 0; --i) {
            text += any(kPageLines) + lineBreak;
        }
        for (std::size_t r = 0; r < height; ++r) {
            for (std::size_t c = 0; c < width; ++c) {
                const bool first = r == 0 && c == 0;
                const bool last = r + 1 == height && c + 1 == width;
                text += (first ? "02" : last ? "04" : any(kCodes)) + ",";
            }
            text += r + 1 == height ? "999" + std::string(below(2) == 0 ? ");" : "") : lineBreak;
        }
        for (std::size_t i = below(4); i > 0; --i) {
            text += lineBreak + any(kPageLines);
        }
        return testkit::utf16(text);
    }

    // One edit of text, written into it; gives the change as the text area reports it.
    level::TextChange edit(std::u16string& text, const level::LocatedGrid& grid)
    {
        switch (below(8)) {
        case 0:
        case 1:
            if (!grid.empty()) {
                return retypeCell(text, grid);
            }
            [[fallthrough]];
        case 2:
            return typeKey(text, grid);
        case 3:
            return deleteKeys(text, grid);
        case 4:
            if (!grid.empty()) {
                return paintBlock(text, grid);
            }
            [[fallthrough]];
        case 5:
            if (!grid.empty()) {
                return endFieldInRow(text, grid);
            }
            [[fallthrough]];
        case 6:
            return overwriteLines(text, grid);
        default:
            return writePageLine(text);
        }
    }

private:
    static level::TextChange replace(std::u16string& text, std::size_t offset, std::size_t removed,
                                     const std::u16string& added)
    {
        const auto at = text.begin() + static_cast<std::ptrdiff_t>(offset);
        const auto breaks = static_cast<std::size_t>(
            std::count(at, at + static_cast<std::ptrdiff_t>(removed), u'\n'));
        text.replace(offset, removed, added);
        return {offset, removed, added.size(), breaks};
    }

    // Somewhere in the grid's lines most of the time, else anywhere.
    std::size_t place(const std::u16string& text, const level::LocatedGrid& grid)
    {
        if (grid.empty() || below(4) == 0) {
            return below(text.size() + 1);
        }
        const level::LocatedRow& row = grid.rows[below(grid.height())];
        const std::size_t lineEnd = std::min(text.find(u'\n', row.lineOffset), text.size());
        return row.lineOffset + below(lineEnd - row.lineOffset + 1);
    }

    level::TextChange retypeCell(std::u16string& text, const level::LocatedGrid& grid)
    {
        const std::size_t r = below(grid.height());
        const std::size_t c = below(grid.rows[r].cells.size());
        const level::GridCell& cell = grid.rows[r].cells[c];
        return replace(text, grid.rows[r].lineOffset + cell.offset, cell.length,
                       testkit::utf16(any(kCodes)));
    }

    level::TextChange typeKey(std::u16string& text, const level::LocatedGrid& grid)
    {
        static const std::u16string keys = u"0123456789,,, \n9a/*\"";
        return replace(text, place(text, grid), 0, std::u16string(1, keys[below(keys.size())]));
    }

    // A key or a few, or the rest of the line (a row's end of field and what follows it).
    level::TextChange deleteKeys(std::u16string& text, const level::LocatedGrid& grid)
    {
        const std::size_t offset = std::min(place(text, grid), text.size());
        const std::size_t lineEnd = std::min(text.find(u'\n', offset), text.size());
        const std::size_t count = below(4) == 0 ? lineEnd - offset : 1 + below(3);
        return replace(text, offset, std::min(text.size() - offset, count), u"");
    }

    // A stretch of a few lines written over with as many line breaks, as an undo or a paste
    // over a selection reports it.
    level::TextChange overwriteLines(std::u16string& text, const level::LocatedGrid& grid)
    {
        static const std::u16string keys = u"0123456789,,,,, 9a*";
        const std::size_t offset = std::min(place(text, grid), text.size());
        const std::size_t count = std::min(text.size() - offset, 1 + below(40));
        std::u16string stretch = text.substr(offset, count);
        for (char16_t& c : stretch) {
            if (c != u'\n' && below(3) == 0) {
                c = keys[below(keys.size())];
            }
        }
        return replace(text, offset, count, stretch);
    }

    // Cells of several rows given new codes in one change, as the map writes a block: the
    // stretch from the first cell to the last, the text between them kept.
    level::TextChange paintBlock(std::u16string& text, const level::LocatedGrid& grid)
    {
        const std::size_t top = below(grid.height());
        const std::size_t bottom = std::min(grid.height(), top + 1 + below(4));
        std::vector<std::pair<std::size_t, const level::GridCell*>> cells;
        for (std::size_t r = top; r < bottom; ++r) {
            for (const level::GridCell& cell : grid.rows[r].cells) {
                if (below(3) == 0) {
                    cells.emplace_back(grid.rows[r].lineOffset + cell.offset, &cell);
                }
            }
        }
        if (cells.empty()) {
            return typeKey(text, grid);
        }
        const std::size_t from = cells.front().first;
        const std::size_t to = cells.back().first + cells.back().second->length;
        std::u16string stretch;
        std::size_t at = from;
        for (const auto& [offset, cell] : cells) {
            stretch += text.substr(at, offset - at) + testkit::utf16(any(kCodes));
            at = offset + cell->length;
        }
        return replace(text, from, to - from, stretch);
    }

    // "999" and text after it written before a cell: the row ends there, and what follows
    // belongs to the page. Or such an end cut off a row again, where one has it.
    level::TextChange endFieldInRow(std::u16string& text, const level::LocatedGrid& grid)
    {
        static const std::vector<std::string> tails = {
            "", ");", "/*", "'", " urr=array (2,1,4,999)", " maxbugs=3;", " poleLen=7;"};
        const std::size_t r = below(grid.height());
        const level::LocatedRow& row = grid.rows[r];
        const level::GridCell& last = row.cells.back();
        const std::size_t cellsEnd = row.lineOffset + last.offset + last.length + 1;
        const std::size_t lineEnd = std::min(text.find(u'\n', row.lineOffset), text.size());
        if (below(2) == 0 && cellsEnd < lineEnd) {
            return replace(text, cellsEnd, lineEnd - cellsEnd, u"");
        }
        const level::GridCell& cell = row.cells[below(row.cells.size())];
        return replace(text, row.lineOffset + cell.offset, 0, testkit::utf16("999" + any(tails)));
    }

    level::TextChange writePageLine(std::u16string& text)
    {
        const std::size_t lineStart = [&] {
            const std::size_t at = below(text.size() + 1);
            const std::size_t before = at == 0 ? std::u16string::npos : text.rfind(u'\n', at - 1);
            return before == std::u16string::npos ? 0 : before + 1;
        }();
        return replace(text, lineStart, 0, testkit::utf16(any(kPageLines) + "\n"));
    }

    std::mt19937 m_random;
};

// The list before, spliced as the splices say with the findings after.
std::vector<Finding> spliced(std::vector<Finding> list, const std::vector<FindingsSplice>& splices,
                             const std::vector<Finding>& after)
{
    for (const FindingsSplice& splice : splices) {
        const auto at = list.begin() + static_cast<std::ptrdiff_t>(splice.first);
        list.erase(at, at + static_cast<std::ptrdiff_t>(splice.removed));
        const auto from = after.begin() + static_cast<std::ptrdiff_t>(splice.first);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(splice.first), from,
                    from + static_cast<std::ptrdiff_t>(splice.added));
    }
    return list;
}

std::string shown(const std::u16string& text)
{
    return {text.begin(), text.end()}; // the pages are ASCII
}

class IncrementalCheckProperty : public testing::TestWithParam<std::uint32_t> {};

TEST_P(IncrementalCheckProperty, EqualsTheWholeCheckAfterEveryEdit)
{
    Edits edits(GetParam());
    constexpr int kLevels = 40;
    constexpr int kEditsPerLevel = 60;
    for (int round = 0; round < kLevels; ++round) {
        std::u16string text = edits.page();
        level::CheckSettings settings{{6, 5}, std::nullopt};
        level::LocatedGrid grid = level::locateGrid(text);
        level::IncrementalCheck check;
        (void)check.checkAll(grid, text, settings);
        for (int step = 0; step < kEditsPerLevel; ++step) {
            SCOPED_TRACE("level " + std::to_string(round) + ", edit " + std::to_string(step) +
                         ", text after it:\n" + shown(text));
            const std::vector<Finding> before = check.findings();
            const level::TextChange change = edits.edit(text, grid);
            const std::optional<level::RowRange> rows = level::updateGrid(grid, text, change);
            ASSERT_EQ(grid, level::locateGrid(text)) << "at " << change.offset;

            std::vector<FindingsSplice> splices;
            if (edits.below(20) == 0) {
                settings = {
                    {static_cast<int>(3 + edits.below(10)), static_cast<int>(3 + edits.below(8))},
                    edits.below(2) == 0 ? std::optional(page::kSettingRanges) : std::nullopt};
                splices = check.checkAll(grid, text, settings);
            } else {
                splices =
                    rows ? check.recheck(grid, text, *rows) : check.checkAll(grid, text, settings);
            }
            ASSERT_EQ(check.findings(),
                      level::checkLevel(grid, text, settings.sizes, level::pageFieldSizes(text), 0,
                                        settings.ranges));
            ASSERT_EQ(spliced(before, splices, check.findings()), check.findings());
        }
    }
}

// The locator takes no row once its rows hold kMostLocatedCells: cells typed into a grid
// near that limit leave rows out at its end, and cells deleted take them in again.
TEST(IncrementalGrid, FollowsTheMostCellsTheLocatorTakes)
{
    constexpr std::size_t kWidth = 250;
    const std::size_t height = level::kMostLocatedCells / kWidth;
    const auto cells = [](std::size_t count) {
        std::u16string row;
        for (std::size_t c = 0; c < count; ++c) {
            row += u"01,";
        }
        return row;
    };
    std::u16string text = cells(kWidth - 10) + u"\n";
    for (std::size_t r = 1; r < height; ++r) {
        text += cells(kWidth) + u"\n";
    }
    text += u"end\n" + cells(kWidth);
    level::LocatedGrid grid = level::locateGrid(text);
    ASSERT_EQ(grid.height(), height);
    const auto edit = [&](std::size_t offset, std::size_t removed, const std::u16string& added) {
        text.replace(offset, removed, added);
        const std::optional<level::RowRange> changed =
            level::updateGrid(grid, text, {offset, removed, added.size(), 0});
        EXPECT_EQ(grid, level::locateGrid(text));
        return changed;
    };
    EXPECT_EQ(edit(3 * kWidth + 3, 2, u"30"), (level::RowRange{1, 2}));
    EXPECT_EQ(edit(0, 0, cells(2 * kWidth)), std::nullopt); // the last row is left out
    EXPECT_EQ(grid.height(), height - 1);
    EXPECT_EQ(edit(0, 6 * kWidth, u""), std::nullopt); // and taken in again
    EXPECT_EQ(grid.height(), height);
}

INSTANTIATE_TEST_SUITE_P(Seeds, IncrementalCheckProperty, testing::Values(1U, 2U, 3U, 2024U));

} // namespace
