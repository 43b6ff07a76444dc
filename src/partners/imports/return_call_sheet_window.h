#pragma once
// "롯데택배 반품" (TfmLotteCustInfo): the call sheet of one imported return pickup, on top of the
// other windows. It shows the shopper, the mall, the goods, the waybill numbers, the message to
// the driver and the order memo, and the call count to be saved (the stored one plus one). From
// it the operator calls the shopper through the main window's telephone, sends the shopper a text
// message, puts an outcome in front of the message to the driver and saves with "닫기"; the close
// box saves nothing. Reads, the save and the message go out on a worker.
#include "core/db/connection.h"
#include "core/orders/return_pickup.h"
#include "core/ui/window_api.h"
#include "partners/logic/return_pickups.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class DbJobs;

class TfmLotteCustInfo : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  TfmLotteCustInfo(QWidget *owner, const ReturnPickupSettings &settings);
  ~TfmLotteCustInfo() override;
  QWidget *asWidget() override { return this; }

  int OrderNo() const { return orderNo_; }
  // Stores the number and loads the sheet; loaded follows.
  void SetOrderNo(int orderNo);
  void LoadCallSheet();
  // The buttons.
  void callClick();
  void hangUpClick();
  void messageClick();
  void outcomeClick(const QString &outcome);
  // "닫기": saves, then closes; saved follows (before the close).
  void closeClick();

  // What the sheet shows, by the control's caption ("고객명/연락처", "쇼핑몰/주문번호", "물건종류",
  // "운송장번호", "전달내용", "오더메모", "콜횟수").
  QString shown(const QString &caption) const;
  void setShown(const QString &caption, const QString &text);

 signals:
  void loaded();
  void messageSent(bool ok);
  void saved(bool ok);

 private:
  QWidget *field(const QString &caption) const;

  ReturnPickupSettings settings_;
  DbConnection db_{QStringLiteral("DRAVDB_LotteCustInfo")};
  std::unique_ptr<DbJobs> jobs_;
  int orderNo_ = 0;
  ReturnOrder order_;
  bool found_ = false;
  bool closing_ = false;
  QLabel *lblCust = nullptr;
  QLabel *lblMall = nullptr;
  QLabel *lblGoods = nullptr;
  QLabel *lblWaybill = nullptr;
  QPlainTextEdit *memoEtc = nullptr;
  QPlainTextEdit *memoOrder = nullptr;
  QLineEdit *edCallCnt = nullptr;
};

}  // namespace drav
