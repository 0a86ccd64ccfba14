// The effective rotation of every page of a PDF, as a viewer shows it, read by
// poppler's pdfinfo. Under wine pdfinfo is the host's program: wine starts it without
// a process to wait for, so a host shell runs it and leaves its output in a file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

namespace orbivane::testing {

#ifdef _WIN32
// A Windows path as the host names it (wine's own translation).
inline QString hostPath(const QString &path)
{
    using UnixName = char *(__cdecl *)(const wchar_t *);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void *>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        return path;
    char *name = unixName(reinterpret_cast<const wchar_t *>(path.utf16()));
    if (!name)
        return path;
    const QString host = QString::fromLocal8Bit(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return host;
}
#endif

// pdfinfo's report on pages first to last of pdf; empty when it could not be read.
inline QByteArray pdfinfoPages(const QString &pdf, int last)
{
    const QStringList arguments{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                QString::number(last)};
#ifdef _WIN32
    QTemporaryDir scratch;
    const QString report = scratch.filePath(QStringLiteral("report"));
    QStringList shellArguments{
        QStringLiteral("-c"),
        QStringLiteral("pdfinfo \"$@\" > \"$0.part\" 2>/dev/null && mv \"$0.part\" \"$0\""),
        hostPath(report)};
    shellArguments << arguments << hostPath(pdf);
    // Detached: wine gives nothing to wait for, and a QProcess would end the shell.
    QProcess::startDetached(QStringLiteral("Z:\\bin\\sh"), shellArguments);
    for (int waited = 0; waited < 10000 && !QFile::exists(report); waited += 10)
        QThread::msleep(10);
    QFile file(report);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
#else
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), arguments + QStringList{pdf});
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
        return {};
    return pdfinfo.readAllStandardOutput();
#endif
}

inline QList<int> pageRotations(const QString &pdf)
{
    const QByteArray report = pdfinfoPages(pdf, 100000);
    // Nothing to compare is a failure, never two empty lists that agree.
    if (report.isEmpty())
        ADD_FAILURE() << "pdfinfo could not read " << pdf.toStdString();
    QList<int> rotations;
    static const QRegularExpression line(QStringLiteral("^Page +\\d+ rot: +(\\d+)\\r?$"),
                                         QRegularExpression::MultilineOption);
    auto matches = line.globalMatch(QString::fromUtf8(report));
    while (matches.hasNext())
        rotations.append(matches.next().captured(1).toInt());
    return rotations;
}

} // namespace orbivane::testing
