#!/bin/sh
# Plays a script headless from seed 1 in a fresh work folder. The optional steps, each "" for
# none: a prepared data folder copied in first, a program run on the data folder before the
# game, and one run on it after.
# usage: seeded_run.sh WORK_DIR FURLONG SCRIPT SCENE PREPARED_DATA SETUP CHECK
set -eu
work=$1 furlong=$2 script=$3 scene=$4 prepared=$5 setup=$6 check=$7
rm -rf "$work" && mkdir -p "$work" && cd "$work"
data="$work/data"
if [ -n "$prepared" ]; then cp -R "$prepared" "$data"; fi
if [ -n "$setup" ]; then "$setup" "$data"; fi
set -- --headless --seed 1 --data-dir "$data" --script "$script"
if [ -n "$scene" ]; then set -- "$@" --scene "$scene"; fi
"$furlong" "$@"
if [ -n "$check" ]; then "$check" "$data"; fi
