#pragma once

#include "window/message_box.h"

#include <QObject>
#include <QString>
#include <functional>

class GamePictures;
class GridDocument;
class QWidget;

// Asks for the name to save the picture under, starting at startPath; empty when the user
// cancels. Tests answer through this seam instead of a modal dialog.
using PictureNamePresenter = std::function<QString(QWidget* parent, const QString& startPath)>;

// The standard save dialog for a PNG file.
[[nodiscard]] QString showPictureDialog(QWidget* parent, const QString& startPath);

// «Сохранить картинку…» (the map window's SavePicture): the level on the map written as the same
// picture the command line's --export-png writes, at the map's cell size and with the game's
// pictures where the map shows them, into a file the user chooses. The folder chosen last is
// offered again, also after a restart.
class PictureSaver : public QObject {
    Q_OBJECT

public:
    // cellSize gives the map's current cell size in pixels, pictures the game's pictures the
    // map shows (none: its colours).
    PictureSaver(GridDocument& document, std::function<int()> cellSize,
                 std::function<const GamePictures*()> pictures, QWidget* window);

    void setNamePresenter(PictureNamePresenter presenter);
    void setMessagePresenter(MessagePresenter presenter);

    void save();

private:
    GridDocument& m_document;
    std::function<int()> m_cellSize;
    std::function<const GamePictures*()> m_pictures;
    QWidget* m_window;
    PictureNamePresenter m_askName = showPictureDialog;
    MessagePresenter m_presentMessage = showMessageBox;
};
