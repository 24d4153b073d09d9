#!/bin/sh
# Opens the window under a virtual X server, lets a script take a screenshot, and fails when
# the picture is blank or one colour.
# usage: screenshot_test.sh WORK_DIR FURLONG PNG_CHECK SCRIPT
set -eu
work=$1 furlong=$2 check=$3 script=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"
xvfb-run -a "$furlong" --scene ControlsDemo --data-dir "$work/data" --seed 1 --script "$script"
"$check" "$work/window.png"
