#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build, once more under ASan/UBSan, then the fuzzers.
# Each build runs the suite twice: one test per process (ctest), then all of it in one process,
# shuffled, with a fixed seed and with a random one, so a test that leans on state another test
# left behind fails at once. A failing random seed is printed; rerun it with
#   build/<preset>/tests/castle_tests --gtest_shuffle --gtest_random_seed=N
set -euo pipefail
cd "$(dirname "$0")/.."

one_process() {
  local preset="$1"
  local random_seed=$(((RANDOM << 15 | RANDOM) % 99999 + 1))
  for seed in 1 "$random_seed"; do
    echo "castle_tests ($preset) in one process, shuffled, seed $seed"
    "build/$preset/tests/castle_tests" --gtest_shuffle --gtest_repeat=3 --gtest_random_seed="$seed" \
      --gtest_brief=1 || { echo "FAILED: castle_tests ($preset) --gtest_shuffle --gtest_random_seed=$seed"; return 1; }
  done
}

bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/build.sh dev
ctest --preset dev
one_process dev
bash scripts/build.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset asan
one_process asan
# Every loader of outside bytes, fuzzed for a bounded time (clang, ASan/UBSan).
bash scripts/fuzz.sh
