#!/usr/bin/env bash
# Sets everything up and runs every test: the plain build, then the whole suite
# built again with AddressSanitizer and UBSan (build-asan/), then every fuzz
# target for a bounded number of inputs (fuzz/run.sh, build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=${ZELTA_JOBS:-$(nproc)}
ctest --test-dir "${BUILD_DIR:-build}" -j "$(nproc)" --output-on-failure --timeout 300

echo "== The suite under AddressSanitizer and UBSan"
asan_dir=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTA_SANITIZE=ON >/dev/null
cmake --build "$asan_dir" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$asan_dir" -j "$(nproc)" --output-on-failure --timeout 300

echo "== Fuzz targets"
bash fuzz/run.sh
