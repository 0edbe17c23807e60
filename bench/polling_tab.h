#pragma once

#include "serve/reload_script.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <utility>

// A client of the editor's server that does what the game's tab does: it asks for the
// version every serve::kAskEveryMs and fetches the page once the version has changed, each
// page so fetched handed to onPage. It asks from start() until it goes.
class PollingTab {
public:
    PollingTab(const QUrl& page, std::function<void(const QByteArray&)> onPage)
        : m_page(page), m_version(page.resolved(QUrl(QStringLiteral("__krimby/version")))),
          m_onPage(std::move(onPage))
    {
    }
    PollingTab(const PollingTab&) = delete;
    PollingTab& operator=(const PollingTab&) = delete;

    void start() { ask(); }

private:
    void ask()
    {
        QNetworkReply* reply = m_network.get(QNetworkRequest(m_version));
        QObject::connect(reply, &QNetworkReply::finished, &m_network, [this, reply] {
            reply->deleteLater();
            const QByteArray answer = reply->readAll();
            const bool changed = !m_known.isEmpty() && answer != m_known;
            m_known = answer;
            if (!changed) {
                askLater();
                return;
            }
            QNetworkReply* page = m_network.get(QNetworkRequest(m_page));
            QObject::connect(page, &QNetworkReply::finished, &m_network, [this, page] {
                page->deleteLater();
                m_onPage(page->readAll());
                askLater();
            });
        });
    }
    void askLater()
    {
        QTimer::singleShot(serve::kAskEveryMs, &m_network, [this] { ask(); });
    }

    QUrl m_page;
    QUrl m_version;
    std::function<void(const QByteArray&)> m_onPage;
    QNetworkAccessManager m_network;
    QByteArray m_known;
};
