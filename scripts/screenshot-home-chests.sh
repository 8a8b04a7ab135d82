#!/usr/bin/env bash
# Pictures of the home screen's reward chests, for looking at them without a window: the home
# screen with both chests ready (from tests/fixtures/home/chests-ready.json), and the opening of
# each chest at a few moments (the closed chest squashing, the first reward landing, the three
# rewards with the claim button).
#   scripts/screenshot-home-chests.sh OUT_DIR [BUILD_DIR]     (BUILD_DIR default: build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=$1 build=${2:-$here/build}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fresh() { rm -rf "$data"/*; "$build/quorb-save" write "$here/tests/fixtures/home/chests-ready.json" "$data/GameData.quorb"; }
# --screen menu: without a new player's first choice of game mode over the home screen.
shot() { "$build/quorb" --screenshot "$out/$1.png" --data-dir "$data" --seed 3 --screen menu "${@:2}"; echo "wrote $out/$1.png"; }

fresh && shot home --frames 60
for chest in star level; do
  for frames in 80 160 400; do
    fresh && shot "$chest-chest-$frames" --open-chest $chest --frames $frames
  done
done
