#!/usr/bin/env bash
# Runs a command with a data folder of its own, emptied first, so a test never sees what an
# earlier test or an earlier run of the suite left there (a lost level costs a life that stays).
#   fresh-data.sh DIR COMMAND ARGS…   (COMMAND gets --data-dir DIR at the end)
set -u
dir=$1
shift
rm -rf "$dir"
exec "$@" --data-dir "$dir"
