/*
 * Builds the Russian texts of the levels window. These are the pieces of a row (size, bug
 * settings, check count, date), the whole row joined into one line for tooltips, and the status
 * line and messages. The painted row and rowText share the same pieces, so both read alike.
 */
#include "window/levels/levels_texts.h"

#include "files/text_bridge.h"
#include "level/check/check_messages.h"
#include "level/counted.h"

#include <QLocale>

namespace levels_texts {
namespace {

QString number(const std::optional<int>& value)
{
    // A setting the page lacks shows as a dash rather than a number.
    return value ? QString::number(*value) : QStringLiteral("—");
}

} // namespace

QString sizeText(const level::PageSummary& summary)
{
    // Where no size is set, a fixed phrase stands in place of width × height.
    if (!summary.size) {
        return QStringLiteral("размер не задан");
    }
    return QStringLiteral("%1 × %2").arg(summary.size->width).arg(summary.size->height);
}

QString bugsText(const level::PageSummary& summary)
{
    return QStringLiteral("maxbugs %1 · в начале %2")
        .arg(number(summary.mostBugs), number(summary.bugsAtStart));
}

QString checkText(const level::PageSummary& summary)
{
    return fromUtf8(
        level::check_messages::summary(summary.errors, summary.warnings, summary.notes));
}

QString changedText(const QDateTime& modified)
{
    if (!modified.isValid()) {
        return {};
    }
    // The date uses the Russian locale and the user's local time, day first.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    return QStringLiteral("изменена ") +
           russian.toString(modified.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString rowText(const QString& fileName, const level::PageSummary& summary,
                const QDateTime& modified)
{
    // Parts are joined with « · »: the name, then the title if any. Next comes either the reason a
    // page holds no level, or its size, bugs and check count followed by any reason. The date
    // comes last, if known.
    QStringList parts{fileName};
    if (!summary.title.empty()) {
        parts << fromUtf8(summary.title);
    }
    if (!summary.holdsLevel) {
        parts << fromUtf8(summary.reason);
    } else {
        parts << sizeText(summary) << bugsText(summary) << checkText(summary);
        if (!summary.reason.empty()) {
            parts << fromUtf8(summary.reason);
        }
    }
    if (const QString changed = changedText(modified); !changed.isEmpty()) {
        parts << changed;
    }
    return parts.join(QStringLiteral(" · "));
}

QString reading()
{
    return QStringLiteral("Читается…");
}

QString pagesCounted(int pages, int levels, int unread)
{
    // An empty folder says so instead of counting. Otherwise level::counted declines the word for
    // the page count, and the number still being read is added only while it is above zero.
    if (pages == 0) {
        return QStringLiteral("В папке нет страниц игры (*.htm, *.html)");
    }
    const auto count = [](int value) { return static_cast<std::size_t>(value); };
    QString text = fromUtf8(level::counted(count(pages), "страница", "страницы", "страниц")) +
                   QStringLiteral(", с уровнем ") + QString::number(levels);
    if (unread > 0) {
        text += QStringLiteral(", читается ") + QString::number(unread);
    }
    return text;
}

QString noFolderYet()
{
    return QStringLiteral("Откройте страницу игры (Ctrl+O) или выберите папку с уровнями "
                          "(«Папка…»)");
}

QString chooseSourceFirst()
{
    return QStringLiteral("Выберите в списке страницу, с которой делать новую, или откройте "
                          "страницу игры.");
}

QString replaceIns1ByHand(const QString& fileName)
{
    return QStringLiteral("Функция ins1() в %1 написана иначе, чем её пишет «Сгенерировать теги "
                          "img», и редактор её не менял: замените её для новой ширины вручную.")
        .arg(fileName);
}

} // namespace levels_texts
