#pragma once

#include "page/field_sizes.h"

#include <optional>
#include <string>
#include <string_view>

// The field's sizes as the game's page sets them: poleLen (width) and poleVs (height).
namespace page {

// The digits assigned to name at its first assignment in text ("name=digits", blanks around
// "=" allowed); none where the first assignment is not of a whole number, or there is none.
[[nodiscard]] std::optional<std::string_view> assignedWholeNumber(std::string_view text,
                                                                  std::string_view name) noexcept;
// The same in UTF-16 text, as the text area holds it.
[[nodiscard]] std::optional<std::u16string_view>
assignedWholeNumber(std::u16string_view text, std::u16string_view name) noexcept;

// poleLen and poleVs where text assigns both a whole number an int holds.
[[nodiscard]] std::optional<FieldSizes> assignedSizes(std::u16string_view text);
[[nodiscard]] std::optional<FieldSizes> assignedSizes(std::string_view text);

// What the page's sizes mean for the settings.
struct SizesFromPage {
    bool withinRanges = false; // only then do the settings take width and height
    int width = 0;
    int height = 0;
    std::string line; // the line under the settings, UTF-8

    friend bool operator==(const SizesFromPage&, const SizesFromPage&) = default;
};

// None where the page does not assign both poleLen and poleVs whole numbers.
[[nodiscard]] std::optional<SizesFromPage>
sizesFromPage(std::string_view text, SizeRange widthRange, SizeRange heightRange);
// The same in UTF-16 text, as the text area holds it.
[[nodiscard]] std::optional<SizesFromPage>
sizesFromPage(std::u16string_view text, SizeRange widthRange, SizeRange heightRange);

} // namespace page
