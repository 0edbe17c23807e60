#pragma once

#include "level/text_span.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The "urr=array" of a page: which one is the level the game reads, and the others (old
// levels kept in comments, copies), for the split, the join on save and the check.
namespace level {

// Where none stands.
inline constexpr std::size_t kNoArray = static_cast<std::size_t>(-1);

// Where the level's array start "urr=array (2," stands: the first one outside the page's
// comments (page/script_comments.h); kNoArray where every one is in a comment or there is
// none. Offsets in the text's code units.
[[nodiscard]] std::size_t levelArrayStart(std::string_view text);
[[nodiscard]] std::size_t levelArrayStart(std::u16string_view text);

// The level's array as the split takes it: from its start (levelArrayStart) through the
// first "4,999)" after it; none where either is missing.
[[nodiscard]] std::optional<TextSpan> levelArraySpan(std::string_view text);
[[nodiscard]] std::optional<TextSpan> levelArraySpan(std::u16string_view text);

// One "urr=array" of the text other than the level's start.
struct ArrayMention {
    std::size_t offset = 0; // where its "urr=array" begins
    std::size_t line = 0;   // 1-based
    bool inComment = false;

    friend bool operator==(const ArrayMention&, const ArrayMention&) = default;
};

// A pasted heap of arrays is not listed whole: the first this many are.
inline constexpr std::size_t kMostListedArrays = 100;

struct PageArrays {
    std::size_t start = kNoArray;     // as levelArrayStart gives it
    std::size_t startLine = 0;        // 1-based; 0 without a start
    std::vector<ArrayMention> others; // in text order, at most kMostListedArrays
    std::size_t otherCount = 0;       // all of them, listed or not

    friend bool operator==(const PageArrays&, const PageArrays&) = default;
};

// The level's array start and every other "urr=array" of text, with their lines. One pass.
[[nodiscard]] PageArrays pageArrays(std::string_view text);
[[nodiscard]] PageArrays pageArrays(std::u16string_view text);

// Every "urr=array" of text that the game runs: those outside the page's comments and
// strings, in text order, at most kMostListedArrays. More than one is two levels, of which the
// game keeps the last it runs.
[[nodiscard]] std::vector<ArrayMention> runArrays(std::string_view text);
[[nodiscard]] std::vector<ArrayMention> runArrays(std::u16string_view text);

} // namespace level
