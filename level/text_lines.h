#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace level {

// The 1-based lines of offsets asked in increasing order, all of them counted in one pass
// over the text. A line ends at '\n' and, in UTF-16, at U+2029 (the text area's paragraph
// separator); CR LF is one line break.
template <typename Char> class LineCounter {
public:
    explicit LineCounter(std::basic_string_view<Char> text) noexcept : m_text(text) {}

    // offset must not be below the one asked before.
    [[nodiscard]] std::size_t lineOf(std::size_t offset) noexcept
    {
        const std::size_t end = std::min(offset, m_text.size());
        if (end > m_counted) {
            const auto first = m_text.begin() + static_cast<std::ptrdiff_t>(m_counted);
            const auto last = m_text.begin() + static_cast<std::ptrdiff_t>(end);
            m_line += static_cast<std::size_t>(std::count(first, last, Char('\n')));
            if constexpr (sizeof(Char) > 1) {
                m_line += static_cast<std::size_t>(std::count(first, last, Char(0x2029)));
            }
            m_counted = end;
        }
        return m_line;
    }

private:
    std::basic_string_view<Char> m_text;
    std::size_t m_counted = 0;
    std::size_t m_line = 1;
};

} // namespace level
