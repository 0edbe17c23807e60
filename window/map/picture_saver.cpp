/*
 * Writes the level on the map as a picture file. save() first checks there is a grid, then asks
 * for a path starting from proposedPath(), and stores the chosen folder in settings for the next
 * text with no page. It then writes the picture from the document's grid and text, at the cell
 * size and with the pictures the callbacks give at that moment. A failure is told in a dialog; a
 * success emits written().
 */
#include "window/map/picture_saver.h"

#include "picture/picture_file.h"
#include "window/dialogs/dialogs.h"
#include "window/document/grid_document.h"
#include "window/map/map_status.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kFolderKey = QStringLiteral("map/pictureFolder");

QSettings settings()
{
    return QSettings(QStringLiteral("krimby-editor"), QStringLiteral("krimby-editor"));
}

QString lastFolder()
{
    const QString folder = settings().value(kFolderKey).toString();
    // A folder never stored, or stored but since gone, falls back to the home folder, so the
    // dialog does not open on a missing path.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

PictureSaver::PictureSaver(GridDocument& document, std::function<int()> cellSize,
                           std::function<const GamePictures*()> pictures,
                           std::function<QString()> pagePath, QWidget* window)
    : QObject(window), m_document(document), m_cellSize(std::move(cellSize)),
      m_pictures(std::move(pictures)), m_pagePath(std::move(pagePath)), m_window(window)
{
}

QString PictureSaver::proposedPath() const
{
    const QString page = m_pagePath();
    if (page.isEmpty()) {
        return QDir(lastFolder()).filePath(QStringLiteral("level.png"));
    }
    const QFileInfo info(page);
    // completeBaseName keeps all but the last suffix: a page game1.htm in folder d gives
    // d/game1.png.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
}

void PictureSaver::save()
{
    if (m_document.grid().empty()) {
        dialogs::tell(m_window, {level::MessageKind::Warning, map_status::noGrid().toStdString()});
        return;
    }
    const QString path = dialogs::fileName(m_window, FileDialogKind::SavePicture, proposedPath());
    // An empty path means the dialog was cancelled: nothing is stored and nothing is written.
    if (path.isEmpty()) {
        return;
    }
    settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
    // The text may have changed while the dialog was open: the picture is of the level now.
    if (const std::optional<QString> failed = writeLevelPicture(
            path, m_document.grid(), m_document.text(), m_cellSize(), m_pictures())) {
        dialogs::tell(m_window, {level::MessageKind::Error, failed->toStdString()});
        return;
    }
    emit written(path);
}
