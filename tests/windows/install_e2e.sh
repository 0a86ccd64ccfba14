#!/usr/bin/env bash
# The Windows installer as a new user meets it, under wine and xvfb: a silent install
# into a fresh 64-bit prefix, the Start-menu entry and "Open with" in place, the program
# started from its Start-menu entry, the samples loaded and rotated onto the Desktop
# (every page checked with the host's pdfinfo), then a silent uninstall that leaves
# nothing of the program behind.
#
# Usage: install_e2e.sh SETUP_EXE. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
SETUP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/../e2e/inside_x.sh"
require xvfb-run xdotool wine wineboot winepath pdfinfo import
run_inside_x "$@"

e2e_workspace install
export WINEPREFIX="$ROOT/prefix" WINEDEBUG=-all WINEARCH=win64 E2E_CLICK_PAUSE=0.5
e2e_on_exit() { wineserver -k 2> /dev/null; }
winvar() { wine cmd /c "echo %$1%" 2> /dev/null | tr -d '\r'; }

wineboot -i > /dev/null 2>&1 || fail "no wine prefix"
# The user's own Desktop, not the host's home folder that wine links it to.
DESKTOP="$(winepath -u "$(winvar USERPROFILE)")/Desktop"
rm -f "$DESKTOP"
mkdir -p "$DESKTOP"

wine "$SETUP" /S || fail "the installer failed"
PROGRAM_DIR=$(winepath -u "$(winvar LOCALAPPDATA)\\Programs\\Orbivane")
START_MENU=$(winepath -u "$(winvar APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
for f in orbivane.exe Uninstall.exe java/orbivane-rotate.exe java/run-console.bat \
         imageformats/qico.dll HAND-M.CUR; do
    [ -e "$PROGRAM_DIR/$f" ] || fail "not installed: $f"
done
[ -e "$START_MENU/Orbivane.lnk" ] || fail "no Start-menu entry"
wine reg query 'HKCU\Software\Classes\Applications\orbivane.exe\shell\open\command' 2> /dev/null \
    | grep -q 'orbivane.exe" "%1"' || fail "no Open with command"
wine reg query 'HKCU\Software\Classes\Applications\orbivane.exe\SupportedTypes' /v .pdf \
    > /dev/null 2>&1 || fail "PDF files are not among the types offered to Open with"
wine reg query 'HKCU\Software\Classes\.pdf\OpenWithList\orbivane.exe' > /dev/null 2>&1 \
    || fail "not in the Open with list of PDF files"
# Only offered: the default program for PDF files stays what it was.
wine reg query 'HKCU\Software\Classes\.pdf' /ve 2> /dev/null | grep -qi orbivane \
    && fail "the installer made itself the default for PDF files"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.pdf\UserChoice' \
    > /dev/null 2>&1 && fail "the installer set a user choice for PDF files"

# Started as the Start menu starts it.
wine start /unix "$START_MENU/Orbivane.lnk" &
wait_for_window 60
sleep 2
click $SAMPLES
# "Would you like ... open the folder": no.
wait_for_dialog 20 || fail "no question after loading the samples"
xdotool key --clearmodifiers alt+n
sleep 1
import -window root "$SHOTS/1-samples.png"
click $START
wait_for_dialog 120 || fail "no final message"
sleep 1
import -window root "$SHOTS/2-done.png"
xdotool key Return
sleep 1

count=0
for pdf in "$DESKTOP"/*.pdf; do
    [ -f "$pdf" ] || fail "no results on the Desktop"
    while read -r rotation; do
        [ "$rotation" = 90 ] || fail "$(basename "$pdf"): a page at $rotation, not 90"
        count=$((count + 1))
    done < <(pdfinfo -f 1 -l 1000 "$pdf" | awk '/^Page +[0-9]+ rot:/ { print $4 }')
done
[ "$count" -ge 3 ] || fail "only $count pages rotated"
wineserver -k 2> /dev/null
sleep 1

wine "$PROGRAM_DIR/Uninstall.exe" /S
for _ in $(seq 1 50); do [ -e "$PROGRAM_DIR" ] || break; sleep 0.2; done
[ ! -e "$PROGRAM_DIR" ] || fail "the program folder is still there: $(ls "$PROGRAM_DIR")"
[ ! -e "$START_MENU/Orbivane.lnk" ] || fail "the Start-menu entry is still there"
echo "PASSED: installed, started from the Start menu, $count sample pages rotated, uninstalled"
