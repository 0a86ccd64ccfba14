/*
 * Writes the program icon into a hicolor theme folder: one scalable SVG, recorded by running
 * drawProgramIcon on a QSvgGenerator, and one PNG per entry of kThemeIconSizes, rendered through
 * programIcon. Every file goes through save, which creates its folder first and writes through
 * QSaveFile.
 */
#include "themeicons.h"

#include "images.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <stdexcept>

namespace {

void save(const QString &path, const QByteArray &bytes)
{
    // section with -2 keeps everything before the last slash, so for
    // .../hicolor/48x48/apps/name.png it creates .../hicolor/48x48/apps.
    if (!QDir().mkpath(path.section(u'/', 0, -2)))
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a PNG icon");
    return bytes;
}

} // namespace

QByteArray programIconSvg()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Orbivane"));
    svg.setDescription(QStringLiteral("A page turning under a circular arrow"));
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    drawProgramIcon(painter);
    painter.end();
    // The generator gives the size in millimetres; a theme icon is sized in pixels.
    QString document = QString::fromUtf8(bytes);
    // Rewrites only the root tag's width and height; the 256 x 256 view box set above keeps the
    // drawing's own units.
    document.replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
                     QStringLiteral("<svg width=\"256\" height=\"256\""));
    return document.toUtf8();
}

void writeThemeIcons(const QString &themeFolder, const QString &name)
{
    const QString hicolor = themeFolder + QStringLiteral("/hicolor/");
    save(hicolor + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"),
         programIconSvg());
    for (const int size : kThemeIconSizes) {
        // Both %1 take the size, giving for example 48x48/apps/.
        save(hicolor + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png"),
             pngOf(programIcon(size)));
    }
}
