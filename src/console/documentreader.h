// Reading the input: strictly (for the update path, which must refuse a damaged file
// rather than append to a silently repaired picture of it) or repairing what qpdf can,
// and turning every page in memory.
#pragma once

#include "console/inputfile.h"
#include "rules/pagerules.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>

namespace orbivane::console {

// A step failed in a way the user must hear about; `subject` is the path the message
// is about (input, output folder or output file).
struct Failure
{
    std::string subject;
    std::string text;
    bool needsPassword = false;
};

// Opens the input file; a Failure says what is wrong with it.
std::unique_ptr<InputFile> openInput(const std::string &path);

// Opens `input` into `pdf`; `description` names it in qpdf's messages.
void openPdf(QPDF &pdf, const InputFile &input, const std::string &description, bool recover);

// What to tell the user about an input that could not be read (`e` is the reason).
Failure unreadable(const InputFile &input, const std::string &path, const std::exception &e);

// A document read and turned in memory: every page carries its new /Rotate.
struct TurnedDocument
{
    std::shared_ptr<QPDF> pdf = std::make_shared<QPDF>();
    bool recovered = false; // read with repair allowed
    std::vector<int> targets; // every page's new rotation, in page order
    std::vector<int> shown; // every page's rotation as read, in page order
    std::vector<bool> leftAlone; // pages no rule names, untouched
    std::size_t uprightTurned = 0; // pages an upright rule turned
    std::vector<std::size_t> uprightUnjudged; // pages (from 1) an upright rule could not
                                              // judge, left alone
    std::vector<QPDFObjGen> changed; // tree nodes that had to change
    // Every page is shown as it was and no tree node needed mending: the file may stay
    // as it is.
    bool changesNothing = false;

    // Read strictly and without a single warning: the document a repairing read would
    // give, and the only kind an update may be appended for.
    bool clean() const { return !recovered && !pdf->anyWarnings(); }
};

// Reads the input (strictly, or repairing what qpdf can) and turns its pages as
// `rules` say. Throws Failure for what no reading can mend (a rule naming a page the
// document lacks among it); other exceptions mean damage.
TurnedDocument turnPages(const InputFile &input, const std::string &path,
                         const std::vector<PageRule> &rules, bool recover);

// The strict read: nullopt when the file is damaged (the repairing read deals with
// it), a Failure only for what no reading can mend.
std::optional<TurnedDocument> turnPagesStrictly(const InputFile &input, const std::string &path,
                                                const std::vector<PageRule> &rules);

} // namespace orbivane::console
