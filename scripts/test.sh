#!/usr/bin/env bash
# Sets everything up and runs every test: the plain build on a throw-away
# PostgreSQL server (stopped even when tests fail), then the whole suite built
# again with AddressSanitizer and UBSan (build-asan/) on the embedded database,
# then every fuzz target for a fixed time, all at once within the machine's
# cores (fuzz/run.sh, build-fuzz/).
# Each stage's time is printed, and all of them at the end, with what failed.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
mark=$SECONDS
times=()
stage_done() {
  times+=("$(printf '%-32s %5d s' "$1" $((SECONDS - mark)))")
  echo "== $1: $((SECONDS - mark)) s"
  mark=$SECONDS
}

bash scripts/setup.sh
stage_done "compilação"
export QT_QPA_PLATFORM=offscreen
jobs=${ZELTA_JOBS:-$(nproc)}
build_dir=${BUILD_DIR:-build}
debug_info=OFF
[ "${ZELTA_DEBUG:-0}" = 1 ] && debug_info=ON
rc=0
failed=()
# What failed is repeated at the very end, where a cut log still shows it.
note_failures() {
  local log="$2/Testing/Temporary/LastTestsFailed.log"
  if [ -s "$log" ]; then
    while IFS= read -r line; do failed+=("$1: ${line#*:}"); done <"$log"
  else
    failed+=("$1: (sem lista de testes)")
  fi
}
# A test that fails is run once more; one that passes only then is named at
# the end as unsteady, with its first failure in the log above.
unsteady=$(mktemp)
run_suite() {
  local log
  log=$(mktemp)
  rm -f "$1/Testing/Temporary/LastTestsFailed.log"
  local status=0
  ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --timeout 300 \
    --repeat until-pass:2 2>&1 | tee "$log" || status=$?
  sed -n 's/.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*\(Failed\|Timeout\|Exception\).*/\1/p' "$log" |
    sort -u | sed "s/^/$2: /" >>"$unsteady"
  rm -f "$log"
  return $status
}

echo "== testes no servidor (PostgreSQL)"
# Every test copies the template database: on a memory file system with room for it
# the server spends about a sixth less. A TMPDIR that is set is used as it is.
pg_base=${TMPDIR:-/tmp}
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
  [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $((4 * 1024 * 1024)) ]; then
  pg_base=/dev/shm
fi
cluster=$(mktemp -d "$pg_base/zelta-pg.XXXXXX")
trap 'bash scripts/pgcluster.sh stop "$cluster"' EXIT
(
  exports=$(bash scripts/pgcluster.sh start "$cluster") && eval "$exports" &&
    run_suite "$build_dir" PostgreSQL
) || { rc=1; note_failures PostgreSQL "$build_dir"; }
bash scripts/pgcluster.sh stop "$cluster"
trap - EXIT
stage_done "testes PostgreSQL"

echo "== testes no banco embutido (SQLite) com AddressSanitizer e UBSan"
asan_dir=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTA_SANITIZE=ON \
  -DZELTA_DEBUG_INFO="$debug_info" >/dev/null
cmake --build "$asan_dir" -j "$jobs"
stage_done "compilação com sanitizadores"
# The embedded database's run: every test, under the sanitizers.
unset ZELTA_TEST_DATABASE
ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite "$asan_dir" "SQLite com sanitizadores" || { rc=1; note_failures "SQLite com sanitizadores" "$asan_dir"; }
stage_done "testes SQLite com sanitizadores"

echo "== alvos de fuzzing"
bash fuzz/run.sh || { rc=1; failed+=("fuzzing: ver build-fuzz/artifacts/"); }
stage_done "fuzzing"

# The tests' database templates (copied by each test) are of no use after the run.
rm -f /dev/shm/zelta-seed-* "${TMPDIR:-/tmp}"/zelta-seed-*
echo "== tempos"
printf '%s\n' "${times[@]}"
printf '%-32s %5d s\n' "total" $((SECONDS - start))
if [ -s "$unsteady" ]; then
  echo "== falharam na primeira tentativa"
  cat "$unsteady"
fi
rm -f "$unsteady"
if [ ${#failed[@]} -gt 0 ]; then
  echo "== falharam"
  printf '%s\n' "${failed[@]}"
fi
exit $rc
