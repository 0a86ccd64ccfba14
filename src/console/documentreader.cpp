#include "console/documentreader.h"

#include "console/pagerotation.h"
#include "console/scanorientation.h"
#include "console/textdirection.h"

#include <cmath>
#include <new>
#include <set>

#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace orbivane::console {
namespace {

bool startsLikePdf(const InputFile &input)
{
    return input.readAt(0, 1024).find("%PDF-") != std::string::npos;
}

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

// The resolution of the one image that fills `page` (width x height points), as a
// scanner puts it there; 0 where the page holds anything else or the image does not
// fill it, whichever way it lies.
double imageResolutionOf(QPDFObjectHandle page, double width, double height)
{
    try {
        // Read only: a helper that looks up inherited resources may copy them into
        // the page, which would change the document.
        QPDFObjectHandle xobjects = page.getKey("/Resources").getKey("/XObject");
        if (!xobjects.isDictionary() || xobjects.getKeys().size() != 1)
            return 0;
        QPDFObjectHandle image = xobjects.getKey(*xobjects.getKeys().begin());
        if (!image.isStream() || !image.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
            return 0;
        QPDFObjectHandle pixelsWide = image.getDict().getKey("/Width");
        QPDFObjectHandle pixelsHigh = image.getDict().getKey("/Height");
        if (!pixelsWide.isInteger() || !pixelsHigh.isInteger() || pixelsWide.getIntValue() <= 0
            || pixelsHigh.getIntValue() <= 0)
            return 0;
        const double across = static_cast<double>(pixelsWide.getIntValue());
        const double down = static_cast<double>(pixelsHigh.getIntValue());
        const auto close = [](double a, double b) { return std::fabs(a - b) <= 0.05 * b; };
        const double inchesWide = width / 72, inchesHigh = height / 72;
        if (close(across / inchesWide, down / inchesHigh))
            return across / inchesWide;
        if (close(across / inchesHigh, down / inchesWide)) // drawn turned a quarter
            return across / inchesHigh;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        // An image that cannot be looked at is rendered as any other page is.
    }
    return 0;
}

// The page as the renderer sees it: its media box (inherited or its own) in points.
ScanPage scanPageOf(const QPDFObjectHandle &page, std::size_t number)
{
    ScanPage scan;
    scan.number = number;
    QPDFObjectHandle box = QPDFPageObjectHelper(page).getMediaBox();
    if (box.isRectangle()) {
        const QPDFObjectHandle::Rectangle corners = box.getArrayAsRectangle();
        scan.width = std::fabs(corners.urx - corners.llx);
        scan.height = std::fabs(corners.ury - corners.lly);
        if (scan.width > 0 && scan.height > 0)
            scan.imageResolution = imageResolutionOf(page, scan.width, scan.height);
    }
    return scan;
}

// A page that is no dictionary cannot carry a rotation, and a reader that counts it
// would show it unturned: the file is refused, not half rotated.
void refuseUnrotatablePages(std::vector<QPDFObjectHandle> &pages, const std::string &path)
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].isDictionary())
            throw Failure{
                path, "page " + std::to_string(i + 1)
                          + " cannot be rotated (its page object is damaged: not a dictionary)"};
    }
}

std::vector<std::optional<int>> anglesFor(const std::vector<PageRule> &rules, std::size_t count,
                                          const std::string &path)
{
    try {
        return anglesPerPage(rules, count);
    } catch (const RuleError &e) {
        throw Failure{path, e.what()};
    }
}

// Pages without a judged text layer are judged by how they look; only in a file read
// without repair, where every reader counts the pages alike.
void judgeByScans(const InputFile &input, std::vector<QPDFObjectHandle> &pages,
                  const std::vector<std::size_t> &withoutText, const std::vector<int> &shown,
                  std::vector<std::optional<int>> &targets)
{
    std::vector<ScanPage> scans;
    scans.reserve(withoutText.size());
    for (std::size_t i : withoutText)
        scans.push_back(scanPageOf(pages[i], i + 1));
    const auto turns = scanUprightTurns(input.fd(), scans);
    for (std::size_t k = 0; k < withoutText.size(); ++k) {
        if (turns[k])
            targets[withoutText[k]] = turnedBy(shown[withoutText[k]], *turns[k]);
    }
}

// Every page's new rotation; none for a page left alone.
std::vector<std::optional<int>> targetRotations(const InputFile &input,
                                                std::vector<QPDFObjectHandle> &pages,
                                                const std::vector<std::optional<int>> &angles,
                                                const std::vector<int> &shown, bool recover)
{
    std::vector<std::optional<int>> targets(pages.size());
    std::vector<std::size_t> withoutText; // upright pages the text could not judge
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (angles[i] == uprightAngle) {
            targets[i] = readTextDirection(pages[i]).upright;
            if (!targets[i])
                withoutText.push_back(i);
        } else if (angles[i]) {
            targets[i] = turnedBy(shown[i], *angles[i]);
        }
    }
    if (!withoutText.empty() && !recover)
        judgeByScans(input, pages, withoutText, shown, targets);
    return targets;
}

void noteUprightOutcome(TurnedDocument &doc, const std::vector<std::optional<int>> &angles,
                        const std::vector<std::optional<int>> &targets,
                        const std::vector<int> &shown)
{
    for (std::size_t i = 0; i < angles.size(); ++i) {
        if (angles[i] == uprightAngle) {
            if (!targets[i])
                doc.uprightUnjudged.push_back(i + 1);
            else if (*targets[i] != shown[i])
                ++doc.uprightTurned;
        }
    }
}

std::set<QPDFObjGen> turnedPageObjects(std::vector<QPDFObjectHandle> &pages,
                                       const std::vector<std::optional<int>> &targets)
{
    std::set<QPDFObjGen> turned;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (targets[i])
            turned.insert(pages[i].getObjGen());
    }
    return turned;
}

// Mends the /Parent and /Count entries the reading found wrong, where the pages below
// them are turned.
void mendPageTree(TurnedDocument &doc, const PageTreeReading &tree,
                  const std::set<QPDFObjGen> &turned, std::size_t pageCount)
{
    for (auto misplaced : tree.misplaced) {
        // Pages left alone, and the nodes above them, stay exactly as they were.
        const bool page = !misplaced.node.hasKey("/Kids");
        if (page ? !turned.count(misplaced.node.getObjGen()) : turned.size() != pageCount)
            continue;
        misplaced.node.replaceKey("/Parent", misplaced.parent);
        doc.changed.push_back(misplaced.node.getObjGen());
    }
    if (turned.size() == pageCount) {
        for (auto miscounted : tree.miscounted) {
            miscounted.node.replaceKey("/Count", QPDFObjectHandle::newInteger(miscounted.pages));
            doc.changed.push_back(miscounted.node.getObjGen());
        }
    }
}

// Writes each turned page's /Rotate where it differs, and records every page's target.
void applyTargets(TurnedDocument &doc, std::vector<QPDFObjectHandle> &pages,
                  const std::vector<std::optional<int>> &targets, const std::vector<int> &shown)
{
    doc.targets.reserve(pages.size());
    doc.leftAlone.reserve(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        doc.leftAlone.push_back(!targets[i]);
        doc.targets.push_back(targets[i].value_or(shown[i]));
        if (!targets[i])
            continue;
        QPDFObjectHandle current = pages[i].getKey("/Rotate");
        if (current.isInteger() && current.getIntValue() == doc.targets[i])
            continue;
        pages[i].replaceKey("/Rotate", QPDFObjectHandle::newInteger(doc.targets[i]));
        doc.changed.push_back(pages[i].getObjGen());
    }
}

} // namespace

std::unique_ptr<InputFile> openInput(const std::string &path)
{
    try {
        return std::make_unique<InputFile>(path);
    } catch (const InputError &e) {
        throw Failure{path, e.what()};
    }
}

void openPdf(QPDF &pdf, const InputFile &input, const std::string &description, bool recover)
{
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(recover);
    pdf.processInputSource(input.reader(description));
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

TurnedDocument turnPages(const InputFile &input, const std::string &path,
                         const std::vector<PageRule> &rules, bool recover)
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
        refuseUnrotatablePages(pages, path);
        const std::vector<std::optional<int>> angles = anglesFor(rules, pages.size(), path);
        // Every target is worked out before anything changes: a page's rotation must
        // be read before any /Rotate or /Parent in its ancestry does.
        const PageTreeReading tree = readPageTree(*doc.pdf, pages);
        const std::vector<std::optional<int>> targets = targetRotations(input, pages, angles,
                                                                        tree.shown, recover);
        noteUprightOutcome(doc, angles, targets, tree.shown);
        mendPageTree(doc, tree, turnedPageObjects(pages, targets), pages.size());
        // Making a rotation explicit that a page already shows is no change.
        doc.changesNothing = doc.changed.empty();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (targets[i] && *targets[i] != tree.shown[i])
                doc.changesNothing = false;
        }
        doc.shown = tree.shown;
        applyTargets(doc, pages, targets, tree.shown);
    });
    return doc;
}

std::optional<TurnedDocument> turnPagesStrictly(const InputFile &input, const std::string &path,
                                                const std::vector<PageRule> &rules)
{
    try {
        return turnPages(input, path, rules, false);
    } catch (const Failure &failure) {
        if (failure.needsPassword)
            throw;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

} // namespace orbivane::console
