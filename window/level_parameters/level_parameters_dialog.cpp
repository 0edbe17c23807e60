/*
 * Builds the level parameters dialog: one spin box for each of the two bug settings, two read-only
 * lines for the field size and the ins1() row, and a «Записать»/«Отмена» button box. Each box
 * starts at the number read from the text; a setting with no number gets a disabled box showing 0,
 * with the reasons in its tooltip. The dialog itself writes nothing: accepting it just closes it
 * with accept(), and whoever opened it then calls wanted(). wanted() reports numbers only for the
 * enabled boxes, so a setting the text lacks is never written.
 */
#include "window/level_parameters/level_parameters_dialog.h"

#include "files/text_bridge.h"
#include "level/page_level/bug_setting_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Each box allows 0 to level::kMostBugs. A read with no value gives a disabled box, and the
// tooltip explains why.
QSpinBox* settingBox(const level::BugSettingRead& read, const QString& name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, level::kMostBugs);
    // The 0 only fills an empty box. Since that box is disabled, wanted() never reports it.
    box->setValue(read.value.value_or(0));
    box->setEnabled(read.value.has_value());
    box->setToolTip(fromUtf8(level::bug_texts::settingRemarks(read)));
    return box;
}

// The text can be selected with the mouse so it can be copied, and it wraps so a long line does
// not widen the dialog.
QLabel* readOnlyLine(const std::string& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(fromUtf8(text), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

LevelParametersDialog::LevelParametersDialog(const level::LevelParameters& parameters,
                                             QWidget* parent)
    : QDialog(parent),
      m_mostOnField(settingBox(parameters.bugs.mostOnField, QStringLiteral("MostBugsBox"), this)),
      m_atStart(settingBox(parameters.bugs.atStart, QStringLiteral("StartBugsBox"), this))
{
    setObjectName(QStringLiteral("LevelParametersDialog"));
    setWindowTitle(QStringLiteral("Параметры уровня"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Жучков на поле, не больше"), m_mostOnField);
    form->addRow(QStringLiteral("Жучков в начале игры"), m_atStart);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* write =
        buttons->addButton(QStringLiteral("Записать"), QDialogButtonBox::AcceptRole);
    write->setObjectName(QStringLiteral("WriteParameters"));
    // The default button, so Enter accepts the dialog.
    write->setDefault(true);
    // Nothing to write where neither box can be changed.
    write->setEnabled(m_mostOnField->isEnabled() || m_atStart->isEnabled());
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelParameters"));
    // Routes the box's accept and reject to the dialog's own slots; whoever listens to
    // QDialog::accepted does the writing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(
        readOnlyLine(level::fieldSizeLine(parameters), QStringLiteral("FieldSizeLine"), this));
    layout->addWidget(readOnlyLine(level::ins1Line(parameters), QStringLiteral("Ins1Line"), this));
    layout->addWidget(buttons);
}

level::BugNumbers LevelParametersDialog::wanted() const
{
    const auto valueOf = [](const QSpinBox* box) {
        // std::optional(box->value()) deduces optional<int>, and the other branch's nullopt
        // converts to it.
        return box->isEnabled() ? std::optional(box->value()) : std::nullopt;
    };
    return {.mostOnField = valueOf(m_mostOnField), .atStart = valueOf(m_atStart)};
}
