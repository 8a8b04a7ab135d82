#!/usr/bin/env bash
# The home screen's chests from a prepared data folder (tests/fixtures/home/chests-ready.json:
# 20 stars, NewOrder level 10, 40 gold), opened at start with --open-chest as their buttons
# would: the star chest pays 10, 15 or 20 gold and starts again from 0, the level chest 15 to 30
# gold and waits for level 20 next; a chest that cannot open gives nothing. The rewards are in
# the status line and the save of the very run that opened them.
#   home-chests.sh QUORB QUORB_SAVE FIXTURE
set -u
quorb=$1 save=$2 fixture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\\([-0-9]*\\).*/\\1/p" <<< "$2"; }
fail() { echo "FAIL: $*"; exit 1; }
run() { "$quorb" --headless --frames 30 --data-dir "$work" "$@" || fail "quorb $*"; }

"$save" write "$fixture" "$work/GameData.quorb" || fail "cannot write the fixture"
line=$(run --open-chest star); echo "star chest:  $line"
gold=$(field gold "$line")
case $gold in 50 | 55 | 60) ;; *) fail "the star chest paid $((gold - 40)) gold" ;; esac
record=$("$save" read "$work/GameData.quorb"); echo "saved: $record"
[ "$(field goldAmount "$record")" = "$gold" ] || fail "the gold is not saved"
[ "$(field chestStarsCount "$record")" = 0 ] || fail "the star chest did not start again"

line=$(run --open-chest level); echo "level chest: $line"
paid=$(( $(field gold "$line") - gold ))
[ $paid -ge 15 ] && [ $paid -le 30 ] && [ $((paid % 5)) = 0 ] || fail "the level chest paid $paid gold"
gold=$(field gold "$line")
record=$("$save" read "$work/GameData.quorb"); echo "saved: $record"
[ "$(field nextLevelChestOpenValue "$record")" = 20 ] || fail "the level chest does not wait for level 20"

for chest in star level; do
  line=$(run --open-chest $chest); echo "$chest again: $line"
  [ "$(field gold "$line")" = "$gold" ] || fail "a $chest chest that cannot open paid"
done
echo PASS
