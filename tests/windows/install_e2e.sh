#!/usr/bin/env bash
# The Windows installer as a new user meets it, under wine and xvfb: a silent install
# into a fresh 64-bit prefix, the Start-menu entry and "Open with" in place, the program
# started from its Start-menu entry, the samples loaded and rotated onto the Desktop
# (every page checked with the host's pdfinfo); a reinstall and an uninstall while it
# runs refused with exit code 2 and nothing changed; a reinstall with the desktop
# shortcut once it is closed; then a silent uninstall that leaves nothing of the
# program behind.
#
# Usage: install_e2e.sh SETUP_EXE. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
SETUP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/../e2e/inside_x.sh"
require xvfb-run xdotool wine wineboot winepath pdfinfo import strings x86_64-w64-mingw32-objdump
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
         imageformats/qico.dll styles/qwindowsvistastyle.dll HAND-M.CUR LICENSE.txt \
         THIRD-PARTY-NOTICES.txt licenses/LGPL-3.0.txt licenses/Apache-2.0.txt; do
    [ -e "$PROGRAM_DIR/$f" ] || fail "not installed: $f"
done
# Both programs say what they are (Properties > Details) and carry the icon.
for exe in orbivane.exe java/orbivane-rotate.exe; do
    details=$(strings -el "$PROGRAM_DIR/$exe")
    for field in ProductName Orbivane CompanyName Quillmark ProductVersion LegalCopyright; do
        grep -qx "$field" <<< "$details" || fail "$exe: no $field in its version information"
    done
    [ "$(x86_64-w64-mingw32-objdump -p "$PROGRAM_DIR/$exe" | grep -c 'Resource Directory')" -gt 0 ] \
        || fail "$exe carries no resources"
done
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbivane' /v EstimatedSize \
    2> /dev/null | grep -q 'REG_DWORD' || fail "no EstimatedSize in the uninstall entry"
[ ! -e "$DESKTOP/Orbivane.lnk" ] || fail "a desktop shortcut nobody asked for"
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
# The shortcut starts it in its own folder on C:, so the control map's place is given
# as Windows names it.
ORBIVANE_CONTROL_MAP=$(winepath -w "$ORBIVANE_CONTROL_MAP") \
    wine start /unix "$START_MENU/Orbivane.lnk" &
wait_for_window 60
sleep 2
click_on "Load Sample/Example Files"
# "Would you like ... open the folder": no.
wait_for_dialog 20 || fail "no question after loading the samples"
xdotool key --clearmodifiers alt+n
sleep 1
import -window root "$SHOTS/1-samples.png"
click_on "Start Rotating"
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

# While it runs, neither a reinstall nor an uninstall may touch a file.
fingerprint() { find "$PROGRAM_DIR" -printf '%P %s %T@\n' | sort; }
before=$(fingerprint)
wine "$SETUP" /S /DesktopShortcut
[ $? -eq 2 ] || fail "a silent reinstall while Orbivane runs did not end with exit code 2"
wine "$PROGRAM_DIR/Uninstall.exe" /S "_?=$(winepath -w "$PROGRAM_DIR")"
[ $? -eq 2 ] || fail "a silent uninstall while Orbivane runs did not end with exit code 2"
[ "$(fingerprint)" = "$before" ] || fail "files changed while Orbivane ran"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbivane' > /dev/null 2>&1 \
    || fail "the uninstall entry went while the program stayed"
wineserver -k 2> /dev/null
sleep 1

# Closed, the reinstall goes through, with the desktop shortcut asked for.
wine "$SETUP" /S /DesktopShortcut || fail "the reinstall failed"
[ -e "$DESKTOP/Orbivane.lnk" ] || fail "no desktop shortcut"

wine "$PROGRAM_DIR/Uninstall.exe" /S
for _ in $(seq 1 50); do [ -e "$PROGRAM_DIR" ] || break; sleep 0.2; done
[ ! -e "$PROGRAM_DIR" ] || fail "the program folder is still there: $(ls "$PROGRAM_DIR")"
[ ! -e "$START_MENU/Orbivane.lnk" ] || fail "the Start-menu entry is still there"
[ ! -e "$DESKTOP/Orbivane.lnk" ] || fail "the desktop shortcut is still there"
echo "PASSED: installed, started from the Start menu, $count sample pages rotated, uninstalled"
