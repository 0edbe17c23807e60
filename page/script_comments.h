#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The comments and the string literals of the game's page, so that a level, a setting or a
// name kept in a comment ("// old: urr=array (2,1,1,4,999);") is told from the one the game
// runs.
//
// The page is HTML with scripts. Inside a script element (from "<script ...>" to
// "</script"), as the browser's script engine reads it:
//   - "//" to the line's end, "/* ... */" (an unterminated one to the script's end), and
//     "<!--" to the line's end and "-->" at a line's beginning (the script engine's
//     one-line forms of the HTML comment, which old pages wrap their scripts in: a
//     "<!--" there does not hide the script after it);
//   - string literals '...' and "..." with backslash escapes, ending at the line's end
//     where they lack their closing quote; "//" and "/*" inside one are no comment;
//   - a regular expression literal (a '/' where no value stands before it, "= /a*/") is
//     read over, so that its "/*" is no comment either.
// Outside the scripts only "<!-- ... -->" is a comment (an unterminated one runs to the
// end, as in the browser); "//" in HTML text or an attribute (<a href=http://x>) and "/*"
// in prose are plain text. A text with no "<script" at all (a piece copied out of the
// script, a grid text) is read as script throughout.
//
// Lines end at LF, CR, U+2028 and U+2029 (the text area's paragraph separator). One forward
// scan, linear in the text, constant memory; nothing recursive.
namespace page {

enum class ScriptPlace : unsigned char {
    Code,    // script, or HTML outside its comments
    Comment, // the comment's opening and closing marks included
    String,  // the quotes included
};

// A comment or a string literal: its offset and length in the text's code units (bytes of
// UTF-8, units of UTF-16).
struct ScriptSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    ScriptPlace place = ScriptPlace::Comment;

    [[nodiscard]] std::size_t end() const noexcept { return offset + length; }
    friend bool operator==(const ScriptSpan&, const ScriptSpan&) = default;
};

// Gives the text's comments and string literals one after another, in text order.
template <typename Char> class BasicScriptReader {
public:
    explicit BasicScriptReader(std::basic_string_view<Char> text) noexcept;

    // The next comment or string literal; none once the text is read.
    [[nodiscard]] std::optional<ScriptSpan> next() noexcept;

private:
    ScriptSpan htmlComment(std::size_t start) noexcept;
    ScriptSpan lineComment(std::size_t start) noexcept;
    ScriptSpan blockComment(std::size_t start) noexcept;
    ScriptSpan stringLiteral(std::size_t start) noexcept;
    void skipRegularExpression() noexcept;
    void readCodeRun() noexcept;
    void code(Char c) noexcept;

    std::basic_string_view<Char> m_text;
    std::size_t m_at = 0;
    bool m_inScript = false;
    // In a script: nothing but blanks and comments since the line began ("-->" comments).
    bool m_lineStart = true;
    // In a script: a '/' here begins a regular expression, not a division.
    bool m_expressionMayFollow = true;
};

// Where offsets stand, asked in increasing order: all questions together read the text once,
// up to the last offset asked.
template <typename Char> class BasicScriptPlaces {
public:
    explicit BasicScriptPlaces(std::basic_string_view<Char> text) noexcept : m_reader(text) {}

    // offset must not be below the one asked before.
    [[nodiscard]] ScriptPlace at(std::size_t offset) noexcept;
    // The comment or string literal that holds offset, as at() finds it.
    [[nodiscard]] std::optional<ScriptSpan> spanAt(std::size_t offset) noexcept;

private:
    BasicScriptReader<Char> m_reader;
    std::optional<ScriptSpan> m_span;
    bool m_started = false;
};

using ScriptReader = BasicScriptReader<char>;
using ScriptReader16 = BasicScriptReader<char16_t>;
using ScriptPlaces = BasicScriptPlaces<char>;
using ScriptPlaces16 = BasicScriptPlaces<char16_t>;

extern template class BasicScriptReader<char>;
extern template class BasicScriptReader<char16_t>;
extern template class BasicScriptPlaces<char>;
extern template class BasicScriptPlaces<char16_t>;

// Every comment and string literal of text, in text order. Its size grows with their number:
// for a few questions about a large text, BasicScriptPlaces keeps no list.
[[nodiscard]] std::vector<ScriptSpan> scriptSpans(std::string_view text);
[[nodiscard]] std::vector<ScriptSpan> scriptSpans(std::u16string_view text);

// Where offset stands, by a binary search of spans (as scriptSpans gives them).
[[nodiscard]] ScriptPlace placeIn(const std::vector<ScriptSpan>& spans,
                                  std::size_t offset) noexcept;

} // namespace page
