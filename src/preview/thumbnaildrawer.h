// One PDF file open in poppler, its pages drawn thumbnail-sized as a viewer shows them
// now (their /Rotate included). Used from one thread at a time.
#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace Poppler {
class Document;
}

namespace orbivane {

// The longest side of a thumbnail, in pixels.
inline constexpr int kThumbnailSize = 160;

class ThumbnailDrawer
{
public:
    ThumbnailDrawer();
    ~ThumbnailDrawer();
    ThumbnailDrawer(const ThumbnailDrawer &) = delete;
    ThumbnailDrawer &operator=(const ThumbnailDrawer &) = delete;

    // Opens path in place of the file open before; why it cannot be shown, or nothing.
    std::optional<QString> open(const QString &path);
    // 0 while no file is open.
    int pageCount() const;
    // Page index (0-based) fitted into kThumbnailSize; a null image for no such page.
    QImage draw(int index) const;

private:
    std::unique_ptr<Poppler::Document> m_document;
};

} // namespace orbivane
