#include "shell/logic/board/refresh_timer.h"

namespace drav {

const QStringList kRefreshIntervalItems = {QStringLiteral("수동"), QStringLiteral(" 7초"), QStringLiteral("10초"),
                                           QStringLiteral("15초"), QStringLiteral("20초"), QStringLiteral("30초"),
                                           QStringLiteral("60초")};

int RefreshIntervalSeconds(const QString &item) {
  if (item == kRefreshIntervalItems[0]) return 0;
  return item.left(2).trimmed().toInt();
}

RefreshTickAction RefreshTick(RefreshCounters &c, const RefreshTickInput &in) {
  RefreshTickAction a;
  // Nothing refreshes by itself while an order is being edited; the timer keeps running.
  if (in.orderWindows != 0) return a;
  // No automatic source: the timer stops until one is switched on again.
  if (in.manual && !in.driverAuto && !in.callAuto) {
    a.enableTimer = false;
    return a;
  }
  // The board must not change under an operator at work, nor during a refresh or a menu.
  if (in.busy || in.operatorAtWork) return a;

  bool manual = in.manual;
  if (!in.rangeIsToday && !manual) {
    // Automatic refresh is for today's orders only.
    a.switchToManual = true;
    manual = true;
  }
  if (!manual) {
    ++c.boardTicks;
    a.progress = c.boardTicks;
  }
  if (in.driverAuto) ++c.driverTicks;
  if (in.callAuto) ++c.callTicks;

  if (!manual && c.boardTicks > c.boardSeconds) {
    // Seven seconds only for the company's own orders.
    if (!in.ownOrdersView && in.sevenSeconds) a.switchToTen = true;
    a.refreshBoard = true;
    return a;
  }
  if (c.driverTicks > c.driverPeriod) {
    c.driverTicks = 0;
    a.loadDriverList = true;
    return a;
  }
  if (c.callTicks > c.callPeriod) a.loadCallList = true;
  return a;
}

}  // namespace drav
