#!/usr/bin/env bash
# Sets everything up, creates the demo database when absent and opens the billing module.
# Builds only the host program, the two modules, the demo's document-manager, tax-authority
# and webhook-hub stand-in and its trip-monitoring service (the test command builds the rest),
# which run beside the host program and stop when it ends; the tax authority keeps its
# certificate beside the demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh zelta_host fatmod rommod zelta_gerenciador_demo fake_monitoramento
mkdir -p demo
build="${BUILD_DIR:-build}"
"$build"/host/servidores/zelta_gerenciador_demo --pasta demo --webhooks &
gerenciador=$!
# The trip-monitoring service the demo's company 1 reports its loads' trips to.
"$build"/tests/manifests/fake_monitoramento &
monitoramento=$!
trap 'kill "$gerenciador" "$monitoramento" 2>/dev/null || true
wait "$gerenciador" "$monitoramento" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
status=0
"$build"/host/zelta_host --database demo/zelta.db --create-demo \
  --module "$build"/modules/libfatmod.so "$@" || status=$?
exit "$status"
