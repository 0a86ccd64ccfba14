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

namespace {

// Opens `file` strictly into a new document and hands its pages to `checkPages`, which
// returns the number of warnings its own content decoding drew; every other warning,
// and any failure to read, is a problem.
template<typename CheckPages>
OutputCheck readAndCheck(std::shared_ptr<InputSource> file, const CheckOptions &options,
                         CheckPages &&checkPages)
{
    auto document = std::make_shared<QPDF>();
    if (options.keep)
        *options.keep = document;
    QPDF &pdf = *document;
    OutputCheck check;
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
        const std::size_t contentWarnings = checkPages(pdf, pdf.getAllPages(), check);
        if (check.problem.empty() && pdf.numWarnings() > contentWarnings)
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

std::string pageCountProblem(std::size_t pages, std::size_t expected)
{
    return pages == expected ? std::string()
                             : "it has " + std::to_string(pages) + " pages instead of "
                                   + std::to_string(expected);
}

} // namespace

OutputCheck checkOutput(std::shared_ptr<InputSource> file, const std::vector<int> &rotations,
                        const CheckOptions &options)
{
    return readAndCheck(
        std::move(file), options,
        [&](QPDF &pdf, const std::vector<QPDFObjectHandle> &pages, OutputCheck &check) {
            std::size_t contentWarnings = 0;
            check.problem = pageCountProblem(pages.size(), rotations.size());
            if (!check.problem.empty())
                return contentWarnings;
            const bool decodeContent = pdf.isEncrypted() || options.repaired;
            const std::vector<bool> &leftAlone = options.leftAlone;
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
                    return contentWarnings;
                }
                // Both ways of writing copy stream data byte for byte, so without a key
                // or a repair decoding could only find what the input already had; it
                // would cost a third of the check on a text-heavy file.
                if (decodeContent && !contentDecodes(pdf, page, &contentWarnings))
                    check.undecodable.push_back(i);
            }
            return contentWarnings;
        });
}

OutputCheck checkGivenBack(std::shared_ptr<InputSource> file, std::size_t pageCount)
{
    return readAndCheck(
        std::move(file), {},
        [&](QPDF &, const std::vector<QPDFObjectHandle> &pages, OutputCheck &check) {
            check.problem = pageCountProblem(pages.size(), pageCount);
            return std::size_t{0};
        });
}

} // namespace orbivane::console
