/*
 * Writes, on request, a tab-separated list of a window's named, visible controls with their
 * rectangles. The output goes through a QSaveFile, so the file appears only when commit succeeds.
 */
#include "controlmap.h"

#include <QAccessible>
#include <QSaveFile>
#include <QWidget>

namespace orbivane {

namespace {

QString accessibleName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

bool writeControlMap(QWidget *window, const QString &file)
{
    QSaveFile map(file);
    if (!map.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // findChildren returns every descendant, not just direct children.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = accessibleName(control).simplified();
        // Controls whose name is blank after simplifying, or which would not show with the window,
        // are left out.
        if (name.isEmpty() || !control->isVisibleTo(window))
            continue;
        // Positions are mapped to the window's coordinates, so nested controls get positions
        // relative to the window.
        const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
        map.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                      .arg(name)
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height())
                      .toUtf8());
    }
    return map.commit();
}

void writeControlMapIfAsked(QWidget *window)
{
    const QString file = qEnvironmentVariable(kControlMapVariable);
    // The result is dropped; a map that cannot be written leaves the start unchanged.
    if (!file.isEmpty())
        writeControlMap(window, file);
}

} // namespace orbivane
