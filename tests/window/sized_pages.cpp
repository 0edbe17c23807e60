/*
 * Builds the raw bytes of game pages of a chosen field size for the window's tests. gamePage
 * writes a fixed HTML frame around a script holding poleLen, poleVs, an optional ins1() line and
 * the level line, with CR LF after every line. The Ins1 value picks the ins1() line, and the
 * shorter overload fills the field from testkit::fieldCodes for its size.
 */
#include "tests/window/sized_pages.h"

#include "testkit/level_texts.h"

#include <span>

namespace sized_pages {
namespace {

// "Кримбы" in Windows-1251.
const QByteArray kKrimby1251("\xCA\xF0\xE8\xEC\xE1\xFB");

QByteArray number(int value)
{
    return QByteArray::number(value);
}

} // namespace

QByteArray levelLine(const std::vector<int>& codes)
{
    return QByteArray::fromStdString(testkit::arrayForm(std::span<const int>(codes))) + ";";
}

QByteArray otherIns1()
{
    return "function ins1() { for (var i = 0; i < poleLen; i++) draw(i); }";
}

QByteArray gamePage(int width, int height, const std::vector<int>& codes, Ins1 ins1, int ins1Width)
{
    QByteArray function;
    switch (ins1) {
    case Ins1::ImageRow:
        function =
            QByteArray::fromStdString(testkit::ins1Drawing(ins1Width > 0 ? ins1Width : width)) +
            "\r\n";
        break;
    case Ins1::Other:
        function = otherIns1() + "\r\n";
        break;
    // Leaves function empty, so the page has no ins1() line at all, not even a blank one.
    case Ins1::Absent:
        break;
    }
    return "<html>\r\n<head><title>" + kKrimby1251 + "</title></head>\r\n<body>\r\n" +
           "<div id=\"rr\"></div>\r\n<script>\r\nvar poleLen=" + number(width) +
           "; var poleVs=" + number(height) + ";\r\nvar maxbugs=20;\r\n" + function +
           levelLine(codes) + "\r\nBugs.ReCreateAll(5);\r\n</script>\r\n<p>" + kKrimby1251 +
           "</p>\r\n</body>\r\n</html>\r\n";
}

QByteArray gamePage(int width, int height, Ins1 ins1)
{
    return gamePage(width, height, testkit::fieldCodes(width, height), ins1);
}

} // namespace sized_pages
