#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace level {

// Builds a text through a raw write pointer, so that the many short pieces of a level
// (a cell is two or three bytes) cost no bookkeeping each. room() makes sure a piece
// fits before it is written.
class TextBuilder {
public:
    explicit TextBuilder(std::size_t expectedSize) : m_text(expectedSize, '\0'), m_size(0) {}

    // A pointer at which at least bytes more may be written; commit() what was written.
    [[nodiscard]] char* room(std::size_t bytes)
    {
        if (m_text.size() - m_size < bytes) {
            m_text.resize(std::max(m_text.size() * 2, m_size + bytes));
        }
        return m_text.data() + m_size;
    }
    void commit(const char* writtenUpTo) noexcept
    {
        m_size = static_cast<std::size_t>(writtenUpTo - m_text.data());
    }

    void append(std::string_view piece)
    {
        char* at = room(piece.size());
        if (!piece.empty()) {
            std::memcpy(at, piece.data(), piece.size());
        }
        m_size += piece.size();
    }

    [[nodiscard]] std::string take() &&
    {
        m_text.resize(m_size);
        return std::move(m_text);
    }

private:
    std::string m_text;
    std::size_t m_size;
};

} // namespace level
