/*
 * Keeps the game pictures drawn on the map for the page that is open. QSettings remembers whether
 * they are shown, and for each page's folder the picture folder the user chose. setPagePath looks
 * up that choice and loads it, falling back to the page's own folder. chooseFolder asks through
 * the presenter given to setFolderPresenter, stores the answer and loads it. Every load and every
 * show toggle replaces the state and emits changed.
 */
#include "window/map/map_pictures.h"

#include <QDir>
#include <QFileDialog>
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

QString showPictureFolderDialog(QWidget* parent, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Папка картинок игры"),
                                             startFolder);
}

MapPictures::MapPictures(QWidget* window)
    : QObject(window), m_window(window), m_shown(QSettings().value(kShownKey, true).toBool())
{
}

void MapPictures::setFolderPresenter(FolderPresenter presenter)
{
    m_askFolder = std::move(presenter);
}

QString MapPictures::pageFolder() const
{
    const QString path = m_pagePath.value_or(QString());
    // A path never set, or an empty one, gives an empty folder, which is also the key used for a
    // text with no page.
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void MapPictures::setPagePath(const QString& path)
{
    // An unchanged path keeps the loaded pictures and emits nothing.
    if (m_pagePath == path) {
        return;
    }
    m_pagePath = path;
    const QString folder = pageFolder();
    // Uses the folder chosen for this page's folder, else the page's folder itself.
    load(chosenFolders().value(folder, folder).toString());
}

void MapPictures::chooseFolder()
{
    // Starts from the folder loaded, else the page's folder, else the home folder.
    const QString start = !m_loaded.folder.isEmpty() ? m_loaded.folder
                          : !pageFolder().isEmpty()  ? pageFolder()
                                                     : QDir::homePath();
    const QString chosen = m_askFolder(m_window, start);
    if (chosen.isEmpty()) {
        return;
    }
    QVariantMap chosenNow = chosenFolders();
    // Keyed by the page's folder, so every page in that folder shares the choice.
    chosenNow.insert(pageFolder(), QFileInfo(chosen).absoluteFilePath());
    QSettings().setValue(kChosenKey, chosenNow);
    load(chosen);
}

void MapPictures::load(const QString& folder)
{
    // An empty folder clears the pictures instead of loading them.
    m_loaded = folder.isEmpty() ? LoadedPictures{} : loadGamePictures(folder);
    emit changed();
}

void MapPictures::setShown(bool shown)
{
    m_shown = shown;
    QSettings().setValue(kShownKey, shown);
    emit changed();
}

const GamePictures* MapPictures::shownPictures() const noexcept
{
    return shown() ? &m_loaded.pictures : nullptr;
}

QString MapPictures::foundText() const
{
    if (m_loaded.folder.isEmpty()) {
        return {};
    }
    return m_loaded.folderProblem.isEmpty() ? picturesFoundText(m_loaded) : m_loaded.folderProblem;
}
