#!/bin/sh
# Checks the save files a new player's first stable visit left: one owned horse, trained once.
# usage: stable_first_horse_check.sh DATA_DIR
set -eu
data=$1

fail() {
  echo "$1" >&2
  exit 1
}
horse="$data/PlayerData/HorsesData/Horse1.txt"
index="$data/PlayerData/OwnedHorses/OwnedHorses.txt"
[ -f "$horse" ] || fail "no horse file $horse"
for member in '"horseID":1,' '"level":1,' '"isOwned":true,' '"isAdult":true,'; do
  grep -aq "$member" "$horse" || fail "$horse lacks $member"
done
grep -aq '"ownedHorseIds":\[1\]' "$index" || fail "$index does not own exactly horse 1"
[ "$(ls "$data/PlayerData/HorsesData")" = "Horse1.txt" ] || fail "more horse files than one"
