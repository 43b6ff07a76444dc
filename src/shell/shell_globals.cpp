/*
 * Draws the random values a run starts with; bounded(n) excludes n, so adding 1 to
 * bounded(999998u) gives 1..999998.
 */
#include "shell/shell_globals.h"

#include "core/globals.h"

#include <QRandomGenerator>

namespace drav {

int DrawSessionRndNo() { return 1 + static_cast<int>(QRandomGenerator::global()->bounded(999998u)); }

void DrawStartupRandoms() {
  SessionRndNo = DrawSessionRndNo();
  for (int &i : DispatchIdx) i = static_cast<int>(QRandomGenerator::global()->bounded(2u));
  GeoKeyIndex = static_cast<int>(QRandomGenerator::global()->bounded(4u));
}

}  // namespace drav
