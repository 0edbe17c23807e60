#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <variant>

// What a request to the preview server names: the path of its URL after the token, each part
// percent-decoded exactly once. "%252e%252e" is thus the name "%2e%2e", never "..".
namespace serve {

enum class PathRefusal {
    NotFound,  // no token, a wrong one, nothing after it, or a hidden name (".git")
    Malformed, // a part that is empty, "." or "..", or holds '/', '\', ':', NUL or no UTF-8
};

// The parts after the token of encodedPath (as QUrl::path(QUrl::FullyEncoded) gives it), each
// a plain file or folder name; or why there are none.
[[nodiscard]] std::variant<QStringList, PathRefusal> requestedPath(QByteArrayView encodedPath,
                                                                   QByteArrayView token);

} // namespace serve
