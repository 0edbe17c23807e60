/*
 * Builds the text area's look for each kind of cell: background, digit colour and weight. All the
 * looks sit in one Palette, built on the first call of formatFor and handed out by reference.
 * backgroundFor and digitsFormatFor both derive from formatFor, and ownDigitsReadable checks one
 * digit colour against every background that keeps the default digits.
 */
#include "picture/cell_palette.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <array>
#include <cmath>

namespace cell_palette {
namespace {

using level::CellKind;

QTextCharFormat filled(QRgb background, QRgb digits = 0x000000, bool bold = false)
{
    QTextCharFormat format;
    format.setBackground(QColor(background));
    format.setForeground(QColor(digits));
    if (bold) {
        format.setFontWeight(QFont::Bold);
    }
    return format;
}

// Water from 12 (most water, darkest) to 23 (least, lightest), evenly between the two.
constexpr QRgb kDeepWater = 0x4A96E0;
constexpr QRgb kShallowWater = 0xD8EBFB;
constexpr int kWaterSteps = 12;

QTextCharFormat waterFormat(int step)
{
    const auto between = [step](int deep, int shallow) {
        // Integer steps from deep (step 0) to shallow (step 11). For red, 0x4A (74) runs to 0xD8
        // (216), so step 6 gives 74 + 142 * 6 / 11 = 74 + 77 = 151.
        return deep + (shallow - deep) * step / (kWaterSteps - 1);
    };
    return filled(qRgb(between(qRed(kDeepWater), qRed(kShallowWater)),
                       between(qGreen(kDeepWater), qGreen(kShallowWater)),
                       between(qBlue(kDeepWater), qBlue(kShallowWater))));
}

// Bush from 24 (densest, darkest) to 26.
constexpr std::array<QRgb, 3> kBush = {0x1F8466, 0x55B593, 0xA6DEC8};

QTextCharFormat standOutFormat()
{
    QTextCharFormat format = filled(0xFFFFFF, 0xC00000, true);
    format.setFontUnderline(true);
    return format;
}

// Built once and shared, so that every cell of a kind holds the same format.
struct Palette {
    // Left with no property set, so free space leaves the text as it is and has no background
    // brush.
    QTextCharFormat none;
    QTextCharFormat wall = filled(0x939393);
    QTextCharFormat bigStone = filled(0xA97B52);
    QTextCharFormat smallStone = filled(0xDDBF9B);
    std::array<QTextCharFormat, kWaterSteps> water;
    std::array<QTextCharFormat, kBush.size()> bush;
    QTextCharFormat dung = filled(0xA8A23A);
    QTextCharFormat burrow = filled(0xFFB84D);
    QTextCharFormat deadLittleBug = filled(0x8C1C1C, 0xFFFFFF);
    QTextCharFormat bigBug = filled(0x6A2C91, 0xFFFFFF, true);
    QTextCharFormat standOut = standOutFormat();

    Palette()
    {
        for (int step = 0; step < kWaterSteps; ++step) {
            water[static_cast<std::size_t>(step)] = waterFormat(step);
        }
        for (std::size_t step = 0; step < kBush.size(); ++step) {
            bush[step] = filled(kBush[step]);
        }
    }
};

// Steps below 0 take the first format and steps past the end take the last, so bush step 5 gives
// bush[2].
const QTextCharFormat& stepOf(const auto& formats, int step)
{
    return formats[static_cast<std::size_t>(
        std::clamp(step, 0, static_cast<int>(formats.size()) - 1))];
}

} // namespace

QColor backgroundFor(level::CellCode code)
{
    const QBrush background = formatFor(code).background();
    // An unset background comes back as a brush of style NoBrush; it is reported as an invalid
    // colour rather than as that brush's default colour.
    return background.style() == Qt::NoBrush ? QColor() : background.color();
}

const QTextCharFormat& digitsFormatFor(level::CellCode code)
{
    static const QTextCharFormat none;
    // Only the kinds whose digits are light or marked get their whole format. The rest get an
    // empty one, so the text area's own digit colour stays.
    switch (code.kind) {
    case CellKind::DeadLittleBug:
    case CellKind::BigBug:
    case CellKind::NotToBePlaced:
    case CellKind::NoMeaning:
        return formatFor(code);
    default:
        return none;
    }
}

const QTextCharFormat& formatFor(level::CellCode code)
{
    static const Palette palette;
    switch (code.kind) {
    case CellKind::FreeSpace:
        return palette.none;
    case CellKind::Wall:
        return palette.wall;
    case CellKind::BigStone:
        return palette.bigStone;
    case CellKind::SmallStone:
        return palette.smallStone;
    case CellKind::Water:
        return stepOf(palette.water, code.step);
    case CellKind::Bush:
        return stepOf(palette.bush, code.step);
    case CellKind::Dung:
        return palette.dung;
    case CellKind::Burrow:
        return palette.burrow;
    case CellKind::DeadLittleBug:
        return palette.deadLittleBug;
    case CellKind::BigBug:
        return palette.bigBug;
    case CellKind::NotToBePlaced:
    // These codes fall through to the marked look: bold, underlined red digits on white.
    case CellKind::NoMeaning:
        break;
    }
    return palette.standOut;
}

bool ownDigitsReadable(const QColor& digits)
{
    // The relative luminance and contrast ratio of the web's accessibility guidelines.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](float c) {
            // Each colour channel in 0..1 is turned linear before weighting; for example, 0.03
            // lies below the bend and becomes 0.03 / 12.92.
            return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(colour.redF()) + 0.7152f * linear(colour.greenF()) +
               0.0722f * linear(colour.blueF());
    };
    const float digitsLuminance = luminance(digits);
    // Every code from 0 to 100 is classified and its background tested. Codes with no background,
    // or with digits in their own format, are skipped, since those digits never take the colour
    // asked about.
    for (int code = 0; code <= 100; ++code) {
        const level::CellCode cellCode = level::classifyCellCode(code);
        const QColor background = backgroundFor(cellCode);
        if (!background.isValid() || digitsFormatFor(cellCode).propertyCount() > 0) {
            continue;
        }
        const float backgroundLuminance = luminance(background);
        // Black digits (luminance 0) on white (luminance 1) give (1 + 0.05) / (0 + 0.05) = 21,
        // well above 4.5.
        const float contrast = (std::max(digitsLuminance, backgroundLuminance) + 0.05f) /
                               (std::min(digitsLuminance, backgroundLuminance) + 0.05f);
        if (contrast < 4.5f) {
            return false;
        }
    }
    return true;
}

} // namespace cell_palette
