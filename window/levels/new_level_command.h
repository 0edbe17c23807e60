#pragma once

#include "files/new_level_file.h"
#include "window/levels/new_level_dialog.h"

#include <QString>
#include <optional>

class Session;
class QWidget;

// «Новый уровень…» and «Копия уровня»: asks for the new page (NewLevelDialog), then about the
// open page's unsaved changes (the question «Открыть…» asks: saved, they go into a copy of
// that page too; «Отмена» stops here), writes the page beside its source (never over a file;
// a folder that cannot be written is said and nothing is written) and opens it in the editor.
// Gives the page written; none where nothing was.
[[nodiscard]] std::optional<NewLevelFile> makeNewLevel(Session& session, const QString& sourcePath,
                                                       const NewLevelDialog::Proposal& proposal,
                                                       QWidget* parent);
