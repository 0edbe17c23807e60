#pragma once

#include "strutil/strutil.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace level {

// Reads the cells of a level body one after another: each cell is the text up to the
// next comma, exactly as repeated PosFrom(",", body, P) calls would cut it. Cells are
// short, so the comma is sought byte by byte first and with memchr only in a long cell.
class CellReader {
public:
    explicit CellReader(std::string_view body) noexcept
        : m_next(body.data()), m_end(body.data() + body.size())
    {
    }

    // The next cell without its comma, or nothing when no comma is left.
    [[nodiscard]] std::optional<std::string_view> next() noexcept
    {
        constexpr std::ptrdiff_t shortCell = 8;
        const char* const scanEnd = m_end - m_next < shortCell ? m_end : m_next + shortCell;
        const char* comma = m_next;
        while (comma != scanEnd && *comma != ',') {
            ++comma;
        }
        if (comma == scanEnd) {
            // An empty body may hold a null pointer, which memchr must not be given.
            if (scanEnd == m_end) {
                return std::nullopt;
            }
            comma = static_cast<const char*>(
                std::memchr(scanEnd, ',', static_cast<std::size_t>(m_end - scanEnd)));
            if (comma == nullptr) {
                return std::nullopt;
            }
        }
        return take(comma);
    }

    // The next cell when it is one or more digits, or an empty view when it is not: then
    // nothing is read, and next() cuts the cell. Digits and comma are found in one pass,
    // for the split reads every cell of a level so.
    [[nodiscard]] std::string_view nextDigits() noexcept
    {
        const char* digitsEnd = m_next;
        while (digitsEnd != m_end && strutil::isDigit(*digitsEnd)) {
            ++digitsEnd;
        }
        if (digitsEnd == m_next || digitsEnd == m_end || *digitsEnd != ',') {
            return {};
        }
        return take(digitsEnd);
    }

    // What follows the last comma read.
    [[nodiscard]] std::string_view rest() const noexcept
    {
        return {m_next, static_cast<std::size_t>(m_end - m_next)};
    }

private:
    // The cell up to comma; reading goes on after it.
    std::string_view take(const char* comma) noexcept
    {
        const std::string_view cell(m_next, static_cast<std::size_t>(comma - m_next));
        m_next = comma + 1;
        return cell;
    }

    const char* m_next;
    const char* m_end;
};

} // namespace level
