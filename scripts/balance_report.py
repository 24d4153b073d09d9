#!/usr/bin/python3
"""Writes report.md and its plots from a balance run's races.csv and run.json.

usage: balance_report.py REPORT_FOLDER [--no-plots]

The plots need Debian's python3-matplotlib; --no-plots writes the tables alone.
"""

import csv
import json
import math
import statistics
import sys
from collections import defaultdict
from pathlib import Path

STYLES = ["newcomer", "casual", "good"]
STYLE_COLOURS = {"newcomer": "#e9c46a", "casual": "#2a9d8f", "good": "#264653"}
BAND = (40.0, 90.0)
# Targets: first race, newcomer top three and good wins; careers, casual races to tiers 2 and 4.
NEWCOMER_TOP3 = 0.60
GOOD_WINS = 0.90
CASUAL_TIER2 = 15
CASUAL_TIER4 = 60
PLOTS = {
    "win_rate.png": "Win rate per race and riding style",
    "places.png": "Where each style finishes",
    "durations.png": "Race durations, the tier's class ridden casually",
    "career.png": "Stars and coins against races played",
    "tiers.png": "Races needed to unlock each tier",
}


def read_rows(folder):
    with open(folder / "races.csv", newline="") as f:
        rows = list(csv.DictReader(f))
    for row in rows:
        for key in ("tier", "race", "place", "coins", "horse_class", "level", "seed"):
            row[key] = int(row[key])
        row["seconds"] = float(row["seconds"])
        row["first_race"] = row["first_race"] == "1"
        if row["experiment"] == "career":
            for key in ("race_no", "cash", "stars", "tiers_open", "spent", "waited_on_coins"):
                row[key] = int(row[key])
    return rows


def share(values):
    return sum(values) / len(values) if values else float("nan")


def percent(value):
    """Whole per cent rounded down, so that a near miss never reads as all."""
    return "–" if value != value else f"{math.floor(100 * value + 1e-9)} %"


def race_label(row):
    label = f"{row['tier_name']} {row['race_name']}"
    return label + " (first)" if row["first_race"] else label


def sweep_groups(rows):
    """Sweep rows by (race label, horse, style), in the order the lab rode them."""
    groups = defaultdict(list)
    for row in rows:
        if row["experiment"] == "sweep":
            groups[(race_label(row), row["horse"], row["style"])].append(row)
    return groups


def careers(rows):
    by_career = defaultdict(list)
    for row in rows:
        if row["experiment"] == "career":
            by_career[row["career"]].append(row)
    for races in by_career.values():
        races.sort(key=lambda r: r["race_no"])
    return by_career


def races_to_tier(races, tier):
    """The race count after which `tier` tiers are open, or None if the career never got there."""
    for row in races:
        if row["tiers_open"] >= tier:
            return row["race_no"]
    return None


def tier_count(summary):
    return len(summary["tiers"])


def median_text(values, total):
    reached = [v for v in values if v is not None]
    if not reached:
        return f"never (0 of {total})"
    text = f"{statistics.median(reached):g}"
    if len(reached) < total:
        text += f" ({len(reached)} of {total} got there)"
    return text


def medians_to_tier(by_career, style, tier):
    values = [races_to_tier(races, tier) for name, races in by_career.items()
              if name.startswith(style + "-")]
    return values


def first_race_rows(rows, style):
    return [r for r in rows if r["experiment"] == "sweep" and r["first_race"]
            and r["horse"] == "free" and r["style"] == style]


def casual_class_durations(rows):
    return [r["seconds"] for r in rows if r["experiment"] == "sweep" and not r["first_race"]
            and r["style"] == "casual" and r["horse_class"] == r["tier"]]


def coin_waits(by_career, tiers):
    """Per tier from the second: for every career that opened it, the races between its unlock
    and its first podium (or the career's end) that followed a stable visit which left a better
    horse for lack of coins."""
    out = {}
    for tier in range(1, tiers):
        waits = []
        for races in by_career.values():
            unlock = races_to_tier(races, tier + 1)
            if unlock is None:
                continue
            podium = next((r["race_no"] for r in races
                           if r["tier"] == tier and 1 <= r["place"] <= 3), races[-1]["race_no"])
            waits.append(sum(r["waited_on_coins"] for r in races
                             if unlock < r["race_no"] <= podium))
        out[tier] = waits
    return out


def headline(rows, summary):
    by_career = careers(rows)
    tiers = tier_count(summary)
    newcomer = first_race_rows(rows, "newcomer")
    good = first_race_rows(rows, "good")
    durations = casual_class_durations(rows)
    lines = ["| Target | Goal | Measured | Met |", "|---|---|---|---|"]

    def add(target, goal, measured, met):
        lines.append(f"| {target} | {goal} | {measured} | {'yes' if met else '**no**'} |")

    top3 = share([1 <= r["place"] <= 3 for r in newcomer])
    wins = share([r["place"] == 1 for r in newcomer])
    good_wins = share([r["place"] == 1 for r in good])
    add("First race, newcomer on the free horse: first three", f"≥ {percent(NEWCOMER_TOP3)}",
        f"{percent(top3)} of {len(newcomer)}", top3 >= NEWCOMER_TOP3)
    add("First race, newcomer on the free horse: wins", "sometimes",
        f"{percent(wins)} of {len(newcomer)}", wins > 0)
    add("First race, good player on the free horse: wins", f"≥ {percent(GOOD_WINS)}",
        f"{percent(good_wins)} of {len(good)}", good_wins >= GOOD_WINS)
    if durations:
        inside = share([BAND[0] <= s <= BAND[1] for s in durations])
        add("Every race, the tier's class ridden casually", f"{BAND[0]:g}–{BAND[1]:g} s",
            f"{min(durations):.1f}–{max(durations):.1f} s ({percent(inside)} inside)",
            inside == 1)
    casual_total = sum(1 for n in by_career if n.startswith("casual-"))
    for tier, goal in ((2, CASUAL_TIER2), (min(4, tiers), CASUAL_TIER4)):
        casual = medians_to_tier(by_career, "casual", tier)
        good_races = medians_to_tier(by_career, "good", tier)
        reached = [v for v in casual if v is not None]
        met = len(reached) == casual_total and reached and statistics.median(reached) <= goal * 1.2
        add(f"Casual career: races until tier {tier} opens", f"about {goal}",
            median_text(casual, casual_total), met)
        good_reached = [v for v in good_races if v is not None]
        good_met = bool(reached and good_reached) and \
            0.35 <= statistics.median(good_reached) / statistics.median(reached) <= 0.65
        add(f"Good career: races until tier {tier} opens", "about half the casual",
            median_text(good_races, sum(1 for n in by_career if n.startswith("good-"))),
            good_met)
    for tier, waits in coin_waits(by_career, tiers).items():
        if not waits:
            continue
        none = share([w == 0 for w in waits])
        add(f"Tier {tier + 1}: races waiting on coins for a better horse, from its unlock to its "
            f"first podium", "none in most careers",
            f"none in {percent(none)} of {len(waits)} careers; at most {max(waits)}", none >= 0.75)
    return lines


def sweep_table(rows):
    groups = sweep_groups(rows)
    races = list(dict.fromkeys(key[0] for key in groups))
    horses = list(dict.fromkeys(key[1] for key in groups))
    lines = ["| Race | Horse | " + " | ".join(
        f"{s}: wins / first three / mean place / median s" for s in STYLES) + " |",
        "|---|---|" + "---|" * len(STYLES)]
    for race in races:
        for horse in horses:
            cells = []
            for style in STYLES:
                group = groups.get((race, horse, style))
                if not group:
                    cells.append("")
                    continue
                cells.append(
                    f"{percent(share([r['place'] == 1 for r in group]))} / "
                    f"{percent(share([1 <= r['place'] <= 3 for r in group]))} / "
                    f"{statistics.mean(r['place'] for r in group):.1f} / "
                    f"{statistics.median(r['seconds'] for r in group):.0f}")
            if any(cells):
                lines.append(f"| {race} | {horse} | " + " | ".join(cells) + " |")
    return lines


def career_table(rows, summary):
    by_career = careers(rows)
    tiers = tier_count(summary)
    lines = ["| Style | Careers | " + " | ".join(
        f"races to tier {t}" for t in range(2, tiers + 1)) + " | races run | coins at the end |",
        "|---|---|" + "---|" * (tiers + 1)]
    for style in STYLES:
        mine = [races for name, races in by_career.items() if name.startswith(style + "-")]
        if not mine:
            continue
        cells = [median_text([races_to_tier(r, t) for r in mine], len(mine))
                 for t in range(2, tiers + 1)]
        run = statistics.median(len(r) for r in mine)
        cash = statistics.median(r[-1]["cash"] for r in mine)
        lines.append(f"| {style} | {len(mine)} | " + " | ".join(cells) +
                     f" | {run:g} | {cash:g} |")
    return lines


def run_heading(summary):
    text = (f"{summary['races']} races in {summary['wallSeconds']:.1f} s "
            f"({summary['racesPerSecond']:.1f} races/s on {summary['threads']} threads): "
            f"{summary['seedsPerCell']} seeds per sweep cell, {summary['careersPerStyle']} careers "
            f"per style of at most {summary['careerRaceCap']} races.")
    errors = summary.get("errors") or {}
    if errors:
        text += " Error lines the game logged: " + "; ".join(
            f"\"{t}\" ×{n}" for t, n in errors.items()) + "."
    return text


RULES = """\
Riding styles: a newcomer presses start late, once the meter has passed its peak and fallen to a
quarter of its range, and never sprints or steers; a casual player presses on the way down at half
the range and sprints once, for the line; a good player presses at the peak, sprints whenever the
way ahead is clear and steers round the horse ahead. In the first race the meter stands still on
its way up and every style starts from there. Every style takes the doubled reward.

Sweep horses: the free first horse (the market's first, before it was taken), and for every race
a horse of the tier's class with its class's market budget spread by the game's rule, trained 0,
5 or 10 times (each time the lower of acceleration and speed).

Careers start from a new save, take the free horse and race the lowest open race not yet won,
passing over a race tried three times running with the same horse and no better place (when all
are passed over, the lowest not yet won again; when all are won, the highest open race). Between
races the stable: keeps a foal that, trained to its cap, would beat every horse of its sex
(opening the next stall if it can pay for the stall and the foal, else selling the weakest horse,
to make room), else sells it; trains the
horse with the most points still to come; and once no horse can train breeds the best mare with
the stronger of the best own stallion and the best stud on offer, if a foal of the pair's mean
points would, trained to its cap, beat her. The horse with the most points races.
"""


def write_report(folder, rows, summary, plots):
    parts = ["# Balance report", "", run_heading(summary), "", "## Headline", ""]
    parts += headline(rows, summary)
    parts += ["", "## How the lab plays", "", RULES, "## Races", ""]
    parts += sweep_table(rows)
    parts += ["", "## Careers", ""]
    parts += career_table(rows, summary)
    parts += [""]
    if plots:
        parts += ["## Plots", ""]
        for name, title in PLOTS.items():
            parts += [f"### {title}", "", f"![{title}]({name})", ""]
    (folder / "report.md").write_text("\n".join(parts))


def draw_plots(folder, rows, summary):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    def legend(ax, **options):
        if ax.get_legend_handles_labels()[0]:
            ax.legend(fontsize=8, **options)

    def save(fig, name):
        fig.tight_layout()
        fig.savefig(folder / name, dpi=110)
        plt.close(fig)

    # One panel for the first race, then one per training: every race on the tier's class.
    groups = sweep_groups(rows)
    panels = [("first race, free horse", lambda h: h == "free")]
    trainings = dict.fromkeys(h.split("+")[1] for (_, h, _) in groups if "+" in h)
    panels += [(f"the tier's class trained {t} times", lambda h, t=t: h.endswith("+" + t))
               for t in trainings]
    fig, axes = plt.subplots(len(panels), 1, figsize=(12, 2.6 * len(panels)), squeeze=False)
    for ax, (title, wanted) in zip(axes[:, 0], panels):
        keys = list(dict.fromkeys((r, h) for (r, h, _) in groups if wanted(h)))
        for i, style in enumerate(STYLES):
            rates = [share([x["place"] == 1 for x in groups.get((r, h, style), [])])
                     for r, h in keys]
            ax.bar([j + (i - 1) * 0.27 for j in range(len(keys))], rates, width=0.27,
                   color=STYLE_COLOURS[style], label=style)
        ax.set_xticks(range(len(keys)), [f"{r}\n{h}" for r, h in keys], fontsize=7)
        ax.set_ylim(0, 1)
        ax.set_ylabel("win rate")
        ax.set_title(title, fontsize=10)
    legend(axes[0, 0], ncol=3)
    save(fig, "win_rate.png")

    fig, axes = plt.subplots(1, 2, figsize=(11, 4))
    panels = [("first race, free horse", lambda r: r["first_race"]),
              ("every other sweep race", lambda r: not r["first_race"])]
    for ax, (title, keep) in zip(axes, panels):
        for i, style in enumerate(STYLES):
            places = [r["place"] for r in rows
                      if r["experiment"] == "sweep" and r["style"] == style and keep(r)]
            counts = [share([p == k for p in places]) for k in range(1, 9)]
            ax.bar([k + (i - 1) * 0.27 for k in range(1, 9)], counts, width=0.27,
                   color=STYLE_COLOURS[style], label=style)
        ax.set_xticks(range(1, 9))
        ax.set_xlabel("place")
        ax.set_ylabel("share of races")
        ax.set_title(title, fontsize=10)
    legend(axes[0])
    save(fig, "places.png")

    casual = [(race_label(r), r["seconds"]) for r in rows
              if r["experiment"] == "sweep" and not r["first_race"] and r["style"] == "casual"
              and r["horse_class"] == r["tier"]]
    labels = list(dict.fromkeys(label for label, _ in casual))
    fig, ax = plt.subplots(figsize=(12, 4))
    ax.axhspan(*BAND, color="#2a9d8f", alpha=0.15, label=f"{BAND[0]:g}–{BAND[1]:g} s")
    if labels:
        ax.boxplot([[s for label, s in casual if label == name] for name in labels],
                   labels=labels)
    ax.set_ylabel("seconds")
    ax.tick_params(axis="x", labelrotation=20, labelsize=8)
    legend(ax)
    save(fig, "durations.png")

    by_career = careers(rows)
    fig, axes = plt.subplots(1, 2, figsize=(12, 4))
    for style in STYLES:
        mine = [races for name, races in by_career.items() if name.startswith(style + "-")]
        if not mine:
            continue
        longest = max(len(r) for r in mine)
        for ax, key in zip(axes, ("stars", "cash")):
            # A career that ended keeps its last value.
            series = [[r[min(n, len(r) - 1)][key] for r in mine] for n in range(longest)]
            x = range(1, longest + 1)
            ax.plot(x, [statistics.median(s) for s in series], color=STYLE_COLOURS[style],
                    label=style)
            ax.fill_between(x, [min(s) for s in series], [max(s) for s in series],
                            color=STYLE_COLOURS[style], alpha=0.15)
    axes[0].set_ylabel("stars")
    axes[1].set_ylabel("coins in hand")
    for ax in axes:
        ax.set_xlabel("races played")
    legend(axes[0])
    save(fig, "career.png")

    tiers = tier_count(summary)
    fig, ax = plt.subplots(figsize=(8, 4))
    for i, style in enumerate(STYLES):
        for tier in range(2, tiers + 1):
            values = [v for v in medians_to_tier(by_career, style, tier) if v is not None]
            x = tier + (i - 1) * 0.25
            if values:
                ax.scatter([x] * len(values), values, color=STYLE_COLOURS[style], alpha=0.4, s=12)
                ax.scatter([x], [statistics.median(values)], color=STYLE_COLOURS[style],
                           marker="_", s=300, label=style if tier == 2 else None)
    ax.set_xticks(range(2, tiers + 1), [f"tier {t}" for t in range(2, tiers + 1)])
    ax.set_ylabel("races until it opens")
    legend(ax)
    save(fig, "tiers.png")


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = Path(argv[1])
    plots = "--no-plots" not in argv[2:]
    rows = read_rows(folder)
    summary = json.loads((folder / "run.json").read_text())
    if not rows:
        print(f"balance_report: {folder / 'races.csv'} holds no races", file=sys.stderr)
        return 1
    if plots:
        draw_plots(folder, rows, summary)
    write_report(folder, rows, summary, plots)
    print(f"wrote {folder / 'report.md'}" + (" and its plots" if plots else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
