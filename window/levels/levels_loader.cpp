/*
 * Runs the levels window's disk and drawing work on a private thread pool and hands each answer
 * back as a signal on the loader's own thread. Every request goes through run, which queues the
 * work at a priority and posts the result back through a queued call to this object. Card and text
 * requests draw at twice the picture box and then scale down to fit it.
 */
#include "window/levels/levels_loader.h"

#include "picture/game_pictures.h"
#include "picture/picture_folder.h"

#include <QThread>

namespace {

// What the pool takes first: a listing is what the user waits for, then the edited text.
enum Priority { CardPriority = 0, TextPriority = 1, ListPriority = 2 };

// card with its picture filling box (drawn within twice that).
PageCard fitted(PageCard card, QSize box)
{
    // A null picture, as for a page without a level, is passed on unchanged. Otherwise its size is
    // scaled to the box with proportions kept, up or down: e.g. 368 × 200 into 184 × 120 gives 184
    // × 100.
    if (!card.picture.isNull()) {
        const QSize size = card.picture.size().scaled(box, Qt::KeepAspectRatio);
        card.picture = card.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return card;
}

// The document's raw text as the level core reads a page: UTF-8, LF line breaks.
std::string pageText(QString rawText)
{
    // The raw text marks paragraph ends with U+2029 and may hold U+2028. Both become LF before the
    // UTF-8 conversion.
    rawText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    rawText.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return rawText.toStdString();
}

} // namespace

LevelsLoader::LevelsLoader(QSize box, QObject* parent) : QObject(parent), m_box(box)
{
    // At least one thread, even where Qt cannot tell the number of cores.
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

LevelsLoader::~LevelsLoader()
{
    // clear drops the jobs still queued, so the wait covers only those already running. Answers
    // they post to this object are discarded with it.
    m_pool.clear();
    m_pool.waitForDone();
}

template <typename Work, typename Deliver>
void LevelsLoader::run(int priority, Work work, Deliver deliver)
{
    m_pool.start(
        [this, work = std::move(work), deliver = std::move(deliver)]() mutable {
            // work runs on the pool's thread and only builds the answer. deliver runs after the
            // queued hop, on this object's thread, and is the only part that is handed the loader.
            auto answer = work();
            // Queued to this object: dropped with it, were it to go before the answer comes.
            QMetaObject::invokeMethod(
                this,
                [this, deliver = std::move(deliver), answer = std::move(answer)]() mutable {
                    deliver(*this, std::move(answer));
                },
                Qt::QueuedConnection);
        },
        priority);
}

void LevelsLoader::list(quint64 generation, const QString& folder)
{
    run(
        ListPriority, [folder] { return listPageFolder(folder); },
        [generation](LevelsLoader& loader, PageFolder listed) {
            emit loader.listed(generation, listed);
        });
}

void LevelsLoader::readPictures(quint64 generation, const QString& folder)
{
    run(
        ListPriority,
        [folder] {
            return std::make_shared<const GamePictures>(loadGamePictures(folder).pictures);
        },
        [generation](LevelsLoader& loader, const Pictures& pictures) {
            emit loader.picturesRead(generation, pictures);
        });
}

void LevelsLoader::readCard(quint64 generation, const FolderPage& page, quint64 stamp,
                            const Pictures& pictures)
{
    run(
        CardPriority,
        [path = page.path, box = m_box, pictures] {
            // The card is drawn at twice the box, then fitted scales its picture down to the box
            // itself.
            return fitted(pageCard(path, box * 2, pictures), box);
        },
        [generation, fileName = page.fileName, stamp](LevelsLoader& loader, const PageCard& card) {
            emit loader.cardRead(generation, fileName, stamp, card);
        });
}

void LevelsLoader::readText(quint64 generation, const QString& rawText, const Pictures& pictures)
{
    run(
        TextPriority,
        [rawText, box = m_box, pictures] {
            return fitted(pageCardOfText(pageText(rawText), box * 2, pictures), box);
        },
        [generation](LevelsLoader& loader, const PageCard& card) {
            emit loader.textRead(generation, card);
        });
}
