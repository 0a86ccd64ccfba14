// Small helpers for the job tests: real scripts and batch files in temporary folders,
// and a work folder (TEMP) that points into one for the length of a test.
#pragma once

#include "core/places.h"
#include "support/testfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace orbivane::testing {

// An executable sh script with the given body.
inline void writeScript(const QString &path, const QByteArray &body)
{
    writeBytes(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    | QFile::ReadGroup | QFile::ExeGroup);
}

// Points TEMP at folder, makes the program's work folder in it where folder exists,
// and puts the old value back afterwards.
class ScopedWorkFolder
{
public:
    explicit ScopedWorkFolder(const QString &folder)
        : m_saved(qgetenv("TEMP"))
        , m_wasSet(qEnvironmentVariableIsSet("TEMP"))
    {
        qputenv("TEMP", QFile::encodeName(folder));
        QDir().mkdir(workFolder());
    }
    ~ScopedWorkFolder() { m_wasSet ? qputenv("TEMP", m_saved) : qunsetenv("TEMP"); }
    ScopedWorkFolder(const ScopedWorkFolder &) = delete;
    ScopedWorkFolder &operator=(const ScopedWorkFolder &) = delete;

private:
    QByteArray m_saved;
    bool m_wasSet;
};

// The arguments a recording script stored, one per NUL-terminated piece.
inline QList<QByteArray> recordedArguments(const QString &path)
{
    QList<QByteArray> arguments = readBytes(path).split('\0');
    if (!arguments.isEmpty() && arguments.last().isEmpty())
        arguments.removeLast();
    return arguments;
}

// A script body that records its arguments into argv.bin in its current folder.
inline const QByteArray kRecordArguments =
    "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > argv.bin\n";

} // namespace orbivane::testing
