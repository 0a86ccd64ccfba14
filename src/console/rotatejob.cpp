#include "console/rotatejob.h"

#include "console/atomicoutput.h"
#include "console/documentreader.h"
#include "console/fullrewrite.h"
#include "console/incrementalupdate.h"
#include "console/inputfile.h"
#include "console/inputfolder.h"
#include "console/outputcheck.h"
#include "console/pagecount.h"
#include "console/restorejob.h"
#include "console/scanorientation.h"
#include "console/uprightreport.h"
#include "rules/toolresult.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>

#ifndef ORBIVANE_VERSION
#define ORBIVANE_VERSION "0"
#endif

namespace orbivane::console {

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

RotateJob::RotateJob(RotateOptions options)
    : m_options(std::move(options))
    , m_rules(m_options.rules)
{
    if (m_rules.empty())
        m_rules.push_back({PageRule::Pages::all, 1, 0, m_options.degrees});
}

RotateJob::~RotateJob() = default;

namespace {

// "output folder is not writable (Permission denied)" from a system_error whose
// what() reads "output folder is not writable: Permission denied".
std::string describeSystemError(const std::system_error &e)
{
    const std::string what = e.what();
    const std::string reason = e.code().message();
    const auto cut = what.rfind(": " + reason);
    return (cut == std::string::npos ? what : what.substr(0, cut)) + " (" + reason + ")";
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
// name, else the reason. Content that does not decode is compared with the input,
// read again: damage the input already had is not the output's fault.
std::string problemWith(const AtomicOutput &output, const std::vector<int> &targets,
                        CheckOptions options, const InputFile &input, KeptDocuments &kept)
{
    kept.emplace_back();
    options.keep = &kept.back();
    const OutputCheck check = checkOutput(output.readBack(), targets, options);
    if (!check.problem.empty())
        return check.problem;
    if (check.undecodable.empty())
        return {};
    // The input, read again the way the written document was read.
    auto source = std::make_shared<QPDF>();
    kept.push_back(source);
    openPdf(*source, input, "input file", options.repaired);
    const std::vector<std::size_t> alreadyBroken = contentUndecodable(*source, check.undecodable);
    for (std::size_t page : check.undecodable) {
        if (std::find(alreadyBroken.begin(), alreadyBroken.end(), page) == alreadyBroken.end())
            return "the content of page " + std::to_string(page + 1) + " does not decode";
    }
    return {};
}

// Appends the update for `doc` when the file allows one; true once it is written
// and has passed its check. `doc` is freed on the way (see below).
bool appendsUpdate(std::optional<TurnedDocument> &doc, const InputFile &input, AtomicOutput &output,
                   bool ignoreSizeRule, std::string &problem, KeptDocuments &kept,
                   const std::function<std::string()> &inputHash = {})
{
    // The kernel copies the input into the output while the other core finishes its
    // hash, which the record needs: the two no longer wait for each other.
    bool inputWritten = false;
    const std::optional<std::string> section = buildIncrementalUpdate(
        {*doc->pdf, input, doc->changed, ignoreSizeRule, inputHash, 0, false, [&] {
             writeUpdatedBytes(input, output);
             inputWritten = true;
         }});
    if (!section)
        return false;
    // The document is done with; freeing it before the read-back keeps the peak
    // memory at one parsed document.
    const std::vector<int> targets = std::move(doc->targets);
    const std::vector<bool> leftAlone = std::move(doc->leftAlone);
    const std::string key = doc->pdf->isEncrypted() ? doc->pdf->getEncryptionKey() : std::string();
    doc.reset();
    writeIncrementalUpdate(input, *section, output, inputWritten);
    problem = problemWith(output, targets, {nullptr, leftAlone, key, false}, input, kept);
    return problem.empty();
}

// The pages whose rotation the rules change.
std::size_t pagesTurned(const TurnedDocument &doc)
{
    std::size_t turned = 0;
    for (std::size_t i = 0; i < doc.targets.size(); ++i)
        turned += !doc.leftAlone[i] && doc.targets[i] != doc.shown[i] ? 1 : 0;
    return turned;
}

// Every page with the clockwise turn the rules give it.
std::vector<PageTurn> pageTurns(const TurnedDocument &doc)
{
    std::vector<PageTurn> pages;
    pages.reserve(doc.targets.size());
    for (std::size_t i = 0; i < doc.targets.size(); ++i) {
        const bool judged = !std::binary_search(doc.uprightUnjudged.begin(),
                                                doc.uprightUnjudged.end(), i + 1);
        pages.push_back({i + 1, ((doc.targets[i] - doc.shown[i]) % 360 + 360) % 360, judged});
    }
    return pages;
}

// Whoever started the tool asked for the result line on stderr.
bool resultLineOnStderrWanted()
{
    const char *wanted = std::getenv(resultLineVariable); // NOLINT(concurrency-mt-unsafe)
    return wanted != nullptr && std::string(wanted) == resultLineOnStderr;
}

// A read that found nothing to change, without damage: the file may stay as it is.
bool changesNothing(const std::optional<TurnedDocument> &read)
{
    return read && read->changesNothing && !read->pdf->anyWarnings();
}

// The one-line warning for a damaged file that was recovered and rotated.
std::string recoveredMessage(const std::string &path, const std::vector<QPDFExc> &warnings)
{
    return "warning: " + oneLine(path) + ": damaged file recovered and rotated ("
           + std::to_string(warnings.size()) + (warnings.size() == 1 ? " warning" : " warnings")
           + (warnings.empty() ? std::string()
                               : "; first: " + oneLine(warnings.front().getMessageDetail()))
           + ")";
}

} // namespace

std::string failureMessage(std::exception_ptr error, const std::string &path,
                           const std::string &subject)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const Failure &failure) {
        return "error: " + oneLine(failure.subject) + ": " + oneLine(failure.text);
    } catch (const std::system_error &e) {
        return "error: " + oneLine(subject) + ": " + oneLine(describeSystemError(e));
    } catch (const std::bad_alloc &) {
        return "error: " + oneLine(path) + ": out of memory";
    } catch (const std::exception &e) {
        return "error: " + oneLine(path) + ": " + oneLine(e.what());
    } catch (...) {
        return "error: " + oneLine(path) + ": unexpected failure";
    }
}

void RotateJob::replaceTarget(AtomicOutput &output, const InputFile &input)
{
    if (m_beforeReplacing)
        m_beforeReplacing();
    try {
        output.commit(input.permissionBits());
    } catch (const SourceChanged &) {
        throw Failure{m_options.input, "not rotated: the file was changed by another program "
                                       "while it was being rotated"};
    }
}

bool RotateJob::hasUprightRule() const
{
    return std::any_of(m_rules.begin(), m_rules.end(),
                       [](const PageRule &rule) { return rule.degrees == uprightAngle; });
}

void RotateJob::fillReports(RotateResult &result, UprightOutcome upright, std::size_t turned,
                            const std::string &outputPath, bool unchanged) const
{
    ToolResult line;
    line.output = outputPath;
    line.unchanged = unchanged;
    line.turned = turned;
    line.unjudged = upright.unjudged;
    line.upright = hasUprightRule();
    line.uprightTurned = upright.turned;
    result.resultLine = toolResultLine(line);
    if (!line.upright) {
        if (unchanged)
            result.report = "note: " + oneLine(m_options.input) + ": no page needed turning";
        return;
    }
    upright.unjudgedReason = scanReadingUnavailable();
    if (unchanged)
        upright.note = upright.unjudged.empty() ? "no page needed turning"
                                                : "no judged page needed turning";
    result.report = uprightReportLine(m_options.input, upright);
    result.result = uprightResultJson(outputPath, upright);
}

RotateResult RotateJob::dryRun()
{
    const std::string &path = m_options.input;
    RotateResult result;
    try {
        const std::unique_ptr<InputFile> input = openInput(path);
        // The document the rotation would turn: the strict read where it succeeds,
        // else the repairing one.
        std::optional<TurnedDocument> doc = turnPagesStrictly(*input, path, m_rules);
        if (!doc)
            doc = turnPages(*input, path, m_rules, true);
        m_documents.push_back(doc->pdf);
        ToolResult line;
        line.dryRun = true;
        line.pages = pageTurns(*doc);
        if (!m_options.outputFolder.empty())
            line.output = outputPathFor(m_options.outputFolder, path, m_options.outputName);
        line.unchanged = doc->changesNothing && !doc->pdf->anyWarnings();
        line.turned = pagesTurned(*doc);
        line.unjudged = doc->uprightUnjudged;
        line.upright = hasUprightRule();
        line.uprightTurned = doc->uprightTurned;
        result.resultLine = toolResultLine(line);
        result.code = ExitCode::rotated;
        return result;
    } catch (...) {
        result.message = failureMessage(std::current_exception(), path, path);
    }
    result.code = ExitCode::failed;
    return result;
}

// Nothing to turn: in place the file stays as it is, untouched; elsewhere its bytes are
// copied unchanged and checked like every output.
RotateResult RotateJob::keepUnchanged(std::optional<TurnedDocument> &doc, const InputFile &input,
                                      AtomicOutput &output, bool inPlace)
{
    RotateResult result;
    result.code = ExitCode::rotated;
    UprightOutcome upright;
    upright.turned = doc->uprightTurned;
    upright.unjudged = doc->uprightUnjudged;
    fillReports(result, upright, 0, output.targetPath(), true);
    if (inPlace)
        return result;
    const std::vector<int> targets = std::move(doc->targets);
    const std::string key = doc->pdf->isEncrypted() ? doc->pdf->getEncryptionKey() : std::string();
    doc.reset();
    output.restart();
    output.appendFileBytes(input.fd(), input.size());
    // Every page shows its rotation as it did, inherited or not.
    const std::string problem = problemWith(
        output, targets, {nullptr, std::vector<bool>(targets.size(), true), key, false}, input,
        m_documents);
    if (!problem.empty())
        throw Failure{m_options.input,
                      "not copied: the copy of the unchanged file failed its check (" + problem
                          + ")"};
    replaceTarget(output, input);
    return result;
}

// What writing the output came to so far.
struct RotateJob::WriteAttempt
{
    // The document read last, the one written. The update path reads strictly: it
    // must refuse a damaged file rather than append to a silently repaired picture of it.
    std::optional<TurnedDocument> doc;
    std::string problem; // why the last output written failed its check
    std::vector<QPDFExc> warnings; // drawn by the document the rewrite wrote
    // What the upright rules did in the document read last, the one written.
    UprightOutcome upright;
    std::size_t turned = 0;
    bool updateTried = false;
    WriteMethod written = WriteMethod::automatic; // incremental or fullRewrite once written

    void noteRead()
    {
        if (doc) {
            upright.turned = doc->uprightTurned;
            upright.unjudged = doc->uprightUnjudged;
            turned = pagesTurned(*doc);
        }
    }
};

std::optional<RotateResult> RotateJob::tryUpdate(WriteAttempt &attempt, const InputFile &input,
                                                 AtomicOutput &output, bool inPlace)
{
    // The update records the input's SHA-256 (for restoring it); on the other
    // core it costs nothing while the input is parsed.
    std::atomic<bool> hashNotNeeded{false};
    std::future<std::string> hashing = std::async(
        std::launch::async, [&] { return sha256Of(input, input.size(), &hashNotNeeded); });
    struct StopsHashing
    {
        std::atomic<bool> &flag;
        std::future<std::string> &hashing;
        ~StopsHashing()
        {
            flag = true;
            if (hashing.valid())
                hashing.wait();
        }
    } stopsHashing{hashNotNeeded, hashing};
    auto &doc = attempt.doc;
    doc = turnPagesStrictly(input, m_options.input, m_rules);
    attempt.noteRead();
    if (changesNothing(doc))
        return keepUnchanged(doc, input, output, inPlace);
    if (doc && doc->clean()) {
        attempt.updateTried = true;
        if (appendsUpdate(doc, input, output, m_options.method == WriteMethod::incremental,
                          attempt.problem, m_documents, [&] { return hashing.get(); }))
            attempt.written = WriteMethod::incremental;
    }
    return std::nullopt;
}

std::optional<RotateResult> RotateJob::rewriteOrUpdate(WriteAttempt &attempt,
                                                       const InputFile &input, AtomicOutput &output,
                                                       bool inPlace)
{
    const std::string &path = m_options.input;
    auto &doc = attempt.doc;
    // A clean strict read is the document a recovering read would give, so it is
    // written as it stands (parsing a page-heavy file twice would cost more than
    // the update saves). Anything else starts over with recovery on: a document
    // read strictly and then repaired halfway is not the one repaired from the start.
    if (!(doc && doc->clean() && rewrites(*doc->pdf, output, false, input, path))) {
        doc.reset();
        doc = turnPages(input, path, m_rules, true);
        attempt.noteRead();
        if (changesNothing(doc))
            return keepUnchanged(doc, input, output, inPlace);
        rewrites(*doc->pdf, output, true, input, path);
    }
    const bool clean = doc->clean();
    const bool recovered = doc->recovered;
    attempt.warnings = doc->pdf->getWarnings();
    const std::vector<int> targets = std::move(doc->targets);
    const std::vector<bool> leftAlone = std::move(doc->leftAlone);
    // The written document is done with; freeing it before the read-back keeps
    // the peak memory at one parsed document. Should the check need the input
    // again, it is read again the same way.
    doc.reset();
    attempt.problem = problemWith(output, targets, {nullptr, leftAlone, {}, recovered}, input,
                                  m_documents);
    if (attempt.problem.empty()) {
        attempt.written = WriteMethod::fullRewrite;
    } else if (!attempt.updateTried && clean && m_options.method == WriteMethod::automatic) {
        // The rewrite failed its check; the update has not been tried yet (the
        // size rule preferred the rewrite) and the file allows one.
        doc = turnPagesStrictly(input, path, m_rules);
        attempt.noteRead();
        if (doc && doc->clean()
            && appendsUpdate(doc, input, output, true, attempt.problem, m_documents))
            attempt.written = WriteMethod::incremental;
    }
    return std::nullopt;
}

RotateResult RotateJob::run()
{
    if (m_options.dryRun)
        return dryRun();
    const std::string &path = m_options.input;
    RotateResult result;
    std::string subject = path;
    try {
        const std::unique_ptr<InputFile> opened = openInput(path);
        const InputFile &input = *opened;
        subject = m_options.outputFolder.empty() ? "/" : m_options.outputFolder;
        AtomicOutput output(m_options.outputFolder,
                            outputPathFor("", path, m_options.outputName).substr(1));
        subject = output.targetPath();
        // Under a name of its own the result takes the input's place only if that name
        // is another name of the input's file.
        const bool ownName = m_options.outputName.empty()
                             || m_options.outputName == outputPathFor("", path).substr(1);
        const bool inPlace = output.guardSource(input, ownName ? folderOfInput(path) : "");

        WriteAttempt attempt;
        if (m_options.method != WriteMethod::fullRewrite) {
            if (auto kept = tryUpdate(attempt, input, output, inPlace))
                return std::move(*kept);
        }
        if (attempt.written != WriteMethod::incremental) {
            if (auto kept = rewriteOrUpdate(attempt, input, output, inPlace))
                return std::move(*kept);
        }
        if (attempt.written == WriteMethod::automatic)
            throw Failure{path, "not rotated: the rotated file failed its check (" + attempt.problem
                                    + ")"};
        result.written = attempt.written;

        const bool warned = result.written == WriteMethod::fullRewrite && !attempt.warnings.empty();

        replaceTarget(output, input);

        if (warned) {
            result.code = ExitCode::rotatedWithWarnings;
            result.message = recoveredMessage(path, attempt.warnings);
        } else {
            result.code = ExitCode::rotated;
        }
        fillReports(result, attempt.upright, attempt.turned, output.targetPath(), false);
        return result;
    } catch (...) {
        result.message = failureMessage(std::current_exception(), path, subject);
    }
    result.code = ExitCode::failed;
    result.written = WriteMethod::automatic;
    return result;
}

int runTool(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err,
            bool processEndsAfter)
{
    CommandLine command;
    try {
        command = parseCommandLine(arguments);
    } catch (const UsageError &e) {
        err << "usage error: " << oneLine(e.what()) << "; expected: " << usageLine
            << " (see --help)\n";
        return static_cast<int>(ExitCode::failed);
    }
    switch (command.action) {
    case CommandLine::Action::help: printHelp(out); return 0;
    case CommandLine::Action::version:
        out << toolName << ' ' << ORBIVANE_VERSION << " (libqpdf " << QPDF::QPDFVersion() << ")\n";
        return 0;
    case CommandLine::Action::countPages: {
        const RotateResult result = countPagesResult(command.options.input);
        err << (result.message.empty() ? result.report : result.message) << '\n';
        err.flush();
        return static_cast<int>(result.code);
    }
    case CommandLine::Action::restore: {
        const RotateResult result = RestoreJob(command.options.input, command.options.outputFolder,
                                               command.options.checkOnly)
                                        .run();
        if (!result.message.empty())
            err << result.message << '\n';
        err.flush();
        return static_cast<int>(result.code);
    }
    case CommandLine::Action::rotate: break;
    }
    auto job = std::make_unique<RotateJob>(command.options);
    const RotateResult result = job->run();
    if (!result.message.empty())
        err << result.message << '\n';
    if (!result.report.empty())
        err << result.report << '\n';
    if (!result.resultLine.empty() && !command.options.dryRun && resultLineOnStderrWanted())
        err << result.resultLine << '\n';
    err.flush();
    if (!result.result.empty())
        out << result.result << '\n';
    if (!result.resultLine.empty() && command.options.dryRun)
        out << result.resultLine << '\n';
    out.flush();
    if (processEndsAfter)
        (void)job.release(); // reclaimed with the process
    return static_cast<int>(result.code);
}

} // namespace orbivane::console
