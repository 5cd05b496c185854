#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
# fixed time (ZELTA_FUZZ_SECONDS, 20 by default), as many at once as the
# machine has cores (ZELTA_FUZZ_PARALLEL). Each starts from its corpus in
# fuzz/corpus/<target>/, which is only read: new inputs go to a scratch folder.
# Any crash, sanitizer finding, leak or hang fails the run; the input that
# caused it is kept in build-fuzz/artifacts/ (crash-*, leak-*, timeout-*, oom-*).
#
# An input that found a fault joins the corpus with its fix, so every later run
# tries it again first:
#   cp build-fuzz/artifacts/<target>-crash-<hash> fuzz/corpus/<target>/<what-it-found>
# (and reproduce it alone with: build-fuzz/fuzz/<target> <that file>).
#
# With the argument "build" it only builds; with "run" it only runs what is built
# (the test command builds them while the tests run).
set -euo pipefail
cd "$(dirname "$0")/.."
step=${1:-all}

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${ZELTA_JOBS:-$(nproc)}
parallel=${ZELTA_FUZZ_PARALLEL:-$(nproc)}
seconds=${ZELTA_FUZZ_SECONDS:-20}
seed=${ZELTA_FUZZ_SEED:-1}

debug_info=OFF
[ "${ZELTA_DEBUG:-0}" = 1 ] && debug_info=ON
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ "$step" != run ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELTA_FUZZ=ON -DZELTA_DEBUG_INFO="$debug_info" "${launcher[@]}" >/dev/null
  cmake --build "$build_dir" -j "$jobs" --target fuzz_targets
fi
[ "$step" = build ] && exit 0

targets=(
  fuzz_dialect fuzz_query fuzz_nfe400 fuzz_codbar fuzz_retorno fuzz_rtl fuzz_manager
  fuzz_pesagem fuzz_sefaz fuzz_criterio fuzz_webhook fuzz_viagem fuzz_safetrace fuzz_cheque
  fuzz_multicte fuzz_multicte_servicos
  fuzz_monitoramento_rest fuzz_ravex fuzz_trafegus fuzz_apisul fuzz_cartao fuzz_plugboleto
  fuzz_cep fuzz_mde fuzz_destinados fuzz_averbacao fuzz_averbacao_atm fuzz_nativo_mdfe fuzz_nativo_saidas
  fuzz_edoc_documentos fuzz_documentos_auxiliares fuzz_remessa
  fuzz_importacao_xml fuzz_cte200
  fuzz_distribuicao
  fuzz_versao_dfe
)
artifacts="$build_dir/artifacts"
work=$(mktemp -d)
declare -A pid_of=()
# Stopped early: no target is left running.
trap 'for p in "${pid_of[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
mkdir -p "$artifacts"

# The SQL readers take inputs past the translator's nesting bound (a flat text of some
# 5,000 chained operations once overflowed its stack at 27 KiB); the others, 16 KiB.
declare -A max_len_of=([fuzz_dialect]=65536 [fuzz_criterio]=65536 [fuzz_query]=65536)

# One target: its exit status is libFuzzer's (0 when nothing was found).
run_target() {
  local target=$1
  mkdir -p "$work/$target"
  "$build_dir/fuzz/$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len="${max_len_of[$target]:-16384}" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$work/$target" "fuzz/corpus/$target" \
    >"$work/$target.log" 2>&1
}

failed=()
wait_one() {
  local done_pid
  local rc=0
  wait -n -p done_pid || rc=$?
  for t in "${!pid_of[@]}"; do
    if [[ ${pid_of[$t]} == "$done_pid" ]]; then
      unset "pid_of[$t]"
      if ((rc != 0)); then
        failed+=("$t")
        echo "== $t: FALHOU" >&2
        tail -n 60 "$work/$t.log" >&2
      else
        echo "== $t: $(grep -E '^Done' "$work/$t.log" | tail -n 1)"
      fi
    fi
  done
}

for target in "${targets[@]}"; do
  while ((${#pid_of[@]} >= parallel)); do wait_one; done
  run_target "$target" &
  pid_of[$target]=$!
done
while ((${#pid_of[@]} > 0)); do wait_one; done

if ((${#failed[@]} > 0)); then
  echo "alvos que falharam: ${failed[*]}; as entradas ficaram em $artifacts/" >&2
  exit 1
fi
