#include "console/restorejob.h"

#include "console/atomicoutput.h"
#include "console/documentreader.h"
#include "console/incrementalupdate.h"
#include "console/inputfile.h"

#include <new>
#include <optional>
#include <system_error>

#include <qpdf/InputSource.hh>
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
        const auto record = lastUpdateRecord(input, why);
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

        subject = m_outputFolder.empty() ? "/" : m_outputFolder;
        AtomicOutput output(m_outputFolder, outputPathFor("", path).substr(1));
        subject = output.targetPath();
        output.appendFileBytes(input.fd(), record->length);
        // What was written is checked as every output is: here, against the record.
        if (output.size() != record->length || sha256Of(*output.readBack()) != record->sha256)
            throw Failure{path, "not restored: the written copy does not match the original"};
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
