#pragma once

#include "picture/game_pictures.h"

#include <QString>
#include <optional>

// Reading the game's pictures from a folder: for code N the first of N.gif, N.png and N.jpg
// (N without leading zeros: 1.gif, 49.gif) that is a readable picture. Nothing a folder
// holds may hang or crash the reading: only regular files are opened, and never so that a
// pipe could block; a file's bytes and a picture's size are capped before it is decoded.

// The game's cell: it draws every picture at 17 x 17 pixels.
inline constexpr int kGameCellSize = 17;

// The largest picture read, in pixels each way, and the most bytes read of a file.
inline constexpr int kLargestPictureSide = 1024;
inline constexpr qint64 kMostPictureBytes = 4 * 1024 * 1024;

// Why a picture file was not used.
enum class PictureSkip {
    NotAFile,     // a folder, a pipe, a device, or a link to one
    TooManyBytes, // more than kMostPictureBytes
    TooLarge,     // more than kLargestPictureSide pixels wide or high
    Unreadable,   // no picture Qt can read, a broken one, or one the system refuses to open
};

struct SkippedPicture {
    QString fileName; // as it stands in the folder, "5.gif"
    PictureSkip reason;
};

struct LoadedPictures {
    QString folder;
    GamePictures pictures;
    // Why the folder itself cannot be read (missing, not a folder); empty where it can.
    QString folderProblem;
    std::optional<SkippedPicture> firstSkipped;
    int skipped = 0;
};

// The pictures of codes 0 to 99 in folder. Large pictures are kept reduced to the most a
// cell of the map or a picture file shows; an animated GIF gives its first frame.
[[nodiscard]] LoadedPictures loadGamePictures(const QString& folder);

// The status line's «Картинки: 47 кодов из папки igra», or that the folder holds none.
[[nodiscard]] QString picturesFoundText(const LoadedPictures& loaded);

// The status line's one line about the files skipped, naming the first; empty where none.
[[nodiscard]] QString picturesSkippedText(const LoadedPictures& loaded);
