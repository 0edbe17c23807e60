/*
 * Works out what the versions list shows. figureVersions reads the text's level once with
 * textLevel, then calls versionFigures for each version in order: it reads the kept file, decodes
 * the page, splits its level, draws a thumbnail and counts the changed cells against the text.
 * When a step fails, it ends that version's figures with a message, and the fields the later steps
 * fill stay empty. Results go into a shared promise at their version's index, so a watcher can
 * take each as it comes.
 */
#include "window/versions/version_figures.h"

#include "files/text_bridge.h"
#include "level/changes/changed_cells.h"
#include "level/counted.h"
#include "page/page_codec.h"
#include "page/page_sizes.h"
#include "picture/level_picture.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace {

// The level of a whole text (UTF-8, LF breaks): its page's poleLen and poleVs split its array,
// else sizes.
std::optional<level::LevelInText> levelOf(std::string text, page::FieldSizes sizes)
{
    // Given sizes are passed on only when the page names none of its own; otherwise nullopt lets
    // levelInText use the page's.
    const std::optional<page::FieldSizes> own =
        page::assignedSizes(std::string_view(text)).has_value() ? std::nullopt
                                                                : std::optional(sizes);
    auto found = level::levelInText(std::move(text), own);
    if (auto* level = std::get_if<level::LevelInText>(&found)) {
        return std::move(*level);
    }
    return std::nullopt;
}

QString changedText(std::size_t cells, const level::LevelCodes& version,
                    const level::LocatedGrid& now)
{
    // Zero changed cells reads as the same as the text. Differing fields add the version's size,
    // e.g. a 40 × 20 version against a 30 × 20 text gets ", поле 40 × 20".
    QString text = cells == 0 ? QStringLiteral("как в тексте")
                              : fromUtf8(level::counted(cells, "клетка", "клетки", "клеток"));
    if (version.width != now.width() || version.height != now.height()) {
        text += QStringLiteral(", поле %1 × %2").arg(version.width).arg(version.height);
    }
    return text;
}

} // namespace

std::optional<level::LevelInText> textLevel(const QString& text, page::FieldSizes sizes)
{
    // As the size settings split it, whatever the page names: what the base of «Изменения»
    // is compared with.
    auto found = level::levelInText(utf8(text), sizes);
    if (auto* level = std::get_if<level::LevelInText>(&found)) {
        return std::move(*level);
    }
    return std::nullopt;
}

VersionFigures versionFigures(const PageVersions::Version& version,
                              const std::optional<level::LevelInText>& now, page::FieldSizes sizes,
                              QSize box)
{
    VersionFigures figures;
    const auto read = PageVersions::read(version);
    if (const auto* failed = std::get_if<page::Failure>(&read)) {
        figures.text = fromUtf8(failed->message);
        return figures;
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    auto decoded =
        page::readPage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* failed = std::get_if<page::Failure>(&decoded)) {
        figures.text = fromUtf8(failed->message);
        return figures;
    }
    const std::optional<level::LevelInText> level =
        levelOf(std::move(std::get<page::OpenedPage>(decoded).text), sizes);
    if (!level) {
        figures.text = QStringLiteral("нет уровня");
        return figures;
    }
    // The level and picture are kept even when the text has no level, so the list still shows the
    // picture.
    figures.level = level::levelCodes(level->grid, level->text);
    figures.picture = level_picture::thumbnail(level->grid, level->text, box);
    if (!now) {
        figures.text = QStringLiteral("в тексте нет уровня");
        return figures;
    }
    level::ChangedCells changed(*figures.level);
    changed.compare(now->grid, now->text);
    figures.changedCells = changed.count();
    figures.text = changedText(changed.count(), *figures.level, now->grid);
    return figures;
}

QFuture<VersionFigures> figureVersions(std::vector<PageVersions::Version> versions, QString text,
                                       page::FieldSizes sizes, QSize box)
{
    // Shared with the task: the promise outlives whoever holds the future.
    auto promise = std::make_shared<QPromise<VersionFigures>>();
    QFuture<VersionFigures> future = promise->future();
    // Started before the future is returned, so that a watcher sees it running from the outset.
    promise->start();
    QThreadPool::globalInstance()->start([promise, versions = std::move(versions),
                                          text = std::move(text), sizes, box] {
        const std::optional<level::LevelInText> now = textLevel(text, sizes);
        // Cancellation is checked only between versions, so the version in hand is always finished
        // first.
        for (std::size_t i = 0; i < versions.size() && !promise->isCanceled(); ++i) {
            promise->addResult(versionFigures(versions[i], now, sizes, box), static_cast<int>(i));
        }
        // Called on cancellation too, so that the future always reaches its finished state.
        promise->finish();
    });
    return future;
}
