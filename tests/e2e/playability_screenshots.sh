#!/bin/sh
# Opens the window under a virtual X server over a copy of a data folder with one stable horse:
# the main menu with the horse and the settings panel, then the derby's locked race cards.
# Fails when a run's script fails or a picture is blank or one colour.
# usage: playability_screenshots.sh WORK_DIR FURLONG PNG_CHECK SCRIPT_DIR
set -eu
work=$1 furlong=$2 check=$3 scripts=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"

# run SCENE SCRIPT: each run gets its own copy of the data folder.
run() {
  rm -rf "$work/data" && cp -R "$scripts/derby_start_data" "$work/data"
  xvfb-run -a "$furlong" --seed 1 --scene "$1" --data-dir "$work/data" --script "$scripts/$2"
}

run MainMenu menu_screenshots.script
run Derby derby_screenshots.script
for picture in main_menu_horse.png settings_panel.png derby_locked_card.png; do
  "$check" "$work/$picture"
done
