# shellcheck shell=bash
# Sourced by the end-to-end scripts: the tools a script needs, and a fresh X server.

# require TOOL...: exit 77 (skipped) unless every tool is installed.
require() {
    for tool in "$@"; do
        if ! command -v "$tool" > /dev/null; then
            echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
            exit 77
        fi
    done
}

# run_inside_x ARG...: runs the calling script again, with the same arguments, inside
# a fresh X server on a free display; returns at once when already inside one.
run_inside_x() {
    if [ -z "${ORBIVANE_E2E_INSIDE_X:-}" ]; then
        export ORBIVANE_E2E_INSIDE_X=1
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
    fi
}

# e2e_workspace NAME: a fresh folder $ROOT (removed at the end, kept after a failure or
# with ORBIVANE_E2E_KEEP set), $SHOTS for screenshots, and $PID for the program
# started, which is ended at the end; a script's e2e_on_exit, when it has one, runs too.
e2e_workspace() {
    ROOT=$(mktemp -d "/tmp/orbivane-$1.XXXXXX")
    SHOTS=${ORBIVANE_E2E_SHOTS:-$ROOT/shots}
    mkdir -p "$SHOTS"
    # Where the program writes its controls' places by accessible name (see at).
    export ORBIVANE_CONTROL_MAP="$ROOT/controls.tsv"
    PID=
    trap e2e_cleanup EXIT
}
e2e_cleanup() {
    [ -n "$PID" ] && kill "$PID" 2> /dev/null
    if declare -F e2e_on_exit > /dev/null; then e2e_on_exit; fi
    if [ -z "${ORBIVANE_E2E_KEEP:-}" ]; then rm -rf "$ROOT"; else echo "kept $ROOT"; fi
}

# fail MESSAGE: says so with a screenshot of the screen, keeps $ROOT, and ends the test.
fail() {
    echo "FAILED: $*"
    import -window root "$SHOTS/failure.png" 2> /dev/null && echo "screenshot: $SHOTS/failure.png"
    ORBIVANE_E2E_KEEP=1
    exit 1
}

# Windows shown besides the program's main window $WID: its dialogs.
others() { xdotool search --onlyvisible --name '.' 2> /dev/null | grep -cv "^$WID\$"; }
# wait_for_dialog / wait_for_no_dialog SECONDS: until a dialog shows / none does.
wait_for_dialog() {
    local until=$((SECONDS + $1))
    while [ $SECONDS -lt "$until" ]; do [ "$(others)" -ge 1 ] && return 0; sleep 0.2; done
    return 1
}
wait_for_no_dialog() {
    local until=$((SECONDS + $1))
    while [ $SECONDS -lt "$until" ]; do [ "$(others)" -eq 0 ] && return 0; sleep 0.2; done
    return 1
}

# wait_for_window SECONDS: $WID, the program's main window, once it shows.
wait_for_window() {
    WID=$(timeout "$1" xdotool search --sync --onlyvisible --name '^Orbivane$' | head -1)
    [ -n "$WID" ] || fail "the window did not appear"
    local until=$((SECONDS + $1))
    while [ ! -s "$ORBIVANE_CONTROL_MAP" ] && [ $SECONDS -lt "$until" ]; do sleep 0.2; done
    [ -s "$ORBIVANE_CONTROL_MAP" ] || fail "the window wrote no control map"
}

# click X Y [BUTTON]: a click at pixel X Y of the main window, then a moment for the
# window to answer ($E2E_CLICK_PAUSE seconds: a program under wine answers slower).
click() {
    xdotool mousemove --window "$WID" "$1" "$2" click "${3:-1}"
    sleep "${E2E_CLICK_PAUSE:-0.4}"
}
# at NAME: the centre "X Y", in window pixels, of the control a screen reader
# announces as NAME, from the map the program wrote when its window showed.
at() {
    awk -F'\t' -v name="$1" '$1 == name { x = $2 + int($4 / 2); y = $3 + int($5 / 2) }
        END { if (x == "") exit 1; print x, y }' "$ORBIVANE_CONTROL_MAP" \
        || fail "no control is named \"$1\""
}
# click_on NAME [BUTTON]: a click on the control named NAME.
click_on() {
    local place
    place=$(at "$1") || exit 1
    # shellcheck disable=SC2086 # "X Y" is two arguments
    click $place "${2:-1}"
}
# click_first_row [BUTTON]: a click on the list's first row, below its header.
click_first_row() {
    local x y
    read -r x y < <(awk -F'\t' '$1 == "Files to rotate" { print $2 + 142, $3 + 28 }' \
        "$ORBIVANE_CONTROL_MAP")
    [ -n "$x" ] || fail "no file list in the control map"
    click "$x" "$y" "${1:-1}"
}

# add_all_in_folder FOLDER: "Add All PDF File(s) In Folder" as a person uses it: the
# extension prompt's offer ("pdf") taken, then FOLDER typed into the folder picker.
add_all_in_folder() {
    click_on "Add All PDF File(s) In Folder"
    wait_for_dialog 10 || fail "no extension prompt"
    xdotool key --clearmodifiers Return
    sleep 0.5
    wait_for_dialog 10 || fail "no folder picker"
    sleep 0.5
    xdotool type --delay 5 "$1"
    sleep 0.3
    xdotool key Return
    # Return may only open the typed folder in the picker (when its name completer had
    # it); then a second Return chooses the folder that is open. Only then: Return on
    # the main window presses its focused button.
    wait_for_no_dialog 2 || xdotool key Return
    wait_for_no_dialog 10 || fail "the folder picker did not close"
    sleep 1
}
