#!/usr/bin/env python3
"""Mutation stress of the console tool against other readers, the companion of the
libFuzzer target: where that one runs the engine in-process under the sanitizers,
this one runs the real tool on mutants of the corpus and the regression files and
holds every result to what qpdf and poppler make of it.

    fuzz/mutate.py [--seed N] [--count N] [--tool PATH]

For each mutant (bit flips, truncation, splices of two files, changed digits,
repeated runs of bytes), both ways of writing, rotation by 90:
  - a failure (exit 2) writes nothing;
  - exit 0 or 3 writes exactly the result, which qpdf --check does not reject where it
    accepted the input;
  - where poppler reads the input without complaint, it reads the result, with every
    page turned by 90 from the input.
Mutants that break a rule are copied to fuzz/out/mutants/ with the rule they broke.
Exit status 1 when any did.
"""
import argparse
import glob
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def mutate(rng, data, corpus):
    kind = rng.choice(["flip", "truncate", "splice", "digits", "repeat"])
    data = bytearray(data)
    if kind == "flip":
        for _ in range(rng.randint(1, 8)):
            i = rng.randrange(len(data))
            data[i] ^= 1 << rng.randrange(8)
    elif kind == "truncate":
        data = data[:rng.randrange(len(data))]
    elif kind == "splice":
        other = open(rng.choice(corpus), "rb").read()
        at, start = rng.randrange(len(data)), rng.randrange(len(other))
        data = data[:at] + other[start:start + rng.randint(1, 2000)] + data[at:]
    elif kind == "digits":
        for _ in range(rng.randint(1, 6)):
            i = rng.randrange(len(data))
            if chr(data[i]).isdigit():
                data[i] = ord(rng.choice("0123456789"))
    else:
        at = rng.randrange(len(data))
        data = data[:at] + data[at:at + rng.randint(1, 500)] * 2 + data[at:]
    return kind, bytes(data)


def poppler_rotations(path):
    """Every page's rotation as poppler shows it; None when it cannot read the file,
    "damaged" when it reads it only with complaints."""
    run = subprocess.run(["pdfinfo", "-f", "1", "-l", "1000000", path], capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        return None
    if run.stderr.strip():
        return "damaged"
    # pdfinfo prints a /Rotate that is no right angle as it stands; viewers show such a
    # page upright, and so does the tool.
    rotations = [int(line.split("rot:")[1]) for line in run.stdout.splitlines()
                 if line.startswith("Page") and "rot:" in line]
    return [r if r % 90 == 0 else 0 for r in rotations]


def broken_rules(tool, source, work):
    out = os.path.join(work, "out")
    for method in ("auto", "rewrite"):
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
        try:
            run = subprocess.run([tool, "--write-method=" + method, "-f", source, "-r", "all:90", "-o", out,
                                  "rotate"], capture_output=True, timeout=120)
        except subprocess.TimeoutExpired:
            yield method + ": no answer within two minutes"
            continue
        written = os.listdir(out)
        if run.returncode == 2:
            if written:
                yield method + ": failed but wrote " + ", ".join(written)
            continue
        if run.returncode not in (0, 3):
            yield method + ": exit %d" % run.returncode
            continue
        if written != [os.path.basename(source)]:
            yield method + ": wrote " + ", ".join(written)
            continue
        result = os.path.join(out, written[0])
        if subprocess.run(["qpdf", "--check", result], capture_output=True).returncode == 2 \
                and subprocess.run(["qpdf", "--check", source], capture_output=True).returncode != 2:
            yield method + ": qpdf rejects the result of an input it accepts"
        before, after = poppler_rotations(source), poppler_rotations(result)
        if before is None or before == "damaged":
            continue
        if after is None or after == "damaged":
            yield method + ": poppler reads the input but not the result"
        elif after != [(r + 90) % 360 for r in before]:
            yield method + ": poppler shows %s for %s" % (after[:8], before[:8])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=500)
    parser.add_argument("--tool", default=os.path.join(ROOT, "build", "bin", "java", "run-console.bat"))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    corpus = sorted(glob.glob(os.path.join(ROOT, "tests", "corpus", "*.pdf"))
                    + glob.glob(os.path.join(ROOT, "tests", "regressions", "*.pdf")))
    finds = os.path.join(HERE, "out", "mutants")
    os.makedirs(finds, exist_ok=True)
    broken = 0
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "mutant.pdf")
        for n in range(args.count):
            kind, data = mutate(rng, open(rng.choice(corpus), "rb").read(), corpus)
            open(source, "wb").write(data)
            rules = list(broken_rules(args.tool, source, work))
            if rules:
                broken += 1
                name = "seed%d-%d-%s" % (args.seed, n, kind)
                shutil.copy(source, os.path.join(finds, name + ".pdf"))
                open(os.path.join(finds, name + ".txt"), "w").write("\n".join(rules) + "\n")
                print(name + ": " + "; ".join(rules), flush=True)
    print("%d mutants, both ways of writing; %d broke a rule (fuzz/out/mutants/)" % (args.count, broken))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
