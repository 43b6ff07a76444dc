/*
 * Holds the list in a function-local static and reports each addition and click through hooks,
 * which may be unset.
 */
#include "core/orders/recent_drivers.h"

#include "core/app_context.h"

namespace drav {

namespace {

constexpr int kMaxRecentDrivers = 10;

QList<RecentDriver> &list() {
  static QList<RecentDriver> drivers;
  // Initialised on the first call only, so a single reset handler is registered however often the
  // list is fetched.
  static const bool registered = [] {
    OnAppReset([] { list().clear(); });
    return true;
  }();
  Q_UNUSED(registered);
  return drivers;
}

}  // namespace

RecentDriverHooks &DirectDriverMenuHooks() {
  static RecentDriverHooks hooks;
  return hooks;
}

const QList<RecentDriver> &DirectDrivers() { return list(); }

void AddDirectDriverMenu(int drvNo, const QString &drvId, const QString &drvName) {
  QList<RecentDriver> &drivers = list();
  // A repeated driver keeps his place and caption, and the changed hook is not called.
  for (const RecentDriver &d : drivers)
    if (d.drvNo == drvNo) return;
  // Adding A, B, C, D in turn gives A, D, C, B.
  const RecentDriver entry{drvNo, drvId + QStringLiteral(":") + drvName};
  // The first driver stays on top; later ones come second.
  if (drivers.isEmpty())
    drivers.append(entry);
  else
    drivers.insert(1, entry);
  while (drivers.size() > kMaxRecentDrivers) drivers.removeLast();
  if (DirectDriverMenuHooks().changed) DirectDriverMenuHooks().changed();
}

void DirectDriverChosen(int drvNo) {
  if (DirectDriverMenuHooks().clicked) DirectDriverMenuHooks().clicked(drvNo);
}

}  // namespace drav
