#include "page/script_comments.h"

#include "strutil/unit_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace page {
namespace {

template <typename Char> constexpr unsigned unitOf(Char c) noexcept
{
    if constexpr (sizeof(Char) == 1) {
        return static_cast<unsigned char>(c);
    } else {
        return static_cast<unsigned>(c);
    }
}

// The length of the line break at i: LF, CR, U+2028 or U+2029 (three bytes in UTF-8); 0
// where none stands there.
template <typename Char>
std::size_t lineBreakAt(std::basic_string_view<Char> text, std::size_t i) noexcept
{
    if (i >= text.size()) {
        return 0;
    }
    const unsigned c = unitOf(text[i]);
    if (c == '\n' || c == '\r') {
        return 1;
    }
    if constexpr (sizeof(Char) == 1) {
        if (c == 0xE2 && i + 2 < text.size() && unitOf(text[i + 1]) == 0x80 &&
            (unitOf(text[i + 2]) == 0xA8 || unitOf(text[i + 2]) == 0xA9)) {
            return 3;
        }
        return 0;
    } else {
        return c == 0x2028 || c == 0x2029 ? 1 : 0;
    }
}

template <typename Char>
bool standsAt(std::basic_string_view<Char> text, std::size_t i, std::string_view ascii) noexcept
{
    if (i > text.size() || text.size() - i < ascii.size()) {
        return false;
    }
    for (std::size_t k = 0; k < ascii.size(); ++k) {
        if (unitOf(text[i + k]) != static_cast<unsigned char>(ascii[k])) {
            return false;
        }
    }
    return true;
}

// The same, ASCII letters in either case; lowerAscii is lower case.
template <typename Char>
bool standsAtAnyCase(std::basic_string_view<Char> text, std::size_t i,
                     std::string_view lowerAscii) noexcept
{
    if (i > text.size() || text.size() - i < lowerAscii.size()) {
        return false;
    }
    for (std::size_t k = 0; k < lowerAscii.size(); ++k) {
        unsigned c = unitOf(text[i + k]);
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        }
        if (c != static_cast<unsigned char>(lowerAscii[k])) {
            return false;
        }
    }
    return true;
}

// Whether a tag's name ends at i: "<script>" and "<script src=...>", not "<scripts>".
template <typename Char>
bool tagNameEndsAt(std::basic_string_view<Char> text, std::size_t i) noexcept
{
    if (i >= text.size()) {
        return true;
    }
    const unsigned c = unitOf(text[i]);
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>';
}

template <typename Char>
bool opensScriptAt(std::basic_string_view<Char> text, std::size_t i) noexcept
{
    return standsAtAnyCase(text, i, "<script") && tagNameEndsAt(text, i + 7);
}

// The browser ends a script element at its "</script", whatever the script holds there.
template <typename Char>
bool closesScriptAt(std::basic_string_view<Char> text, std::size_t i) noexcept
{
    return standsAtAnyCase(text, i, "</script") && tagNameEndsAt(text, i + 8);
}

// Where the ASCII character c next stands at or after from; npos where it does not.
template <typename Char>
std::size_t findUnit(std::basic_string_view<Char> text, char c, std::size_t from) noexcept
{
    const auto unit = static_cast<Char>(static_cast<unsigned char>(c));
    return strutil::findUnits(text, std::basic_string_view<Char>(&unit, 1), from);
}

// Where ascii next stands at or after from; npos where it does not.
template <typename Char>
std::size_t findAscii(std::basic_string_view<Char> text, std::string_view ascii,
                      std::size_t from) noexcept
{
    for (std::size_t at = findUnit(text, ascii.front(), from);
         at != std::basic_string_view<Char>::npos; at = findUnit(text, ascii.front(), at + 1)) {
        if (standsAt(text, at, ascii)) {
            return at;
        }
    }
    return std::basic_string_view<Char>::npos;
}

template <typename Char> bool holdsScriptElement(std::basic_string_view<Char> text) noexcept
{
    for (std::size_t at = findUnit(text, '<', 0); at != std::basic_string_view<Char>::npos;
         at = findUnit(text, '<', at + 1)) {
        if (opensScriptAt(text, at)) {
            return true;
        }
    }
    return false;
}

// After these a '/' begins a regular expression; after a name, a number, ")" or "]" it
// divides.
constexpr std::array<bool, 0x80> kBeforeExpression = [] {
    std::array<bool, 0x80> table{};
    for (const char c : std::string_view("(,=:[!&|?{};+-*/%<>~^")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

constexpr bool expressionMayFollow(unsigned c) noexcept
{
    return c < 0x80 && kBeforeExpression[c];
}

// What a character is to the reader in a script: one that may begin a comment, a string, a
// regular expression, the script's end or a line; a blank; or plain code.
enum class Role : unsigned char { Plain, Blank, Special };

// The ASCII characters that may begin something; beyond ASCII only the line breaks U+2028 and
// U+2029 (0xE2 in UTF-8).
constexpr std::string_view kSpecialAscii = "\n\r<-/'\"";

constexpr std::array<Role, 0x80> kAsciiRoles = [] {
    std::array<Role, 0x80> roles{};
    for (const char c : kSpecialAscii) {
        roles[static_cast<unsigned char>(c)] = Role::Special;
    }
    for (const char c : std::string_view(" \t\v\f")) {
        roles[static_cast<unsigned char>(c)] = Role::Blank;
    }
    return roles;
}();

template <typename Char> constexpr Role roleOf(unsigned c) noexcept
{
    if (c < 0x80) {
        return kAsciiRoles[c];
    }
    // The first byte of U+2028 and U+2029 in UTF-8; the line breaks themselves in UTF-16.
    if constexpr (sizeof(Char) == 1) {
        return c == 0xE2 ? Role::Special : Role::Plain;
    } else {
        return c == 0x2028 || c == 0x2029 ? Role::Special : Role::Plain;
    }
}

// How many characters at the start of text are no special ones, in steps of a vector
// register where the machine has one (the rest is left to the caller): most of a long page's
// script is read here, many times quicker than a character at a time.
template <typename Char> std::size_t ordinaryRun(std::basic_string_view<Char> text) noexcept
{
    std::size_t at = 0;
#if defined(__SSE2__)
    if constexpr (sizeof(Char) == 2) {
        constexpr std::size_t kStep = sizeof(__m128i) / sizeof(Char);
        const auto same = [](__m128i units, char16_t unit) {
            return _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(unit)));
        };
        for (; text.size() - at >= kStep; at += kStep) {
            const __m128i units =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            __m128i special = _mm_or_si128(same(units, u'\u2028'), same(units, u'\u2029'));
            for (const char c : kSpecialAscii) {
                special = _mm_or_si128(special, same(units, static_cast<char16_t>(c)));
            }
            if (_mm_movemask_epi8(special) != 0) {
                break;
            }
        }
    } else {
        constexpr std::size_t kStep = sizeof(__m128i);
        const auto same = [](__m128i bytes, unsigned char byte) {
            return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte)));
        };
        for (; text.size() - at >= kStep; at += kStep) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            __m128i special = same(bytes, 0xE2);
            for (const char c : kSpecialAscii) {
                special = _mm_or_si128(special, same(bytes, static_cast<unsigned char>(c)));
            }
            if (_mm_movemask_epi8(special) != 0) {
                break;
            }
        }
    }
#endif
    return at;
}

} // namespace

template <typename Char>
BasicScriptReader<Char>::BasicScriptReader(std::basic_string_view<Char> text) noexcept
    : m_text(text), m_inScript(!holdsScriptElement(text))
{
}

template <typename Char> std::optional<ScriptSpan> BasicScriptReader<Char>::next() noexcept
{
    const std::size_t size = m_text.size();
    while (m_at < size) {
        if (!m_inScript) {
            // HTML: only its comments and the beginning of a script element matter.
            const std::size_t open = findUnit(m_text, '<', m_at);
            if (open == std::basic_string_view<Char>::npos) {
                m_at = size;
                break;
            }
            if (standsAt(m_text, open, "<!--")) {
                return htmlComment(open);
            }
            m_at = open + 1;
            if (opensScriptAt(m_text, open)) {
                const std::size_t tagEnd = m_text.find(Char('>'), open);
                m_at = tagEnd == std::basic_string_view<Char>::npos ? size : tagEnd + 1;
                m_inScript = true;
                m_lineStart = true;
                m_expressionMayFollow = true;
            }
            continue;
        }
        const Char c = m_text[m_at];
        if (roleOf<Char>(unitOf(c)) != Role::Special) {
            readCodeRun();
            continue;
        }
        switch (unitOf(c)) {
        case '\n':
        case '\r':
            m_lineStart = true;
            ++m_at;
            break;
        case ' ':
        case '\t':
        case '\v':
        case '\f':
            ++m_at;
            break;
        case '<':
            if (closesScriptAt(m_text, m_at)) {
                m_inScript = false;
            } else if (standsAt(m_text, m_at, "<!--")) {
                return lineComment(m_at);
            } else {
                code(c);
            }
            break;
        case '-':
            if (m_lineStart && standsAt(m_text, m_at, "-->")) {
                return lineComment(m_at);
            }
            code(c);
            break;
        case '/':
            if (standsAt(m_text, m_at, "//")) {
                return lineComment(m_at);
            }
            if (standsAt(m_text, m_at, "/*")) {
                return blockComment(m_at);
            }
            if (m_expressionMayFollow) {
                skipRegularExpression();
            } else {
                code(c);
            }
            break;
        case '\'':
        case '"':
            return stringLiteral(m_at);
        default:
            if (const std::size_t lineBreak = unitOf(c) < 0x80 ? 0 : lineBreakAt(m_text, m_at)) {
                m_lineStart = true;
                m_at += lineBreak;
            } else {
                code(c);
            }
            break;
        }
    }
    return std::nullopt;
}

template <typename Char> ScriptSpan BasicScriptReader<Char>::htmlComment(std::size_t start) noexcept
{
    // "<!-->" and "<!--->" close at once, as the browser reads them.
    std::size_t end = start + 4;
    if (standsAt(m_text, end, ">")) {
        end += 1;
    } else if (standsAt(m_text, end, "->")) {
        end += 2;
    } else {
        const std::size_t close = findAscii(m_text, "-->", end);
        end = close == std::basic_string_view<Char>::npos ? m_text.size() : close + 3;
    }
    m_at = end;
    return {start, end - start, ScriptPlace::Comment};
}

template <typename Char> ScriptSpan BasicScriptReader<Char>::lineComment(std::size_t start) noexcept
{
    std::size_t end = start;
    while (end < m_text.size() && lineBreakAt(m_text, end) == 0 &&
           !(m_text[end] == Char('<') && closesScriptAt(m_text, end))) {
        ++end;
    }
    m_at = end;
    return {start, end - start, ScriptPlace::Comment};
}

template <typename Char>
ScriptSpan BasicScriptReader<Char>::blockComment(std::size_t start) noexcept
{
    std::size_t end = start + 2;
    while (end < m_text.size()) {
        if (m_text[end] == Char('*') && standsAt(m_text, end, "*/")) {
            end += 2;
            break;
        }
        if (m_text[end] == Char('<') && closesScriptAt(m_text, end)) {
            break;
        }
        if (lineBreakAt(m_text, end) != 0) {
            m_lineStart = true;
        }
        ++end;
    }
    m_at = end;
    return {start, end - start, ScriptPlace::Comment};
}

template <typename Char>
ScriptSpan BasicScriptReader<Char>::stringLiteral(std::size_t start) noexcept
{
    const Char quote = m_text[start];
    const std::size_t size = m_text.size();
    std::size_t end = start + 1;
    while (end < size) {
        const Char c = m_text[end];
        if (c == quote) {
            ++end;
            break;
        }
        if (c == Char('\\')) {
            // An escaped character, or a line continued: CR LF as one.
            std::size_t escaped = lineBreakAt(m_text, end + 1);
            if (escaped == 1 && standsAt(m_text, end + 1, "\r\n")) {
                escaped = 2;
            }
            end = std::min(size, end + 1 + std::max<std::size_t>(escaped, 1));
            continue;
        }
        if (lineBreakAt(m_text, end) != 0 || (c == Char('<') && closesScriptAt(m_text, end))) {
            break; // no closing quote on its line
        }
        ++end;
    }
    m_at = end;
    m_lineStart = false;
    m_expressionMayFollow = false;
    return {start, end - start, ScriptPlace::String};
}

template <typename Char> void BasicScriptReader<Char>::skipRegularExpression() noexcept
{
    bool inClass = false;
    std::size_t at = m_at + 1;
    while (at < m_text.size() && lineBreakAt(m_text, at) == 0) {
        const Char c = m_text[at];
        if (c == Char('<') && closesScriptAt(m_text, at)) {
            break;
        }
        ++at;
        if (c == Char('\\')) {
            if (lineBreakAt(m_text, at) == 0 && at < m_text.size()) {
                ++at;
            }
        } else if (c == Char('[')) {
            inClass = true;
        } else if (c == Char(']')) {
            inClass = false;
        } else if (c == Char('/') && !inClass) {
            break;
        }
    }
    m_at = at;
    m_lineStart = false;
    m_expressionMayFollow = false;
}

template <typename Char> void BasicScriptReader<Char>::readCodeRun() noexcept
{
    // Most of a script is code in which nothing begins: read at once, as code() and the
    // blanks would read it character by character. Only its last character that is no blank
    // tells what may follow it.
    const std::size_t size = m_text.size();
    std::size_t at = m_at + ordinaryRun(m_text.substr(m_at));
    while (at < size && roleOf<Char>(unitOf(m_text[at])) != Role::Special) {
        ++at;
    }
    for (std::size_t last = at; last > m_at; --last) {
        const unsigned c = unitOf(m_text[last - 1]);
        if (roleOf<Char>(c) == Role::Plain) {
            m_lineStart = false;
            m_expressionMayFollow = expressionMayFollow(c);
            break;
        }
    }
    m_at = at;
}

template <typename Char> void BasicScriptReader<Char>::code(Char c) noexcept
{
    m_lineStart = false;
    m_expressionMayFollow = expressionMayFollow(unitOf(c));
    ++m_at;
}

template <typename Char> ScriptPlace BasicScriptPlaces<Char>::at(std::size_t offset) noexcept
{
    const std::optional<ScriptSpan> span = spanAt(offset);
    return span ? span->place : ScriptPlace::Code;
}

template <typename Char>
std::optional<ScriptSpan> BasicScriptPlaces<Char>::spanAt(std::size_t offset) noexcept
{
    if (!m_started) {
        m_span = m_reader.next();
        m_started = true;
    }
    while (m_span && m_span->end() <= offset) {
        m_span = m_reader.next();
    }
    if (m_span && m_span->offset <= offset) {
        return m_span;
    }
    return std::nullopt;
}

template class BasicScriptReader<char>;
template class BasicScriptReader<char16_t>;
template class BasicScriptPlaces<char>;
template class BasicScriptPlaces<char16_t>;

namespace {

template <typename Char> std::vector<ScriptSpan> allSpans(std::basic_string_view<Char> text)
{
    std::vector<ScriptSpan> spans;
    BasicScriptReader<Char> reader(text);
    while (const std::optional<ScriptSpan> span = reader.next()) {
        spans.push_back(*span);
    }
    return spans;
}

} // namespace

std::vector<ScriptSpan> scriptSpans(std::string_view text)
{
    return allSpans(text);
}

std::vector<ScriptSpan> scriptSpans(std::u16string_view text)
{
    return allSpans(text);
}

ScriptPlace placeIn(const std::vector<ScriptSpan>& spans, std::size_t offset) noexcept
{
    // The first span that ends after offset.
    const auto span =
        std::upper_bound(spans.begin(), spans.end(), offset,
                         [](std::size_t at, const ScriptSpan& s) { return at < s.end(); });
    return span != spans.end() && span->offset <= offset ? span->place : ScriptPlace::Code;
}

} // namespace page
