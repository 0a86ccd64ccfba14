# shellcheck shell=bash
# Sourced by the end-to-end scripts that rotate real files: checks of a result against
# its original with pdfinfo, pdftotext and qpdf. Needs fail (inside_x.sh).

# Every line of pdfinfo (page sizes, boxes, counts, metadata) with each page's rotation
# turned back by the angle: equal to the original means only the rotation changed.
normalised_info() { # file angle
    pdfinfo -box -f 1 -l 10000 "$1" 2> /dev/null \
        | grep -v -e '^CreationDate' -e '^ModDate' -e '^File size' \
        | awk -v turn="$2" '/^Page +[0-9]+ rot:/ { $4 = (($4 - turn) % 360 + 360) % 360 } { print }'
}
# The words of a file's text; a turned page may list them in another order.
words() { pdftotext "$1" - 2> /dev/null | tr -s '[:space:]' '\n' | sort; }

# check_rotated RESULT ORIGINAL ANGLE: every page of RESULT is ORIGINAL's turned by
# ANGLE, and nothing else changed.
check_rotated() {
    local result=$1 original=$2 angle=$3
    [ -f "$result" ] || fail "missing result $result"
    qpdf --check "$result" > /dev/null 2>&1 || [ $? -eq 3 ] || fail "qpdf --check: $result"
    diff <(normalised_info "$result" "$angle") <(normalised_info "$original" 0) > /dev/null \
        || fail "pages of $result are not the original turned by $angle"
    [ "$(pdfinfo -f 1 -l 1 "$result" | awk '/rot:/ {print $4}')" != \
      "$(pdfinfo -f 1 -l 1 "$original" | awk '/rot:/ {print $4}')" ] || fail "$result not turned"
    cmp -s <(words "$result") <(words "$original") || fail "text of $result changed"
}
