#!/usr/bin/env bash
# Sets everything up and runs every test: once on the embedded database and
# once more on a throw-away PostgreSQL server, which is stopped even when
# tests fail.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
build_dir=${BUILD_DIR:-build}
run_suite() {
  ctest --test-dir "$build_dir" -j "$(nproc)" --output-on-failure --timeout 300
}

echo "== testes no banco embutido (SQLite)"
rc=0
(unset ZELTA_TEST_DATABASE; run_suite) || rc=1

echo "== testes no servidor (PostgreSQL)"
cluster=$(mktemp -d "${TMPDIR:-/tmp}/zelta-pg.XXXXXX")
trap 'bash scripts/pgcluster.sh stop "$cluster"' EXIT
eval "$(bash scripts/pgcluster.sh start "$cluster")"
run_suite || rc=1
exit $rc
