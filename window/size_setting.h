#pragma once

#include <QString>

class QSpinBox;
class QWidget;

// A size setting: a text box with up and down arrows that steps by 1 between minimum and
// maximum without wrapping around. A value typed out of range or not a number never takes
// effect: the last valid value stays in force (QSpinBox::value()), and the box shows it
// again when it loses focus or when showLastValidValue() is called.
struct SizeSettingOptions {
    QString upDownName; // the spin box
    QString editName;   // its text box
    QString accessibleName;
    int minimum;
    int maximum;
    int initial;
};

[[nodiscard]] QSpinBox* createSizeSetting(QWidget* parent, const SizeSettingOptions& options);

// Puts the last valid value back into the text box in place of a half-typed one, and
// returns it.
int showLastValidValue(QSpinBox& setting);
