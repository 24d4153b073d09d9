#!/bin/sh
# Runs a command in a fresh work folder and checks its exit code and, when given, that its
# stderr matches a pattern.
# usage: expect_run.sh WORK_DIR EXIT_CODE STDERR_PATTERN COMMAND...
set -u
work=$1 expected=$2 pattern=$3
shift 3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
"$@" 2>stderr.txt
code=$?
cat stderr.txt >&2
if [ "$code" -ne "$expected" ]; then
  echo "expected exit code $expected, found $code" >&2
  exit 1
fi
if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" stderr.txt; then
  echo "expected stderr to match /$pattern/" >&2
  exit 1
fi
exit 0
