#pragma once
// The order board's refreshes in the main window: "조회" (the date range checked first), Enter in
// a search box, the refresh interval of the condition bar with its progress bar, and the
// one-second tick that refreshes the board, the driver list and the received-call list when they
// are due and the operator is not at work in the window.
#include "shell/logic/board/refresh_timer.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace drav {

class BoardFilterBar;
class BoardPanel;
class MainConditionBar;

class MainBoardRefresh : public QObject {
  Q_OBJECT
 public:
  // wideRangeCompany: the company whose operators may list more than the usual date range.
  MainBoardRefresh(BoardPanel &board, MainConditionBar &condition, BoardFilterBar &filter,
                   const QString &wideRangeCompany, QObject *parent);

  // The board with the conditions of the condition bar and the company in view.
  void RefreshBoard();
  // "조회": the date range checked, then the board refreshed.
  void AdvGlassButton_OrderListClick();
  // The chosen interval put into effect; the box's change; "갱신" double click.
  void ApplyRefreshInterval();
  void AdvComboBox_MainTimerChange();
  void FlatPanel74DblClick();
  void Timer_MainTimer();
  // Back to "수동" (a board command that must not be overtaken by a refresh).
  void StopAutoRefresh();
  // The orders of one driver (as driver or direct driver) within the chosen dates; the refresh
  // turned to "수동" so that no timed refresh replaces them. The next "조회" lists all again.
  void ShowDriverOrders(int drvNo);

  QTimer *Timer_Main = nullptr;  // 1000 ms: the automatic refreshes
  // The driver list and the received-call list refresh with the board when set up for it.
  struct Sources {
    std::function<bool()> driverListAuto;  // "자동" of the driver list ticked
    std::function<bool()> callListAuto;    // "자동조회" ticked and the call panel shown
    std::function<void()> loadDriverList;
    std::function<void()> loadCallList;
  };
  Sources sources;
  RefreshCounters counters;
  // Whether the operator is at work in the window (typing a search, a list or a pop-up panel
  // open): the automatic refresh waits.
  std::function<bool()> operatorAtWork;

 private:
  BoardPanel &board_;
  MainConditionBar &cond_;
  BoardFilterBar &filter_;
  const QString wideRangeCompany_;
  int driverFilterNo_ = 0;  // the driver of ShowDriverOrders while its refresh is made
};

}  // namespace drav
