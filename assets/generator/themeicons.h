// The program icon for the desktop's icon theme: the scalable SVG and the PNG sizes
// that desktops look up, in the layout of the hicolor theme.
#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

// The sizes a hicolor theme holds as PNGs, in pixels.
inline constexpr std::initializer_list<int> kThemeIconSizes = {16, 22,  24,  32, 48,
                                                               64, 128, 256, 512};

// The icon as an SVG document of 256 x 256 user units.
QByteArray programIconSvg();

// Writes <themeFolder>/hicolor/scalable/apps/<name>.svg and
// <themeFolder>/hicolor/<n>x<n>/apps/<name>.png for every size above; throws
// std::runtime_error when a file cannot be written.
void writeThemeIcons(const QString &themeFolder, const QString &name);
