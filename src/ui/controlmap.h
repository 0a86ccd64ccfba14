// For scripts that drive the window from outside (the end-to-end tests): where each
// control is, by the name a screen reader announces it by. Written only when the
// environment names a file for it; a normal start never writes anything.
#pragma once

#include <QString>

class QWidget;

namespace orbivane {

// The environment variable that names the file.
inline constexpr char kControlMapVariable[] = "ORBIVANE_CONTROL_MAP";

// One line per visible, named control of window and its children: the accessible
// name, then the control's rectangle in window coordinates (x, y, width, height),
// separated by tabs; written whole through a temporary file. False when it could
// not be written.
bool writeControlMap(QWidget *window, const QString &file);

// Writes the map for window when kControlMapVariable names a file.
void writeControlMapIfAsked(QWidget *window);

} // namespace orbivane
