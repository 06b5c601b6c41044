#!/usr/bin/env bash
# Second native build of everything, with AddressSanitizer and UndefinedBehaviorSanitizer, and
# its tests. The first report of either ends the run with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DFEROLANT_BENCH=OFF -DFEROLANT_FUZZ=OFF

export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks inside third-party libraries only (see the file); our own code is never listed there.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-thirdparty.supp:print_suppressions=0
# The dialog tests need no display.
export QT_QPA_PLATFORM=offscreen

# Build tools run during the build (the icon drawer) are instrumented too.
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
