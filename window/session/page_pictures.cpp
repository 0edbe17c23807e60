/*
 * Holds the pictures for the open page and the user's show choice, both read from and saved to
 * QSettings. setPagePath and chooseFolder pick a folder and call load, which reads it and emits
 * changed, as setShown does.
 */
#include "window/session/page_pictures.h"

#include "window/dialogs/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariantMap>

namespace {

const QString kShownKey = QStringLiteral("map/gamePictures");
// The folder chosen for each page's folder (an empty name for a text with no page).
const QString kChosenKey = QStringLiteral("map/pictureFolders");

QVariantMap chosenFolders()
{
    return QSettings().value(kChosenKey).toMap();
}

} // namespace

PagePictures::PagePictures(std::function<QWidget*()> dialogParent, QObject* parent)
    : QObject(parent), m_dialogParent(std::move(dialogParent)),
      m_shown(QSettings().value(kShownKey, true).toBool())
{
}

QString PagePictures::pageFolder() const
{
    // A page path not yet told and an empty one both give an empty folder.
    const QString path = m_pagePath.value_or(QString());
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void PagePictures::setPagePath(const QString& path)
{
    // m_pagePath starts as an empty optional, so the first call loads even for an empty path.
    if (m_pagePath == path) {
        return;
    }
    m_pagePath = path;
    const QString folder = pageFolder();
    // With no folder chosen for this page's folder, the page's folder itself is read.
    load(chosenFolders().value(folder, folder).toString());
}

void PagePictures::chooseFolder()
{
    const QString start = !m_loaded.folder.isEmpty() ? m_loaded.folder
                          : !pageFolder().isEmpty()  ? pageFolder()
                                                     : QDir::homePath();
    const QString chosen = dialogs::folder(m_dialogParent(), FolderDialogKind::Pictures, start);
    if (chosen.isEmpty()) {
        return;
    }
    QVariantMap chosenNow = chosenFolders();
    // The key is pageFolder(), which is empty for a text with no page.
    chosenNow.insert(pageFolder(), QFileInfo(chosen).absoluteFilePath());
    QSettings().setValue(kChosenKey, chosenNow);
    load(chosen);
}

void PagePictures::load(const QString& folder)
{
    // An empty folder clears the pictures; changed is sent either way.
    m_loaded = folder.isEmpty() ? LoadedPictures{} : loadGamePictures(folder);
    emit changed();
}

void PagePictures::setShown(bool shown)
{
    m_shown = shown;
    QSettings().setValue(kShownKey, shown);
    emit changed();
}

const GamePictures* PagePictures::shownPictures() const noexcept
{
    return shown() ? &m_loaded.pictures : nullptr;
}

QString PagePictures::foundText() const
{
    if (m_loaded.folder.isEmpty()) {
        return {};
    }
    return m_loaded.folderProblem.isEmpty() ? picturesFoundText(m_loaded) : m_loaded.folderProblem;
}
