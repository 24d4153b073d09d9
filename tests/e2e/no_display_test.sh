#!/bin/sh
# Starts the window with no display to be had and expects exit code 2 and one line that says so
# and how to run headless, for no display set and for one that does not answer.
# usage: no_display_test.sh WORK_DIR FURLONG
set -u
work=$1 furlong=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

fail() {
  echo "$1" >&2
  exit 1
}
# DISPLAY=:<n> names an X server that no socket in /tmp/.X11-unix answers for.
unused=90
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
for display in "" ":$unused"; do
  if [ -z "$display" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$furlong" --data-dir data --frames 600 2>stderr.txt
  else
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$furlong" --data-dir data --frames 600 \
      2>stderr.txt
  fi
  code=$?
  cat stderr.txt >&2
  [ "$code" -eq 2 ] || fail "DISPLAY='$display': expected exit code 2, found $code"
  [ "$(wc -l <stderr.txt)" -eq 1 ] || fail "DISPLAY='$display': expected one line on stderr"
  grep -Eq '^furlong: no display found to open the window on; run it with --headless' stderr.txt ||
    fail "DISPLAY='$display': expected the line to name the missing display and --headless"
done
