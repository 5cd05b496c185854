#!/usr/bin/env bash
# Sets everything up, creates the demo database when absent and opens the billing module.
# Builds only the host program, the two modules and the demo's document-manager, tax-authority
# and webhook-hub stand-in (the test command builds the rest), which runs beside the host
# program and stops when it ends; the tax authority keeps its certificate beside the demo
# database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh zelta_host fatmod rommod zelta_gerenciador_demo
mkdir -p demo
build="${BUILD_DIR:-build}"
"$build"/host/servidores/zelta_gerenciador_demo --pasta demo --webhooks &
gerenciador=$!
trap 'kill "$gerenciador" 2>/dev/null || true; wait "$gerenciador" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
status=0
"$build"/host/zelta_host --database demo/zelta.db --create-demo \
  --module "$build"/modules/libfatmod.so "$@" || status=$?
exit "$status"
