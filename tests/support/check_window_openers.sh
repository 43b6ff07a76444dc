#!/usr/bin/env bash
# Windows are opened through their subsystem's typed openers: no call of the window registry's
# OpenWindow outside the openers (core/openers/, the order window's and the messenger's) and the
# registry itself. Prints the offending lines and fails when there are any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../../src"
hits=$(grep -rn --include='*.cpp' --include='*.h' -E '\bOpenWindow\(' . |
  grep -v -E '^\./core/openers/|^\./core/ui/window_registry\.|^\./core/orders/order_window\.cpp:|^\./shell/messenger/chat_windows\.cpp:' || true)
if [ -n "$hits" ]; then
  echo "OpenWindow called outside the typed openers:"
  echo "$hits"
  exit 1
fi

