// Helpers for the console tool's tests: running programs with captured stderr and
// limits, reading rotations back with libqpdf, rendering with pdftoppm, and small
// generated fixtures.
#pragma once

#include "support/testfiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orbivane::console::testing {

namespace fs = std::filesystem;

struct ProgramRun
{
    int exitCode = -1; // -1 when ended by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

struct RunLimits
{
    long long fileSizeLimit = -1; // RLIMIT_FSIZE in bytes; -1 leaves it alone
    bool asNobody = false; // drop root, so permission checks apply
};

ProgramRun runProgram(const std::vector<std::string> &argv, const RunLimits &limits = {});

// The real chain's last two links: java/run-console.bat, which execs the tool.
std::string startScript();

// Runs the start script with the tool's own command line.
ProgramRun runTool(const std::string &input, const std::string &rotation,
                   const std::string &outputFolder, const std::vector<std::string> &extra = {},
                   const RunLimits &limits = {});

// A path from UTF-8 text and back: on Windows, fs::path's own conversions from and to
// std::string use the ANSI code page, which cannot hold every name.
fs::path pathOf(const std::string &utf8);
std::string utf8Of(const fs::path &path);

using orbivane::testing::readBytes;
using orbivane::testing::writeBytes;
fs::path corpusDir();

// Every rotation of `rotations` turned by `degrees` (orbivane::testing::turnedRotation).
std::vector<int> turned(std::vector<int> rotations, int degrees);

// Number of lines in `text` (a last line without "\n" counts).
int lineCount(const std::string &text);

// Every page's rotation as a viewer shows it (inherited /Rotate included); nullopt if
// the file cannot be opened. `explicitOnly` reads only each page's own /Rotate and
// yields -1 for a page that has none.
std::optional<std::vector<int>> pageRotations(const fs::path &pdf, bool explicitOnly = false);

// Every page's rotation as poppler (pdfinfo) shows it; nullopt when it cannot open
// the file.
std::optional<std::vector<int>> popplerRotations(const fs::path &pdf);

// Whether mupdf (mutool) opens the file without an error.
bool mupdfReads(const fs::path &pdf);

// For pages whose only content is a dark mark in the top left corner (as
// `markedPageContent` draws it): every page's rotation as the reader shows it,
// judged from where the mark lands in its rendering. nullopt when it cannot render.
enum class Renderer { poppler, mupdf };
std::optional<std::vector<int>> markedRotations(const fs::path &pdf, Renderer renderer);
extern const char *const markedPageContent; // for a page with /MediaBox [0 0 200 100]

// The bytes of a PDF 1.4 file made of `objects` (their text between "N 0 obj" and
// "endobj", numbered from 1), with a correct cross-reference table and object 1 as
// the catalog.
std::string pdfOfObjects(const std::vector<std::string> &objects);

// Pages rendered by pdftoppm at a very low resolution, one image per page, in order;
// nullopt when pdftoppm cannot render the file.
std::optional<std::vector<std::string>> renderPages(const fs::path &pdf);

// Entries of a folder, sorted.
std::vector<std::string> folderEntries(const fs::path &folder);

// This process's id, and the id of a process that has just ended.
long currentProcessId();
long endedProcessId();

// A fresh temporary folder, removed by the destructor.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const fs::path &path() const { return m_path; }
    fs::path operator/(const std::string &name) const { return m_path / name; }

private:
    fs::path m_path;
};

// A one-page PDF whose page carries `streamBytes` bytes of incompressible stream data
// (a big file that takes a while to write).
void writeBigPdf(const fs::path &path, std::size_t streamBytes);

} // namespace orbivane::console::testing
