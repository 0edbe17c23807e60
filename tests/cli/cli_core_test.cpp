// The command line's plain parts: the field size option, finding lines as compilers write
// them, and the level a file's text holds.
#include "cli/field_size_text.h"
#include "level/check/check_messages.h"
#include "level/check/diagnostic_line.h"
#include "level/check/level_in_text.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>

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

} // namespace
