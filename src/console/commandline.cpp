/*
 * Turns the argument list into a CommandLine: an action plus the options for input, output folder,
 * output name, rotation, write method, dry run and check. parseCommandLine walks the arguments
 * once, filling one optional slot per valued option and one flag per switch, and only then checks
 * which combinations the chosen action allows. readRotation sends -r either to a small table of
 * whole-file angles or to parsePageRules. outputPathFor builds the result's path from the folder
 * and either -n or the input's last path component. Every rejection is a UsageError carrying a
 * one-line reason.
 */
#include "console/commandline.h"

#include <array>
#include <cstring>
#include <optional>

namespace orbivane::console {

// The tool's name and the usage lines that printHelp prints after "Usage: ".
const char *const toolName = "orbivane-rotate";
const char *const usageLine = "-f <input file> -r all:<degrees> -o <output folder> rotate";
const char *const restoreUsageLine = "-f <input file> -o <output folder> restore";
const char *const restoreCheckUsageLine = "-f <input file> restore --check";
const char *const countPagesUsageLine = "-f <input file> pages";

namespace {

#ifdef _WIN32
constexpr const char *kNameBreakers = "/\\:";
#else
constexpr const char *kNameBreakers = "/";
#endif

// A bare file name: no folder part, nothing that leaves the output folder.
bool isBareFileName(const std::string &name)
{
    // "a.pdf" passes. "sub/a.pdf", "", "." and ".." fail, and so does any name with an embedded
    // NUL, so -n can only name a file directly inside the output folder.
    return !name.empty() && name != "." && name != ".."
           && name.find_first_of(kNameBreakers) == std::string::npos
           && name.find('\0') == std::string::npos;
}

// Callers pass only "rotate", "restore" or "pages". Any other text would map to rotate, so the
// verb must be filtered before this is called.
CommandLine::Action actionOf(const std::string &verb)
{
    if (verb == "restore")
        return CommandLine::Action::restore;
    if (verb == "pages")
        return CommandLine::Action::countPages;
    return CommandLine::Action::rotate;
}

// Receives the text after "--write-method=". For example, "--write-method=rewrite" gives
// fullRewrite, while an empty value throws "unknown write method ''".
WriteMethod writeMethodOf(const std::string &method)
{
    if (method == "auto")
        return WriteMethod::automatic;
    if (method == "incremental")
        return WriteMethod::incremental;
    if (method == "rewrite")
        return WriteMethod::fullRewrite;
    throw UsageError("unknown write method '" + method + "'");
}

// -r's value into options: the degrees of the one rule that turns every page, which
// keeps its own plain path, or else the rules.
void readRotation(const std::string &rotation, RotateOptions &options)
{
    // Matching is by exact text, so "all:90" sets degrees to 90, but "all: 90" or "ALL:90" fall
    // through to parsePageRules. "all:-0" maps to 0 like "all:0". On this path options.rules is
    // left untouched.
    static const std::array<std::pair<const char *, int>, 8> angles{{
        {"all:0", 0},
        {"all:90", 90},
        {"all:180", 180},
        {"all:270", 270},
        {"all:-0", 0},
        {"all:-90", -90},
        {"all:-180", -180},
        {"all:-270", -270},
    }};
    for (const auto &[text, degrees] : angles) {
        if (rotation == text) {
            options.degrees = degrees;
            return;
        }
    }
    // The rule parser's message gets the prefix "-r: " so the user sees which option was wrong.
    try {
        options.rules = parsePageRules(rotation);
    } catch (const RuleError &e) {
        throw UsageError(std::string("-r: ") + e.what());
    }
}

// The order of the checks decides which message is shown. With both -n and -r, the -n complaint
// wins. "restore --check -o x" reports the extra -o, and a plain restore without -o reports the
// missing folder.
void checkRestoreArguments(bool checkOnly, bool rotation, bool output, bool name)
{
    if (name)
        throw UsageError("restore gives the file back under its own name: it takes no -n");
    if (rotation)
        throw UsageError("restore takes no -r: it gives back the file as it was");
    if (checkOnly && output)
        throw UsageError("restore --check writes nothing: it takes no -o");
    if (!checkOnly && !output)
        throw UsageError("missing -o <output folder>");
}

} // namespace

// A -n name wins; otherwise the input's last component is used. For example, on POSIX, folder
// "out" and input "/in/a.pdf" give "out/a.pdf". An empty folder gives "/a.pdf", the file system
// root that the help text promises.
std::string outputPathFor(const std::string &outputFolder, const std::string &input,
                          const std::string &outputName)
{
#ifdef _WIN32
    // "C:\in\a.pdf", "C:/in/a.pdf" and "C:a.pdf" all name a.pdf; no Windows file name
    // contains \ or :.
    const char *const separator = "\\";
#else
    const char *const separator = "/";
#endif
    if (!outputName.empty())
        return outputFolder + separator + outputName;
    // An input with no separator, such as "a.pdf", is used whole.
    const auto slash = input.find_last_of(kNameBreakers);
    return outputFolder + separator
           + (slash == std::string::npos ? input : input.substr(slash + 1));
}

CommandLine parseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine command;
    // Optionals tell an absent option apart from one given an empty value, so "-f ''" reaches the
    // empty-name check below instead of "missing -f".
    std::optional<std::string> input, rotation, output, name;
    bool verb = false;

    // Advances i past the value so the loop does not read the value as an argument. Any next
    // argument is taken as the value, so "-o -r" sets the output folder to "-r". A repeated option
    // throws before the value is even looked at.
    auto valueOf = [&](std::size_t &i, std::optional<std::string> &slot) {
        const std::string &option = arguments[i];
        if (slot)
            throw UsageError(option + " is given more than once");
        if (i + 1 >= arguments.size())
            throw UsageError(option + " needs a value");
        slot = arguments[++i];
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // Returns at once with empty options: arguments after --help or --version are never
        // examined, but errors in the arguments before it have already thrown.
        if (argument == "--help" || argument == "-h")
            return CommandLine{CommandLine::Action::help, {}};
        if (argument == "--version")
            return CommandLine{CommandLine::Action::version, {}};
        if (argument == "-f")
            valueOf(i, input);
        else if (argument == "-r")
            valueOf(i, rotation);
        else if (argument == "-o")
            valueOf(i, output);
        else if (argument == "-n")
            valueOf(i, name);
        else if ((argument == "rotate" || argument == "restore" || argument == "pages") && !verb) {
            verb = true;
            command.action = actionOf(argument);
        } else if (argument == "--dry-run" && !command.options.dryRun) {
            command.options.dryRun = true;
        } else if (argument == "--check" && !command.options.checkOnly) {
            command.options.checkOnly = true;
        } else if (argument.rfind("--write-method=", 0) == 0) {
            command.options.method = writeMethodOf(argument.substr(std::strlen("--write-method=")));
        } else
            throw UsageError("unexpected argument '" + argument + "'");
    }

    // The combination checks run after the loop, so the order in which options were written never
    // matters.
    if (!input)
        throw UsageError("missing -f <input file>");
    if (input->empty())
        throw UsageError("the input file name is empty");
    if (command.options.dryRun && command.action != CommandLine::Action::rotate)
        throw UsageError("--dry-run goes only with rotate");
    // A dry run writes nothing: it needs neither an output folder nor the verb.
    if (!verb && !command.options.dryRun)
        throw UsageError(output ? "missing the command 'rotate'" : "missing -o <output folder>");
    // --check given without the restore verb is rejected here.
    if (command.options.checkOnly && command.action != CommandLine::Action::restore)
        throw UsageError("--check goes only with restore");
    if (name && !isBareFileName(*name))
        throw UsageError("-n takes a file name without a folder, not '" + *name + "'");
    // pages keeps only the input path; any -r, -o or -n is rejected rather than ignored.
    if (command.action == CommandLine::Action::countPages) {
        if (rotation || output || name)
            throw UsageError("pages only reads the file: it takes no -r, -o or -n");
        command.options.input = *input;
        return command;
    }
    if (command.action == CommandLine::Action::restore) {
        checkRestoreArguments(command.options.checkOnly, rotation.has_value(), output.has_value(),
                              name.has_value());
        command.options.input = *input;
        // With --check no -o is allowed, so the output folder stays empty.
        command.options.outputFolder = output.value_or(std::string());
        return command;
    }
    // A dry run may omit -o; the output folder is then left empty.
    if (!output && !command.options.dryRun)
        throw UsageError("missing -o <output folder>");
    if (!rotation)
        throw UsageError("missing -r all:<degrees>");

    // Runs only after every presence check has passed, so a malformed -r is reported only once the
    // command is otherwise complete.
    readRotation(*rotation, command.options);

    command.options.input = *input;
    command.options.outputFolder = output.value_or(std::string());
    command.options.outputName = name.value_or(std::string());
    return command;
}

// Writes every usage section to out. The Windows build adds a paragraph saying that scans are
// never judged.
void printHelp(std::ostream &out)
{
    out << "Usage: " << toolName << ' ' << usageLine << "\n"
        << "\n"
        << "Turns every page of <input file> by <degrees> (0, 90, 180 or 270; a leading '-'\n"
        << "turns counterclockwise) from the rotation it is shown with, and writes the\n"
        << "result to <output folder>/<input file's name>. An empty <output folder> is the\n"
        << "file system root. An existing file there is replaced only by a complete result.\n"
        << "-n <file name>, before rotate, gives the result that name in <output folder>.\n"
        << "In place (<output folder> is the input's own), the input is replaced only if no\n"
        << "other program changed it meanwhile, and the result keeps its owner, group,\n"
        << "extended attributes and ACLs. When no page's rotation changes, the file is left\n"
        << "as it is (copied unchanged into another folder).\n"
        << "\n"
        << "Exit status: 0 rotated; 3 rotated, but the input was damaged and repaired;\n"
        << "2 not rotated, nothing written (the reason is one line on stderr).\n"
        << "\n"
        << "-r also takes rules for some pages, SELECTION:ANGLE[,SELECTION:ANGLE...], where\n"
        << "SELECTION is all, odd, even, a page N, a range N-M or N- (to the end): for\n"
        << "example odd:90,even:-90 or 1-3:180. A page named by several rules takes the\n"
        << "last one's angle; pages named by none are left as they are. The angle upright\n"
        << "turns each page so that its text reads the right way up, where its text layer\n"
        << "(or, for a scan, how the page looks) says so clearly; other pages are left as\n"
        << "they are. Each scan is judged within a time and memory limit; a page over one\n"
        << "is not judged. A line on stderr counts the pages turned and those that could\n"
        << "not be judged, and names the latter:\n"
        << "  upright: <file>: 2 pages turned, 4 pages could not be judged (pages 3-5,9)\n"
        << "and one line of JSON on stdout says the same for programs:\n"
        << "  {\"orbivane\":1,\"turned\":2,\"unjudged\":\"3-5,9\",\"output\":\"<result path>\"}\n"
        << "(\"unjudged\" is \"\" when every page was judged; \"reason\", when present, says\n"
        << "why no scan could be judged).\n"
        << "\n"
        << "--dry-run, with -r (-o and rotate are optional then), writes nothing and prints\n"
        << "what the rotation would do as one line of JSON on stdout, every page with the\n"
        << "clockwise turn it would get and whether an upright rule could judge it:\n"
        << "  {\"dryRun\":true,\"pages\":[{\"page\":1,\"turn\":90,\"judged\":true},...],\n"
        << "   \"output\":\"<result path, with -o>\",\"unchanged\":false,\"turned\":1,\n"
        << "   \"unjudged\":[],\"uprightTurned\":1}\n"
        << "\"turned\" counts the pages whose rotation changes, \"unjudged\" lists the pages\n"
        << "that could not be judged, \"uprightTurned\" (with an upright rule only) counts\n"
        << "the pages an upright rule turned. With the environment variable\n"
        << "ORBIVANE_RESULT_LINE=stderr, a rotation ends its stderr with the same line for\n"
        << "what it did, with \"dryRun\":false and without \"pages\".\n"
#ifdef _WIN32
        // The Windows build has no OCR engine: scans are never guessed at.
        << "On Windows, pages without a text layer (scans) are not judged by how they look:\n"
        << "they are left as they are and counted as pages that could not be judged, as\n"
        << "this build cannot read scans.\n"
#endif
        << "\n"
        << "Usage: " << toolName << ' ' << restoreUsageLine << "\n"
        << "\n"
        << "Gives back <input file> as it was before its last rotation by this tool, byte for\n"
        << "byte, in <output folder>. Restoring again walks back the rotation before that.\n"
        << "Exit status: 0 restored; 2 not restored, nothing written.\n"
        << "\n"
        << "Usage: " << toolName << ' ' << restoreCheckUsageLine << "\n"
        << "\n"
        << "Says whether <input file> could be restored: exit status 0 when it ends exactly in\n"
        << "an update this tool wrote, nothing added or changed since; 2, with the reason, when\n"
        << "not. The restore itself also checks the bytes before the update, and that they read\n"
        << "as a PDF file with the rotated file's pages.\n"
        << "\n"
        << "Usage: " << toolName << ' ' << countPagesUsageLine << "\n"
        << "\n"
        << "Counts the pages of <input file> as a rotation would read it, and writes nothing:\n"
        << "exit status 0 with the line 'pages: N' on stderr (where the window reads it);\n"
        << "2, with the reason, when the file cannot be read.\n"
        << "\n"
        << "  --help     show this text\n"
        << "  --version  show the version\n";
}

} // namespace orbivane::console
