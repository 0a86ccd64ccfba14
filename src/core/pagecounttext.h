// A number of pages in words: "1 page", "12 pages".
#pragma once

#include <QString>

namespace orbivane {

inline QString pageCountText(int count)
{
    return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count);
}

} // namespace orbivane
