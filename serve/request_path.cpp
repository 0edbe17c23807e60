#include "serve/request_path.h"

#include <QByteArray>
#include <QList>

namespace serve {
namespace {

// Compares every byte whatever the first difference, so that the time an answer takes tells
// nothing of how much of a guessed token was right.
bool sameToken(QByteArrayView given, QByteArrayView token)
{
    if (token.isEmpty() || given.size() != token.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < token.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    }
    return difference == 0;
}

// A name of one file or folder inside its folder: nothing that leaves it ("..", a separator of
// either kind, a drive as in "C:") or ends a C string early.
bool isPlainName(const QByteArray& name)
{
    if (name.isEmpty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') {
            return false;
        }
    }
    return true;
}

} // namespace

std::variant<QStringList, PathRefusal> requestedPath(QByteArrayView encodedPath,
                                                     QByteArrayView token)
{
    if (!encodedPath.startsWith('/')) {
        return PathRefusal::NotFound;
    }
    const QList<QByteArray> parts = encodedPath.sliced(1).toByteArray().split('/');
    if (!sameToken(parts.front(), token)) {
        return PathRefusal::NotFound;
    }
    if (parts.size() == 1) {
        return PathRefusal::NotFound;
    }
    QStringList names;
    bool hidden = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray name = QByteArray::fromPercentEncoding(parts[i]);
        const QString decoded = QString::fromUtf8(name);
        if (!isPlainName(name) || decoded.toUtf8() != name) {
            return PathRefusal::Malformed;
        }
        hidden = hidden || name.startsWith('.');
        names.append(decoded);
    }
    // Checked after every part, so that "/.x/../y" is malformed, not merely not found.
    if (hidden) {
        return PathRefusal::NotFound;
    }
    return names;
}

} // namespace serve
