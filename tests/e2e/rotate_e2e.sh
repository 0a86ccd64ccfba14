#!/bin/bash
# End-to-end: the real program in a real X server, driven as a person would with the
# mouse and keyboard. A folder tree of PDF files (names with spaces and non-ASCII
# letters, two files of one name in different folders) is added with "Add All PDF
# File(s) In Folder", rotated once into a folder typed into the folder box (each file
# its own result there) and once in place, and every result is checked with
# pdfinfo, pdftotext and qpdf: each page turned by the chosen angle, nothing else changed.
#
#   rotate_e2e.sh <orbivane program> <corpus folder>
#
# Exit 77 (skipped) when xvfb-run, xdotool or the PDF tools are missing.
set -u

PROGRAM=$1
CORPUS=$2

# shellcheck source=../e2e/inside_x.sh
source "$(dirname "$0")/inside_x.sh"
# shellcheck source=../e2e/results.sh
source "$(dirname "$0")/results.sh"
require xvfb-run xdotool pdfinfo pdftotext qpdf
run_inside_x "$@"

e2e_workspace e2e

# ---- The files ------------------------------------------------------------------
TREE="$ROOT/In Box"
OUT="$ROOT/Out Folder"
mkdir -p "$TREE/Ärger mit Ämtern/tief drin" "$TREE/sub dir" "$OUT" "$ROOT/work" "$ROOT/config" "$ROOT/home/Desktop"
cp "$CORPUS/to-rotate.pdf" "$TREE/Übersicht März.pdf"             # 20 pages, mixed /Rotate
cp "$CORPUS/inherited-rotate.pdf" "$TREE/sub dir/inherited rot.pdf"
cp "$CORPUS/boxes.pdf" "$TREE/Ärger mit Ämtern/Größe ß.pdf"          # 8 pages at 0/90/180/270
cp "$CORPUS/minimal.pdf" "$TREE/Ärger mit Ämtern/tief drin/café é.pdf"
cp "$CORPUS/minimal.pdf" "$TREE/sub dir/café é.pdf"                 # the same name elsewhere
echo "not a pdf" > "$TREE/sub dir/notes.txt"                        # not added: not *.pdf
mapfile -t SOURCES < <(find "$TREE" -name '*.pdf' | sort)
[ "${#SOURCES[@]}" -eq 5 ] || fail "fixture"
mkdir "$ROOT/original"
for f in "${SOURCES[@]}"; do cp "$f" "$ROOT/original/$(basename "$f")"; done  # the twins are alike

export HOME="$ROOT/home" XDG_CONFIG_HOME="$ROOT/config" TEMP="$ROOT/work"

# ---- The window -----------------------------------------------------------------
"$PROGRAM" > "$ROOT/program.log" 2>&1 &
PID=$!
wait_for_window 20
sleep 0.5

add_all_in_folder "$TREE"
import -window root "$SHOTS/1-added.png"

# Counterclockwise, 270 degrees, into the typed folder.
click_on "Counterclockwise"
click_on "270 Degrees"
click_on "Output folder"
xdotool key ctrl+a
xdotool type --delay 5 "$OUT/"
click_on "Start Rotating"
wait_for_dialog 30 || fail "no final message after the first run"
sleep 0.3
import -window root "$SHOTS/2-done-into-folder.png"
xdotool key Return
wait_for_no_dialog 10 || fail "the final message did not close"

# Then in place, with the same angle.
click_on "Save results in folder of original file"
click_on "Start Rotating"
wait_for_dialog 30 || fail "no final message after the second run"
sleep 0.3
import -window root "$SHOTS/3-done-in-place.png"
xdotool key Return
sleep 0.3
kill "$PID"; wait "$PID" 2> /dev/null; PID=

# ---- The results ------------------------------------------------------------------
count=0
for source in "${SOURCES[@]}"; do
    name=$(basename "$source")
    check_rotated "$OUT/$name" "$ROOT/original/$name" -270      # counterclockwise 270
    check_rotated "$source" "$ROOT/original/$name" -270          # in place, the same angle
    count=$((count + 1))
done
# The second file of the same name got a result of its own.
check_rotated "$OUT/café é (2).pdf" "$ROOT/original/café é.pdf" -270
[ -z "$(ls -A "$OUT" | grep -v '\.pdf$')" ] || fail "stray files in $OUT"
[ "$(ls "$OUT" | wc -l)" -eq 5 ] || fail "results that belong elsewhere are in $OUT"
[ -z "$(find "$ROOT/work" -maxdepth 1 -name '*.pdf')" ] || fail "work copies left behind"
echo "PASSED: $count files rotated into a folder and in place"
