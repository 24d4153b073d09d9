#!/bin/sh
# Opens the window under a virtual X server on a scene, over a copy of a prepared data folder
# when one is given, lets a script take screenshots, and fails when a picture is blank or one
# colour.
# usage: screenshot_test.sh WORK_DIR FURLONG PNG_CHECK SCRIPT [SCENE [DATA_FOLDER]]
set -eu
work=$1 furlong=$2 check=$3 script=$4 scene=${5:-ControlsDemo} data=${6:-}
rm -rf "$work" && mkdir -p "$work" && cd "$work"
[ -z "$data" ] || cp -R "$data" "$work/data"
xvfb-run -a "$furlong" --scene "$scene" --data-dir "$work/data" --seed 1 --script "$script"
for picture in "$work"/*.png; do
  "$check" "$picture"
done
