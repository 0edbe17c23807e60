#pragma once

#include "window/recovery/recovery_store.h"
#include "window/recovery/recovery_writer.h"

#include <QObject>
#include <QTimer>
#include <vector>

class FieldSettings;
class PageActions;
class QPlainTextEdit;
class RecoveryBar;

// Keeps the text area's text in the recovery store while the editor runs, and offers back
// through the bar what earlier sessions left.
//
// The text is kept about a second after the first change that follows the last write,
// never on a keystroke itself, and once more at a clean close. The window only reads the
// text; the file is written on the writer's thread.
class RecoverySession : public QObject {
    Q_OBJECT

public:
    static constexpr int kKeepDelayMs = 1000;

    // pages names the page each kept text belongs to, and reopens it when a text is restored.
    // A text its page holds already is not offered (field gives the sizes' ranges).
    RecoverySession(const QString& folder, QPlainTextEdit& memo, RecoveryBar& bar,
                    PageActions& pages, const FieldSettings& field, QObject* parent);

    // Writes the text now when it changed since it was last kept, and waits until it is
    // written.
    void keepNow();
    // Keeps nothing of this session from now on, and waits until its file is gone: the text
    // is its page's, saved or given up.
    void forgetNow();

private:
    void textChanged();
    void keepChanges();
    void offerNext();
    void restore();
    void decline();

    RecoveryStore m_store;
    QPlainTextEdit& m_memo;
    RecoveryBar& m_bar;
    PageActions& m_pages;
    QTimer m_keepTimer;
    bool m_changed = false;
    std::vector<RecoveryOffer> m_offers;
    // Last, so that it is gone, its writes done, before the store.
    RecoveryWriter m_writer;
};
