#pragma once

#include <cstring>
#include <optional>
#include <string_view>

namespace level {

// Reads the cells of a level body one after another: each cell is the text up to the
// next comma, exactly as repeated PosFrom(",", body, P) calls would cut it. Cells are
// short, so the comma is sought byte by byte first and with memchr only in a long cell.
class CellReader {
public:
    explicit CellReader(std::string_view body) noexcept : m_rest(body) {}

    // The next cell without its comma, or nothing when no comma is left.
    [[nodiscard]] std::optional<std::string_view> next() noexcept
    {
        constexpr std::size_t shortCell = 8;
        const std::size_t scan = m_rest.size() < shortCell ? m_rest.size() : shortCell;
        std::size_t comma = 0;
        while (comma < scan && m_rest[comma] != ',') {
            ++comma;
        }
        if (comma == scan) {
            // An empty view may hold a null pointer, which memchr must not be given.
            if (scan == m_rest.size()) {
                return std::nullopt;
            }
            const void* found = std::memchr(m_rest.data() + scan, ',', m_rest.size() - scan);
            if (found == nullptr) {
                return std::nullopt;
            }
            comma = static_cast<std::size_t>(static_cast<const char*>(found) - m_rest.data());
        }
        const std::string_view cell = m_rest.substr(0, comma);
        m_rest.remove_prefix(comma + 1);
        return cell;
    }

    // What follows the last comma read.
    [[nodiscard]] std::string_view rest() const noexcept { return m_rest; }

private:
    std::string_view m_rest;
};

} // namespace level
