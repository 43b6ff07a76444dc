#pragma once
// The main window's one-second timer Timer_Main that refreshes the order board at the chosen
// interval, the driver list and the received-call list: the interval box's items and the
// decision of one tick, kept apart from the widgets so it can be checked tick by tick.
#include <QString>
#include <QStringList>

namespace drav {

// Items of AdvComboBox_MainTimer; the second has a leading blank.
extern const QStringList kRefreshIntervalItems;
// Seconds of an interval item (" 7초" gives 7); 0 for "수동".
int RefreshIntervalSeconds(const QString &item);

struct RefreshCounters {
  int boardTicks = 0;    // BoardRefreshTicks
  int boardSeconds = 0;  // BoardRefreshSeconds (kept in manual mode)
  int driverTicks = 0;   // DriverListTicks
  int driverPeriod = 5;  // DriverListPeriod
  int callTicks = 0;     // CallListTicks
  int callPeriod = 2;    // CallListPeriod
};

// What a tick sees of the window.
struct RefreshTickInput {
  int orderWindows = 0;         // open order windows
  bool manual = true;           // the interval box is on "수동"
  bool sevenSeconds = false;    // the interval box is on " 7초"
  bool driverAuto = false;      // "자동" of the driver list
  bool callAuto = false;        // "자동조회" ticked and the call panel shown
  bool busy = false;            // BoardBusy or a pop-up menu on the screen
  bool operatorAtWork = false;  // typing a search, a list dropped down, a pop-up panel shown
  bool rangeIsToday = true;     // both dates are today
  bool ownOrdersView = true;    // the order filter is on "자사오더"
};

struct RefreshTickAction {
  bool enableTimer = true;      // the timer runs on after this tick
  bool switchToManual = false;  // put the interval box on "수동"
  bool switchToTen = false;     // put the interval box on "10초"
  bool refreshBoard = false;    // the board is due (refreshed when the board is idle)
  bool loadDriverList = false;
  bool loadCallList = false;
  int progress = -1;  // new position of the progress bar, -1 unchanged
};

// One tick of Timer_Main. The caller applies the action: the interval changes first (through
// the interval's own step, which resets the board ticks), then the refreshes; a board refresh
// resets counters.boardTicks, a call-list load resets counters.callTicks.
RefreshTickAction RefreshTick(RefreshCounters &counters, const RefreshTickInput &in);

}  // namespace drav
