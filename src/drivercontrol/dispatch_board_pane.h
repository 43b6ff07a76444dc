#pragma once
// The dispatch board's driver pane (pan_DRV_info), opened by a right click on a card's title: who
// the driver is and where he waits, his orders of the day from the database with their times and
// elapsed minutes, and the day's counts and amounts from the order service; "기사위치확인" shows
// him on the driver map. The orders are read on a worker connection and the counts on a
// short-lived thread, so a slow database or server never holds the board.
#include "core/db/connection.h"
#include "drivercontrol/logic/dispatch_board.h"

#include <QFrame>

#include <array>

class QLabel;
class QPushButton;
class QTableView;
class QThread;
class QTimer;

namespace drav {

class ListModel;
class ListReader;

class DispatchBoardPane : public QFrame {
  Q_OBJECT
 public:
  DispatchBoardPane(QWidget *parent, DbConnection &db);
  ~DispatchBoardPane() override;

  QLabel *lbl1_drv = nullptr;  // ID
  QLabel *lbl2_drv = nullptr;  // name and vehicle kind
  QLabel *lbl3_drv = nullptr;  // mobile
  QLabel *lbl4_drv = nullptr;  // "대기지역 :" the waiting area
  QTableView *DBAdvGrid2 = nullptr;
  ListModel *model = nullptr;
  std::array<QLabel *, 4> lbl_cnt{};  // "자사오더", "타사오더", "현금", "신용"
  std::array<QLabel *, 4> lbl_amt{};
  QLabel *lbl_cnt_tot = nullptr;
  QLabel *lbl_amt_tot = nullptr;
  QPushButton *FlatButton11 = nullptr;      // "조회"
  QPushButton *FlatButton23 = nullptr;      // "기사위치확인"
  QPushButton *FlatSpeedButton1 = nullptr;  // close
  QTimer *Timer3 = nullptr;

  int cardIndex = -1;
  int driverNo = 0;

  // Shows the pane for a card's driver, placed under the card (above it near the window's bottom).
  void ShowDriverPane(int card, const TDriverInfo &driver, int cardTop, int boxTop);
  void ClearPaneLabels();
  void LoadPaneOrders();
  void LoadPaneCounts();
  void FlatButton11Click();
  void FlatButton23Click();

 signals:
  void ordersLoaded();
  void countsLoaded();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void applyCounts(const std::array<QString, 8> &values);

  DbConnection &db_;
  ListReader *reader_ = nullptr;
  QThread *countsThread_ = nullptr;
};

}  // namespace drav
