// The console tool's command line, as the start script hands it on:
//     -f <input file> -r all:<degrees> -o <output folder> rotate
// <degrees> is 0, 90, 180 or 270, optionally preceded by "-"; positive turns the pages
// clockwise. -r also takes a list of rules for some pages (pagerules.h), e.g.
// odd:90,even:-90. The same shape with "restore" and without -r gives back the file as
// it was before the last rotation (restorejob.h); "restore --check", without -o, only
// says whether it could. "-n <file name>" before "rotate" names the result in the
// output folder, in place of the input file's own name. "-f <input file> pages" counts
// the file's pages. "--dry-run" with -r (and without -o, or with it) writes nothing and
// prints what the rotation would do (rules/toolresult.h). Also --help, --version, and
// --write-method=<auto|incremental|rewrite> for tests.
#pragma once

#include "rules/pagerules.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbivane::console {

// How the result is written. automatic appends an incremental update section to an
// unchanged copy of the input when that is safe and small, else rewrites the whole
// file. The two others exist for tests and are not offered in --help; incremental
// still falls back to the rewrite when the input does not allow an update.
enum class WriteMethod {
    automatic,
    incremental,
    fullRewrite,
};

struct RotateOptions
{
    std::string input;
    int degrees = 0; // every page, when there are no rules
    std::string outputFolder;
    WriteMethod method = WriteMethod::automatic;
    std::vector<PageRule> rules{}; // which pages, by how much; empty: all by `degrees`
    bool checkOnly = false; // restore --check: whether the file could be restored
    std::string outputName{}; // the result's file name; empty: the input file's own
    bool dryRun = false; // --dry-run: say what the rules would do, write nothing
};

class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine
{
    enum class Action { rotate, restore, countPages, help, version };
    Action action = Action::rotate;
    RotateOptions options;
};

// The name of the result of input in outputFolder: outputName, or the input's own.
std::string outputPathFor(const std::string &outputFolder, const std::string &input,
                          const std::string &outputName = {});

// Parses the arguments that follow the program name. Throws UsageError.
CommandLine parseCommandLine(const std::vector<std::string> &arguments);

// The tool's name and the usage line, for messages.
extern const char *const toolName;
extern const char *const usageLine;
extern const char *const restoreUsageLine;
extern const char *const restoreCheckUsageLine;
extern const char *const countPagesUsageLine;

// The text of --help.
void printHelp(std::ostream &out);

} // namespace orbivane::console
