#pragma once

// The ASCII character classes the page's readers share, for UTF-8 bytes and UTF-16 units
// alike.
namespace page::ascii {

template <typename Char> [[nodiscard]] constexpr Char lower(Char c) noexcept
{
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

// A character of a name in the game's script: a letter, a digit, '_' or '$'.
template <typename Char> [[nodiscard]] constexpr bool isScriptNameCharacter(Char c) noexcept
{
    return (c >= Char('a') && c <= Char('z')) || (c >= Char('A') && c <= Char('Z')) ||
           (c >= Char('0') && c <= Char('9')) || c == Char('_') || c == Char('$');
}

} // namespace page::ascii
