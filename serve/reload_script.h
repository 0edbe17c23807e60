#pragma once

#include <QByteArray>

// The script the served page ends with: it asks the editor twice a second which version of
// the level it serves, and reloads the tab once that is no longer the version the page was
// served with. ASCII only, so it is the same bytes in every encoding a page may be in.
namespace serve {

// How often the tab asks, in milliseconds.
inline constexpr int kAskEveryMs = 500;

// The <script> element for a page served as version, asking at versionPath (an absolute
// path holding only URL-safe characters).
[[nodiscard]] QByteArray reloadScript(const QByteArray& versionPath, quint64 version);

} // namespace serve
