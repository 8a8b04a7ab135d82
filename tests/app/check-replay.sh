#!/usr/bin/env bash
# Records a run, plays the recording back headless, and compares the two status lines byte for
# byte. The replay must leave nothing behind: not in the recorded run's data folder, and no
# folder of its own once it ends.
#
#   check-replay.sh QUORB_BINARY ARGUMENTS...      (the run to record, without --data-dir)
set -u
bin=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/quorb-replay-check.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/tmp"

"$bin" "$@" --data-dir "$work/data" --record "$work/run.replay" >"$work/recorded.out" 2>"$work/recorded.err" || {
  echo "the recorded run failed:"; cat "$work/recorded.err"; exit 1; }
before=$(ls -l --time-style=full-iso "$work/data")
TMPDIR="$work/tmp" "$bin" --headless --replay "$work/run.replay" >"$work/replayed.out" 2>"$work/replayed.err" || {
  echo "the replay failed:"; cat "$work/replayed.err"; exit 1; }
echo "recorded: $(cat "$work/recorded.out")"
echo "replayed: $(cat "$work/replayed.out")"
if ! cmp -s "$work/recorded.out" "$work/replayed.out"; then
  echo "the replay ended with another status line"
  exit 1
fi
if [ "$before" != "$(ls -l --time-style=full-iso "$work/data")" ]; then
  echo "the replay touched the recorded run's data folder"
  exit 1
fi
if [ -n "$(ls -A "$work/tmp")" ]; then
  echo "the replay left its data folder behind: $(ls -A "$work/tmp")"
  exit 1
fi
echo "same status line"
