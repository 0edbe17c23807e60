#pragma once

#include "page/field_sizes.h"

#include <QObject>
#include <utility>

class QSpinBox;

// The field's width and height as the editor's two size settings hold them, for the
// windows that compare the level with them.
class FieldSettings : public QObject {
    Q_OBJECT

public:
    // Holds what width and height hold, now and after every change of either; a change
    // made here shows in them.
    FieldSettings(QSpinBox& width, QSpinBox& height, QObject* parent);

    [[nodiscard]] int width() const noexcept { return m_width; }
    [[nodiscard]] int height() const noexcept { return m_height; }
    // The boxes' ranges.
    [[nodiscard]] std::pair<int, int> widthRange() const noexcept { return m_widthRange; }
    [[nodiscard]] std::pair<int, int> heightRange() const noexcept { return m_heightRange; }
    [[nodiscard]] page::SizeRanges ranges() const noexcept
    {
        return {{m_widthRange.first, m_widthRange.second},
                {m_heightRange.first, m_heightRange.second}};
    }
    void setWidth(int width);
    void setHeight(int height);
    // Both at once: one change.
    void setSizes(page::FieldSizes sizes);

signals:
    void changed();

private:
    int m_width;
    int m_height;
    std::pair<int, int> m_widthRange;
    std::pair<int, int> m_heightRange;
};
