// The command line's plain parts: the field size option, finding lines as compilers write
// them, and the level a file's text holds.
#include "cli/field_size_text.h"
#include "level/check/check_messages.h"
#include "level/check/diagnostic_line.h"
#include "level/check/level_in_text.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

using page::FieldSizes;

struct SizeCase {
    const char* name;
    const char* text;
    std::optional<FieldSizes> size;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FieldSizeOption : public testing::TestWithParam<SizeCase> {};

TEST_P(FieldSizeOption, ReadsWidthByHeight)
{
    EXPECT_EQ(parseFieldSize(GetParam().text), GetParam().size);
}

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
    const level::Finding finding{level::CheckRule::Burrows, c.severity, c.row, c.column, "Текст."};
    EXPECT_EQ(level::diagnosticLine("уровни/game1.htm", finding), c.line);
}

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
    EXPECT_EQ(level::diagnosticSummary("f.txt", findings),
              "f.txt: " + level::checkSummary(findings));
}

std::string pageOf(int width, int height, const std::string& level)
{
    return "var poleLen=" + std::to_string(width) + ";\nvar poleVs=" + std::to_string(height) +
           ";\n" + level + ";\n";
}

// The level is found in grid form; an array is split first, with --size or the page's sizes.
TEST(LevelInText, TakesTheGridOrSplitsTheArray)
{
    const std::vector<int> codes = testkit::fieldCodes(12, 10);
    const std::string grid = testkit::gridForm(codes, 12, "\n");
    const std::string array = testkit::arrayForm(codes);
    struct Case {
        std::string text;
        std::optional<FieldSizes> size;
        FieldSizes settings;
    };
    const Case cases[] = {
        {pageOf(12, 10, array), std::nullopt, {12, 10}},
        {pageOf(12, 10, array), FieldSizes{12, 10}, {12, 10}},
        {array, FieldSizes{12, 10}, {12, 10}},
        {"Уровень:\n" + grid + "\n", std::nullopt, {12, 10}},
        {grid, FieldSizes{12, 11}, {12, 11}},
        {pageOf(60, 34, grid), std::nullopt, {60, 34}},
    };
    for (const Case& c : cases) {
        const auto found = level::levelInText(c.text, c.size);
        ASSERT_TRUE(std::holds_alternative<level::LevelInText>(found)) << c.text;
        const level::LevelInText& level = std::get<level::LevelInText>(found);
        EXPECT_EQ(level.settings, c.settings) << c.text;
        EXPECT_EQ(level.grid.height(), 10U) << c.text;
        EXPECT_EQ(level.grid.width(), 12U) << c.text;
    }
}

TEST(LevelInText, SaysWhyThereIsNone)
{
    const std::string array = testkit::arrayForm(testkit::fieldCodes(12, 10));
    EXPECT_EQ(level::levelInText(array, std::nullopt),
              (std::variant<level::LevelInText, level::NoLevel>(
                  level::NoLevel{level::check_messages::noFieldSize()})));
    for (const auto& [text, size] : {std::pair{std::string("Просто текст"), FieldSizes{12, 10}},
                                     std::pair{array, FieldSizes{12, 9}},
                                     std::pair{pageOf(13, 10, array), FieldSizes{0, 0}}}) {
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
    level::checkPageSizes({12, 10}, page::kSettingRanges, expected);
    ASSERT_EQ(expected.size(), 2U);
    expected.insert(expected.end(), c.findings.begin(), c.findings.end());
    EXPECT_EQ(none.findings, expected);
}

std::vector<std::string> withCell(std::vector<std::string> cells, std::size_t index,
                                  const std::string& cell)
{
    cells[index] = cell;
    return cells;
}

std::vector<std::string> withoutCell(std::vector<std::string> cells, std::size_t index)
{
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    return cells;
}

level::Finding countError(const char* text)
{
    return {level::CheckRule::ArrayCells, level::Severity::Error, 0, 0, text};
}

level::Finding cellError(std::size_t row, std::size_t column, const char* text)
{
    return {level::CheckRule::ArrayCells, level::Severity::Error, row, column, text};
}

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
