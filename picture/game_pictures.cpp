/*
 * Holds one picture per game code and hands out copies scaled to a square side. Scaled copies are
 * cached per side in m_scaled, most recently used first, with at most two sides kept; set()
 * empties that cache so a replaced picture is never served from it. The reference scaled() returns
 * lives in that cache, so a later call for a third side, or a set(), can drop it; scaledCopy
 * returns an owned image instead.
 */
#include "picture/game_pictures.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr std::size_t kKeptSides = 2;

const QImage& noPicture()
{
    static const QImage none;
    return none;
}

QImage scaledOverWhite(const QImage& picture, int side)
{
    QImage tile(side, side, QImage::Format_RGB32);
    // The tile is filled white before drawing because RGB32 has no alpha, so any transparency in
    // the picture shows as white. The aspect ratio is ignored so that the picture fills the whole
    // square.
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.drawImage(0, 0,
                      picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return tile;
}

} // namespace

const QImage& GamePictures::of(int code) const noexcept
{
    // Codes out of range get the shared null image instead of an index past the array.
    return code >= 0 && code < kCodes ? m_pictures[static_cast<std::size_t>(code)] : noPicture();
}

int GamePictures::count() const noexcept
{
    return static_cast<int>(std::count_if(m_pictures.begin(), m_pictures.end(),
                                          [](const QImage& p) { return !p.isNull(); }));
}

void GamePictures::set(int code, QImage picture)
{
    if (code < 0 || code >= kCodes) {
        return;
    }
    m_pictures[static_cast<std::size_t>(code)] = std::move(picture);
    m_scaled.clear();
}

const QImage& GamePictures::scaled(int code, int side) const
{
    if (!has(code) || side <= 0) {
        return noPicture();
    }
    auto sized = std::find_if(m_scaled.begin(), m_scaled.end(),
                              [side](const auto& s) { return s->side == side; });
    if (sized == m_scaled.end()) {
        // With two sides already kept, the last one, the least recently used, gives way.
        if (m_scaled.size() == kKeptSides) {
            m_scaled.pop_back();
        }
        auto fresh = std::make_shared<Scaled>();
        fresh->side = side;
        sized = m_scaled.insert(m_scaled.begin(), std::move(fresh));
    } else if (sized != m_scaled.begin()) {
        // Moves the found side to the front and shifts the sides before it back by one place.
        std::rotate(m_scaled.begin(), sized, sized + 1);
        sized = m_scaled.begin();
    }
    const auto index = static_cast<std::size_t>(code);
    QImage& picture = (*sized)->pictures[index];
    // A null image marks a code not yet scaled for this side, so each code is scaled only on its
    // first request.
    if (picture.isNull()) {
        picture = scaledOverWhite(m_pictures[index], side);
    }
    return picture;
}

QImage GamePictures::scaledCopy(int code, int side) const
{
    return has(code) && side > 0 ? scaledOverWhite(of(code), side) : QImage();
}
