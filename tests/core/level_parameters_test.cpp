/*
 * Tests that levelParameters reads a page's text, converted to UTF-16, into field size, ins1() and
 * bug settings. A parameterised table checks three things for each page: whether ins1() fits the
 * field's width, the size line and the ins1 line. The pages cover an ins1() of the field's width,
 * one of another width, one without sizes, one of another form, and none at all. A separate test
 * checks that bug settings are read only where they are not commented out.
 */
#include "level/page_level/level_parameters.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using document_text::utf16;

using testkit::ins1Drawing;

// One row of the table: the page text in UTF-8 and the three results expected from it.
struct FactsCase {
    const char* name;
    std::string text; // UTF-8
    bool fits;
    std::string sizeLine;
    std::string ins1Line;

    // Lets gtest show a failing case by its name instead of dumping the page's bytes.
    friend void PrintTo(const FactsCase& c, std::ostream* os) { *os << c.name; }
};

class LevelParameterFacts : public testing::TestWithParam<FactsCase> {};

TEST_P(LevelParameterFacts, TellTheSizeAndWhetherIns1FitsIt)
{
    const FactsCase& c = GetParam();
    // The text is widened to UTF-16 before reading, so these UTF-8 rows also exercise the
    // conversion.
    const level::LevelParameters parameters = level::levelParameters(utf16(c.text));
    EXPECT_EQ(level::ins1FitsWidth(parameters), c.fits);
    EXPECT_EQ(level::fieldSizeLine(parameters), c.sizeLine);
    EXPECT_EQ(level::ins1Line(parameters), c.ins1Line);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LevelParameterFacts,
    testing::Values(
        FactsCase{"Ins1OfTheFieldsWidth", "poleLen=3; poleVs=40;\n" + ins1Drawing(3), true,
                  "Размер поля: 3 x 40 (poleLen x poleVs).",
                  "Функция ins1() рисует в ряд 3 картинки - по ширине поля."},
        FactsCase{"Ins1OfAnotherWidth", "poleLen=60; poleVs=34;\n" + ins1Drawing(1), false,
                  "Размер поля: 60 x 34 (poleLen x poleVs).",
                  "Функция ins1() рисует в ряд 1 картинку, а ширина поля (poleLen) 60: замените "
                  "её кнопкой «Сгенерировать теги img»."},
        FactsCase{"Ins1WithoutASize", ins1Drawing(5), false,
                  "Размер поля: на странице нет poleLen и poleVs.",
                  "Функция ins1() рисует в ряд 5 картинок, а ширина поля (poleLen) на странице "
                  "не задана."},
        FactsCase{"Ins1OfAnotherForm",
                  "poleLen=60; poleVs=34;\nfunction ins1() { for (i = 0; i < poleLen; i++) d(); }",
                  false, "Размер поля: 60 x 34 (poleLen x poleVs).",
                  "Функция ins1() написана не так, как её пишет кнопка «Сгенерировать теги img»: "
                  "сколько картинок она рисует, редактор не знает."},
        FactsCase{"NoIns1", "poleLen=60; poleVs=34;", false,
                  "Размер поля: 60 x 34 (poleLen x poleVs).", "Функции ins1() на странице нет."}),
    caseName);

TEST(LevelParameters, CarryTheBugSettings)
{
    const level::LevelParameters parameters =
        level::levelParameters(utf16("maxbugs=20; Bugs.ReCreateAll(5);"));
    // Both settings are present in the text, so anyFound holds and each value is the number
    // written after it.
    EXPECT_TRUE(parameters.bugs.anyFound());
    EXPECT_EQ(parameters.bugs.mostOnField.value, 20);
    EXPECT_EQ(parameters.bugs.atStart.value, 5);
    // A maxbugs= inside a line comment is not read, so no bug setting is found at all.
    EXPECT_FALSE(level::levelParameters(utf16("// maxbugs=20")).bugs.anyFound());
}

} // namespace
