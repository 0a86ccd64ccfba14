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
  old-print-72   book pages in old-style faces scanned at 72 and 75 dpi: grainy, ink
                 spread, a yellowed page
  stamp-2400     tiny pages (stamps, labels, 1.2 x 1.6 in) scanned at 1200 and 2400 dpi
  title-page     a title page: a few lines of large lettering on a 300 dpi scan
  photo-sideways photographs of pages: perspective, blur, light falling off to one side
  numbers-table  columns of figures scanned at 200 dpi
  text-curves    born-digital pages whose glyphs were turned into paths (Ghostscript)
  world-scripts  200 dpi scans of Arabic, Hebrew, Devanagari, Chinese and Japanese
                 (Noto, IPA and AR PL fonts, shaped by Pango)

Every scanned page comes in all four turns.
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



def scan_page(book, truth, name, picture, dpi, turn, page_inches=None):
    """Adds `picture` (a grey JPEG file, drawn upright, then turned `turn` degrees
    clockwise) as a page of its own at `dpi`."""
    jpeg = open(picture, "rb").read()
    w, h = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", picture], check=True,
                                             capture_output=True, text=True).stdout.split())
    pw, ph = round(w * 72 / dpi), round(h * 72 / dpi)
    book.add(b"q %d 0 0 %d 0 0 cm /Im1 Do Q\n" % (pw, ph), b"/MediaBox [0 0 %d %d]" % (pw, ph), (jpeg, w, h))
    truth.append((name, len(book.pages), str((360 - turn) % 360)))


def text_lines(rng, words, count, per_line, joiner=" "):
    return "\n".join(joiner.join(rng.choice(words) for _ in range(per_line)) for _ in range(count))


def convert_page(path, size, drawing, after, turn, quality=60):
    """ImageMagick: a white page of `size`, `drawing` on it, `after` applied, turned."""
    subprocess.run(["convert", "-size", size, "xc:white"] + drawing + after +
                   ["-rotate", str(turn), "-colorspace", "Gray", "-quality", str(quality), path], check=True)


def annotate(font, point, x, y, text):
    return ["-font", font, "-pointsize", str(point), "-fill", "black", "-annotate", "+%d+%d" % (x, y), text]


OLD_WORDS = ("whereof thereupon hath doth divers sundry honourable majesty parliament kingdom "
             "church lord gentlemen county shire year of our lord the and of to in that which "
             "with his their upon shall be by for as this said being unto from whom "
             "treatise history natural philosophy observations chapter").split()


def old_print(rng, book, truth, name, work):
    faces = (("C059-Roman", 72), ("P052-Roman", 75), ("URW-Bookman-Light", 72))
    for n in range(12):
        font, dpi = faces[n % 3]
        turn = (n * 90) % 360
        w, h = int(6 * dpi), int(9 * dpi)
        text = text_lines(rng, OLD_WORDS, 30, 7)
        path = os.path.join(work, "old.jpg")
        convert_page(path, "%dx%d" % (w * 4, h * 4), annotate(font, 11 * 4 * dpi // 72, dpi * 2, dpi * 3, text),
                     ["-blur", "0x3", "-resize", "%dx%d!" % (w, h), "-rotate", str(rng.uniform(-1, 1)),
                      "-gravity", "center", "-extent", "%dx%d" % (w, h), "-fill", "#e8dcc0", "-opaque", "white",
                      "+noise", "Gaussian", "-attenuate", "0.6"], turn)
        scan_page(book, truth, name, path, dpi, turn)


def stamps(rng, book, truth, name, work):
    for n in range(8):
        dpi = (1200, 2400)[n // 4]
        turn = (n * 90) % 360
        w, h = int(1.2 * dpi), int(1.6 * dpi)
        point = 6 * dpi // 72
        text = text_lines(rng, WORDS, 9, 3)
        path = os.path.join(work, "stamp.jpg")
        convert_page(path, "%dx%d" % (w, h), annotate("Liberation-Sans", point, dpi // 10, dpi // 5, text),
                     ["+noise", "Gaussian", "-attenuate", "0.3"], turn)
        scan_page(book, truth, name, path, dpi, turn)


TITLES = (("A TREATISE", "ON THE", "RIVERS OF", "THE NORTH"), ("ANNUAL", "REPORT", "2025"),
          ("Collected", "Poems"), ("THE HISTORY", "OF A", "COUNTY TOWN"))


def title_pages(rng, book, truth, name, work):
    for n in range(8):
        dpi = 300
        turn = (n * 90) % 360
        lines = TITLES[n % len(TITLES)]
        drawing = []
        for i, line in enumerate(lines):
            drawing += annotate(("Liberation-Serif-Bold", "DejaVu-Sans")[n % 2], (40, 54)[n // 4] * dpi // 72,
                                dpi, int(2.5 * dpi) + i * int(1.1 * dpi), line)
        path = os.path.join(work, "title.jpg")
        convert_page(path, "%dx%d" % (int(8.5 * dpi), 11 * dpi), drawing, ["+noise", "Gaussian", "-attenuate", "0.3"],
                     turn)
        scan_page(book, truth, name, path, dpi, turn)


def photographs(rng, book, truth, name, work):
    for n in range(8):
        turn = (n * 90) % 360
        w, h = 1275, 1650  # the page fills a 150 dpi picture, seen at an angle
        text = text_lines(rng, WORDS, 28, 8)
        skew = 60 + 40 * (n % 2)
        path = os.path.join(work, "photo-page.jpg")
        convert_page(path, "%dx%d" % (w, h), annotate("Liberation-Serif", 18, 110, 150, text),
                     ["-virtual-pixel", "gray", "-distort", "Perspective",
                      "0,0 %d,%d  %d,0 %d,%d  0,%d 0,%d  %d,%d %d,%d" % (skew, skew, w, w - skew, skew // 2,
                                                                         h, h, w, h, w, h - skew),
                      "-blur", "0x%.1f" % (0.8 + 0.4 * (n % 3)),
                      "(", "-size", "%dx%d" % (w, h), "gradient:gray95-gray45", "-rotate", str(90 * (n % 2)),
                      "-resize", "%dx%d!" % (w, h), ")", "-compose", "multiply", "-composite",
                      "+noise", "Gaussian", "-attenuate", "0.5"], turn, 70)
        scan_page(book, truth, name, path, 150, turn)


def numbers_table(rng, book, truth, name, work):
    for n in range(8):
        dpi = 200
        turn = (n * 90) % 360
        rows = []
        for _ in range(32):
            rows.append("%04d   " % rng.randrange(10000) + "   ".join(
                "%9s" % ("{:,.2f}".format(rng.uniform(0, 99999))) for _ in range(5)))
        path = os.path.join(work, "table.jpg")
        convert_page(path, "%dx%d" % (int(8.5 * dpi), 11 * dpi),
                     annotate(("Liberation-Mono", "DejaVu-Sans-Mono")[n % 2], 10 * dpi // 72, dpi // 2, dpi, "\n".join(rows)),
                     ["+noise", "Gaussian", "-attenuate", "0.3"], turn)
        scan_page(book, truth, name, path, dpi, turn)


SCRIPTS = (
    ("Noto Naskh Arabic", " ", "في من على إلى عن مع هذا التي الذي كان قد بين كل بعد عند الحساب المبلغ الدفع "
     "الطلب العميل التقرير التاريخ الرقم القسم الخدمة المشروع الميزانية الاجتماع الجدول الصفحة المجموع"),
    ("Noto Serif Hebrew", " ", "של את על עם זה היה לא כל אבל גם חשבון סכום תשלום הזמנה לקוח דוח תאריך מספר "
     "מחלקה שירות פרויקט תקציב פגישה טבלה עמוד סך הכול הוצאות הכנסות"),
    ("Noto Sans Devanagari", " ", "और के में है की को से यह एक पर भी नहीं लेकिन खाता राशि भुगतान आदेश ग्राहक "
     "रिपोर्ट तारीख संख्या विभाग सेवा परियोजना बजट बैठक तालिका पृष्ठ कुल खर्च आय"),
    ("AR PL UMing TW", "", "的 一 是 在 不 了 有 和 人 这 中 大 为 上 个 国 我 以 要 他 时 来 用 们 生 到 作 地 "
     "于 出 就 分 对 成 会 可 主 发 年 动 同 工 也 能 下 过 子 说 产 种 面 而 方 后 多 定 行 学 法 所 民 得 经"),
    ("IPAGothic", "", "これは 日本語の 文章 です。 請求書の 合計 金額を お支払い ください。 会議の 予定と "
     "報告書を 確認して ください。 東京 大阪 部門 番号 日付 顧客 注文 サービス 予算"),
)


def world_scripts(rng, book, truth, name, work):
    for n in range(20):
        dpi = 200
        font, joiner, words = SCRIPTS[n // 4]
        turn = (n * 90) % 360
        per_line = 9 if joiner else 24
        text = text_lines(rng, words.split(), 24, per_line, joiner)
        markup = '<span font="%s 12">%s</span>' % (font, text)
        path = os.path.join(work, "script.jpg")
        size = "%dx%d" % (int(8.5 * dpi), 11 * dpi)
        subprocess.run(["convert", "-background", "white", "-density", str(dpi), "pango:" + markup,
                        "-gravity", "northwest", "-splice", "%dx%d" % (dpi, dpi), "-extent", size,
                        "+noise", "Gaussian", "-attenuate", "0.3", "-rotate", str(turn),
                        "-colorspace", "Gray", "-quality", "60", path], check=True)
        scan_page(book, truth, name, path, dpi, turn)


def text_curves(rng, book, truth, name, work):
    """Born-digital pages through Ghostscript with no fonts in its output: every
    glyph becomes a filled path, and no text is left to read."""
    born_digital(rng, book, truth, name)
    del book.pages[16:]
    del truth[len(truth) - 48 + 16:]


def main():
    args = sys.argv[1:]
    folder = args.pop(0)
    scanned_pages = 16
    if args[:1] == ["--scanned-pages"]:
        scanned_pages = int(args[1])
        args = args[2:]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20261213)

    def own_rng(name):
        # The later classes each draw from their own sequence: one made alone comes out
        # as it does among all the others.
        return random.Random("20261213 " + name)

    truth = []
    for name, make in (("born-digital", lambda b, t: born_digital(rng, b, t, "born-digital")),
                       ("little-text", lambda b, t: born_digital(rng, b, t, "little-text", little=True)),
                       ("scanned-150", lambda b, t: scanned(rng, b, t, "scanned-150", 150, folder, scanned_pages)),
                       ("scanned-300", lambda b, t: scanned(rng, b, t, "scanned-300", 300, folder, scanned_pages)),
                       ("scanned-scripts", lambda b, t: scanned(rng, b, t, "scanned-scripts", 150, folder,
                                                                scanned_pages, (RUSSIAN, GREEK), "DejaVu-Serif")),
                       ("blank-photo", lambda b, t: blank_photo(rng, b, t, "blank-photo", folder)),
                       ("old-print-72", lambda b, t: old_print(own_rng("old-print-72"), b, t, "old-print-72", folder)),
                       ("stamp-2400", lambda b, t: stamps(own_rng("stamp-2400"), b, t, "stamp-2400", folder)),
                       ("title-page", lambda b, t: title_pages(own_rng("title-page"), b, t, "title-page", folder)),
                       ("photo-sideways", lambda b, t: photographs(own_rng("photo-sideways"), b, t, "photo-sideways", folder)),
                       ("numbers-table", lambda b, t: numbers_table(own_rng("numbers-table"), b, t, "numbers-table", folder)),
                       ("text-curves", lambda b, t: text_curves(own_rng("text-curves"), b, t, "text-curves", folder)),
                       ("world-scripts", lambda b, t: world_scripts(own_rng("world-scripts"), b, t, "world-scripts", folder))):
        if args and name not in args:
            continue
        book = Book()
        make(book, truth)
        target = os.path.join(folder, name + ".pdf")
        open(target, "wb").write(book.bytes())
        if name == "text-curves":
            outlined = os.path.join(folder, "curves.pdf")
            shown = subprocess.run(["pdfinfo", "-f", "1", "-l", "100000", target], check=True,
                                   capture_output=True, text=True).stdout
            shown = [int(line.split()[-1]) for line in shown.splitlines() if " rot:" in line]
            subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite", "-dNoOutputFonts",
                            "-dAutoRotatePages=/None", "-o", outlined, target], check=True)
            os.replace(outlined, target)
            # Ghostscript draws each page as it was shown, with no /Rotate of its own.
            first = len(truth) - len(shown)
            for i, rotation in enumerate(shown):
                file, page, upright = truth[first + i]
                truth[first + i] = (file, page, str((int(upright) - rotation) % 360))
    with open(os.path.join(folder, "truth.tsv"), "w") as out:
        for name, page, upright in truth:
            out.write("%s\t%d\t%s\n" % (name, page, upright))


if __name__ == "__main__":
    main()
