#!/usr/bin/env bash
# Runs the lines of a golden file whose name is NAME (all lines without NAME) and compares what
# the binary prints with the committed status line, byte for byte. Each run gets a fresh data
# folder, so no saved progress of an earlier run can change it.
#
#   check-status-lines.sh QUORB_BINARY GOLDEN_FILE [NAME]
#
# Lines of the golden file: "NAME: ARGUMENTS => STATUS LINE"; lines starting with # are comments.
set -u
bin=$1
golden=$2
only=${3:-}
separator=' => '

work=$(mktemp -d "${TMPDIR:-/tmp}/quorb-golden.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

ran=0
failed=0
while IFS= read -r line || [ -n "$line" ]; do
  case $line in '' | '#'*) continue ;; esac
  name=${line%%:*}
  rest=${line#*: }
  if [ "$name" = "$line" ] || [ "${rest#*"$separator"}" = "$rest" ]; then
    echo "$golden: cannot read this line: $line"
    exit 1
  fi
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  args=${rest%%"$separator"*}
  expected=${rest#*"$separator"}
  ran=$((ran + 1))

  data="$work/$name"
  mkdir -p "$data"
  # shellcheck disable=SC2086 # the arguments are words of the golden line
  "$bin" $args --data-dir "$data" >"$work/$name.out" 2>"$work/$name.err"
  code=$?
  printf '%s\n' "$expected" >"$work/$name.expected"
  if [ "$code" -ne 0 ] || ! cmp -s "$work/$name.expected" "$work/$name.out"; then
    failed=$((failed + 1))
    echo "$name: the status line differs (exit $code)"
    echo "  run:      quorb $args --data-dir <fresh folder>"
    echo "  expected: $expected"
    echo "  actual:   $(cat "$work/$name.out")"
    if [ -s "$work/$name.err" ]; then
      echo "  stderr:"
      sed 's/^/    /' "$work/$name.err"
    fi
    echo "  If the change is deliberate, replace the line in $golden with:"
    echo "$name: $args$separator$(head -n 1 "$work/$name.out")"
  else
    echo "$name: same status line"
  fi
done <"$golden"

if [ "$ran" -eq 0 ]; then
  echo "$golden: no line named '${only}'"
  exit 1
fi
[ "$failed" -eq 0 ]
