#!/bin/sh
# Start script of the console rotation tool: hands every argument on unchanged.
# The tool lies beside this script; its folder is taken from the script's own path
# without starting a dirname process, which would cost more than a small file's turn.
case $0 in
*/*) here=${0%/*} ;;
*) here=. ;;
esac
exec "$here/pdfsam-console-2.3.1e.jar" "$@"
