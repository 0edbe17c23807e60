#pragma once

#include "window/message_box.h"

#include <QObject>
#include <QString>
#include <functional>

class GridDocument;
class QAction;
class QWidget;

// Asks for the name to save the picture under, starting at startPath; empty when the user
// cancels. Tests answer through this seam instead of a modal dialog.
using PictureNamePresenter = std::function<QString(QWidget* parent, const QString& startPath)>;

// The standard save dialog for a PNG file.
[[nodiscard]] QString showPictureDialog(QWidget* parent, const QString& startPath);

// «Сохранить картинку…» (Ctrl+Shift+E): the level on the map written as the same picture the
// command line's --export-png writes, at the map's cell size, into a file the user chooses.
// The folder chosen last is offered again, also after a restart.
class PictureSaver : public QObject {
    Q_OBJECT

public:
    // cellSize gives the map's current cell size in pixels.
    PictureSaver(GridDocument& model, std::function<int()> cellSize, QWidget* window);

    [[nodiscard]] QAction* action() const { return m_action; }
    void setNamePresenter(PictureNamePresenter presenter);
    void setMessagePresenter(MessagePresenter presenter);

    void save();

private:
    GridDocument& m_model;
    std::function<int()> m_cellSize;
    QWidget* m_window;
    QAction* m_action;
    PictureNamePresenter m_askName = showPictureDialog;
    MessagePresenter m_presentMessage = showMessageBox;
};
