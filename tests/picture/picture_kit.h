#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

// Small pictures the tests make for themselves: solid colours, and a GIF of two frames
// written byte by byte, for Qt writes no GIF.
namespace picture_kit {

inline QImage solid(const QColor& colour, int width = 4, int height = 4)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Writes a solid PNG under any name (the reader goes by the bytes, not the name).
inline bool writeSolid(const QString& path, const QColor& colour, int width = 4, int height = 4)
{
    return solid(colour, width, height).save(path, "PNG");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A GIF89a of 1 x 1 pixel and two frames: red, then blue.
inline QByteArray twoFrameGif()
{
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, // the screen, 1 x 1
        0x80, 0, 0,                               // a table of two colours
        0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,       // red, blue
        // Frame 1: 10 hundredths of a second, colour 0 (LZW: clear, 0, end).
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
        // Frame 2: colour 1 (LZW: clear, 1, end).
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0, 0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A GIF89a of one colour, as the game's pictures are written: its pixels coded without
// compression (a clear code before every two, so that each code keeps three bits).
inline QByteArray solidGif(const QColor& colour, int width = 17, int height = 17)
{
    QByteArray gif("GIF89a");
    const auto twoBytes = [&gif](int value) {
        gif.append(static_cast<char>(value & 0xFF));
        gif.append(static_cast<char>((value >> 8) & 0xFF));
    };
    twoBytes(width);
    twoBytes(height);
    gif.append("\x80\0\0", 3); // a table of two colours
    gif.append(static_cast<char>(colour.red()));
    gif.append(static_cast<char>(colour.green()));
    gif.append(static_cast<char>(colour.blue()));
    gif.append(3, '\0');
    gif.append('\x2C');
    twoBytes(0);
    twoBytes(0);
    twoBytes(width);
    twoBytes(height);
    gif.append('\0');
    gif.append('\2'); // the codes' least size: colours 0 and 1, clear 4, end 5

    constexpr unsigned kClear = 4;
    constexpr unsigned kEnd = 5;
    QByteArray data;
    unsigned bits = 0;
    int held = 0;
    const auto put = [&](unsigned code) {
        bits |= code << held;
        held += 3;
        while (held >= 8) {
            data.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            held -= 8;
        }
    };
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0) {
            put(kClear);
        }
        put(0);
    }
    put(kEnd);
    if (held > 0) {
        data.append(static_cast<char>(bits & 0xFF));
    }
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(static_cast<char>(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(';');
    return gif;
}

} // namespace picture_kit
