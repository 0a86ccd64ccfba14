#!/usr/bin/env bash
# End to end, "Upright (automatic)": a folder tree of mixed pages (born-digital text in
# every orientation, scans turned every way, blank pages and photographs) is added with
# "Add All PDF File(s) In Folder" and rotated with "Upright (automatic)" into a folder.
# Every page must come out as the generator's truth says: upright where an answer is
# right, untouched where none is (blank pages, photographs).
#
# Usage: upright_e2e.sh PROGRAM SOURCE_DIR. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
PROGRAM=$1
SOURCE=$2
. "$(dirname "$0")/inside_x.sh"
require xvfb-run xdotool pdfinfo qpdf convert python3 import
run_inside_x "$@"

e2e_workspace upright

# ---- The files: a scanner's folder with a subfolder ---------------------------------
GEN="$ROOT/generated"
TREE="$ROOT/Scans"
OUT="$ROOT/Upright"
python3 "$SOURCE/bench/make_upright_inputs.py" "$GEN" --scanned-pages 4 \
    born-digital scanned-150 blank-photo > /dev/null || fail "generating the pages"
mkdir -p "$TREE/March post" "$OUT" "$ROOT/work" "$ROOT/config" "$ROOT/home/Desktop"
cp "$GEN/born-digital.pdf" "$TREE/report.pdf"
cp "$GEN/scanned-150.pdf" "$TREE/March post/letters scanned.pdf"
cp "$GEN/blank-photo.pdf" "$TREE/March post/photos and blanks.pdf"

export HOME="$ROOT/home" XDG_CONFIG_HOME="$ROOT/config" TEMP="$ROOT/work"
"$PROGRAM" > "$ROOT/program.log" 2>&1 &
PID=$!
wait_for_window 20
sleep 0.5

add_all_in_folder "$TREE"

click_on "Upright (automatic)"
click_on "Output folder"
xdotool key ctrl+a
xdotool type --delay 5 "$OUT/"
import -window root "$SHOTS/1-upright-chosen.png"
click_on "Start Rotating"
wait_for_dialog 120 || fail "no final message"
sleep 0.5
import -window root "$SHOTS/2-final-message.png"
xdotool key Return
sleep 0.3
kill "$PID"; wait "$PID" 2> /dev/null; PID=

# ---- The results, page by page against the truth -------------------------------------
declare -A RESULT=([born-digital]="$OUT/report.pdf" [scanned-150]="$OUT/letters scanned.pdf"
                   [blank-photo]="$OUT/photos and blanks.pdf")
declare -A SOURCE_PDF=([born-digital]="$GEN/born-digital.pdf" [scanned-150]="$GEN/scanned-150.pdf"
                       [blank-photo]="$GEN/blank-photo.pdf")
rotations() { pdfinfo -f 1 -l 10000 "$1" | awk '/^Page +[0-9]+ rot:/ { print $4 }'; }
pages=0
for class in "${!RESULT[@]}"; do
    result=${RESULT[$class]}
    [ -f "$result" ] || fail "missing result $result"
    qpdf --check "$result" > /dev/null 2>&1 || fail "qpdf --check: $result"
    mapfile -t after < <(rotations "$result")
    mapfile -t before < <(rotations "${SOURCE_PDF[$class]}")
    while IFS=$'\t' read -r name page truth; do
        [ "$name" = "$class" ] || continue
        want=$truth
        [ "$truth" = "-" ] && want=${before[$((page - 1))]}
        [ "${after[$((page - 1))]}" = "$want" ] \
            || fail "$class page $page: rotation ${after[$((page - 1))]}, expected $want"
        pages=$((pages + 1))
    done < "$GEN/truth.tsv"
done
[ "$(ls "$OUT" | wc -l)" -eq 3 ] || fail "stray files in $OUT"
echo "PASSED: $pages pages in 3 files upright or, where nothing is right, untouched"
