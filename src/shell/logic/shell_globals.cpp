/*
 * Fills the application and shell contexts with picks from Qt's global generator, whose bounded(n)
 * stops at n - 1: host indexes are 0 or 1, the key index 0..3.
 */
#include "shell/logic/shell_globals.h"

#include "core/app_context.h"
#include "shell/logic/shell_context.h"

#include <QRandomGenerator>

namespace drav {

int DrawSessionRndNo() { return 1 + static_cast<int>(QRandomGenerator::global()->bounded(999998u)); }

void DrawStartupRandoms() {
  App().SessionRndNo = DrawSessionRndNo();
  for (int &i : Shell().DispatchIdx) i = static_cast<int>(QRandomGenerator::global()->bounded(2u));
  Shell().GeoKeyIndex = static_cast<int>(QRandomGenerator::global()->bounded(4u));
}

}  // namespace drav
