#!/usr/bin/env bash
# A won level is in the save file and the next start reads it back: the built-in player wins
# level 1 of a mode in a fresh data folder; its status line's score and stars are then the saved
# last won level's (in the counters' map), its stars are in the star chest (booked when the run
# quits on the level-complete screen), its gold and lives are saved, and a second run over the
# same folder shows the same gold and lives and leaves all of it in the file.
#   won-level-saved.sh QUORB QUORB_SAVE MODE
set -u
quorb=$1 save=$2 mode=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\\([-0-9]*\\).*/\\1/p" <<< "$2"; }
counter() { sed -n "s/.*\\[\"$1\",\\([-0-9]*\\)\\].*/\\1/p" <<< "$2"; }
fail() { echo "FAIL: $*"; exit 1; }

first=$("$quorb" --headless --bot --mode "$mode" --level 1 --seed 1 --frames 20000 --data-dir "$work") || fail "first run"
echo "first run:  $first"
grep -q '"result":"won"' <<< "$first" || fail "the bot did not win"
score=$(field score "$first") stars=$(field stars "$first") gold=$(field gold "$first") lives=$(field lives "$first")
[ "$score" -gt 0 ] && [ "$stars" -gt 0 ] || fail "a win with score $score and $stars stars"

check_saved() {
  local record
  record=$("$save" read "$work/GameData.quorb") || fail "$1: quorb-save read"
  echo "$1: $record"
  [ "$(counter LastWonLevelScore "$record")" = "$score" ] || fail "$1: saved score is not $score"
  [ "$(counter LastWonLevelStars "$record")" = "$stars" ] || fail "$1: saved stars are not $stars"
  [ "$(field chestStarsCount "$record")" = "$stars" ] || fail "$1: the star chest does not hold $stars"
  [ "$(field goldAmount "$record")" = "$gold" ] || fail "$1: saved gold is not $gold"
  [ "$(field lifesCount "$record")" = "$lives" ] || fail "$1: saved lives are not $lives"
  [ "$(field lastPlayedLevel$mode "$record")" = 2 ] || fail "$1: the next level is not current"
}
check_saved "after the win"

second=$("$quorb" --headless --frames 60 --data-dir "$work") || fail "second run"
echo "second run: $second"
[ "$(field gold "$second")" = "$gold" ] || fail "the restart shows gold $(field gold "$second"), not $gold"
[ "$(field lives "$second")" = "$lives" ] || fail "the restart shows $(field lives "$second") lives, not $lives"
[ "$(field currentLevel "$second")" = 2 ] || fail "the restart is not at level 2"
check_saved "after the restart"
echo "PASS"
