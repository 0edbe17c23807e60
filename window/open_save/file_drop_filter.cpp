/*
 * Catches drag and drop events on the window and on the text area's viewport. A drag that carries
 * a single local file is accepted here, and its path is sent through fileDropped once the drop has
 * returned. Any other drag goes on to the watched object unchanged.
 */
#include "window/open_save/file_drop_filter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

// The one local file a drag carries, if it carries exactly that.
QString droppedFile(const QMimeData* data)
{
    // No mime data, several URLs or a non-file URL all give an empty path, which the filter takes
    // as a drag that is not its own.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile()) {
        return {};
    }
    return data->urls().first().toLocalFile();
}

} // namespace

FileDropFilter::FileDropFilter(QWidget& window, QPlainTextEdit& textArea) : QObject(&window)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // The text area takes dropped text itself; a dropped file is taken here first.
    textArea.viewport()->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so this one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()).isEmpty()) {
            break;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = droppedFile(drop->mimeData());
        if (file.isEmpty()) {
            break;
        }
        drop->acceptProposedAction();
        // The signal is sent on a later turn of the event loop, so the drop finishes before a
        // handler can open a modal box. The path is captured by value.
        QTimer::singleShot(0, this, [this, file] { emit fileDropped(file); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
