#!/bin/sh
# Opens the window under a virtual X server and expects the sound system's own complaints in
# the log file only: at most one line about sound on stderr.
# usage: window_quiet_test.sh WORK_DIR FURLONG
set -eu
work=$1 furlong=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
xvfb-run -a "$furlong" --scene ControlsDemo --data-dir data --frames 30 2>stderr.txt
cat stderr.txt >&2

fail() {
  echo "$1" >&2
  exit 1
}
grep -q '^ALSA lib' stderr.txt && fail "ALSA's own lines reached stderr"
sound_lines=$(grep -ci 'sound' stderr.txt || true)
[ "$sound_lines" -le 1 ] || fail "expected at most one line about sound on stderr"
if grep -q '^No sound device' data/furlong.log; then
  [ "$sound_lines" -eq 1 ] || fail "no sound device and no line on stderr that says so"
fi
