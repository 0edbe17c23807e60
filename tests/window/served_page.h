#pragma once

#include <QByteArray>
#include <QUrl>

// What the editor's own server answers, fetched as a browser does (Qt's network classes).
namespace served_page {

struct Answer {
    int status = 0; // 0: nothing answered
    QByteArray body;
};

// GET url, waiting up to 5 s.
[[nodiscard]] Answer fetch(const QUrl& url);

// Where the served page's tab asks whether the level changed: what a tab's script does.
[[nodiscard]] QUrl versionUrl(const QUrl& pageUrl);

// The page without the script the server adds at its end.
[[nodiscard]] QByteArray withoutReloadScript(const QByteArray& page);

} // namespace served_page
