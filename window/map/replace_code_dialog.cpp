/*
 * Dialog of two spin boxes, for codes 0 to 99, starting at the pair it is given. The replace
 * button accepts and the cancel button rejects; the caller reads from() and to() once the dialog
 * is accepted. Nothing here checks the pair, so from may equal to.
 */
#include "window/map/replace_code_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* replaceCodeBox(const QString& name, const QString& objectName, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(name);
    box->setRange(0, 99);
    return box;
}

} // namespace

ReplaceCodeDialog::ReplaceCodeDialog(int from, int to, QWidget* parent)
    : QDialog(parent),
      m_from(replaceCodeBox(QStringLiteral("Заменить"), QStringLiteral("ReplaceFrom"), this)),
      m_to(replaceCodeBox(QStringLiteral("на"), QStringLiteral("ReplaceTo"), this))
{
    setObjectName(QStringLiteral("ReplaceCodeDialog"));
    setWindowTitle(QStringLiteral("Заменить код"));
    // The values are set after the boxes have their range, so a value outside 0 to 99 is clamped
    // into it.
    m_from->setValue(from);
    m_to->setValue(to);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Заменить"), m_from);
    form->addRow(QStringLiteral("на"), m_to);

    auto* replace = new QPushButton(QStringLiteral("Заменить"), this);
    replace->setObjectName(QStringLiteral("ReplaceButton"));
    // As the default button, Replace is pressed by Enter in either spin box.
    replace->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(replace, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replace);
    buttons->addWidget(cancel);

    // The layout takes the dialog as parent, so it becomes the dialog's layout, and the form and
    // the button row are placed inside it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

int ReplaceCodeDialog::from() const
{
    return m_from->value();
}

int ReplaceCodeDialog::to() const
{
    return m_to->value();
}
