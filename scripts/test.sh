#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build, once more under ASan/UBSan, then the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/build.sh dev
ctest --preset dev
bash scripts/build.sh asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan
# Every loader of outside bytes, fuzzed for a bounded time (clang, ASan/UBSan).
bash scripts/fuzz.sh
