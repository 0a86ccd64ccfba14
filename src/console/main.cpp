// orbivane-rotate: the console rotation tool (see rotatejob.h for its contract).
#include "console/rotatejob.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // A file-size limit must end in a reported write error, not in a killed process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return orbivane::console::runTool(arguments, std::cout, std::cerr, true);
}
