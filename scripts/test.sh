#!/usr/bin/env bash
# Installs what is missing, builds, starts the local PostgreSQL and runs every test.
# Extra arguments go to ctest (e.g. scripts/test.sh -L core).
# --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs the
# tests there; any sanitizer report (leaks included) fails the test that caused it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
sanitize=0
args=()
for a in "$@"; do
  if [ "$a" = --sanitize ]; then sanitize=1; else args+=("$a"); fi
done
if [ "$sanitize" = 1 ]; then
  export DRAV2_BUILD_DIR="${DRAV2_BUILD_DIR:-$ROOT/build-asan}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:strict_init_order=1:check_initialization_order=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
  # Only third-party libraries are named there; a leak in our own code is always reported.
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0}"
fi
bash scripts/deps.sh
DRAV2_SANITIZE="$sanitize" bash scripts/build.sh
bash scripts/db.sh start
eval "$(bash scripts/db.sh env)"
cd "${DRAV2_BUILD_DIR:-$ROOT/build}"
ctest --output-on-failure --timeout 600 -j"$(nproc)" ${args[@]+"${args[@]}"}
