#!/usr/bin/env python3
"""The split written as a plain Python script, as the yardstick for core_bench's BM_Split.

It follows the split's rules on the same generated 230 x 150 level as core_bench: find
"urr=array (2," and the "4,999)" after it, cut the cells at their commas, refuse a cell
that is not digits, write each code in two digits, one row of the field per line, and
demand that exactly "999" is left. It times itself over repeated runs and prints the
median time of one split.

    python3 bench/split_reference.py [--runs N] [--write-grid FILE]

--write-grid writes the split text, to compare with `levelcmd split 230 150`.
"""

import argparse
import statistics
import sys
import time

WIDTH = 230
HEIGHT = 150
ARRAY_START = "urr=array (2,"
ARRAY_OPENING = "urr=array ("
ARRAY_END = "4,999)"
END_OF_FIELD = "999"
LINE_BREAK = "\r\n"
DIGITS = frozenset("0123456789")


def largest_array():
    """The level of core_bench: the same pseudo-random mix of codes 1 to 49."""
    cells = ["urr=array (2,"]
    state = 12345
    for _ in range(1, WIDTH * HEIGHT - 1):
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        cells.append(str(1 + (state >> 16) % 49) + ",")
    cells.append("4,999)")
    return "".join(cells)


def split_level(text, width, height):
    """The split text, or a short word for the message the editor would show."""
    start = text.find(ARRAY_START)
    if start < 0:
        return "no array start"
    end = text.find(ARRAY_END, start + 1)
    if end < 0:
        return "no array end"
    body = text[start + len(ARRAY_OPENING) : end + len(ARRAY_END) - 1]
    rows = []
    read = 0
    for _ in range(height):
        row = []
        for _ in range(width):
            comma = body.find(",", read)
            if comma < 0:
                return "array smaller than the settings"
            cell = body[read:comma]
            if not cell or not DIGITS.issuperset(cell):
                return "unrecognised cell"
            row.append(cell if len(cell) > 1 else "0" + cell)
            read = comma + 1
        rows.append(",".join(row) + ",")
    if body[read:] != END_OF_FIELD:
        return "array larger than the settings"
    return text[:start] + LINE_BREAK.join(rows) + END_OF_FIELD + text[end + len(ARRAY_END) :]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--write-grid")
    args = parser.parse_args()

    text = largest_array()
    grid = split_level(text, WIDTH, HEIGHT)
    if not grid.startswith("02,"):
        sys.exit("the split failed: " + grid)
    if args.write_grid:
        with open(args.write_grid, "w", newline="") as out:
            out.write(grid)

    # Wall time, and processor time beside it as core_bench gives both: on a busy machine
    # the processor time is the fairer yardstick.
    times = []
    cpu_times = []
    for _ in range(args.runs):
        began = time.perf_counter()
        began_cpu = time.process_time()
        split_level(text, WIDTH, HEIGHT)
        cpu_times.append(time.process_time() - began_cpu)
        times.append(time.perf_counter() - began)
    print(
        f"split of {WIDTH} x {HEIGHT} ({len(text)} bytes) over {args.runs} runs: "
        f"median {statistics.median(times) * 1e6:.0f} us (CPU {statistics.median(cpu_times) * 1e6:.0f} us), "
        f"best {min(times) * 1e6:.0f} us"
    )


if __name__ == "__main__":
    main()
