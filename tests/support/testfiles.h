// Small helpers for tests that work on real files in temporary folders.
#pragma once

#include <QByteArray>
#include <QString>

namespace orbivane::testing {

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
QString corpusFile(const QString &name);

} // namespace orbivane::testing
