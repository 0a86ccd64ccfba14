/*
 * Counts a PDF file's pages by reading it strictly and, when that read throws anything but a
 * password error or out of memory, reading it again with repair on. countPagesResult turns the
 * count or the failure into a report, a message and an exit code.
 */
#include "console/pagecount.h"

#include "console/documentreader.h"

#include <qpdf/QPDFExc.hh>

namespace orbivane::console {

namespace {

std::size_t readPageCount(const InputFile &input, const std::string &path, bool recover)
{
    QPDF pdf;
    openPdf(pdf, input, path, recover);
    return pdf.getAllPages().size();
}

} // namespace

std::size_t countPages(const std::string &path)
{
    const std::unique_ptr<InputFile> input = openInput(path);
    try {
        return readPageCount(*input, path, false);
    } catch (const std::bad_alloc &) {
        // Out of memory is rethrown before the std::exception catch so it is not taken for damage
        // and retried.
        throw;
    } catch (const QPDFExc &e) {
        // No reading can do without the password.
        if (e.getErrorCode() == qpdf_e_password)
            throw Failure(unreadable(*input, path, e));
    } catch (const std::exception &) {
        // Damage: the repairing read below, as a rotation does.
    }
    // Reached only when the strict read threw something other than a password error.
    try {
        return readPageCount(*input, path, true);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &e) {
        throw Failure(unreadable(*input, path, e));
    }
}

RotateResult countPagesResult(const std::string &path)
{
    RotateResult result;
    try {
        result.report = "pages: " + std::to_string(countPages(path));
        result.code = ExitCode::rotated;
    } catch (...) {
        // Any failure, including failing to open the input, becomes a one-line message naming the
        // path.
        result.message = failureMessage(std::current_exception(), path, path);
        result.code = ExitCode::failed;
    }
    return result;
}

} // namespace orbivane::console
