#!/usr/bin/env bash
# Runs the balance lab on a handful of races and checks what it writes: races.csv whole and
# readable, run.json, and report.md with its headline table and every plot it names.
# usage: lab_report_test.sh WORK_FOLDER FURLONG_BALANCE PYTHON
set -euo pipefail
work=$1
lab=$2
python=$3
rm -rf "$work"
mkdir -p "$work"

plots=()
if ! "$python" -c "import matplotlib" 2>/dev/null; then
  echo "python3-matplotlib is not installed (scripts/setup installs it): checking the report" \
    "without its plots"
  plots=(--no-plots)
fi

"$lab" --races 1 --careers 1 --race-cap 3 --sweep-tiers 1 --jobs 4 --out "$work/report" \
  "${plots[@]}" 2>"$work/stderr" || { cat "$work/stderr"; exit 1; }

"$python" - "$work/report" "${plots[@]}" <<'CHECK'
import csv, json, re, sys
from pathlib import Path

folder = Path(sys.argv[1])
plots = "--no-plots" not in sys.argv[2:]
rows = list(csv.DictReader(open(folder / "races.csv", newline="")))
header = open(folder / "races.csv").readline().strip().split(",")
for column in ("tier", "race", "horse", "horse_class", "speed", "acceleration", "style", "seed",
               "place", "seconds", "coins"):
    assert column in header, f"races.csv lacks {column}"
sweep = [r for r in rows if r["experiment"] == "sweep"]
career = [r for r in rows if r["experiment"] == "career"]
# The first race with four seeds, and tier 0's three races on three trainings with one, each in
# three styles.
assert len(sweep) == 3 * 4 + 3 * 3 * 3, f"{len(sweep)} sweep races"
assert 3 <= len(career) <= 9, f"{len(career)} career races"
assert {r["style"] for r in rows} == {"newcomer", "casual", "good"}
for r in rows:
    assert len(r) == len(header) and None not in r.values(), f"a ragged row: {r}"
    assert 1 <= int(r["place"]) <= 8, f"a race without a place: {r}"
    assert 0 < float(r["seconds"]) < 300, f"a race of {r['seconds']} s"
    assert int(r["coins"]) > 0, f"a race that paid nothing: {r}"
for name in {r["career"] for r in career}:
    numbers = [int(r["race_no"]) for r in career if r["career"] == name]
    assert numbers == list(range(1, len(numbers) + 1)), f"{name} counts {numbers}"

summary = json.loads((folder / "run.json").read_text())
assert summary["races"] == len(rows), summary
# The lab plays no music, so the race says once a race that it found none; nothing else.
assert set(summary["errors"]) <= {"BGM not found"}, summary["errors"]

report = (folder / "report.md").read_text()
assert "## Headline" in report and "| First race, newcomer on the free horse: first three |" in report
images = re.findall(r"!\[[^]]*\]\(([^)]+)\)", report)
if plots:
    assert len(images) == 5, images
    for name in images:
        assert (folder / name).read_bytes()[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is no PNG"
else:
    assert not images, images
print(f"{len(rows)} races, report.md with {len(images)} plots")
CHECK
