#!/bin/sh
# Opens the window under a virtual X server over a copy of a data folder with one stable horse
# and a network that fills nothing, and runs the banner tour. Fails when the script fails or a
# picture is blank or one colour. Every service but the simulated ad network stays off.
# usage: banner_screenshot_test.sh WORK_DIR FURLONG PNG_CHECK DATA_FOLDER SCRIPT
set -eu
work=$1 furlong=$2 check=$3 data=$4 script=$5
rm -rf "$work" && mkdir -p "$work" && cd "$work"
cp -R "$data" "$work/data"
cat >"$work/data/services.json" <<JSON
{"adNetwork": {"initSeconds": 0.2, "fillRate": 0, "loadSeconds": 0.5, "displayFailureRate": 0,
               "closeAfterSeconds": 2}}
JSON
xvfb-run -a "$furlong" --data-dir "$work/data" --seed 1 --script "$script"
for picture in main_menu_banner stable_banner inhouse_card derby_banner race_banner; do
  "$check" "$work/$picture.png"
done
