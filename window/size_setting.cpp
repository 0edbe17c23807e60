#include "window/size_setting.h"

#include <QLineEdit>
#include <QSpinBox>

QSpinBox* createSizeSetting(QWidget* parent, const SizeSettingOptions& options)
{
    auto* setting = new QSpinBox(parent);
    setting->setObjectName(options.upDownName);
    // The spin box's own text box; QAbstractSpinBox::lineEdit() is not public.
    auto* edit = setting->findChild<QLineEdit*>();
    edit->setObjectName(options.editName);
    setting->setRange(options.minimum, options.maximum);
    setting->setValue(options.initial);
    setting->setSingleStep(1);
    setting->setWrapping(false);
    // A value in range takes effect as it is typed; anything else falls back to the last
    // valid value rather than to the nearest bound.
    setting->setKeyboardTracking(true);
    setting->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setting->setAccessibleName(options.accessibleName);
    edit->setAccessibleName(options.accessibleName);
    return setting;
}

int showLastValidValue(QSpinBox& setting)
{
    const int value = setting.value();
    // setValue() rewrites the text box even when the value is the same.
    setting.setValue(value);
    return value;
}
