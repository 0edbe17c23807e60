#include "picture/level_picture.h"

#include "level/cells/cell_digits.h"
#include "picture/cell_image.h"
#include "picture/cell_palette.h"
#include "picture/game_pictures.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace level_picture {
namespace {

constexpr QRgb kMarked = 0xFFC00000;

// Pixels: the largest field the game has (230 x 150) at 64 pixels a cell fits; a pasted
// heap of one-cell rows does not take gigabytes.
constexpr qint64 kLargestPicture = 160LL * 1000 * 1000;

bool isMarked(level::CellKind kind)
{
    return kind == level::CellKind::NotToBePlaced || kind == level::CellKind::NoMeaning;
}

void hatchMissingCells(QPainter& painter, const level::LocatedGrid& grid,
                       const MapGeometry& geometry, QRect cells)
{
    const QBrush hatch(QColor(0x60, 0x60, 0x60), Qt::BDiagPattern);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const int length = static_cast<int>(grid.rows[static_cast<std::size_t>(row)].cells.size());
        if (length <= cells.right()) {
            const int from = std::max(length, cells.left());
            painter.fillRect(geometry.rectOf(QRect(from, row, cells.right() - from + 1, 1)), hatch);
        }
    }
}

// Each code's digits drawn once into a tile of one cell and copied to every cell that holds
// them: a field holds few distinct codes, and laying out text costs far more than a copy.
class DigitTiles {
public:
    DigitTiles(const QPainter& painter, int cellSize)
        : m_cellSize(cellSize), m_pixelRatio(painter.device()->devicePixelRatioF()),
          m_font(painter.font())
    {
        m_font.setPixelSize(std::max(6, cellSize * 9 / 20));
    }

    const QImage& of(std::u16string_view digits, const QTextCharFormat& look)
    {
        const QString text =
            QString::fromUtf16(digits.data(), static_cast<qsizetype>(digits.size()));
        const auto [at, added] = m_tiles.try_emplace({text, &look});
        if (added) {
            at->second = drawn(text, look);
        }
        return at->second;
    }

private:
    QImage drawn(const QString& text, const QTextCharFormat& look)
    {
        const auto side = static_cast<int>(std::ceil(m_cellSize * m_pixelRatio));
        QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
        tile.setDevicePixelRatio(m_pixelRatio);
        tile.fill(Qt::transparent);
        QPainter painter(&tile);
        QFont font = m_font;
        font.setBold(look.fontWeight() >= QFont::Bold);
        font.setUnderline(look.fontUnderline());
        painter.setFont(font);
        painter.setPen(look.hasProperty(QTextFormat::ForegroundBrush) ? look.foreground().color()
                                                                      : QColor(Qt::black));
        painter.drawText(QRect(0, 0, m_cellSize, m_cellSize), Qt::AlignCenter, text);
        return tile;
    }

    int m_cellSize;
    qreal m_pixelRatio;
    QFont m_font;
    std::map<std::pair<QString, const QTextCharFormat*>, QImage> m_tiles;
};

// The code of the cell's digits where pictures hold a picture for it.
std::optional<int> pictureCode(const GamePictures* pictures, std::u16string_view text,
                               const level::LocatedRow& row, const level::GridCell& cell)
{
    if (pictures == nullptr) {
        return std::nullopt;
    }
    const std::optional<int> code =
        level::codeOfDigits(text.substr(row.lineOffset + cell.offset, cell.length));
    return code && pictures->has(*code) ? code : std::nullopt;
}

// The cells row by row, each its code's picture (scaled once to the cell's size in device
// pixels, by tileOf(code, side)) or else its colour as cell_image gives it: a row's pixels are
// copied into one strip and the strip drawn at once, for a painter's call for each of 34,500
// cells costs more than the copying. False where there is no memory for the strip.
template <typename TileOf>
bool drawWithPictures(QPainter& painter, const level::LocatedGrid& grid, std::u16string_view text,
                      const MapGeometry& geometry, QRect cells, const GamePictures& pictures,
                      TileOf tileOf)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto side = static_cast<int>(std::ceil(geometry.cellSize * ratio));
    QImage strip(cells.width() * side, side, QImage::Format_RGB32);
    if (strip.isNull()) {
        return false;
    }
    strip.setDevicePixelRatio(ratio);
    struct Source {
        const QImage* picture; // RGB32, side x side
        QRgb colour;
    };
    std::vector<Source> sources(static_cast<std::size_t>(cells.width()));
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const level::LocatedRow& located = grid.rows[static_cast<std::size_t>(row)];
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const std::size_t column = static_cast<std::size_t>(cells.left()) + i;
            if (column >= located.cells.size()) {
                sources[i] = {nullptr, cell_image::kMissingCell};
                continue;
            }
            const level::GridCell& cell = located.cells[column];
            const auto code = pictureCode(&pictures, text, located, cell);
            sources[i] = {code ? &tileOf(*code, side) : nullptr, cell_image::colourOf(cell.code)};
        }
        for (int y = 0; y < side; ++y) {
            auto* pixels = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (const Source& source : sources) {
                if (source.picture != nullptr) {
                    const auto* from =
                        reinterpret_cast<const QRgb*>(source.picture->constScanLine(y));
                    std::copy(from, from + side, pixels);
                } else {
                    std::fill(pixels, pixels + side, source.colour);
                }
                pixels += side;
            }
        }
        painter.drawImage(geometry.rectOf(QRect(cells.left(), row, cells.width(), 1)), strip);
    }
    return true;
}

// The digits in the cell's own look from the text area (bold underlined red for the
// marked codes); below that size only a red square marks a marked code. Cells shown by
// their picture get neither.
void drawCodes(QPainter& painter, const level::LocatedGrid& grid, std::u16string_view text,
               const MapGeometry& geometry, QRect cells, const GamePictures* pictures)
{
    const bool digits = geometry.cellSize >= kDigitsFrom;
    // Made only where digits are drawn: no font is touched below that size (a thumbnail is
    // drawn on threads of its own).
    std::optional<DigitTiles> tiles;
    if (digits) {
        tiles.emplace(painter, geometry.cellSize);
    }
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const level::LocatedRow& located = grid.rows[static_cast<std::size_t>(row)];
        const auto last =
            std::min(located.cells.size(), static_cast<std::size_t>(cells.right()) + 1);
        for (auto column = static_cast<std::size_t>(cells.left()); column < last; ++column) {
            const level::GridCell& cell = located.cells[column];
            if (pictureCode(pictures, text, located, cell)) {
                continue;
            }
            const QRect rect = geometry.rectOf({static_cast<std::size_t>(row), column});
            if (!digits) {
                if (isMarked(cell.code.kind)) {
                    const int inset = geometry.cellSize / 4;
                    painter.fillRect(rect.adjusted(inset, inset, -inset, -inset), QColor(kMarked));
                }
                continue;
            }
            const std::u16string_view cellDigits = text.substr(
                located.lineOffset + cell.offset, std::min<std::size_t>(cell.length, 4));
            painter.drawImage(rect.topLeft(),
                              tiles->of(cellDigits, cell_palette::digitsFormatFor(cell.code)));
        }
    }
}

template <typename TileOf>
void paintCellsWith(QPainter& painter, const level::LocatedGrid& grid, std::u16string_view text,
                    const MapGeometry& geometry, QRect cells, const GamePictures* pictures,
                    TileOf tileOf)
{
    if (pictures != nullptr &&
        (pictures->empty() ||
         !drawWithPictures(painter, grid, text, geometry, cells, *pictures, tileOf))) {
        pictures = nullptr;
    }
    if (pictures == nullptr) {
        painter.drawImage(geometry.rectOf(cells), cell_image::of(grid, cells));
    }
    hatchMissingCells(painter, grid, geometry, cells);
    drawCodes(painter, grid, text, geometry, cells, pictures);
}

// The pictures of one side, scaled by this drawing alone: a thumbnail is drawn on several
// threads at once from the same pictures, whose own scaled ones are for one thread.
class OwnTiles {
public:
    explicit OwnTiles(const GamePictures* pictures) : m_pictures(pictures) {}

    const QImage& operator()(int code, int side)
    {
        QImage& tile = m_tiles[static_cast<std::size_t>(code)];
        if (tile.isNull()) {
            tile = m_pictures->scaledCopy(code, side);
        }
        return tile;
    }

private:
    const GamePictures* m_pictures;
    std::array<QImage, GamePictures::kCodes> m_tiles;
};

QImage drawn(const level::LocatedGrid& grid, int cellSize,
             const std::function<void(QPainter&, const MapGeometry&, QRect)>& paint)
{
    const MapGeometry geometry{.cellSize = cellSize,
                               .origin = {},
                               .columns = static_cast<int>(grid.width()),
                               .rows = static_cast<int>(grid.height())};
    const QRect cells(0, 0, geometry.columns, geometry.rows);
    const QRect area = geometry.rectOf(cells);
    if (cells.isEmpty() || qint64{area.width()} * area.height() > kLargestPicture) {
        return {};
    }
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    // Not filled first: the cells' picture covers every pixel.
    QPainter painter(&image);
    paint(painter, geometry, cells);
    return image;
}

} // namespace

void paintCells(QPainter& painter, const level::LocatedGrid& grid, std::u16string_view text,
                const MapGeometry& geometry, QRect cells, const GamePictures* pictures)
{
    paintCellsWith(
        painter, grid, text, geometry, cells, pictures,
        [pictures](int code, int side) -> const QImage& { return pictures->scaled(code, side); });
}

QImage of(const level::LocatedGrid& grid, std::u16string_view text, int cellSize,
          const GamePictures* pictures)
{
    return drawn(grid, cellSize, [&](QPainter& painter, const MapGeometry& geometry, QRect cells) {
        paintCells(painter, grid, text, geometry, cells, pictures);
    });
}

QImage thumbnail(const level::LocatedGrid& grid, std::u16string_view text, QSize box,
                 const GamePictures* pictures)
{
    const auto columns = static_cast<int>(std::min<std::size_t>(grid.width(), 1 << 20));
    const auto rows = static_cast<int>(std::min<std::size_t>(grid.height(), 1 << 20));
    if (columns == 0 || rows == 0 || box.isEmpty()) {
        return {};
    }
    // Whole pixels a cell, below the digits' size: a thumbnail shows no digits.
    const int cellSize =
        std::clamp(std::min(box.width() / columns, box.height() / rows), 1, kDigitsFrom - 1);
    OwnTiles tiles(pictures);
    QImage image =
        drawn(grid, cellSize, [&](QPainter& painter, const MapGeometry& geometry, QRect cells) {
            paintCellsWith(painter, grid, text, geometry, cells, pictures, std::ref(tiles));
        });
    if (image.width() > box.width() || image.height() > box.height()) {
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace level_picture
