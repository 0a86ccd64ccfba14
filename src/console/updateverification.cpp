#include "console/updateverification.h"

#include "console/inputfile.h"
#include "console/pagerotation.h"

#include <algorithm>
#include <map>
#include <new>
#include <optional>
#include <string_view>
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

// An entry a rotation may have changed (/Rotate, and the /Parent and /Count it mends),
// as the update gives it: a number or a reference.
struct GivenEntry
{
    const char *key;
    std::optional<long long> number;
    QPDFObjGen reference;
};

struct GivenObject
{
    QPDFObjGen og;
    std::vector<GivenEntry> entries;
};

// The objects the update after `length` bytes holds, with the entries a rotation may
// have given them; nullopt when one of them is not what a rotation writes.
std::optional<std::vector<GivenObject>> objectsOfUpdate(QPDF &rotated, std::uint64_t length)
{
    std::vector<GivenObject> given;
    for (const auto &[og, entry] : rotated.getXRefTable()) {
        if (entry.getType() != 1 || static_cast<std::uint64_t>(entry.getOffset()) < length)
            continue;
        QPDFObjectHandle object = rotated.getObjectByObjGen(og);
        if (object.isStream() && object.getDict().getKey("/Type").isNameAndEquals("/XRef"))
            continue; // the update's own cross-reference stream
        if (!object.isDictionary())
            return std::nullopt;
        GivenObject &item = given.emplace_back(GivenObject{og, {}});
        for (const char *key : {"/Rotate", "/Parent", "/Count"}) {
            if (!object.hasKey(key))
                continue;
            QPDFObjectHandle value = object.getKey(key);
            if (value.isIndirect())
                item.entries.push_back({key, std::nullopt, value.getObjGen()});
            else if (value.isInteger())
                item.entries.push_back({key, value.getIntValue(), {}});
            else
                return std::nullopt;
        }
    }
    return given;
}

// Whether `entry` holds a value a rotation writes into `object` of `original`: a page's
// rotation, or the /Parent or /Count the page tree says it must have, or the value it
// has already.
bool isRotationValue(const GivenEntry &entry, QPDFObjectHandle object,
                     const std::map<QPDFObjGen, QPDFObjGen> &mendedParents,
                     const std::map<QPDFObjGen, long long> &mendedCounts)
{
    const std::string key = entry.key;
    QPDFObjectHandle had = object.getKey(key);
    if (key == "/Rotate")
        return entry.number && *entry.number >= 0 && *entry.number < 360 && *entry.number % 90 == 0;
    if (key == "/Parent") {
        if (entry.number)
            return false;
        const auto mended = mendedParents.find(object.getObjGen());
        return (had.isIndirect() && had.getObjGen() == entry.reference)
               || (mended != mendedParents.end() && mended->second == entry.reference);
    }
    if (!entry.number)
        return false;
    const auto mended = mendedCounts.find(object.getObjGen());
    return (had.isInteger() && had.getIntValue() == *entry.number)
           || (mended != mendedCounts.end() && mended->second == *entry.number);
}

// The update an earlier version wrote after `record.length` bytes, built again from
// them and compared with what the file holds. `why` says what is in the way.
bool rebuildsAsWritten(const InputFile &input, const UpdateRecord &record, std::string &why)
{
    // The original is opened first (its pages are read only later): bytes that are no
    // PDF file mean the record itself is wrong.
    QPDF original;
    try {
        openStrictly(original, input.prefixReader("original", record.length));
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        why = "its record of the original is damaged (the bytes it names are no PDF file that "
              "reads cleanly)";
        return false;
    }
    why = changedSince;
    std::optional<std::vector<GivenObject>> given;
    try {
        // Read and let go before the original's pages are: a rotation may hold every
        // page of the document.
        QPDF rotated;
        openStrictly(rotated, input.reader("rotated file"));
        given = objectsOfUpdate(rotated, record.length);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        why += " (it no longer reads cleanly)";
        return false;
    }
    if (!given)
        return false;
    std::vector<QPDFObjGen> changed;
    try {
        // The page tree as the rotation read it: which /Parent and /Count it had to mend.
        const PageTreeReading tree = readPageTree(original, original.getAllPages());
        std::map<QPDFObjGen, QPDFObjGen> mendedParents;
        for (const auto &misplaced : tree.misplaced)
            mendedParents[misplaced.node.getObjGen()] = misplaced.parent.getObjGen();
        std::map<QPDFObjGen, long long> mendedCounts;
        for (const auto &miscounted : tree.miscounted)
            mendedCounts[miscounted.node.getObjGen()] = miscounted.pages;
        for (const GivenObject &item : *given) {
            QPDFObjectHandle object = original.getObjectByObjGen(item.og);
            if (!object.isDictionary())
                return false;
            for (const GivenEntry &entry : item.entries) {
                if (!isRotationValue(entry, object, mendedParents, mendedCounts))
                    return false;
                object.replaceKey(entry.key, entry.number
                                                 ? QPDFObjectHandle::newInteger(*entry.number)
                                                 : original.getObjectByObjGen(entry.reference));
            }
            changed.push_back(item.og);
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
