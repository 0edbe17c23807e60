#include "window/levels/new_level_command.h"

#include "window/dialogs/dialogs.h"
#include "window/open_save/page_actions.h"
#include "window/session/session.h"

std::optional<NewLevelFile> makeNewLevel(Session& session, const QString& sourcePath,
                                         const NewLevelDialog::Proposal& proposal, QWidget* parent)
{
    NewLevelDialog dialog(proposal, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Asked before anything is written: «Отмена» leaves everything as it was, «Сохранить»
    // saves the edits first, so that a copy of the open page holds them.
    PageActions& page = session.page();
    if (!page.mayClose()) {
        return std::nullopt;
    }
    // Still changed: the user chose «Не сохранять», which the opening below must not ask again.
    const bool giveUpEdits = page.isModified();
    auto written = writeNewLevelFile(sourcePath, dialog.fileName(), dialog.size());
    if (const auto* failed = std::get_if<page::Failure>(&written)) {
        dialogs::tell(parent, {level::MessageKind::Error, failed->message});
        return std::nullopt;
    }
    const NewLevelFile& made = std::get<NewLevelFile>(written);
    if (giveUpEdits) {
        page.closePage();
    }
    page.open(made.path);
    return made;
}
