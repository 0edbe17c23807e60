#pragma once

#include <QObject>
#include <QString>
#include <functional>

class GamePictures;
class GridDocument;
class QWidget;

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

    void save();

private:
    GridDocument& m_document;
    std::function<int()> m_cellSize;
    std::function<const GamePictures*()> m_pictures;
    QWidget* m_window;
};
