/*
 * Finds the charset that a page declares in its first <meta> that names one. declaredEncoding
 * walks from '<' to '<', skipping comments, and takes the text of each <meta ...> tag up to '>'.
 * In that text, charsetOfMeta finds a "charset" word followed by '=', and charsetValue reads its
 * value. The value is then matched against kKnownCharsets in any letter case. All matching works
 * on ASCII bytes.
 */
#include "page/declared_charset.h"

#include <array>
#include <cstddef>

namespace page {
namespace {

constexpr char lowered(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text begins with word (lower case) in any letter case.
constexpr bool startsWithAnyCase(std::string_view text, std::string_view word) noexcept
{
    // Only text is lowered, so word must already be lower case: "ChArSeT" matches "charset".
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lowered(text[i]) != word[i]) {
            return false;
        }
    }
    return true;
}

constexpr bool equalsAnyCase(std::string_view text, std::string_view word) noexcept
{
    return text.size() == word.size() && startsWithAnyCase(text, word);
}

// A character that continues a word such as an attribute's name.
constexpr bool isNameCharacter(char c) noexcept
{
    // '-' counts as a name character, so in "data-charset" the "charset" does not start a word and
    // is passed over.
    const char l = lowered(c);
    return (l >= 'a' && l <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

constexpr bool isAttributeBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

struct KnownCharset {
    std::string_view name;
    Encoding encoding;
};

constexpr std::array<KnownCharset, 3> kKnownCharsets = {{
    {"windows-1251", Encoding::Windows1251},
    {"cp1251", Encoding::Windows1251},
    {"utf-8", Encoding::Utf8},
}};

// The value after "charset" in a tag's text, where "charset" stands at at: blanks, "=",
// blanks, then the name, quoted or up to a blank, ";", a quote or the tag's end.
std::optional<std::string_view> charsetValue(std::string_view tag, std::size_t at) noexcept
{
    std::size_t i = at + std::string_view("charset").size();
    while (i < tag.size() && isAttributeBlank(tag[i])) {
        ++i;
    }
    if (i == tag.size() || tag[i] != '=') {
        return std::nullopt;
    }
    ++i;
    while (i < tag.size() && isAttributeBlank(tag[i])) {
        ++i;
    }
    // One opening quote is skipped, and the value then ends at a blank, ';', any quote or '/'. In
    // content="text/html; charset=windows-1251" the value is windows-1251, ended by the closing
    // quote.
    if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        ++i;
    }
    const std::size_t start = i;
    while (i < tag.size() && !isAttributeBlank(tag[i]) && tag[i] != ';' && tag[i] != '"' &&
           tag[i] != '\'' && tag[i] != '/') {
        ++i;
    }
    return tag.substr(start, i - start);
}

// The charset a <meta> tag's text (between "<meta" and ">") names, if it names one.
std::optional<std::string_view> charsetOfMeta(std::string_view tag) noexcept
{
    // A "charset" with no '=' after it, as in name="charset", does not end the search; later
    // positions are still tried.
    for (std::size_t at = 0; at < tag.size(); ++at) {
        const bool wordStart = at == 0 || !isNameCharacter(tag[at - 1]);
        if (wordStart && startsWithAnyCase(tag.substr(at), "charset")) {
            if (const auto value = charsetValue(tag, at)) {
                return value;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Encoding> declaredEncoding(std::string_view bytes) noexcept
{
    constexpr std::string_view kCommentOpen = "<!--";
    constexpr std::string_view kCommentClose = "-->";
    constexpr std::string_view kMeta = "<meta";
    std::size_t at = bytes.find('<');
    while (at != std::string_view::npos) {
        const std::string_view rest = bytes.substr(at);
        if (rest.starts_with(kCommentOpen)) {
            // A comment with no "-->" runs to the end of the text, so nothing after it is read.
            const std::size_t close = bytes.find(kCommentClose, at + kCommentOpen.size());
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            at = bytes.find('<', close + kCommentClose.size());
            continue;
        }
        // "<meta" must be followed by a blank or '/', so "<metadata" is not taken. The size check
        // guards that index.
        const bool meta = startsWithAnyCase(rest, kMeta) && rest.size() > kMeta.size() &&
                          (isAttributeBlank(rest[kMeta.size()]) || rest[kMeta.size()] == '/');
        if (meta) {
            const std::size_t end = bytes.find('>', at);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view tag = bytes.substr(at + kMeta.size(), end - at - kMeta.size());
            if (const auto name = charsetOfMeta(tag)) {
                for (const KnownCharset& known : kKnownCharsets) {
                    if (equalsAnyCase(*name, known.name)) {
                        return known.encoding;
                    }
                }
                // The first <meta> that names a charset decides. An unknown name ends the search
                // with none, and later tags are not read.
                return std::nullopt;
            }
            // A <meta> with no charset is passed over whole, and the next '<' is searched for
            // after its '>'.
            at = end;
        }
        at = bytes.find('<', at + 1);
    }
    return std::nullopt;
}

} // namespace page
