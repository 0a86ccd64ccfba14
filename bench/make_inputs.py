#!/usr/bin/env python3
"""Writes the console tool's benchmark inputs, byte for byte the same on every run.

    bench/make_inputs.py FOLDER

image-50mb.pdf    10 pages, one 2500x2000 grey image each (deflated noise, ~50 MB)
image-5mb.pdf     the same with 1 page (~5 MB), to show memory flat in file size
text-5000.pdf     5,000 pages of text (Helvetica, 45 lines a page, deflated)
text-1000.pdf     1,000 such pages; bench/run derives the object-stream and the
                  linearized files from it with qpdf
single/page-NNN.pdf  200 one-page text files
"""
import os
import random
import sys
import zlib


def write_pdf(path, pages):
    """pages: list of (content bytes, {name: image (width, height, data)})."""
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    font = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>")
    pages_id = len(objects) + 1
    objects.append(None)  # the page tree, filled in below
    kids = []
    for content, images in pages:
        xobjects = b""
        for name, (width, height, data) in images.items():
            packed = zlib.compress(data, 1)
            image = add(b"<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceGray "
                        b"/BitsPerComponent 8 /Filter /FlateDecode /Length %d >>\nstream\n%s\nendstream"
                        % (width, height, len(packed), packed))
            xobjects += b"/%s %d 0 R " % (name.encode(), image)
        packed = zlib.compress(content, 6)
        stream = add(b"<< /Filter /FlateDecode /Length %d >>\nstream\n%s\nendstream" % (len(packed), packed))
        kids.append(add(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 612 792] /Contents %d 0 R "
                        b"/Resources << /Font << /F1 %d 0 R >> /XObject << %s>> >> >>"
                        % (pages_id, stream, font, xobjects)))
    objects[pages_id - 1] = b"<< /Type /Pages /Count %d /Kids [%s] >>" % (
        len(kids), b" ".join(b"%d 0 R" % k for k in kids))
    catalog = add(b"<< /Type /Catalog /Pages %d 0 R >>" % pages_id)
    info = add(b"<< /Title (Orbivane benchmark input) /Producer (bench/make_inputs.py) >>")

    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (number, body)
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += (b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R /ID [<0123456789abcdef0123456789abcdef>"
            b"<0123456789abcdef0123456789abcdef>] >>\nstartxref\n%d\n%%%%EOF\n"
            % (len(objects) + 1, catalog, info, xref))
    with open(path + ".part", "wb") as f:
        f.write(out)
    os.replace(path + ".part", path)


WORDS = ("rotation page folder batch viewer quarterly figures scanned document archive "
         "landscape portrait clockwise margin report invoice letter chapter table").split()


def text_page(rng, number):
    lines = [b"BT /F1 11 Tf 56 740 Td 14 TL"]
    for _ in range(45):
        words = " ".join(rng.choice(WORDS) for _ in range(12))
        lines.append(b"(%s) '" % words.encode())
    lines.append(b"(page %d) ' ET" % number)
    return b"\n".join(lines) + b"\n"


def image_page(rng, width=2500, height=2000):
    # Noise: like a photograph it does not deflate, so the file is as large as its pixels.
    data = rng.randbytes(width * height)
    content = b"q 540 0 0 432 36 180 cm /Im1 Do Q\n"
    return content, {"Im1": (width, height, data)}


def main():
    folder = sys.argv[1]
    os.makedirs(os.path.join(folder, "single"), exist_ok=True)
    rng = random.Random(20210831)
    image_pages = [image_page(rng) for _ in range(10)]
    write_pdf(os.path.join(folder, "image-50mb.pdf"), image_pages)
    write_pdf(os.path.join(folder, "image-5mb.pdf"), image_pages[:1])
    rng = random.Random(5000)
    write_pdf(os.path.join(folder, "text-5000.pdf"), [(text_page(rng, n), {}) for n in range(1, 5001)])
    rng = random.Random(1000)
    write_pdf(os.path.join(folder, "text-1000.pdf"), [(text_page(rng, n), {}) for n in range(1, 1001)])
    rng = random.Random(200)
    for n in range(1, 201):
        write_pdf(os.path.join(folder, "single", "page-%03d.pdf" % n), [(text_page(rng, n), {})])


if __name__ == "__main__":
    main()
