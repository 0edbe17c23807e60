#include "window/field_settings.h"

#include <QSpinBox>

FieldSettings::FieldSettings(QSpinBox& width, QSpinBox& height, QObject* parent)
    : QObject(parent), m_width(width.value()), m_height(height.value()),
      m_widthRange(width.minimum(), width.maximum()),
      m_heightRange(height.minimum(), height.maximum())
{
    connect(&width, &QSpinBox::valueChanged, this, &FieldSettings::setWidth);
    connect(&height, &QSpinBox::valueChanged, this, &FieldSettings::setHeight);
    // The boxes keep their ranges: a value outside them is brought within and comes back
    // through valueChanged.
    connect(this, &FieldSettings::changed, &width, [this, &width] { width.setValue(m_width); });
    connect(this, &FieldSettings::changed, &height, [this, &height] { height.setValue(m_height); });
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
    if (sizes.width != m_width || sizes.height != m_height) {
        m_width = sizes.width;
        m_height = sizes.height;
        emit changed();
    }
}
