#!/usr/bin/env bash
# Plays full_disk.script with every write failing from its purchase on, as on a full disk, then
# checks that the disk holds what it held before the purchase.
# usage: full_disk.sh WORK FURLONG FAULT_SHIM SCRIPT
set -euo pipefail
work=$1 furlong=$2 shim=$3 script=$4
rm -rf "$work" && mkdir -p "$work"

# The steps the game takes before the purchase, counted on a run of the script cut there.
awk '/^#@/ { exit } { print }' "$script" >"$work/before.script"
echo quit >>"$work/before.script"
FURLONG_FAULT_DIR="$work/count" FURLONG_FAULT_COUNT="$work/steps" LD_PRELOAD="$shim" \
  "$furlong" --headless --seed 1 --scene HorseStable --data-dir "$work/count" \
  --script "$work/before.script" 2>/dev/null
full_from=$(($(cat "$work/steps") + 1))

data=$work/data
FURLONG_FAULT_DIR="$data" FURLONG_FAULT_MODE=full FURLONG_FAULT_STEP="$full_from" \
  LD_PRELOAD="$shim" "$furlong" --headless --seed 1 --scene HorseStable --data-dir "$data" \
  --script "$script" 2>"$work/stderr"

fail() {
  echo "$1" >&2
  exit 1
}
[ ! -e "$data/PlayerData/HorsesData/Horse1.txt" ] || fail "the horse that could not be saved has a file"
grep -q '"cash": 20000' "$data/prefs.json" || fail "the wallet on disk changed"
grep -q '"stableSlotsUnlocked": 1' "$data/prefs.json" || fail "the earlier unlock is lost"
! grep -q '"firstHorse"' "$data/prefs.json" || fail "the free horse counts as taken"
grep -q "Cannot write" "$work/stderr" || fail "the failed write is not logged"
