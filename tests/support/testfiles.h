// Small helpers for tests that work on real files in temporary folders.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orbivane::testing {

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// The same for tests that keep to the standard library (the console tool's): a file's
// whole content, empty when it cannot be read, and a file written whole.
inline std::string readBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeBytes(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
QString corpusFile(const QString &name);

// The name of the file the program keeps its settings in on POSIX, as users find it.
inline QString settingsFileName()
{
    return QStringLiteral("Quillmark.ini");
}

// The rotation of each page in pdfinfo's report on pages ("Page    3 rot:  90" lines,
// as "pdfinfo -f 1 -l N" writes them), first to last.
inline std::vector<int> rotationsInPdfinfoReport(const std::string &report)
{
    std::vector<int> rotations;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(" rot:");
        if (line.rfind("Page ", 0) == 0 && at != std::string::npos)
            rotations.push_back(std::stoi(line.substr(at + 5)));
    }
    return rotations;
}

// A page at `rotation` turned by `degrees` (signed, any multiple of 90), as 0 to 270.
constexpr int turnedRotation(int rotation, int degrees)
{
    return ((rotation + degrees) % 360 + 360) % 360;
}

} // namespace orbivane::testing
