#pragma once

#include "files/page_folder.h"
#include "picture/page_card.h"

#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <memory>

class GamePictures;

// Everything «Уровни игры» reads from disk or draws, done off the window's thread, each
// answer delivered back to it as a signal: a folder's pages listed, its game pictures read,
// a page's card, and the card of the text being edited. Each request carries the listing it
// belongs to (generation), so that the window can drop answers about a folder it left.
class LevelsLoader : public QObject {
    Q_OBJECT

public:
    using Pictures = std::shared_ptr<const GamePictures>;

    // box: what every picture fills.
    explicit LevelsLoader(QSize box, QObject* parent = nullptr);
    // Drops what has not started and waits for what has (a page a thread at most).
    ~LevelsLoader() override;

    // As many as this many cards are read at once: one a core.
    [[nodiscard]] int threads() const { return m_pool.maxThreadCount(); }

    void list(quint64 generation, const QString& folder);
    void readPictures(quint64 generation, const QString& folder);
    // The card's picture fills box, its proportions kept: drawn within twice the box, whole
    // pixels a cell where the field fits, then scaled down smoothly.
    void readCard(quint64 generation, const FolderPage& page, quint64 stamp,
                  const Pictures& pictures);
    // rawText: the text area's document as QTextDocument::toRawText() gives it.
    void readText(quint64 generation, const QString& rawText, const Pictures& pictures);

signals:
    void listed(quint64 generation, const PageFolder& folder);
    void picturesRead(quint64 generation, const LevelsLoader::Pictures& pictures);
    void cardRead(quint64 generation, const QString& fileName, quint64 stamp, const PageCard& card);
    void textRead(quint64 generation, const PageCard& card);

private:
    // Runs work on a thread of the pool; the answer it gives is emitted by deliver on this
    // object's thread.
    template <typename Work, typename Deliver> void run(int priority, Work work, Deliver deliver);

    QSize m_box;
    QThreadPool m_pool;
};
