#!/usr/bin/env bash
# The Windows console tool, under wine, against the Linux one over a corpus of PDF
# files: for every file and angle both rotate into fresh folders and must agree on the
# exit status, the files written and, for each result, the page count, every page's
# rotation and every page's render. A byte-identical pair needs no render.
#
# Usage: compare_tools.sh LINUX_TOOL WINDOWS_TOOL CORPUS_DIR [ANGLE...]
# (default angles 90 180 -90). Exit 0 when the tools agree, 1 on a difference (each one
# is named: file, angle, page), 2 on wrong usage, 77 (skipped) when a tool is missing.
set -uo pipefail
if [ $# -lt 3 ]; then
    echo "Usage: $0 LINUX_TOOL WINDOWS_TOOL CORPUS_DIR [ANGLE...]" >&2
    exit 2
fi
# shellcheck source=SCRIPTDIR/../e2e/inside_x.sh
source "$(dirname "$0")/../e2e/inside_x.sh"
require wine winepath wineserver pdfinfo pdftoppm
LINUX=$(realpath "$1") WINDOWS=$(realpath "$2") CORPUS=$(realpath "$3")
shift 3
[ $# -gt 0 ] || set -- 90 180 -90
if ! [ -x "$LINUX" ] || ! [ -f "$WINDOWS" ] || ! [ -d "$CORPUS" ]; then
    echo "Usage: $0 LINUX_TOOL WINDOWS_TOOL CORPUS_DIR [ANGLE...]" >&2
    exit 2
fi

# fail MESSAGE: the run cannot go on. No screen to capture; $ROOT is kept.
fail() {
    echo "FAILED: $*"
    ORBIVANE_E2E_KEEP=1
    exit 1
}
DIFFERENCES=0
# differ MESSAGE: one file and angle on which the tools disagree; the run goes on.
differ() {
    echo "DIFFERENT: $*"
    DIFFERENCES=$((DIFFERENCES + 1))
}

e2e_workspace compare
# The default prefix, as ctest runs the Windows tests. A cold wine start costs half a
# second, a warm one a tenth, so one server stays up between the calls; it ends by
# itself after the last one rather than being killed, as another run may share it.
export WINEDEBUG=-all
wineserver -p30 < /dev/null > /dev/null 2>&1
# The tool under wine sees the host's folders through a drive letter.
{ read -r WIN_CORPUS && read -r WIN_ROOT; } < <(winepath -w "$CORPUS" "$ROOT" | tr -d '\r') \
    || fail "winepath gave no Windows paths"

# The page count and each page's rotation; the exit status stands for the error text,
# which names the file.
page_facts() {
    pdfinfo -f 1 -l 100000 "$1" 2> /dev/null | grep -E '^Pages:|^Page +[0-9]+ rot:'
    echo "pdfinfo status ${PIPESTATUS[0]}"
}

# compare_result WHAT LINUX_PDF WINDOWS_PDF: the two results show the same pages. A
# repaired file is written whole, with a new /ID from the clock, so a pair written in
# different seconds differs in bytes alone.
compare_result() {
    local what=$1 lin=$2 win=$3 lfacts wfacts page lpages wpages
    local lrender=${2%/*}.pages/${2##*/} wrender=${3%/*}.pages/${3##*/}
    if cmp -s "$lin" "$win"; then
        IDENTICAL=$((IDENTICAL + 1))
        return 0
    fi
    lfacts=$(page_facts "$lin") wfacts=$(page_facts "$win")
    [ "$lfacts" = "$wfacts" ] || {
        differ "$what: pdfinfo says $(paste <(echo "$lfacts") <(echo "$wfacts") | awk -F '\t' \
            '$1 != $2 { gsub(/ +/, " "); print "\"" $1 "\" on Linux, \"" $2 "\" on Windows"; exit }')"
        return 1
    }
    [[ $lfacts == *"pdfinfo status 0" ]] \
        || { differ "$what: the results differ in bytes and pdfinfo opens neither"; return 1; }
    # 24 dpi: a letter page is 204 x 264 pixels, enough for body text to show which
    # way up it is, and a 50-page file renders in a fraction of a second.
    mkdir -p "$lrender" "$wrender"
    pdftoppm -r 24 -gray "$lin" "$lrender/p" 2> /dev/null
    pdftoppm -r 24 -gray "$win" "$wrender/p" 2> /dev/null
    lpages=$(ls "$lrender") wpages=$(ls "$wrender")
    [ "$lpages" = "$wpages" ] \
        || { differ "$what: pdftoppm renders $(wc -w <<< "$lpages") pages on Linux, $(wc -w <<< "$wpages") on Windows"; return 1; }
    for page in $lpages; do
        cmp -s "$lrender/$page" "$wrender/$page" \
            || { differ "$what: page $((10#$(tr -dc 0-9 <<< "$page"))) renders differently"; return 1; }
        PAGES=$((PAGES + 1))
    done
}

# compare_case PDF ANGLE: both tools on one file and angle, each into a fresh folder.
compare_case() {
    local pdf=$1 name=${1##*/} angle=$2 what="${1##*/} at $2" lin win lrc wrc lout wout out
    lin="$ROOT/$CASES/linux" win="$ROOT/$CASES/windows"
    mkdir -p "$lin" "$win"
    "$LINUX" -f "$pdf" -r "all:$angle" -o "$lin" rotate > "$lin.log" 2>&1
    lrc=$?
    wine "$WINDOWS" -f "$WIN_CORPUS\\$name" -r "all:$angle" -o "$WIN_ROOT\\$CASES\\windows" rotate \
        > "$win.log" 2>&1
    wrc=$?
    [ "$lrc" = "$wrc" ] || { differ "$what: exit status $lrc on Linux, $wrc on Windows"; return; }
    lout=$(ls -A "$lin") wout=$(ls -A "$win")
    lout=${lout//$'\n'/, } wout=${wout//$'\n'/, }
    [ "$lout" = "$wout" ] \
        || { differ "$what: written on Linux: ${lout:-nothing}; on Windows: ${wout:-nothing}"; return; }
    [ -n "$lout" ] || { REFUSED=$((REFUSED + 1)); return; }
    while IFS= read -r out; do
        compare_result "$what" "$lin/$out" "$win/$out" || return
    done < <(ls -A "$lin")
}

FILES=0 CASES=0 IDENTICAL=0 REFUSED=0 PAGES=0
for pdf in "$CORPUS"/*.pdf; do
    [ -f "$pdf" ] || fail "no PDF files in $CORPUS"
    FILES=$((FILES + 1))
    for angle in "$@"; do
        CASES=$((CASES + 1))
        compare_case "$pdf" "$angle"
    done
done

summary="$FILES files x $# angles = $CASES compared: $IDENTICAL byte-identical, $REFUSED refused by both, $PAGES pages rendered and equal, ${SECONDS} s"
if [ "$DIFFERENCES" -gt 0 ]; then
    ORBIVANE_E2E_KEEP=1
    echo "FAILED: $DIFFERENCES differences; $summary"
    exit 1
fi
echo "PASSED: $summary"
