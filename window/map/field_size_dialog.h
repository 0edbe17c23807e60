#pragma once

#include "level/field/field_resize.h"

#include <QDialog>

class QButtonGroup;
class QSpinBox;

// «Размер поля»: the field's new width and height, and where the old field goes in it.
class FieldSizeDialog : public QDialog {
    Q_OBJECT

public:
    struct Range {
        int minimum;
        int maximum;
        int value;
    };
    FieldSizeDialog(Range width, Range height, QWidget* parent);

    [[nodiscard]] int fieldWidth() const;
    [[nodiscard]] int fieldHeight() const;
    [[nodiscard]] level::FieldAnchor anchor() const;

private:
    QSpinBox* m_width;
    QSpinBox* m_height;
    QButtonGroup* m_anchors;
};
