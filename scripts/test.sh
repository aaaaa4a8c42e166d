#!/usr/bin/env bash
# Builds everything and runs every test: once in build/, once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, so memory faults fail, and once as a Release build in
# build-release/, the way a user builds it. Compiler warnings are errors here (DOKUN_WERROR), though
# not in a user's build. Then the Debian package is built (scripts/package.sh, build-deb/), checked
# with lintian, installed, run and removed again (as root, as CI runs it). Last, the fuzz targets run
# on their seed corpora (built with clang in build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# Eight parallel jobs at most.
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOKUN_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The other builds render no assets: their tests read the ones build/ rendered.
assets=(-DDOKUN_RENDER_ASSETS=OFF -DDOKUN_ASSET_DIR="$PWD/build/assets")
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDOKUN_SANITIZE=ON -DDOKUN_BENCH=OFF -DDOKUN_WERROR=ON \
  "${assets[@]}"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOKUN_WERROR=ON "${assets[@]}"
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -j "$jobs"

# The package renders its own assets, as from a clean clone.
CMAKE_BUILD_PARALLEL_LEVEL=$jobs bash scripts/package.sh -DDOKUN_WERROR=ON
if [ "$(id -u)" -eq 0 ]; then
  bash tests/app/package_test.sh ./dokun_*.deb
else
  echo "the package is not installed and removed again: that needs root"
fi

bash scripts/fuzz.sh
