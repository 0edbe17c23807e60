/*
 * Tests joinForSave, which finds a split grid in the document's UTF-16 text before a save and
 * rewrites it as a urr=array form. It reports NoGrid, Joined with the new text, or Refused with a
 * message. Each text case is checked against the expected result and against joinLevel on the same
 * UTF-8 text, so saving and the join command agree to the byte. Whole pages are then opened,
 * split, joined and written back to show that only edited cells change the file's bytes.
 */
#include "level/commands/join.h"
#include "level/commands/split.h"
#include "level/page_level/save_join.h"
#include "page/encoding.h"
#include "page/line_breaks.h"
#include "page/page_codec.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using document_text::documentText;
using level::SaveJoin;
using Result = SaveJoin::Result;

// The document's text as the join reads it from the text area: UTF-8, CR LF breaks.
std::string asJoinReadsIt(std::u16string_view document)
{
    std::string text;
    // Writes the paragraphs in UTF-8 with CR LF between them, the form joinLevel reads and the
    // expected texts use.
    static_cast<void>(page::appendParagraphs(text, page::Encoding::Utf8, document, "\r\n"));
    return text;
}

struct SaveCase {
    const char* name;
    int width;
    int height;
    std::string text; // as the join reads it: UTF-8, CR LF breaks
    Result result;
    std::string expected; // Joined: the text; Refused: the message

    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class JoinForSave : public testing::TestWithParam<SaveCase> {};

TEST_P(JoinForSave, GivesTheTextOrMessage)
{
    const SaveCase& c = GetParam();
    const SaveJoin save = level::joinForSave(documentText(c.text), c.width, c.height);
    // For NoGrid only the result is compared.
    ASSERT_EQ(save.result, c.result);
    if (c.result == Result::Joined) {
        EXPECT_EQ(asJoinReadsIt(save.text), c.expected);
    } else if (c.result == Result::Refused) {
        EXPECT_EQ(save.message.text, c.expected);
    }
}

// What «Склеить» makes of the same text, to the byte, and the same message where it refuses.
TEST_P(JoinForSave, AgreesWithTheJoin)
{
    const SaveCase& c = GetParam();
    const SaveJoin save = level::joinForSave(documentText(c.text), c.width, c.height);
    // Whenever the save joins, joinLevel must give the same text. Messages are compared only when
    // joinLevel also leaves the text unchanged.
    const level::Outcome joined = level::joinLevel(c.text, c.width, c.height);
    if (save.result == Result::Joined) {
        ASSERT_TRUE(joined.isChanged());
        EXPECT_EQ(asJoinReadsIt(save.text), joined.text());
    } else if (save.result == Result::Refused && !joined.isChanged()) {
        EXPECT_EQ(save.message, joined.message());
    }
}

const std::string kGrid = "02,01,04,\r\n02,12,04,999";
const std::string kArray = "urr=array (2,1,4,2,12,4,999)";

INSTANTIATE_TEST_SUITE_P(
    Texts, JoinForSave,
    testing::Values(
        SaveCase{"EmptyText", 3, 2, "", Result::NoGrid, ""},
        SaveCase{"ArrayForm", 3, 2, "var a;\r\n" + kArray + ";\r\n", Result::NoGrid, ""},
        SaveCase{"MarkersInProseOnly", 3, 2, "Год 2002, код ,04,999 - не сетка\r\n", Result::NoGrid,
                 ""},
        SaveCase{"GridAlone", 3, 2, kGrid, Result::Joined, kArray},
        SaveCase{"GridInsideAPage", 3, 2,
                 "<html>\r\n<script>\r\nvar poleLen=3;\r\n  " + kGrid +
                     ";\r\n</script>\r\n<p>Кримбы</p>\r\n",
                 Result::Joined,
                 "<html>\r\n<script>\r\nvar poleLen=3;\r\n  " + kArray +
                     ";\r\n</script>\r\n<p>Кримбы</p>\r\n"},
        SaveCase{"HeaderOfTheBlankLevel", 3, 2, "Игровое поле 3 x 2\r\n\r\n\r\n" + kGrid + "\r\n",
                 Result::Joined, "Игровое поле 3 x 2\r\n\r\n\r\n" + kArray + "\r\n"},
        SaveCase{"LeadingZerosAndBlanks", 3, 2, "02, 007,04,\r\n02,12,04,999", Result::Joined,
                 "urr=array (2,7,4,2,12,4,999)"},
        SaveCase{"FirstCellOverwritten", 3, 2, "06,01,04,\r\n02,12,04,999", Result::Refused,
                 "Ошибка! Неправльное число элементов. Для уровня 3 x 2 элементов должно быть "
                 "6, а найдено 3."},
        SaveCase{"NoGridStartLeft", 3, 2, "06,01,04,\r\n06,12,04,999", Result::Refused,
                 "Уровень не найден. Всякий разбитый на строки уровень начинается с симовлов "
                 "\"02,\""},
        SaveCase{"LastCellOverwritten", 3, 2, "02,01,04,\r\n02,12,14,999", Result::Refused,
                 "Ошибка! Признак конца уровня не найден. Всякий разбитый на строки уровень "
                 "заканчивается строкой \",04,999\""},
        SaveCase{"CellAbove99", 3, 2, "02,01,04,\r\n02,123,04,999", Result::Refused,
                 "Ошибка! Некорректное число \"123\"."},
        SaveCase{"OtherSizeThanTheSettings", 3, 3, kGrid, Result::Refused,
                 "Ошибка! Неправльное число элементов. Для уровня 3 x 3 элементов должно быть "
                 "9, а найдено 6."},
        SaveCase{"CellWithALineBreakInIt", 3, 2, "02,01,04\r\n02,12,04,999", Result::Refused,
                 "Ошибка! Неправильное число \"4\r\n02\"."},
        SaveCase{"SecondGridAfterTheLevel", 3, 2, kGrid + "\r\nкопия:\r\n" + kGrid, Result::Refused,
                 "Ошибка! В строке 4 после уровня стоит ещё один разбитый на строки уровень, а "
                 "склейка соединяет только первый. Склейте или удалите второй, иначе он "
                 "попадёт в файл разбитым, и игра его не прочтёт."}),
    caseName);

TEST(JoinForSave, KeepsTheDocumentsLineBreaksAndCharacters)
{
    // A no-break space and a line separator stay as the document holds them.
    const std::u16string text = u"a\u00A0b\u2028c\u2029"
                                u"02,01,04,\u202902,12,04,999\u2029\U0001F41E";
    // Here the grid's rows are broken by U+2029, and the array replaces both rows while the
    // characters around them stay.
    const SaveJoin save = level::joinForSave(text, 3, 2);
    ASSERT_EQ(save.result, Result::Joined);
    EXPECT_EQ(save.text, u"a\u00A0b\u2028c\u2029urr=array (2,1,4,2,12,4,999)\u2029\U0001F41E");
}

struct PageCase {
    const char* name;
    std::string bytes; // the page file as the game reads it
    int width;
    int height;

    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

// The page as the editor holds it once opened and split: the text area's document.
std::u16string openedAndSplit(const PageCase& c, page::PageFormat& format)
{
    // std::get throws unless readPage gives an OpenedPage. Its format is kept in the out-parameter
    // so written can encode the saved text the same way.
    const auto read = page::readPage(c.bytes);
    const auto& opened = std::get<page::OpenedPage>(read);
    format = opened.format;
    const level::Outcome split =
        level::splitLevel(page::withBreaks(opened.text, page::LineBreak::CrLf), c.width, c.height);
    EXPECT_TRUE(split.isChanged()) << split.message().text;
    return documentText(split.isChanged() ? split.text() : "");
}

std::string written(const SaveJoin& save, const page::PageFormat& format)
{
    EXPECT_EQ(save.result, Result::Joined) << save.message.text;
    const auto bytes = page::writeParagraphs(save.text, format);
    // Any outcome of writeParagraphs other than bytes becomes an empty string, which no expected
    // page equals.
    return std::holds_alternative<std::string>(bytes) ? std::get<std::string>(bytes) : "";
}

class SavedPage : public testing::TestWithParam<PageCase> {};

TEST_P(SavedPage, OpenedSplitAndSavedComesBackByteForByte)
{
    page::PageFormat format;
    const std::u16string document = openedAndSplit(GetParam(), format);
    EXPECT_EQ(written(level::joinForSave(document, GetParam().width, GetParam().height), format),
              GetParam().bytes);
}

TEST_P(SavedPage, OnlyTheChangedCellsBytesDiffer)
{
    page::PageFormat format;
    std::u16string document = openedAndSplit(GetParam(), format);
    const std::size_t cell = document.find(u"12,");
    ASSERT_NE(cell, std::u16string::npos);
    // Only the two digits of the first 12 change, so in the file's array ,12, becomes ,45, and
    // every other byte stays.
    document.replace(cell, 2, u"45");

    std::string expected = GetParam().bytes;
    expected.replace(expected.find(",12,"), 4, ",45,");
    EXPECT_EQ(written(level::joinForSave(document, GetParam().width, GetParam().height), format),
              expected);
}

// "Кримбы" in Windows-1251.
const std::string kKrimby1251 = "\xCA\xF0\xE8\xEC\xE1\xFB";

// The second page is a 3 by 3 field, so its array has nine codes before 999. That page also has a
// comment after the array on the same line.
INSTANTIATE_TEST_SUITE_P(
    Pages, SavedPage,
    testing::Values(
        PageCase{"Windows1251CrLf",
                 "<html>\r\n<head><title>" + kKrimby1251 +
                     "</title></head>\r\n<script>\r\nvar poleLen=3;poleVs=2;\r\n" + kArray +
                     ";\r\n</script>\r\n</html>\r\n",
                 3, 2},
        PageCase{"Utf8WithByteOrderMarkLf",
                 "\xEF\xBB\xBF<p>Кримбы</p>\n\turr=array (2,1,4,2,12,4,2,1,4,999); // поле\n", 3,
                 3},
        PageCase{"Utf8ArrayOnTheLastLineWithoutBreak", "<p>Кримбы</p>\n" + kArray, 3, 2}),
    caseName);

} // namespace
