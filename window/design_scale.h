#pragma once

#include <QRect>
#include <QSize>
#include <QtMath>

// The window was laid out at 120 pixels per inch; Qt's logical pixels are 96 per inch,
// and Qt's high-DPI scaling takes them on to the screen.
namespace design {

inline constexpr double kScale = 96.0 / 120.0;

// Font heights of the layout, in pixels at 120 per inch, as points (a point is 1/72 inch).
[[nodiscard]] constexpr double pointSize(int designPixels) noexcept
{
    return designPixels * 72.0 / 120.0;
}

[[nodiscard]] inline int scaled(int designPixels) noexcept
{
    return qRound(designPixels * kScale);
}

// Each edge is scaled on its own, so controls that touch in the layout still touch.
[[nodiscard]] inline QRect rect(int left, int top, int width, int height) noexcept
{
    const int scaledLeft = scaled(left);
    const int scaledTop = scaled(top);
    return {scaledLeft, scaledTop, scaled(left + width) - scaledLeft,
            scaled(top + height) - scaledTop};
}

[[nodiscard]] inline QSize size(int width, int height) noexcept
{
    return {scaled(width), scaled(height)};
}

} // namespace design
