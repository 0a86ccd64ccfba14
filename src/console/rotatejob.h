// The console rotation tool as an object: configured from its command line, then run.
//
// Command line, as the start script hands it on:
//     -f <input file> -r all:<degrees> -o <output folder> rotate
// <degrees> is 0, 90, 180 or 270, optionally preceded by "-"; positive turns the pages
// clockwise. Every page is turned by that much from the rotation a viewer shows it
// with (inherited rotation included), and the result is stored on each page as an
// explicit /Rotate of 0, 90, 180 or 270. The result goes to
// <output folder>/<input's file name>; an output folder of "" is the file system root.
//
// Exit codes (rules/exitcodes.h): 0 rotated; 3 rotated, but the input was damaged and had to
// be recovered; 2 not rotated and nothing written, for a usage error, an input that
// cannot be read as a PDF, a password, no pages, or any output problem. Every run that
// does not end in 0 writes exactly one line to stderr.
//
// The output is written atomically (AtomicOutput): an existing file at the output
// path stays untouched until the complete result replaces it, and the input is only
// ever read, also when the output path is the input path. The output keeps the input's
// permission bits, encryption (files that open without a password), object streams,
// metadata, document ID and version. In place (the output path is the input), the
// result also keeps the input's owner, group and extended attributes, and replaces the
// input only if no other program changed it meanwhile (else exit 2, nothing written).
//
// When no page's rotation changes, nothing is rewritten: in place the file stays as
// it is, untouched; another output folder gets its bytes unchanged.
//
// A dry run (--dry-run) reads the input as the rotation would and writes nothing; it
// prints what the rotation would do, page by page, as the result line on stdout.
#pragma once

#include "console/commandline.h"
#include "console/uprightreport.h"
#include "rules/exitcodes.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QPDF;

namespace orbivane::console {

class AtomicOutput;
class InputFile;
struct TurnedDocument;

struct RotateResult
{
    ExitCode code = ExitCode::failed;
    std::string message; // one line; empty after a clean rotation
    std::string report; // one line for upright rules: pages turned, not judged
    std::string result; // for upright rules, the same as one line of JSON for stdout
    std::string resultLine; // what the run did (or would do), as rules/toolresult.h writes it
    WriteMethod written = WriteMethod::automatic; // incremental or fullRewrite once written
};

// `text` made safe for one line of a message: control characters are escaped, so a
// file name with a line break cannot split or forge a line.
std::string oneLine(const std::string &text);

// The one line that tells the user why a job failed: `error` as thrown by the job,
// `subject` the path the failing step was about.
std::string failureMessage(std::exception_ptr error, const std::string &path,
                           const std::string &subject);

class RotateJob final
{
public:
    explicit RotateJob(RotateOptions options);
    ~RotateJob();
    RotateResult run();

    // `step` runs once the output is written and checked, right before it replaces
    // the target: where tests act as another program saving the file meanwhile.
    void beforeReplacing(std::function<void()> step) { m_beforeReplacing = std::move(step); }

private:
    void replaceTarget(AtomicOutput &output, const InputFile &input);
    RotateResult keepUnchanged(std::optional<TurnedDocument> &doc, const InputFile &input,
                               AtomicOutput &output, bool inPlace);
    // The upright line and its JSON (or, for other rules, the line saying nothing
    // needed turning), and the result line, into result; `turned` counts the pages
    // whose rotation changed.
    void fillReports(RotateResult &result, UprightOutcome upright, std::size_t turned,
                     const std::string &outputPath, bool unchanged) const;
    struct WriteAttempt;
    // The update, for every method but a full rewrite; the result when the file is
    // kept unchanged.
    std::optional<RotateResult> tryUpdate(WriteAttempt &attempt, const InputFile &input,
                                          AtomicOutput &output, bool inPlace);
    // The rewrite, and the update after a rewrite that failed its check; the result
    // when the file is kept unchanged.
    std::optional<RotateResult> rewriteOrUpdate(WriteAttempt &attempt, const InputFile &input,
                                                AtomicOutput &output, bool inPlace);
    bool hasUprightRule() const;
    // --dry-run: reads and turns the document in memory only, for the result line.
    RotateResult dryRun();

    RotateOptions m_options;
    std::function<void()> m_beforeReplacing;
    std::vector<PageRule> m_rules; // the options' rules, or all pages by their degrees
    // The documents read by run(). They live as long as the job, so that a process
    // about to end can leave freeing their many objects to the operating system.
    std::vector<std::shared_ptr<QPDF>> m_documents;
};

// The whole tool: parses, runs, prints help, version or the one-line message, and
// returns the exit status. With processEndsAfter the parsed documents are not freed:
// the process ends right away, and tearing down hundreds of thousands of objects one
// by one would only delay that (a fifth of the run time on a 5,000-page file).
int runTool(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err,
            bool processEndsAfter = false);

} // namespace orbivane::console
