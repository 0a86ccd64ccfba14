#!/bin/sh
# Runs a checking tool on its arguments; skipped (77) when the tool is not installed.
#
#   validate.sh <tool> [arguments...]
if ! command -v "$1" > /dev/null; then
    echo "SKIPPED: $1 is not installed (scripts/install-deps installs it)"
    exit 77
fi
exec "$@"
