/*
 * Reads the two bug settings from the page text and turns wanted numbers into edits over their
 * digits. One NamingFinder per setting walks that name's occurrences, keeping only those namingAt
 * accepts. readBugSettings merges the two finders in text order, so the script-place reader and
 * the line counter are asked at rising offsets, and take sorts each naming into the setting, a
 * note or a repeat. bugSettingEdits rereads the text and writes only over digits whose value was
 * read.
 */
#include "level/page_level/bug_settings.h"

#include "level/text_lines.h"
#include "page/ascii.h"
#include "page/script_comments.h"
#include "strutil/strutil.h"
#include "strutil/unit_search.h"
#include "strutil/utf16.h"

#include <algorithm>

namespace level {
namespace {

// A too-large number's digits are shown cut after this many, with "…" after them.
constexpr std::size_t kLongestShownDigits = 12;
// kMostBugs has four digits, so five or more significant digits are always above it.
constexpr std::size_t kDigitsOfMostBugs = 4;

constexpr bool isSettingBlank(char16_t c) noexcept
{
    return c == u' ' || c == u'\t';
}

std::size_t skipBlanks(std::u16string_view text, std::size_t at) noexcept
{
    while (at < text.size() && isSettingBlank(text[at])) {
        ++at;
    }
    return at;
}

std::size_t skipDigits(std::u16string_view text, std::size_t at) noexcept
{
    while (at < text.size() && strutil::isDigit(text[at])) {
        ++at;
    }
    return at;
}

// How a setting is written: its name, and the mark that follows it (blanks between).
struct SettingForm {
    std::u16string_view name;
    char16_t mark;
    char16_t closing; // what must follow the number (blanks between); 0: anything but a name
};

constexpr SettingForm kMostOnField{u"maxbugs", u'=', 0};
constexpr SettingForm kAtStart{u"Bugs.ReCreateAll", u'(', u')'};

// One naming of a setting: the name through its mark, and what stands for its number.
struct Naming {
    TextSpan name;
    TextSpan digits; // empty where none stand
    std::optional<BugNoteKind> fault;
};

// The naming at at, where the setting's name stands there in its form.
std::optional<Naming> namingAt(std::u16string_view text, std::size_t at, const SettingForm& form)
{
    // The name must stand alone: a name character just before or just after it makes it part of
    // another name, as in "mymaxbugs" or "maxbugsX".
    if (at > 0 && page::ascii::isScriptNameCharacter(text[at - 1])) {
        return std::nullopt;
    }
    std::size_t next = at + form.name.size();
    if (next < text.size() && page::ascii::isScriptNameCharacter(text[next])) {
        return std::nullopt;
    }
    next = skipBlanks(text, next);
    if (next >= text.size() || text[next] != form.mark) {
        return std::nullopt;
    }
    // "maxbugs==" compares; it does not assign.
    if (form.mark == u'=' && next + 1 < text.size() && text[next + 1] == u'=') {
        return std::nullopt;
    }
    // The name span runs from the name through its mark, blanks between included.
    Naming naming{{at, next + 1 - at}, {}, std::nullopt};
    const std::size_t start = skipBlanks(text, next + 1);
    const std::size_t end = skipDigits(text, start);
    const std::size_t after = skipBlanks(text, end);
    // For maxbugs= the digits end the number unless a name character or '.' follows them, so
    // "20.5" or "20n" is no number. For the call, ')' must follow after blanks.
    const bool closed =
        form.closing == 0 ? end >= text.size() || !(page::ascii::isScriptNameCharacter(text[end]) ||
                                                    text[end] == u'.')
                          : after < text.size() && text[after] == form.closing;
    // No digits: for maxbugs= it is Empty when the text ends or one of ; , ) } CR LF U+2029
    // follows. For the call it is Empty when ')' follows, so "( )" is Empty and "(n)" is
    // NotANumber.
    if (end == start) {
        // Nothing, or only blanks, up to the end of the statement or the call.
        const bool empty = form.closing == 0
                               ? start >= text.size() ||
                                     std::u16string_view(u";,)}\r\n\u2029").find(text[start]) !=
                                         std::u16string_view::npos
                               : closed;
        naming.fault = empty ? BugNoteKind::Empty : BugNoteKind::NotANumber;
        return naming;
    }
    // Digits followed by something else are no number, e.g. "(5, 1)", where ',' stands before ')',
    // or "maxbugs=20x".
    if (!closed) {
        naming.fault = BugNoteKind::NotANumber;
        return naming;
    }
    naming.digits = {start, end - start};
    return naming;
}

// The digits' number, where it is at most kMostBugs.
std::optional<int> settingValue(std::u16string_view digits) noexcept
{
    // Leading zeros do not count toward the four digits: "0020" reads as 20, and all zeros read as
    // 0, since the empty significant part sums to 0.
    const std::size_t firstKept = digits.find_first_not_of(u'0');
    const std::u16string_view significant =
        firstKept == std::u16string_view::npos ? std::u16string_view{} : digits.substr(firstKept);
    if (significant.size() > kDigitsOfMostBugs) {
        return std::nullopt;
    }
    int value = 0;
    for (const char16_t digit : significant) {
        value = value * 10 + (digit - u'0');
    }
    return value;
}

std::string shownDigits(std::u16string_view digits)
{
    if (digits.size() <= kLongestShownDigits) {
        return strutil::asciiText(digits);
    }
    return strutil::asciiText(digits.substr(0, kLongestShownDigits)) + "…";
}

void addNote(BugSettingRead& read, BugNote note)
{
    // Notes past kMostBugNotes are dropped; take has already set the setting's own fields by then.
    if (read.notes.size() < kMostBugNotes) {
        read.notes.push_back(std::move(note));
    }
}

// The namings of one setting, one after another in text order.
class NamingFinder {
public:
    NamingFinder(std::u16string_view text, const SettingForm& form) noexcept
        : m_text(text), m_form(form)
    {
        // The constructor already finds the first accepted naming; current() is empty once none
        // are left.
        advance(strutil::findUnits(m_text, m_form.name));
    }

    [[nodiscard]] const std::optional<Naming>& current() const noexcept { return m_current; }
    // Searches from one past the current name, so it must only be called while current() holds a
    // naming.
    void next() { advance(strutil::findUnits(m_text, m_form.name, m_current->name.offset + 1)); }

private:
    void advance(std::size_t at)
    {
        m_current.reset();
        for (; at != std::u16string_view::npos;
             at = strutil::findUnits(m_text, m_form.name, at + 1)) {
            m_current = namingAt(m_text, at, m_form);
            if (m_current) {
                return;
            }
        }
    }

    std::u16string_view m_text;
    const SettingForm& m_form;
    std::optional<Naming> m_current;
};

// What one naming, standing at place on line, says about its setting.
void take(BugSettingRead& read, const Naming& naming, page::ScriptPlace place, std::size_t line,
          std::u16string_view text)
{
    // A naming in a comment or string is only noted and never becomes the setting, even before the
    // setting is found.
    if (place != page::ScriptPlace::Code) {
        const BugNoteKind kind =
            place == page::ScriptPlace::Comment ? BugNoteKind::InComment : BugNoteKind::InString;
        addNote(read, {kind, naming.name, line, {}, 0});
        return;
    }
    // Only the first naming in code is the setting; each later one is noted as Repeated with the
    // setting's line.
    if (read.found) {
        addNote(read, {BugNoteKind::Repeated, naming.name, line, {}, read.line});
        return;
    }
    read.found = true;
    read.name = naming.name;
    read.line = line;
    // A faulty naming is still the setting: found, name and line are set but no value, so no edit
    // is written there.
    if (naming.fault) {
        addNote(read, {*naming.fault, naming.name, line, {}, 0});
        return;
    }
    const std::u16string_view digits = text.substr(naming.digits.offset, naming.digits.length);
    read.value = settingValue(digits);
    // A number with more than four significant digits keeps no digits span; its note spans the
    // digits and shows at most 12 of them.
    if (read.value) {
        read.digits = naming.digits;
    } else {
        addNote(read, {BugNoteKind::TooLarge, naming.digits, line, shownDigits(digits), 0});
    }
}

void addBugNumberEdit(std::vector<CellEdit>& edits, std::u16string_view text,
                      const BugSettingRead& read, std::optional<int> wanted)
{
    if (!read.value || !wanted || *wanted < 0 || *wanted > kMostBugs || *wanted == *read.value) {
        return;
    }
    // The old text is the digits as they stand, so the replacement may differ in length, e.g. "5"
    // becomes "12".
    edits.push_back({read.digits.offset,
                     strutil::asciiText(text.substr(read.digits.offset, read.digits.length)),
                     std::to_string(*wanted)});
}

} // namespace

BugSettings readBugSettings(std::u16string_view text)
{
    // Both settings' namings in one pass of the comments' reader, which is asked in text order.
    BugSettings settings;
    NamingFinder most(text, kMostOnField);
    NamingFinder start(text, kAtStart);
    page::ScriptPlaces16 places(text);
    LineCounter<char16_t> lines(text);
    while (most.current() || start.current()) {
        // On equal offsets start's naming would be taken, but the two names begin with different
        // characters and so never start at one offset.
        const bool mostFirst =
            !start.current() ||
            (most.current() && most.current()->name.offset < start.current()->name.offset);
        NamingFinder& finder = mostFirst ? most : start;
        const Naming& naming = *finder.current();
        take(mostFirst ? settings.mostOnField : settings.atStart, naming,
             places.at(naming.name.offset), lines.lineOf(naming.name.offset), text);
        finder.next();
    }
    return settings;
}

std::vector<CellEdit> bugSettingEdits(std::u16string_view text, BugNumbers wanted)
{
    const BugSettings settings = readBugSettings(text);
    std::vector<CellEdit> edits;
    addBugNumberEdit(edits, text, settings.mostOnField, wanted.mostOnField);
    addBugNumberEdit(edits, text, settings.atStart, wanted.atStart);
    // Sorted because the Bugs.ReCreateAll digits may stand before the maxbugs digits in the text.
    std::sort(edits.begin(), edits.end(),
              [](const CellEdit& a, const CellEdit& b) { return a.offset < b.offset; });
    return edits;
}

} // namespace level
