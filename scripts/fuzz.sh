#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs each for a fixed number of
# inputs (DOKUN_FUZZ_RUNS, 500000 by default) from its seed corpus in tests/fuzz/corpus/NAME; the
# inputs it finds on the way go to build-fuzz/corpus/NAME, not into the committed corpus. A crash,
# a sanitizer report, a leak or a broken rule stops it with the input that did it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${DOKUN_FUZZ_RUNS:-500000}
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
targets=(script settings asset_index text)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DDOKUN_FUZZ=ON -DDOKUN_TESTS=OFF -DDOKUN_BENCH=OFF -DDOKUN_RENDER_ASSETS=OFF > /dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

passed=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "fuzz_$t: $runs inputs from tests/fuzz/corpus/$t"
  (cd build-fuzz && ./tests/fuzz/"fuzz_$t" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=1 \
     "corpus/$t" "../tests/fuzz/corpus/$t" 2> "fuzz_$t.log") || { tail -40 "build-fuzz/fuzz_$t.log"; exit 1; }
  grep -E "^Done|stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/fuzz_$t.log"
  passed=$((passed + 1))
done
echo "fuzz: $passed passed, 0 failed"
