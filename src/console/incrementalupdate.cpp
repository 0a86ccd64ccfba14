#include "console/incrementalupdate.h"

#include "console/atomicoutput.h"
#include "console/inputfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <qpdf/QPDFCryptoProvider.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFXRefEntry.hh>
#include <qpdf/QUtil.hh>

namespace orbivane::console {
namespace {

// Size rule. The full rewrite's output is about as large as the input, the update's
// is the input plus the update section. A small update (up to 64 KiB, where neither
// size nor time matters) is always worth it: it is written at the speed of a file copy
// and keeps the original bytes. A large one means the file is mostly page dictionaries
// with little content (a thousand text pages and more); there the update's read-back
// check parses every page a second time while there is hardly any stream data for the
// copy to save, so the rewrite is both smaller and faster - unless the objects sit in
// compressed object streams (a file with a cross-reference stream), which the rewrite
// must compress all over again. Hence: at most a sixteenth of the input, or a quarter
// with a cross-reference stream. Measured on 1,000 and 5,000 text pages, the rewrite
// took 70 to 80 per cent of the update's time with a table, 125 per cent with object
// streams; on scans the update wins many times over.
bool updateIsWorthIt(std::uint64_t inputSize, std::uint64_t sectionSize, bool objectStreams)
{
    const std::uint64_t share = objectStreams ? inputSize / 4 : inputSize / 16;
    return sectionSize <= std::max<std::uint64_t>(std::uint64_t{64} * 1024u, share);
}

bool isPdfSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// Reads an unsigned decimal at `pos` (after optional white space); advances `pos`.
std::optional<std::uint64_t> readNumber(std::string_view text, std::size_t &pos)
{
    while (pos < text.size() && isPdfSpace(text[pos]))
        ++pos;
    const std::size_t start = pos;
    std::uint64_t value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))
           && pos - start < 19)
        value = value * 10 + static_cast<std::uint64_t>(text[pos++] - '0');
    if (pos == start)
        return std::nullopt;
    return value;
}

// The offset that the last "startxref" names, found the way qpdf finds it: the last
// occurrence within the file's final 1054 bytes.
std::optional<std::uint64_t> lastStartXref(const InputFile &input, std::uint64_t size)
{
    const std::uint64_t window = std::min<std::uint64_t>(size, 1054);
    const std::string tail = input.readAt(size - window, static_cast<std::size_t>(window));
    const auto at = tail.rfind("startxref");
    if (at == std::string::npos)
        return std::nullopt;
    std::size_t pos = at + 9;
    auto offset = readNumber(tail, pos);
    if (!offset || *offset >= size)
        return std::nullopt;
    return offset;
}

// True when `text` starts (after white space) with "<obj> <gen> obj".
bool startsWithObjectHeader(std::string_view text, QPDFObjGen og)
{
    std::size_t pos = 0;
    const auto obj = readNumber(text, pos);
    const auto gen = readNumber(text, pos);
    while (pos < text.size() && isPdfSpace(text[pos]))
        ++pos;
    return obj && gen && *obj == static_cast<std::uint64_t>(og.getObj())
           && *gen == static_cast<std::uint64_t>(og.getGen()) && text.substr(pos, 3) == "obj";
}

enum class XRefKind { table, stream };

std::optional<XRefKind> kindAt(const InputFile &input, std::uint64_t offset)
{
    const std::string head = input.readAt(offset, 64);
    std::size_t pos = 0;
    while (pos < head.size() && isPdfSpace(head[pos]))
        ++pos;
    if (std::string_view(head).substr(pos, 4) == "xref")
        return XRefKind::table;
    const auto obj = readNumber(head, pos);
    const auto gen = readNumber(head, pos);
    while (pos < head.size() && isPdfSpace(head[pos]))
        ++pos;
    if (obj && gen && std::string_view(head).substr(pos, 3) == "obj")
        return XRefKind::stream;
    return std::nullopt;
}

// The object number of the object that starts at `offset`, if one does.
std::optional<int> objectNumberAt(const InputFile &input, std::uint64_t offset)
{
    const std::string head = input.readAt(offset, 48);
    std::size_t pos = 0;
    const auto obj = readNumber(head, pos);
    if (!obj || *obj > 0x7fffffff)
        return std::nullopt;
    return static_cast<int>(*obj);
}

// Every entry of the cross-reference chain must point at its own object: qpdf reads
// objects lazily, so a wrong offset would otherwise only surface in some reader of
// our output. The one exception is the entry of the last section's own
// cross-reference stream, which nothing ever resolves (writers do get it wrong).
// Returns the highest object number, or nullopt when an entry is wrong.
std::optional<int> checkedHighestObject(QPDF &pdf, const InputFile &input, std::uint64_t size,
                                        std::uint64_t lastXRef)
{
    std::vector<int> xrefStreams;
    if (auto own = objectNumberAt(input, lastXRef))
        xrefStreams.push_back(*own);
    auto hybrid = pdf.getTrailer().getKey("/XRefStm");
    if (hybrid.isInteger() && hybrid.getIntValue() > 0
        && static_cast<std::uint64_t>(hybrid.getIntValue()) < size) {
        if (auto own = objectNumberAt(input, static_cast<std::uint64_t>(hybrid.getIntValue())))
            xrefStreams.push_back(*own);
    }

    const auto table = pdf.getXRefTable();
    std::map<int, bool> uncompressed;
    int highest = 0;
    for (const auto &[og, entry] : table) {
        highest = std::max(highest, og.getObj());
        if (entry.getType() == 1) {
            const auto offset = static_cast<std::uint64_t>(entry.getOffset());
            const bool ignorable = std::find(xrefStreams.begin(), xrefStreams.end(), og.getObj())
                                   != xrefStreams.end();
            if (!ignorable
                && (offset >= size || !startsWithObjectHeader(input.readAt(offset, 48), og)))
                return std::nullopt;
            uncompressed[og.getObj()] = true;
        }
    }
    for (const auto &[og, entry] : table) {
        if (entry.getType() == 2 && !uncompressed.count(entry.getObjStreamNumber()))
            return std::nullopt;
    }
    return highest;
}

// Whether `object` holds a string in its own (direct) content; objects it refers to
// are not part of an update, so they do not count.
bool holdsString(QPDFObjectHandle object, bool top = true)
{
    if (object.isString())
        return true;
    if (object.isIndirect() && !top)
        return false;
    if (object.isArray()) {
        for (auto &item : object.aitems())
            if (holdsString(item, false))
                return true;
    }
    if (object.isDictionary()) {
        for (auto &[key, value] : object.ditems())
            if (holdsString(value, false))
                return true;
    }
    return false;
}

std::string padded(std::uint64_t value, int width)
{
    std::string digits = std::to_string(value);
    return std::string(
               static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0')
           + digits;
}

void appendBigEndian(std::string &out, std::uint64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The trailer entries every update must carry on, unparsed as they stand.
std::string keptTrailerEntries(QPDFObjectHandle trailer)
{
    std::string entries;
    for (const char *key : {"/Root", "/Info", "/ID", "/Encrypt"}) {
        if (trailer.hasKey(key))
            entries += std::string(" ") + key + " " + trailer.getKey(key).unparse();
    }
    return entries;
}

std::string recordEntry(const UpdateRecord &record)
{
    std::string entry = std::string(" ") + updateRecordKey + " << /Length "
                        + std::to_string(record.length) + " /SHA256 <"
                        + QUtil::hex_encode(record.sha256) + ">";
    if (record.coversUpdate())
        entry += " /UpdateLength " + std::to_string(record.updateLength) + " /UpdateSHA256 <"
                 + QUtil::hex_encode(record.updateSha256) + ">";
    return entry + " >>";
}

// Where the update digits stand in `entry` (made by recordEntry).
std::size_t updateDigitsIn(const std::string &entry)
{
    return entry.rfind('<') + 1;
}

constexpr std::size_t hashDigits = 64;

// SHA-256 of `length` bytes that `read(offset, count)` gives, block by block, with the
// 64 bytes at `digitsAt` taken as '0'.
std::string sha256WithZeroDigits(std::uint64_t length, std::uint64_t digitsAt,
                                 const std::function<std::string(std::uint64_t, std::size_t)> &read)
{
    auto hash = QPDFCryptoProvider::getImpl();
    hash->SHA2_init(256);
    constexpr std::size_t block = 1u << 20;
    for (std::uint64_t at = 0; at < length;) {
        std::string bytes = read(
            at, static_cast<std::size_t>(std::min<std::uint64_t>(block, length - at)));
        if (bytes.empty())
            throw std::runtime_error("the file became shorter while it was read");
        const std::uint64_t end = at + bytes.size();
        if (digitsAt < end && digitsAt + hashDigits > at) {
            const std::uint64_t from = std::max(digitsAt, at);
            const std::uint64_t to = std::min<std::uint64_t>(digitsAt + hashDigits, end);
            bytes.replace(static_cast<std::size_t>(from - at), static_cast<std::size_t>(to - from),
                          static_cast<std::size_t>(to - from), '0');
        }
        hash->SHA2_update(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
        at = end;
    }
    hash->SHA2_finalize();
    return hash->SHA2_digest();
}

// Puts the record of an update into `section` at `recordAt`: the length and hash of
// the bytes in front, and those of the section itself as it is then written, taken
// with the record's own update digits as zeros.
void insertRecord(std::string &section, std::size_t recordAt, UpdateRecord record)
{
    // The update's length counts the entry, whose own digits may lengthen it.
    record.updateSha256.assign(32, '\0');
    std::string entry;
    for (std::uint64_t total = section.size();;) {
        record.updateLength = total;
        entry = recordEntry(record);
        if (section.size() + entry.size() == total)
            break;
        total = section.size() + entry.size();
    }
    section.insert(recordAt, entry);
    const std::size_t digitsAt = recordAt + updateDigitsIn(entry);
    record.updateSha256 = sha256WithZeroDigits(
        section.size(), digitsAt, [&](std::uint64_t at, std::size_t count) {
            return section.substr(static_cast<std::size_t>(at), count);
        });
    section.replace(digitsAt, hashDigits, QUtil::hex_encode(record.updateSha256));
}

// Up to `limit` bytes from `offset`, never past `size`.
std::string readUpTo(const InputFile &input, std::uint64_t offset, std::uint64_t size,
                     std::size_t limit)
{
    return input.readAt(offset,
                        static_cast<std::size_t>(std::min<std::uint64_t>(size - offset, limit)));
}

// The offset of the first `word` at or after `offset`, read block by block.
std::optional<std::uint64_t> findForward(const InputFile &input, std::uint64_t offset,
                                         std::uint64_t size, const std::string &word)
{
    constexpr std::size_t block = 1u << 20;
    for (std::uint64_t at = offset; at < size;) {
        const std::string bytes = readUpTo(input, at, size, block + word.size() - 1);
        const auto found = bytes.find(word);
        if (found != std::string::npos)
            return at + found;
        if (bytes.size() < word.size() || at + bytes.size() >= size)
            break;
        at += bytes.size() - (word.size() - 1);
    }
    return std::nullopt;
}

// The dictionary of a cross-reference section (a table's trailer or a cross-reference
// stream's own dictionary): its text and where that stands in the file.
struct SectionDictionary
{
    QPDFObjectHandle dictionary;
    std::string text;
    std::uint64_t offset = 0;
};

// The dictionary of the cross-reference section at `offset`, parsed; nullopt if there is none.
std::optional<SectionDictionary> sectionDictionary(QPDF &context, const InputFile &input,
                                                   std::uint64_t offset, std::uint64_t size)
{
    // A table may be long (twenty bytes a page) and is read through, not held; the
    // dictionary is the input's trailer entries and a few numbers in a section of ours,
    // and a foreign one longer than this is no update of ours.
    constexpr std::uint64_t dictionaryLimit = std::uint64_t{64} << 20;
    std::optional<std::uint64_t> from;
    std::optional<std::uint64_t> end;
    if (kindAt(input, offset) == XRefKind::table) {
        if (const auto trailer = findForward(input, offset, size, "trailer")) {
            from = *trailer + 7;
            end = findForward(input, *from, size, "startxref");
        }
    } else if (const auto obj = findForward(input, offset, std::min(size, offset + 64), "obj")) {
        from = *obj + 3;
        end = findForward(input, *from, std::min(size, *from + dictionaryLimit), "stream");
    }
    if (!from || !end || *end - *from > dictionaryLimit)
        return std::nullopt;
    std::string text = input.readAt(*from, static_cast<std::size_t>(*end - *from));
    try {
        QPDFObjectHandle dictionary = QPDFObjectHandle::parse(&context, text, "update trailer");
        if (dictionary.isDictionary())
            return SectionDictionary{dictionary, std::move(text), *from};
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

std::size_t occurrences(const std::string &text, const std::string &word)
{
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

// The changed objects, each once and in order; none when one cannot go in an update.
std::optional<std::vector<QPDFObjGen>> updatableObjects(QPDF &pdf, std::vector<QPDFObjGen> changed)
{
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const auto &og : changed) {
        if (og.getObj() <= 0)
            return std::nullopt;
        if (pdf.isEncrypted() && holdsString(pdf.getObjectByObjGen(og)))
            return std::nullopt;
    }
    return changed;
}

using ObjectOffsets = std::vector<std::pair<QPDFObjGen, std::uint64_t>>;

// Writes each changed object into the section, noting where it starts in the file;
// false as soon as the section cannot pass the size rule.
bool appendChangedObjects(QPDF &pdf, const std::vector<QPDFObjGen> &changed, std::uint64_t base,
                          const std::function<bool(std::uint64_t)> &worthIt, std::string &section,
                          ObjectOffsets &offsets)
{
    for (const auto &og : changed) {
        offsets.emplace_back(og, base + section.size());
        section += std::to_string(og.getObj()) + " " + std::to_string(og.getGen()) + " obj\n"
                   + pdf.getObjectByObjGen(og).unparseResolved() + "\nendobj\n";
        if (!worthIt(section.size()))
            return false;
        // Page dictionaries of one file are much alike: once a few are written, their
        // average tells whether the whole section can pass the size rule, so a file
        // of thousands of pages does not build half a section in vain.
        constexpr std::size_t sample = 32;
        if (offsets.size() == sample && changed.size() > 4 * sample
            && !worthIt(section.size() / sample * changed.size()))
            return false;
    }
    return true;
}

// The runs of consecutive object numbers, as [begin, end) into the offsets: one
// cross-reference subsection each.
std::vector<std::pair<std::size_t, std::size_t>> consecutiveRuns(const ObjectOffsets &offsets)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < offsets.size();) {
        std::size_t j = i + 1;
        while (j < offsets.size() && offsets[j].first.getObj() == offsets[j - 1].first.getObj() + 1)
            ++j;
        runs.emplace_back(i, j);
        i = j;
    }
    return runs;
}

// The number the next new object gets: past the trailer's /Size and every object in use.
std::uint64_t nextObjectNumber(QPDFObjectHandle trailer, int highest)
{
    long long trailerSize = trailer.getKey("/Size").isInteger()
                                ? trailer.getKey("/Size").getIntValue()
                                : 0;
    return static_cast<std::uint64_t>(std::max<long long>(trailerSize, highest + 1LL));
}

// Appends a cross-reference table and its trailer; returns where the record goes.
std::size_t appendXRefTable(std::string &section, const ObjectOffsets &offsets,
                            std::uint64_t nextObject, const QPDFObjectHandle &trailer,
                            std::uint64_t previous)
{
    section += "xref\n";
    for (const auto &[begin, end] : consecutiveRuns(offsets)) {
        section += std::to_string(offsets[begin].first.getObj()) + " " + std::to_string(end - begin)
                   + "\n";
        for (std::size_t i = begin; i < end; ++i)
            section += padded(offsets[i].second, 10) + " "
                       + padded(static_cast<std::uint64_t>(offsets[i].first.getGen()), 5)
                       + " n\r\n";
    }
    section += "trailer\n<< /Size " + std::to_string(nextObject) + keptTrailerEntries(trailer);
    const std::size_t recordAt = section.size();
    section += " /Prev " + std::to_string(previous) + " >>\n";
    return recordAt;
}

// Appends a cross-reference stream, uncompressed: a few bytes per changed page. It is
// object number nextObject at xrefOffset; returns where the record goes.
std::size_t appendXRefStream(std::string &section, const ObjectOffsets &offsets,
                             std::uint64_t nextObject, std::uint64_t xrefOffset,
                             const QPDFObjectHandle &trailer, std::uint64_t previous)
{
    const std::uint64_t self = nextObject;
    int width = 1;
    while (width < 8 && (xrefOffset >> (8 * width)) != 0)
        ++width;
    std::string index;
    std::string data;
    auto entry = [&](std::uint64_t offset, int gen) {
        data += '\x01';
        appendBigEndian(data, offset, width);
        appendBigEndian(data, static_cast<std::uint64_t>(gen), 2);
    };
    for (const auto &[begin, end] : consecutiveRuns(offsets)) {
        index += std::to_string(offsets[begin].first.getObj()) + " " + std::to_string(end - begin)
                 + " ";
        for (std::size_t i = begin; i < end; ++i)
            entry(offsets[i].second, offsets[i].first.getGen());
    }
    index += std::to_string(self) + " 1";
    entry(xrefOffset, 0);
    section += std::to_string(self) + " 0 obj\n<< /Type /XRef /Size " + std::to_string(self + 1)
               + " /Index [" + index + "] /W [1 " + std::to_string(width) + " 2]"
               + keptTrailerEntries(trailer);
    const std::size_t recordAt = section.size();
    section += " /Prev " + std::to_string(previous) + " /Length " + std::to_string(data.size())
               + " >>\nstream\n" + data + "\nendstream\nendobj\n";
    return recordAt;
}

} // namespace

std::string sha256Of(const InputFile &input, std::uint64_t length, const std::atomic<bool> *cancel)
{
    auto hash = QPDFCryptoProvider::getImpl();
    hash->SHA2_init(256);
    // One buffer for all the reads, small enough to be hashed while still in the
    // processor's cache.
    std::vector<char> buffer(256u << 10);
    for (std::uint64_t at = 0; at < length;) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return {};
        const std::size_t got = input.readInto(
            at, buffer.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), length - at)));
        if (got == 0)
            throw std::runtime_error("the file became shorter while it was read");
        hash->SHA2_update(reinterpret_cast<const unsigned char *>(buffer.data()), got);
        at += got;
    }
    hash->SHA2_finalize();
    return hash->SHA2_digest();
}

std::string updateSha256Of(const InputFile &input, const UpdateRecord &record)
{
    const std::uint64_t size = input.size();
    if (record.length > size)
        throw std::runtime_error("the file became shorter while it was read");
    return sha256WithZeroDigits(size - record.length, record.updateDigitsAt - record.length,
                                [&](std::uint64_t at, std::size_t count) {
                                    return input.readAt(record.length + at, count);
                                });
}

std::optional<UpdateRecord> lastUpdateRecord(const InputFile &input, std::string &why)
{
    const std::uint64_t size = input.size();
    std::optional<std::uint64_t> previous;
    if (size != 0)
        previous = lastStartXref(input, size);
    // The trailer's references (/Root and the like) need a document to point into;
    // only its direct entries are read.
    QPDF context;
    context.setSuppressWarnings(true);
    context.emptyPDF();
    std::optional<SectionDictionary> section;
    if (previous)
        section = sectionDictionary(context, input, *previous, size);
    if (!previous || !section) {
        why = "it does not end the way a PDF file does";
        return std::nullopt;
    }
    QPDFObjectHandle entry = section->dictionary.getKey(updateRecordKey);
    const auto field = [&](const char *key) {
        return entry.isDictionary() ? entry.getKey(key) : QPDFObjectHandle::newNull();
    };
    QPDFObjectHandle length = field("/Length");
    QPDFObjectHandle sha256 = field("/SHA256");
    if (!length.isInteger() || !sha256.isString()) {
        why = "its last update is not a rotation by this program (it was never rotated, or it was "
              "written anew)";
        return std::nullopt;
    }
    UpdateRecord record{static_cast<std::uint64_t>(std::max<long long>(0, length.getIntValue())),
                        sha256.getStringValue()};
    const auto damaged = [&] {
        why = "its record of the original is damaged";
        return std::nullopt;
    };
    if (record.length == 0 || record.length > *previous || record.sha256.size() != 32)
        return damaged();
    QPDFObjectHandle updateLength = field("/UpdateLength");
    QPDFObjectHandle updateSha256 = field("/UpdateSHA256");
    if (updateLength.isNull() && updateSha256.isNull() && entry.getKeys().size() == 2)
        return record;
    if (!updateLength.isInteger() || updateLength.getIntValue() <= 0 || !updateSha256.isString()
        || updateSha256.getStringValue().size() != 32)
        return damaged();
    record.updateLength = static_cast<std::uint64_t>(updateLength.getIntValue());
    record.updateSha256 = updateSha256.getStringValue();
    // The update's hash was taken with its own digits as zeros: they must be found
    // where the writer put them, in the record exactly as it writes it.
    const std::string written = recordEntry(record);
    const auto at = section->text.find(written);
    if (at == std::string::npos || occurrences(section->text, written) != 1)
        return damaged();
    record.updateDigitsAt = section->offset + at + updateDigitsIn(written);
    if (record.updateDigitsAt < record.length)
        return damaged();
    return record;
}

std::optional<std::string> buildIncrementalUpdate(const UpdateRequest &request)
{
    QPDF &pdf = request.pdf;
    const InputFile &input = request.input;
    const std::uint64_t size = request.inputLength != 0 ? request.inputLength : input.size();
    if (size == 0 || size > input.size() || pdf.anyWarnings())
        return std::nullopt;

    const auto previous = lastStartXref(input, size);
    if (!previous)
        return std::nullopt;
    const auto kind = kindAt(input, *previous);
    if (!kind)
        return std::nullopt;
    const auto changed = updatableObjects(pdf, request.changed);
    if (!changed || pdf.anyWarnings())
        return std::nullopt;

    // The section starts on a line of its own, even after trailing garbage.
    const char last = input.readAt(size - 1, 1).front();
    std::string section = (last == '\n' || last == '\r') ? "" : "\n";
    const std::uint64_t base = size;

    // The size rule is applied as the section grows, so a section that will not be
    // used never costs more memory than the rule allows.
    const auto worthIt = [&](std::uint64_t sectionSize) {
        return request.ignoreSizeRule
               || updateIsWorthIt(size, sectionSize, *kind == XRefKind::stream);
    };
    ObjectOffsets offsets;
    if (!appendChangedObjects(pdf, *changed, base, worthIt, section, offsets) || pdf.anyWarnings())
        return std::nullopt;

    // Checked only now: reading every cross-reference entry costs as much as building
    // the section, and a section too large for the size rule has given up by now.
    const auto highest = checkedHighestObject(pdf, input, size, *previous);
    if (!highest)
        return std::nullopt;

    QPDFObjectHandle trailer = pdf.getTrailer();
    const std::uint64_t nextObject = nextObjectNumber(trailer, *highest);

    if (request.beforeHash)
        request.beforeHash();
    const UpdateRecord record{size,
                              request.inputHash ? request.inputHash() : sha256Of(input, size)};
    // The record goes in last, once the section it describes is complete.
    const std::uint64_t xrefOffset = base + section.size();
    const std::size_t recordAt =
        *kind == XRefKind::table
            ? appendXRefTable(section, offsets, nextObject, trailer, *previous)
            : appendXRefStream(section, offsets, nextObject, xrefOffset, trailer, *previous);
    section += "startxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
    if (request.earlierRecord)
        section.insert(recordAt, recordEntry(record));
    else
        insertRecord(section, recordAt, record);

    if (!worthIt(section.size()))
        return std::nullopt;
    return section;
}

void writeUpdatedBytes(const InputFile &input, AtomicOutput &output)
{
    output.restart();
    output.appendFileBytes(input.fd(), input.size());
    output.startWriteBack();
}

void writeIncrementalUpdate(const InputFile &input, const std::string &section,
                            AtomicOutput &output, bool inputWritten)
{
    if (!inputWritten)
        writeUpdatedBytes(input, output);
    output.write(section.data(), section.size());
}

} // namespace orbivane::console
