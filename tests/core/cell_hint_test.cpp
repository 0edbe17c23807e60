/*
 * Tests cellHint and cellBrief, the two texts shown for a grid cell. Both start with the row, the
 * column and the digits as given. The hint then quotes the cell codes text's line for the code on
 * a second line, and the brief adds a few words after a dash. Digits without a meaning get a fixed
 * sentence in either form, and the last test checks every hint against the cell codes text itself.
 */
#include "level/cells/cell_hint.h"
#include "level/commands/reference_texts.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct HintCase {
    const char* name;
    std::string digits;
    std::string meaning;

    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
};

class CellHintTest : public testing::TestWithParam<HintCase> {};

TEST_P(CellHintTest, GivesThePlaceAndTheMeaningOfTheCell)
{
    const HintCase& c = GetParam();
    // Row 3 and column 17 are echoed in every case. The digits are echoed as given, so "1" and
    // "01" differ on the first line but share the meaning.
    EXPECT_EQ(level::cellHint(3, 17, c.digits),
              "Ряд 3, столбец 17: " + c.digits + "\n" + c.meaning);
}

const std::string kNoMeaning = "Это число ничего не означает в игре.";

// Wall 04 quotes the line for 2 to 6, and 25 quotes the line for 24 to 26: the whole range's line,
// not one for the single code. 00, 50 and 99 have no meaning, and neither do 001 and 999, since
// three digits are refused even where the number would be 1.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellHintTest,
    testing::Values(
        HintCase{"free_space", "01", "1     - свободное пространство."},
        HintCase{"free_space_one_digit", "1", "1     - свободное пространство."},
        HintCase{"wall", "04",
                 "2-6   - стена (2 - тень вправо, 3 - тень вниз, 4 - тень влево, 5 - тень вверх, "
                 "6 - стена без затенений)."},
        HintCase{"bush", "25", "24-26 - куст  (чем ниже номер, тем более густой)."},
        HintCase{"burrow_picture_of_the_game", "32",
                 "30    - норка (31 и 32 - это тоже картинки норки, но службеные, используемые "
                 "только самой игрой, вставлять их в игровое поле нельзя)."},
        HintCase{"big_bug_facing_down", "69", "69 - ориентация вниз, левый врехний угол жука."},
        HintCase{"zero", "00", kNoMeaning}, HintCase{"between_the_bugs", "50", kNoMeaning},
        HintCase{"ninety_nine", "99", kNoMeaning},
        HintCase{"three_digits_with_leading_zero", "001", kNoMeaning},
        HintCase{"end_of_field_inside_the_grid", "999", kNoMeaning}));

struct BriefCase {
    const char* name;
    std::string digits;
    std::string words;

    friend void PrintTo(const BriefCase& c, std::ostream* os) { *os << c.name; }
};

class CellBriefTest : public testing::TestWithParam<BriefCase> {};

TEST_P(CellBriefTest, GivesThePlaceAndTheKindInAFewWords)
{
    const BriefCase& c = GetParam();
    EXPECT_EQ(level::cellBrief(3, 17, c.digits),
              "Ряд 3, столбец 17: " + c.digits + " — " + c.words);
}

// Codes that only the game places, such as 32 and 40, share one phrase, and 50 and 999 both get
// the words for no meaning.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellBriefTest,
    testing::Values(BriefCase{"free_space", "01", "свободно"},
                    BriefCase{"wall_shadow_right", "02", "стена, тень вправо"},
                    BriefCase{"wall_shadow_up", "05", "стена, тень вверх"},
                    BriefCase{"wall_without_shadow", "06", "стена без тени"},
                    BriefCase{"big_stone_quarter", "09", "большой камень"},
                    BriefCase{"water", "21", "вода"}, BriefCase{"bush_one_digit", "25", "куст"},
                    BriefCase{"burrow", "30", "норка"},
                    BriefCase{"burrow_picture_of_the_game", "32", "ставит только игра"},
                    BriefCase{"live_bug", "40", "ставит только игра"},
                    BriefCase{"dead_bug", "46", "мёртвый жучок"},
                    BriefCase{"big_bug_up", "49", "большой жук, вверх"},
                    BriefCase{"big_bug_down", "69", "большой жук, вниз"},
                    BriefCase{"between_the_bugs", "50", "ничего не значит"},
                    BriefCase{"end_of_field_inside_the_grid", "999", "ничего не значит"}));

// The hint quotes the very line of the cell codes text, so the two cannot drift apart.
TEST(CellHintTest, QuotesTheCellCodesTextForEveryCodeItNames)
{
    std::string text;
    level::appendCellCodesText(text);
    // Every code from 0 to 99 that has a meaning must give a hint whose second line appears in the
    // text as a whole line. That line sits between a CRLF with one blank and the next CRLF.
    for (int code = 0; code <= 99; ++code) {
        const std::string_view line = level::cellCodeMeaning(code);
        if (line.empty()) {
            continue;
        }
        const std::string hint = level::cellHint(1, 1, std::to_string(code));
        const std::string meaning = hint.substr(hint.find('\n') + 1);
        EXPECT_NE(text.find("\r\n " + meaning + "\r\n"), std::string::npos) << code;
    }
}

} // namespace
