#!/usr/bin/env bash
# Sets everything up and runs every test. The test programs are built once, with
# AddressSanitizer and UBSan (build-asan/), and the whole suite runs on that build twice at
# the same time: on a throw-away PostgreSQL server (stopped even when tests fail) and on the
# embedded database. Meanwhile the plain configuration builds everything but the test
# programs into build/ (its optimised code gets warnings the sanitized one leaves out) and
# clang builds the fuzz targets (build-fuzz/); once it and the server's run are done, every
# fuzz target runs for a fixed time, as many at once as there are cores, beside what is left
# (fuzz/run.sh).
# Each stage's wall and CPU time is printed, and all of them at the end, with what failed.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
work=$(mktemp -d)
cluster=
cleanup() {
  [ -n "$cluster" ] && bash scripts/pgcluster.sh stop "$cluster"
  rm -rf "$work"
}
trap cleanup EXIT

# The CPU seconds (user and system) of the calling shell's finished child processes, into
# cpu ("times" has to run in that shell itself, not in a command substitution).
children_cpu() {
  local file=$work/times.$BASHPID
  times >"$file"
  cpu=$(awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, a, "m"); sub("s", "", a[2]);
       s += a[1] * 60 + a[2] } printf "%d", s }' "$file")
}
report=()
report_stage() {
  report+=("$(printf '%-36s %5d s   CPU %6d s' "$1" "$2" "$3")")
  echo "== $1: $2 s (CPU $3 s)"
}
mark=$SECONDS
cpu_mark=0
stage_done() {
  local cpu
  children_cpu
  report_stage "$1" $((SECONDS - mark)) $((cpu - cpu_mark))
  mark=$SECONDS
  cpu_mark=$cpu
}

# A stage run beside others: its output is kept in $work/ID.log and shown whole when it
# ends, so the stages' lines do not interleave.
declare -A job_pid=() job_name=()
job_start() {
  local id=$1
  job_name[$id]=$2
  shift 2
  echo "== ${job_name[$id]}: começou"
  (
    t0=$SECONDS
    status=0
    "$@" >"$work/$id.log" 2>&1 || status=$?
    children_cpu
    echo "$((SECONDS - t0)) $cpu" >"$work/$id.time"
    exit "$status"
  ) &
  job_pid[$id]=$!
}
# Waits for the stage; its status is the stage's.
job_wait() {
  local id=$1 status=0 wall cpu
  wait "${job_pid[$id]}" || status=$?
  echo "== ${job_name[$id]}"
  cat "$work/$id.log"
  read -r wall cpu <"$work/$id.time"
  report_stage "${job_name[$id]}" "$wall" "$cpu"
  return "$status"
}

bash scripts/setup.sh --install-only
stage_done "instalação"
export QT_QPA_PLATFORM=offscreen
jobs=${ZELTA_JOBS:-$(nproc)}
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
# A test that fails is run once more; one that passes only then is named at the end as
# unsteady, with its first failure in the log above.
unsteady=$work/unsteady
: >"$unsteady"
# run_suite DIR LABEL JOBS: every test of the build that DIR's CTestTestfile.cmake names;
# CTest keeps its own records (Testing/) in DIR.
run_suite() {
  local log
  log=$(mktemp -p "$work")
  rm -f "$1/Testing/Temporary/LastTestsFailed.log"
  local status=0
  ctest --test-dir "$1" -j "$3" --output-on-failure --timeout 300 \
    --repeat until-pass:2 >"$log" 2>&1 || status=$?
  cat "$log"
  sed -n 's/.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*\(Failed\|Timeout\|Exception\).*/\1/p' "$log" |
    sort -u | sed "s/^/$2: /" >>"$unsteady"
  # A group of tests is one CTest test: the tests that failed in it, by their own names.
  grep -o '^\[  FAILED  \] [A-Za-z_][^ ]*\.[^ ]*' "$log" | sort -u |
    sed "s/^\[  FAILED  \] /$2:   /" >>"$unsteady" || true
  return $status
}

echo "== compilação com sanitizadores"
asan_dir=${ASAN_BUILD_DIR:-build-asan}
# The test files are compiled eight to a unit (ZELTA_UNITY_TESTS, cmake/Folders.cmake), which
# halves what they cost, and the libraries' files too (ZELTA_UNITY_LIBRARIES), in both builds. A
# file whose names clash with another's in its unit stops that build: it is then built again
# with each file alone, and the end says so, for the file to be named in tests/CMakeLists.txt
# (a test file) or cmake/UnityApart.cmake (a library's).
unity=${ZELTA_UNITY_TESTS:-8}
unity_libs=${ZELTA_UNITY_LIBRARIES:-8}
notes=()
unity_note="arquivos que não compilam juntos (ver acima): tests/CMakeLists.txt ou cmake/UnityApart.cmake"
configure_asan() {
  cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTA_SANITIZE=ON \
    -DZELTA_DEBUG_INFO="$debug_info" -DZELTA_UNITY_TESTS="$1" -DZELTA_UNITY_LIBRARIES="$2" \
    >/dev/null
}
configure_asan "$unity" "$unity_libs"
if ! cmake --build "$asan_dir" -j "$jobs"; then
  [ "$unity" = 0 ] && [ "$unity_libs" = 0 ] && exit 1
  echo "== a compilação em unidades falhou: cada arquivo sozinho"
  notes+=("$unity_note")
  configure_asan 0 0
  cmake --build "$asan_dir" -j "$jobs"
fi
stage_done "compilação com sanitizadores"

# Both engines' runs share the sanitized build; each keeps CTest's records in a folder of its
# own, which names the build's tests by its absolute path.
suite_dir() {
  mkdir -p "$1"
  printf 'subdirs("%s")\n' "$(cd "$asan_dir" && pwd)" >"$1/CTestTestfile.cmake"
}
pg_suite=$asan_dir/suite-postgresql
sqlite_suite=$asan_dir/suite-sqlite
suite_dir "$pg_suite"
suite_dir "$sqlite_suite"
# Both runs share the cores, each with three quarters of them: a test waiting for the server
# leaves its share to the other run, and no more instrumented processes than that need memory.
suite_jobs=${ZELTA_TEST_JOBS:-$((($(nproc) * 3 + 3) / 4))}
# The builds beside the tests take what the tests leave: the fuzz build a quarter of the jobs.
side_jobs=${ZELTA_SIDE_JOBS:-$(((jobs + 3) / 4))}
# A test is a short process: ASan's default quarantine (256 MB of freed memory kept from
# reuse) makes each allocation touch fresh pages, and its 30-frame allocation traces are
# recorded for every malloc. 32 MB still catches a block used soon after it was freed, and
# ten frames still name the caller in a report; together they take about a quarter off the
# suites' CPU time.
# GCC 12's sanitizer run-time takes many of a loaded module's thread-local blocks (the modules a
# test opens in its process, Qt's plugins) for an old C library's block with a header, and
# records a bounds pair read from the allocator's own words before it: the leak check at exit
# then reads that range and dies ("LeakSanitizer has encountered a fatal error", tracer signal
# 11), now and then, after every test passed. Not intercepting __tls_get_addr leaves those
# blocks to the check as the heap blocks they are; leaks are still found.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=32:malloc_context_size=10:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1

# Every test copies the template database: on a memory file system with room for it
# the server spends about a sixth less. A TMPDIR that is set is used as it is.
pg_base=${TMPDIR:-/tmp}
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
  [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $((4 * 1024 * 1024)) ]; then
  pg_base=/dev/shm
fi
cluster=$(mktemp -d "$pg_base/zelta-pg.XXXXXX")
pg_exports=
if ! pg_exports=$(bash scripts/pgcluster.sh start "$cluster"); then
  rc=1
  failed+=("PostgreSQL: o servidor de testes não começou")
fi
# Every test program makes a temporary folder of its own, so the same test can run on both
# engines at once.
server_suite() {
  eval "$pg_exports"
  run_suite "$pg_suite" PostgreSQL "$suite_jobs"
}
embedded_suite() {
  unset ZELTA_TEST_DATABASE
  run_suite "$sqlite_suite" SQLite "$suite_jobs"
}
[ -n "$pg_exports" ] && job_start pg "testes PostgreSQL com sanitizadores" server_suite
job_start sqlite "testes SQLite com sanitizadores" embedded_suite
# At the lowest priority the plain build's compilers run only on what the tests leave idle, and
# on every core once they end (starting none while the load was high left it most of its work
# for after the tests).
# Its libraries too are compiled in units; a clash there is met as in the sanitized build.
plain_build() {
  nice -n 19 env ZELTA_JOBS="$jobs" ZELTA_UNITY_LIBRARIES="$1" \
    bash scripts/setup.sh all_but_test_programs
}
plain_builds() {
  plain_build "$unity_libs" && return 0
  [ "$unity_libs" = 0 ] && return 1
  echo "== a compilação em unidades falhou: cada arquivo sozinho"
  : >"$work/plain-unity-failed"
  plain_build 0
}
job_start plain "compilação sem testes (build/)" plain_builds
job_start fuzzbuild "compilação dos alvos de fuzzing" \
  env ZELTA_JOBS="$side_jobs" nice -n 10 bash fuzz/run.sh build

if [ -n "$pg_exports" ]; then
  job_wait pg || { rc=1; note_failures "PostgreSQL com sanitizadores" "$pg_suite"; }
fi
bash scripts/pgcluster.sh stop "$cluster"
cluster=
# The fuzz targets run for a fixed time on the cores the server's suite leaves, beside the rest
# of the embedded suite and the plain build.
fuzz_built=1
job_wait fuzzbuild || { rc=1; fuzz_built=0; failed+=("compilação dos alvos de fuzzing"); }
if [ "$fuzz_built" = 1 ]; then
  job_start fuzzrun "alvos de fuzzing" nice -n 5 bash fuzz/run.sh run
fi
job_wait sqlite || { rc=1; note_failures "SQLite com sanitizadores" "$sqlite_suite"; }
job_wait plain || { rc=1; failed+=("compilação sem testes (build/)"); }
[ -e "$work/plain-unity-failed" ] && notes+=("build/: $unity_note")
if [ "$fuzz_built" = 1 ]; then
  job_wait fuzzrun || { rc=1; failed+=("fuzzing: ver build-fuzz/artifacts/"); }
fi
stage_done "testes, compilações e fuzzing ao lado"

# The tests' database templates (copied by each test) are of no use after the run.
rm -f /dev/shm/zelta-seed-* "${TMPDIR:-/tmp}"/zelta-seed-*
echo "== tempos (parede, CPU dos processos filhos)"
printf '%s\n' "${report[@]}"
children_cpu
printf '%-36s %5d s   CPU %6d s\n' "total" $((SECONDS - start)) "$cpu"
if [ ${#notes[@]} -gt 0 ]; then
  echo "== avisos"
  printf '%s\n' "${notes[@]}"
fi
if [ -s "$unsteady" ]; then
  echo "== falharam na primeira tentativa"
  cat "$unsteady"
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "== falharam"
  printf '%s\n' "${failed[@]}"
fi
exit $rc
