#!/bin/sh
# Start script of the console rotation tool: hands every argument on unchanged.
exec "$(dirname "$0")/pdfsam-console-2.3.1e.jar" "$@"
