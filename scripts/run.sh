#!/usr/bin/env bash
# Installs what is missing, builds the program and its set-up tool (the tests are built by
# test.sh), starts the local PostgreSQL, creates the demo database when it is missing, writes the
# client's configuration next to the program and starts it.
# Arguments go to the program.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash scripts/deps.sh
BUILD_DIR="${DRAV2_BUILD_DIR:-$ROOT/build}"
APP_DIR="$BUILD_DIR/src/app"
if [ ! -x "$APP_DIR/drav2" ]; then
  # A cold build of the program and its set-up tool takes about this many CPU-minutes
  # (bench/README.md, "The build"); with the compiler cache of an earlier build it takes far less.
  cpu_minutes=14
  cores="$(nproc)"
  echo "run.sh: building the program for the first time: about $(( (cpu_minutes + cores - 1) / cores + 1 ))" \
    "minutes on this machine's $cores cores, less when the compiler cache holds an earlier build..."
fi
bash scripts/build.sh drav2 drav2-profile
bash scripts/db.sh demo
eval "$(bash scripts/db.sh env)"
DEMO_DB="${DRAV2_DEMO_DB:-drav2_demo}"
CONF="$APP_DIR/drav2.conf"
# Profile 0 (main database) and profile 1 (second database) both point at the demo database.
for p in 0 1; do
  DRAV2_PASSWORD="$PGPASSWORD" "$APP_DIR/drav2-profile" --config "$CONF" --profile "$p" --driver QPSQL \
    --server "$PGHOST" --port "$PGPORT" --catalog "$DEMO_DB" --user "$PGUSER" --password-env DRAV2_PASSWORD
done
# The demo's installation options (each kept when the file has it): a new driver's password.
"$APP_DIR/drav2-profile" --config "$CONF" --setting Registers/DefaultUserPassword=1234
# ... and the password Enter fills into a new customer group.
"$APP_DIR/drav2-profile" --config "$CONF" --setting Customers/DefaultGroupPassword=1234
# The demo workstation belongs to the work group's master company (kept when already set).
"$APP_DIR/drav2-profile" --workstation "$APP_DIR/DRAV2.ini" --group 1 --company 1001 --branch 100
unset PGPASSWORD
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec "$APP_DIR/drav2" "$@"
