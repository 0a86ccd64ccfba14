// libFuzzer target for the console tool's engine: every input is rotated both ways
// (automatic and full rewrite) into a folder of its own, and what must hold for any
// input is checked; a violation aborts, so libFuzzer keeps the input as a crash.
//   - The tool fails and writes nothing, or writes exactly one file.
//   - A written file opens with libqpdf, has the input's page count as the tool read
//     it, and an explicit /Rotate on every page: nothing half rotated.
//   - A file that libqpdf reads cleanly gives a result that it reads cleanly too.
//   - The input is never changed, and no temporary file is left behind.
#include "console/rotatejob.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include <qpdf/QPDF.hh>

namespace fs = std::filesystem;
using namespace orbivane::console;
using orbivane::ExitCode;

namespace {

[[noreturn]] void violated(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "invariant violated: %s %s\n", what, detail.c_str());
    std::abort();
}

std::string readAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Page count and whether the read drew no warning; nullopt when it does not open.
struct Reading
{
    std::size_t pages = 0;
    bool clean = false;
    bool everyPageExplicit = true;
};
std::optional<Reading> readPdf(const fs::path &path, bool recover)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(recover);
        pdf.processFile(path.c_str());
        Reading reading;
        for (auto page : pdf.getAllPages()) {
            ++reading.pages;
            if (!page.isDictionary() || !page.getKey("/Rotate").isInteger())
                reading.everyPageExplicit = false;
        }
        reading.clean = !pdf.anyWarnings();
        return reading;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

const fs::path &workFolder()
{
    static const fs::path folder = [] {
        const char *shm = "/dev/shm";
        fs::path base = fs::exists(shm) ? fs::path(shm) : fs::temp_directory_path();
        fs::path made = base / ("orbivane-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fs::path input = workFolder() / "input.pdf";
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const auto before = readPdf(input, false);

    for (const WriteMethod method : {WriteMethod::automatic, WriteMethod::fullRewrite}) {
        const fs::path folder = workFolder() / "out";
        fs::remove_all(folder);
        fs::create_directories(folder);
        const RotateResult result = RotateJob({input.string(), 90, folder.string(), method}).run();

        std::size_t entries = 0;
        for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder))
            ++entries;
        if (readAll(input) != bytes)
            violated("the input was changed");
        if (result.code == ExitCode::failed) {
            if (entries != 0)
                violated("a failed run left files behind");
            continue;
        }
        if (entries != 1)
            violated("a run left more than its result", std::to_string(entries));
        const auto after = readPdf(folder / "input.pdf", true);
        if (!after)
            violated("the result does not open", result.message);
        if (!after->everyPageExplicit)
            violated("a page of the result has no rotation of its own");
        if (before && before->clean) {
            const auto strict = readPdf(folder / "input.pdf", false);
            if (!strict || !strict->clean)
                violated("a clean input gave a result that does not read cleanly");
            if (strict->pages != before->pages)
                violated("page count changed");
        }
    }
    return 0;
}
