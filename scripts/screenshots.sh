#!/usr/bin/env bash
# Writes the look's screenshot set into one folder: the menu of each mode, a level of each mode
# early and late (level 1 at its intro and in play; level 37, of the last chapter, with its chains
# near the head), the level-complete, game-over, second-chance, shop and pause popups, the mode,
# settings, stored-lives and more-lives screens, each at 540x960, 720x1560 (a tall
# phone) and 1280x720 (a desktop window). -n takes only the shots whose name matches the pattern (a shell glob).
#
#   scripts/screenshots.sh [-b BUILD] [-o OUT] [-j JOBS] [-s SIZES] [-n NAME_PATTERN]
#
# Each picture is its own run with a fresh data folder, so the set is the same every time.
# A file frame-times.txt beside the pictures gives each run's wall time per frame (start-up and
# simulation included, runs side by side): a rough figure; time one run alone for a budget.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
out="$here/screenshots"
jobs=6
sizes="540x960 720x1560 1280x720"
only="*"
while getopts "b:o:j:s:n:h" opt; do
  case "$opt" in
    b) build="$OPTARG" ;;
    o) out="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    s) sizes="$OPTARG" ;;
    n) only="$OPTARG" ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
  esac
done
quorb="$build/quorb"
[[ -x "$quorb" ]] || { echo "screenshots: no game at $quorb (make build first)" >&2; exit 2; }
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name | arguments (the data folder and size are added). Late shots: the chains have come far.
shots=(
  "menu-NewOrder|--frames 30"
  "menu-Classic|--frames 30 @Classic"
  "NewOrder-L1-early|--mode NewOrder --level 1 --frames 150 --seed 1"
  "NewOrder-L1-play|--mode NewOrder --level 1 --frames 900 --seed 1 --autoplay"
  "NewOrder-L37-late|--mode NewOrder --level 37 --frames 5600 --seed 3"
  "Classic-L1-early|--mode Classic --level 1 --frames 150 --seed 1"
  "Classic-L1-play|--mode Classic --level 1 --frames 900 --seed 1 --autoplay"
  "Classic-L37-late|--mode Classic --level 37 --frames 1350 --seed 3"
  "popup-level-complete|--mode NewOrder --level 1 --frames 1200 --seed 1 --screen level-complete"
  "popup-game-over|--mode NewOrder --level 1 --frames 4300 --seed 1"
  "popup-second-chance|--mode NewOrder --level 1 --frames 1200 --seed 1 --screen second-chance"
  "popup-shop|--mode NewOrder --level 1 --frames 1200 --seed 1 --screen shop"
  "popup-pause|--mode Classic --level 1 --frames 1200 --seed 1 --screen pause"
  "screen-mode|--frames 60 --screen mode"
  "screen-settings|--frames 60 --screen settings"
  "screen-lives|--frames 60 --screen lives"
  "screen-more-lives|--frames 60 --screen more-lives"
)

run_one() {
  local name="$1" args="$2" size="$3"
  local data="$work/$name-$size"
  mkdir -p "$data"
  if [[ "$args" == *"@Classic"* ]]; then
    # The menu opens in the saved mode: choose Classic once, headless, in this data folder.
    args="${args/@Classic/}"
    "$quorb" --headless --mode Classic --level 1 --frames 1 --data-dir "$data" >/dev/null
  fi
  local frames
  frames="$(sed -n 's/.*--frames \([0-9]*\).*/\1/p' <<<"$args")"
  local file="$out/$name-$size.png"
  local t0 t1
  t0="$(date +%s.%N)"
  # shellcheck disable=SC2086
  if ! "$quorb" --screenshot "$file" --size "$size" --data-dir "$data" $args 2>"$data/err"; then
    echo "screenshots: $name at $size failed: $(cat "$data/err")" >&2
    return 1
  fi
  t1="$(date +%s.%N)"
  printf '%-24s %-9s %5d frames %7.2f ms/frame\n' "$name" "$size" "$frames" \
    "$(echo "($t1 - $t0) * 1000 / $frames" | bc -l)" >"$data/time"
}
export -f run_one
export quorb out work

list="$work/list"
for size in $sizes; do
  for s in "${shots[@]}"; do
    # shellcheck disable=SC2053
    [[ "${s%%|*}" == $only ]] && printf '%s\t%s\t%s\n' "${s%%|*}" "${s#*|}" "$size"
  done
done >"$list"
status=0
tr '\n' '\0' <"$list" | xargs -0 -P "$jobs" -I{} bash -c 'IFS=$'"'"'\t'"'"' read -r n a z <<<"$1"; run_one "$n" "$a" "$z"' _ {} ||
  status=1
if [[ "$only" == "*" ]]; then times=">"; else times=">>"; fi
if [[ "$times" == ">" ]]; then
  cat "$work"/*/time 2>/dev/null | sort >"$out/frame-times.txt" || true
else
  cat "$work"/*/time 2>/dev/null | sort >>"$out/frame-times.txt" || true
fi
echo "screenshots: $(ls "$out"/*.png 2>/dev/null | wc -l) pictures in $out"
exit $status
