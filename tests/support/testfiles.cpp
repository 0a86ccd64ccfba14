/*
 * Qt-side file helpers for tests: reading and writing whole files, throwing runtime_error with the
 * path when that fails. corpusFile prefixes the corpus folder when the build defines one.
 */
#include "testfiles.h"

#include <QFile>

#include <stdexcept>

namespace orbivane::testing {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure just as a failed open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString corpusFile(const QString &name)
{
#ifdef ORBIVANE_CORPUS_DIR
    return QStringLiteral(ORBIVANE_CORPUS_DIR "/") + name;
#else
    // Without a corpus folder defined, the name is used as given.
    return name;
#endif
}

} // namespace orbivane::testing
