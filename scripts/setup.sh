#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and builds into build/: the targets
# named as arguments, or everything when none is named; with debug information only
# when ZELTA_DEBUG=1. With --install-only it installs and builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 libpq-dev postgresql-15 postgresql-15-orafce qt6-base-dev libgl-dev
  qt6-translations-l10n
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libxml2-dev libxmlsec1-dev
  libxlsxwriter-dev libqpdf-dev cups-client xdg-utils poppler-utils zbar-tools unzip
  clang libclang-rt-14-dev lld xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "${1:-}" = --install-only ] && exit 0

build_dir=${BUILD_DIR:-build}
# Without debug information unless ZELTA_DEBUG=1 asks for it.
debug_info=OFF
[ "${ZELTA_DEBUG:-0}" = 1 ] && debug_info=ON
# ZELTA_UNITY_LIBRARIES=N compiles the libraries' files N to a unit (the test command's choice;
# 0, each alone, keeps a rebuild after one file's change short).
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELTA_DEBUG_INFO="$debug_info" -DZELTA_UNITY_LIBRARIES="${ZELTA_UNITY_LIBRARIES:-0}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" -j "${ZELTA_JOBS:-$(nproc)}" "${targets[@]}"
