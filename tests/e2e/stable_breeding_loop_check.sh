#!/bin/sh
# Checks the save files and keys a foal's whole life left: the foal grown up, its mother
# nursing no more.
# usage: stable_breeding_loop_check.sh DATA_DIR
set -eu
data=$1

fail() {
  echo "$1" >&2
  exit 1
}
horses="$data/PlayerData/HorsesData"
index="$data/PlayerData/OwnedHorses/OwnedHorses.txt"
prefs="$data/prefs.json"
[ "$(ls "$horses")" = "$(printf 'Horse1.txt\nHorse2.txt\nHorse3.txt')" ] ||
  fail "expected the files of the stallion, the mare and the foal, found: $(ls "$horses")"
grep -aq '"ownedHorseIds":\[1,2,3\]' "$index" || fail "$index does not own exactly horses 1 to 3"
for member in '"horseID":3,' '"isOwned":true,' '"isAdult":true,' '"isNursing":false,' \
  '"parentFemaleID":2}'; do
  grep -aq "$member" "$horses/Horse3.txt" || fail "the foal's file lacks $member"
done
grep -aq '"isNursing":false,' "$horses/Horse2.txt" || fail "the mare still nurses"
grep -aq '"horseName":"Clover Meadow",' "$horses/Horse2.txt" || fail "Horse2.txt is not the mare"
for key in '"FirstBreeding": 1' '"FirstFoalMature": 1' '"HorseUpGraded": 1' \
  '"stableSlotsConsumed": 3' '"stableSlotsUnlocked": 3'; do
  grep -q "$key" "$prefs" || fail "$prefs lacks $key"
done
