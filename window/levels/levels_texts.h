#pragma once

#include "level/page_level/page_summary.h"

#include <QDateTime>
#include <QString>

// The texts of «Уровни игры»: a page's row, the window's status line and its messages.
namespace levels_texts {

// «230 × 150».
[[nodiscard]] QString sizeText(const level::PageSummary& summary);
// «maxbugs 20 · в начале 5»; a setting the page lacks shows as «—».
[[nodiscard]] QString bugsText(const level::PageSummary& summary);
// The check's count of each severity, «2 ошибки, 1 предупреждение», or «Замечаний нет».
[[nodiscard]] QString checkText(const level::PageSummary& summary);
// «изменена 12.03.2025 14:02», in the user's time zone; empty where the date is not known.
[[nodiscard]] QString changedText(const QDateTime& modified);

// The row's whole text on one line, for the tooltip and for screen readers.
[[nodiscard]] QString rowText(const QString& fileName, const level::PageSummary& summary,
                              const QDateTime& modified);

// While a page is being read.
[[nodiscard]] QString reading();
// The status line: how many pages the folder holds and how many of them hold a level.
[[nodiscard]] QString pagesCounted(int pages, int levels, int unread);
// Where nothing is listed yet: no page open and no folder chosen.
[[nodiscard]] QString noFolderYet();

// «Новый уровень…» and «Копия уровня» with neither a page selected nor one open.
[[nodiscard]] QString chooseSourceFirst();
// The new page's ins1() is of another form than the image row command's: replace it by hand.
[[nodiscard]] QString replaceIns1ByHand(const QString& fileName);

} // namespace levels_texts
