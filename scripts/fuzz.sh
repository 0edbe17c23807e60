#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in the
# sanitizer build, build-asan/, and runs each for the given number of seconds (default 60),
# starting from the seed corpus in fuzz/corpus/; inputs it finds go to fuzz-corpus-work/, a failing input to
# fuzz-corpus-work/artifacts/. Targets run side by side, as many at once as KRIMBY_JOBS (2).
# Exits non-zero on any finding.
#
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   e.g. bash scripts/fuzz.sh 3600 join
#   bash scripts/fuzz.sh build                              only the build
#   bash scripts/fuzz.sh run [SECONDS_PER_TARGET] [TARGET...]   only the runs, already built
set -euo pipefail
cd "$(dirname "$0")/.."

step=all
case "${1:-}" in
build | run)
    step=$1
    shift
    ;;
esac
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    # Every target, in the order of the one list the build reads as well.
    mapfile -t targets < <(grep '^[a-z]' fuzz/targets.txt)
fi
jobs=${KRIMBY_JOBS:-2}

if [ "$step" != run ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan --parallel "$jobs" --target "${targets[@]/%/_fuzz}"
fi
if [ "$step" = build ]; then
    exit 0
fi

# Runs one target; its verdict goes to fuzz-corpus-work/TARGET.verdict.
fuzzOne() {
    local target=$1
    local work=fuzz-corpus-work/$target log=fuzz-corpus-work/$target.log
    mkdir -p "$work"
    # -timeout: one input taking 10 s counts as a hang.
    if build-asan/bin/"${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix=fuzz-corpus-work/artifacts/"$target"- -print_final_stats=1 \
        "$work" fuzz/corpus/"$target" >"$log" 2>&1; then
        local runs
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: ${target}: ${runs} executions in ${seconds} s, no finding" >"$work.verdict"
    else
        {
            echo "fuzz: ${target} FAILED; the end of ${log}:"
            tail -n 40 "$log"
        } >"$work.verdict"
    fi
}

mkdir -p fuzz-corpus-work/artifacts
echo "fuzz: ${targets[*]}, ${seconds} s each, ${jobs} at a time"
running=0
for target in "${targets[@]}"; do
    rm -f "fuzz-corpus-work/$target.verdict"
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
    fuzzOne "$target" &
    running=$((running + 1))
done
wait

status=0
for target in "${targets[@]}"; do
    verdict=fuzz-corpus-work/$target.verdict
    if [ -f "$verdict" ]; then
        cat "$verdict"
        grep -q ', no finding$' "$verdict" || status=1
    else
        echo "fuzz: ${target} gave no verdict"
        status=1
    fi
done
exit $status
