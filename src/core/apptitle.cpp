/*
 * Keeps the program-wide caption in a function-local static. It is set to the product title on
 * first use, and setApplicationTitle overwrites it for every later reader.
 */
#include "apptitle.h"

namespace orbivane {

namespace {
QString &titleStorage()
{
    static QString title = QString::fromUtf16(kProductTitle);
    return title;
}
} // namespace

const QString &applicationTitle()
{
    return titleStorage();
}

void setApplicationTitle(const QString &title)
{
    titleStorage() = title;
}

} // namespace orbivane
