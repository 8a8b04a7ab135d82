#!/usr/bin/env bash
# The built-in player wins a level that brings in a special ball with at least one of ten seeds,
# and the ball appears in it. Prints the seeds it won and lost, and fails when it won none.
#   bot-wins-special-level.sh QUORB MODE LEVEL KIND [SEEDS]
set -u
quorb=$1 mode=$2 level=$3 kind=$4 seeds=${5:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
won=0 runs=""
for seed in $(seq 1 "$seeds"); do
  rm -rf "$work/data"
  line=$("$quorb" --headless --autoplay --mode "$mode" --level "$level" --frames 40000 --seed "$seed" \
         --data-dir "$work/data" | tail -n 1)
  if ! grep -Eq "\"specialBalls\":\{[^}]*\"$kind\":[1-9]" <<<"$line"; then
    echo "$mode $level seed $seed: no $kind ball appeared: $line"
    exit 1
  fi
  if grep -q '"result":"won"' <<<"$line"; then
    won=$((won + 1)) runs="$runs $seed:won"
  else
    runs="$runs $seed:lost"
  fi
done
echo "$mode level $level ($kind): won $won of $seeds:$runs"
[ "$won" -gt 0 ]
