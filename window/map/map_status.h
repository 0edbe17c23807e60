#pragma once

#include "level/grid/located_grid.h"

#include <QString>
#include <QStringList>

class GridDocument;
class PagePictures;

// The texts of the map window's status line: each short enough to show whole at the map's
// least width, with its long form for the tooltip.
namespace map_status {

struct StatusText {
    QString text;
    QString tip; // the long form; empty where the text says it all
};

// What the map and the check say where the text holds no grid.
[[nodiscard]] QString noGrid();

// The cell's row, column, digits and meaning on two lines, as the text area's hint gives
// them; empty where the grid has no such cell.
[[nodiscard]] QString cellHint(GridDocument& document, level::CellPosition cell);
// The cell's place, digits and kind on one short line, the hint as its tip.
[[nodiscard]] StatusText cellText(GridDocument& document, level::CellPosition cell);
// The widest cell texts a field of grid's size can give, to keep room for them.
[[nodiscard]] QStringList widestCellTexts(const level::LocatedGrid& grid);

struct SizesText : StatusText {
    bool differ = false; // the field's size is not the settings'
};
// The field's size in cells beside the size settings'.
[[nodiscard]] SizesText sizesText(const level::LocatedGrid& grid, int settingsWidth,
                                  int settingsHeight);

// Where the game's pictures come from and how many codes have one («Картинки: igra, 36»), or
// what is wrong with the folder; empty without a folder.
[[nodiscard]] StatusText picturesText(const PagePictures& pictures);
// The picture files skipped; empty where none was.
[[nodiscard]] StatusText skippedText(const PagePictures& pictures);

// «Сохранить картинку…» wrote the picture at path: its folder's name and its own («Картинка
// записана: igra/game1.png»), the whole path as the tip.
[[nodiscard]] StatusText pictureWritten(const QString& path);

} // namespace map_status
