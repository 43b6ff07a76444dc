#!/usr/bin/env bash
# Windows are opened through their subsystem's typed openers, and the main window is reached through
# the services:
# - no call of the window registry's OpenWindow outside the openers (core/openers/, the order
#   window's and the messenger's) and the registry itself;
# - no cast of an opener's result outside those openers: an opener returns what its callers use;
# - no opener declared in core/openers/ returns a bare QObject: each returns the window's interface
#   (core/ui/window_api.h or one derived from it);
# - no include of the main window's header and no cast to the main window outside src/shell and
#   src/app: the other subsystems reach it through Services() (core/services/services.h).
# Prints the offending lines and fails when there are any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../../src"
openers='^\./core/openers/|^\./core/ui/window_registry\.|^\./core/orders/order_window\.cpp:|^\./shell/messenger/chat_windows\.cpp:'
failed=0
report() {
  if [ -n "$2" ]; then
    echo "$1"
    echo "$2"
    failed=1
  fi
}

hits=$(grep -rn --include='*.cpp' --include='*.h' -E '\bOpenWindow(As<[^>]*>)?\(' . | grep -v -E "$openers" || true)
report "OpenWindow called outside the typed openers:" "$hits"

# A cast whose argument is a call of an opener (Open..., Create..., Print...), across line breaks.
hits=$(find . -name '*.cpp' -o -name '*.h' | sort | xargs perl -0777 -ne '
  while (/\b(?:dynamic_cast|qobject_cast|static_cast|reinterpret_cast)\s*<[^>]*>\s*\(\s*(?:Open|Create|Print)[A-Z]\w*\s*\(/g) {
    my $line = 1 + (substr($_, 0, $-[0]) =~ tr/\n//);
    print "$ARGV:$line\n";
  }' | grep -v -E "$openers" || true)
report "The result of an opener cast at its call site:" "$hits"

# A function declared in an opener header whose return type is QObject * (a declaration may span
# lines; the return type starts it).
hits=$(grep -n -E '^\s*(const\s+)?QObject\s*\*\s*\w+\s*\(' core/openers/*.h || true)
report "An opener returning QObject * instead of the window's interface:" "$hits"

outside='^\./(shell|app)/'
hits=$(grep -rn --include='*.cpp' --include='*.h' -E '#include\s+"shell/main/main_window\.h"' . | grep -v -E "$outside" || true)
report "The main window's header included outside src/shell and src/app:" "$hits"
hits=$(grep -rn --include='*.cpp' --include='*.h' -E '(cast\s*<\s*(const\s+)?Tfrm_DRAV2_m_main\b|QPointer\s*<\s*Tfrm_DRAV2_m_main\b|Tfrm_DRAV2_m_main\s*[*&])' . |
  grep -v -E "$outside" || true)
report "The main window named outside src/shell and src/app:" "$hits"

exit "$failed"
