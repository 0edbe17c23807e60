#pragma once

#include <QImage>
#include <array>
#include <memory>
#include <vector>

// The game's own pictures of the cell codes, as the map and the picture file draw them in
// place of the colours: one picture for a code at most, for the codes 0 to 99.
class GamePictures {
public:
    static constexpr int kCodes = 100;

    // The picture of code, or a null image where it has none.
    [[nodiscard]] const QImage& of(int code) const noexcept;
    [[nodiscard]] bool has(int code) const noexcept { return !of(code).isNull(); }
    // How many codes have a picture.
    [[nodiscard]] int count() const noexcept;
    [[nodiscard]] bool empty() const noexcept { return count() == 0; }

    // Gives code its picture (a null image takes it away); codes outside 0 to 99 are ignored.
    void set(int code, QImage picture);

    // code's picture scaled to side x side pixels over white (Format_RGB32), or a null image
    // where it has none. The scaled pictures of the two sides asked for last are kept, so
    // that a repaint scales nothing and a zoom scales each picture once; the reference holds
    // until a picture is set or a third side is asked for. Not for use from two threads.
    [[nodiscard]] const QImage& scaled(int code, int side) const;
    // The same made anew at each call and kept nowhere: for drawing on several threads at
    // once (the level's picture in a list), which scaled() is not for.
    [[nodiscard]] QImage scaledCopy(int code, int side) const;

private:
    struct Scaled {
        int side = 0;
        std::array<QImage, kCodes> pictures; // scaled when first asked for
    };

    std::array<QImage, kCodes> m_pictures;
    // The side asked for last first; a copy shares them until either sets a picture.
    mutable std::vector<std::shared_ptr<Scaled>> m_scaled;
};
