#include "samplefiles.h"

#include "form1.h"

#include "core/dialogs.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "filelist/addfolder.h"
#include "scramble.h"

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
    for (const QString &path : RecordedSamplePaths(form.settings())) {
        if (PathExists(path) && !form.ListContains(path))
            form.AddRow(path);
    }
    if (form.dialogs().askYesNo(QString::fromUtf16(kOpenSamplesQuestion))) {
        // Whether the file manager came up is not the user's concern here: the files
        // are in the list either way.
        form.desktopShell().openFolder(SamplesFolder(form.programFolder()) + kPathSeparator);
    }
}

} // namespace orbivane
