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
