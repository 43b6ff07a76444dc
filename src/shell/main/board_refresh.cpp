/*
 * Collects the filter settings into a board request and decides when it runs. Manual queries go
 * through AdvGlassButton_OrderListClick, which checks the date range first; the timer and the
 * board's refresh hook call RefreshBoard directly. Timer_Main ticks once a second and RefreshTick,
 * working on the shared counters, says what is due. The interval box is the common switch: index 0
 * is manual, and code that changes it must apply the change itself.
 */
#include "shell/main/board_refresh.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/orders/order_window.h"
#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/board/board_wait_panel.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/shell_context.h"
#include "shell/main/board_filter_bar.h"
#include "shell/main/condition_bar.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace drav {

MainBoardRefresh::MainBoardRefresh(BoardPanel &board, MainConditionBar &condition, BoardFilterBar &filter,
                                   const QString &wideRangeCompany, QObject *parent)
    : QObject(parent), board_(board), cond_(condition), filter_(filter), wideRangeCompany_(wideRangeCompany) {
  Timer_Main = new QTimer(this);
  Timer_Main->setObjectName(QStringLiteral("Timer_Main"));
  Timer_Main->setInterval(1000);
  connect(Timer_Main, &QTimer::timeout, this, &MainBoardRefresh::Timer_MainTimer);
  // activated fires for a user's choice, not for setCurrentIndex; that is why the code below calls
  // the handler or ApplyRefreshInterval after setting the index.
  connect(cond_.AdvComboBox_MainTimer, &QComboBox::activated, this, &MainBoardRefresh::AdvComboBox_MainTimerChange);
  connect(cond_.AdvComboBox_MainTimer, &QComboBox::customContextMenuRequested, this, [this] {
    QComboBox *box = cond_.AdvComboBox_MainTimer;
    box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
    AdvComboBox_MainTimerChange();
  });
  connect(&cond_, &MainConditionBar::refreshDoubleClicked, this, &MainBoardRefresh::FlatPanel74DblClick);
  // Enter in a search box presses "조회": the date range is checked first.
  connect(&filter_, &BoardFilterBar::searchEntered, this, &MainBoardRefresh::AdvGlassButton_OrderListClick);
  connect(&board_, &BoardPanel::queryClicked, this, &MainBoardRefresh::AdvGlassButton_OrderListClick);
  // The hooks capture this object, so the board may call them only while it exists.
  board_.interaction().hooks.refreshBoard = [this] { RefreshBoard(); };
  board_.interaction().hooks.stopAutoRefresh = [this] { StopAutoRefresh(); };
}

void MainBoardRefresh::RefreshBoard() {
  // Refuses to start while a refresh is still running, which also stops calls that arrive from
  // events handled during a query.
  if (App().ComInfoList.isEmpty() || !Shell().LoggedIn || board_.refreshing()) return;
  // Index 1 stands for all companies and borrows the own company's entry 0 for its numbers, with
  // -1 as role. The clamp comes first: with a single entry, a current index of 1 becomes 0 and is
  // not taken for "all".
  const int index = std::clamp(App().CurComIndex, 0, static_cast<int>(App().ComInfoList.size()) - 1);
  const bool all = index == 1;
  const TCom_Info &view = App().ComInfoList[all ? 0 : index];
  BoardRequest r;
  r.scope.orderFilter = filter_.AdvComboBox_Order->currentIndex();
  r.scope.allComSelected = all;
  r.scope.ownRole = App().ComInfoList[0].ComRole;
  r.scope.viewRole = all ? -1 : view.ComRole;
  r.scope.groupNo = view.f_grp_no;
  r.scope.comNo = view.f_com_no;
  r.scope.comsNo = view.f_coms_no;
  r.scope.shownKeys = App().ShownKeys;
  r.scope.allComKeys = App().AllComKeys;
  r.scope.memberListLoaded = App().CompanyListLoaded;
  r.dates.start = cond_.DateTimePicker1->date().toString(QStringLiteral("yyyy-MM-dd"));
  r.dates.end = cond_.DateTimePicker2->date().toString(QStringLiteral("yyyy-MM-dd"));
  r.today = Clock::today();
  r.archiveMaxDate = Shell().ArchiveMaxDate.date().toString(QStringLiteral("yyyy-MM-dd"));
  r.vehicle = cond_.AdvComboBox_OrderCar->currentIndex();
  r.payment = filter_.AdvComboBox_OrderGubun->currentIndex();
  for (int i = 0; i < 3; ++i)
    r.searches[i] = {filter_.AdvComboBox_Search[i]->currentIndex(), filter_.Edit_Search[i]->text()};
  r.rowLimit = BoardRowLimit(cond_.FlatComboBox_OrderLimit->currentText());
  r.changeTimeFirst = Shell().IniOpts.Grid_Order_select;
  r.driverFilterNo = driverFilterNo_;
  BoardTotalsScope totals;
  totals.comNo = view.f_com_no;
  totals.comsNo = view.f_coms_no;
  totals.comKey = view.ComKey;
  totals.ownComNo = App().ComInfoList[0].f_com_no;
  const QString message = board_.RefreshOrderBoard(r, totals);
  // A refresh from any source restarts the countdown, so the automatic one does not follow right
  // behind a manual one.
  counters.boardTicks = 0;
  if (!message.isEmpty()) ShowInfo(message);
  // The second and third search hold for one query. The first keeps its text, so automatic
  // refreshes go on repeating that search.
  filter_.Edit_Search[1]->clear();
  filter_.Edit_Search[2]->clear();
}

// An empty answer from the check means the range is accepted. Without a company list the check
// receives an empty company number.
void MainBoardRefresh::AdvGlassButton_OrderListClick() {
  const QString refused = CheckBoardRange(
      cond_.DateTimePicker1->date(), cond_.DateTimePicker2->date(), WaitBoardIdle(),
      App().ComInfoList.isEmpty() ? QString() : QString(App().ComInfoList[0].f_com_no), wideRangeCompany_);
  if (!refused.isEmpty()) {
    ShowInfo(refused);
    return;
  }
  RefreshBoard();
}

void MainBoardRefresh::ApplyRefreshInterval() {
  const int seconds = RefreshIntervalSeconds(cond_.AdvComboBox_MainTimer->currentText());
  if (seconds > 0) {
    counters.boardTicks = 0;
    counters.boardSeconds = seconds;
    cond_.AdvProgress1->setMaximum(seconds);
    cond_.AdvProgress1->setValue(0);
    cond_.AdvProgress1->show();
  } else {
    // Manual mode hides the bar and nothing more: the counters keep their values and a running
    // timer goes on.
    cond_.AdvProgress1->hide();
  }
}

void MainBoardRefresh::AdvComboBox_MainTimerChange() {
  if (!cond_.RangeIsToday()) {
    // Automatic board refresh exists only for today's orders.
    cond_.AdvComboBox_MainTimer->setCurrentIndex(0);
    ApplyRefreshInterval();
    return;
  }
  ApplyRefreshInterval();
  // Choosing manual does not stop the timer here, since the driver and call lists may still depend
  // on its ticks; the next tick settles that.
  if (cond_.AdvComboBox_MainTimer->currentIndex() != 0) Timer_Main->start();
}

void MainBoardRefresh::FlatPanel74DblClick() {
  // Any automatic interval falls back to manual, and manual goes to the first interval: index 2
  // becomes 0, 0 becomes 1.
  cond_.AdvComboBox_MainTimer->setCurrentIndex(cond_.AdvComboBox_MainTimer->currentIndex() == 0 ? 1 : 0);
  AdvComboBox_MainTimerChange();
  ApplyRefreshInterval();
}

void MainBoardRefresh::ShowDriverOrders(int drvNo) {
  StopAutoRefresh();
  // The driver number is in force for this one query. It is cleared afterwards even when the date
  // range was refused, so later refreshes show all drivers again.
  driverFilterNo_ = drvNo;
  AdvGlassButton_OrderListClick();
  driverFilterNo_ = 0;
}

void MainBoardRefresh::StopAutoRefresh() {
  // This also halts the automatic driver and call lists, which run on the same timer.
  Timer_Main->stop();
  cond_.AdvComboBox_MainTimer->setCurrentIndex(0);  // "수동"
  ApplyRefreshInterval();
}

void MainBoardRefresh::Timer_MainTimer() {
  // The timer rests during the work and is restarted at the end if RefreshTick asks for it, so a
  // load longer than a second cannot be entered by the next tick.
  Timer_Main->stop();
  RefreshTickInput in;
  in.orderWindows = OpenOrderWindowCount();
  in.manual = cond_.AdvComboBox_MainTimer->currentIndex() == 0;
  in.sevenSeconds = cond_.AdvComboBox_MainTimer->currentIndex() == 1;
  in.driverAuto = sources.driverListAuto && sources.driverListAuto();
  in.callAuto = sources.callListAuto && sources.callListAuto();
  in.busy = App().BoardBusy || QApplication::activePopupWidget() != nullptr;
  // The operator check is asked last, when nothing is busy and no order window is open; an unset
  // callback counts as not at work.
  in.operatorAtWork = !in.busy && in.orderWindows == 0 && operatorAtWork && operatorAtWork();
  in.rangeIsToday = cond_.RangeIsToday();
  in.ownOrdersView = filter_.AdvComboBox_Order->currentIndex() == kOrdersOwn;
  const RefreshTickAction a = RefreshTick(counters, in);
  if (a.switchToManual) {
    cond_.AdvComboBox_MainTimer->setCurrentIndex(0);
    ApplyRefreshInterval();
  }
  if (a.switchToTen) {
    cond_.AdvComboBox_MainTimer->setCurrentIndex(2);
    ApplyRefreshInterval();
  }
  QProgressBar *progress = cond_.AdvProgress1;
  // A negative progress leaves the bar alone. The limit is needed because a switch above may have
  // changed the maximum, and QProgressBar ignores values beyond it.
  if (a.progress >= 0) progress->setValue(std::min(a.progress, progress->maximum()));
  if (a.refreshBoard && WaitBoardIdle()) RefreshBoard();
  if (a.loadDriverList && sources.loadDriverList) sources.loadDriverList();
  if (a.loadCallList && sources.loadCallList) sources.loadCallList();
  if (a.enableTimer) Timer_Main->start();
}

}  // namespace drav
