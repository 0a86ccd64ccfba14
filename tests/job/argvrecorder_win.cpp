// A helper program for the Windows process tests: writes the arguments it was given,
// as the system splits its command line, to argv.bin in its current folder (UTF-8,
// each followed by a NUL), writes ORBIVANE_RECORDER_STDERR to its error output, and
// ends with the exit code ORBIVANE_RECORDER_EXIT (0 without it).
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main()
{
    int count = 0;
    wchar_t **arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments)
        return 100;
    std::string bytes;
    for (int i = 1; i < count; ++i) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, nullptr, 0, nullptr,
                                               nullptr);
        std::string utf8(size_t(size), '\0'); // the terminating NUL is the separator
        ::WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, utf8.data(), size, nullptr, nullptr);
        bytes += utf8;
    }
    ::LocalFree(arguments);
    FILE *out = std::fopen("argv.bin", "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        return 101;
    std::fclose(out);
    if (const char *message = std::getenv("ORBIVANE_RECORDER_STDERR"))
        std::fputs(message, stderr);
    const char *code = std::getenv("ORBIVANE_RECORDER_EXIT");
    return code ? int(std::strtoul(code, nullptr, 10)) : 0;
}
