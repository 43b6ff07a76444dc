#!/usr/bin/env bash
# Installs what is missing, builds, starts the local PostgreSQL and runs every test.
# Extra arguments go to ctest (e.g. scripts/test.sh -L core).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash scripts/deps.sh
bash scripts/build.sh
bash scripts/db.sh start
eval "$(bash scripts/db.sh env)"
cd "${DRAV2_BUILD_DIR:-$ROOT/build}"
ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@"
