// Pages drawn by poppler's Qt 6 binding in a worker thread of their own. The worker
// holds the one open document; each request replaces the pages still waiting, so
// scrolling through a long file never builds up a queue of pages no longer in sight.
#pragma once

#include "pagesource.h"
#include "thumbnaildrawer.h"

#include <QThread>

#include <memory>

namespace orbivane {

class PopplerPageSource final : public PageSource
{
    Q_OBJECT
public:
    explicit PopplerPageSource(QObject *parent = nullptr);
    ~PopplerPageSource() override;

    void open(const QString &path) override;
    void want(const std::vector<int> &pages) override;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    QThread m_thread;
    QObject *m_worker = nullptr; // lives in m_thread
};

} // namespace orbivane
