#!/usr/bin/env bash
# End to end, the list's context menu: a duplex scan gets its own rule through the menu
# and the "Pages…" dialog (odd pages clockwise, even pages counterclockwise) while the
# other file takes the window's angle; then both are rotated in place and the scan is
# given back with "Restore original" from the Menu key, byte for byte.
#
# Usage: rowmenu_e2e.sh PROGRAM CORPUS_DIR. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
PROGRAM=$1
CORPUS=$2
. "$(dirname "$0")/inside_x.sh"
require xvfb-run xdotool pdfinfo qpdf import cmp
run_inside_x "$@"

e2e_workspace rowmenu

IN="$ROOT/In"
OUT="$ROOT/Out"
mkdir -p "$IN" "$OUT" "$ROOT/work" "$ROOT/config" "$ROOT/home/Desktop"
DUPLEX="$IN/Duplex scan.pdf"
LETTER="$IN/Letter.pdf"
cp "$CORPUS/to-rotate.pdf" "$DUPLEX"   # 20 pages at mixed rotations
cp "$CORPUS/boxes.pdf" "$LETTER"
cp "$DUPLEX" "$ROOT/duplex-original.pdf"
cp "$LETTER" "$ROOT/letter-original.pdf"

export HOME="$ROOT/home" XDG_CONFIG_HOME="$ROOT/config" TEMP="$ROOT/work"
"$PROGRAM" "$DUPLEX" "$LETTER" > "$ROOT/program.log" 2>&1 &
PID=$!
wait_for_window 20
sleep 0.5

rotations() { pdfinfo -f 1 -l 10000 "$1" | awk '/^Page +[0-9]+ rot:/ { print $4 }'; }

# The scan's menu: Pages to rotate > Pages… ; the rule typed into the dialog.
click_first_row 3
xdotool key Down Right
sleep 0.3
xdotool key Down Down Down Return
wait_for_dialog 10 || fail "no pages dialog"
sleep 0.3
xdotool type --delay 5 "odd:90,even:-90"
xdotool key Return
wait_for_no_dialog 10 || fail "the pages dialog did not close"
sleep 0.3
import -window root "$SHOTS/1-duplex-rule.png"

# Into a folder first, at the window's 90 degrees clockwise.
click_on "Output folder"
xdotool key ctrl+a
xdotool type --delay 5 "$OUT/"
click_on "Start Rotating"
wait_for_dialog 60 || fail "no final message"
sleep 0.3
import -window root "$SHOTS/2-done.png"
xdotool key Return
wait_for_no_dialog 10 || fail "the final message did not close"

mapfile -t before < <(rotations "$ROOT/duplex-original.pdf")
mapfile -t after < <(rotations "$OUT/Duplex scan.pdf")
[ "${#after[@]}" -eq 20 ] || fail "the duplex result has ${#after[@]} pages"
for i in "${!before[@]}"; do
    turn=$(( (i % 2 == 0) ? 90 : -90 ))
    want=$(( ((before[i] + turn) % 360 + 360) % 360 ))
    [ "${after[i]}" -eq "$want" ] || fail "duplex page $((i + 1)): ${after[i]}, expected $want"
done
mapfile -t lbefore < <(rotations "$ROOT/letter-original.pdf")
mapfile -t lafter < <(rotations "$OUT/Letter.pdf")
for i in "${!lbefore[@]}"; do
    want=$(( (lbefore[i] + 90) % 360 ))
    [ "${lafter[i]}" -eq "$want" ] || fail "letter page $((i + 1)): ${lafter[i]}, expected $want"
done
qpdf --check "$OUT/Duplex scan.pdf" > /dev/null 2>&1 || fail "qpdf --check on the duplex result"

# Then in place, and the scan given back from the Menu key's menu.
click_on "Save results in folder of original file"
click_on "Start Rotating"
wait_for_dialog 60 || fail "no final message in place"
xdotool key Return
wait_for_no_dialog 10 || fail "the final message did not close"
cmp -s "$DUPLEX" "$ROOT/duplex-original.pdf" && fail "the scan was not rotated in place"
click_first_row
xdotool key Menu
sleep 0.5
xdotool key Up Return
wait_for_dialog 10 || fail "no restore question"
sleep 0.3
import -window root "$SHOTS/3-restore-question.png"
xdotool key Return
sleep 1
wait_for_no_dialog 20 || fail "a message after the restore"
import -window root "$SHOTS/4-restored.png"
cmp -s "$DUPLEX" "$ROOT/duplex-original.pdf" || fail "the scan is not its original again"
cmp -s "$LETTER" "$ROOT/letter-original.pdf" && fail "the letter should stay rotated"
kill "$PID"; wait "$PID" 2> /dev/null; PID=
[ -z "$(ls -A "$IN" | grep -v '\.pdf$')" ] || fail "stray files in $IN"
echo "PASSED: duplex rule and window angle in one run; restore gave back the original"
