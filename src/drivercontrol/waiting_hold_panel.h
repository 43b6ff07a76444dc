#pragma once
// The waiting board's hold panel "현재 오더는 보류 중입니다.": an order of the database view held for
// the installation's pseudo driver, its card, and the search of the driver it is given to (a double
// click in the list). Closed, the held order goes back to the waiting it had. The reads and writes
// are short statements on the board's connection.
#include "drivercontrol/logic/waiting_board.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace drav {

class DbConnection;

class WaitingHoldPanel : public QFrame {
  Q_OBJECT
 public:
  WaitingHoldPanel(QWidget *board, DbConnection &db);

  // Holds the order and shows the panel with its card; false when it could not be held (its state
  // changed meanwhile).
  bool hold(int orderNo);
  // The held order back to the waiting it had.
  void returnHeldOrder();

 signals:
  // "닫기", Esc, or the order given to a driver.
  void closeRequested();
  // The order was dispatched, cancelled or changed by someone else meanwhile.
  void orderChanged();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Enter in "기사검색".
  void searchDrivers();
  void driverClicked(int row);
  void giveToDriver(int row);

  DbConnection &db_;
  QLabel *lbl_HoldCard = nullptr;
  QLineEdit *Edit_Driver = nullptr;                                   // "기사검색"
  QRadioButton *rb_OwnDrivers = nullptr, *rb_OtherDrivers = nullptr;  // "자사", "타사"
  QListWidget *lst_Drivers = nullptr;
  QLabel *lbl_DriverCard = nullptr;
  QPushButton *btn_HoldClose = nullptr;  // "닫기"
  QVector<HoldDriver> drivers_;
  // The waiting the held order had, given back when it returns.
  QString heldWaitCd_, heldWaitText_;
};

}  // namespace drav
