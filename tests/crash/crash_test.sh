#!/usr/bin/env bash
# Plays the scenario with the game killed before one file-system step, starts the game again on
# what the kill left, and checks that every file decodes, that the files agree, and that the
# player has exactly what they had before or after the action the kill cut short.
# usage: crash_test.sh WORK FURLONG FAULT_SHIM SAVE_STATE SCENARIO (every | random COUNT)
set -euo pipefail
work=$1 furlong=$2 shim=$3 save_state=$4 scenario=$5 mode=$6 count=${7:-0}
rm -rf "$work" && mkdir -p "$work/reference" "$work/kills"

# What a start logs when it finds the files of one action torn apart.
repairs='is dropped from OwnedHorses|is listed again|horses stand in the stable|is rebuilt from the'

play() { # DATA SCRIPT [ENV...]: the scenario up to its end or the kill
  local data=$1 script=$2
  shift 2
  # In a subshell of its own, so that the shell's note of the kill goes quiet too.
  (
    env "$@" "$furlong" --headless --seed 1 --scene HorseStable --data-dir "$data" \
      --script "$script" >/dev/null 2>&1
    true
  ) 2>/dev/null
}

# Starts the game on the folder, lets the stable load, then reads what is saved.
restart_and_read() { # DATA STATE_FILE
  local data=$1 state=$2
  if ! "$furlong" --headless --seed 1 --scene HorseStable --frames 90 --data-dir "$data" \
    >/dev/null 2>"$state.log"; then
    echo "the restart failed: $(tail -1 "$state.log")"
    return 1
  fi
  if grep -Eq "$repairs" "$state.log"; then
    echo "the restart mended torn files: $(grep -E "$repairs" "$state.log" | head -1)"
    return 1
  fi
  "$save_state" "$data" >"$state" 2>"$state.why" || {
    cat "$state.why"
    return 1
  }
}

# The scenario cut before its Kth action (K counts from 1), or whole for K past the last; K = 0
# is a start on the empty folder, before the scenario's own first write.
actions=$(grep -c '^#@' "$scenario")
for k in $(seq 0 $((actions + 1))); do
  awk -v k="$k" 'k == 0 || (/^#@/ && ++n == k) { exit } { print }' "$scenario" >"$work/reference/$k.script"
  echo quit >>"$work/reference/$k.script"
  play "$work/reference/$k/data" "$work/reference/$k.script"
  restart_and_read "$work/reference/$k/data" "$work/reference/$k.state" ||
    { echo "reference $k: $(cat "$work/reference/$k.state.why" 2>/dev/null)"; exit 1; }
done

play "$work/count/data" "$scenario" FURLONG_FAULT_DIR="$work/count/data" \
  LD_PRELOAD="$shim" FURLONG_FAULT_COUNT="$work/steps"
steps=$(cat "$work/steps")

kill_at() { # TRY STEP: one kill, its result in kills/TRY.result
  local try=$1 step=$2 data=$work/kills/$1/data
  play "$data" "$scenario" FURLONG_FAULT_DIR="$data" LD_PRELOAD="$shim" FURLONG_FAULT_STEP="$step"
  local why
  if why=$(restart_and_read "$data" "$work/kills/$try.state"); then
    for reference in "$work"/reference/*.state; do
      cmp -s "$reference" "$work/kills/$try.state" && { echo ok >"$work/kills/$try.result"; return; }
    done
    why="the player has what no action boundary gave: $(head -c 300 "$work/kills/$try.state" | tr '\n' ' ')"
  fi
  echo "kill before step $step: $why" >"$work/kills/$try.result"
}
export -f play restart_and_read kill_at
export work furlong shim save_state scenario repairs

# One line per kill: its number and the step it stops before.
if [ "$mode" = every ]; then
  seq 1 "$steps"
else
  shuf -r -n "$count" -i "1-$steps"
fi | nl -w1 -s' ' >"$work/plan"
xargs -P "$(nproc)" -L1 bash -c 'kill_at "$@"' _ <"$work/plan"

tried=$(wc -l <"$work/plan")
bad=0
while read -r try _; do
  result=$(cat "$work/kills/$try.result")
  if [ "$result" != ok ]; then
    bad=$((bad + 1))
    [ "$bad" -le 5 ] && echo "$result"
  fi
done <"$work/plan"
echo "kills tried: $tried of $steps steps; inconsistent states: $bad"
[ "$bad" -eq 0 ]
