#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
# bounded number of inputs, starting from its seed corpus in fuzz/corpus/.
# Any crash, sanitizer finding, leak or hang fails the run; the input that
# caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${ZELTA_JOBS:-$(nproc)}
seed=${ZELTA_FUZZ_SEED:-1}

debug_info=OFF
[ "${ZELTA_DEBUG:-0}" = 1 ] && debug_info=ON
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELTA_FUZZ=ON -DZELTA_DEBUG_INFO="$debug_info" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target fuzz_targets

# target and how many inputs it gets (each at most half a minute)
targets=(
  "fuzz_dialect 20000"
  "fuzz_query 20000"
  "fuzz_nfe400 50000"
  "fuzz_codbar 100000"
  "fuzz_retorno 50000"
  "fuzz_rtl 50000"
  "fuzz_manager 50000"
  "fuzz_pesagem 50000"
  "fuzz_sefaz 30000"
)
artifacts="$build_dir/artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"
for entry in "${targets[@]}"; do
  read -r target runs <<<"$entry"
  echo "== $target: $runs entradas"
  # New inputs go to a scratch folder: the seed corpus in the tree stays as it is.
  mkdir -p "$work/$target"
  log="$work/$target.log"
  if ! "$build_dir/fuzz/$target" -seed="$seed" -runs="$runs" -max_total_time=30 -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -artifact_prefix="$artifacts/$target-" \
    "$work/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 80 "$log" >&2
    echo "$target falhou; a entrada ficou em $artifacts/" >&2
    exit 1
  fi
  echo "   $(grep -E '^Done' "$log" | tail -n 1)"
done
