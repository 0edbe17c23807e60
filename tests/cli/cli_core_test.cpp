// The command line's plain parts: the field size option, --scatter's list and --seed,
// finding lines as compilers write them, and the level a file's text holds.
#include "cli/field_size_text.h"
#include "cli/scatter_text.h"
#include "level/check/check_messages.h"
#include "level/check/diagnostic_line.h"
#include "level/check/level_in_text.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace level {
// Found by argument lookup in namespace level, it lets gtest print a request in a failure as code
// x count : spacing, so {30, 5, 3} shows as "30x5:3".
void PrintTo(const ScatterRequest& request, std::ostream* out)
{
    *out << request.code << "x" << request.count << ":" << request.spacing;
}
} // namespace level

namespace {

using page::FieldSizes;

// A size of nullopt means the text must be refused.
struct SizeCase {
    const char* name;
    const char* text;
    std::optional<FieldSizes> size;
};

// Failures and case names show only the case's name, not its text.
void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FieldSizeOption : public testing::TestWithParam<SizeCase> {};

TEST_P(FieldSizeOption, ReadsWidthByHeight)
{
    // The whole optional is compared, so a refused text must give nullopt and an accepted one the
    // exact width and height.
    EXPECT_EQ(parseFieldSize(GetParam().text), GetParam().size);
}

// The cases put the accepted range of each number at 1..9999. Between the numbers stands a
// lowercase or capital x or the multiplication sign, with nothing else around. The
// MultiplicationSign literal is split because a \x escape takes every hex digit that follows it,
// and "34" would join the escape.
INSTANTIATE_TEST_SUITE_P(Cases, FieldSizeOption,
                         testing::Values(SizeCase{"Largest", "230x150", FieldSizes{230, 150}},
                                         SizeCase{"CapitalX", "12X10", FieldSizes{12, 10}},
                                         SizeCase{"MultiplicationSign",
                                                  "60\xC3\x97"
                                                  "34",
                                                  FieldSizes{60, 34}},
                                         SizeCase{"Extremes", "1x9999", FieldSizes{1, 9999}},
                                         SizeCase{"ZeroWidth", "0x10", std::nullopt},
                                         SizeCase{"HeightTooLarge", "10x10000", std::nullopt},
                                         SizeCase{"OneNumber", "12", std::nullopt},
                                         SizeCase{"NoWidth", "x10", std::nullopt},
                                         SizeCase{"NoHeight", "12x", std::nullopt},
                                         SizeCase{"Negative", "-12x10", std::nullopt},
                                         SizeCase{"ThreeNumbers", "12x10x3", std::nullopt},
                                         SizeCase{"Blank", " 12x10", std::nullopt},
                                         SizeCase{"Overflow", "99999999999x1", std::nullopt},
                                         SizeCase{"Empty", "", std::nullopt}),
                         caseName);

using level::ScatterRequest;

// read holds either the requests a valid list gives or the exact message for a refused one.
struct ListCase {
    const char* name;
    const char* text;
    std::variant<std::vector<ScatterRequest>, std::string> read;

    friend void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }
};

class ScatterListOption : public testing::TestWithParam<ListCase> {};

// Counts and codes as a user types them: whether they make a scatter on the level is the
// core's to say (level::scatterRefusal), what is no number is said here.
TEST_P(ScatterListOption, ReadsCodesCountsAndSpacings)
{
    // Comparing the variants checks which alternative came back as well as its value.
    EXPECT_EQ(parseScatterList(GetParam().text), GetParam().read);
}

using Requests = std::vector<ScatterRequest>;

// The usage text: it ends the message for a request without an x, and it is the whole message for
// an empty request or an empty list.
const std::string kListForm =
    "--scatter ждёт список КОДxЧИСЛО через запятую, например \"30x5,45x8\"; \":3\" после "
    "числа - не ближе 3 клеток друг к другу.";

// A request without ":spacing" gets spacing 0. Zero and a billion pass as counts, and -5 and 100
// pass as codes. A count below zero, a count or code that is no whole number or too long, and a
// spacing below zero each get their own message. The Cyrillic case splits its literal for the same
// reason as the sizes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScatterListOption,
    testing::Values(
        ListCase{"TwoRequests", "30x5,45x8", Requests{{30, 5, 0}, {45, 8, 0}}},
        ListCase{"Spacing", "30x5:3,7x2", Requests{{30, 5, 3}, {7, 2, 0}}},
        ListCase{"Blanks", " 30 x 5 ,\t45x8 : 2 ", Requests{{30, 5, 0}, {45, 8, 2}}},
        ListCase{"CapitalTimesAndCyrillicX",
                 "30X5,45\xC3\x97"
                 "8,24\xD1\x85"
                 "2,25\xD0\xA5"
                 "1",
                 Requests{{30, 5, 0}, {45, 8, 0}, {24, 2, 0}, {25, 1, 0}}},
        ListCase{"CountZero", "30x0", Requests{{30, 0, 0}}},
        ListCase{"ABillionIsForTheLevelToRefuse", "30x1000000000", Requests{{30, 1000000000, 0}}},
        ListCase{"CodesAreForTheCoreToRefuse", "37x1,-5x1,100x1",
                 Requests{{37, 1, 0}, {-5, 1, 0}, {100, 1, 0}}},
        ListCase{"NegativeCount", "30x-3",
                 std::string("--scatter: число «-3» для кода 30 меньше нуля.")},
        ListCase{"CountNotANumber", "30xпять",
                 std::string("--scatter: число «пять» для кода 30 - не целое число.")},
        ListCase{"FractionalCount", "30x2.5",
                 std::string("--scatter: число «2.5» для кода 30 - не целое число.")},
        ListCase{"SignedCount", "30x+5",
                 std::string("--scatter: число «+5» для кода 30 - не целое число.")},
        ListCase{"CountTooLong", "30x99999999999999999999999",
                 std::string("--scatter: число «99999999999999999999999» для кода 30 слишком "
                             "велико.")},
        ListCase{"NoCount", "30x",
                 std::string("--scatter: число «» для кода 30 - не целое число.")},
        ListCase{"NegativeSpacing", "30x5:-1",
                 std::string("--scatter: расстояние «-1» для кода 30 меньше нуля.")},
        ListCase{"CodeNotANumber", "abx5",
                 std::string("--scatter: код «ab» в «abx5» - не номер клетки: коды клеток - от 0 "
                             "до 99.")},
        ListCase{"CodeTooLong", "99999999999x1",
                 std::string("--scatter: код «99999999999» в «99999999999x1» - не номер клетки: "
                             "коды клеток - от 0 до 99.")},
        ListCase{"NoX", "30",
                 std::string("--scatter: в «30» нет «x» между кодом и числом. ") + kListForm},
        ListCase{"EmptyRequest", "30x5,,45x8", kListForm},
        ListCase{"TrailingComma", "30x5,", kListForm}, ListCase{"Empty", "", kListForm}),
    caseName);

TEST(SeedOption, TakesAny64BitNumber)
{
    EXPECT_EQ(parseSeed("0"), 0U);
    EXPECT_EQ(parseSeed("2026"), 2026U);
    EXPECT_EQ(parseSeed("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // The bounds 0 and 2^64 - 1 parse. One past the maximum, a sign, a leading blank, a trailing
    // letter and a hex prefix are all refused.
    for (const char* text : {"18446744073709551616", "-1", "", " 5", "+5", "12a", "0x10"}) {
        EXPECT_EQ(parseSeed(text), std::nullopt) << text;
    }
    EXPECT_EQ(badSeed(), "--seed ждёт целое число от 0 до 18446744073709551615.");
}

// row and column are the finding's place; the cases below use 0 for none.
struct LineCase {
    const char* name;
    std::size_t row;
    std::size_t column;
    level::Severity severity;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class DiagnosticLine : public testing::TestWithParam<LineCase> {};

TEST_P(DiagnosticLine, NamesThePlaceAsCompilersDo)
{
    const LineCase& c = GetParam();
    // The rule and the text stay fixed, so only the place and the severity change the line.
    const level::Finding finding{level::CheckRule::Burrows, c.severity, c.row, c.column, "Текст."};
    EXPECT_EQ(level::diagnosticLine("уровни/game1.htm", finding), c.line);
}

// Lines read path:row:column: severity: text. A column of 0 drops ":column", and a row and column
// both 0 drop the place altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiagnosticLine,
    testing::Values(
        LineCase{"Cell", 3, 7, level::Severity::Error, "уровни/game1.htm:3:7: error: Текст."},
        LineCase{"LargestField", 150, 230, level::Severity::Warning,
                 "уровни/game1.htm:150:230: warning: Текст."},
        LineCase{"Row", 4, 0, level::Severity::Note, "уровни/game1.htm:4: note: Текст."},
        LineCase{"WholeField", 0, 0, level::Severity::Error, "уровни/game1.htm: error: Текст."}),
    caseName);

TEST(DiagnosticSummary, CountsAsThePanelDoes)
{
    const std::vector<level::Finding> findings = {
        {level::CheckRule::NoBigBug, level::Severity::Error, 0, 0, "a"},
        {level::CheckRule::Burrows, level::Severity::Warning, 0, 0, "b"}};
    // The summary is the file name, then ": ", then the check's own summary of the same findings.
    EXPECT_EQ(level::diagnosticSummary("f.txt", findings),
              "f.txt: " + level::checkSummary(findings));
}

// For 12 x 10 and level L this gives "var poleLen=12;\nvar poleVs=10;\nL;\n": the sizes the page
// declares, then its level.
std::string pageOf(int width, int height, const std::string& level)
{
    return "var poleLen=" + std::to_string(width) + ";\nvar poleVs=" + std::to_string(height) +
           ";\n" + level + ";\n";
}

// The level is found in grid form; an array is split first, with --size or the page's sizes.
TEST(LevelInText, TakesTheGridOrSplitsTheArray)
{
    const std::vector<int> codes = testkit::fieldCodes(12, 10);
    // Grid rows here break with "\n", not the default "\r\n".
    const std::string grid = testkit::gridForm(codes, 12, "\n");
    const std::string array = testkit::arrayForm(codes);
    struct Case {
        std::string text;
        std::optional<FieldSizes> size;
        FieldSizes settings;
        bool split;
    };
    // Each case names the settings expected back and whether the array was split. An array takes
    // its sizes from the page or from the given size. A grid keeps its own 12 x 10 even where the
    // option says 12 x 11 or the page says 60 x 34; those sizes show only in the settings.
    const Case cases[] = {
        {pageOf(12, 10, array), std::nullopt, {12, 10}, true},
        {pageOf(12, 10, array), FieldSizes{12, 10}, {12, 10}, true},
        {array, FieldSizes{12, 10}, {12, 10}, true},
        {"Уровень:\n" + grid + "\n", std::nullopt, {12, 10}, false},
        {grid, FieldSizes{12, 11}, {12, 11}, false},
        {pageOf(60, 34, grid), std::nullopt, {60, 34}, false},
    };
    for (const Case& c : cases) {
        const auto found = level::levelInText(c.text, c.size);
        // ASSERT ends the test at the first text without a level, before std::get could throw.
        ASSERT_TRUE(std::holds_alternative<level::LevelInText>(found)) << c.text;
        const level::LevelInText& level = std::get<level::LevelInText>(found);
        EXPECT_EQ(level.settings, c.settings) << c.text;
        EXPECT_EQ(level.grid.height(), 10U) << c.text;
        EXPECT_EQ(level.grid.width(), 12U) << c.text;
        EXPECT_EQ(level.split, c.split) << c.text;
    }
}

TEST(LevelInText, SaysWhyThereIsNone)
{
    const std::string array = testkit::arrayForm(testkit::fieldCodes(12, 10));
    // An array with neither page sizes nor an option is refused with exactly the noFieldSize
    // message.
    EXPECT_EQ(level::levelInText(array, std::nullopt),
              (std::variant<level::LevelInText, level::NoLevel>(
                  level::NoLevel{level::check_messages::noFieldSize()})));
    for (const auto& [text, size] : {std::pair{std::string("Просто текст"), FieldSizes{12, 10}},
                                     std::pair{array, FieldSizes{12, 9}},
                                     std::pair{pageOf(13, 10, array), FieldSizes{0, 0}}}) {
        // A width of 0 passes no size, so the third case reads 13 x 10 from its page and finds 120
        // cells where it needs 130. The second case needs 108.
        const std::optional<FieldSizes> given = size.width > 0 ? std::optional(size) : std::nullopt;
        const auto found = level::levelInText(text, given);
        ASSERT_TRUE(std::holds_alternative<level::NoLevel>(found)) << text;
        EXPECT_FALSE(std::get<level::NoLevel>(found).reason.empty());
    }
}

// The array's cells as the split reads them: codes, or any text between commas.
std::vector<std::string> fieldCells()
{
    return testkit::cellsOf(testkit::fieldCodes(12, 10));
}

// The page declares 12 x 10, so a changed list either breaks the cell count or puts a bad cell
// into the array.
std::string pageWithCells(const std::vector<std::string>& cells)
{
    return pageOf(12, 10, testkit::arrayForm(std::span<const std::string>(cells)));
}

struct RefusedArrayCase {
    const char* name;
    std::string text;
    std::vector<level::Finding> findings;

    friend void PrintTo(const RefusedArrayCase& c, std::ostream* out) { *out << c.name; }
};

class RefusedArray : public testing::TestWithParam<RefusedArrayCase> {};

// An array the split refuses for its cells is a level with errors, not a file without one:
// the check names the cell that is no number and both counts.
TEST_P(RefusedArray, IsAnErrorOfTheCheck)
{
    const RefusedArrayCase& c = GetParam();
    const auto found = level::levelInText(c.text, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<level::NoLevel>(found));
    const level::NoLevel& none = std::get<level::NoLevel>(found);
    EXPECT_FALSE(none.reason.empty());
    // The page's 12 x 10 is outside the settings' ranges: said first, then the array's faults.
    std::vector<level::Finding> expected;
    // checkPageSizes appends into expected, and the case's own findings follow. The order is
    // therefore fixed: page sizes first, then the count, then the cells.
    level::checkPageSizes({12, 10}, page::kSettingRanges, expected);
    ASSERT_EQ(expected.size(), 2U);
    expected.insert(expected.end(), c.findings.begin(), c.findings.end());
    EXPECT_EQ(none.findings, expected);
}

// Cells are taken by value and returned changed, so calls nest, as in ABlankAndATab.
std::vector<std::string> withCell(std::vector<std::string> cells, std::size_t index,
                                  const std::string& cell)
{
    cells[index] = cell;
    return cells;
}

std::vector<std::string> withoutCell(std::vector<std::string> cells, std::size_t index)
{
    // Removing a cell shifts every later cell one place to the left.
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    return cells;
}

// Row and column 0 place the count error on the whole field.
level::Finding countError(const char* text)
{
    return {level::CheckRule::ArrayCells, level::Severity::Error, 0, 0, text};
}

level::Finding cellError(std::size_t row, std::size_t column, const char* text)
{
    return {level::CheckRule::ArrayCells, level::Severity::Error, row, column, text};
}

// Cell places count from 1: index 25 in rows of 12 is row 25 / 12 + 1 = 3 and column 25 % 12 + 1 =
// 2, and index 118 gives 10 and 11. The cell "1,1" writes two cells, hence 121. In ABlankAndATab
// cell 24 is removed after cells 13 and 23 are changed, so those keep their places (2, 2) and (2,
// 12), and the count error comes first. A long cell is shown cut short, ending with an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArray,
    testing::Values(
        RefusedArrayCase{"OneCellShort",
                         pageWithCells(withoutCell(fieldCells(), 30)),
                         {countError("Для поля 12 x 10 клеток в массиве должно быть 120, а "
                                     "найдено 119: разбивка его не разобьёт, а игра прочтёт "
                                     "поле сдвинутым.")}},
        RefusedArrayCase{"OneCellMore",
                         pageWithCells(withCell(fieldCells(), 30, "1,1")),
                         {countError("Для поля 12 x 10 клеток в массиве должно быть 120, а "
                                     "найдено 121: разбивка его не разобьёт, а игра прочтёт "
                                     "поле сдвинутым.")}},
        RefusedArrayCase{"ALetter",
                         pageWithCells(withCell(fieldCells(), 25, "1a")),
                         {cellError(3, 2,
                                    "«1a» - не число: значения поля - целые числа от 0 до 99. "
                                    "Разбивка не разобьёт массив.")}},
        RefusedArrayCase{"ALetterInTheLastRow",
                         pageWithCells(withCell(fieldCells(), 119 - 1, "x")),
                         {cellError(10, 11,
                                    "«x» - не число: значения поля - целые числа от 0 до 99. "
                                    "Разбивка не разобьёт массив.")}},
        RefusedArrayCase{
            "ABlankAndATab",
            pageWithCells(withoutCell(withCell(withCell(fieldCells(), 13, " 1"), 23, "4\t2"), 24)),
            {countError("Для поля 12 x 10 клеток в массиве должно быть 120, а "
                        "найдено 119: разбивка его не разобьёт, а игра прочтёт "
                        "поле сдвинутым."),
             cellError(2, 2,
                       "« 1» - не число: значения поля - целые числа от 0 до 99. "
                       "Разбивка не разобьёт массив."),
             cellError(2, 12,
                       "«4 2» - не число: значения поля - целые числа от 0 до 99. "
                       "Разбивка не разобьёт массив.")}},
        RefusedArrayCase{"ALongCellIsCut",
                         pageWithCells(withCell(fieldCells(), 1, std::string(40, 'z'))),
                         {cellError(1, 2,
                                    "«zzzzzzzzzzzzzzzzzzzzzzzz…» - не число: значения поля - "
                                    "целые числа от 0 до 99. Разбивка не разобьёт массив.")}}),
    caseName);

// With the page's old level kept in a comment above it, the level is the one the game reads.
TEST(LevelInText, SplitsTheArrayOutsideComments)
{
    // pageOf puts the two size lines first, so the commented old array is the third line and the
    // array the game reads is the fourth. The old array's 4 cells could not make a 12 x 10 level.
    const std::string text = pageOf(12, 10,
                                    "// old: urr=array (2,1,1,4,999);\n" +
                                        testkit::arrayForm(testkit::fieldCodes(12, 10)));
    const auto found = level::levelInText(text, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<level::LevelInText>(found));
    const level::LevelInText& level = std::get<level::LevelInText>(found);
    EXPECT_EQ(level.grid.height(), 10U);
    EXPECT_EQ(level.grid.width(), 12U);
    EXPECT_EQ(level.grid.firstLine, 3U);
}

} // namespace
