// Where a preview's pages come from: a file is opened and its pages drawn on request,
// away from the window's thread; what is drawn arrives as signals. The thumbnail
// model talks only to this interface, so its tests hand it pages of their own.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <vector>

namespace orbivane {

class PageSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens path; answers with opened() or openFailed(). Pages asked for before belong
    // to the file that was open and are never delivered.
    virtual void open(const QString &path) = 0;
    // The pages (0-based) to draw now, most wanted first, in place of those asked for
    // before and not yet drawn.
    virtual void want(const std::vector<int> &pages) = 0;

signals:
    void opened(int pageCount);
    void openFailed(const QString &why);
    // A page as it is now, /Rotate included, scaled to fit a thumbnail.
    void drawn(int page, const QImage &image);
};

} // namespace orbivane
