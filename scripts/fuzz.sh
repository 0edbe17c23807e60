#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for the given number of seconds (default 60), starting from the
# seed corpus in fuzz/corpus/; inputs it finds go to fuzz-corpus-work/, a failing input to
# fuzz-corpus-work/artifacts/. Exits non-zero on any finding.
#
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   e.g. bash scripts/fuzz.sh 3600 join
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(split join roundtrip posfrom grid check page)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${KRIMBY_JOBS:-2}"

mkdir -p fuzz-corpus-work/artifacts
status=0
for target in "${targets[@]}"; do
    work=fuzz-corpus-work/$target
    log=fuzz-corpus-work/$target.log
    mkdir -p "$work"
    echo "fuzz: ${target} for ${seconds} s"
    # -timeout: one input taking 10 s counts as a hang.
    if build-fuzz/bin/"${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix=fuzz-corpus-work/artifacts/"$target"- -print_final_stats=1 \
        "$work" fuzz/corpus/"$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: ${target}: ${runs} executions, no finding"
    else
        status=1
        echo "fuzz: ${target} FAILED; the end of ${log}:"
        tail -n 40 "$log"
    fi
done
exit $status
