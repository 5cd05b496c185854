#!/usr/bin/env bash
# Sets everything up, creates the demo database when absent and opens the billing module.
# Builds only the host program, the two modules, the demo's document-manager, tax-authority
# and webhook-hub stand-in, its trip-monitoring services and its freight platform (the test
# command builds the rest), which run beside the host program and stop when it ends; the tax
# authority keeps its certificate beside the demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh zelta_host fatmod rommod zelta_gerenciador_demo fake_monitoramento \
  fake_monitoramento_viagens fake_plataforma_frete
mkdir -p demo
build="${BUILD_DIR:-build}"
servidores=()
trap 'kill "${servidores[@]}" 2>/dev/null || true
wait "${servidores[@]}" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# The document manager checks the demo's own password, which the host writes encrypted in the
# demo folder when it makes the demo (none travels on this command line).
"$build"/host/servidores/zelta_gerenciador_demo --pasta demo --webhooks &
servidores+=($!)
# The trip-monitoring service the demo's company 1 reports its loads' trips to.
"$build"/tests/manifests/fake_monitoramento &
servidores+=($!)
# The trip-monitoring platforms of companies 91 to 93 (Trafegus 18092, PathFind 18093, Apisul
# 18094, whose address is the workstation's setting).
"$build"/tests/support/fake_monitoramento_viagens &
servidores+=($!)
export ZELTA_APISUL_SMP_URL="${ZELTA_APISUL_SMP_URL:-http://127.0.0.1:18094/ApisulLog.Integracao.SMP.svc}"
# The freight platform of company 96 (18096), checking ZELTA_MULTICTE_TOKEN when it is set.
"$build"/tests/support/fake_plataforma_frete &
servidores+=($!)
status=0
"$build"/host/zelta_host --database demo/zelta.db --create-demo \
  --module "$build"/modules/libfatmod.so "$@" || status=$?
exit "$status"
