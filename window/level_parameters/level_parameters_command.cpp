#include "window/level_parameters/level_parameters_command.h"

#include "files/text_bridge.h"
#include "level/page_level/bug_setting_texts.h"
#include "window/document/grid_document.h"
#include "window/level_parameters/level_parameters_dialog.h"

namespace {

// After the last change of the text: longer than the pause between two keys, short enough
// to seem at once.
constexpr int kLookAfterMs = 300;

} // namespace

LevelParametersCommand& LevelParametersCommand::of(GridDocument& document)
{
    auto* found =
        document.findChild<LevelParametersCommand*>(QString(), Qt::FindDirectChildrenOnly);
    return found != nullptr ? *found : *new LevelParametersCommand(document);
}

LevelParametersCommand::LevelParametersCommand(GridDocument& document)
    : QObject(&document), m_document(document)
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(kLookAfterMs);
    connect(&m_pending, &QTimer::timeout, this, &LevelParametersCommand::lookNow);
    // Started again by every change: nothing is read while the user types on.
    connect(&document, &GridDocument::changed, &m_pending, qOverload<>(&QTimer::start));
    lookNow();
}

void LevelParametersCommand::lookNow()
{
    m_pending.stop();
    const bool available = level::readBugSettings(m_document.text()).anyFound();
    if (available != m_available) {
        m_available = available;
        emit availabilityChanged(available);
    }
}

QString LevelParametersCommand::unavailableTip()
{
    return fromUtf8(level::bug_texts::noSettings());
}

LevelParametersDialog* LevelParametersCommand::open(QWidget* parent)
{
    const level::LevelParameters parameters = level::levelParameters(m_document.text());
    if (!parameters.bugs.anyFound()) {
        lookNow(); // the text changed a moment ago: the command is disabled with its tooltip
        return nullptr;
    }
    auto* dialog = new LevelParametersDialog(parameters, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Both windows offer the command: one dialog at a time.
    dialog->setWindowModality(Qt::ApplicationModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { write(*dialog); });
    dialog->show();
    return dialog;
}

void LevelParametersCommand::write(const LevelParametersDialog& dialog)
{
    // Made from the text as it is now, so that an edit can never land on other characters.
    const level::BugNumbers wanted = dialog.wanted();
    const level::BugSettings before = level::readBugSettings(m_document.text());
    m_document.writeOutsideGrid(level::bugSettingEdits(m_document.text(), wanted));
    emit written(dialog.parentWidget(), fromUtf8(level::bug_texts::written(before, wanted)));
}
