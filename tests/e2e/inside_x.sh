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
}

# click X Y [BUTTON]: a click at pixel X Y of the main window, then a moment for the
# window to answer ($E2E_CLICK_PAUSE seconds: a program under wine answers slower).
click() {
    xdotool mousemove --window "$WID" "$1" "$2" click "${3:-1}"
    sleep "${E2E_CLICK_PAUSE:-0.4}"
}
# The controls' centres in window pixels (the layout's twips / 15), the same on Linux
# and under wine.
# shellcheck disable=SC2034 # each script uses some of them
ROW1="150 70" ADD_ALL="400 230" SAMPLES="400 264" OPTION2="340 332" OPTION5="80 356" \
    UPRIGHT="330 356" TEXT1="245 447" OPTION7="60 484" START="268 524"

# add_all_in_folder FOLDER: "Add All PDF File(s) In Folder" as a person uses it: the
# extension prompt's offer ("pdf") taken, then FOLDER typed into the folder picker.
add_all_in_folder() {
    click $ADD_ALL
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
