#pragma once
// The order window Tfrm_DRAV2_S2A: one window per call or per order, owned by the main window
// and shown modeless. This form shows the call record it was opened with and the key columns of
// the order, and holds the order's lock while the order is open in it; the order-entry frame
// takes its place inside the window later.
#include "core/db/connection.h"
#include "core/orders/order_window.h"
#include "core/types/records.h"

#include <QSqlRecord>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace drav {

class Tfrm_DRAV2_S2A : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_DRAV2_S2A(QWidget *owner);

  // Takes the call record and the copy row of the request and loads the record's order (an
  // existing order for a number of 1 or more, else a new one).
  void setRequest(const OrderWindowRequest &request);

  // Loads an order into the window. The lock of the order the window held is released first;
  // an existing order is read from the table of the kind and its lock taken for the current user.
  // True when the order was read, or for a new order.
  bool loadOrder(int orderNo, int tableKind);

  const TCallData &callData() const { return CallData; }
  // The order whose row the window holds; 0 for a new order or one that could not be read.
  int orderNo() const { return loadedOrderNo_; }
  int tableKind() const { return TableKind; }
  bool isNewOrder() const { return NewOrder; }
  bool isEditable() const { return Editable; }
  // The window took the lock of its order.
  bool lockHeld() const { return LockHeld; }
  // The lock was released by the window's own work (saving, cancelling); the close then leaves
  // the lock table alone.
  bool lockReleased() const { return LockReleased; }
  void setLockReleased(bool released) { LockReleased = released; }
  // The row a copied order starts from (ClientDataSet_OrdCopy); empty unless the window was opened
  // from a copy.
  const std::optional<QSqlRecord> &ClientDataSet_OrdCopy() const { return ordCopy_; }

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  // The lock routines run on the core's function connection.
  DbConnection &lockConnection();
  void releaseHeldLock();
  void showCall();
  void clearOrder();

  DbConnection DRAVDB_Sub1{QStringLiteral("DRAVDB_Sub1")};
  TCallData CallData;
  int TableKind = 0;
  bool NewOrder = true;
  bool Editable = true;
  bool LockHeld = false;
  bool LockReleased = false;
  int loadedOrderNo_ = 0;
  std::optional<QSqlRecord> ordCopy_;

  QLabel *lb_company = nullptr;
  QLabel *lb_caller_no = nullptr;
  QLabel *lb_order_no = nullptr;
  QLabel *lb_cust_no = nullptr;
  QLabel *lb_driver_call = nullptr;
  QLabel *lb_ask_first = nullptr;
  QLabel *lb_status = nullptr;
  QLabel *lb_in_time = nullptr;
  QLabel *lb_route = nullptr;
  QLabel *lb_amount = nullptr;
  QLabel *lb_driver = nullptr;
  QLabel *lb_message = nullptr;
  QPushButton *btn_close = nullptr;
};

// The order-window slot's factory: a new window owned by `owner`, given the request and shown.
QWidget *CreateOrderWindow(QWidget *owner, const OrderWindowRequest &request);

}  // namespace drav
