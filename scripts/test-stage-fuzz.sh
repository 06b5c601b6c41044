#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time, side by side. Any
# finding (a wrong result, a sanitizer report, a crash, a leak, a hang) fails the stage; the
# input that caused it is kept in build-fuzz/funde/.
#
# FUZZ_SECONDS sets the time per target (default 18); see the README for longer runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-18}
targets=(zahl betrag sitzung)

if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: install the Debian package clang (apt-get install clang)" >&2
    exit 1
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DFEROLANT_FUZZ=ON -DFEROLANT_SHELL=OFF -DFEROLANT_TESTS=OFF -DFEROLANT_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)"

export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-fuzz/funde build-fuzz/logs
pids=()
for t in "${targets[@]}"; do
    # New inputs go to the first folder; the committed seeds stay as they are.
    mkdir -p "build-fuzz/korpus/$t"
    maxlen=4096
    [ "$t" = betrag ] && maxlen=8  # a double's bit pattern
    build-fuzz/fuzz/ferolant-fuzz-$t -max_total_time="$seconds" -max_len=$maxlen -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/funde/$t-" \
        "build-fuzz/korpus/$t" "fuzz/corpus/$t" >"build-fuzz/logs/$t.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz $t: $(grep -a -m1 -E '^Done [0-9]+ runs' "build-fuzz/logs/$t.log" || echo done)"
    else
        failed=1
        echo "fuzz $t: FINDING (log build-fuzz/logs/$t.log)"
        tail -n 40 "build-fuzz/logs/$t.log"
    fi
done
exit $failed
