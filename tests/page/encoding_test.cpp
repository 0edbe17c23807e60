/*
 * Tests the page encoding helpers with table-driven cases: how far a byte string stays valid
 * UTF-8, which encoding a page's bytes are judged to be in and whether a byte order mark was seen,
 * Windows-1251 to UTF-8 conversion both ways with the offset where it stops, and reading one UTF-8
 * character and its code point at a byte offset. Each parameterized suite names its rows after
 * their name field, so a failing row shows by name.
 */
#include "page/encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// validLength is the byte length of the longest prefix that is whole, valid UTF-8.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::size_t validLength;
};

class Utf8Validation : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validation, FindsTheEndOfTheValidStart)
{
    const Utf8Case& c = GetParam();
    EXPECT_EQ(page::validUtf8Length(c.bytes), c.validLength);
    // isValidUtf8 is checked against the same row: it must be true exactly when the valid prefix
    // is the whole input.
    EXPECT_EQ(page::isValidUtf8(c.bytes), c.validLength == c.bytes.size());
}

// "Кримбы" is six letters of 2 bytes each, hence 12; an invalid sequence cuts the prefix at its
// first byte, so "a" before a value above the highest code point leaves 1 and "ab" before an
// overlong slash leaves 2; a lead byte with nothing after it at the end leaves "abc", 3.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Validation,
    testing::Values(
        Utf8Case{"Empty", "", 0}, Utf8Case{"Ascii", "urr=array (2,4,999)", 19},
        Utf8Case{"Cyrillic", "Кримбы", 12}, Utf8Case{"FourBytes", "a\xF0\x9F\x98\x80", 5},
        Utf8Case{"HighestCodePoint", "\xF4\x8F\xBF\xBF", 4},
        Utf8Case{"AboveHighestCodePoint", "a\xF4\x90\x80\x80", 1},
        Utf8Case{"OverlongSlash", "ab\xC0\xAF", 2},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", 0},
        Utf8Case{"Surrogate", "x\xED\xA0\x80", 1}, Utf8Case{"LoneContinuation", "\x80", 0},
        Utf8Case{"CutShortAtTheEnd", "abc\xD0", 3}, Utf8Case{"ContinuationMissing", "\xE2\x82x", 0},
        Utf8Case{"Windows1251Word", "\xCA\xF0\xE8\xEC\xE1\xFB", 0}),
    [](const testing::TestParamInfo<Utf8Case>& row) { return row.param.name; });

// expected pairs the encoding with a flag that is true only in the rows that begin with the UTF-8
// byte order mark.
struct DetectCase {
    const char* name;
    std::string bytes;
    page::DetectedEncoding expected;
};

class EncodingDetection : public testing::TestWithParam<DetectCase> {};

TEST_P(EncodingDetection, TellsUtf8FromWindows1251)
{
    // Both suites below feed this test; the DeclaredCharset rows show that for an ASCII-only page
    // only a charset inside a real meta tag decides, as charset= or in Content-Type, matched
    // without regard to case and with quotes optional; the first declaration wins, unknown or
    // longer names such as windows-12510 keep UTF-8, and comments, plain text and unclosed tags
    // are ignored.
    EXPECT_EQ(page::detectEncoding(GetParam().bytes), GetParam().expected);
}

using page::Encoding;
// A leading byte order mark wins outright; otherwise bytes that form valid UTF-8, empty and pure
// ASCII included, give UTF-8, and any invalid non-ASCII byte gives Windows-1251, even a single
// lead byte at the end.
INSTANTIATE_TEST_SUITE_P(
    Pages, EncodingDetection,
    testing::Values(
        DetectCase{"Empty", "", {Encoding::Utf8, false}},
        DetectCase{"Ascii", "<html>", {Encoding::Utf8, false}},
        DetectCase{"Utf8", "<p>Кримбы</p>", {Encoding::Utf8, false}},
        DetectCase{"ByteOrderMark", "\xEF\xBB\xBF<p>", {Encoding::Utf8, true}},
        // The mark decides even where the rest is not UTF-8.
        DetectCase{"ByteOrderMarkThenNotUtf8", "\xEF\xBB\xBF\xCA", {Encoding::Utf8, true}},
        DetectCase{
            "Windows1251", "<p>\xCA\xF0\xE8\xEC\xE1\xFB</p>", {Encoding::Windows1251, false}},
        // Valid Windows-1251 that is nearly UTF-8: "Рђ" is D0 82 in UTF-8 but
        // a lone D0 at the end is not.
        DetectCase{"Windows1251EndingInALeadByte", "ab\xD0", {Encoding::Windows1251, false}}),
    [](const testing::TestParamInfo<DetectCase>& row) { return row.param.name; });

// A page of plain ASCII says nothing by its bytes: what its <meta> declares decides, so that
// Cyrillic typed into it is saved in the encoding the browser reads it in.
INSTANTIATE_TEST_SUITE_P(
    DeclaredCharset, EncodingDetection,
    testing::Values(
        DetectCase{"MetaCharset",
                   "<html><head><meta charset=\"windows-1251\"></head>",
                   {Encoding::Windows1251, false}},
        DetectCase{"MetaCharsetUnquoted", "<meta charset=cp1251>", {Encoding::Windows1251, false}},
        DetectCase{
            "MetaCharsetSingleQuotes", "<meta charset='CP1251' />", {Encoding::Windows1251, false}},
        DetectCase{"ContentType",
                   "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                   "charset=Windows-1251\">",
                   {Encoding::Windows1251, false}},
        DetectCase{
            "ContentTypeBlanksAroundTheSign",
            "<meta http-equiv=\"content-type\" content=\"text/html;charset = windows-1251\">",
            {Encoding::Windows1251, false}},
        DetectCase{"DeclaredUtf8", "<meta charset=\"UTF-8\">", {Encoding::Utf8, false}},
        DetectCase{"FirstDeclarationDecides",
                   "<meta charset=\"utf-8\"><meta charset=\"windows-1251\">",
                   {Encoding::Utf8, false}},
        DetectCase{
            "OtherCharsetKeepsTheRule", "<meta charset=\"koi8-r\">", {Encoding::Utf8, false}},
        DetectCase{
            "NoDeclaration", "<meta name=\"charset\" content=\"x\">", {Encoding::Utf8, false}},
        DetectCase{
            "CharsetOutsideAMetaTag", "<p>charset=windows-1251</p>", {Encoding::Utf8, false}},
        DetectCase{
            "InAComment", "<!-- <meta charset=\"windows-1251\"> -->", {Encoding::Utf8, false}},
        DetectCase{
            "NameOnlyBeginsTheValue", "<meta charset=\"windows-12510\">", {Encoding::Utf8, false}},
        DetectCase{"UnclosedTag", "<meta charset=\"windows-1251", {Encoding::Utf8, false}},
        // Bytes that are not ASCII decide by themselves.
        DetectCase{"Utf8BytesOverDeclaration",
                   "<meta charset=\"windows-1251\"><p>Кримбы</p>",
                   {Encoding::Utf8, false}},
        DetectCase{"Windows1251BytesOverDeclaration",
                   "<meta charset=\"utf-8\"><p>\xCA\xF0\xE8\xEC\xE1\xFB</p>",
                   {Encoding::Windows1251, false}},
        DetectCase{"ByteOrderMarkOverDeclaration",
                   "\xEF\xBB\xBF<meta charset=\"windows-1251\">",
                   {Encoding::Utf8, true}}),
    [](const testing::TestParamInfo<DetectCase>& row) { return row.param.name; });

// Builds the 254 bytes 0x01 to 0xFF except 0x98, the byte the next test shows the converter
// rejects; NUL is left out by starting at 1. Every one must convert to valid UTF-8 and come back
// unchanged.
TEST(Windows1251Conversion, EveryDefinedByteComesBackAsItWas)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != 0x98) {
            all.push_back(static_cast<char>(byte));
        }
    }
    const auto utf8 = page::windows1251ToUtf8(all);
    ASSERT_TRUE(std::holds_alternative<std::string>(utf8));
    EXPECT_TRUE(page::isValidUtf8(std::get<std::string>(utf8)));
    const auto back = page::utf8ToWindows1251(std::get<std::string>(utf8));
    ASSERT_TRUE(std::holds_alternative<std::string>(back));
    EXPECT_EQ(std::get<std::string>(back), all);
}

TEST(Windows1251Conversion, KnowsTheLettersAndSigns)
{
    // Letters, both cases of Ё and two signs sit between spaces, so each byte's mapping is checked
    // at a known position.
    const auto utf8 = page::windows1251ToUtf8("\xCA\xF0\xE8\xEC\xE1\xFB \xA8\xB8 \x88 \xB9");
    ASSERT_TRUE(std::holds_alternative<std::string>(utf8));
    EXPECT_EQ(std::get<std::string>(utf8), "Кримбы Ёё € №");
}

TEST(Windows1251Conversion, StopsAtWhatItCannotConvert)
{
    // offset is the byte index of the offending input byte: 'a' and 'b' come first, so 2.
    const auto undefined = page::windows1251ToUtf8("ab\x98");
    ASSERT_TRUE(std::holds_alternative<page::ConversionStop>(undefined));
    EXPECT_EQ(std::get<page::ConversionStop>(undefined).offset, 2U);

    // For UTF-8 input the offset counts bytes: "Кот " is three 2-byte letters and a space, 7
    // bytes, so the stop lands on the first CJK character.
    const auto notHeld = page::utf8ToWindows1251("Кот 日本");
    ASSERT_TRUE(std::holds_alternative<page::ConversionStop>(notHeld));
    EXPECT_EQ(std::get<page::ConversionStop>(notHeld).offset, 7U);
}

// Texts of many times the converter's output buffer: every character crosses over whole,
// and a stop far into the text names its own offset.
TEST(Windows1251Conversion, ConvertsLongTextsWholeAndStopsWhereTheyFail)
{
    // Each line is 9 bytes: 'a', six letters, CR and LF. In UTF-8 each letter takes 2 bytes, so a
    // line becomes 1 + 12 + 2 = 15 bytes and the whole text 1,500,000.
    std::string windows1251;
    for (int i = 0; i < 100'000; ++i) {
        windows1251 += "a\xCA\xF0\xE8\xEC\xE1\xFB\r\n";
    }
    const auto utf8 = page::windows1251ToUtf8(windows1251);
    ASSERT_TRUE(std::holds_alternative<std::string>(utf8));
    EXPECT_EQ(std::get<std::string>(utf8).size(), 100'000U * 15);
    const auto back = page::utf8ToWindows1251(std::get<std::string>(utf8));
    ASSERT_TRUE(std::holds_alternative<std::string>(back));
    EXPECT_EQ(std::get<std::string>(back), windows1251);

    // The rejected byte placed after 900,000 good ones must be reported at exactly that offset in
    // the whole input.
    const auto undefined = page::windows1251ToUtf8(windows1251 + "\x98");
    ASSERT_TRUE(std::holds_alternative<page::ConversionStop>(undefined));
    EXPECT_EQ(std::get<page::ConversionStop>(undefined).offset, windows1251.size());

    // Likewise a lone lead byte appended to the UTF-8 text is reported at the UTF-8 text's size.
    const auto cutShort = page::utf8ToWindows1251(std::get<std::string>(utf8) + "\xD0");
    ASSERT_TRUE(std::holds_alternative<page::ConversionStop>(cutShort));
    EXPECT_EQ(std::get<page::ConversionStop>(cutShort).offset, std::get<std::string>(utf8).size());
}

TEST(Utf8Characters, ReadsTheCharacterAndItsCodePoint)
{
    // Byte offsets: 'a' at 0, the three-byte € at 1 to 3, the four-byte emoji from 4. An offset
    // past the end gives an empty string, and codePoint of a truncated sequence gives
    // std::nullopt.
    const std::string text = "a€😀";
    EXPECT_EQ(page::utf8CharacterAt(text, 1), "€");
    EXPECT_EQ(page::codePoint(page::utf8CharacterAt(text, 1)), U'€');
    EXPECT_EQ(page::codePoint(page::utf8CharacterAt(text, 4)), U'\U0001F600');
    EXPECT_EQ(page::utf8CharacterAt(text, 99), "");
    EXPECT_EQ(page::codePoint("\xE2\x82"), std::nullopt);
}

} // namespace
