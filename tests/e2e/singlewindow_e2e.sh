#!/bin/bash
# End-to-end: one window for many starts. The program is started with one file; while
# its window is open, a second start from another folder names a second file by a
# relative name, and a third names nothing. Both later starts end at once, no second
# window appears, and the one window's list holds both files: a run in place turns
# both, checked with pdfinfo, pdftotext and qpdf. --version still answers on its own.
#
#   singlewindow_e2e.sh <orbivane program> <corpus folder>
#
# Exit 77 (skipped) when xvfb-run, xdotool or the PDF tools are missing.
set -u

PROGRAM=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")  # started from other folders
CORPUS=$2

# shellcheck source=../e2e/inside_x.sh
source "$(dirname "$0")/inside_x.sh"
# shellcheck source=../e2e/results.sh
source "$(dirname "$0")/results.sh"
require xvfb-run xdotool pdfinfo pdftotext qpdf
run_inside_x "$@"

e2e_workspace singlewindow

mkdir -p "$ROOT/first" "$ROOT/second folder" "$ROOT/work" "$ROOT/config" "$ROOT/home/Desktop" \
    "$ROOT/original"
mkdir -m 700 "$ROOT/runtime"
cp "$CORPUS/to-rotate.pdf" "$ROOT/first/a.pdf"
cp "$CORPUS/boxes.pdf" "$ROOT/second folder/b ü.pdf"
cp "$ROOT/first/a.pdf" "$ROOT/second folder/b ü.pdf" "$ROOT/original/"
export HOME="$ROOT/home" XDG_CONFIG_HOME="$ROOT/config" TEMP="$ROOT/work" \
    XDG_RUNTIME_DIR="$ROOT/runtime"

windows() { xdotool search --onlyvisible --name '^Orbivane$' 2> /dev/null | wc -l; }

(cd "$ROOT/first" && exec "$PROGRAM" a.pdf) > "$ROOT/program.log" 2>&1 &
PID=$!
wait_for_window 20
sleep 1

# The later starts hand over and end; the window stays the only one.
(cd "$ROOT/second folder" && timeout 15 "$PROGRAM" "b ü.pdf") > "$ROOT/second.log" 2>&1
[ $? -eq 0 ] || fail "the second start did not end with success: $(cat "$ROOT/second.log")"
timeout 15 "$PROGRAM" > "$ROOT/third.log" 2>&1 || fail "the third start did not end with success"
[ "$(timeout 10 "$PROGRAM" --version)" = "orbivane $(sed -n 's/^project(Orbivane VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] \
    || fail "--version while the window is open"
kill -0 "$PID" 2> /dev/null || fail "the window ended"
sleep 1
[ "$(windows)" -eq 1 ] || fail "$(windows) windows after three starts"
import -window root "$SHOTS/1-two-rows.png"

# Counterclockwise, 270 degrees, in place: both rows are turned.
click_on "Counterclockwise"
click_on "270 Degrees"
click_on "Save results in folder of original file"
click_on "Start Rotating"
wait_for_dialog 30 || fail "no final message"
sleep 0.3
import -window root "$SHOTS/2-done.png"
xdotool key Return
sleep 0.3
kill "$PID"; wait "$PID" 2> /dev/null; PID=

check_rotated "$ROOT/first/a.pdf" "$ROOT/original/a.pdf" -270
check_rotated "$ROOT/second folder/b ü.pdf" "$ROOT/original/b ü.pdf" -270
echo "PASSED: three starts, one window, both files rotated"
