#!/bin/sh
# Plays a new player's first stable visit headless from an empty data folder, then checks the
# save files it left: one owned horse, trained once.
# usage: stable_first_horse.sh WORK_DIR FURLONG SCRIPT
set -eu
work=$1 furlong=$2 script=$3
rm -rf "$work" && mkdir -p "$work"
"$furlong" --headless --seed 1 --scene HorseStable --data-dir "$work/data" --script "$script"

fail() {
  echo "$1" >&2
  exit 1
}
horse="$work/data/PlayerData/HorsesData/Horse1.txt"
index="$work/data/PlayerData/OwnedHorses/OwnedHorses.txt"
[ -f "$horse" ] || fail "no horse file $horse"
for member in '"horseID":1,' '"level":1,' '"isOwned":true,' '"isAdult":true,'; do
  grep -aq "$member" "$horse" || fail "$horse lacks $member"
done
grep -aq '"ownedHorseIds":\[1\]' "$index" || fail "$index does not own exactly horse 1"
[ "$(ls "$work/data/PlayerData/HorsesData")" = "Horse1.txt" ] || fail "more horse files than one"
