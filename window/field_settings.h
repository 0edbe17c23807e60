#pragma once

#include "page/field_sizes.h"

#include <QObject>
#include <utility>

class QSpinBox;

// The field's width and height as the editor's two size settings hold them: the one value
// every window compares the level with, which the size boxes show and change
// (bindSizeSettings).
class FieldSettings : public QObject {
    Q_OBJECT

public:
    FieldSettings(page::SizeRanges ranges, page::FieldSizes initial, QObject* parent);

    [[nodiscard]] int width() const noexcept { return m_width; }
    [[nodiscard]] int height() const noexcept { return m_height; }
    // The settings' ranges.
    [[nodiscard]] std::pair<int, int> widthRange() const noexcept
    {
        return {m_ranges.width.minimum, m_ranges.width.maximum};
    }
    [[nodiscard]] std::pair<int, int> heightRange() const noexcept
    {
        return {m_ranges.height.minimum, m_ranges.height.maximum};
    }
    [[nodiscard]] page::SizeRanges ranges() const noexcept { return m_ranges; }
    void setWidth(int width);
    void setHeight(int height);
    // Both at once: one change.
    void setSizes(page::FieldSizes sizes);

signals:
    void changed();

private:
    int m_width;
    int m_height;
    page::SizeRanges m_ranges;
};

// Has width and height show the settings, and the settings take what the boxes hold, now
// and after every change of either.
void bindSizeSettings(FieldSettings& settings, QSpinBox& width, QSpinBox& height);
