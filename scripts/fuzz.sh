#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time (FUZZ_SECONDS, 20 by default).
# A crash stops the run with the input kept under build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-$(nproc)}"
mkdir -p build/fuzz/findings
for target in save_decrypt save_load configuration host_message term_table format base64; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  seeds="tools/fuzz/corpus/$target"
  [ -d "$seeds" ] || seeds=""
  echo "fuzz: $target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/tools/fuzz/castle_fuzz_$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=0 \
    -artifact_prefix="build/fuzz/findings/$target-" "$corpus" $seeds 2>&1 | tail -n 3
done
echo "fuzz: every target ran ${seconds}s without a finding"
