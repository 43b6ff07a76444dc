#pragma once
// SQL trace: every statement the program runs is passed here with a location label before it
// runs. While monitoring is off (always, except on a developer's workstation with the monitor
// window open) the call returns at once.
#include <QString>

namespace drav {

// True while the SQL monitor is on; false at start.
extern bool SqlMonitorOn;

void SqlTrace(const QString &title, const QString &sqlText);

}  // namespace drav
