#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes docs/accuracy.md and its pictures from quorvel-calc's own output.

How far the program's fixed formulas are from the exact references of the
same idealised transducer: the coil inductance over a map of shapes, Ldif of
a spread of transducers, the EMF against the magnet's offset, and the share of
the EMF's two midpoint rules. Every number in the report comes from
`quorvel-calc --accuracy --format json` and `quorvel-calc --sweep ... --exact
--format csv`; the script only arranges, summarises and draws them.

    /usr/bin/python3 scripts/accuracy-report.py [--calc PATH] [--out DIR]
    /usr/bin/python3 scripts/accuracy-report.py --check [--calc PATH]

Re-running it gives byte-identical files: the inputs are fixed (the random
transducers come from a fixed seed), the program's output is deterministic,
and the pictures are written without a date and with a fixed hash salt.
--check runs one request of each kind the report reads and checks that the
output has every field the report needs; it needs no plotting library.
Needs Python 3 and, without --check, matplotlib (Debian's python3-matplotlib).
"""

import argparse
import concurrent.futures
import csv
import io
import json
import math
import os
import random
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_CALC = os.path.join(REPO, "build", "calc", "quorvel-calc")

# The window's default inputs at v = 1 m/s, in field order:
# D1 D2 h Br R1 R2 H s D Roe Lambda Deltaz v.
DEFAULTS = ["0.004", "0.009", "0.003", "0.9", "0.005", "0.01", "0.005",
            "0.001", "0.0001", "1.67E-8", "0.6", "0", "1"]
FIELDS = ["D1", "D2", "h", "Br", "R1", "R2", "H", "s", "D", "Roe", "Lambda",
          "Deltaz", "v"]

# The shapes of the inductance map: length over mean diameter (lenRatio) and
# radial depth over mean diameter (thickDiamRatio). The regimes part at
# lenRatio 0.75, at thickLenRatio = thickDiamRatio / lenRatio = 1 and at
# thickDiamRatio 0.5.
LEN_RATIOS = [0.02, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.74, 0.75, 0.8,
              0.9, 1.0, 1.3, 2.0, 3.0, 5.0, 10.0]
THICK_DIAM_RATIOS = [0.02, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9]
MEAN_RADIUS = 0.0075  # m, of every coil on the map

SPREAD_SEED = 11
SPREAD_COUNT = 30

SWEEP = "Deltaz=-0.008:0.008:161"  # 0.1 mm apart
SPLIT_OFFSETS_MM = [0.5 * i for i in range(13)]  # 0 to 6 mm

REGIME_NAMES = {"long": "long", "short": "short", "thick": "thick",
                "smallBore": "small bore"}
REGIME_LETTERS = {"long": "L", "short": "S", "thick": "T", "smallBore": "B"}
REGIME_ORDER = ["long", "short", "thick", "smallBore"]


# ---- running the program ----

def run_calc(calc, arguments):
    """quorvel-calc's standard output; the "C" locale gives a '.' separator.
    Every request the report makes ends normally: any other exit status ends
    the script."""
    environment = dict(os.environ, LC_ALL="C")
    done = subprocess.run([calc] + arguments, capture_output=True, text=True,
                          env=environment, check=False)
    if done.returncode != 0:
        sys.exit("accuracy-report: %s %s exited %d: %s" % (
            calc, " ".join(arguments), done.returncode, done.stderr.strip()))
    return done.stdout


def accuracy(calc, texts, split=False):
    options = ["--accuracy", "--format", "json"] + (["--emf-split"] if split else [])
    return json.loads(run_calc(calc, options + texts))


def in_parallel(function, items):
    """function(item) for every item, two at a time, results in item order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        return list(pool.map(function, items))


def text(value):
    """An input text with six significant digits."""
    return "%.6g" % value


def with_inputs(**changes):
    texts = list(DEFAULTS)
    for name, value in changes.items():
        texts[FIELDS.index(name)] = value
    return texts


# ---- the data ----

def map_inputs(len_ratio, thick_diam_ratio):
    """A transducer whose first coil L(H) has the shape asked for and whose
    inputs pass every check: a thin wire, a small magnet inside the bore."""
    a = MEAN_RADIUS
    return with_inputs(D1="0", D2="0.001", h="0.001", Br="1",
                       R1=text(a * (1.0 - thick_diam_ratio)),
                       R2=text(a * (1.0 + thick_diam_ratio)),
                       H=text(2.0 * a * len_ratio), s="0.001", D="1E-5")


def inductance_map(calc):
    shapes = [(l, t) for t in THICK_DIAM_RATIOS for l in LEN_RATIOS]
    reports = in_parallel(lambda shape: accuracy(calc, map_inputs(*shape)), shapes)
    points = []
    for (len_ratio, thick_diam_ratio), report in zip(shapes, reports):
        if report["coils"] is None:
            sys.exit("accuracy-report: a map transducer failed: %s" % report["request"])
        coil = report["coils"][0]
        points.append({"lenRatio": len_ratio, "thickDiamRatio": thick_diam_ratio,
                       "regime": coil["regime"],
                       "relative": coil["relativeDifference"]})
    return points


def spread_inputs():
    """SPREAD_COUNT transducers from a fixed seed: solenoids of many shapes,
    three significant digits each, the default magnet scaled into the bore."""
    generator = random.Random(SPREAD_SEED)
    cases = []
    for _ in range(SPREAD_COUNT):
        R1 = float("%.3g" % generator.uniform(0.003, 0.01))
        R2 = float("%.3g" % (R1 * generator.uniform(1.2, 3.0)))
        H = float("%.3g" % generator.uniform(0.001, 0.03))
        s = float("%.3g" % generator.uniform(0.0005, 0.01))
        cases.append(with_inputs(D1=text(0.64 * R1), D2=text(1.6 * R1),
                                 R1=text(R1), R2=text(R2), H=text(H), s=text(s)))
    return cases


def ldif_spread(calc):
    cases = spread_inputs()
    reports = in_parallel(lambda texts: accuracy(calc, texts), cases)
    rows = []
    for texts, report in zip(cases, reports):
        if report["coils"] is None:
            sys.exit("accuracy-report: a spread transducer failed: %s" % report["request"])
        value = lambda name: float(texts[FIELDS.index(name)])
        rows.append({"R1": value("R1"), "R2": value("R2"), "H": value("H"), "s": value("s"),
                     "regimes": "".join(REGIME_LETTERS[c["regime"]] for c in report["coils"]),
                     "legacy": report["Ldif"]["legacy"], "exact": report["Ldif"]["exact"],
                     "relative": report["Ldif"]["relativeDifference"]})
    return rows


def emf_sweep(calc):
    output = run_calc(calc, ["--sweep", SWEEP, "--exact", "--format", "csv"] + DEFAULTS)
    rows = []
    for row in csv.DictReader(io.StringIO(output)):
        if row["k_V_per_m_per_s"] == "" or row["k_exact_V_per_m_per_s"] == "":
            sys.exit("accuracy-report: a sweep point has no k: %s" % row)
        rows.append({"Deltaz": float(row["Deltaz_m"]),
                     "k": float(row["k_V_per_m_per_s"]),
                     "kExact": float(row["k_exact_V_per_m_per_s"])})
    return rows


def emf_split(calc):
    offsets = ["%g" % (0.001 * mm) for mm in SPLIT_OFFSETS_MM]
    reports = in_parallel(
        lambda offset: accuracy(calc, with_inputs(Deltaz=offset), split=True), offsets)
    rows = []
    for mm, report in zip(SPLIT_OFFSETS_MM, reports):
        split = report["emfSplit"]
        for part in ("gridOnly", "azimuthOnly"):
            if split[part]["failure"] is not None:
                sys.exit("accuracy-report: the split failed: %s" % split[part]["failure"])
        rows.append({"Deltaz_mm": mm, "kExact": report["k"]["exact"],
                     "k": report["k"]["legacy"],
                     "grid": split["gridOnly"], "azimuth": split["azimuthOnly"],
                     "program": {"relativeDifference": report["k"]["relativeDifference"],
                                 "differenceOverCentre": report["k"]["differenceOverCentre"]}})
    return rows


# ---- numbers in the text ----

def percent(x, digits=3):
    return "%+.*f %%" % (digits, 100.0 * x)


def scientific(x):
    return "%+.2e" % x


def markdown_table(header, rows, align=None):
    align = align or ["---:"] * len(header)
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join(align) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


# ---- pictures ----

def start_plotting():
    import matplotlib
    matplotlib.use("svg")
    matplotlib.rcParams["svg.hashsalt"] = "quorvel-accuracy-report"
    matplotlib.rcParams["font.size"] = 9
    import matplotlib.pyplot
    return matplotlib.pyplot


def save(figure, out_dir, name):
    figure.savefig(os.path.join(out_dir, name), format="svg",
                   metadata={"Date": None, "Creator": "scripts/accuracy-report.py"})


def plot_inductance_map(plt, points, out_dir):
    markers = {"long": "o", "short": "s", "thick": "^", "smallBore": "D"}
    figure, axes = plt.subplots(figsize=(7.0, 4.2), layout="constrained")
    scatter = None
    for regime in REGIME_ORDER:
        mine = [p for p in points if p["regime"] == regime and p["relative"] is not None]
        if not mine:
            continue
        scatter = axes.scatter(
            [p["lenRatio"] for p in mine], [p["thickDiamRatio"] for p in mine],
            c=[math.log10(max(abs(p["relative"]), 1e-9)) for p in mine],
            vmin=-8, vmax=-1, cmap="viridis", marker=markers[regime], s=46,
            edgecolors="black", linewidths=0.4, label=REGIME_NAMES[regime])
    # The borders of the regimes.
    axes.plot([0.75, 0.75], [0.0, 1.0], color="grey", linewidth=0.8)
    axes.plot([0.01, 0.5], [0.01, 0.5], color="grey", linewidth=0.8)
    axes.plot([0.5, 0.75], [0.5, 0.5], color="grey", linewidth=0.8)
    axes.set_xscale("log")
    axes.set_xlim(0.015, 13.0)
    axes.set_ylim(0.0, 0.95)
    axes.set_xlabel("lenRatio = x / (R1 + R2)")
    axes.set_ylabel("thickDiamRatio = (R2 - R1) / (R2 + R1)")
    axes.set_title("Coil self-inductance: |program - exact| / exact, by regime")
    axes.legend(loc="upper center", bbox_to_anchor=(0.5, -0.13), ncol=4, title="regime")
    figure.colorbar(scatter, ax=axes, label="log10 |relative difference|")
    save(figure, out_dir, "accuracy-inductance-map.svg")
    plt.close(figure)


def plot_ldif_spread(plt, rows, out_dir):
    figure, axes = plt.subplots(figsize=(7.0, 3.4), layout="constrained")
    rows = [r for r in rows if r["relative"] is not None]
    len_ratios = [r["H"] / (r["R1"] + r["R2"]) for r in rows]
    axes.scatter(len_ratios, [100.0 * r["relative"] for r in rows], s=22, color="tab:blue",
                 edgecolors="black", linewidths=0.4)
    axes.axhline(0.0, color="grey", linewidth=0.8)
    axes.axvline(0.75, color="grey", linewidth=0.8, linestyle="--")
    axes.set_xscale("log")
    axes.set_xlabel("lenRatio of one coil, H / (R1 + R2)")
    axes.set_ylabel("(program - exact) / exact, %")
    axes.set_title("Ldif of %d transducers (seed %d)" % (len(rows), SPREAD_SEED))
    save(figure, out_dir, "accuracy-ldif-spread.svg")
    plt.close(figure)


def plot_emf_sweep(plt, rows, k_centre, out_dir):
    millimetres = [1000.0 * r["Deltaz"] for r in rows]
    figure, (top, bottom) = plt.subplots(2, 1, figsize=(7.0, 5.6), sharex=True,
                                         layout="constrained")
    top.plot(millimetres, [r["k"] for r in rows], label="program", color="tab:red")
    top.plot(millimetres, [r["kExact"] for r in rows], label="exact", color="black",
             linestyle="--")
    top.axhline(0.0, color="grey", linewidth=0.8)
    top.set_ylabel("k = Edif at v = 1 m/s, V/(m/s)")
    top.set_title("The default transducer's characteristic")
    top.legend()
    differences = [r["k"] - r["kExact"] for r in rows]
    bottom.plot(millimetres, differences, color="tab:red")
    bottom.axhline(0.0, color="grey", linewidth=0.8)
    bottom.set_xlabel("Delta z, mm")
    bottom.set_ylabel("program - exact, V/(m/s)")
    right = bottom.secondary_yaxis(
        "right", functions=(lambda v: 100.0 * v / k_centre, lambda p: p * k_centre / 100.0))
    right.set_ylabel("% of the exact k at Delta z = 0")
    save(figure, out_dir, "accuracy-emf-offset.svg")
    plt.close(figure)


def plot_emf_split(plt, rows, out_dir):
    figure, axes = plt.subplots(figsize=(7.0, 3.4), layout="constrained")
    millimetres = [r["Deltaz_mm"] for r in rows]
    for key, label, style in (("grid", "50 x 50 grid alone", "o-"),
                              ("azimuth", "60-point azimuth rule alone", "s-"),
                              ("program", "both (the program)", "^-")):
        axes.plot(millimetres, [100.0 * r[key]["differenceOverCentre"] for r in rows], style,
                  label=label, markersize=4)
    axes.axhline(0.0, color="grey", linewidth=0.8)
    axes.set_xlabel("Delta z, mm")
    axes.set_ylabel("k - exact k, % of exact k(0)")
    axes.set_title("The EMF's error by rule, default transducer")
    axes.legend()
    save(figure, out_dir, "accuracy-emf-split.svg")
    plt.close(figure)


# ---- the report ----

def zero_crossing(rows, key):
    """Delta z in mm, between 0 and the sweep's end, where k first changes
    sign, by linear interpolation between the sweep's points."""
    positive = [r for r in rows if r["Deltaz"] >= 0.0]
    for left, right in zip(positive, positive[1:]):
        if (left[key] > 0.0) != (right[key] > 0.0):
            share = left[key] / (left[key] - right[key])
            return 1000.0 * (left["Deltaz"] + share * (right["Deltaz"] - left["Deltaz"]))
    return None


def end_planes_mm(Deltaz):
    """The coils' end planes relative to the magnet's mid-plane, in mm: the
    two outer ones, then the two inner ones (the default solenoid)."""
    half_gap = 500.0 * float(DEFAULTS[FIELDS.index("s")])
    height = 1000.0 * float(DEFAULTS[FIELDS.index("H")])
    offset = 1000.0 * Deltaz
    return [half_gap + height + offset, half_gap + height - offset,
            half_gap + offset, half_gap - offset]


def planes_near_magnet(Deltaz, margin_mm):
    """How many end planes lie within margin_mm of the magnet's height."""
    half_height = 500.0 * float(DEFAULTS[FIELDS.index("h")])
    return sum(1 for z in end_planes_mm(Deltaz) if abs(z) < half_height + margin_mm)


def default_section(report):
    coil_names = ["L(H)", "L(2H+s)", "L(H+s)", "L(s)"]
    rows = []
    for name, coil in zip(coil_names, report["coils"]):
        rows.append([name, REGIME_NAMES[coil["regime"]], "%.10g H" % coil["legacy"],
                     "%.10g H" % coil["exact"], scientific(coil["relativeDifference"])])
    for name, unit in (("Ldif", "H"), ("Edif", "V"), ("k", "V/(m/s)")):
        value = report[name]
        rows.append([name, "", "%.10g %s" % (value["legacy"], unit),
                     "%.10g %s" % (value["exact"], unit), scientific(value["relativeDifference"])])
    return markdown_table(["", "regime", "program", "exact", "(program - exact) / exact"],
                          rows, ["---", "---", "---:", "---:", "---:"])


def inductance_summary(points):
    rows = []
    for regime in REGIME_ORDER:
        mine = [p for p in points if p["regime"] == regime and p["relative"] is not None]
        if not mine:
            continue
        magnitudes = sorted(abs(p["relative"]) for p in mine)
        worst = max(mine, key=lambda p: abs(p["relative"]))
        rows.append([REGIME_NAMES[regime], str(len(mine)),
                     "%.1e" % magnitudes[len(magnitudes) // 2],
                     scientific(worst["relative"]),
                     "%g, %g" % (worst["lenRatio"], worst["thickDiamRatio"])])
    return markdown_table(["regime", "shapes", "median \\|difference\\|", "largest",
                           "at lenRatio, thickDiamRatio"], rows,
                          ["---", "---:", "---:", "---:", "---:"])


def inductance_table(points):
    by_shape = {(p["lenRatio"], p["thickDiamRatio"]): p for p in points}
    header = ["lenRatio \\ thickDiamRatio"] + ["%g" % t for t in THICK_DIAM_RATIOS]
    rows = []
    for len_ratio in LEN_RATIOS:
        cells = ["%g" % len_ratio]
        for thick_diam_ratio in THICK_DIAM_RATIOS:
            p = by_shape[(len_ratio, thick_diam_ratio)]
            value = "failed" if p["relative"] is None else "%+.1e" % p["relative"]
            cells.append("%s %s" % (REGIME_LETTERS[p["regime"]], value))
        rows.append(cells)
    return markdown_table(header, rows)


def spread_table(rows):
    table = []
    for number, r in enumerate(rows, 1):
        exact = "failed" if r["exact"] is None else "%.6g" % r["exact"]
        relative = "-" if r["relative"] is None else percent(r["relative"])
        table.append([str(number), "%g" % (1000 * r["R1"]), "%g" % (1000 * r["R2"]),
                      "%g" % (1000 * r["H"]), "%g" % (1000 * r["s"]), r["regimes"],
                      "%.6g" % r["legacy"], exact, relative])
    return markdown_table(["#", "R1, mm", "R2, mm", "H, mm", "s, mm",
                           "regimes of L(H), L(2H+s), L(H+s), L(s)", "Ldif program, H",
                           "Ldif exact, H", "difference"], table)


def sweep_table(rows, k_centre):
    chosen = [r for r in rows
              if r["Deltaz"] >= -1e-12 and round(r["Deltaz"] * 1e4) % 5 == 0]
    table = []
    for r in chosen:
        difference = r["k"] - r["kExact"]
        relative = difference / r["kExact"] if r["kExact"] != 0.0 else None
        table.append(["%.1f" % (1000 * r["Deltaz"]), "%.5f" % r["k"], "%.5f" % r["kExact"],
                      "%+.5f" % difference, percent(difference / k_centre, 2),
                      "-" if relative is None else percent(relative, 2)])
    return markdown_table(["Delta z, mm", "program k, V/(m/s)", "exact k, V/(m/s)",
                           "program - exact, V/(m/s)", "over exact k(0)", "over exact k"],
                          table)


def split_table(rows):
    table = []
    for r in rows:
        table.append(["%.1f" % r["Deltaz_mm"], "%.5f" % r["kExact"],
                      percent(r["grid"]["differenceOverCentre"], 2),
                      percent(r["azimuth"]["differenceOverCentre"], 2),
                      percent(r["program"]["differenceOverCentre"], 2),
                      percent(r["program"]["relativeDifference"], 2)])
    return markdown_table(["Delta z, mm", "exact k, V/(m/s)", "grid alone", "azimuth rule alone",
                           "both (the program)", "program over exact k"], table)


def write_report(out_dir, default, points, spread, sweep, split):
    k_centre = default["k"]["exact"]
    worst_spread = max((r for r in spread if r["relative"] is not None),
                       key=lambda r: abs(r["relative"]))
    crossing_program = zero_crossing(sweep, "k")
    crossing_exact = zero_crossing(sweep, "kExact")
    centre_split = split[0]
    largest_offset = max(sweep, key=lambda r: abs(r["k"] - r["kExact"]))
    clear = [r for r in sweep if planes_near_magnet(r["Deltaz"], 0.25) == 0]
    clear_largest = max(abs(r["k"] - r["kExact"]) / k_centre for r in clear)
    clear_from = min(1000.0 * r["Deltaz"] for r in clear if r["Deltaz"] > 0.0)
    clear_to = max(1000.0 * r["Deltaz"] for r in clear
                   if 0.0 < r["Deltaz"] < 0.001 * clear_from + 0.002)
    per_plane = 0.5 * default["k"]["differenceOverCentre"]
    crossing = ("The program's k changes sign at Delta z = %.3f mm, the exact one at %.3f mm "
                "(linear interpolation between the sweep's points)." % (
                    crossing_program, crossing_exact)
                if crossing_program is not None and crossing_exact is not None else "")
    text = """<!-- Generated by scripts/accuracy-report.py from quorvel-calc's output; do not edit. -->
# Accuracy of the fixed formulas

The program computes with fixed formulas: series and fits for the coil inductances, midpoint
rules for the magnet's field (60 points in azimuth) and for the EMF (50 × 50 points over the
winding section), and π truncated to 3.1415926. This report sets them beside the **exact
references** (`exact/`): the *same idealised transducer* — the magnet uniformly magnetised
along its axis, the turns of each coil spread evenly over the rectangular winding section —
with every integral converged (to about 1e-12) and the full-precision π. "Exact" is exact for
that model only; a real magnet's uneven magnetisation or a real winding's layers are in
neither.

Every table and picture below, and every figure quoted with them, comes from the program's own
output:
`quorvel-calc --accuracy --format json` (with `--emf-split` for the last section) and
`quorvel-calc --sweep %(sweep)s --exact --format csv`. To regenerate it after a build:

    /usr/bin/python3 scripts/accuracy-report.py

The truncated π alone makes the turns N and the resistance Rdif 1.7e-8 high (π / 3.1415926 − 1);
it is far below every other difference here.

## The default transducer

The window's default inputs at v = 1 m/s (`quorvel-calc --accuracy %(defaults)s`):

%(default_table)s

## Coil self-inductance over the shapes

Each coil's inductance comes from the formula of its shape's regime: *long* for lenRatio ≥ 0.75,
else *short* while thickLenRatio = thickDiamRatio / lenRatio ≤ 1, else *thick* for
thickDiamRatio ≤ 0.5 and *small bore* above. The map runs the accuracy check on %(map_count)d
transducers made for it: the first coil, L(H), of mean radius %(mean_radius)g mm has the shape of
the map's point, the other inputs pass every check (a 10 µm wire, a small magnet in the bore).
The regime is the one the program reported.

![Relative difference of the coil self-inductance over lenRatio and thickDiamRatio](accuracy-inductance-map.svg)

%(summary_table)s

Every point, (program − exact) / exact, with the regime's letter (L long, S short, T thick,
B small bore):

%(map_table)s

## Ldif of a spread of transducers

%(spread_count)d transducers drawn with seed %(seed)d: R1 from 3 to 10 mm, R2 from 1.2 to 3 times R1,
H from 1 to 30 mm, s from 0.5 to 10 mm (three significant digits each), the default wire and
magnet (scaled into the bore). Ldif = 2 L(H) − L(2H + s) + 2 L(H + s) − L(s) collects the
errors of four coils of different shapes; the largest here is %(worst_spread)s (#%(worst_number)d).

![Relative difference of Ldif against the lenRatio of one coil](accuracy-ldif-spread.svg)

%(spread_table)s

## The EMF against the magnet's offset

The default transducer swept over Delta z from −8 to 8 mm at v = 1 m/s, so that Edif is the
sensitivity k. A relative difference means little near a sign change of the characteristic,
so the differences are also given in V/(m/s) and over the exact k at Delta z = 0, %(k_centre).6f
V/(m/s). The largest difference is %(largest)+.4f V/(m/s), %(largest_pct)s of k(0).
%(crossing)s

The difference is flat while the same end planes of the coils cut through the magnet's
height, and steps where a plane passes one of its end faces. Each plane inside the magnet's
height adds about %(per_plane)s of k(0) — positive for the two inner planes, negative for the
outer ones, which count with the other sign in the EMF — half that for a plane on an end face;
at the centre both inner planes cut the magnet. Where no plane comes within 0.25 mm of it
(for instance Delta z from %(clear_from).1f to %(clear_to).1f mm) the difference stays within
%(clear_largest)s of k(0). Near 4 mm a step of the difference meets the sign change of k, so
the relative difference there is large although the difference itself is not.

![The program's and the exact k against Delta z, and their difference](accuracy-emf-offset.svg)

%(sweep_table)s

## Where the EMF's error comes from

Two midpoint rules stand between the program's EMF and the exact one. The field of each of the
magnet's current sheets is integrated exactly along its height but by 60 points around its
circumference (`model/face_sum.h`): away from the sheets that gives B_z to 1e-7–1e-6 (as
measured for that file), but within a few azimuth steps of a sheet inside the magnet's height it
misses the field's peak. The EMF
then integrates that field over the discs of the turns and across the winding by a 50 × 50 grid
(`model/induced_emf.h`). `quorvel-calc --accuracy --emf-split` computes k with one rule at a
time, the other converged:

- *grid alone*: the program's 50 × 50 grid, exactly its points, on the exact field (Biot–Savart
  of the sheets with the azimuth integral converged);
- *azimuth rule alone*: the program's own field, integrated over the section by adaptive
  quadrature instead of the grid.

At Delta z = 0 the grid alone makes %(grid_centre)s, the azimuth rule alone %(azimuth_centre)s,
both together — the program — %(program_centre)s. The shares do not add up, because the grid's
error depends on the field it sums: on the exact field, with its sharp rise next to each
current sheet, the grid errs by %(grid_centre)s; on the program's field, whose azimuth rule
already misses that rise, by only %(grid_on_program)s (the program less the azimuth rule
alone). Both rules err where the end planes cut through the magnet, as above. All three over
the exact k at Delta z = 0:

![The EMF's difference by rule against Delta z](accuracy-emf-split.svg)

%(split_table)s
""" % {
        "sweep": SWEEP,
        "defaults": " ".join(DEFAULTS),
        "default_table": default_section(default),
        "map_count": len(points),
        "mean_radius": 1000 * MEAN_RADIUS,
        "summary_table": inductance_summary(points),
        "map_table": inductance_table(points),
        "spread_count": len(spread),
        "seed": SPREAD_SEED,
        "worst_spread": percent(worst_spread["relative"]),
        "worst_number": spread.index(worst_spread) + 1,
        "spread_table": spread_table(spread),
        "k_centre": k_centre,
        "largest": largest_offset["k"] - largest_offset["kExact"],
        "largest_pct": percent((largest_offset["k"] - largest_offset["kExact"]) / k_centre, 2),
        "crossing": crossing,
        "per_plane": percent(per_plane, 2),
        "clear_from": clear_from,
        "clear_to": clear_to,
        "clear_largest": percent(clear_largest, 3).lstrip("+"),
        "sweep_table": sweep_table(sweep, k_centre),
        "grid_centre": percent(centre_split["grid"]["relativeDifference"], 2),
        "azimuth_centre": percent(centre_split["azimuth"]["relativeDifference"], 2),
        "program_centre": percent(centre_split["program"]["relativeDifference"], 2),
        "grid_on_program": percent(centre_split["program"]["relativeDifference"]
                                   - centre_split["azimuth"]["relativeDifference"], 2),
        "split_table": split_table(split),
    }
    with open(os.path.join(out_dir, "accuracy.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


# ---- the check ----

def check(calc):
    """One request of each kind the report reads, and the fields it needs."""
    report = accuracy(calc, DEFAULTS, split=True)
    problems = []
    for coil in report["coils"] or []:
        for key in ("regime", "legacy", "exact", "relativeDifference", "failure"):
            if key not in coil:
                problems.append("coil without %s" % key)
    if report["coils"] is None or len(report["coils"]) != 4:
        problems.append("no four coils")
    for name in ("Ldif", "Edif", "k"):
        for key in ("legacy", "exact", "relativeDifference"):
            if not isinstance((report.get(name) or {}).get(key), float):
                problems.append("%s.%s is no number" % (name, key))
    for part in ("gridOnly", "azimuthOnly"):
        for key in ("relativeDifference", "differenceOverCentre"):
            if not isinstance(((report.get("emfSplit") or {}).get(part) or {}).get(key), float):
                problems.append("emfSplit.%s.%s is no number" % (part, key))
    sweep = run_calc(calc, ["--sweep", "Deltaz=0:0.004:3", "--exact", "--format", "csv"]
                     + DEFAULTS)
    for row in csv.DictReader(io.StringIO(sweep)):
        for column in ("Deltaz_m", "k_V_per_m_per_s", "k_exact_V_per_m_per_s"):
            try:
                float(row[column])
            except (KeyError, TypeError, ValueError):
                problems.append("sweep column %s is no number" % column)
    if problems:
        sys.exit("accuracy-report: the program's output lacks: " + "; ".join(sorted(set(problems))))
    print("accuracy-report: the program's output has every field the report reads")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--calc", default=DEFAULT_CALC, help="the quorvel-calc to run")
    parser.add_argument("--out", default=os.path.join(REPO, "docs"),
                        help="where accuracy.md and its pictures go")
    parser.add_argument("--check", action="store_true",
                        help="only check that the program's output has what the report reads")
    arguments = parser.parse_args()
    if arguments.check:
        check(arguments.calc)
        return
    plt = start_plotting()
    default = accuracy(arguments.calc, DEFAULTS)
    points = inductance_map(arguments.calc)
    spread = ldif_spread(arguments.calc)
    sweep = emf_sweep(arguments.calc)
    split = emf_split(arguments.calc)
    os.makedirs(arguments.out, exist_ok=True)
    plot_inductance_map(plt, points, arguments.out)
    plot_ldif_spread(plt, spread, arguments.out)
    plot_emf_sweep(plt, sweep, default["k"]["exact"], arguments.out)
    plot_emf_split(plt, split, arguments.out)
    write_report(arguments.out, default, points, spread, sweep, split)


if __name__ == "__main__":
    main()
