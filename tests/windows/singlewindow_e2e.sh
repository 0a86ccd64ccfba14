#!/usr/bin/env bash
# One window for many starts, under wine and xvfb, as Explorer's "Open with" of a
# selection does it: the portable program started 15 times at once, each start with
# one file. Every start but one hands its file over and ends with success; one window
# shows, and its list holds all 15 files: a run in place turns every one of them
# (checked with the host's pdfinfo, pdftotext and qpdf).
#
# Usage: singlewindow_e2e.sh PORTABLE_ZIP CORPUS_FOLDER. Exit 77 (skipped) when a tool
# is missing.
set -uo pipefail
ZIP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
CORPUS=$(cd "$2" && pwd)
# shellcheck source=../e2e/inside_x.sh
. "$(dirname "$0")/../e2e/inside_x.sh"
# shellcheck source=../e2e/results.sh
. "$(dirname "$0")/../e2e/results.sh"
require xvfb-run xdotool wine wineboot winepath unzip pdfinfo pdftotext qpdf import
run_inside_x "$@"

e2e_workspace singlewindow-win
export WINEPREFIX="$ROOT/prefix" WINEDEBUG=-all WINEARCH=win64 E2E_CLICK_PAUSE=0.5
e2e_on_exit() { wineserver -k 2> /dev/null; }
wineboot -i > /dev/null 2>&1 || fail "no wine prefix"
unzip -q "$ZIP" -d "$ROOT/program" || fail "the zip does not unpack"
PROGRAM=$(find "$ROOT/program" -name orbivane.exe | head -1)
[ -n "$PROGRAM" ] || fail "no orbivane.exe in the zip"

FILES="$ROOT/Auswahl"
mkdir -p "$FILES" "$ROOT/original"
for i in $(seq -w 1 15); do
    cp "$CORPUS/minimal.pdf" "$FILES/Brief $i.pdf"
done
cp "$FILES"/*.pdf "$ROOT/original/"

# Fifteen starts at once, one file each.
starts=()
for i in $(seq -w 1 15); do
    wine "$PROGRAM" "$(winepath -w "$FILES/Brief $i.pdf")" > "$ROOT/start-$i.log" 2>&1 &
    starts+=($!)
done
wait_for_window 90
# All starts but the window's own end, with success.
deadline=$((SECONDS + 90))
while [ $SECONDS -lt $deadline ]; do
    running=0
    for pid in "${starts[@]}"; do kill -0 "$pid" 2> /dev/null && running=$((running + 1)); done
    [ "$running" -le 1 ] && break
    sleep 0.5
done
[ "$running" -eq 1 ] || fail "$running starts still running (one window expected)"
ended_ok=0
for pid in "${starts[@]}"; do
    if ! kill -0 "$pid" 2> /dev/null; then
        wait "$pid" && ended_ok=$((ended_ok + 1))
    else
        PID=$pid
    fi
done
[ "$ended_ok" -eq 14 ] || fail "only $ended_ok of 14 handing-over starts ended with success"
sleep 3
windows=$(xdotool search --onlyvisible --name '^Orbivane$' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows"
import -window root "$SHOTS/1-fifteen-rows.png"

# Counterclockwise, 270 degrees, in place: every listed file is turned.
click_on "Counterclockwise"
click_on "270 Degrees"
click_on "Save results in folder of original file"
click_on "Start Rotating"
wait_for_dialog 180 || fail "no final message"
sleep 1
import -window root "$SHOTS/2-done.png"
xdotool key Return
sleep 0.5
wineserver -k 2> /dev/null
PID=

for i in $(seq -w 1 15); do
    check_rotated "$FILES/Brief $i.pdf" "$ROOT/original/Brief $i.pdf" -270
done
echo "PASSED: 15 starts at once, one window, 15 files rotated"
