#!/usr/bin/env bash
# The Windows program's own window under wine and xvfb, driven with the mouse and the
# keyboard as a person would: the portable folder unpacked into a fresh 64-bit prefix,
# the program started with a folder tree on its command line (as "Open with" and a
# shortcut pass items), rotated once into a folder typed into the folder box and once
# in place, and every result checked with the host's pdfinfo, pdftotext and qpdf.
# The names are what Windows users have: letters outside every Western code page, cmd's
# own special characters, and a "%", which is refused for that file alone.
#
# Usage: window_e2e.sh PORTABLE_ZIP CORPUS_FOLDER. Exit 77 (skipped) when a tool is
# missing.
set -uo pipefail
ZIP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
CORPUS=$(cd "$2" && pwd)
# shellcheck source=../e2e/inside_x.sh
. "$(dirname "$0")/../e2e/inside_x.sh"
# shellcheck source=../e2e/results.sh
. "$(dirname "$0")/../e2e/results.sh"
require xvfb-run xdotool wine wineboot winepath unzip pdfinfo pdftotext qpdf import
run_inside_x "$@"

e2e_workspace window
export WINEPREFIX="$ROOT/prefix" WINEDEBUG=-all WINEARCH=win64 E2E_CLICK_PAUSE=0.5
e2e_on_exit() { wineserver -k 2> /dev/null; }
wineboot -i > /dev/null 2>&1 || fail "no wine prefix"
unzip -q "$ZIP" -d "$ROOT/program" || fail "the zip does not unpack"
PROGRAM=$(find "$ROOT/program" -name orbivane.exe | head -1)
[ -n "$PROGRAM" ] || fail "no orbivane.exe in the zip"

# ---- The files ------------------------------------------------------------------
TREE="$ROOT/In Box"
OUT="$ROOT/Out Folder"
mkdir -p "$TREE/sub dir" "$TREE/Ärger & Co (1)" "$OUT" "$ROOT/original"
cp "$CORPUS/to-rotate.pdf" "$TREE/Übersicht März.pdf"          # 20 pages, mixed /Rotate
cp "$CORPUS/boxes.pdf" "$TREE/Отчёт за май.pdf"                # Cyrillic: no ANSI code page has it
cp "$CORPUS/inherited-rotate.pdf" "$TREE/sub dir/inherited rot.pdf"
cp "$CORPUS/minimal.pdf" "$TREE/Ärger & Co (1)/café ^1.pdf"
cp "$CORPUS/minimal.pdf" "$TREE/100% sicher.pdf"               # refused: cmd.exe expands %
mapfile -t SOURCES < <(find "$TREE" -name '*.pdf' ! -name '*%*' | sort)
[ "${#SOURCES[@]}" -eq 4 ] || fail "fixture"
for f in "$TREE"/*.pdf "$TREE"/*/*.pdf; do cp "$f" "$ROOT/original/$(basename "$f")"; done

# ---- The window -----------------------------------------------------------------
wine "$PROGRAM" "$(winepath -w "$TREE")" > "$ROOT/program.log" 2>&1 &
PID=$!
wait_for_window 60
sleep 3
import -window root "$SHOTS/1-listed.png"

# Counterclockwise, 270 degrees, into the typed folder.
click_on "Counterclockwise"
click_on "270 Degrees"
click_on "Output folder"
xdotool key ctrl+a
xdotool type --delay 5 "$(winepath -w "$OUT")\\"
click_on "Start Rotating"
wait_for_dialog 120 || fail "no final message after the first run"
sleep 1
import -window root "$SHOTS/2-done-into-folder.png"
xdotool key Return
wait_for_no_dialog 10 || fail "the final message did not close"

# Then in place, with the same angle.
click_on "Save results in folder of original file"
click_on "Start Rotating"
wait_for_dialog 120 || fail "no final message after the second run"
sleep 1
import -window root "$SHOTS/3-done-in-place.png"
xdotool key Return
sleep 0.5
wineserver -k 2> /dev/null
PID=

# ---- The results ------------------------------------------------------------------
for source in "${SOURCES[@]}"; do
    name=$(basename "$source")
    check_rotated "$OUT/$name" "$ROOT/original/$name" -270      # counterclockwise 270
    check_rotated "$source" "$ROOT/original/$name" -270          # in place, the same angle
done
cmp -s "$TREE/100% sicher.pdf" "$ROOT/original/100% sicher.pdf" || fail "the refused file changed"
[ "$(find "$OUT" -type f | wc -l)" -eq 4 ] || fail "not exactly the 4 results in $OUT: $(ls "$OUT")"
TEMP_FOLDER=$(winepath -u "$(wine cmd /c 'echo %TEMP%' 2> /dev/null | tr -d '\r')")
[ -z "$(find "$TEMP_FOLDER" -name '*.pdf')" ] || fail "work copies left behind in $TEMP_FOLDER"
echo "PASSED: ${#SOURCES[@]} files rotated into a folder and in place under wine, the one with % refused"
