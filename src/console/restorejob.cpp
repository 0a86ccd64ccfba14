#include "console/restorejob.h"

#include "console/atomicoutput.h"
#include "console/documentreader.h"
#include "console/incrementalupdate.h"
#include "console/inputfile.h"
#include "console/inputfolder.h"
#include "console/outputcheck.h"
#include "console/updateverification.h"

#include <new>
#include <optional>
#include <system_error>

#include <qpdf/InputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFCryptoProvider.hh>

namespace orbivane::console {
namespace {

// SHA-256 of everything `file` reads.
std::string sha256Of(InputSource &file)
{
    auto hash = QPDFCryptoProvider::getImpl();
    hash->SHA2_init(256);
    file.seek(0, SEEK_SET);
    std::string block(1u << 20, '\0');
    while (const std::size_t got = file.read(block.data(), block.size()))
        hash->SHA2_update(reinterpret_cast<const unsigned char *>(block.data()), got);
    hash->SHA2_finalize();
    return hash->SHA2_digest();
}

// The rotated file's page count, read as strictly as the original will be checked.
std::size_t pageCountOf(const InputFile &input, const std::string &path)
{
    QPDF rotated;
    try {
        openPdf(rotated, input, "rotated file", false);
        const std::size_t pages = rotated.getAllPages().size();
        if (!rotated.anyWarnings())
            return pages;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
    }
    throw Failure{path, "this file cannot be restored: it does not read cleanly as a rotated file"};
}

} // namespace

RestoreJob::RestoreJob(std::string input, std::string outputFolder, bool checkOnly)
    : m_input(std::move(input))
    , m_outputFolder(std::move(outputFolder))
    , m_checkOnly(checkOnly)
{
}

RotateResult RestoreJob::run()
{
    const std::string &path = m_input;
    RotateResult result;
    std::string subject = path;
    try {
        const std::unique_ptr<InputFile> opened = openInput(path);
        const InputFile &input = *opened;
        std::string why;
        const auto record = verifiedUpdateRecord(input, why);
        if (!record)
            throw Failure{path, "this file cannot be restored: " + why};
        if (m_checkOnly) {
            result.code = ExitCode::rotated;
            return result;
        }
        if (sha256Of(input, record->length) != record->sha256)
            throw Failure{
                path, "this file cannot be restored: the part in front of its last rotation has "
                      "changed since"};

        const std::size_t pages = pageCountOf(input, path);

        subject = m_outputFolder.empty() ? "/" : m_outputFolder;
        AtomicOutput output(m_outputFolder, outputPathFor("", path).substr(1));
        subject = output.targetPath();
        // Given back in place, the original keeps what the file has besides its bytes
        // (owner, access rules, the read-only mark) and never replaces another
        // program's save.
        output.guardSource(input, folderOfInput(path));
        output.appendFileBytes(input.fd(), record->length);
        // What was written is checked as every output is: against the record, and read
        // back strictly with the rotated file's pages, so that a record naming bytes that
        // are no good PDF file replaces nothing.
        if (output.size() != record->length || sha256Of(*output.readBack()) != record->sha256)
            throw Failure{path, "not restored: the written copy does not match the original"};
        const OutputCheck check = checkGivenBack(output.readBack(), pages);
        if (!check.passed())
            throw Failure{path, "this file cannot be restored: the original it holds failed "
                                    + ("its check (" + check.problem + ")")};
        output.commit(input.permissionBits());
        result.code = ExitCode::rotated;
        return result;
    } catch (...) {
        result.message = failureMessage(std::current_exception(), path, subject);
    }
    result.code = ExitCode::failed;
    return result;
}

} // namespace orbivane::console
