#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <variant>

// Reading a file that anyone may have put in a folder under a page's name: only a regular
// file is opened, so that a pipe or a device cannot block the reader; it is opened without
// blocking and looked at again once open (it may have been replaced in between), and no more
// than a cap of its bytes is read. Safe to call from any thread.
namespace regular_file {

enum class Refusal {
    Missing,      // no such file, or a link to nothing
    LinkLoop,     // links that lead round in a circle
    Folder,       //
    NotAFile,     // a pipe, a device, a socket
    TooLarge,     // more bytes than the cap
    NoPermission, //
    Failed,       // anything else the system refuses: its words in systemReason
};

struct Refused {
    Refusal refusal = Refusal::Failed;
    QString systemReason; // Failed: what the system said
};

// What the folder tells of the file at path (links followed), without opening it.
struct Status {
    std::optional<Refused> refused; // why it cannot be read, as far as that tells
    qint64 size = -1;               // where known
    QDateTime modified;             // where known
};
[[nodiscard]] Status statusOf(const QString& path, qint64 mostBytes);

// The bytes of the regular file at path, at most mostBytes of them; why not.
[[nodiscard]] std::variant<QByteArray, Refused> read(const QString& path, qint64 mostBytes);

// The message the user sees for a refusal (page/page_messages.h), naming shownPath; a
// file too large is told as the editor's opening tells it, or (listing) as the list does.
[[nodiscard]] std::string messageFor(const Refused& refused, const std::string& shownPath,
                                     qint64 mostBytes, bool listing = false);

} // namespace regular_file
