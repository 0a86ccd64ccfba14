/*
 * Runs a PageWorker in a thread of its own and reaches it only through queued calls, while the
 * wanted pages and the generation live in Shared under its mutex. open raises the generation and
 * empties the wanted list before queuing the open, so the worker skips stale opens and a drawing
 * pass for an older file stops at its next check. Every answer carries the generation it was made
 * for and is dropped here unless that generation is still current. want replaces the wanted pages
 * and queues a drawing pass.
 */
#include "popplerpagesource.h"

#include "pageworker.h"

#include <QMetaObject>

namespace orbivane {

PopplerPageSource::PopplerPageSource(QObject *parent)
    : PageSource(parent)
    , m_shared(std::make_shared<Shared>())
{
    auto *worker = new PageWorker(m_shared);
    worker->moveToThread(&m_thread);
    // The worker has no parent, so it is deleted once the thread's event loop has stopped.
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    // The worker's answers are for the file open now only.
    const auto current = [this](quint64 generation) {
        const std::lock_guard lock(m_shared->mutex);
        return generation == m_shared->generation;
    };
    connect(worker, &PageWorker::opened, this, [this, current](quint64 generation, int pages) {
        if (current(generation))
            emit opened(pages);
    });
    connect(worker, &PageWorker::openFailed, this,
            [this, current](quint64 generation, const QString &why) {
                if (current(generation))
                    emit openFailed(why);
            });
    connect(worker, &PageWorker::drawn, this,
            [this, current](quint64 generation, int page, const QImage &image) {
                if (current(generation))
                    emit drawn(page, image);
            });
    m_worker = worker;
    m_thread.setObjectName(QStringLiteral("PreviewPages"));
    m_thread.start(QThread::LowPriority);
}

PopplerPageSource::~PopplerPageSource()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        // Raising the generation and emptying the list first makes a drawing pass stop after the
        // page it is on, so wait() does not sit through a long list.
        ++m_shared->generation;
        m_shared->wanted.clear();
    }
    m_thread.quit();
    m_thread.wait();
}

void PopplerPageSource::open(const QString &path)
{
    quint64 generation = 0;
    {
        const std::lock_guard lock(m_shared->mutex);
        // For example, going from 4 to 5 means that opened or drawn answers tagged 4 and still
        // queued are dropped by current.
        generation = ++m_shared->generation;
        m_shared->wanted.clear();
    }
    auto *worker = static_cast<PageWorker *>(m_worker);
    QMetaObject::invokeMethod(
        worker, [worker, path, generation] { worker->openDocument(path, generation); },
        Qt::QueuedConnection);
}

void PopplerPageSource::want(const std::vector<int> &pages)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        // The new list replaces the old one rather than adding to it. If an earlier pass has
        // already drained the list, the queued drawWanted finds it empty and returns.
        m_shared->wanted.assign(pages.begin(), pages.end());
    }
    auto *worker = static_cast<PageWorker *>(m_worker);
    QMetaObject::invokeMethod(
        worker, [worker] { worker->drawWanted(); }, Qt::QueuedConnection);
}

} // namespace orbivane
