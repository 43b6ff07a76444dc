#pragma once
// The main window's list of drivers recently dispatched by hand ("직권배차->"): at most ten, the
// first one added kept in first place and each later one put second. The menus are drawn from
// the list by whoever shows it (the changed hook), and a click on an entry goes to the clicked
// hook with the driver number.
#include <QList>
#include <QString>

#include <functional>

namespace drav {

struct RecentDriver {
  int drvNo = 0;
  QString caption;  // driver ID + ":" + name
};

struct RecentDriverHooks {
  std::function<void()> changed;           // the list changed: redraw the menus
  std::function<void(int drvNo)> clicked;  // an entry was chosen (the main window's dispatch)
};
RecentDriverHooks &DirectDriverMenuHooks();

// The list as it stands (emptied by App().reset()).
const QList<RecentDriver> &DirectDrivers();

// Adds the driver unless he is listed already; the list keeps ten entries.
void AddDirectDriverMenu(int drvNo, const QString &drvId, const QString &drvName);

// An entry was chosen: passes its driver number to the clicked hook (nothing without one).
void DirectDriverChosen(int drvNo);

}  // namespace drav
