#include "console/outputcheck.h"

#include "console/pagerotation.h"

#include <algorithm>

#include <exception>

#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QUtil.hh>

namespace orbivane::console {
namespace {

std::string pageName(std::size_t index)
{
    return "page " + std::to_string(index + 1);
}

// Whether every content stream of `page` decodes as far as qpdf decodes generally
// (LZW, Flate, ASCII filters, and the decryption in front of them): where the file is
// encrypted, a wrong key almost never survives that.
bool contentDecodes(QPDF &pdf, QPDFObjectHandle page, std::size_t *warnings = nullptr)
{
    const std::size_t warningsAtStart = pdf.numWarnings();
    struct Tally
    {
        QPDF &pdf;
        std::size_t start;
        std::size_t *sum;
        ~Tally()
        {
            if (sum)
                *sum += pdf.numWarnings() - start;
        }
    } tally{pdf, warningsAtStart, warnings};
    QPDFObjectHandle contents = page.getKey("/Contents");
    std::vector<QPDFObjectHandle> streams;
    if (contents.isStream())
        streams.push_back(contents);
    else if (contents.isArray())
        for (auto &item : contents.aitems())
            if (item.isStream())
                streams.push_back(item);
    for (auto &stream : streams) {
        try {
            Pl_Discard discard;
            if (!stream.pipeStreamData(&discard, 0, qpdf_dl_generalized, false, false))
                return false;
        } catch (const std::bad_alloc &) {
            throw;
        } catch (const std::exception &) {
            return false;
        }
    }
    // Warnings count too, also those drawn while the streams were found.
    return pdf.numWarnings() == warningsAtStart;
}

} // namespace

std::vector<std::size_t> contentUndecodable(QPDF &pdf, const std::vector<std::size_t> &pages)
{
    std::vector<std::size_t> failing;
    const auto &all = pdf.getAllPages();
    for (std::size_t index : pages) {
        if (index >= all.size() || !contentDecodes(pdf, all[index]))
            failing.push_back(index);
    }
    return failing;
}

OutputCheck checkOutput(std::shared_ptr<InputSource> file, const std::vector<int> &rotations,
                        const CheckOptions &options)
{
    auto document = std::make_shared<QPDF>();
    if (options.keep)
        *options.keep = document;
    QPDF &pdf = *document;
    OutputCheck check;
    std::size_t contentWarnings = 0;
    try {
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(false);
        if (options.encryptionKey.empty()) {
            pdf.processInputSource(std::move(file));
        } else {
            pdf.setPasswordIsHexKey(true);
            pdf.processInputSource(std::move(file),
                                   QUtil::hex_encode(options.encryptionKey).c_str());
        }
        const bool decodeContent = pdf.isEncrypted() || options.repaired;
        const std::vector<bool> &leftAlone = options.leftAlone;
        const auto &pages = pdf.getAllPages();
        if (pages.size() != rotations.size()) {
            check.problem = "it has " + std::to_string(pages.size()) + " pages instead of "
                            + std::to_string(rotations.size());
            return check;
        }
        const bool someLeftAlone = std::find(leftAlone.begin(), leftAlone.end(), true)
                                   != leftAlone.end();
        const std::vector<int> shown = someLeftAlone ? readPageTree(pdf, pages).shown
                                                     : std::vector<int>{};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            QPDFObjectHandle page = pages[i];
            QPDFObjectHandle rotate = page.isDictionary() ? page.getKey("/Rotate")
                                                          : QPDFObjectHandle::newNull();
            const bool inherited = i < leftAlone.size() && leftAlone[i];
            if (inherited ? shown[i] != rotations[i]
                          : !rotate.isInteger() || rotate.getIntValue() != rotations[i]) {
                check.problem = pageName(i) + " is not at " + std::to_string(rotations[i])
                                + " degrees";
                return check;
            }
            // Both ways of writing copy stream data byte for byte, so without a key
            // or a repair decoding could only find what the input already had; it
            // would cost a third of the check on a text-heavy file.
            if (decodeContent && !contentDecodes(pdf, page, &contentWarnings))
                check.undecodable.push_back(i);
        }
        if (pdf.numWarnings() > contentWarnings)
            check.problem = "it reads only with warnings ("
                            + pdf.getWarnings().front().getMessageDetail() + ")";
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const QPDFExc &e) {
        check.problem = e.getErrorCode() == qpdf_e_password
                            ? "it does not open as the input did (" + e.getMessageDetail() + ")"
                            : "it does not read back (" + e.getMessageDetail() + ")";
    } catch (const std::exception &e) {
        check.problem = std::string("it does not read back (") + e.what() + ")";
    }
    return check;
}

} // namespace orbivane::console
