// The effective rotation of every page of a PDF, as a viewer shows it, read by
// poppler's pdfinfo. Under wine pdfinfo is the host's program, run by a host shell
// that leaves its report in a file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include "job/argumentquoting.h"
#include "support/testfiles.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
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
    const QString host = QString::fromUtf8(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return host;
}

// A host path as wine names it.
inline QString dosName(const char *path)
{
    using DosName = wchar_t *(__cdecl *)(const char *);
    const auto dosName = reinterpret_cast<DosName>(reinterpret_cast<void *>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    wchar_t *name = dosName ? dosName(path) : nullptr;
    if (!name)
        return QString::fromUtf8(path);
    const QString dos = QString::fromWCharArray(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return dos;
}
#endif

// pdfinfo's report on pages first to last of pdf; empty when it could not be read.
inline QByteArray pdfinfoPages(const QString &pdf, int last)
{
    const QStringList arguments{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                QString::number(last)};
#ifdef _WIN32
    // Started as the console suite starts the host's programs: through the host's
    // /bin/sh by its wine name, without CREATE_NO_WINDOW (wine gives a host program
    // nothing to wait for then); the shell moves the report into place when pdfinfo
    // is done, so a report that exists is whole.
    QTemporaryDir scratch;
    const QString report = scratch.filePath(QStringLiteral("report"));
    QStringList command{
        dosName("/bin/sh"), QStringLiteral("-c"),
        QStringLiteral("pdfinfo \"$@\" > \"$0.part\" 2>/dev/null; mv \"$0.part\" \"$0\""),
        hostPath(report)};
    command << arguments << hostPath(pdf);
    QStringList quoted;
    for (const QString &argument : command)
        quoted << QuotedProgramArgument(argument);
    std::wstring line = quoted.join(u' ').toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return {};
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    for (int waited = 0; waited < 30000 && !QFile::exists(report); waited += 10)
        QThread::msleep(10);
    QFile file(report);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return text.contains("Pages:") ? text : QByteArray();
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
    const std::vector<int> rotations = rotationsInPdfinfoReport(report.toStdString());
    return QList<int>(rotations.begin(), rotations.end());
}

} // namespace orbivane::testing
