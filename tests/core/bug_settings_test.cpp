/*
 * Tests how level::readBugSettings finds the two settings in a page's UTF-16 text, maxbugs=
 * (mostOnField) and Bugs.ReCreateAll( (atStart), and what notes it gives for each. Results pass
 * through seen, which replaces offsets with the ASCII text of each span, so the tables can state
 * their expectations as strings. Further tables check that bugSettingEdits writes only over digits
 * already in the text, that bug_texts::note and bug_texts::written phrase their messages, and how
 * over-long numbers and settings found only in comments are reported.
 */
#include "level/page_level/bug_setting_texts.h"
#include "level/page_level/bug_settings.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using level::BugNoteKind;
using level::BugSetting;
using level::BugSettingRead;

namespace {

using document_text::utf16;

// A setting as read, by the texts it points at rather than by offsets.
struct Read {
    // Set when the name is seen outside comments and strings, even if what follows is no accepted
    // number; in that case value stays empty, as in faulty.
    bool found = false;
    std::optional<int> value;
    // Filled only when value is set; for any other read it is compared as "".
    std::string digits; // the text of the digits' span
    std::size_t line = 0;
    // Each note: its kind, the text of its span, its line (and the setting's line for
    // Repeated).
    struct Note {
        BugNoteKind kind;
        std::string span;
        std::size_t line;
        // Left at 0 for every kind but Repeated, where it holds the line of the first occurrence.
        std::size_t firstLine = 0;
        friend bool operator==(const Note&, const Note&) = default;
    };
    std::vector<Note> notes;

    // Defaulted equality compares every field and the notes in order, so an extra, missing or
    // reordered note fails the test.
    friend bool operator==(const Read&, const Read&) = default;
    // gtest prints a Read through this when an expectation fails. A missing value prints as -1,
    // and each note prints as its numeric kind, span, line and firstLine.
    friend void PrintTo(const Read& r, std::ostream* os)
    {
        *os << (r.found ? "found" : "absent") << " value " << (r.value ? *r.value : -1)
            << " digits [" << r.digits << "] line " << r.line << ", notes:";
        for (const Note& n : r.notes) {
            *os << " {" << static_cast<int>(n.kind) << " [" << n.span << "] " << n.line << " "
                << n.firstLine << "}";
        }
    }
};

std::string textOf(std::u16string_view text, level::TextSpan span)
{
    // string_view::substr throws std::out_of_range for an offset past the end and cuts a length
    // that runs past it.
    const std::u16string_view part = text.substr(span.offset, span.length);
    std::string narrow;
    for (const char16_t c : part) {
        // Every non-ASCII unit becomes '?', so spans are compared as ASCII and no Cyrillic has to
        // be spelled out in the expectations.
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return narrow;
}

Read seen(std::u16string_view text, const BugSettingRead& read)
{
    // digits is read only when a value exists; for a faulty read its span is ignored and stands as
    // "".
    Read r{read.found, read.value, read.value ? textOf(text, read.digits) : "", read.line, {}};
    for (const level::BugNote& note : read.notes) {
        r.notes.push_back({note.kind, textOf(text, note.span), note.line, note.firstLine});
    }
    return r;
}

Read absent()
{
    return {};
}

Read valued(int value, std::string digits, std::size_t line = 1)
{
    // line defaults to 1, the line of the one-line cases.
    return {true, value, std::move(digits), line, {}};
}

Read noted(Read read, std::vector<Read::Note> notes)
{
    read.notes = std::move(notes);
    return read;
}

Read faulty(BugNoteKind kind, std::string span, std::size_t line = 1)
{
    // Found but unreadable: no value, digits "", and exactly one note on the setting's own line
    // with firstLine 0. As the table shows, the span is the setting's name for most kinds and the
    // digits themselves for TooLarge.
    return {true, std::nullopt, "", line, {{kind, std::move(span), line}}};
}

struct SettingsCase {
    const char* name;
    std::string text; // UTF-8
    // Expected read of maxbugs=.
    Read mostOnField;
    // Expected read of Bugs.ReCreateAll(.
    Read atStart;

    friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
};

class BugSettingsRead : public testing::TestWithParam<SettingsCase> {};

TEST_P(BugSettingsRead, TakesTheFirstOutsideCommentsAndStrings)
{
    const SettingsCase& c = GetParam();
    const std::u16string text = utf16(c.text);
    // A single call reads both settings from the same text.
    const level::BugSettings settings = level::readBugSettings(text);
    EXPECT_EQ(seen(text, settings.mostOnField), c.mostOnField);
    EXPECT_EQ(seen(text, settings.atStart), c.atStart);
}

// Far beyond int; since 10000 already gives TooLarge, these digits must too, rather than an
// overflowed value.
const std::string kThirtyDigits = "123456789012345678901234567890";

// Lines count '\n' from 1, and blanks around a number are allowed. A comparison, a function
// assigned to the name, or a longer name such as mymaxbugs or maxbugsOld is not the setting. A
// sign, a fraction, a second argument or a line break before ')' gives NotANumber, and 10000 gives
// TooLarge. In Twice the first occurrence is the one read, and the later one adds a Repeated note
// that names the first one's line.
INSTANTIATE_TEST_SUITE_P(
    Pages, BugSettingsRead,
    testing::Values(
        SettingsCase{"Plain", "maxbugs=20; Bugs.ReCreateAll(5);", valued(20, "20"), valued(5, "5")},
        SettingsCase{"BlanksAroundTheNumbers", "var maxbugs = \t20 ;\r\nBugs.ReCreateAll( 5 )",
                     valued(20, "20"), valued(5, "5", 2)},
        SettingsCase{"LeadingZerosAndTheLimits", "maxbugs=0020; Bugs.ReCreateAll(9999)",
                     valued(20, "0020"), valued(9999, "9999")},
        SettingsCase{"NeitherNamed", "var poleLen=60; Bugs.Count(5); maxbugsOld=3; mymaxbugs=4",
                     absent(), absent()},
        SettingsCase{"ComparisonsAndDefinitionsAreNotTheSettings",
                     "if (n<maxbugs || maxbugs==5) {}\nBugs.ReCreateAll = function (n) {};\n"
                     "maxbugs=6; Bugs.ReCreateAll(3);",
                     valued(6, "6", 3), valued(3, "3", 3)},
        SettingsCase{"NoNumberAfterTheEqualsSign", "maxbugs=;\nBugs.ReCreateAll()",
                     faulty(BugNoteKind::Empty, "maxbugs="),
                     faulty(BugNoteKind::Empty, "Bugs.ReCreateAll(", 2)},
        SettingsCase{"OnlyBlanksThenTheLineEnd", "maxbugs=  \nBugs.ReCreateAll(  );",
                     faulty(BugNoteKind::Empty, "maxbugs="),
                     faulty(BugNoteKind::Empty, "Bugs.ReCreateAll(", 2)},
        SettingsCase{"SomethingElseThanANumber", "maxbugs=n;Bugs.ReCreateAll(n)",
                     faulty(BugNoteKind::NotANumber, "maxbugs="),
                     faulty(BugNoteKind::NotANumber, "Bugs.ReCreateAll(")},
        SettingsCase{"FractionAndTwoArguments", "maxbugs=2.5;Bugs.ReCreateAll(5, 2)",
                     faulty(BugNoteKind::NotANumber, "maxbugs="),
                     faulty(BugNoteKind::NotANumber, "Bugs.ReCreateAll(")},
        SettingsCase{"NegativeAndUnclosed", "maxbugs=-3;Bugs.ReCreateAll(5\n)",
                     faulty(BugNoteKind::NotANumber, "maxbugs="),
                     faulty(BugNoteKind::NotANumber, "Bugs.ReCreateAll(")},
        SettingsCase{"ThirtyDigits", "maxbugs=" + kThirtyDigits + ";Bugs.ReCreateAll(10000)",
                     faulty(BugNoteKind::TooLarge, kThirtyDigits),
                     faulty(BugNoteKind::TooLarge, "10000")},
        SettingsCase{"InACommentBeforeTheSetting",
                     "// maxbugs=5\n/* Bugs.ReCreateAll(1) */\nmaxbugs=20;Bugs.ReCreateAll(2)",
                     noted(valued(20, "20", 3), {{BugNoteKind::InComment, "maxbugs=", 1}}),
                     noted(valued(2, "2", 3), {{BugNoteKind::InComment, "Bugs.ReCreateAll(", 2}})},
        SettingsCase{"OnlyInComments",
                     "<!-- maxbugs=5 -->\n<script>// Bugs.ReCreateAll(1)\n</script>",
                     noted(absent(), {{BugNoteKind::InComment, "maxbugs=", 1}}),
                     noted(absent(), {{BugNoteKind::InComment, "Bugs.ReCreateAll(", 2}})},
        SettingsCase{"InAString", "s='maxbugs=5'; t=\"Bugs.ReCreateAll(1)\"; maxbugs=6",
                     noted(valued(6, "6"), {{BugNoteKind::InString, "maxbugs=", 1}}),
                     noted(absent(), {{BugNoteKind::InString, "Bugs.ReCreateAll(", 1}})},
        SettingsCase{
            "Twice", "maxbugs=20;\n\nmaxbugs=30;\nBugs.ReCreateAll(1);Bugs.ReCreateAll(2)",
            noted(valued(20, "20"), {{BugNoteKind::Repeated, "maxbugs=", 3, 1}}),
            noted(valued(1, "1", 4), {{BugNoteKind::Repeated, "Bugs.ReCreateAll(", 4, 4}})},
        SettingsCase{"CyrillicBefore", "// Кримбы: жучки\nmaxbugs=7", valued(7, "7", 2), absent()}),
    caseName);

TEST(BugSettingsRead, LinesCountTheTextAreasParagraphs)
{
    const std::u16string text = document_text::documentText("a\r\nb\r\nmaxbugs=5");
    EXPECT_EQ(level::readBugSettings(text).mostOnField.line, 3U);
}

TEST(BugSettingsRead, AHeapOfNamesGivesAFewNotes)
{
    // A thousand copies would give 999 Repeated notes if nothing stopped them.
    std::u16string text;
    for (int i = 0; i < 1000; ++i) {
        text += u"maxbugs=1;\n";
    }
    const level::BugSettings settings = level::readBugSettings(text);
    EXPECT_EQ(settings.mostOnField.value, 1);
    // The notes stop at kMostBugNotes while the value is still the first copy's.
    EXPECT_EQ(settings.mostOnField.notes.size(), level::kMostBugNotes);
}

struct EditCase {
    const char* name;
    std::string text; // UTF-8
    // New numbers in the order maxbugs, then Bugs.ReCreateAll; nullopt leaves that setting as it
    // is.
    level::BugNumbers wanted;
    std::string expected;

    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class BugSettingEdits : public testing::TestWithParam<EditCase> {};

TEST_P(BugSettingEdits, WriteOnlyOverTheDigits)
{
    const EditCase& c = GetParam();
    std::u16string text = utf16(c.text);
    const std::vector<level::CellEdit> edits = level::bugSettingEdits(text, c.wanted);
    // Edits must come in strictly rising offset order, so no two of them start at the same place.
    for (std::size_t i = 1; i < edits.size(); ++i) {
        EXPECT_LT(edits[i - 1].offset, edits[i].offset);
    }
    // Applied from the last to the first, so each replacement leaves the offsets of the earlier
    // edits valid.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        // Each edit's before must be what the text holds at its offset, and it must be ASCII
        // digits only. This keeps every edit off names, blanks and comments.
        ASSERT_EQ(text.substr(edit->offset, edit->before.size()), utf16(edit->before));
        ASSERT_TRUE(edit->before.find_first_not_of("0123456789") == std::string::npos);
        // Offsets index UTF-16 units of the text; after is converted the same way before is.
        text.replace(edit->offset, edit->before.size(), utf16(edit->after));
    }
    EXPECT_EQ(text, utf16(c.expected));
}

// The Cyrillic comment ahead of the settings makes UTF-16 offsets differ from UTF-8 byte offsets.
// The comment behind maxbugs must survive untouched.
const std::string kPage = "<script>\r\n// Кримбы\r\nvar maxbugs= 20 ; // не больше\r\n"
                          "Bugs.ReCreateAll( 5 ); poleLen=60;\r\n</script>";

// Writing a number the setting already holds gives no edit, and neither does a number such as
// 10000 or -1. Leading zeros stay only when the number stays the same. Where there are no digits,
// or they are too large, nothing is written. A maxbugs= found only in a comment is left alone
// while Bugs.ReCreateAll( is still written, and only the first of two settings changes.
INSTANTIATE_TEST_SUITE_P(
    Pages, BugSettingEdits,
    testing::Values(
        EditCase{"BothNumbers",
                 kPage,
                 {35, 7},
                 "<script>\r\n// Кримбы\r\nvar maxbugs= 35 ; // не больше\r\n"
                 "Bugs.ReCreateAll( 7 ); poleLen=60;\r\n</script>"},
        EditCase{"OnlyOne",
                 kPage,
                 {std::nullopt, 1234},
                 "<script>\r\n// Кримбы\r\nvar maxbugs= 20 ; // не больше\r\n"
                 "Bugs.ReCreateAll( 1234 ); poleLen=60;\r\n</script>"},
        EditCase{"TheSameNumbers", kPage, {20, 5}, kPage},
        EditCase{"OutsideTheRange", kPage, {10000, -1}, kPage},
        EditCase{"LeadingZerosOfTheSameNumberStay", "maxbugs=0020", {20, 1}, "maxbugs=0020"},
        EditCase{"LeadingZerosOfAnotherNumberGo", "maxbugs=0020", {21, 1}, "maxbugs=21"},
        EditCase{"NoNumberToWriteOver",
                 "maxbugs=;Bugs.ReCreateAll()",
                 {20, 5},
                 "maxbugs=;Bugs.ReCreateAll()"},
        EditCase{
            "ANumberTooLarge", "maxbugs=" + kThirtyDigits, {20, 5}, "maxbugs=" + kThirtyDigits},
        EditCase{"OnlyInAComment",
                 "// maxbugs=20\nBugs.ReCreateAll(5)",
                 {30, 6},
                 "// maxbugs=20\nBugs.ReCreateAll(6)"},
        EditCase{
            "OnlyTheFirst", "maxbugs=1; maxbugs=2", {3, std::nullopt}, "maxbugs=3; maxbugs=2"}),
    caseName);

struct NoteTextCase {
    const char* name;
    // Chooses which name the message quotes.
    BugSetting setting;
    // Supplies the kind and line, and for some kinds the cut digits or the first line.
    level::BugNote note;
    std::string expected;

    friend void PrintTo(const NoteTextCase& c, std::ostream* os) { *os << c.name; }
};

class BugNoteTexts : public testing::TestWithParam<NoteTextCase> {};

TEST_P(BugNoteTexts, SayWhatWasFound)
{
    const NoteTextCase& c = GetParam();
    EXPECT_EQ(level::bug_texts::note(c.setting, c.note), c.expected);
}

// The BugNote initializers run kind, span, line, digits, firstLine. TooLarge quotes its digits and
// Repeated its firstLine, 2, while every span is left empty because the texts never quote it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BugNoteTexts,
    testing::Values(
        NoteTextCase{"Empty",
                     BugSetting::AtStart,
                     {BugNoteKind::Empty, {}, 12},
                     "Строка 12: в «Bugs.ReCreateAll(…)» нет числа. Редактор пишет только поверх "
                     "цифр: впишите число вручную."},
        NoteTextCase{"NotANumber",
                     BugSetting::MostOnField,
                     {BugNoteKind::NotANumber, {}, 3},
                     "Строка 3: в «maxbugs=» стоит не целое число, и редактор это место не "
                     "меняет."},
        NoteTextCase{"TooLarge",
                     BugSetting::MostOnField,
                     {BugNoteKind::TooLarge, {}, 4, "123456789012…"},
                     "Строка 4: в «maxbugs=» число «123456789012…» больше 9999, и редактор его "
                     "не меняет."},
        NoteTextCase{"InComment",
                     BugSetting::MostOnField,
                     {BugNoteKind::InComment, {}, 1},
                     "Строка 1: «maxbugs=» в комментарии: игра его не выполняет, редактор не "
                     "меняет."},
        NoteTextCase{"InString",
                     BugSetting::AtStart,
                     {BugNoteKind::InString, {}, 2},
                     "Строка 2: «Bugs.ReCreateAll(…)» внутри строки в кавычках: это не "
                     "настройка, редактор её не меняет."},
        NoteTextCase{"Repeated",
                     BugSetting::MostOnField,
                     {BugNoteKind::Repeated, {}, 9, "", 2},
                     "Строка 9: «maxbugs=» ещё раз. Редактор читает и меняет только первое, в "
                     "строке 2."}),
    caseName);

struct WrittenCase {
    const char* name;
    std::string text;
    level::BugNumbers wanted;
    std::string said;

    friend void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }
};

class WrittenText : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenText, NamesEachSettingChanged)
{
    const WrittenCase& c = GetParam();
    // The settings are read from the text and compared with wanted. Only settings whose number
    // changes are named, as name: old → new, joined by a comma.
    EXPECT_EQ(level::bug_texts::written(level::readBugSettings(utf16(c.text)), c.wanted), c.said);
}

// When nothing changes, a fixed sentence comes back instead. A setting with no number whose wanted
// number is nullopt is passed over without a remark.
INSTANTIATE_TEST_SUITE_P(Changes, WrittenText,
                         testing::Values(WrittenCase{"Both",
                                                     "maxbugs=20;\nBugs.ReCreateAll(5);",
                                                     {30, 7},
                                                     "maxbugs: 20 → 30, Bugs.ReCreateAll: 5 → 7"},
                                         WrittenCase{"OneOfTwo",
                                                     "maxbugs=20;\nBugs.ReCreateAll(5);",
                                                     {20, 7},
                                                     "Bugs.ReCreateAll: 5 → 7"},
                                         WrittenCase{"NoneChanged",
                                                     "maxbugs=20;\nBugs.ReCreateAll(5);",
                                                     {20, 5},
                                                     "Параметры уровня не изменились"},
                                         WrittenCase{"ABoxThatCouldNotBeChanged",
                                                     "maxbugs=;\nBugs.ReCreateAll(5);",
                                                     {std::nullopt, 6},
                                                     "Bugs.ReCreateAll: 5 → 6"}),
                         caseName);

TEST(BugNoteTexts, TheThirtyDigitsAreShownCut)
{
    const std::u16string text = utf16("maxbugs=" + kThirtyDigits);
    const level::BugSettings settings = level::readBugSettings(text);
    ASSERT_EQ(settings.mostOnField.notes.size(), 1U);
    // The TooLarge note keeps a cut copy of the digits, the first twelve followed by an ellipsis,
    // which bug_texts::note then quotes.
    EXPECT_EQ(settings.mostOnField.notes[0].digits, "123456789012…");
}

TEST(BugNoteTexts, ABoxWithoutItsSettingSaysWhy)
{
    const std::u16string text = utf16("// maxbugs=5\nBugs.ReCreateAll(3)");
    const level::BugSettings settings = level::readBugSettings(text);
    // With maxbugs= only in a comment, settingRemarks first says there is no place to write the
    // number, then gives each note's text on a line of its own.
    EXPECT_EQ(level::bug_texts::settingRemarks(settings.mostOnField),
              "В тексте нет «maxbugs=» вне комментариев и строк: число негде записать.\n"
              "Строка 1: «maxbugs=» в комментарии: игра его не выполняет, редактор не меняет.");
    // Bugs.ReCreateAll(3) reads with a value and no notes, so its remarks are empty.
    EXPECT_EQ(level::bug_texts::settingRemarks(settings.atStart), "");
}

} // namespace
