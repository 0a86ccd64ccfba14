// orbivane-rotate.exe: the console rotation tool on Windows (see rotatejob.h for its
// contract). wmain receives the command line as UTF-16, so file names outside the
// ANSI code page arrive intact; the tool works in UTF-8 from there on.
#include "console/rotatejob.h"
#include "console/win32text.h"

#include <iostream>
#include <string>
#include <vector>

#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    // Messages name files in UTF-8; a console shows them right only in that code page.
    ::SetConsoleOutputCP(CP_UTF8);
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(orbivane::console::utf8FromWide(argv[i]));
    return orbivane::console::runTool(arguments, std::cout, std::cerr, true);
}
