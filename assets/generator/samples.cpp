/*
 * Builds the three sample PDFs with qpdf. Vector pages are written as raw PDF operator strings
 * through Content, each in a frame of its own. writePdf wraps each page in q/Q with the transform
 * from placement, which lays that frame onto the page turned as its Turn says. The scanned letter
 * is instead painted with QPainter, encoded as grayscale JPEG and placed as an image filling its
 * page. writePdf shares two font objects among all pages and writes under a .part name before
 * renaming; writeSamples assembles the page lists.
 */
#include "samples.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// US Letter, in points.
constexpr double kLetterWidth = 612;
constexpr double kLetterHeight = 792;

// ---- Vector pages ---------------------------------------------------------------

// A page's content stream in a portrait or landscape frame of its own, which the
// page then places turned as the sample needs. Texts are plain ASCII in Helvetica.
class Content
{
public:
    // Each call appends operators to m_ops, and PDF graphics state carries from one call to the
    // next, so call order matters. F1 and F2 mean the regular and bold fonts only through the keys
    // writePdf puts in each page's resources. x and y give the baseline start in points from the
    // frame's bottom-left.
    void text(double x, double y, double size, const std::string &line, bool bold = false)
    {
        m_ops += "BT /" + std::string(bold ? "F2" : "F1") + " " + num(size) + " Tf " + num(x) + " "
                 + num(y) + " Td (" + escape(line) + ") Tj ET\n";
    }
    void fill(double x, double y, double w, double h, double gray)
    {
        // g sets the fill gray (0 black, 1 white). The trailing 0 g puts fills back to black, so
        // any other text colour must be set after a fill, as invoice does with 1 g.
        m_ops += num(gray) + " g " + num(x) + " " + num(y) + " " + num(w) + " " + num(h)
                 + " re f 0 g\n";
    }
    void rule(double x1, double y1, double x2, double y2, double width = 0.6)
    {
        // The line width set by w stays in force for later strokes; the stroke colour is left as
        // it is.
        m_ops += num(width) + " w " + num(x1) + " " + num(y1) + " m " + num(x2) + " " + num(y2)
                 + " l S\n";
    }
    void raw(const std::string &ops) { m_ops += ops; }
    const std::string &ops() const { return m_ops; }

private:
    static std::string num(double value)
    {
        char buffer[32];
        // Two decimals: 12.5 becomes "12.50", so every coordinate is rounded to a hundredth of a
        // point.
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
        return buffer;
    }
    static std::string escape(const std::string &line)
    {
        std::string out;
        for (char c : line) {
            // A bare parenthesis or backslash would end or alter the literal string inside (...)
            // Tj, so each gets a backslash: a(b) becomes a\(b\).
            if (c == '(' || c == ')' || c == '\\')
                out += '\\';
            out += c;
        }
        return out;
    }
    std::string m_ops;
};

// How a page's own frame is laid onto the page: upright, or drawn turned so the
// reader has to turn the page.
enum class Turn {
    Upright,
    QuarterLeft, // drawn a quarter turn counterclockwise: needs 90 clockwise
    QuarterRight, // drawn a quarter turn clockwise: needs 90 counterclockwise
    UpsideDown, // needs 180
};

// One page for writePdf, with width and height setting the MediaBox. A non-empty scanJpeg selects
// the image branch, which ignores turn and content; an empty one draws content through placement.
struct PageDesign
{
    double width; // of the page as it lies in the file
    double height;
    Turn turn;
    std::string content; // in the content's own frame
    QByteArray scanJpeg; // when set, the page is this scan, filling the page
    int scanWidth = 0;
    int scanHeight = 0;
};

// Returns a cm operator; PDF maps (x, y) to (a x + c y + e, b x + d y + f). QuarterRight gives (y,
// H - x), so a 792 x 612 landscape frame fits a 612 x 792 page: the table title at (54, 548) lands
// at (548, 738). UpsideDown gives (W - x, H - y): the invoice heading at (54, 744) lands at (558,
// 48).
std::string placement(const PageDesign &page)
{
    switch (page.turn) {
    case Turn::Upright: return {};
    // Gives (W - y, x), so this content frame is as wide as the page is tall.
    case Turn::QuarterLeft: return "0 1 -1 0 " + std::to_string(int(page.width)) + " 0 cm\n";
    case Turn::QuarterRight: return "0 -1 1 0 0 " + std::to_string(int(page.height)) + " cm\n";
    case Turn::UpsideDown:
        return "-1 0 0 -1 " + std::to_string(int(page.width)) + " "
               + std::to_string(int(page.height)) + " cm\n";
    }
    return {};
}

void writePdf(const QString &path, const std::string &title, const std::vector<PageDesign> &pages)
{
    QPDF pdf;
    pdf.emptyPDF();
    // Each font is made indirect once and only referenced from every page's font dictionary.
    QPDFObjectHandle regular = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFObjectHandle bold = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper document(pdf);

    for (const PageDesign &design : pages) {
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", regular);
        fonts.replaceKey("/F2", bold);
        resources.replaceKey("/Font", fonts);
        std::string ops;
        if (!design.scanJpeg.isEmpty()) {
            QPDFObjectHandle image = QPDFObjectHandle::newStream(
                &pdf, std::string(design.scanJpeg.constData(), size_t(design.scanJpeg.size())));
            // DCTDecode lets the JPEG bytes be stored unchanged. DeviceGray at 8 bits matches the
            // one-channel image jpeg() encodes, and Width and Height must be its pixel size.
            image.replaceDict(QPDFObjectHandle::parse(
                "<< /Type /XObject /Subtype /Image /ColorSpace /DeviceGray /BitsPerComponent 8"
                " /Filter /DCTDecode /Width "
                + std::to_string(design.scanWidth) + " /Height " + std::to_string(design.scanHeight)
                + " >>"));
            QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
            xobjects.replaceKey("/Scan", image);
            resources.replaceKey("/XObject", xobjects);
            // An image XObject paints into the unit square, so this cm scales it to the whole
            // page. For the letter that is 792 by 612 points over 1100 x 850 pixels, which is 100
            // dots per inch.
            ops = "q " + std::to_string(int(design.width)) + " 0 0 "
                  + std::to_string(int(design.height)) + " 0 0 cm /Scan Do Q\n";
        } else {
            // q and Q bracket the placement, so the turn applies to this page's content only.
            ops = "q\n" + placement(design) + design.content + "Q\n";
        }
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        page.replaceKey("/MediaBox",
                        QPDFObjectHandle::parse("[0 0 " + std::to_string(int(design.width)) + " "
                                                + std::to_string(int(design.height)) + "]"));
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, ops));
        // false appends after the pages already added, so the file keeps the order of the vector.
        document.addPage(page, false);
    }

    QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
    info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString("Orbivane sample files"));
    pdf.getTrailer().replaceKey("/Info", info);

    // Written beside the target and renamed into place, so a build that stops
    // half-way never leaves a broken sample behind; the ID follows the content, so
    // every build writes the same bytes.
    const QString partial = path + QStringLiteral(".part");
    QPDFWriter writer(pdf, QFile::encodeName(partial).constData());
    writer.setDeterministicID(true);
    writer.setCompressStreams(true);
    writer.write();
    // QFile::rename does not replace an existing file, so an older sample is removed first.
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// ---- The scanned letter ---------------------------------------------------------

// A small deterministic generator for the scanner's specks (the same on every machine).
class Specks
{
public:
    std::uint32_t next()
    {
        // A linear congruential step; unsigned overflow wraps it modulo 2^32. The low bits of such
        // a generator repeat in short cycles, so only the upper 24 bits are returned.
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

private:
    // A fixed seed, so every build places the same specks.
    std::uint32_t m_state = 20210831u;
};

// A letter at 100 dots per inch, scanned lying on its side: the sheet's top points to
// the left of the landscape scan, so a quarter turn clockwise sets it upright.
QImage scannedLetter()
{
    const int sheetWidth = 850, sheetHeight = 1100; // the letter, portrait
    // Landscape, 1100 x 850 pixels, with the sheet's height running across: 11 by 8.5 inches at
    // 100 dots per inch.
    QImage scan(sheetHeight, sheetWidth, QImage::Format_RGB32);
    scan.fill(QColor(238, 238, 234));
    QPainter p(&scan);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The scanner lid's shadow along one edge.
    for (int x = 0; x < 18; ++x) {
        // Eighteen columns at the right edge, from gray 150 outermost to 235 innermost, fading
        // into the 238 background. They are drawn before the transform, in scan pixels.
        p.setPen(QColor(150 + x * 5, 150 + x * 5, 148 + x * 5));
        p.drawLine(scan.width() - 1 - x, 0, scan.width() - 1 - x, scan.height());
    }

    p.translate(0, sheetWidth);
    // Together with the translate, a sheet point (sx, sy) lands at scan (sy, 850 - sx). The
    // sheet's top goes to the scan's left edge, and the heading at (90, 120) lands at (120, 760).
    p.rotate(-90);
    p.rotate(0.6); // never quite straight on the glass

    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(17);
    QFont heading(QStringLiteral("Liberation Sans"));
    heading.setPixelSize(30);
    heading.setBold(true);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(13);

    p.setPen(QColor(45, 45, 50));
    p.setFont(heading);
    p.drawText(QPointF(90, 120), QStringLiteral("Harbour Lane Print Shop"));
    p.setFont(small);
    p.drawText(QPointF(90, 146), QStringLiteral("12 Harbour Lane  -  Telephone 555 0142"));
    p.fillRect(QRectF(90, 160, 670, 3), QColor(70, 70, 80));

    p.setFont(serif);
    const char *const lines[] = {
        "31 August 2021",
        "",
        "Dear customer,",
        "",
        "This page was scanned lying on its side, as happens when a sheet goes",
        "onto the scanner glass the wrong way. Every page of this file reads",
        "sideways in a viewer.",
        "",
        "To set it upright, add this file to the list, choose \"Clockwise\" and",
        "\"90 Degrees\", and press \"Start Rotating\". The program turns every",
        "page of the file by a quarter turn and writes the result to the folder",
        "you chose.",
        "",
        "Open the result: this letter now reads the right way up, and the",
        "original scan is left as it was unless you chose to save the results",
        "in the folder of the original file.",
        "",
        "With kind regards,",
        "",
        "",
        "The Harbour Lane Print Shop",
    };
    qreal y = 230;
    for (const char *line : lines) {
        p.drawText(QPointF(90, y), QString::fromLatin1(line));
        y += 27;
    }
    // A signature-like stroke.
    QPainterPath signature;
    // The stroke spans y - 105 = 692 to y - 32 = 765, in the two blank lines between those.
    signature.moveTo(95, y - 62);
    signature.cubicTo(130, y - 105, 150, y - 32, 185, y - 76);
    signature.cubicTo(205, y - 100, 215, y - 52, 260, y - 70);
    p.setPen(QPen(QColor(40, 50, 110), 2.2));
    p.drawPath(signature);
    // The painter must end before setPixel changes the image directly.
    p.end();

    // Specks of dust on the glass.
    Specks specks;
    for (int i = 0; i < 260; ++i) {
        // Each speck uses three draws, in x, y, shade order: x falls in 0..1099, y in 0..849 and
        // shade in 90..189. Reordering them moves every speck.
        const int x = int(specks.next() % std::uint32_t(scan.width()));
        const int yy = int(specks.next() % std::uint32_t(scan.height()));
        const int shade = 90 + int(specks.next() % 100);
        scan.setPixel(x, yy, qRgb(shade, shade, shade));
    }
    // Gray, to match the one-component DeviceGray that writePdf declares for the image.
    return scan.convertToFormat(QImage::Format_Grayscale8);
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(60);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode the scan: " + writer.errorString().toStdString());
    return bytes;
}

// ---- The invoice, upside down -------------------------------------------------------

std::string invoice()
{
    Content c;
    // A dark band over the top 80 points (y 712 to 792) across the full width. After fill resets
    // to black, 1 g makes the next two lines white on the band, and 0 g returns to black.
    c.fill(0, 712, kLetterWidth, 80, 0.16);
    c.raw("1 g\n");
    c.text(54, 744, 26, "INVOICE", true);
    c.text(54, 724, 10, "Fernwood Garden Supplies  -  Invoice no. 2021-0831");
    c.raw("0 g\n");
    c.text(54, 670, 11, "This invoice was printed and scanned back upside down.");
    c.text(54, 654, 11, "Choose \"180 Degrees\" (either direction) and press \"Start Rotating\"");
    c.text(54, 638, 11, "to turn every page the right way up.");

    const double top = 590;
    c.fill(54, top - 6, 504, 22, 0.88);
    c.text(62, top, 11, "Item", true);
    c.text(330, top, 11, "Qty", true);
    c.text(400, top, 11, "Price", true);
    c.text(490, top, 11, "Amount", true);
    struct Row
    {
        const char *item;
        int qty;
        double price;
    };
    const Row rows[] = {
        {"Terracotta pot, 30 cm", 4, 12.50},      {"Potting soil, 40 l", 3, 8.90},
        {"Tomato seedlings, tray of 6", 2, 6.75}, {"Watering can, 10 l", 1, 14.20},
        {"Garden twine, 100 m", 2, 3.40},
    };
    // Rows start 28 below the header and step 26, giving baselines 562, 536, 510, 484 and 458,
    // each with a rule 8 points under it. y ends at 432, so the total sits at 426.
    double y = top - 28;
    double total = 0;
    char buffer[32];
    for (const Row &row : rows) {
        c.text(62, y, 11, row.item);
        c.text(334, y, 11, std::to_string(row.qty));
        std::snprintf(buffer, sizeof buffer, "%.2f", row.price);
        c.text(400, y, 11, buffer);
        std::snprintf(buffer, sizeof buffer, "%.2f", row.price * row.qty);
        c.text(490, y, 11, buffer);
        // 50.00 + 26.70 + 13.50 + 14.20 + 6.80 gives a total of 111.20.
        total += row.price * row.qty;
        c.rule(54, y - 8, 558, y - 8, 0.4);
        y -= 26;
    }
    std::snprintf(buffer, sizeof buffer, "%.2f", total);
    c.text(400, y - 6, 12, "Total", true);
    c.text(490, y - 6, 12, buffer, true);
    c.text(54, 80, 9, "Payable within 30 days. Thank you for your order.");
    return c.ops();
}

// ---- The mixed report ----------------------------------------------------------------

std::string reportPage(int number, const std::vector<std::string> &paragraph)
{
    Content c;
    c.text(72, 700, 22, "Quarterly Report", true);
    c.text(72, 676, 11, "Northgate Cycling Club  -  third quarter");
    c.rule(72, 664, 540, 664, 1.2);
    double y = 630;
    for (const std::string &line : paragraph) {
        c.text(72, y, 11, line);
        y -= 17;
    }
    // The "of 3" is fixed: pages 1 and 3 come from here, and sidewaysTable prints its own "Page 2
    // of 3".
    c.text(290, 50, 9, "Page " + std::to_string(number) + " of 3");
    return c.ops();
}

// A wide table in a landscape frame (792 x 612).
std::string sidewaysTable()
{
    Content c;
    c.text(54, 548, 18, "Rides per month", true);
    c.text(54, 528, 10, "This page is a wide table, printed sideways on an upright page.");
    const char *const months[] = {"Month", "Jul", "Aug", "Sep"};
    const char *const groups[] = {"Morning group", "Evening group", "Weekend tour", "Juniors"};
    const int counts[4][3] = {{14, 16, 12}, {9, 11, 10}, {4, 5, 3}, {6, 8, 7}};
    // Labels sit at 62, and months and counts at 282, 432 and 582. The band and rules span 684
    // points, ending 54 short of the 792-point frame width.
    double x0 = 54, y = 480;
    c.fill(x0, y - 6, 684, 22, 0.88);
    for (int m = 0; m < 4; ++m)
        c.text(x0 + 8 + (m == 0 ? 0 : 220 + (m - 1) * 150), y, 11, months[m], true);
    for (int g = 0; g < 4; ++g) {
        y -= 30;
        c.text(x0 + 8, y, 11, groups[g]);
        for (int m = 0; m < 3; ++m) {
            // Each bar starts 22 points right of its number and runs 5 points per ride: 16 rides
            // end at 384, short of the next column at 432.
            c.text(x0 + 228 + m * 150, y, 11, std::to_string(counts[g][m]));
            // A bar for the eye.
            c.fill(x0 + 250 + m * 150, y - 2, counts[g][m] * 5.0, 10, 0.55);
        }
        c.rule(x0, y - 10, x0 + 684, y - 10, 0.4);
    }
    c.text(54, 150, 11, "A quarter turn counterclockwise sets this table upright - and turns the");
    c.text(54, 133, 11, "other two pages of the file on their side, since every page turns alike.");
    c.text(370, 50, 9, "Page 2 of 3");
    return c.ops();
}

} // namespace

void writeSamples(const QString &folder)
{
    const QImage scan = scannedLetter();
    // This page lies 792 x 612 in the file, landscape like the scan, and Upright. Its text is
    // sideways in the pixels themselves.
    writePdf(folder + QStringLiteral("/Scanned letter - lying on its side.pdf"),
             "Scanned letter - lying on its side",
             {{kLetterHeight,
               kLetterWidth,
               Turn::Upright,
               {},
               jpeg(scan),
               scan.width(),
               scan.height()}});

    // Drawn through the UpsideDown placement; the empty QByteArray selects the vector branch.
    writePdf(folder + QStringLiteral("/Invoice - upside down.pdf"), "Invoice - upside down",
             {{kLetterWidth, kLetterHeight, Turn::UpsideDown, invoice(), {}, 0, 0}});

    // Three pages of one size, with only the middle one placed a quarter turn clockwise. Any
    // single turn of the whole file therefore leaves some page wrong.
    writePdf(folder + QStringLiteral("/Club report - one page sideways.pdf"),
             "Club report - one page sideways",
             {
                 {kLetterWidth,
                  kLetterHeight,
                  Turn::Upright,
                  reportPage(1, {"Membership grew to 148 riders this quarter, and the new evening",
                                 "group met every Tuesday and Thursday through the summer.", "",
                                 "The next page holds the monthly ride counts as a wide table,",
                                 "printed sideways as wide tables often are."}),
                  {},
                  0,
                  0},
                 {kLetterWidth, kLetterHeight, Turn::QuarterRight, sidewaysTable(), {}, 0, 0},
                 {kLetterWidth,
                  kLetterHeight,
                  Turn::Upright,
                  reportPage(3, {"Orbivane turns every page of a file by the same angle. To read",
                                 "the table upright, rotate a copy of this file a quarter turn",
                                 "counterclockwise; keep the original for reading these pages."}),
                  {},
                  0,
                  0},
             });
}
