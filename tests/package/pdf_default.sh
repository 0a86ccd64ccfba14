#!/bin/bash
# Installing the package never changes which program opens PDF files by default.
# The package is unpacked into a temporary root beside a PDF viewer's desktop entry,
# the desktop database is rebuilt as the package's installation rebuilds it
# (update-desktop-database), and the desktop's own tools are asked for the default:
# GIO (`gio mime`), and xdg-mime where it is installed. Asked again with no viewer
# at all: Orbivane is never the answer. The entry stays a visible application that
# takes files, so "Open With" can still offer it.
#
#   pdf_default.sh <orbivane .deb>
#
# Exit 77 (skipped) when dpkg-deb, update-desktop-database or gio is missing.
set -u

DEB=$1
APP_ID=app.orbivane.Orbivane

for tool in dpkg-deb update-desktop-database gio; do
    if ! command -v "$tool" > /dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

ROOT=$(mktemp -d /tmp/orbivane-pdf-default.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

dpkg-deb -x "$DEB" "$ROOT/root" || fail "dpkg-deb -x $DEB"
SHARE=$ROOT/root/usr/share
APPLICATIONS=$SHARE/applications
DESKTOP=$APPLICATIONS/$APP_ID.desktop
[ -f "$DESKTOP" ] || fail "the package lacks its desktop entry"

# A viewer's entry like the one of Debian's mupdf; its program is a stand-in.
mkdir -p "$ROOT/bin" "$ROOT/config" "$ROOT/etc" "$ROOT/data-home"
printf '#!/bin/sh\n' > "$ROOT/bin/mupdf"
chmod +x "$ROOT/bin/mupdf"
cat > "$APPLICATIONS/mupdf.desktop" << 'END'
[Desktop Entry]
Type=Application
Name=MuPDF
Exec=mupdf %f
Icon=mupdf
Terminal=false
MimeType=application/pdf;application/x-pdf;application/x-cbz;application/oxps;application/vnd.ms-xpsdocument;image/jpeg;image/pjpeg;image/png;image/tiff;image/x-tiff;
TryExec=mupdf
END

# The desktop as it is without any choice made: no mimeapps.list names a default.
ask() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        HOME="$ROOT" XDG_CONFIG_HOME="$ROOT/config" XDG_CONFIG_DIRS="$ROOT/etc" \
        XDG_DATA_HOME="$ROOT/data-home" XDG_DATA_DIRS="$SHARE" \
        PATH="$ROOT/root/usr/bin:$ROOT/bin:$PATH" "$@"
}
gio_default() {
    ask gio mime application/pdf 2> /dev/null | sed -n 's/^Default application for .*: //p'
}
xdg_default() { ask xdg-mime query default application/pdf 2> /dev/null; }
rebuild() { update-desktop-database "$APPLICATIONS" || fail "update-desktop-database"; }

rebuild
echo "mimeinfo.cache: $(grep '^application/pdf=' "$APPLICATIONS/mimeinfo.cache")"
[ "$(gio_default)" = "mupdf.desktop" ] || fail "GIO's default for PDF files is '$(gio_default)', not the viewer"
if command -v xdg-mime > /dev/null; then
    [ "$(xdg_default)" = "mupdf.desktop" ] \
        || fail "xdg-mime's default for PDF files is '$(xdg_default)', not the viewer"
else
    echo "note: xdg-mime is not installed; only GIO was asked"
fi

# With no viewer installed there is no default at all, and still not Orbivane.
rm "$APPLICATIONS/mupdf.desktop"
rebuild
[ -z "$(gio_default)" ] || fail "with no viewer GIO's default is '$(gio_default)'"
if command -v xdg-mime > /dev/null; then
    [ "$(xdg_default)" != "$APP_ID.desktop" ] || fail "with no viewer xdg-mime names Orbivane"
fi

# Still an application the menus and "Open With" show, handed the chosen files.
grep -qx 'Exec=orbivane %F' "$DESKTOP" || fail "desktop entry: Exec"
grep -q '^NoDisplay=true' "$DESKTOP" && fail "desktop entry: hidden from menus"
grep -q '^Hidden=true' "$DESKTOP" && fail "desktop entry: hidden"
echo "PASSED: the PDF viewer stays the default beside the installed package"
