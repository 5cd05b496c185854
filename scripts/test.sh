#!/usr/bin/env bash
# Sets everything up and runs every test: the plain build on the embedded
# database, then once more on a throw-away PostgreSQL server (stopped even
# when tests fail), then the whole suite built again with AddressSanitizer and
# UBSan (build-asan/), then every fuzz target for a fixed time, all at once
# within the machine's cores (fuzz/run.sh, build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=${ZELTA_JOBS:-$(nproc)}
build_dir=${BUILD_DIR:-build}
run_suite() {
  ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --timeout 300
}
rc=0

echo "== testes no banco embutido (SQLite)"
unset ZELTA_TEST_DATABASE
run_suite "$build_dir" || rc=1

echo "== testes no servidor (PostgreSQL)"
cluster=$(mktemp -d "${TMPDIR:-/tmp}/zelta-pg.XXXXXX")
trap 'bash scripts/pgcluster.sh stop "$cluster"' EXIT
(
  exports=$(bash scripts/pgcluster.sh start "$cluster") && eval "$exports" &&
    run_suite "$build_dir"
) || rc=1
bash scripts/pgcluster.sh stop "$cluster"
trap - EXIT

echo "== testes com AddressSanitizer e UBSan"
asan_dir=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTA_SANITIZE=ON >/dev/null
cmake --build "$asan_dir" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$asan_dir" -j "$(nproc)" --output-on-failure --timeout 300 || rc=1

echo "== alvos de fuzzing"
bash fuzz/run.sh || rc=1
exit $rc
