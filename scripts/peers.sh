#!/usr/bin/env bash
# Loopback stand-ins of the dispatch server and the caller-ID server, for trying the driver list,
# the board's counters and a ring by hand against the demo database.
#
#   scripts/peers.sh               builds drav2-peers when needed, points drav2.conf and DRAV2.ini
#                                  beside the program at the stand-ins and serves until Ctrl+C
#   scripts/peers.sh ring NUMBER   sends a ring with that caller number (e.g. 02-555-0101)
#
# Other arguments go to drav2-peers (--help lists them). DRAV2_PEERS_CONTROL_PORT (2549) is the port
# the rings go through; everything listens on 127.0.0.1 only.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
BUILD_DIR="${DRAV2_BUILD_DIR:-$ROOT/build}"
APP_DIR="$BUILD_DIR/src/app"
PEERS="$BUILD_DIR/tests/support/drav2-peers"
CONTROL_PORT="${DRAV2_PEERS_CONTROL_PORT:-2549}"

if [ "${1:-}" = ring ]; then
  if [ $# -ne 2 ]; then
    echo "usage: scripts/peers.sh ring NUMBER" >&2
    exit 2
  fi
  if [ ! -x "$PEERS" ]; then
    echo "peers.sh: no stand-ins built yet; start them first with scripts/peers.sh" >&2
    exit 1
  fi
  exec "$PEERS" --control-port "$CONTROL_PORT" --ring "$2"
fi

bash scripts/deps.sh
if [ ! -x "$PEERS" ]; then
  echo "peers.sh: building the stand-ins (the first build takes several minutes)..."
fi
bash scripts/build.sh drav2-peers
bash scripts/db.sh demo
eval "$(bash scripts/db.sh env)"
mkdir -p "$APP_DIR"
exec "$PEERS" --config "$APP_DIR/drav2.conf" --ini "$APP_DIR/DRAV2.ini" --database "${DRAV2_DEMO_DB:-drav2_demo}" \
  --control-port "$CONTROL_PORT" "$@"
