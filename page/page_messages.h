#pragma once

#include "page/line_breaks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every text the page files show the user, in one place. Paths and reasons come in as
// UTF-8; every text goes out as UTF-8.
namespace page::messages {

// Opening
[[nodiscard]] std::string fileNotFound(std::string_view path);
[[nodiscard]] std::string isAFolder(std::string_view path);
[[nodiscard]] std::string notARegularFile(std::string_view path);
[[nodiscard]] std::string noPermissionToRead(std::string_view path);
[[nodiscard]] std::string tooLarge(std::string_view path, std::int64_t limitBytes);
[[nodiscard]] std::string readFailed(std::string_view path, std::string_view reason);
[[nodiscard]] std::string notOpened(std::string_view path, std::string_view reason);
[[nodiscard]] std::string linkLoop(std::string_view path);

// The list of a folder's levels, --levels and --check DIR
[[nodiscard]] std::string folderNotFound(std::string_view path);
[[nodiscard]] std::string notAFolder(std::string_view path);
[[nodiscard]] std::string folderNotRead(std::string_view path, std::string_view reason);
[[nodiscard]] std::string tooLargeToList(std::string_view path, std::int64_t limitBytes);
[[nodiscard]] std::string noPagesInFolder();

// «Новый уровень…» and «Копия уровня»: the new page's file
[[nodiscard]] std::string notAFileName(std::string_view name);
[[nodiscard]] std::string fileExists(std::string_view path);
[[nodiscard]] std::string newPageNotWritten(std::string_view path, std::string_view reason);
[[nodiscard]] std::string undefinedWindows1251Byte(unsigned char byte, std::size_t line);
[[nodiscard]] std::string notUtf8AfterByteOrderMark(std::size_t line);
[[nodiscard]] std::string noWindows1251Converter();
[[nodiscard]] std::string notByteForByte(const std::vector<FaultAt>& faults, LineBreak style);

// The sizes line under the settings
[[nodiscard]] std::string sizesTaken(std::string_view width, std::string_view height);
[[nodiscard]] std::string sizesOutOfRange(std::string_view width, std::string_view height);

// Saving
[[nodiscard]] std::string cannotEncode(std::string_view character, std::size_t line);
[[nodiscard]] std::string writeFailed(std::string_view path, std::string_view reason);
[[nodiscard]] std::string backupFailed(std::string_view backupPath, std::string_view reason);
// Where NAME.bak is a link that cannot be replaced: the page is saved without the copy.
[[nodiscard]] std::string noBackupKept(std::string_view backupPath);
[[nodiscard]] std::string changedOnDisk(std::string_view path);
// The page changed on disk and in the editor: what each side changed (changesSaid's lines).
[[nodiscard]] std::string changedOnBothSides(std::string_view path, std::string_view mine,
                                             std::string_view theirs);

// Why a file cannot be written, as far as the editor can tell.
enum class WriteCause {
    Unknown,
    NoPermission,   // the file is someone else's to write
    ReadOnlyFile,   // the file is marked read-only
    ReadOnlyFolder, // the folder takes no new files (the save writes beside the page)
    ReadOnlyDisk,   // the file system is mounted read-only
    DiskFull,
    FolderGone,
};
// The cause in the user's words, then the system's own text in brackets where there is one.
[[nodiscard]] std::string writeReason(WriteCause cause, std::string_view systemText);
// Ctrl+S on a page that cannot be written: why, and «Сохранить как…» offered.
[[nodiscard]] std::string pageNotWritable(std::string_view fileName, WriteCause cause);
[[nodiscard]] std::string unsavedChanges(std::string_view fileName);

// The versions kept before each save: the save goes on without the version, and the user is
// told once, with one of the reasons below or the system's.
[[nodiscard]] std::string versionNotKept(std::string_view folder, std::string_view reason);
[[nodiscard]] std::string versionsFolderIsALink();
[[nodiscard]] std::string versionsFolderIsAFile();
[[nodiscard]] std::string versionsFolderNotMade();
[[nodiscard]] std::string versionsOfAnotherPage();
[[nodiscard]] std::string tooLargeForAVersion(std::int64_t limitBytes);

} // namespace page::messages
