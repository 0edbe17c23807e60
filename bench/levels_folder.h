#pragma once

#include "testkit/level_texts.h"
#include "tests/picture/picture_kit.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QString>
#include <string>

// The folder of the game's levels the benchmarks of its list measure: 100 pages of the largest
// level (230 x 150, Windows-1251, CR LF) beside 40 of the game's pictures.
namespace levels_folder {

constexpr int kWidth = 230;
constexpr int kHeight = 150;
constexpr int kPages = 100;
constexpr int kPictures = 40;

inline QByteArray gamePage(int number)
{
    const std::string page =
        "<html><head><title>\xCA\xF0\xE8\xEC\xE1\xFB " + std::to_string(number) +
        "</title></head>\r\n<body><div id=rr></div>\r\n<script>\r\nvar poleLen=230;\r\n"
        "var poleVs=150;\r\nvar maxbugs=20;\r\n" +
        testkit::ins1Drawing(kWidth) + "\r\n" +
        testkit::arrayForm(testkit::fieldCodes(kWidth, kHeight)) +
        ";\r\nBugs.ReCreateAll(5);\r\n</script></body></html>\r\n";
    return QByteArray::fromStdString(page);
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes game1.htm ... game100.htm and 0.gif ... 39.gif into folder.
inline bool fill(const QDir& folder)
{
    for (int number = 1; number <= kPages; ++number) {
        if (!write(folder.filePath(QStringLiteral("game%1.htm").arg(number)), gamePage(number))) {
            return false;
        }
    }
    for (int code = 0; code < kPictures; ++code) {
        if (!picture_kit::writeBytes(folder.filePath(QStringLiteral("%1.gif").arg(code)),
                                     picture_kit::solidGif(QColor::fromHsv(code * 9, 200, 200)))) {
            return false;
        }
    }
    return true;
}

} // namespace levels_folder
