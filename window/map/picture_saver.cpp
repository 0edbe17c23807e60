#include "window/map/picture_saver.h"

#include "picture/picture_file.h"
#include "window/document/grid_document.h"
#include "window/map/map_status.h"

#include <QDir>
#include <QFileDialog>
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
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

QString showPictureDialog(QWidget* parent, const QString& startPath)
{
    QFileDialog dialog(parent, QStringLiteral("Сохранить картинку уровня"), startPath,
                       QStringLiteral("Картинки PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

PictureSaver::PictureSaver(GridDocument& document, std::function<int()> cellSize,
                           std::function<const GamePictures*()> pictures, QWidget* window)
    : QObject(window), m_document(document), m_cellSize(std::move(cellSize)),
      m_pictures(std::move(pictures)), m_window(window)
{
}

void PictureSaver::setNamePresenter(PictureNamePresenter presenter)
{
    m_askName = std::move(presenter);
}

void PictureSaver::setMessagePresenter(MessagePresenter presenter)
{
    m_presentMessage = std::move(presenter);
}

void PictureSaver::save()
{
    if (m_document.grid().empty()) {
        m_presentMessage(m_window,
                         {level::MessageKind::Warning, map_status::noGrid().toStdString()});
        return;
    }
    const QString path =
        m_askName(m_window, QDir(lastFolder()).filePath(QStringLiteral("level.png")));
    if (path.isEmpty()) {
        return;
    }
    settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
    // The text may have changed while the dialog was open: the picture is of the level now.
    if (const std::optional<QString> failed = writeLevelPicture(
            path, m_document.grid(), m_document.text(), m_cellSize(), m_pictures())) {
        m_presentMessage(m_window, {level::MessageKind::Error, failed->toStdString()});
    }
}
