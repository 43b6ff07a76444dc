#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache). Used by run.sh and test.sh.
# Arguments name the targets to build (run.sh: the program and its tools); none builds everything.
# DRAV2_BUILD_DIR picks another build folder; DRAV2_SANITIZE=1 configures it with the sanitizers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
export CCACHE_BASEDIR="$ROOT"
# Clones of the project in other folders share the cache: the compile folder is not hashed (the
# debug information names paths relative to the checkout, see CMakeLists.txt).
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
BUILD_DIR="${DRAV2_BUILD_DIR:-$ROOT/build}"
if [ "${DRAV2_SANITIZE:-0}" = 1 ]; then
  if ! grep -qs '^DRAV2_SANITIZE:BOOL=ON' "$BUILD_DIR/CMakeCache.txt"; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAV2_SANITIZE=ON >/dev/null
  fi
elif [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" ${targets[@]+"${targets[@]}"} -- -j"$(nproc)"
