// A page changed in the editor and on disk since it was last read or written: the three-way
// merge, cell by cell in the level and line by line around it, and what each side changed.
#include "level/changes/line_match.h"
#include "level/changes/page_merge.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using level::CellConflict;
using level::LineConflict;
using level::MergeSide;
using level::SideChanges;

namespace {

// The field every merge assumes is 10 wide and 8 tall, the same numbers the base page writes in
// its poleLen and poleVs line.
constexpr int kWidth = 10;
constexpr int kHeight = 8;
// This size is passed to each mergePages and sideChanges call. In the cases below, a side whose
// level is another width is counted as resizedTo rather than as changed cells.
const page::FieldSizes kSettings{kWidth, kHeight};

// A game page: its lines before the level, the level as an array or a grid (with the ";"
// after it on its last line), its lines after.
struct Page {
    // Index 2 holds the size assignments. widened rewrites that line so the page's stated width
    // follows its level.
    std::vector<std::string> before = {"<html>", "<script>", "var poleLen=10; var poleVs=8;"};
    // Codes are stored row by row, width times kHeight of them, so cell (row, column) sits at row
    // * width + column.
    std::vector<int> codes = testkit::fieldCodes(kWidth, kHeight);
    // painted, widened and gridForm all use this as the row length. It must stay equal to
    // codes.size() / kHeight.
    int width = kWidth;
    // false writes the level in array form, as the base has it. true writes it as grid rows split
    // by "\n", as the editor's text holds it.
    bool grid = false;
    // The cases edit index 0 (the ReCreateAll line) and index 2 (the notes paragraph).
    std::vector<std::string> after = {"Bugs.ReCreateAll(5);", "</script>", "<p>notes</p>",
                                      "</html>"};
    // When this is false, no level line is written: the after lines follow the before lines
    // directly.
    bool hasLevel = true; // false: no level line at all

    // As the text area holds it.
    [[nodiscard]] std::u16string text() const
    {
        // The text is built as UTF-8 and converted once at the end. Each before line ends with
        // "\n", so the level starts on a line of its own.
        std::string utf8;
        for (const std::string& line : before) {
            utf8 += line + "\n";
        }
        // The ";\n" closes the level. In grid form the ";" lands at the end of the last row, and
        // the after lines still start on a new line.
        if (hasLevel) {
            utf8 += grid ? testkit::gridForm(codes, width, "\n") : testkit::arrayForm(codes);
            utf8 += ";\n";
        }
        // After lines are joined only between one another, so the text ends without a final line
        // break.
        for (std::size_t i = 0; i < after.size(); ++i) {
            utf8 += (i > 0 ? "\n" : "") + after[i];
        }
        // The KeepsMinesLineBreaks test below replaces this form's U+2029 separators with CR LF to
        // get a page as written on disk.
        return document_text::documentText(utf8);
    }
};

// Edits of a page, each giving the page changed.
Page split(Page page)
{
    // Only the form changes; the codes stay the same. The SplitOnlyChangesNothing case expects the
    // merge to count no change for it.
    page.grid = true;
    return page;
} // namespace

// The index is row-major. For example, row 2, column 3 on a 10-wide page is index 23. Row and
// column are zero-based here.
Page painted(Page page, int row, int column, int code)
{
    page.codes[static_cast<std::size_t>(row * page.width + column)] = code;
    return page;
} // namespace

// The index counts from the first after line, so 0 is the ReCreateAll line and 2 is the notes
// line.
Page lineAfter(Page page, std::size_t index, const std::string& line)
{
    page.after[index] = line;
    return page;
} // namespace

// Later after lines move down by one. After inserting at 0, the notes line is at index 3, which is
// why LinesAddedAndRemoved removes index 3 in its merged page.
Page inserted(Page page, std::size_t index, const std::string& line)
{
    page.after.insert(page.after.begin() + static_cast<std::ptrdiff_t>(index), line);
    return page;
} // namespace

// Erasing shifts every later after line up by one.
Page removedAfter(Page page, std::size_t index)
{
    page.after.erase(page.after.begin() + static_cast<std::ptrdiff_t>(index));
    return page;
} // namespace

// The field made 12 wide: two free cells before each row's last wall.
Page widened(Page page)
{
    // Each row keeps its first width - 1 cells and then gets 1, 1, 4 appended. A 10-wide row
    // becomes 9 + 3 = 12 cells, and the height stays kHeight.
    std::vector<int> codes;
    for (int row = 0; row < kHeight; ++row) {
        const auto first = page.codes.begin() + static_cast<std::ptrdiff_t>(row * page.width);
        codes.insert(codes.end(), first, first + page.width - 1);
        codes.insert(codes.end(), {1, 1, 4});
    }
    // The width and the size line are updated together, so the page's text and its codes agree on
    // 12.
    page.codes = std::move(codes);
    page.width = 12;
    page.before[2] = "var poleLen=12; var poleVs=8;";
    return page;
} // namespace

// The common ancestor of every merge case: array form, default lines.
const Page kBase;
const Page kMine = split(kBase); // the usual editor's text: the level split into a grid

// One three-way merge: the two edited pages, the side taken where they clash, and the expected
// text, per-side counts and conflicts. Both conflict lists default to empty.
struct MergeCase {
    const char* name;
    Page mine;
    Page theirs;
    // Decides which side's value is written where both sides changed the same cell, line or level
    // differently.
    MergeSide onConflict;
    Page merged;
    SideChanges mineChanges;
    SideChanges theirsChanges;
    // One-based position, then mine's and theirs' cell as written. A cell painted at zero-based
    // row 2, column 3 appears as {3, 4, "20", "24"}.
    std::vector<CellConflict> cellConflicts = {};
    // One-based line in mine, then in theirs. Lines are counted in each side's own text, so mine's
    // 8 grid rows push its lines further down than theirs.
    std::vector<LineConflict> lineConflicts = {};
    // Set when one side resized the level while the other changed it; the level is then taken
    // whole from one side.
    bool levelConflict = false;

    // gtest prints the case by its name instead of dumping every field.
    friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
};

class PageMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(PageMerge, TakesEachSidesChangesAndListsTheConflicts)
{
    const MergeCase& c = GetParam();
    const std::u16string base = kBase.text();
    const std::u16string mine = c.mine.text();
    const std::u16string theirs = c.theirs.text();
    // The base is always kBase. Only mine, theirs and the side chosen for conflicts vary from case
    // to case.
    const level::PageMerge merge =
        level::mergePages({.base = base, .mine = mine, .theirs = theirs}, kSettings, c.onConflict);
    // The whole text is compared, so the form of the level (grid or array) and the placement of
    // lines must match too.
    EXPECT_EQ(merge.text, c.merged.text());
    EXPECT_EQ(merge.mine, c.mineChanges);
    EXPECT_EQ(merge.theirs, c.theirsChanges);
    EXPECT_EQ(merge.cellConflicts, c.cellConflicts);
    EXPECT_EQ(merge.lineConflicts, c.lineConflicts);
    EXPECT_EQ(merge.levelConflict, c.levelConflict);
    // hasConflicts must be true exactly when there is a level conflict or either conflict list is
    // non-empty.
    EXPECT_EQ(merge.hasConflicts(),
              c.levelConflict || !c.cellConflicts.empty() || !c.lineConflicts.empty());
    // The standalone count of mine's changes against the base must equal the merge's own count for
    // mine.
    EXPECT_EQ(level::sideChanges(base, mine, kSettings), c.mineChanges);
} // namespace

// Counts of changed cells and changed lines, with no resize.
SideChanges cells(std::size_t count, std::size_t lines = 0)
{
    return {.cells = count, .resizedTo = std::nullopt, .lines = lines};
} // namespace

SideChanges lines(std::size_t count)
{
    return cells(0, count);
} // namespace

// A resize changes only the width in these cases; the height stays kHeight.
SideChanges resized(int width, std::size_t lines)
{
    return {.cells = 0, .resizedTo = page::FieldSizes{width, kHeight}, .lines = lines};
} // namespace

// Mine paints a cell in its grid and theirs paints the same cell in the array with another code,
// so they conflict on that one cell.
const Page kMineCell = painted(kMine, 2, 3, 20);
const Page kTheirsCell = painted(kBase, 2, 3, 24);
// Mine changes two lines: the notes and the ReCreateAll line. Theirs changes only the notes, so
// only the notes line conflicts, and mine's ReCreateAll change is taken without a conflict.
const Page kMineLines = lineAfter(lineAfter(kMine, 2, "<p>mine</p>"), 0, "Bugs.ReCreateAll(1);");
const Page kTheirsLine = lineAfter(kBase, 2, "<p>theirs</p>");

INSTANTIATE_TEST_SUITE_P(
    Merges, PageMerge,
    testing::Values(
        MergeCase{"NothingChanged", kBase, kBase, MergeSide::Mine, kBase, {}, {}},
        MergeCase{"SplitOnlyChangesNothing", kMine, kBase, MergeSide::Mine, kMine, {}, {}},
        MergeCase{"CellsFromMine",
                  painted(painted(kMine, 1, 1, 11), 6, 8, 30),
                  kBase,
                  MergeSide::Mine,
                  painted(painted(kMine, 1, 1, 11), 6, 8, 30),
                  cells(2),
                  {}},
        // Written into mine's grid, mine's form.
        MergeCase{"CellsFromTheirs",
                  kMine,
                  painted(painted(kBase, 1, 1, 11), 6, 8, 30),
                  MergeSide::Mine,
                  painted(painted(kMine, 1, 1, 11), 6, 8, 30),
                  {},
                  cells(2)},
        MergeCase{"CellsFromEachSide", painted(kMine, 1, 1, 11), painted(kBase, 6, 8, 30),
                  MergeSide::Mine, painted(painted(kMine, 1, 1, 11), 6, 8, 30), cells(1), cells(1)},
        MergeCase{"MineStillAnArray", painted(kBase, 1, 1, 11), painted(kBase, 6, 8, 30),
                  MergeSide::Mine, painted(painted(kBase, 1, 1, 11), 6, 8, 30), cells(1), cells(1)},
        MergeCase{"LinesFromEachSide", lineAfter(kMine, 2, "<p>mine</p>"),
                  lineAfter(kBase, 0, "Bugs.ReCreateAll(7);"), MergeSide::Mine,
                  lineAfter(lineAfter(kMine, 2, "<p>mine</p>"), 0, "Bugs.ReCreateAll(7);"),
                  lines(1), lines(1)},
        MergeCase{"LinesAddedAndRemoved", inserted(kMine, 0, "var maxbugs=20;"),
                  removedAfter(kBase, 2), MergeSide::Mine,
                  removedAfter(inserted(kMine, 0, "var maxbugs=20;"), 3), lines(1), lines(1)},
        MergeCase{"CellsAndLinesAlikeOnBoth", lineAfter(kMineCell, 2, "<p>both</p>"),
                  lineAfter(painted(kBase, 2, 3, 20), 2, "<p>both</p>"), MergeSide::Mine,
                  lineAfter(kMineCell, 2, "<p>both</p>"), cells(1, 1), cells(1, 1)},
        MergeCase{"CellConflictTakingMine",
                  painted(kMineCell, 0, 5, 11),
                  kTheirsCell,
                  MergeSide::Mine,
                  painted(kMineCell, 0, 5, 11),
                  cells(2),
                  cells(1),
                  {{3, 4, "20", "24"}}},
        MergeCase{"CellConflictTakingTheirs",
                  painted(kMineCell, 0, 5, 11),
                  kTheirsCell,
                  MergeSide::Theirs,
                  painted(painted(kMine, 2, 3, 24), 0, 5, 11),
                  cells(2),
                  cells(1),
                  {{3, 4, "20", "24"}}},
        // Mine's lines are numbered with the grid's rows: <p> is on line 14 there, 7 on disk.
        MergeCase{"LineConflictTakingMine",
                  kMineLines,
                  kTheirsLine,
                  MergeSide::Mine,
                  kMineLines,
                  lines(2),
                  lines(1),
                  {},
                  {{14, 7}}},
        MergeCase{"LineConflictTakingTheirs",
                  kMineLines,
                  kTheirsLine,
                  MergeSide::Theirs,
                  lineAfter(kMineLines, 2, "<p>theirs</p>"),
                  lines(2),
                  lines(1),
                  {},
                  {{14, 7}}},
        // The level taken whole keeps its own poleLen, whichever side's line the merge took.
        MergeCase{"SizeOnTheirsCellsOnMineTakingMine",
                  kMineCell,
                  widened(kBase),
                  MergeSide::Mine,
                  kMineCell,
                  cells(1),
                  resized(12, 1),
                  {},
                  {},
                  true},
        MergeCase{"SizeOnTheirsCellsOnMineTakingTheirs",
                  kMineCell,
                  widened(kBase),
                  MergeSide::Theirs,
                  split(widened(kBase)),
                  cells(1),
                  resized(12, 1),
                  {},
                  {},
                  true},
        MergeCase{"SizeOnMineCellsOnTheirs",
                  widened(kMine),
                  kTheirsCell,
                  MergeSide::Mine,
                  widened(kMine),
                  resized(12, 1),
                  cells(1),
                  {},
                  {},
                  true},
        // Where the other side left the level as it was, the new size is simply taken.
        MergeCase{"SizeOnTheirsOnly", lineAfter(kMine, 2, "<p>mine</p>"), widened(kBase),
                  MergeSide::Mine, lineAfter(split(widened(kBase)), 2, "<p>mine</p>"), lines(1),
                  resized(12, 1)},
        MergeCase{"SameSizeAlikeOnBoth", widened(kMineCell), widened(painted(kBase, 1, 1, 11)),
                  MergeSide::Mine, painted(widened(kMineCell), 1, 1, 11), resized(12, 1),
                  resized(12, 1)},
        // Without a level on one side the texts merge as lines: the level's block is one.
        MergeCase{"LevelRemovedOnDisk",
                  kMineCell,
                  lineAfter(Page{.hasLevel = false}, 2, "<p>theirs</p>"),
                  MergeSide::Mine,
                  lineAfter(kMineCell, 2, "<p>theirs</p>"),
                  cells(1),
                  lines(2),
                  {},
                  {{4, 4}}}),
    caseName);

// Texts not in the document's form keep their own line breaks: a grid written anew has CR LF
// between its rows where mine has CR LF.
TEST(PageMerge, KeepsMinesLineBreaks)
{
    // Turns each U+2029 into CR LF, so all three texts are in the on-disk form rather than the
    // document's form.
    const auto crLf = [](const Page& page) {
        std::u16string text;
        for (const char16_t c : page.text()) {
            text += c == u'\u2029' ? std::u16string(u"\r\n") : std::u16string(1, c);
        }
        return text;
    };
    const std::u16string base = crLf(kBase);
    const std::u16string mine = crLf(lineAfter(kMine, 2, "<p>mine</p>"));
    const std::u16string theirs = crLf(widened(kBase));
    // No conflict side is passed; these changes do not clash.
    const level::PageMerge merge =
        level::mergePages({.base = base, .mine = mine, .theirs = theirs}, kSettings);
    // Theirs' widened level is written into mine's grid form with CR LF between its new rows.
    // Mine's notes change is kept beside it.
    EXPECT_EQ(merge.text, crLf(lineAfter(split(widened(kBase)), 2, "<p>mine</p>")));
    EXPECT_FALSE(merge.hasConflicts());
}

// A page rewritten wholesale on both sides is one block, found quickly: one conflict.
TEST(PageMerge, ARewrittenPageIsOneBlock)
{
    // Adds 3000 lines, each the word plus its number, before the final "</html>" line.
    const auto numbered = [](const std::string& word) {
        Page page = kBase;
        for (int i = 0; i < 3000; ++i) {
            page.after.insert(page.after.end() - 1, word + std::to_string(i));
        }
        return page;
    };
    // Base, mine and theirs each rewrite all 3000 lines with different words, and mine also splits
    // the level. No line in the block is common to all three.
    const std::u16string base = numbered("line").text();
    const std::u16string mine = split(numbered("mine")).text();
    const std::u16string theirs = numbered("theirs").text();
    const level::PageMerge merge =
        level::mergePages({.base = base, .mine = mine, .theirs = theirs}, kSettings);
    // With the default conflict side, the merged text is exactly mine's.
    EXPECT_EQ(merge.text, mine);
    // The whole rewritten run is reported as a single conflict, not 3000 of them.
    ASSERT_EQ(merge.lineConflicts.size(), 1U);
    // Mine counts 3000 changed lines. Its split level adds no changed cells.
    EXPECT_EQ(merge.mine.lines, 3000U);
}

// Whatever the texts, a side that changed nothing leaves the other side's changes, and both
// sides alike are no conflict: degenerate and broken pages included.
TEST(PageMerge, OneSideUnchangedOrBothAlikeOnAnyText)
{
    // Texts include the empty text, separators alone, a bare 3 × 2 grid, an array cut short, a
    // cell code too long for an int, a repeated array followed by an unpaired surrogate, and
    // broken grid rows.
    const std::vector<std::u16string> texts = {
        kBase.text(),
        kMineCell.text(),
        widened(kMine).text(),
        lineAfter(Page{.hasLevel = false}, 2, "<p>theirs</p>").text(),
        u"",
        u"\u2029\u2029\n",
        document_text::documentText(testkit::gridForm(testkit::blankCodes(3, 2), 3, "\n")),
        u"var poleLen=10; var poleVs=8;\u2029urr=array (2,1,4",
        u"var poleLen=3; var poleVs=1;\u2029urr=array (2,123456789012345678901234,4,999);",
        u"urr=array (2,1,4,999);\u2029urr=array (2,1,4,999);\u2029\xD800",
        u"02,01,\u2029\u202901,04,999",
    };
    // Every base is paired with every side, 11 × 11 = 121 pairs, and three merges are run for each
    // pair.
    for (const std::u16string& base : texts) {
        for (const std::u16string& side : texts) {
            const level::PageMerge mineOnly =
                level::mergePages({.base = base, .mine = side, .theirs = base}, kSettings);
            // Theirs equals the base here, so mine's text must come through unchanged, whatever it
            // holds.
            EXPECT_EQ(mineOnly.text, side);
            EXPECT_FALSE(mineOnly.hasConflicts());
            const level::PageMerge alike =
                level::mergePages({.base = base, .mine = side, .theirs = side}, kSettings);
            EXPECT_EQ(alike.text, side);
            EXPECT_FALSE(alike.hasConflicts());
            const level::PageMerge theirsOnly =
                level::mergePages({.base = base, .mine = base, .theirs = side}, kSettings);
            // Only the counts are checked for theirs. They must match the standalone sideChanges
            // of base against side.
            EXPECT_FALSE(theirsOnly.hasConflicts());
            EXPECT_EQ(theirsOnly.theirs, level::sideChanges(base, side, kSettings));
        }
    }
}

// matched has one entry per before line: the index of the after line it kept, or kUnmatched. For
// example, {1, 2, 3} against {1, 2, 9, 3} gives {0, 1, 3}.
struct MatchCase {
    const char* name;
    std::vector<int> before;
    std::vector<int> after;
    std::vector<std::size_t> matched;

    friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }
};

class LineMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(LineMatch, KeepsTheLongestCommonLines)
{
    // In Moved, the run 2, 3, 4 (three lines) is longer than keeping 1, so 1 is the line left
    // unmatched.
    EXPECT_EQ(level::matchLines(GetParam().before, GetParam().after), GetParam().matched);
}

constexpr std::size_t kOut = level::kUnmatched;

// Returns the integers from from up to to, excluding to.
std::vector<int> count(int from, int to)
{
    std::vector<int> lines;
    for (int i = from; i < to; ++i) {
        lines.push_back(i);
    }
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineMatch,
    testing::Values(MatchCase{"Same", {1, 2, 3}, {1, 2, 3}, {0, 1, 2}},
                    MatchCase{"OneRemoved", {1, 2, 3}, {1, 3}, {0, kOut, 1}},
                    MatchCase{"OneAdded", {1, 2, 3}, {1, 2, 9, 3}, {0, 1, 3}},
                    MatchCase{"OneChanged", {1, 2, 3}, {1, 9, 3}, {0, kOut, 2}},
                    MatchCase{"Moved", {1, 2, 3, 4}, {2, 3, 4, 1}, {kOut, 0, 1, 2}},
                    MatchCase{"AllNew", {1, 2}, {3, 4, 5}, {kOut, kOut}},
                    MatchCase{"FromNothing", {}, {1}, {}},
                    MatchCase{"ToNothing", {1, 2}, {}, {kOut, kOut}},
                    // Between the common head and tail, more edits than the search takes.
                    MatchCase{"BeyondTheMostEdits",
                              [] {
                                  // Before is -1, then 0 to 1199, then -2: 1202 lines in all.
                                  std::vector<int> lines = count(0, 1200);
                                  lines.insert(lines.begin(), -1);
                                  lines.push_back(-2);
                                  return lines;
                              }(),
                              [] {
                                  // After is -1, then 5000 to 5599, then -2: 602 lines. Only the
                                  // first and last lines are common.
                                  std::vector<int> lines = count(5000, 5600);
                                  lines.insert(lines.begin(), -1);
                                  lines.push_back(-2);
                                  return lines;
                              }(),
                              [] {
                                  // The head maps to index 0 and the tail to 601, the last of the
                                  // 602 after lines. Every middle line stays unmatched.
                                  std::vector<std::size_t> matched(1202, kOut);
                                  matched.front() = 0;
                                  matched.back() = 601;
                                  return matched;
                              }()}),
    caseName);

// The side decides the opening words, and the changes supply the counts in words.
struct SaidCase {
    const char* name;
    MergeSide side;
    SideChanges changes;
    std::string said;

    friend void PrintTo(const SaidCase& c, std::ostream* os) { *os << c.name; }
};

class ChangesSaid : public testing::TestWithParam<SaidCase> {};

TEST_P(ChangesSaid, CountsInWords)
{
    // Each case also checks the number agreement of the Russian nouns: 1 клетка, 3 клетки, 12
    // клеток, 21 строка, 5 строк.
    EXPECT_EQ(level::changesSaid(GetParam().side, GetParam().changes), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Summaries, ChangesSaid,
    testing::Values(
        SaidCase{"CellsAndLines", MergeSide::Mine, cells(3, 2),
                 "Ваши изменения: 3 клетки уровня и 2 строки вне уровня"},
        SaidCase{"OneCellOnDisk", MergeSide::Theirs, cells(1),
                 "Изменения на диске: 1 клетка уровня"},
        SaidCase{"ManyOfEach", MergeSide::Mine, cells(12, 21),
                 "Ваши изменения: 12 клеток уровня и 21 строка вне уровня"},
        SaidCase{"Lines", MergeSide::Theirs, lines(5), "Изменения на диске: 5 строк вне уровня"},
        SaidCase{"Resized", MergeSide::Theirs, resized(12, 1),
                 "Изменения на диске: новый размер уровня 12 × 8 и 1 строка вне уровня"},
        SaidCase{"None", MergeSide::Mine, {}, "Ваши изменения: нет"}),
    caseName);

// The conflicts said in lines, the first twenty of them and how many more.
TEST(ConflictsSaid, ListsCellsAndLinesUpToTwenty)
{
    // A default merge with its conflicts filled in by hand, so only the wording is under test.
    level::PageMerge merge;
    merge.cellConflicts.push_back({2, 5, "30", "11"});
    // An empty string on theirs' side is said as "нет".
    merge.cellConflicts.push_back({3, 1, "07", ""});
    merge.lineConflicts.push_back({12, 14});
    EXPECT_EQ(level::conflictsSaid(merge),
              "Обе стороны изменили одно и то же по-разному:\n— клетка 2:5: у вас 30, на диске 11"
              "\n— клетка 3:1: у вас 07, на диске нет\n— строка 12 у вас, 14 на диске");

    // The level conflict, 25 cell conflicts and the line conflict kept from above make 27 entries
    // in all.
    merge.levelConflict = true;
    merge.cellConflicts.assign(25, {1, 1, "01", "02"});
    const std::string said = level::conflictsSaid(merge);
    // There is one line break after the heading, one before each of the next 19 listed entries,
    // and one before the remainder line, 21 in all. 27 − 20 leaves "и ещё 7".
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 21) << said;
    EXPECT_TRUE(said.ends_with("… и ещё 7")) << said;
}

} // namespace
