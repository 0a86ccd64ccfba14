#include "thumbnaildrawer.h"

#include <poppler-qt6.h>

#include <algorithm>

namespace orbivane {

ThumbnailDrawer::ThumbnailDrawer()
{
    // A damaged file is said to be so once, by open(); poppler's own complaints would
    // only fill the terminal the program was started from.
    Poppler::setDebugErrorFunction([](const QString &, const QVariant &) {}, QVariant());
}

ThumbnailDrawer::~ThumbnailDrawer() = default;

std::optional<QString> ThumbnailDrawer::open(const QString &path)
{
    m_document.reset();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document)
        return QStringLiteral("it cannot be read as a PDF file");
    if (document->isLocked())
        return QStringLiteral("it needs a password");
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    m_document = std::move(document);
    return std::nullopt;
}

int ThumbnailDrawer::pageCount() const
{
    return m_document ? m_document->numPages() : 0;
}

QImage ThumbnailDrawer::draw(int index) const
{
    if (!m_document || index < 0 || index >= m_document->numPages())
        return {};
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    if (!page)
        return {};
    const QSizeF size = page->pageSizeF(); // points, as the page is shown
    const double longest = std::max(size.width(), size.height());
    const double dpi = longest > 0 ? 72.0 * kThumbnailSize / longest : 72.0;
    QImage image = page->renderToImage(dpi, dpi);
    // A page drawn larger than its size says is still held no larger.
    if (image.width() > kThumbnailSize || image.height() > kThumbnailSize)
        image = image.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

} // namespace orbivane
