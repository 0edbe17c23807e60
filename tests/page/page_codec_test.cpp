/*
 * Tests reading and writing whole pages: readPage turns bytes into LF text plus a PageFormat of
 * encoding, byte order mark and break style, with the faults that keep a rewrite from matching
 * byte for byte, or into a Failure whose message names the byte and line. writePage does the
 * reverse, writeParagraphs must give the same bytes from UTF-16 text whose paragraphs are
 * separated by U+2029, and encodedSize must predict their count. The last test checks the warning
 * built from a list of faults.
 */
#include "page/page_codec.h"
#include "page/page_messages.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using page::BreakFault;
using page::Encoding;
using page::FaultAt;
using page::LineBreak;
using page::PageFormat;

// "Кримбы" in Windows-1251.
const std::string kKrimby1251 = "\xCA\xF0\xE8\xEC\xE1\xFB";

// format holds the encoding, whether a byte order mark was present and the break style, in that
// order.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::string text;
    PageFormat format;
    std::vector<FaultAt> faults;
};

class PageReading : public testing::TestWithParam<ReadCase> {};

TEST_P(PageReading, GivesTheTextAndWhatWritingItBackTakes)
{
    const ReadCase& c = GetParam();
    const auto read = page::readPage(c.bytes);
    // On a read failure the Failure's message is streamed into the assertion output.
    ASSERT_TRUE(std::holds_alternative<page::OpenedPage>(read))
        << std::get<page::Failure>(read).message;
    const page::OpenedPage& opened = std::get<page::OpenedPage>(read);
    EXPECT_EQ(opened.text, c.text);
    EXPECT_EQ(opened.format, c.format);
    EXPECT_EQ(opened.faults, c.faults);
}

TEST_P(PageReading, WritesAnUnchangedPageBackByteForByteWhereNothingStopsIt)
{
    const ReadCase& c = GetParam();
    const auto read = page::readPage(c.bytes);
    ASSERT_TRUE(std::holds_alternative<page::OpenedPage>(read));
    const page::OpenedPage& opened = std::get<page::OpenedPage>(read);
    const auto written = page::writePage(opened.text, opened.format);
    ASSERT_TRUE(std::holds_alternative<std::string>(written))
        << std::get<page::Failure>(written).message;
    // Only pages without faults must come back identical; a lone CR or mixed breaks are rewritten
    // in one style, so the bytes differ.
    if (opened.faults.empty()) {
        EXPECT_EQ(std::get<std::string>(written), c.bytes);
    } else {
        // Written back in one style, it reads back as the same text with no break fault
        // left; NUL and U+2029 stay as they are.
        const auto reread = page::readPage(std::get<std::string>(written));
        ASSERT_TRUE(std::holds_alternative<page::OpenedPage>(reread));
        EXPECT_EQ(std::get<page::OpenedPage>(reread).text, opened.text);
        for (const FaultAt& fault : std::get<page::OpenedPage>(reread).faults) {
            EXPECT_TRUE(fault.fault == BreakFault::NulByte ||
                        fault.fault == BreakFault::ParagraphSeparator ||
                        fault.fault == BreakFault::FrameMark);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageReading,
    testing::Values(
        ReadCase{"Windows1251CrLf",
                 "<html>\r\n<title>" + kKrimby1251 + "</title>\r\nurr=array (2,4,999);\r\n",
                 "<html>\n<title>Кримбы</title>\nurr=array (2,4,999);\n",
                 {Encoding::Windows1251, false, LineBreak::CrLf},
                 {}},
        ReadCase{"Windows1251Lf",
                 kKrimby1251 + "\n\n",
                 "Кримбы\n\n",
                 {Encoding::Windows1251, false, LineBreak::Lf},
                 {}},
        ReadCase{"Utf8WithoutByteOrderMarkLf",
                 "<p>Кримбы</p>\npoleLen=113\n",
                 "<p>Кримбы</p>\npoleLen=113\n",
                 {Encoding::Utf8, false, LineBreak::Lf},
                 {}},
        ReadCase{"Utf8WithByteOrderMarkCrLf",
                 "\xEF\xBB\xBF<p>Кримбы</p>\r\nend",
                 "<p>Кримбы</p>\nend",
                 {Encoding::Utf8, true, LineBreak::CrLf},
                 {}},
        ReadCase{
            "ByteOrderMarkOnly", "\xEF\xBB\xBF", "", {Encoding::Utf8, true, LineBreak::CrLf}, {}},
        ReadCase{"Empty", "", "", {Encoding::Utf8, false, LineBreak::CrLf}, {}},
        ReadCase{"AsciiWithoutBreak",
                 "urr=array (2,4,999)",
                 "urr=array (2,4,999)",
                 {Encoding::Utf8, false, LineBreak::CrLf},
                 {}},
        // D0 is a UTF-8 lead byte, but no continuation follows: Windows-1251 "Р".
        ReadCase{"NotUtf8ButWindows1251",
                 "ab\xD0\r\n",
                 "abР\n",
                 {Encoding::Windows1251, false, LineBreak::CrLf},
                 {}},
        ReadCase{"MixedBreaks",
                 "a\r\nb\nc\r\n",
                 "a\nb\nc\n",
                 {Encoding::Utf8, false, LineBreak::CrLf},
                 {{BreakFault::MixedBreaks, 2}}},
        ReadCase{"LoneCr",
                 "a\r\nb\rc\r\n",
                 "a\nb\nc\n",
                 {Encoding::Utf8, false, LineBreak::CrLf},
                 {{BreakFault::LoneCr, 2}}},
        ReadCase{"ParagraphSeparatorInUtf8",
                 "a\nb\xE2\x80\xA9",
                 "a\nb\xE2\x80\xA9",
                 {Encoding::Utf8, false, LineBreak::Lf},
                 {{BreakFault::ParagraphSeparator, 2}}},
        ReadCase{"FrameMarksInUtf8",
                 "a\nb\xEF\xB7\x91\nc\xEF\xB7\x90\xE2\x80\xA9",
                 "a\nb\xEF\xB7\x91\nc\xEF\xB7\x90\xE2\x80\xA9",
                 {Encoding::Utf8, false, LineBreak::Lf},
                 {{BreakFault::ParagraphSeparator, 3}, {BreakFault::FrameMark, 2}}},
        ReadCase{"NulInWindows1251",
                 std::string("\xCA\r\n\0\r\n", 6),
                 std::string("К\n\0\n", 5),
                 {Encoding::Windows1251, false, LineBreak::CrLf},
                 {{BreakFault::NulByte, 2}}}),
    [](const testing::TestParamInfo<ReadCase>& row) { return row.param.name; });

// message is the exact user-facing text readPage must give.
struct FailCase {
    const char* name;
    std::string bytes;
    std::string message;
};

class UnreadablePages : public testing::TestWithParam<FailCase> {};

TEST_P(UnreadablePages, SayWhatAndWhere)
{
    const auto read = page::readPage(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<page::Failure>(read));
    EXPECT_EQ(std::get<page::Failure>(read).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, UnreadablePages,
    testing::Values(
        FailCase{"ByteUndefinedInWindows1251", "\xCA\r\nb\rc\n\x98",
                 "Байт 0x98 в строке 4 не означает ни одного символа ни в UTF-8, ни в "
                 "Windows-1251."},
        FailCase{"NotUtf8AfterByteOrderMark", "\xEF\xBB\xBFКот\r\n\xCA\xF0",
                 "Файл начинается с метки UTF-8, но в строке 2 стоят байты, которые не являются "
                 "UTF-8."}),
    [](const testing::TestParamInfo<FailCase>& row) { return row.param.name; });

TEST(PageWriting, WritesEachFormat)
{
    const std::string text = "Кот\nend";
    // Each call unwraps the string directly, so a Failure here throws std::bad_variant_access and
    // fails the test.
    const auto write = [&](PageFormat format) {
        return std::get<std::string>(page::writePage(text, format));
    };
    EXPECT_EQ(write({Encoding::Utf8, false, LineBreak::Lf}), "Кот\nend");
    EXPECT_EQ(write({Encoding::Utf8, true, LineBreak::CrLf}), "\xEF\xBB\xBFКот\r\nend");
    // Windows-1251 writes each Cyrillic letter as one byte, three for "Кот"; a mark is written
    // only when the format asks for one.
    EXPECT_EQ(write({Encoding::Windows1251, false, LineBreak::CrLf}), "\xCA\xEE\xF2\r\nend");
}

TEST(PageWriting, NamesTheFirstCharacterWindows1251CannotHoldAndItsLine)
{
    const auto written = page::writePage("Кримбы\nурра\nуровень 日本 😀\n",
                                         {Encoding::Windows1251, false, LineBreak::CrLf});
    ASSERT_TRUE(std::holds_alternative<page::Failure>(written));
    EXPECT_EQ(std::get<page::Failure>(written).message,
              "Символ «日» (U+65E5) в строке 3 нельзя записать в кодировке Windows-1251. Файл не "
              "сохранён.");

    const auto emoji = page::writePage("a\n😀", {Encoding::Windows1251, false, LineBreak::Lf});
    ASSERT_TRUE(std::holds_alternative<page::Failure>(emoji));
    EXPECT_EQ(std::get<page::Failure>(emoji).message,
              "Символ «😀» (U+1F600) в строке 2 нельзя записать в кодировке Windows-1251. Файл не "
              "сохранён.");
}

// The text area's paragraphs are written as the same text with LF breaks would be.
// Over a hundred times the converter's buffer of one line: letters of every width, a NUL.
struct LongText {
    // lf holds the text with LF breaks for writePage; paragraphs holds the same text in UTF-16
    // with U+2029 between paragraphs for writeParagraphs.
    std::string lf;
    std::u16string paragraphs;
};

// The array sizes are deduced from the literals and include the terminating NUL, so the size minus
// 1 is appended by count; this keeps the "\0" inside each line, which a C-string append would stop
// at. Each text ends with "end" and no break.
template <std::size_t LfSize, std::size_t ParagraphSize>
LongText longText(const char (&lfLine)[LfSize], const char16_t (&paragraph)[ParagraphSize])
{
    LongText text;
    for (int line = 0; line < 100'000; ++line) {
        text.lf.append(lfLine, LfSize - 1);
        text.paragraphs.append(paragraph, ParagraphSize - 1);
    }
    text.lf += "end";
    text.paragraphs += u"end";
    return text;
}

// The text area's paragraphs are written as the same text with LF breaks would be.
TEST(ParagraphWriting, WritesWhatWritePageWritesInEachFormat)
{
    // The UTF-8 formats get lines with an emoji, which they can hold.
    const LongText any = longText("Кот <p>ёЁ №€ \0x😀\n", u"Кот <p>ёЁ №€ \0x😀\u2029");
    for (const PageFormat format : {PageFormat{Encoding::Utf8, false, LineBreak::Lf},
                                    PageFormat{Encoding::Utf8, true, LineBreak::CrLf}}) {
        // EXPECT_TRUE on == reports a mismatch without printing both multi-megabyte strings, as
        // EXPECT_EQ would.
        EXPECT_TRUE(std::get<std::string>(page::writeParagraphs(any.paragraphs, format)) ==
                    std::get<std::string>(page::writePage(any.lf, format)));
    }
    const PageFormat game{Encoding::Windows1251, false, LineBreak::CrLf};
    // The Windows-1251 text leaves out the emoji, which that encoding cannot hold.
    const LongText windows1251 = longText("Кот <p>ёЁ №€ \0x\n", u"Кот <p>ёЁ №€ \0x\u2029");
    EXPECT_TRUE(std::get<std::string>(page::writeParagraphs(windows1251.paragraphs, game)) ==
                std::get<std::string>(page::writePage(windows1251.lf, game)));
    EXPECT_EQ(std::get<std::string>(page::writeParagraphs(u"", game)), "");
    // An empty text gives no bytes, and a lone U+2029 gives one CRLF break in this format.
    EXPECT_EQ(std::get<std::string>(page::writeParagraphs(u"\u2029", game)), "\r\n");
}

// The size a save is weighed by before it writes: the bytes writeParagraphs gives, in every
// format, for letters of every width, surrogates paired and not, and line breaks.
TEST(ParagraphWriting, EncodedSizeIsTheSizeOfWhatIsWritten)
{
    // A high surrogate before a U+2029, then low surrogates with no high one before them, the last
    // at the very end.
    const char16_t unpaired[] = {u'a', 0xD83D, u'\u2029', u'b', 0xDE00, u'c', 0xDE00};
    const std::u16string_view utf8Only[] = {u"Кот <p>ёЁ №€ \0x😀\u2029日本\u2029",
                                            std::u16string_view(unpaired, std::size(unpaired))};
    const std::u16string_view anywhere[] = {u"", u"\u2029", u"Кримбы\u2029urr=array (2,4,999)",
                                            u"Кот <p>ёЁ №€ \0x"};
    for (const PageFormat format : {PageFormat{Encoding::Utf8, false, LineBreak::Lf},
                                    PageFormat{Encoding::Utf8, true, LineBreak::CrLf},
                                    PageFormat{Encoding::Windows1251, false, LineBreak::CrLf},
                                    PageFormat{Encoding::Windows1251, false, LineBreak::Lf}}) {
        std::vector<std::u16string_view> texts(std::begin(anywhere), std::end(anywhere));
        // Texts with characters Windows-1251 cannot hold are sized only in UTF-8 formats, because
        // writeParagraphs gives a Failure for them in Windows-1251.
        if (format.encoding == Encoding::Utf8) {
            texts.insert(texts.end(), std::begin(utf8Only), std::end(utf8Only));
        }
        for (const std::u16string_view text : texts) {
            // encodedSize must match the written size exactly, break style and byte order mark
            // included; a lone U+2029 counts 2 bytes in the CRLF formats.
            EXPECT_EQ(page::encodedSize(text, format),
                      std::get<std::string>(page::writeParagraphs(text, format)).size());
        }
    }
}

TEST(ParagraphWriting, NamesWhatWindows1251CannotHoldAndWritesUnpairedSurrogatesAsQtDoes)
{
    const PageFormat game{Encoding::Windows1251, false, LineBreak::CrLf};
    // Gives the failure message, or "written" when writing succeeded, so one EXPECT_EQ covers both
    // outcomes.
    const auto failure = [&](std::u16string_view paragraphs) {
        const auto written = page::writeParagraphs(paragraphs, game);
        return std::holds_alternative<page::Failure>(written)
                   ? std::get<page::Failure>(written).message
                   : std::string("written");
    };
    EXPECT_EQ(failure(u"Кримбы\u2029урра\u2029уровень 日本 😀\u2029"),
              "Символ «日» (U+65E5) в строке 3 нельзя записать в кодировке Windows-1251. Файл не "
              "сохранён.");
    EXPECT_EQ(failure(u"a\u2029😀"),
              "Символ «😀» (U+1F600) в строке 2 нельзя записать в кодировке Windows-1251. Файл не "
              "сохранён.");
    const char16_t unpaired[] = {u'a', 0xD83D, u'\u2029', u'b', 0xDE00, u'c'};
    const std::u16string_view unpairedText(unpaired, std::size(unpaired));
    EXPECT_EQ(failure(unpairedText),
              "Символ «\xEF\xBF\xBD» (U+FFFD) в строке 1 нельзя записать в кодировке "
              "Windows-1251. Файл не сохранён.");
    // In UTF-8 both unpaired surrogates become EF BF BD and the U+2029 an LF. The "c" is a
    // separate literal because a hex escape would otherwise take the letter c as one more hex
    // digit.
    EXPECT_EQ(std::get<std::string>(
                  page::writeParagraphs(unpairedText, {Encoding::Utf8, false, LineBreak::Lf})),
              "a\xEF\xBF\xBD\nb\xEF\xBF\xBD"
              "c");
}

} // namespace

// notByteForByte puts a heading, then one line per fault with its first line number; the sentence
// saying every break will be written as LF appears in the case with break faults and LF style, not
// in the NUL-only case with CRLF style.
TEST(PageMessages, NameEachFaultWithItsFirstLineAndWhatSavingDoesToTheBreaks)
{
    EXPECT_EQ(page::messages::notByteForByte({{BreakFault::NulByte, 7}}, LineBreak::CrLf),
              "Этот файл может сохраниться не байт в байт таким, каким он открыт:\n"
              "— нулевые байты (NUL), в тексте невидимые, впервые в строке 7");
    EXPECT_EQ(page::messages::notByteForByte(
                  {{BreakFault::LoneCr, 2}, {BreakFault::MixedBreaks, 3}}, LineBreak::Lf),
              "Этот файл может сохраниться не байт в байт таким, каким он открыт:\n"
              "— одиночный CR без LF, впервые в строке 2\n"
              "— переводы строк разного вида (CR LF и LF), впервые в строке 3\n"
              "При сохранении каждый перевод строки будет записан как LF.");
}
