#!/usr/bin/env python3
"""Labelled pages for bench/upright, made the same every time from Debian tools.

Usage: make_upright_inputs.py FOLDER [--scanned-pages N] [CLASS...]

Writes one PDF per class (every class, or those named) into the folder given, and truth.tsv: file, page, the
/Rotate that shows the page upright ("-" where no answer is right: blank pages and
photographs, which must be left as they are).

Classes:
  born-digital   text pages in Helvetica, Times and Courier at several sizes, one and
                 two columns and tables, turned by /Rotate or by the content's own
                 matrix, every turn mixed in one file
  little-text    pages with a few words only: too little to judge, left alone
  scanned-150    text rendered by ImageMagick at 150 dpi, greyscale JPEG, noise,
                 slight skew
  scanned-300    the same at 300 dpi
  scanned-scripts  150 dpi scans of Cyrillic and Greek text (DejaVu Serif)
  blank-photo    blank pages and photograph-like pictures (noise, gradients)
"""
import os
import random
import subprocess
import sys

WORDS = ("the of and to in is for on that by with from as at this be are or an which was will "
         "invoice total amount payment received account number customer order statement date "
         "report meeting project budget schedule delivery office department service contract "
         "quarterly results revenue expenses summary table figure section page appendix").split()


def pdf(objects):
    out = b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"
    offsets = []
    for i, obj in enumerate(objects):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % (i + 1) + obj + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f\r\n" % (len(objects) + 1)
    for o in offsets:
        out += b"%010d 00000 n\r\n" % o
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return out


def stream(data, extra=b""):
    return b"<< /Length %d %s>>\nstream\n" % (len(data), extra) + data + b"\nendstream"


class Book:
    """Pages of one file: each page is (content bytes, resources bytes, page extras)."""

    def __init__(self):
        self.pages = []
        self.images = []

    def add(self, content, extra=b"", image=None):
        self.pages.append((content, extra, image))

    def bytes(self):
        objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"",
                   b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                   b"<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >>",
                   b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>"]
        kids = []
        for content, extra, image in self.pages:
            page = len(objects) + 1
            kids.append(b"%d 0 R" % page)
            xobject = b""
            if image is not None:
                xobject = b" /XObject << /Im1 %d 0 R >>" % (page + 2)
            objects.append(b"<< /Type /Page /Parent 2 0 R " + extra +
                           b" /Resources << /Font << /F1 3 0 R /F2 4 0 R /F3 5 0 R >>" + xobject +
                           b" >> /Contents %d 0 R >>" % (page + 1))
            objects.append(stream(content))
            if image is not None:
                jpeg, width, height = image
                objects.append(stream(jpeg, b"/Type /XObject /Subtype /Image /Width %d /Height %d "
                                            b"/ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode "
                                      % (width, height)))
        objects[1] = b"<< /Type /Pages /Kids [" + b" ".join(kids) + b"] /Count %d >>" % len(kids)
        return pdf(objects)


def text_block(rng, lines, font, size, x, y, width_words):
    out = b""
    for i in range(lines):
        words = " ".join(rng.choice(WORDS) for _ in range(width_words))
        out += b"BT /F%d %d Tf %d %d Td (%s) Tj ET\n" % (font, size, x, y - i * (size + 4), words.encode())
    return out


# Content drawn upright on a 612 x 792 page, then turned: by /Rotate (the page shows it
# turned) or by a matrix around the page (the content itself lies turned).
TURN_MATRIX = {0: b"", 90: b"0 1 -1 0 612 0 cm ", 180: b"-1 0 0 -1 612 792 cm ", 270: b"0 -1 1 0 0 792 cm "}


def born_digital(rng, book, truth, name, little=False):
    layouts = []
    for font in (1, 2, 3):
        for size in (9, 11, 14):
            layouts.append((font, size))
    for n in range(48):
        font, size = layouts[n % len(layouts)]
        if little:
            content = text_block(rng, 1, font, size, 72, 700, 3)
        elif n % 3 == 0:   # two columns
            content = text_block(rng, 30, font, size, 50, 740, 4) + text_block(rng, 30, font, size, 320, 740, 4)
        elif n % 3 == 1:   # a table: short cells in rows
            content = b"".join(text_block(rng, 20, font, size, 60 + col * 130, 720, 1) for col in range(4))
        else:
            content = text_block(rng, 35, font, size, 60, 740, 9)
        turn = (n * 90) % 360
        shown = rng.choice((0, 90, 180, 270))
        if n % 2 == 0:
            # The content is upright; the page is shown turned by `shown`.
            extra = b"/MediaBox [0 0 612 792] /Rotate %d" % shown
            upright = 0
        else:
            # The content lies turned by `turn` (counterclockwise); shown at `shown`.
            wide = turn in (90, 270)
            box = b"/MediaBox [0 0 792 612]" if wide else b"/MediaBox [0 0 612 792]"
            matrix = TURN_MATRIX[turn]
            if wide:
                matrix = {90: b"0 1 -1 0 792 0 cm ", 270: b"0 -1 1 0 0 612 cm "}[turn]
            content = b"q " + matrix + b"\n" + content + b"Q\n"
            extra = box + b" /Rotate %d" % shown
            upright = turn
        book.add(content, extra)
        truth.append((name, len(book.pages), "-" if little else str(upright)))


RUSSIAN = ("счёт сумма оплата получено заказ клиент договор отчёт дата номер отдел услуга "
           "поставка бюджет проект встреча таблица раздел страница итого расходы доходы").split()
GREEK = ("τιμολόγιο ποσό πληρωμή παραγγελία πελάτης σύμβαση έκθεση ημερομηνία αριθμός "
         "τμήμα υπηρεσία παράδοση προϋπολογισμός έργο συνάντηση πίνακας σελίδα σύνολο").split()


def scanned(rng, book, truth, name, dpi, work, pages, vocabularies=(WORDS,), font="Liberation-Serif"):
    width, height = int(8.5 * dpi), int(11 * dpi)
    for n in range(pages):
        words = vocabularies[n % len(vocabularies)]
        lines = "\n".join(" ".join(rng.choice(words) for _ in range(8)) for _ in range(26))
        turn = (n * 90) % 360
        skew = rng.uniform(-1.5, 1.5)
        path = os.path.join(work, "scan.jpg")
        point = int(12 * dpi / 72)
        subprocess.run(["convert", "-size", "%dx%d" % (width, height), "xc:white", "-font", font,
                        "-pointsize", str(point), "-fill", "black", "-annotate", "+%d+%d" % (dpi, dpi), lines,
                        "-rotate", str(skew), "-gravity", "center", "-extent", "%dx%d" % (width, height),
                        "+noise", "Gaussian", "-attenuate", "0.3", "-rotate", str(turn), "-colorspace", "Gray",
                        "-quality", "60", path], check=True)
        jpeg = open(path, "rb").read()
        wide = turn in (90, 270)
        w, h = (height, width) if wide else (width, height)
        pw, ph = (792, 612) if wide else (612, 792)
        content = b"q %d 0 0 %d 0 0 cm /Im1 Do Q\n" % (pw, ph)
        book.add(content, b"/MediaBox [0 0 %d %d]" % (pw, ph), (jpeg, w, h))
        # A picture turned `turn` clockwise reads upright once shown turned back.
        truth.append((name, len(book.pages), str((360 - turn) % 360)))


def blank_photo(rng, book, truth, name, work):
    for n in range(12):
        if n % 3 == 0:
            book.add(b"", b"/MediaBox [0 0 612 792]")
        else:
            path = os.path.join(work, "photo.jpg")
            kind = ["plasma:fractal", "gradient:gray20-gray90"][n % 2]
            subprocess.run(["convert", "-seed", str(n), "-size", "850x1100", kind, "-blur", "0x2",
                            "-colorspace", "Gray", "-quality", "60", path], check=True)
            book.add(b"q 612 0 0 792 0 0 cm /Im1 Do Q\n", b"/MediaBox [0 0 612 792]",
                     (open(path, "rb").read(), 850, 1100))
        truth.append((name, len(book.pages), "-"))


def main():
    args = sys.argv[1:]
    folder = args.pop(0)
    scanned_pages = 16
    if args[:1] == ["--scanned-pages"]:
        scanned_pages = int(args[1])
        args = args[2:]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20261213)
    truth = []
    for name, make in (("born-digital", lambda b, t: born_digital(rng, b, t, "born-digital")),
                       ("little-text", lambda b, t: born_digital(rng, b, t, "little-text", little=True)),
                       ("scanned-150", lambda b, t: scanned(rng, b, t, "scanned-150", 150, folder, scanned_pages)),
                       ("scanned-300", lambda b, t: scanned(rng, b, t, "scanned-300", 300, folder, scanned_pages)),
                       ("scanned-scripts", lambda b, t: scanned(rng, b, t, "scanned-scripts", 150, folder,
                                                                scanned_pages, (RUSSIAN, GREEK), "DejaVu-Serif")),
                       ("blank-photo", lambda b, t: blank_photo(rng, b, t, "blank-photo", folder))):
        if args and name not in args:
            continue
        book = Book()
        make(book, truth)
        open(os.path.join(folder, name + ".pdf"), "wb").write(book.bytes())
    with open(os.path.join(folder, "truth.tsv"), "w") as out:
        for name, page, upright in truth:
            out.write("%s\t%d\t%s\n" % (name, page, upright))


if __name__ == "__main__":
    main()
