#!/usr/bin/env bash
# Sets everything up, creates the demo database when absent and opens the load-manifest module.
# Builds only the host program and rommod (the test command builds the rest).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh zelta_host rommod
mkdir -p demo
exec "${BUILD_DIR:-build}"/host/zelta_host --database demo/zelta.db --create-demo \
  --module "${BUILD_DIR:-build}"/modules/librommod.so "$@"
