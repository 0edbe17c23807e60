/*
 * Builds the field-size dialog: two spin boxes for the new width and height, a 3 by 3 group of
 * checkable buttons for where the old field stays, and accept and cancel buttons. The button
 * group's ids are the indices into level::kFieldAnchors, so anchor() maps the checked id back to
 * an anchor. The caller reads fieldWidth, fieldHeight and anchor after the dialog is accepted.
 */
#include "window/map/field_size_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QSpinBox* sizeBox(const FieldSizeDialog::Range& range, const QString& name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setAccessibleName(name);
    box->setRange(range.minimum, range.maximum);
    // A starting value outside the range is clamped into it: range 10 to 99 with value 120 shows
    // 99.
    box->setValue(std::clamp(range.value, range.minimum, range.maximum));
    return box;
}

// Arrows pointing where the old field goes, in the order of level::kFieldAnchors.
constexpr std::array<const char16_t*, 9> kAnchorArrows = {
    u"↖", u"↑", u"↗", u"←", u"•", u"→", u"↙", u"↓", u"↘",
};

} // namespace

FieldSizeDialog::FieldSizeDialog(Range width, Range height, QWidget* parent)
    : QDialog(parent), m_width(sizeBox(width, QStringLiteral("Ширина"), this)),
      m_height(sizeBox(height, QStringLiteral("Высота"), this)), m_anchors(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("FieldSizeDialog"));
    setWindowTitle(QStringLiteral("Размер поля"));
    m_width->setObjectName(QStringLiteral("FieldWidth"));
    m_height->setObjectName(QStringLiteral("FieldHeight"));

    auto* sizes = new QFormLayout;
    sizes->addRow(QStringLiteral("Ширина:"), m_width);
    sizes->addRow(QStringLiteral("Высота:"), m_height);

    auto* anchorBox = new QGroupBox(QStringLiteral("Где остаётся старое поле"), this);
    auto* anchorGrid = new QGridLayout(anchorBox);
    // Buttons go row by row: index 5 lands at row 1, column 2. Each button's id is its index,
    // which ties it to its arrow and its anchor.
    for (std::size_t i = 0; i < level::kFieldAnchors.size(); ++i) {
        auto* button = new QToolButton(anchorBox);
        const std::string_view name = level::anchorName(level::kFieldAnchors[i]);
        button->setAccessibleName(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        // The tooltip repeats the anchor's name, since the button itself shows only an arrow.
        button->setToolTip(button->accessibleName());
        button->setText(QString::fromUtf16(kAnchorArrows[i]));
        button->setCheckable(true);
        button->setFixedSize(32, 32);
        const int index = static_cast<int>(i);
        m_anchors->addButton(button, index);
        anchorGrid->addWidget(button, index / 3, index % 3);
    }
    // The first anchor starts checked, so anchor() has a choice before the user picks one.
    m_anchors->button(0)->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* change =
        buttons->addButton(QStringLiteral("Изменить"), QDialogButtonBox::AcceptRole);
    change->setObjectName(QStringLiteral("ChangeSize"));
    change->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelSize"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addWidget(anchorBox);
    layout->addWidget(buttons);
}

int FieldSizeDialog::fieldWidth() const
{
    return m_width->value();
}

int FieldSizeDialog::fieldHeight() const
{
    return m_height->value();
}

level::FieldAnchor FieldSizeDialog::anchor() const
{
    const int checked = m_anchors->checkedId();
    // checkedId() is -1 with no button checked; max maps that to the first anchor rather than
    // indexing before the array.
    return level::kFieldAnchors[static_cast<std::size_t>(std::max(checked, 0))];
}
