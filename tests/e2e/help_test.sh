#!/bin/sh
# Checks --version and --help: the version, the scenes, the keys and the data folder the run
# would use for each way of choosing it.
# usage: help_test.sh WORK_DIR FURLONG VERSION
set -u
work=$1 furlong=$2 version=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

fail() {
  echo "$1" >&2
  exit 1
}
output=$("$furlong" --version) || fail "--version failed"
[ "$output" = "furlong $version" ] || fail "--version printed '$output'"

# Prints --help's data folder line for a run in a clean environment plus the given settings.
data_folder_line() {
  env -u FURLONG_DATA_DIR -u XDG_DATA_HOME "$@" --help >help.txt || fail "--help failed: $*"
  grep '^saves and settings (this run): ' help.txt
}
[ "$(data_folder_line HOME=/home/a "$furlong" --data-dir /d)" = \
  "saves and settings (this run): /d" ] || fail "--data-dir is not the data folder"
[ "$(data_folder_line FURLONG_DATA_DIR=/e HOME=/home/a "$furlong")" = \
  "saves and settings (this run): /e" ] || fail "FURLONG_DATA_DIR is not the data folder"
[ "$(data_folder_line XDG_DATA_HOME=/x HOME=/home/a "$furlong")" = \
  "saves and settings (this run): /x/furlong" ] || fail "XDG_DATA_HOME is not used"
[ "$(data_folder_line HOME=/home/a "$furlong")" = \
  "saves and settings (this run): /home/a/.local/share/furlong" ] || fail "the default is wrong"

grep -q '^furlong '"$version"': ' help.txt || fail "--help does not start with the version"
grep -q '^scenes: Splash MainMenu ModeSelection HorseStable Derby Gameplay ' help.txt ||
  fail "--help does not list the scenes"
for key in Left Right Space Down B Escape F1; do
  grep -q "^  $key  " help.txt || fail "--help does not list the key $key"
done
