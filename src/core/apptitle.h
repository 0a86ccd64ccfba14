// The application title: the caption of every message and input box that names no
// caption of its own. Program-wide; start-up sets it once from the product title.
#pragma once

#include <QString>

namespace orbivane {

inline constexpr char16_t kProductTitle[] = u"Orbivane";

const QString &applicationTitle();
void setApplicationTitle(const QString &title);

} // namespace orbivane
