#include "window/recovery/recovery_session.h"

#include "window/document/memo_text.h"
#include "window/open_save/page_actions.h"
#include "window/recovery/page_holds_text.h"
#include "window/recovery/recovery_bar.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextDocument>

RecoverySession::RecoverySession(const QString& folder, QPlainTextEdit& memo, RecoveryBar& bar,
                                 PageActions& pages, const FieldSettings& field, QObject* parent)
    : QObject(parent), m_store(folder), m_memo(memo), m_bar(bar), m_pages(pages), m_writer(m_store)
{
    m_keepTimer.setSingleShot(true);
    m_keepTimer.setInterval(kKeepDelayMs);
    connect(&m_keepTimer, &QTimer::timeout, this, &RecoverySession::keepChanges);
    connect(&m_writer, &RecoveryWriter::turnedOff, this, &RecoverySession::offerNext);
    connect(m_memo.document(), &QTextDocument::contentsChanged, this,
            &RecoverySession::textChanged);
    connect(&m_bar, &RecoveryBar::restoreClicked, this, &RecoverySession::restore);
    connect(&m_bar, &RecoveryBar::declineClicked, this, &RecoverySession::decline);

    // The writer turns off only from on, once: the bar says so once.
    if (m_store.isOn()) {
        m_store.removeStale();
        // A text its page holds already would bring nothing back: it goes, unoffered.
        for (RecoveryOffer& offer : m_store.takeOffers()) {
            if (pageHoldsText(offer.recovery, field)) {
                RecoveryStore::dismiss(std::move(offer));
            } else {
                m_offers.push_back(std::move(offer));
            }
        }
    }
    offerNext();
}

void RecoverySession::textChanged()
{
    m_changed = true;
    if (!m_keepTimer.isActive()) {
        m_keepTimer.start();
    }
}

void RecoverySession::keepChanges()
{
    m_keepTimer.stop();
    if (!m_changed || !m_writer.isOn()) {
        return;
    }
    m_changed = false;
    m_writer.write(memo::wholeText(m_memo), m_pages.path());
}

void RecoverySession::keepNow()
{
    keepChanges();
    m_writer.finish();
}

void RecoverySession::forgetNow()
{
    m_keepTimer.stop();
    m_changed = false;
    m_writer.write({}, {});
    m_writer.finish();
}

void RecoverySession::offerNext()
{
    // Where the bar goes away under the user's click, they carry on in the text area.
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && m_bar.isAncestorOf(focus) && m_offers.empty()) {
        m_memo.setFocus();
    }
    if (!m_offers.empty()) {
        m_bar.showOffer(m_offers.front().recovery, static_cast<qsizetype>(m_offers.size()) - 1);
    } else if (!m_writer.isOn()) {
        m_bar.showRecoveryOff(m_store.folder());
    } else {
        m_bar.hideOffer();
    }
}

void RecoverySession::restore()
{
    if (m_offers.empty()) {
        return;
    }
    // The text goes into its own page or into none, never into another page left open
    // where a save would write it. A cancel here keeps the offer.
    if (!m_pages.mayClose()) {
        return;
    }
    RecoveryOffer offer = std::move(m_offers.front());
    m_offers.erase(m_offers.begin());

    const QString pagePath = offer.recovery.pagePath;
    m_pages.closePage();
    const bool reopened =
        !pagePath.isEmpty() && QFileInfo(pagePath).isFile() && m_pages.open(pagePath);
    memo::replaceWholeText(m_memo, offer.recovery.text);
    // The earlier file goes only once this editor's own file holds the text.
    m_changed = true;
    keepNow();
    if (m_writer.isOn()) {
        RecoveryStore::dismiss(std::move(offer));
    }
    offerNext();
    if (!pagePath.isEmpty() && !reopened) {
        m_bar.showNote(QStringLiteral("Страница «%1» не найдена; текст открыт без файла.")
                           .arg(QFileInfo(pagePath).fileName()));
    }
}

void RecoverySession::decline()
{
    if (m_offers.empty()) {
        return;
    }
    RecoveryStore::dismiss(std::move(m_offers.front()));
    m_offers.erase(m_offers.begin());
    offerNext();
}
