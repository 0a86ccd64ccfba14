// A page source the test drives: it records what the model asks for and delivers
// pages when told to, each a small picture whose top left corner is red.
#pragma once

#include "preview/pagesource.h"

#include <QColor>

namespace orbivane::testing {

class FakePageSource final : public PageSource
{
public:
    void open(const QString &path) override
    {
        opened.append(path);
        wanted.clear();
    }
    void want(const std::vector<int> &pages) override { wanted = pages; }

    // A page 20 wide and 10 high, white, its top left pixel red.
    static QImage page()
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixelColor(0, 0, Qt::red);
        return image;
    }
    // Draws every page wanted now, as the worker would.
    void drawWanted()
    {
        const std::vector<int> pages = std::exchange(wanted, {});
        for (const int page : pages)
            emit drawn(page, FakePageSource::page());
    }
    void finishOpening(int pageCount) { emit PageSource::opened(pageCount); }

    QStringList opened;
    std::vector<int> wanted;
};

} // namespace orbivane::testing
