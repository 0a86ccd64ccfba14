#include "console/fullrewrite.h"

#include "console/atomicoutput.h"
#include "console/incrementalupdate.h"

#include <exception>
#include <vector>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace orbivane::console {
namespace {

// qpdf writes in many small pieces; collect them so the file sees large writes.
// qpdf also finishes pipelines from destructors, where an exception would end the
// process, so a write error is only recorded here (later data is dropped) and
// rethrown by the caller through check().
class OutputPipeline final : public Pipeline
{
public:
    explicit OutputPipeline(AtomicOutput &output)
        : Pipeline("output file", nullptr)
        , m_output(output)
    {
        m_buffer.reserve(capacity);
    }
    void write(unsigned char const *data, size_t length) override
    {
        if (m_error)
            return;
        if (m_buffer.size() + length > capacity)
            flush();
        if (length >= capacity)
            guarded([&] { m_output.write(data, length); });
        else
            m_buffer.insert(m_buffer.end(), data, data + length);
    }
    void finish() override { flush(); }

    void check() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    // 32 KiB: large enough that writes cost nothing, small enough not to add to the
    // peak memory of a parsed document.
    static constexpr std::size_t capacity = 1 << 15;
    template<typename F>
    void guarded(F &&step)
    {
        if (m_error)
            return;
        try {
            step();
        } catch (...) {
            m_error = std::current_exception();
            m_buffer.clear();
        }
    }
    void flush()
    {
        if (!m_buffer.empty())
            guarded([&] { m_output.write(m_buffer.data(), m_buffer.size()); });
        m_buffer.clear();
    }
    AtomicOutput &m_output;
    std::vector<unsigned char> m_buffer;
    std::exception_ptr m_error;
};

// qpdf's writer takes the key length for the copied encryption from /Length, which
// may be missing or wrong in a file that readers still open (they derive the length
// from /V and the crypt filters, as qpdf did when it read this one). The key really
// in use is the one qpdf derived, so /Length is made to describe it; otherwise the
// result would name a key nobody can decrypt with.
void describeKeyInUse(QPDF &pdf)
{
    if (!pdf.isEncrypted())
        return;
    QPDFObjectHandle encrypt = pdf.getTrailer().getKey("/Encrypt");
    if (!encrypt.isDictionary())
        return;
    QPDFObjectHandle version = encrypt.getKey("/V");
    if (!version.isInteger() || version.getIntValue() <= 1)
        return; // 40-bit keys: the writer never reads /Length
    const auto bits = static_cast<long long>(pdf.getEncryptionKey().size()) * 8;
    QPDFObjectHandle length = encrypt.getKey("/Length");
    if (!length.isInteger() || length.getIntValue() != bits)
        encrypt.replaceKey("/Length", QPDFObjectHandle::newInteger(bits));
}

} // namespace

void writeFullRewrite(QPDF &pdf, AtomicOutput &output)
{
    describeKeyInUse(pdf);
    // A record of the bytes an update of ours was appended to means nothing in a
    // file written anew; left in place it would promise a restore that cannot be.
    pdf.getTrailer().removeKey(updateRecordKey);
    OutputPipeline pipeline(output);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    // Stream data passes through as stored: nothing is decoded or recompressed, so
    // the output does not grow and undecodable data is no reason to fail.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    // Encryption, object streams and the PDF version are kept by QPDFWriter's defaults.
    try {
        writer.write();
    } catch (...) {
        // A failed write shows up in qpdf as some later error; report the cause.
        pipeline.check();
        throw;
    }
    pipeline.check();
}

} // namespace orbivane::console
