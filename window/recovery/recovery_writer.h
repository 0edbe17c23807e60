#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class RecoveryStore;

// Writes the texts it is given into a recovery store on a thread of its own, so that the
// file system never holds up the window. A text given while another is being written
// waits, and a newer one replaces it: only the latest text matters.
class RecoveryWriter : public QObject {
    Q_OBJECT

public:
    explicit RecoveryWriter(RecoveryStore& store, QObject* parent = nullptr);
    // Writes what is still waiting first.
    ~RecoveryWriter() override;
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // Returns at once; the text is written soon after.
    void write(std::string text, QString pagePath);
    // Waits until every text given is written.
    void finish();
    // False once a write failed: nothing more is written.
    [[nodiscard]] bool isOn() const noexcept { return m_on; }

signals:
    // A write failed; sent once, to the writer's own thread.
    void turnedOff();

private:
    struct Pending {
        std::string text;
        QString pagePath;
    };

    void run();

    RecoveryStore& m_store;
    std::atomic<bool> m_on;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Pending> m_next;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
};
