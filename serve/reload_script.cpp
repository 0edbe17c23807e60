#include "serve/reload_script.h"

namespace serve {
namespace {

// A 404 means the editor serves another page (or was started again) under a new token: the
// tab then stops asking. No answer at all (the editor closed, or is busy) asks again later.
// XMLHttpRequest and var, so that the oldest browser a game of this age runs in can too.
constexpr char kTemplate[] = R"(
<script>/* krimby-editor: reloads the game when its level changes */
(function () {
  var served = "VERSION", path = "PATH";
  function ask() {
    var request = new XMLHttpRequest();
    request.open("GET", path, true);
    request.onload = function () {
      if (request.status === 404) { return; }
      if (request.status === 200 && request.responseText !== served) {
        window.location.reload();
        return;
      }
      window.setTimeout(ask, EVERY);
    };
    request.onerror = function () { window.setTimeout(ask, AGAIN); };
    request.send();
  }
  window.setTimeout(ask, EVERY);
})();
</script>
)";

} // namespace

QByteArray reloadScript(const QByteArray& versionPath, quint64 version)
{
    return QByteArray(kTemplate)
        .replace("VERSION", QByteArray::number(version))
        .replace("PATH", versionPath)
        .replace("EVERY", QByteArray::number(kAskEveryMs))
        .replace("AGAIN", QByteArray::number(kAskEveryMs * 4));
}

} // namespace serve
