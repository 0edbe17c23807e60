#pragma once

#include <cstddef>

namespace level {

// A stretch of the text area's text: its offset and length in the text's UTF-16 code units,
// for selecting it there or writing over it.
struct TextSpan {
    std::size_t offset = 0;
    std::size_t length = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

} // namespace level
