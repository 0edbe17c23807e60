#!/usr/bin/env python3
"""Prints one table of every benchmark figure in a folder of results against bench/budgets.tsv.

    bench_table.py BUDGETS RESULTS_DIR

RESULTS_DIR holds NAME.gbench.json (Google Benchmark's JSON) and NAME.qtest.csv (Qt Test's
CSV, -o FILE,csv) for each benchmark NAME. Exits 1 when a figure misses its budget (or a
figure the budgets name is missing), else 0.
"""
import csv
import json
import pathlib
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def google_figures(bench, path):
    figures = {}
    try:
        runs = json.loads(path.read_text()).get("benchmarks", [])
    except json.JSONDecodeError:
        return figures  # a benchmark that died half way
    for run in runs:
        if run.get("error_occurred") or run.get("run_type") == "aggregate":
            continue
        figures[f"{bench}/{run['name']}"] = float(run["real_time"]) * TO_MS[run["time_unit"]]
    return figures


def qtest_figures(bench, path):
    figures = {}
    for row in csv.reader(path.read_text().splitlines()):
        if len(row) < 4 or row[2] != "WalltimeMilliseconds":
            continue
        name = f"{bench}/{row[0]}" + (f":{row[1]}" if row[1] else "")
        figures[name] = float(row[3])
    return figures


def read_budgets(path):
    budgets = {}
    for line in path.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        figure, yardstick, budget = (line.split("\t") + ["-", "-"])[:3]
        ms = ratio = None
        for limit in budget.split() if budget != "-" else []:
            if limit.endswith("ms"):
                ms = float(limit[:-2])
            elif limit.endswith("x"):
                ratio = float(limit[:-1])
            else:
                sys.exit(f"{path}: a budget is Nms or Nx, not {limit!r}")
        budgets[figure] = (None if yardstick == "-" else yardstick, ms, ratio)
    return budgets


def shown_ms(value):
    if value is None:
        return "–"
    return f"{value:.3g}" if value < 100 else f"{value:.0f}"


def main():
    budgets = read_budgets(pathlib.Path(sys.argv[1]))
    results = pathlib.Path(sys.argv[2])
    figures = {}
    order = []
    for path in sorted(results.glob("*.*.*")):
        bench, kind, _ = path.name.split(".")
        found = google_figures(bench, path) if kind == "gbench" else qtest_figures(bench, path)
        figures.update(found)
        order.extend(found)
    order.extend(name for name in budgets if name not in figures)

    header = ("figure", "ms", "yardstick", "ms", "ratio", "budget", "")
    rows = []
    misses = 0
    for name in order:
        yardstick, ms_budget, ratio_budget = budgets.get(name, (None, None, None))
        value = figures.get(name)
        base = figures.get(yardstick) if yardstick else None
        ratio = value / base if value is not None and base else None
        missed = (ms_budget is not None or ratio_budget is not None) and value is None
        missed |= ms_budget is not None and value is not None and value > ms_budget
        missed |= ratio_budget is not None and (ratio is None or ratio > ratio_budget)
        misses += missed
        budget = " ".join(
            part
            for part in (
                f"≤ {ms_budget:g} ms" if ms_budget is not None else "",
                f"≤ {ratio_budget:g} ×" if ratio_budget is not None else "",
            )
            if part
        )
        rows.append(
            (
                name,
                shown_ms(value),
                yardstick.split("/", 1)[1] if yardstick else "",
                shown_ms(base) if yardstick else "",
                f"{ratio:.2f}" if ratio is not None else "",
                budget,
                "MISSED" if missed else ("ok" if budget else ""),
            )
        )
    widths = [max(len(row[i]) for row in rows + [header]) for i in range(len(header))]
    right = {1, 3, 4}

    def line(row):
        return "  ".join(
            cell.rjust(width) if i in right else cell.ljust(width)
            for i, (cell, width) in enumerate(zip(row, widths))
        ).rstrip()

    print(line(header))
    print(line(tuple("-" * width for width in widths)))
    for row in rows:
        print(line(row))
    with_budget = sum(1 for name in order if name in budgets and any(budgets[name][1:]))
    print(f"\n{with_budget - misses} of {with_budget} figures with a budget within it; "
          f"{misses} missed.")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
