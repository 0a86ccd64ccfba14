#include "runplan.h"

#include "consoletool.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "fileidentity.h"
#include "resultnames.h"

#include <QStringList>
#include <QTemporaryFile>

#include <optional>

namespace orbivane {

namespace {

QString inFolder(const QString &folder, const QString &name)
{
    return folder + kPathSeparator + name;
}

// Whether a file can be made in folder: asked by making one, since permission bits,
// access lists and read-only mounts all have their say.
bool isWritableFolder(const QString &folder)
{
    QTemporaryFile probe(inFolder(folder, QStringLiteral(".orbivane-write-check-XXXXXX")));
    return probe.open();
}

bool isSameFile(const QString &source, const QString &target)
{
    return NormalizeSlashes(source) == target || sameFile(source, target);
}

RunRefusal refusalOf(const RunSnapshot &snapshot)
{
    const JobOptions &options = snapshot.options;
    if (snapshot.rows.empty())
        return RunRefusal::NoFiles;
    if (!FolderExists(options.folder) && options.place != ResultPlace::BesideOriginal)
        return RunRefusal::NoFolder;
    // One message for the folder, not one failure for each of its files.
    if (options.place == ResultPlace::ChosenFolder && !isWritableFolder(options.folder))
        return RunRefusal::UnwritableFolder;
    if (windowRotation(options).isEmpty())
        return RunRefusal::NoAngle;
    return RunRefusal::None;
}

// The name of each row's result in the chosen folder, clashes resolved for the whole
// list at once; rows listed twice claim nothing.
std::vector<ResultName> resultNamesInFolder(const QStringList &sources, const QString &folder,
                                            const ListedFiles &listed)
{
    const std::size_t count = std::size_t(sources.size());
    std::vector<bool> inPlace(count);
    std::vector<bool> skip(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QString &source = sources[qsizetype(i)];
        skip[i] = listed.firstRowOf(int(i)) != int(i);
        inPlace[i] = !skip[i]
                     && isSameFile(source, NormalizeSlashes(inFolder(folder, FileNameOf(source))));
    }
    return resultNamesInOneFolder(sources, inPlace, skip);
}

// Where the file's result goes: its path and folder, with the name the folder gives it.
void placeResult(FilePlan &file, const JobOptions &options, const ResultName *name)
{
    if (options.place == ResultPlace::ChosenFolder) {
        file.outputPath = NormalizeSlashes(inFolder(options.folder, name->name));
        file.outputFolder = options.folder;
        if (name->renamed)
            file.outputName = name->name;
    } else if (options.place == ResultPlace::BesideOriginal) {
        file.outputFolder = FolderOf(file.source);
        file.outputPath = NormalizeSlashes(inFolder(file.outputFolder, FileNameOf(file.source)));
    }
    if (file.outputFolder.endsWith(kPathSeparator))
        file.outputFolder.chop(1);
    file.outputFolder = NormalizeSlashes(file.outputFolder);
}

// Why the file cannot be rotated as placed; nothing when it can. Sets its rule.
std::optional<QString> problemOf(FilePlan &file, const ListRow &row, const QString &rotation,
                                 const QStringList &sources, const ListedFiles &listed, int index)
{
    if (file.outputPath.isEmpty())
        return QStringLiteral("no destination is chosen");
    QString ruleProblem;
    const std::optional<QString> rule = RotationRule(row.choice, rotation, &ruleProblem);
    if (!rule)
        return ruleProblem;
    file.rule = *rule;
    if (QString problem = ToolArgumentProblem(file.source, file.outputFolder, file.outputName);
        !problem.isEmpty())
        return problem;
    file.inPlace = isSameFile(file.source, file.outputPath);
    // A result never takes the place of another file of this run.
    const int other = file.inPlace ? -1 : listed.otherRowAt(file.outputPath, index);
    if (other >= 0)
        return QStringLiteral("its result would replace %1, which is also in the list")
            .arg(sources[other]);
    return std::nullopt;
}

} // namespace

QString windowRotation(const JobOptions &options)
{
    return options.upright() ? QString::fromLatin1(uprightWord) : options.signedDegrees();
}

RunPlan planRun(const RunSnapshot &snapshot)
{
    RunPlan plan;
    plan.refusal = refusalOf(snapshot);
    if (plan.refusal != RunRefusal::None)
        return plan;
    QStringList sources;
    for (const ListRow &row : snapshot.rows)
        sources.append(row.path);
    const ListedFiles listed(sources);
    const JobOptions &options = snapshot.options;
    const std::vector<ResultName> names = options.place == ResultPlace::ChosenFolder
                                              ? resultNamesInFolder(sources, options.folder, listed)
                                              : std::vector<ResultName>{};
    const QString rotation = windowRotation(options);
    plan.files.reserve(snapshot.rows.size());
    for (int i = 0; i < int(snapshot.rows.size()); ++i) {
        FilePlan file;
        file.source = sources[i];
        placeResult(file, options, names.empty() ? nullptr : &names[std::size_t(i)]);
        if (const int first = listed.firstRowOf(i); first != i)
            file.sameFileAs = first;
        else if (auto problem = problemOf(file, snapshot.rows[std::size_t(i)], rotation, sources,
                                          listed, i))
            file.problem = *problem;
        plan.files.push_back(std::move(file));
    }
    return plan;
}

} // namespace orbivane
