#!/usr/bin/env bash
# Builds every benchmark of bench/ (the release preset, in build/, with
# -DKRIMBY_BUILD_BENCHMARKS=ON), runs each once and prints one table: each figure in
# milliseconds, its yardstick where it has one, the ratio, the budget (bench/budgets.tsv) and
# MISSED where a figure misses it. Exits 1 when one does. About five minutes on two cores once
# the benchmarks are built.
#
#   bash scripts/bench.sh                 build and run everything
#   bash scripts/bench.sh map_bench ...   only these benchmarks
#
# KRIMBY_JOBS sets the build's jobs (2); KRIMBY_BENCH_RESULTS keeps the raw results in that
# folder; KRIMBY_BENCH_MIN_TIME sets Google Benchmark's seconds a figure (0.2).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t all < <(sed -n 's/^ *add_executable(\([a-z_]*_bench\) .*/\1/p' bench/CMakeLists.txt)
benches=("${@:-${all[@]}}")

cmake --preset release -DKRIMBY_BUILD_BENCHMARKS=ON >/dev/null
cmake --build --preset release --target "${benches[@]}" --parallel "${KRIMBY_JOBS:-2}" >/dev/null

results=${KRIMBY_BENCH_RESULTS:-$(mktemp -d)}
mkdir -p "$results"
rm -f "$results"/*.json "$results"/*.csv "$results"/*.log
started=$SECONDS
for bench in "${benches[@]}"; do
    began=$SECONDS
    status=0
    if grep -q 'BENCHMARK_MAIN' "bench/$bench.cpp"; then
        "build/bin/$bench" --benchmark_format=json \
            --benchmark_min_time="${KRIMBY_BENCH_MIN_TIME:-0.2}" \
            >"$results/$bench.gbench.json" 2>"$results/$bench.log" || status=$?
    else
        QT_QPA_PLATFORM=offscreen "build/bin/$bench" -o "$results/$bench.qtest.csv,csv" \
            -o "$results/$bench.log,txt" >/dev/null 2>&1 || status=$?
    fi
    # A benchmark that failed still gives the figures it measured; its log says why.
    if [ "$status" -eq 0 ]; then
        echo "$bench: $((SECONDS - began)) s" >&2
    else
        echo "$bench: $((SECONDS - began)) s, failed (status $status): $results/$bench.log" >&2
    fi
done
echo "all benchmarks: $((SECONDS - started)) s" >&2
echo >&2
python3 scripts/bench_table.py bench/budgets.tsv "$results"
