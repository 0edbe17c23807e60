#pragma once

// The field's width and height in cells: the page's poleLen and poleVs, the size settings,
// --size WxH. The one type for a width x height, from the page up to the command line.
namespace page {

struct FieldSizes {
    int width = 0;
    int height = 0;

    friend bool operator==(const FieldSizes&, const FieldSizes&) = default;
};

// The widths or heights a size setting takes, both ends included.
struct SizeRange {
    int minimum;
    int maximum;

    [[nodiscard]] constexpr bool holds(int value) const noexcept
    {
        return value >= minimum && value <= maximum;
    }
    friend bool operator==(const SizeRange&, const SizeRange&) = default;
};

struct SizeRanges {
    SizeRange width;
    SizeRange height;

    friend bool operator==(const SizeRanges&, const SizeRanges&) = default;
};

// The ranges of the editor's two size settings: the fields the editor makes and reads.
inline constexpr SizeRanges kSettingRanges{{60, 230}, {34, 150}};

} // namespace page
