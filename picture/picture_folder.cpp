/*
 * Loads the game's cell pictures from a folder: for each code 0 to 99 it tries the extensions in
 * turn, reads the file's bytes under a byte cap, checks the size the header claims, decodes and
 * shrinks the picture, and stores the first that succeeds. Every existing file that fails is
 * counted, and only the first is kept by name. The folder name and these counts then make the two
 * status lines.
 */
#include "picture/picture_folder.h"

#include "files/regular_file.h"
#include "level/counted.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <variant>

namespace {

// A picture larger than this each way is kept reduced: the largest cell drawn, 32 pixels on
// the map at a device pixel ratio of 4 or 64 in a picture file, needs no more.
constexpr int kKeptSide = 128;

// Tried in this order for each code, so a readable gif wins over a png or jpg of the same code.
constexpr std::array<const char*, 3> kExtensions = {"gif", "png", "jpg"};

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes of the regular file at path, at most kMostPictureBytes of them, read so that
// nothing in the folder can block (files/regular_file.h).
std::variant<QByteArray, PictureSkip> readRegularFile(const QString& path)
{
    auto read = regular_file::read(path, kMostPictureBytes);
    const auto* refused = std::get_if<regular_file::Refused>(&read);
    if (refused == nullptr) {
        return std::get<QByteArray>(std::move(read));
    }
    // Too large becomes TooManyBytes, no permission or a failed read becomes Unreadable, and the
    // other refusals become NotAFile.
    switch (refused->refusal) {
    case regular_file::Refusal::TooLarge:
        return PictureSkip::TooManyBytes;
    case regular_file::Refusal::NoPermission:
    case regular_file::Refusal::Failed:
        return PictureSkip::Unreadable;
    case regular_file::Refusal::Missing:
    case regular_file::Refusal::LinkLoop:
    case regular_file::Refusal::Folder:
    case regular_file::Refusal::NotAFile:
        break;
    }
    // Reached by the cases that break, and by any refusal the switch does not list.
    return PictureSkip::NotAFile;
}

// The picture the bytes hold (its first frame), its size read from its header before it
// is decoded.
std::variant<QImage, PictureSkip> decodedPicture(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) {
        return PictureSkip::Unreadable;
    }
    const auto tooLarge = [](QSize size) {
        return size.width() > kLargestPictureSide || size.height() > kLargestPictureSide;
    };
    // The header's size is checked before decoding, so an oversized picture is refused before its
    // pixels are allocated; an invalid or empty size counts as unreadable.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return PictureSkip::Unreadable;
    }
    if (tooLarge(size)) {
        return PictureSkip::TooLarge;
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return PictureSkip::Unreadable;
    }
    // Checked again after decoding, since the decoded size may differ from the header's.
    if (tooLarge(picture.size())) {
        return PictureSkip::TooLarge;
    }
    // A 512 x 256 picture becomes 128 x 64, proportions kept; one of 100 x 40 stays as it is.
    if (picture.width() > kKeptSide || picture.height() > kKeptSide) {
        picture =
            picture.scaled(kKeptSide, kKeptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Every kept picture is premultiplied ARGB, whatever format the file held.
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::variant<QImage, PictureSkip> readPicture(const QString& path)
{
    auto bytes = readRegularFile(path);
    if (const auto* skip = std::get_if<PictureSkip>(&bytes)) {
        return *skip;
    }
    return decodedPicture(std::get<QByteArray>(std::move(bytes)));
}

QString folderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (!info.exists()) {
        return QStringLiteral("Папки картинок нет: %1").arg(shown);
    }
    if (!info.isDir()) {
        return QStringLiteral("Это не папка: %1").arg(shown);
    }
    // A folder needs read and execute permission for its files to be listed and opened.
    if (!info.isReadable() || !info.isExecutable()) {
        return QStringLiteral("Папку картинок не открыть: %1").arg(shown);
    }
    return {};
}

// The folder's own name, as the status line names it.
QString folderName(const QString& folder)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    const QString name = QDir(absolute).dirName();
    // dirName is empty for a root folder, so the whole native path is shown then.
    return name.isEmpty() ? QDir::toNativeSeparators(absolute) : name;
}

QString skipReasonText(PictureSkip reason)
{
    switch (reason) {
    case PictureSkip::NotAFile:
        return QStringLiteral("это не файл");
    case PictureSkip::TooManyBytes:
        // kMostPictureBytes in whole megabytes: 4 * 1024 * 1024 bytes shows as 4.
        return QStringLiteral("файл больше %1 МБ").arg(kMostPictureBytes / (1024 * 1024));
    case PictureSkip::TooLarge:
        return QStringLiteral("картинка больше %1 × %1 пикселей").arg(kLargestPictureSide);
    case PictureSkip::Unreadable:
        break;
    }
    return QStringLiteral("это не картинка или она испорчена");
}

} // namespace

LoadedPictures loadGamePictures(const QString& folder)
{
    LoadedPictures loaded;
    loaded.folder = folder;
    loaded.folderProblem = folderProblem(folder);
    // With a folder problem the pictures stay empty and nothing is counted as skipped.
    if (!loaded.folderProblem.isEmpty()) {
        return loaded;
    }
    const QDir dir(folder);
    for (int code = 0; code < GamePictures::kCodes; ++code) {
        for (const char* extension : kExtensions) {
            const QString name = QStringLiteral("%1.%2").arg(code).arg(QLatin1String(extension));
            const QString path = dir.filePath(name);
            // A missing file, or a link to nothing, is no picture and nothing to say.
            if (!QFileInfo::exists(path)) {
                continue;
            }
            auto picture = readPicture(path);
            if (auto* image = std::get_if<QImage>(&picture)) {
                loaded.pictures.set(code, std::move(*image));
                // The first readable file ends this code's search; later extensions are not
                // opened.
                break;
            }
            // Only the first failure is named; every failure adds to skipped.
            if (!loaded.firstSkipped) {
                loaded.firstSkipped = SkippedPicture{name, std::get<PictureSkip>(picture)};
            }
            ++loaded.skipped;
        }
    }
    return loaded;
}

QString picturesFoundText(const LoadedPictures& loaded)
{
    const int count = loaded.pictures.count();
    if (count == 0) {
        return QStringLiteral("Картинки: в папке %1 нет ни одной").arg(folderName(loaded.folder));
    }
    // level::counted joins the count with one of the three word forms given, as in 47 кодов.
    return QStringLiteral("Картинки: %1 из папки %2")
        .arg(fromUtf8(level::counted(static_cast<std::size_t>(count), "код", "кода", "кодов")),
             folderName(loaded.folder));
}

QString picturesSkippedText(const LoadedPictures& loaded)
{
    if (!loaded.firstSkipped) {
        return {};
    }
    QString text =
        QStringLiteral("Картинка %1 пропущена: %2")
            .arg(loaded.firstSkipped->fileName, skipReasonText(loaded.firstSkipped->reason));
    // A single skipped file gets no tail; with 3 skipped the tail counts the 2 others.
    if (loaded.skipped > 1) {
        text += QStringLiteral(" (и ещё %1)")
                    .arg(fromUtf8(level::counted(static_cast<std::size_t>(loaded.skipped - 1),
                                                 "файл", "файла", "файлов")));
    }
    return text + QLatin1Char('.');
}
