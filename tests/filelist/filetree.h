// Real folder trees for the file-list tests, built in a temporary folder.
#pragma once

#include "support/qtprinting.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orbivane::testing {

class FileTree
{
public:
#ifdef Q_OS_WIN
    FileTree() = default;
    FileTree(const FileTree &) = delete;
    FileTree &operator=(const FileTree &) = delete;

    // The tree's own folder, without trailing separator, as a native path.
    QString root() const
    {
        return QDir::toNativeSeparators(m_dir.path());
    }
    // relative may be written with "/".
    QString path(const QString &relative) const
    {
        return root() + u'\\' + QDir::toNativeSeparators(relative);
    }

    // Sets the entry's attribute bits (FILE_ATTRIBUTE_*); the tree puts them back to
    // normal at the end, so that a read-only entry can be removed.
    void setAttributes(const QString &relative, unsigned long attributes)
    {
        m_attributesChanged.append(relative);
        EXPECT_TRUE(::SetFileAttributesW(path(relative).toStdWString().c_str(), attributes));
    }
    ~FileTree()
    {
        for (const QString &relative : m_attributesChanged)
            ::SetFileAttributesW(path(relative).toStdWString().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
#else
    FileTree()
    {
        // Readable by everyone, so that asUnprivilegedUser can walk it.
        ::chmod(QFile::encodeName(root()).constData(), 0755);
    }
    ~FileTree()
    {
        // Qt cannot name entries that are not UTF-8, nor empty folders it may not read.
        for (const QString &relative : m_modesChanged)
            ::chmod(QFile::encodeName(path(relative)).constData(), 0755);
        for (auto it = m_rawEntries.rbegin(); it != m_rawEntries.rend(); ++it)
            ::remove(it->constData());
    }
    FileTree(const FileTree &) = delete;
    FileTree &operator=(const FileTree &) = delete;

    // The tree's own folder, without trailing "/".
    QString root() const
    {
        return m_dir.path();
    }
    QString path(const QString &relative) const
    {
        return root() + u'/' + relative;
    }
#endif

    // Creates the folder (and its parents); returns its path.
    QString folder(const QString &relative) const
    {
        QString p = path(relative);
        EXPECT_TRUE(QDir().mkpath(p)) << p.toStdString();
        return p;
    }

    // Creates the file (and its folders) holding `bytes`; returns its path.
    QString file(const QString &relative, const QByteArray &bytes = "%PDF-1.4\n") const
    {
        QString p = path(relative);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size())
            << p.toStdString();
        return p;
    }

#ifndef Q_OS_WIN
    // A symbolic link at `relative` that leads to `target`, taken as written.
    QString link(const QString &relative, const QString &target) const
    {
        QString p = path(relative);
        EXPECT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(p).constData()), 0)
            << p.toStdString();
        return p;
    }

    // Entries whose names are raw bytes, for names that are not valid UTF-8.
    void rawFile(const QByteArray &relative)
    {
        m_rawEntries.push_back(QFile::encodeName(root()) + '/' + relative);
        const int fd = ::open(m_rawEntries.back().constData(), O_CREAT | O_WRONLY, 0644);
        EXPECT_GE(fd, 0);
        if (fd >= 0)
            ::close(fd);
    }
    void rawFolder(const QByteArray &relative)
    {
        m_rawEntries.push_back(QFile::encodeName(root()) + '/' + relative);
        EXPECT_EQ(::mkdir(m_rawEntries.back().constData(), 0755), 0);
    }

    void setMode(const QString &relative, int mode)
    {
        m_modesChanged.append(relative);
        EXPECT_EQ(::chmod(QFile::encodeName(path(relative)).constData(), mode), 0);
    }
#endif

private:
    QTemporaryDir m_dir;
    std::vector<QByteArray> m_rawEntries;
    QStringList m_modesChanged;
    QStringList m_attributesChanged;
};

#ifndef Q_OS_WIN
// Runs `work` as an unprivileged user and returns its text. The tests may run as root,
// who reads every folder whatever its permissions, so a folder meant to be unreadable
// is only unreadable to someone else: `work` then runs in a child process as "nobody".
// Without root it simply runs here.
inline QString asUnprivilegedUser(const std::function<QString()> &work)
{
    if (::geteuid() != 0)
        return work();
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("<pipe failed>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        const QByteArray answer = work().toUtf8();
        qsizetype written = 0;
        while (written < answer.size()) {
            const ssize_t n = ::write(channel[1], answer.constData() + written,
                                      answer.size() - written);
            if (n <= 0)
                ::_exit(3);
            written += n;
        }
        // No destructors: the temporary folders belong to the parent.
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<child failed>");
    return QString::fromUtf8(answer);
}
#endif

// Runs `action` during the n-th time that pending events are let run (counting from 1)
// from now on: a posted call that posts itself again until its turn comes.
struct EventPumpCountdown
{
    int left;
    std::function<void()> action;
    void operator()() const
    {
        if (left <= 1)
            action();
        else
            QMetaObject::invokeMethod(qApp, EventPumpCountdown{left - 1, action},
                                      Qt::QueuedConnection);
    }
};
inline void atEventPump(int n, std::function<void()> action)
{
    QMetaObject::invokeMethod(qApp, EventPumpCountdown{n, std::move(action)}, Qt::QueuedConnection);
}

} // namespace orbivane::testing
