// Where each file of a run saves its result when the results of files from several
// folders go into one folder. Worked out for the whole list before the first file is
// written, so the outcome never depends on the order in which files finish.
//
// A file keeps its own name unless an earlier file of the run (or a file that lies in
// that folder already and is rotated in place) claimed it; then it takes the next free
// name in the way file managers do: "scan (2).pdf", "scan (3).pdf". A name no file of
// the run keeps is free, even when a file of that name lies in the folder: that is the
// result of an earlier run, which a new run replaces as before.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orbivane {

struct ResultName
{
    QString name; // the file name of the result in the folder
    bool renamed = false; // not the source's own name
};

// sources: the run's files in list order. inPlace[i]: source i already lies in the
// folder under its own name, so its result is itself and its name is taken first.
// skip[i]: source i is not rotated by itself (a second row of one file); it claims
// nothing and gets its own name.
std::vector<ResultName> resultNamesInOneFolder(const QStringList &sources,
                                               const std::vector<bool> &inPlace,
                                               const std::vector<bool> &skip);

// "scan.pdf" -> "scan (2).pdf"; a name without extension gets the number at its end.
QString numberedName(const QString &name, int number);

} // namespace orbivane
