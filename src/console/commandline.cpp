#include "console/commandline.h"

#include <array>
#include <cstring>
#include <optional>

namespace orbivane::console {

const char *const toolName = "orbivane-rotate";
const char *const usageLine = "-f <input file> -r all:<degrees> -o <output folder> rotate";

CommandLine parseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine command;
    std::optional<std::string> input, rotation, output;
    bool verb = false;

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
        else if (argument == "rotate" && !verb)
            verb = true;
        else if (argument.rfind("--write-method=", 0) == 0) {
            const std::string method = argument.substr(std::strlen("--write-method="));
            if (method == "auto")
                command.options.method = WriteMethod::automatic;
            else if (method == "incremental")
                command.options.method = WriteMethod::incremental;
            else if (method == "rewrite")
                command.options.method = WriteMethod::fullRewrite;
            else
                throw UsageError("unknown write method '" + method + "'");
        } else
            throw UsageError("unexpected argument '" + argument + "'");
    }

    if (!input)
        throw UsageError("missing -f <input file>");
    if (input->empty())
        throw UsageError("the input file name is empty");
    if (!rotation)
        throw UsageError("missing -r all:<degrees>");
    if (!output)
        throw UsageError("missing -o <output folder>");
    if (!verb)
        throw UsageError("missing the command 'rotate'");

    static const std::array<std::pair<const char *, int>, 8> angles{{
        {"all:0", 0}, {"all:90", 90}, {"all:180", 180}, {"all:270", 270},
        {"all:-0", 0}, {"all:-90", -90}, {"all:-180", -180}, {"all:-270", -270},
    }};
    bool known = false;
    for (const auto &[text, degrees] : angles) {
        if (*rotation == text) {
            command.options.degrees = degrees;
            known = true;
        }
    }
    if (!known)
        throw UsageError("-r must be all:<degrees> with degrees 0, 90, 180 or 270, optionally "
                         "preceded by '-', not '" + *rotation + "'");

    command.options.input = *input;
    command.options.outputFolder = *output;
    return command;
}

void printHelp(std::ostream &out)
{
    out << "Usage: " << toolName << ' ' << usageLine << "\n"
        << "\n"
        << "Turns every page of <input file> by <degrees> (0, 90, 180 or 270; a leading '-'\n"
        << "turns counterclockwise) from the rotation it is shown with, and writes the\n"
        << "result to <output folder>/<input file's name>. An empty <output folder> is the\n"
        << "file system root. An existing file there is replaced only by a complete result.\n"
        << "\n"
        << "Exit status: 0 rotated; 3 rotated, but the input was damaged and repaired;\n"
        << "2 not rotated, nothing written (the reason is one line on stderr).\n"
        << "\n"
        << "  --help     show this text\n"
        << "  --version  show the version\n";
}

} // namespace orbivane::console
