#!/usr/bin/env bash
# Runs a command and succeeds only when it exits with the expected code; its output passes on.
want=$1; shift
"$@" 2>&1
got=$?
if [ "$got" -ne "$want" ]; then echo "expected exit $want, got $got"; exit 1; fi
exit 0
