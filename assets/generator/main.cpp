// Draws the program's own assets into the program folder: the icon, the hand and
// drag pointers, and the sample PDF files; and, given a second folder, the icon for
// the desktop's icon theme (what the install puts under share/icons).
//
//     orbivane_assets <program folder> [<icon theme folder>]
#include "images.h"
#include "pointerfiles.h"
#include "samples.h"
#include "themeicons.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <exception>

namespace {

void save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void savePng(const QString &path, const QImage &image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: orbivane_assets <program folder> [<icon theme folder>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        if (!QDir().mkpath(folder + QStringLiteral("/Samples")))
            throw std::runtime_error("cannot create the Samples folder");
        savePng(folder + QStringLiteral("/orbivane.png"), programIcon(256));
        save(folder + QStringLiteral("/HAND-M.CUR"),
             cursorFile(handPointer(), handPointerHotSpot()));
        save(folder + QStringLiteral("/drag.ico"), iconFile(dragPointer()));
        writeSamples(folder + QStringLiteral("/Samples"));
        if (argc == 3)
            writeThemeIcons(QString::fromLocal8Bit(argv[2]),
                            QStringLiteral("app.orbivane.Orbivane"));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "orbivane_assets: %s\n", error.what());
        return 1;
    }
    return 0;
}
