#include "console/rotatejob.h"

#include "console/atomicoutput.h"
#include "console/incrementalupdate.h"
#include "console/inputfile.h"
#include "console/outputcheck.h"
#include "console/pagerotation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFWriter.hh>

#ifndef ORBIVANE_VERSION
#define ORBIVANE_VERSION "0"
#endif

namespace orbivane::console {
namespace {

constexpr const char *toolName = "orbivane-rotate";
constexpr const char *usageLine = "-f <input file> -r all:<degrees> -o <output folder> rotate";

// A step failed in a way the user must hear about; `subject` is the path the message
// is about (input, output folder or output file).
struct Failure
{
    std::string subject;
    std::string text;
    bool needsPassword = false;
};

// "output folder is not writable (Permission denied)" from a system_error whose
// what() reads "output folder is not writable: Permission denied".
std::string describeSystemError(const std::system_error &e)
{
    const std::string what = e.what();
    const std::string reason = e.code().message();
    const auto cut = what.rfind(": " + reason);
    return (cut == std::string::npos ? what : what.substr(0, cut)) + " (" + reason + ")";
}

// qpdf writes in many small pieces; collect them so the file sees large writes.
// qpdf also finishes pipelines from destructors, where an exception would end the
// process, so a write error is only recorded here (later data is dropped) and
// rethrown by the caller through check().
class OutputPipeline final : public Pipeline
{
  public:
    explicit OutputPipeline(AtomicOutput &output) : Pipeline("output file", nullptr), m_output(output)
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

void openPdf(QPDF &pdf, const InputFile &input, const std::string &path, bool recover)
{
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(recover);
    pdf.processInputSource(input.reader(path));
}

bool startsLikePdf(const InputFile &input)
{
    return input.readAt(0, 1024).find("%PDF-") != std::string::npos;
}

Failure unreadable(const InputFile &input, const std::string &path, const std::exception &e)
{
    if (const auto *qpdfError = dynamic_cast<const QPDFExc *>(&e)) {
        if (qpdfError->getErrorCode() == qpdf_e_password)
            return {path, "password protected (it opens only with a user password)", true};
    }
    if (input.size() == 0)
        return {path, "not a PDF file (the file is empty)"};
    if (!startsLikePdf(input))
        return {path, "not a PDF file"};
    std::string detail = e.what();
    if (const auto *qpdfError = dynamic_cast<const QPDFExc *>(&e))
        detail = qpdfError->getMessageDetail();
    return {path, "damaged beyond repair (" + detail + ")"};
}

void writeFullRewrite(QPDF &pdf, AtomicOutput &output)
{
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

} // namespace

std::string oneLine(const std::string &text)
{
    static const char digits[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (unsigned char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\t')
            line += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            line += "\\x";
            line += digits[c >> 4];
            line += digits[c & 15];
        } else
            line += static_cast<char>(c);
    }
    return line;
}

std::string outputPathFor(const std::string &outputFolder, const std::string &input)
{
    const auto slash = input.find_last_of('/');
    return outputFolder + "/" + (slash == std::string::npos ? input : input.substr(slash + 1));
}

CommandLine parseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine command;
    std::optional<std::string> input, rotation, output;
    bool verb = false;

    auto valueOf = [&](std::size_t &i, std::optional<std::string> &slot) {
        const std::string &option = arguments[i];
        if (slot)
            throw UsageError(option + " is given more than once");
        if (i + 1 >= arguments.size())
            throw UsageError(option + " needs a value");
        slot = arguments[++i];
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return CommandLine{CommandLine::Action::help, {}};
        if (argument == "--version")
            return CommandLine{CommandLine::Action::version, {}};
        if (argument == "-f")
            valueOf(i, input);
        else if (argument == "-r")
            valueOf(i, rotation);
        else if (argument == "-o")
            valueOf(i, output);
        else if (argument == "rotate" && !verb)
            verb = true;
        else if (argument.rfind("--write-method=", 0) == 0) {
            const std::string method = argument.substr(std::strlen("--write-method="));
            if (method == "auto")
                command.options.method = WriteMethod::automatic;
            else if (method == "incremental")
                command.options.method = WriteMethod::incremental;
            else if (method == "rewrite")
                command.options.method = WriteMethod::fullRewrite;
            else
                throw UsageError("unknown write method '" + method + "'");
        } else
            throw UsageError("unexpected argument '" + argument + "'");
    }

    if (!input)
        throw UsageError("missing -f <input file>");
    if (input->empty())
        throw UsageError("the input file name is empty");
    if (!rotation)
        throw UsageError("missing -r all:<degrees>");
    if (!output)
        throw UsageError("missing -o <output folder>");
    if (!verb)
        throw UsageError("missing the command 'rotate'");

    static const std::array<std::pair<const char *, int>, 8> angles{{
        {"all:0", 0}, {"all:90", 90}, {"all:180", 180}, {"all:270", 270},
        {"all:-0", 0}, {"all:-90", -90}, {"all:-180", -180}, {"all:-270", -270},
    }};
    bool known = false;
    for (const auto &[text, degrees] : angles) {
        if (*rotation == text) {
            command.options.degrees = degrees;
            known = true;
        }
    }
    if (!known)
        throw UsageError("-r must be all:<degrees> with degrees 0, 90, 180 or 270, optionally "
                         "preceded by '-', not '" + *rotation + "'");

    command.options.input = *input;
    command.options.outputFolder = *output;
    return command;
}

RotateJob::RotateJob(RotateOptions options) : m_options(std::move(options)) {}

RotateJob::~RotateJob() = default;

namespace {

// A document read and turned in memory: every page carries its new /Rotate.
struct TurnedDocument
{
    std::shared_ptr<QPDF> pdf = std::make_shared<QPDF>();
    bool recovered = false;             // read with repair allowed
    std::vector<int> targets;           // every page's new rotation, in page order
    std::vector<QPDFObjGen> changed;    // tree nodes that had to change

    // Read strictly and without a single warning: the document a repairing read would
    // give, and the only kind an update may be appended for.
    bool clean() const { return !recovered && !pdf->anyWarnings(); }
};

// One step of reading the input. Out of memory always reaches the caller; anything
// else means damage: a repairing read cannot do better, so it becomes a Failure,
// while a strict read lets it through for the repairing one to try.
template<typename Step>
void readingStep(bool recover, const InputFile &input, const std::string &path, Step &&step)
{
    try {
        step();
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const Failure &) {
        throw;
    } catch (const std::exception &e) {
        if (recover)
            throw Failure(unreadable(input, path, e));
        throw;
    }
}

// Reads the input (strictly, or repairing what qpdf can) and turns every page.
// Throws Failure for what no reading can mend; other exceptions mean damage.
TurnedDocument turnPages(const InputFile &input, const std::string &path, int degrees, bool recover)
{
    TurnedDocument doc;
    doc.recovered = recover;
    readingStep(recover, input, path, [&] {
        try {
            openPdf(*doc.pdf, input, path, recover);
        } catch (const QPDFExc &e) {
            // No reading can do without the password.
            if (e.getErrorCode() == qpdf_e_password)
                throw Failure(unreadable(input, path, e));
            throw;
        }
    });

    std::vector<QPDFObjectHandle> pages;
    readingStep(recover, input, path, [&] { pages = doc.pdf->getAllPages(); });
    if (pages.empty())
        throw Failure{path, "the document has no pages; nothing to rotate"};

    readingStep(recover, input, path, [&] {
        // A page that is no dictionary cannot carry a rotation, and a reader that
        // counts it would show it unturned: the file is refused, not half rotated.
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!pages[i].isDictionary())
                throw Failure{path, "page " + std::to_string(i + 1)
                                        + " cannot be rotated (its page object is damaged: not a dictionary)"};
        }
        // Every target is worked out before anything changes: a page's rotation must
        // be read before any /Rotate or /Parent in its ancestry does.
        const PageTreeReading tree = readPageTree(*doc.pdf, pages);
        for (auto misplaced : tree.misplaced) {
            misplaced.node.replaceKey("/Parent", misplaced.parent);
            doc.changed.push_back(misplaced.node.getObjGen());
        }
        doc.targets.reserve(pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            doc.targets.push_back(turnedBy(tree.shown[i], degrees));
            QPDFObjectHandle current = pages[i].getKey("/Rotate");
            if (current.isInteger() && current.getIntValue() == doc.targets[i])
                continue;
            pages[i].replaceKey("/Rotate", QPDFObjectHandle::newInteger(doc.targets[i]));
            doc.changed.push_back(pages[i].getObjGen());
        }
    });
    return doc;
}

// The strict read for the update path: nullopt when the file is damaged (the
// repairing read deals with it), a Failure only for what no reading can mend.
std::optional<TurnedDocument> turnPagesStrictly(const InputFile &input, const std::string &path, int degrees)
{
    try {
        return turnPages(input, path, degrees, false);
    } catch (const Failure &failure) {
        if (failure.needsPassword)
            throw;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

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

// Writes the whole document afresh into output (emptied first). A failure of the
// writer itself (full disk, file-size limit) always reaches the caller; damage met
// while writing does too when mustSucceed, and otherwise just answers false, as does
// a write that drew warnings.
bool rewrites(QPDF &pdf, AtomicOutput &output, bool mustSucceed, const InputFile &input,
              const std::string &path)
{
    output.restart();
    try {
        describeKeyInUse(pdf);
        writeFullRewrite(pdf, output);
    } catch (const std::system_error &) {
        throw;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &e) {
        if (mustSucceed)
            throw Failure(unreadable(input, path, e));
        return false;
    }
    return mustSucceed || !pdf.anyWarnings();
}

// Documents read during a run, freed with the job (see RotateJob).
using KeptDocuments = std::vector<std::shared_ptr<QPDF>>;

// Checks what `output` holds against `targets`; empty when it may take the target's
// name, else the reason. Content that does not decode is compared with `source()`,
// the input as read: damage the input already had is not the output's fault.
template<typename Source>
std::string problemWith(const AtomicOutput &output, const std::vector<int> &targets, Source &&source,
                        KeptDocuments &kept)
{
    kept.emplace_back();
    const OutputCheck check = checkOutput(output.readBack(), targets, &kept.back());
    if (!check.problem.empty())
        return check.problem;
    if (check.undecodable.empty())
        return {};
    const std::vector<std::size_t> alreadyBroken = contentUndecodable(source(), check.undecodable);
    for (std::size_t page : check.undecodable) {
        if (std::find(alreadyBroken.begin(), alreadyBroken.end(), page) == alreadyBroken.end())
            return "the content of page " + std::to_string(page + 1) + " does not decode";
    }
    return {};
}

// Appends the update for `doc` when the file allows one; true once it is written
// and has passed its check. `doc` is freed on the way (see below).
bool appendsUpdate(std::optional<TurnedDocument> &doc, const InputFile &input, AtomicOutput &output,
                   bool ignoreSizeRule, std::string &problem, KeptDocuments &kept)
{
    const std::optional<std::string> section = buildIncrementalUpdate({*doc->pdf, input, doc->changed, ignoreSizeRule});
    if (!section)
        return false;
    // The document is done with; freeing it before the read-back keeps the peak
    // memory at one parsed document.
    const std::vector<int> targets = std::move(doc->targets);
    doc.reset();
    output.restart();
    writeIncrementalUpdate(input, *section, output);
    std::shared_ptr<QPDF> original;
    problem = problemWith(output, targets, [&]() -> QPDF & {
        original = std::make_shared<QPDF>();
        kept.push_back(original);
        openPdf(*original, input, "input file", false);
        return *original;
    }, kept);
    return problem.empty();
}

} // namespace

RotateResult RotateJob::run()
{
    const std::string &path = m_options.input;
    RotateResult result;
    std::string subject = path;
    try {
        std::optional<InputFile> opened;
        try {
            opened.emplace(path);
        } catch (const InputError &e) {
            throw Failure{path, e.what()};
        }
        const InputFile &input = *opened;
        subject = m_options.outputFolder.empty() ? "/" : m_options.outputFolder;
        AtomicOutput output(m_options.outputFolder, outputPathFor("", path).substr(1));
        subject = output.targetPath();

        // The update path reads strictly: it must refuse a damaged file rather than
        // append to a silently repaired picture of it.
        std::optional<TurnedDocument> doc;
        std::string problem;   // why the last output written failed its check
        std::vector<QPDFExc> warnings;   // drawn by the document the rewrite wrote
        bool updateTried = false;
        if (m_options.method != WriteMethod::fullRewrite) {
            doc = turnPagesStrictly(input, path, m_options.degrees);
            if (doc && doc->clean()) {
                updateTried = true;
                if (appendsUpdate(doc, input, output, m_options.method == WriteMethod::incremental, problem,
                                  m_documents))
                    result.written = WriteMethod::incremental;
            }
        }
        if (result.written != WriteMethod::incremental) {
            // A clean strict read is the document a recovering read would give, so it is
            // written as it stands (parsing a page-heavy file twice would cost more than
            // the update saves). Anything else starts over with recovery on: a document
            // read strictly and then repaired halfway is not the one repaired from the start.
            if (!(doc && doc->clean() && rewrites(*doc->pdf, output, false, input, path))) {
                doc.reset();
                doc = turnPages(input, path, m_options.degrees, true);
                rewrites(*doc->pdf, output, true, input, path);
            }
            m_documents.push_back(doc->pdf);
            // Taken before the check, which may decode the document's content again.
            const bool clean = doc->clean();
            warnings = doc->pdf->getWarnings();
            problem = problemWith(output, doc->targets, [&]() -> QPDF & { return *doc->pdf; }, m_documents);
            if (problem.empty()) {
                result.written = WriteMethod::fullRewrite;
            } else if (!updateTried && clean && m_options.method == WriteMethod::automatic) {
                // The rewrite failed its check; the update has not been tried yet (the
                // size rule preferred the rewrite) and the file allows one.
                if (appendsUpdate(doc, input, output, true, problem, m_documents))
                    result.written = WriteMethod::incremental;
            }
        }
        if (result.written == WriteMethod::automatic)
            throw Failure{path, "not rotated: the rotated file failed its check (" + problem + ")"};

        const bool warned = result.written == WriteMethod::fullRewrite && !warnings.empty();

        output.commit(input.permissionBits());

        if (warned) {
            result.code = ExitCode::rotatedWithWarnings;
            result.message = "warning: " + oneLine(path) + ": damaged file recovered and rotated ("
                + std::to_string(warnings.size()) + (warnings.size() == 1 ? " warning" : " warnings")
                + (warnings.empty() ? std::string() : "; first: " + oneLine(warnings.front().getMessageDetail()))
                + ")";
        } else {
            result.code = ExitCode::rotated;
        }
        return result;
    } catch (const Failure &failure) {
        result.message = "error: " + oneLine(failure.subject) + ": " + oneLine(failure.text);
    } catch (const std::system_error &e) {
        result.message = "error: " + oneLine(subject) + ": " + oneLine(describeSystemError(e));
    } catch (const std::bad_alloc &) {
        result.message = "error: " + oneLine(path) + ": out of memory";
    } catch (const std::exception &e) {
        result.message = "error: " + oneLine(path) + ": " + oneLine(e.what());
    }
    result.code = ExitCode::failed;
    result.written = WriteMethod::automatic;
    return result;
}

int runTool(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err, bool processEndsAfter)
{
    CommandLine command;
    try {
        command = parseCommandLine(arguments);
    } catch (const UsageError &e) {
        err << "usage error: " << oneLine(e.what()) << "; expected: " << usageLine << " (see --help)\n";
        return static_cast<int>(ExitCode::failed);
    }
    switch (command.action) {
    case CommandLine::Action::help:
        out << "Usage: " << toolName << ' ' << usageLine << "\n"
            << "\n"
            << "Turns every page of <input file> by <degrees> (0, 90, 180 or 270; a leading '-'\n"
            << "turns counterclockwise) from the rotation it is shown with, and writes the\n"
            << "result to <output folder>/<input file's name>. An empty <output folder> is the\n"
            << "file system root. An existing file there is replaced only by a complete result.\n"
            << "\n"
            << "Exit status: 0 rotated; 3 rotated, but the input was damaged and repaired;\n"
            << "2 not rotated, nothing written (the reason is one line on stderr).\n"
            << "\n"
            << "  --help     show this text\n"
            << "  --version  show the version\n";
        return 0;
    case CommandLine::Action::version:
        out << toolName << ' ' << ORBIVANE_VERSION << " (libqpdf " << QPDF::QPDFVersion() << ")\n";
        return 0;
    case CommandLine::Action::rotate:
        break;
    }
    auto job = std::make_unique<RotateJob>(command.options);
    const RotateResult result = job->run();
    if (!result.message.empty())
        err << result.message << '\n';
    err.flush();
    if (processEndsAfter)
        (void)job.release(); // reclaimed with the process
    return static_cast<int>(result.code);
}

} // namespace orbivane::console
