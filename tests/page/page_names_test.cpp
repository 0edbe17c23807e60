/*
 * Tests the page-name helpers. They cover a natural order of file names in which runs of digits
 * compare by value, the choice of the next free gameN.htm name for a folder listing, the check for
 * .htm and .html names, and getting a one-line title out of a page's HTML. Each helper runs
 * through a parameterised gtest suite whose rows hold the input and the exact expected output. The
 * ordering suite also checks that a name never precedes itself, which std::sort needs from its
 * comparator.
 */
#include "page/page_names.h"
#include "page/page_title.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// One ordering row: the names in the only order naturalLess may produce, which the test shuffles
// and sorts back.
struct OrderCase {
    const char* name;
    std::vector<std::string> expected; // in natural order
};

class NaturalOrder : public testing::TestWithParam<OrderCase> {};

// Every shuffle of the names sorts back to the one order: the order is total, so a folder
// listed twice shows its pages alike.
TEST_P(NaturalOrder, SortsEveryShuffleTheSameWay)
{
    const std::vector<std::string>& expected = GetParam().expected;
    // A fixed seed makes the twenty shuffles the same on every run, so a failing permutation can
    // be reproduced.
    std::mt19937 random(7);
    // Twenty permutations: a comparator that tied two distinct names, or was not transitive, would
    // let some shuffle sort out differently.
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> names = expected;
        std::shuffle(names.begin(), names.end(), random);
        std::sort(names.begin(), names.end(), page::naturalLess);
        // ASSERT rather than EXPECT stops at the first round that comes out wrong, instead of
        // reporting all twenty.
        ASSERT_EQ(names, expected);
    }
    for (const std::string& name : expected) {
        // std::sort requires an irreflexive comparator, so each name compared with itself must
        // give false.
        EXPECT_FALSE(page::naturalLess(name, name)) << name;
    }
}

// game9 precedes game10 because digit runs compare as numbers. Case is ignored first and bytes
// break ties, so Game1 comes before game1. game01 sits just before game1, beside its value. Runs
// too long for any integer still compare by value, so twenty nines precede 1 followed by twenty
// zeros. Among "game 1", "game-1", "game." and "game1", space, hyphen, dot and digit follow ASCII
// byte order. ё sorts between е and ж. Names with broken UTF-8 sort after a.htm.
INSTANTIATE_TEST_SUITE_P(
    Names, NaturalOrder,
    testing::Values(OrderCase{"NumbersByValue",
                              {"game1.htm", "game2.htm", "game9.htm", "game10.htm", "game12.htm",
                               "game100.htm"}},
                    OrderCase{"CaseIgnoredThenBytes",
                              {"Game1.htm", "game1.htm", "GAME2.htm", "game3.HTM", "game3.htm"}},
                    OrderCase{"LeadingZerosBesideTheirValue",
                              {"game01.htm", "game1.htm", "game2.htm"}},
                    OrderCase{"SeveralRuns", {"a1b2.htm", "a1b10.htm", "a2b1.htm", "a10b1.htm"}},
                    OrderCase{"CyrillicWithoutCase",
                              {"Ёлка.htm", "ёлка.htm", "Уровень 2.htm", "уровень 10.htm",
                               "Уровень 11.htm", "яма.htm"}},
                    OrderCase{"LatinBeforeCyrillic", {"zoo.htm", "арка.htm", "Бор.htm"}},
                    OrderCase{"SpacesAndPunctuation",
                              {"game 1.htm", "game 2.htm", "game-1.htm", "game.htm", "game1.htm",
                               "game1.html"}},
                    OrderCase{"YoAfterYe", {"ель.htm", "ёж.htm", "Ёж2.htm", "жук.htm"}},
                    OrderCase{"NumbersTooLongForAnyInteger",
                              {"l99999999999999999999.htm", "l100000000000000000000.htm",
                               "l100000000000000000001.htm"}},
                    OrderCase{"BrokenUtf8AfterEveryCharacter", {"a.htm", "\xD0.htm", "\xFF.htm"}}));

// One folder listing and the name nextFreePageName must return for it.
struct NextNameCase {
    const char* name;
    std::vector<std::string> names;
    std::string expected;
};

class NextFreeName : public testing::TestWithParam<NextNameCase> {};

TEST_P(NextFreeName, IsOneAboveTheHighestGamePage)
{
    // The result is gameN.htm with N one above the largest number among the names that are game
    // pages.
    EXPECT_EQ(page::nextFreePageName(GetParam().names), GetParam().expected);
}

// With game1, 2, 10, 11 and 12 present the largest is 12, so game13.htm is returned. The gap
// between game1 and game7 is not reused. GAME09.HTML counts as 9 whatever its case or leading
// zero, giving game10.htm. Names that do not end in .htm or .html, or that have a space before the
// extension, are ignored. A number too long for an integer makes the name no game page, so game4
// leads to game5. The lambda labels each row by its name field.
INSTANTIATE_TEST_SUITE_P(
    Folders, NextFreeName,
    testing::Values(
        NextNameCase{"EmptyFolder", {}, "game1.htm"},
        NextNameCase{"NoGamePage", {"index.htm", "1.gif", "game.htm", "gamex1.htm"}, "game1.htm"},
        NextNameCase{"Twelve",
                     {"game1.htm", "game2.htm", "game10.htm", "game12.htm", "game11.htm"},
                     "game13.htm"},
        NextNameCase{"GapsAreNotFilled", {"game1.htm", "game7.htm"}, "game8.htm"},
        NextNameCase{"AnyCaseHtmlAndZeros", {"GAME09.HTML", "game3.htm"}, "game10.htm"},
        NextNameCase{"OtherFilesDoNotCount",
                     {"game5.htm.bak", "game50.txt", "game40.htm~", "game30 .htm", "game2.htm"},
                     "game3.htm"},
        NextNameCase{"TooLongANumberIsNoGamePage",
                     {"game4.htm", "game99999999999999999999.htm"},
                     "game5.htm"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PageName, IsHtmOrHtmlInAnyCase)
{
    // ".htm" counts as a page name even with nothing before the dot.
    for (const char* name : {"game1.htm", "a.HTML", "Уровень 2.Htm", ".htm"}) {
        EXPECT_TRUE(page::isPageName(name)) << name;
    }
    // A bare "htm" without a dot, a longer extension such as .htmx, and anything after the
    // extension are all rejected.
    for (const char* name : {"game1.htm.bak", "game1.ht", "htm", "game1.htmx", "1.gif"}) {
        EXPECT_FALSE(page::isPageName(name)) << name;
    }
}

// Concatenates piece the given number of times; a count of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// One page's HTML and the exact title pageTitle must return for it.
struct TitleCase {
    const char* name;
    std::string page;
    std::string expected;
};

class PageTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(PageTitle, IsOneLineOfItsText)
{
    EXPECT_EQ(page::pageTitle(GetParam().page), GetParam().expected);
}

// Runs of blanks, tabs and line breaks become one space and are trimmed at both ends. &amp;, &lt;,
// &gt;, &quot;, decimal and hex references are decoded, and &#10; and &nbsp; turn into spaces.
// Unknown names, &#0;, the surrogate &#xD800; and a reference without its semicolon stay as
// written. A <titles> element is not taken for a title, and an unclosed title gives an empty
// string. In the long case, 150 letters and 300 ж are cut to 150 letters, 25 ж and an ellipsis, so
// the cut never splits a two-byte ж.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageTitle,
    testing::Values(
        TitleCase{"Plain", "<html><head><title>Кримбы: уровень 1</title></head>",
                  "Кримбы: уровень 1"},
        TitleCase{"AnyCaseWithAttributes", "<HEAD><TITLE lang=\"ru\">Уровень</Title>", "Уровень"},
        TitleCase{"BlanksAndLinesAsOneSpace", "<title>\n  Кримбы \t\r\n  два  </title>",
                  "Кримбы два"},
        TitleCase{"References", "<title>A &amp; B &lt;3&gt; &#1049;&#x439; &quot;x&quot;</title>",
                  "A & B <3> Йй \"x\""},
        TitleCase{"LineBreakByReference", "<title>a&#10;b&nbsp;c</title>", "a b c"},
        TitleCase{"UnknownReferenceKept", "<title>&copy; &#0; &#xD800; &amp</title>",
                  "&copy; &#0; &#xD800; &amp"},
        TitleCase{"NoTitle", "<html><body>game</body></html>", ""},
        TitleCase{"NotClosed", "<title>Кримбы", ""},
        TitleCase{"AnotherElementFirst", "<titles>x</titles><title>Да</title>", "Да"},
        TitleCase{"Empty", "<title></title>", ""},
        TitleCase{"LongCutAtACharacter",
                  "<title>" + std::string(150, 'a') + repeated("ж", 300) + "</title>",
                  std::string(150, 'a') + repeated("ж", 25) + "…"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
