#pragma once

// The field's width and height in cells: the page's poleLen and poleVs, the size settings,
// --size WxH. The one type for a width x height, from the page up to the command line.
namespace page {

struct FieldSizes {
    int width = 0;
    int height = 0;

    friend bool operator==(const FieldSizes&, const FieldSizes&) = default;
};

} // namespace page
