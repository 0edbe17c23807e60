/*
 * Holds the field's width and height and emits changed only when a value differs, so two-way
 * bindings settle. setSizes sets both with a single signal, and bindSizeSettings ties two spin
 * boxes to the settings in both directions.
 */
#include "window/field_settings.h"

#include <QSpinBox>

FieldSettings::FieldSettings(page::SizeRanges ranges, page::FieldSizes initial, QObject* parent)
    : QObject(parent), m_width(initial.width), m_height(initial.height), m_ranges(ranges)
{
}

void FieldSettings::setWidth(int width)
{
    if (width != m_width) {
        m_width = width;
        emit changed();
    }
}

void FieldSettings::setHeight(int height)
{
    if (height != m_height) {
        m_height = height;
        emit changed();
    }
}

void FieldSettings::setSizes(page::FieldSizes sizes)
{
    // One signal for both: going from 113 x 54 to 120 x 60 emits once, not twice.
    if (sizes.width != m_width || sizes.height != m_height) {
        m_width = sizes.width;
        m_height = sizes.height;
        emit changed();
    }
}

void bindSizeSettings(FieldSettings& settings, QSpinBox& width, QSpinBox& height)
{
    // The boxes take the current values before the connections exist, so this first setValue does
    // not write back into the settings.
    width.setValue(settings.width());
    height.setValue(settings.height());
    QObject::connect(&width, &QSpinBox::valueChanged, &settings, &FieldSettings::setWidth);
    QObject::connect(&height, &QSpinBox::valueChanged, &settings, &FieldSettings::setHeight);
    // The boxes keep their ranges: a value outside them is brought within and comes back
    // through valueChanged.
    QObject::connect(&settings, &FieldSettings::changed, &width,
                     [&settings, &width] { width.setValue(settings.width()); });
    QObject::connect(&settings, &FieldSettings::changed, &height,
                     [&settings, &height] { height.setValue(settings.height()); });
}
