/*
 * Runs one thread that writes the latest pending text into the store. write replaces m_next under
 * the mutex and wakes the thread, finish waits on m_idle, and the destructor sets m_stopping and
 * joins.
 */
#include "window/recovery/recovery_writer.h"

#include "window/recovery/recovery_store.h"

RecoveryWriter::RecoveryWriter(RecoveryStore& store, QObject* parent)
    : QObject(parent), m_store(store), m_on(store.isOn()), m_thread([this] { run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void RecoveryWriter::write(std::string text, QString pagePath)
{
    if (!m_on) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_next = Pending{std::move(text), std::move(pagePath)};
    }
    m_wake.notify_one();
}

void RecoveryWriter::finish()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_next && !m_writing; });
}

void RecoveryWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The loop returns only when stopping with nothing pending, so a text given before
        // destruction is still written.
        m_wake.wait(lock, [this] { return m_next || m_stopping; });
        if (!m_next) {
            return;
        }
        const Pending pending = std::move(*m_next);
        m_next.reset();
        m_writing = true;
        // The mutex is released during the file write, so write can replace m_next without waiting
        // for the disk.
        lock.unlock();
        const bool kept = m_on && m_store.keep(pending.text, pending.pagePath);
        lock.lock();
        m_writing = false;
        // Only the first failure's exchange sees true, so turnedOff is sent once.
        if (!kept && m_on.exchange(false)) {
            emit turnedOff();
        }
        m_idle.notify_all();
    }
}
