#include "samplefiles.h"

#include "form1.h"

#include "core/dialogs.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "filelist/addfolder.h"
#include "scramble.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <optional>

namespace orbivane {

namespace {

// folder + separator + name, also for a root folder that ends in one.
QString inFolder(const QString &folder, const QString &name)
{
    return folder.endsWith(kPathSeparator) ? QString(folder + name)
                                           : QString(folder + kPathSeparator + name);
}

} // namespace

QString SamplesFolder(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("Samples"));
}

void RecordSampleFiles(SettingsStore &settings, const QString &programFolder)
{
    const QString folder = SamplesFolder(programFolder);
    QStringList paths;
    for (const QString &name : ListFolderFiles(folder, QStringLiteral("*.*")))
        paths.append(inFolder(folder, name));
    const QByteArray plain = paths.join(u'|').toUtf8();
    settings.WriteSetting(SettingKey::SampleRecord,
                          ScrambledBytesToText(ScrambleText(plain, kSampleRecordKey)));
}

QString UserSamplesFolder()
{
    return QDir::toNativeSeparators(
               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
           + kPathSeparator + QStringLiteral("Samples");
}

namespace {

// A fresh copy of sample in folder, which the user may change; its path, or nothing
// when it could not be made.
std::optional<QString> freshCopy(const QString &sample, const QString &folder)
{
    const QString copy = inFolder(folder, FileNameOf(sample));
    if (!QDir().mkpath(folder))
        return std::nullopt;
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(copy);
    if (!QFile::copy(sample, copy))
        return std::nullopt;
    // The installed file may be read-only; the user's copy is the user's to rotate.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                    | QFile::ReadOther);
    return copy;
}

} // namespace

QStringList RecordedSamplePaths(const SettingsStore &settings)
{
    const QByteArray scrambled = TextToScrambledBytes(
        settings.ReadSetting(SettingKey::SampleRecord));
    const QString plain = QString::fromUtf8(UnscrambleText(scrambled, kSampleRecordKey));
    if (plain.isEmpty())
        return {};
    return plain.split(u'|');
}

void LoadSampleFiles(Form1 &form)
{
    const QString folder = form.userSamplesFolder().isEmpty() ? UserSamplesFolder()
                                                              : form.userSamplesFolder();
    for (const QString &path : RecordedSamplePaths(form.settings())) {
        if (!IsExistingFile(path))
            continue;
        const std::optional<QString> copy = freshCopy(path, folder);
        if (copy && !form.listContains(*copy))
            form.addRow(*copy);
    }
    if (form.dialogs().askYesNo(QString::fromUtf16(kOpenSamplesQuestion))) {
        // Whether the file manager came up is not the user's concern here: the files
        // are in the list either way.
        form.desktopShell().openFolder(folder + kPathSeparator);
    }
}

} // namespace orbivane
