#include "console/updateverification.h"

#include "console/inputfile.h"

#include <algorithm>
#include <new>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFXRefEntry.hh>

namespace orbivane::console {
namespace {

const char *const changedSince = "another program has changed it since it was rotated";

// Whether the file's bytes from `offset` to its end are exactly `expected`.
bool endsWith(const InputFile &input, std::uint64_t offset, const std::string &expected)
{
    if (input.size() - offset != expected.size())
        return false;
    constexpr std::size_t block = 1u << 20;
    for (std::size_t at = 0; at < expected.size(); at += block) {
        const std::size_t count = std::min(block, expected.size() - at);
        if (input.readAt(offset + at, count) != std::string_view(expected).substr(at, count))
            return false;
    }
    return true;
}

void openStrictly(QPDF &pdf, std::shared_ptr<InputSource> source)
{
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processInputSource(std::move(source));
}

// Gives `before` (an object of the original) the entries a rotation may have changed,
// as `after` (the same object in the update) has them; false when one of them is not
// what a rotation writes.
bool takeRotationEntries(QPDF &original, QPDFObjectHandle before, QPDFObjectHandle after)
{
    for (const char *key : {"/Rotate", "/Parent", "/Count"}) {
        if (!after.hasKey(key))
            continue;
        QPDFObjectHandle value = after.getKey(key);
        if (value.isIndirect())
            before.replaceKey(key, original.getObjectByObjGen(value.getObjGen()));
        else if (value.isInteger())
            before.replaceKey(key, QPDFObjectHandle::newInteger(value.getIntValue()));
        else
            return false;
    }
    return true;
}

// The update an earlier version wrote after `record.length` bytes, built again from
// them and compared with what the file holds. `why` says what is in the way.
bool rebuildsAsWritten(const InputFile &input, const UpdateRecord &record, std::string &why)
{
    QPDF rotated;
    QPDF original;
    try {
        openStrictly(rotated, input.reader("rotated file"));
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        why = changedSince + std::string(" (it no longer reads cleanly)");
        return false;
    }
    try {
        openStrictly(original, input.prefixReader("original", record.length));
        original.getAllPages();
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        why = "its record of the original is damaged (the bytes it names are no PDF file that "
              "reads cleanly)";
        return false;
    }
    why = changedSince;
    std::vector<QPDFObjGen> changed;
    try {
        for (const auto &[og, entry] : rotated.getXRefTable()) {
            if (entry.getType() != 1
                || static_cast<std::uint64_t>(entry.getOffset()) < record.length)
                continue;
            QPDFObjectHandle after = rotated.getObjectByObjGen(og);
            if (after.isStream() && after.getDict().getKey("/Type").isNameAndEquals("/XRef"))
                continue; // the update's own cross-reference stream
            QPDFObjectHandle before = original.getObjectByObjGen(og);
            if (!after.isDictionary() || !before.isDictionary()
                || !takeRotationEntries(original, before, after))
                return false;
            changed.push_back(og);
        }
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        return false;
    }
    const auto rebuilt = buildIncrementalUpdate(
        {original, input, changed, true, [&] { return record.sha256; }, record.length, true});
    return rebuilt && endsWith(input, record.length, *rebuilt);
}

} // namespace

std::optional<UpdateRecord> verifiedUpdateRecord(const InputFile &input, std::string &why)
{
    auto record = lastUpdateRecord(input, why);
    if (!record)
        return std::nullopt;
    if (!record->coversUpdate()) {
        if (!rebuildsAsWritten(input, *record, why))
            return std::nullopt;
        return record;
    }
    if (input.size() != record->length + record->updateLength) {
        why = std::string(changedSince) + " (its length is not the rotated file's)";
        return std::nullopt;
    }
    if (updateSha256Of(input, *record) != record->updateSha256) {
        why = std::string(changedSince) + " (its last rotation differs from what was written)";
        return std::nullopt;
    }
    return record;
}

} // namespace orbivane::console
