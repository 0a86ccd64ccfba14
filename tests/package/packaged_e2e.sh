#!/bin/bash
# End-to-end from the Debian package: unpacked into a temporary root (dpkg-deb -x),
# the installed program is started through its bin/ link with files and a folder on
# its command line, rotates them into the desktop folder when "Start Rotating" is
# clicked, and every result is checked with pdfinfo and qpdf. The program folder is
# made read-only and fingerprinted: the program must not write into it. Also checks
# what the package puts in place for the desktop (entry, icons, AppStream, manual).
#
#   packaged_e2e.sh <orbivane .deb> <corpus folder>
#
# Exit 77 (skipped) when xvfb-run, xdotool, dpkg-deb, appstreamcli or the PDF tools
# are missing.
set -u

DEB=$1
CORPUS=$2
APP_ID=app.orbivane.Orbivane

# shellcheck source=../e2e/inside_x.sh
source "$(dirname "$0")/../e2e/inside_x.sh"
require xvfb-run xdotool dpkg-deb appstreamcli pdfinfo qpdf
run_inside_x "$@"

ROOT=$(mktemp -d /tmp/orbivane-deb-e2e.XXXXXX)
SHOTS=${ORBIVANE_E2E_SHOTS:-$ROOT/shots}
mkdir -p "$SHOTS"
PID=
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2> /dev/null
    chmod -R u+w "$ROOT" 2> /dev/null
    if [ -z "${ORBIVANE_E2E_KEEP:-}" ]; then rm -rf "$ROOT"; else echo "kept $ROOT"; fi
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    import -window root "$SHOTS/failure.png" 2> /dev/null && echo "screenshot: $SHOTS/failure.png"
    [ -f "$ROOT/program.log" ] && sed 's/^/program: /' "$ROOT/program.log"
    ORBIVANE_E2E_KEEP=1
    exit 1
}

# ---- What the package installs ------------------------------------------------------
INSTALLED=$ROOT/root
dpkg-deb -x "$DEB" "$INSTALLED" || fail "dpkg-deb -x $DEB"
PROGRAM=$INSTALLED/usr/bin/orbivane
PROGRAM_FOLDER=$INSTALLED/usr/lib/orbivane
[ -L "$PROGRAM" ] && [ "$(readlink "$PROGRAM")" = "../lib/orbivane/orbivane" ] \
    || fail "usr/bin/orbivane is not a relative link to the program"
for file in \
    usr/lib/orbivane/orbivane usr/lib/orbivane/java/run-console.bat \
    usr/lib/orbivane/java/pdfsam-console-2.3.1e.jar usr/lib/orbivane/java/orbivane-judge \
    usr/lib/orbivane/x/o.cjs \
    usr/lib/orbivane/HAND-M.CUR usr/lib/orbivane/drag.ico usr/lib/orbivane/orbivane.png \
    "usr/lib/orbivane/Samples/Invoice - upside down.pdf" \
    usr/share/applications/$APP_ID.desktop usr/share/metainfo/$APP_ID.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$APP_ID.svg \
    usr/share/icons/hicolor/48x48/apps/$APP_ID.png \
    usr/share/icons/hicolor/256x256/apps/$APP_ID.png \
    usr/share/man/man1/orbivane.1.gz usr/share/doc/orbivane/copyright \
    usr/share/doc/orbivane/changelog.gz; do
    [ -f "$INSTALLED/$file" ] || fail "the package lacks $file"
done
DESKTOP=$INSTALLED/usr/share/applications/$APP_ID.desktop
grep -qx 'Exec=orbivane %F' "$DESKTOP" || fail "desktop entry: Exec"
! grep -q '^MimeType=' "$DESKTOP" || fail "desktop entry: a MIME type would make it a default viewer"
grep -qx "Icon=$APP_ID" "$DESKTOP" || fail "desktop entry: Icon"
grep -qx 'License: MIT' "$INSTALLED/usr/share/doc/orbivane/copyright" || fail "copyright: licence"
# The installed metadata as software centres read it: the component, its desktop
# entry and its icon, found together.
appstreamcli validate-tree --no-net "$INSTALLED" > "$ROOT/validate-tree.log" 2>&1 \
    || { cat "$ROOT/validate-tree.log"; fail "appstreamcli validate-tree"; }

[ "$("$PROGRAM" --version)" = "orbivane 1.0.0" ] || fail "--version through the link"

# ---- The files ------------------------------------------------------------------------
FILES="$ROOT/files with spaces"
TREE="$FILES/Scans März"
mkdir -p "$TREE/tief drin" "$ROOT/work" "$ROOT/config" "$ROOT/home/Desktop" "$ROOT/original"
cp "$CORPUS/to-rotate.pdf" "$TREE/Übersicht.pdf"              # 20 pages, mixed /Rotate
cp "$CORPUS/inherited-rotate.pdf" "$TREE/tief drin/inherited.pdf"
cp "$CORPUS/minimal.pdf" "$TREE/~lock.pdf"                    # a folder never adds "~" files
cp "$CORPUS/boxes.pdf" "$FILES/loose one.pdf"                  # 8 pages at 0/90/180/270
cp "$CORPUS/minimal.pdf" "$FILES/~named.pdf"                   # ... a file named directly is added
for f in "$TREE/Übersicht.pdf" "$TREE/tief drin/inherited.pdf" "$TREE/~lock.pdf" \
    "$FILES/loose one.pdf" "$FILES/~named.pdf"; do
    cp "$f" "$ROOT/original/$(basename "$f")"
done
export HOME="$ROOT/home" XDG_CONFIG_HOME="$ROOT/config" TEMP="$ROOT/work"
OUT="$HOME/Desktop" # where results go on a first start

# Nothing may be written into the program folder, even where the files would let it.
chmod -R a-w "$PROGRAM_FOLDER"
fingerprint() { find "$PROGRAM_FOLDER" -printf '%P %s %T@ %m\n' | sort; }
BEFORE=$(fingerprint)

# ---- The window, opened as a file manager's "Open With" would -----------------------
cd "$FILES" || fail "cd"
"$PROGRAM" "loose one.pdf" "$TREE" "./~named.pdf" > "$ROOT/program.log" 2>&1 &
PID=$!
WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orbivane$' | head -1)
[ -n "$WID" ] || fail "the window did not appear"
sleep 1

other_windows() { xdotool search --onlyvisible --name '.' 2> /dev/null | grep -cv "^$WID\$"; }
wait_for_dialog() {
    local until=$((SECONDS + $1))
    while [ $SECONDS -lt "$until" ]; do
        [ "$(other_windows)" -ge 1 ] && return 0
        sleep 0.2
    done
    return 1
}
[ "$(other_windows)" -eq 0 ] || fail "a message showed while the items were added"
import -window "$WID" "$SHOTS/1-listed.png"

# "Start Rotating" (its centre, in window pixels: the layout's twips / 15).
xdotool mousemove --window "$WID" 268 524 click 1
wait_for_dialog 60 || fail "no final message"
sleep 0.3
import -window root "$SHOTS/2-done.png"
xdotool key Return
sleep 0.5

# The samples, rotated in place: the user's own copies are, never the installed files.
xdotool mousemove --window "$WID" 136 264 click 1                # Clear List
sleep 0.3
xdotool mousemove --window "$WID" 400 264 click 1                # Load Sample/Example Files
wait_for_dialog 10 || fail "no question after loading the samples"
sleep 0.3
xdotool key Escape                                               # do not open the folder
sleep 0.5
xdotool mousemove --window "$WID" 60 484 click 1                 # in folder of original file
sleep 0.3
xdotool mousemove --window "$WID" 268 524 click 1
wait_for_dialog 60 || fail "no final message after rotating the samples"
sleep 0.3
import -window root "$SHOTS/3-samples-in-place.png"
xdotool key Return
sleep 0.5
kill "$PID"; wait "$PID" 2> /dev/null; PID=

# ---- The results ----------------------------------------------------------------------
rotations() { pdfinfo -f 1 -l 10000 "$1" 2> /dev/null | awk '/^Page +[0-9]+ rot:/ {print $4}'; }
turned() { rotations "$1" | awk '{print ($1 + 90) % 360}'; }
for name in "Übersicht.pdf" "inherited.pdf" "loose one.pdf" "~named.pdf"; do
    result="$OUT/$name"
    [ -f "$result" ] || fail "missing result $result"
    qpdf --check "$result" > /dev/null 2>&1 || [ $? -eq 3 ] || fail "qpdf --check: $result"
    [ "$(rotations "$result")" = "$(turned "$ROOT/original/$name")" ] \
        || fail "the pages of $name are not turned 90 degrees clockwise"
done
[ ! -e "$OUT/~lock.pdf" ] || fail "a folder's ~ file was added"
[ "$(ls "$OUT" | wc -l)" -eq 4 ] || fail "unexpected files in $OUT: $(ls "$OUT")"
for f in "$TREE/Übersicht.pdf" "$TREE/tief drin/inherited.pdf" "$FILES/loose one.pdf"; do
    cmp -s "$f" "$ROOT/original/$(basename "$f")" || fail "source $f changed"
done
[ "$(fingerprint)" = "$BEFORE" ] || fail "the program wrote into its folder"
SAMPLE_COPIES="$HOME/.local/share/orbivane/Samples"
copies=0
for installed in "$PROGRAM_FOLDER/Samples"/*.pdf; do
    copy="$SAMPLE_COPIES/$(basename "$installed")"
    [ -f "$copy" ] || fail "no copy of $(basename "$installed") in $SAMPLE_COPIES"
    [ "$(rotations "$copy")" = "$(turned "$installed")" ] \
        || fail "the copy of $(basename "$installed") is not turned in place"
    copies=$((copies + 1))
done
[ "$copies" -ge 3 ] || fail "only $copies samples"
echo "PASSED: the packaged program rotated 4 files named on its command line and its $copies samples' copies in place"
