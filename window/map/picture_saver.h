#pragma once

#include <QObject>
#include <QString>
#include <functional>

class GamePictures;
class GridDocument;
class QWidget;

// «Сохранить картинку…» (the map window's SavePicture): the level on the map written as the same
// picture the command line's --export-png writes, at the map's cell size and with the game's
// pictures where the map shows them, into a file the user chooses. With a page open, the page's
// folder and name are offered (game1.png for game1.htm); for a text with no page, the folder
// chosen last, also after a restart.
class PictureSaver : public QObject {
    Q_OBJECT

public:
    // cellSize gives the map's current cell size in pixels, pictures the game's pictures the
    // map shows (none: its colours), pagePath the open page (empty for none).
    PictureSaver(GridDocument& document, std::function<int()> cellSize,
                 std::function<const GamePictures*()> pictures, std::function<QString()> pagePath,
                 QWidget* window);

    void save();

    // The picture the user is offered to write.
    [[nodiscard]] QString proposedPath() const;

signals:
    // The picture was written at path.
    void written(const QString& path);

private:
    GridDocument& m_document;
    std::function<int()> m_cellSize;
    std::function<const GamePictures*()> m_pictures;
    std::function<QString()> m_pagePath;
    QWidget* m_window;
};
