#pragma once
// The cancel panel FlatPanel8 of the order-entry frame ("주문취소"): ten reasons of the cancel
// code table (category 13) to tick, and the driver of the order. Opening it changes nothing of the
// order: the cancel, and with it the release of the order's virtual account, happens only when
// the operator confirms it.
#include "core/types/records.h"
#include "orderentry/logic/order_record.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QStringList>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

// The reason captions cancel_R1 .. cancel_R10 from the rows of the cancel code table in order
// (code, text): codes "00" to "08" go to the first nine, any other code to the tenth (the last read
// stays). Captions no row names stay as they were.
void FillCancelReasons(const QList<QPair<QString, QString>> &rows, std::array<QString, 10> &captions);

// The driver the panel shows: f_drv_no when it is 100 or more, else the directly assigned f_per_no
// when it is, else 0 (none).
int CancelPanelDriver(const OrderRecord &order);

// lbl1 .. lbl4: company-branch, "ID (number)", name and mobile of a found driver; four empty texts
// for none.
QStringList CancelDriverLabels(const TDriver_Info &driver);

class OrderCancelPanel : public QFrame {
  Q_OBJECT
 public:
  explicit OrderCancelPanel(QWidget *parent);
  std::array<QCheckBox *, 10> FlatCheckBox{};  // FlatCheckBox1 .. FlatCheckBox10 (codes 0 .. 9)
  std::array<QLabel *, 10> cancel_R{};         // cancel_R1 .. cancel_R10
  std::array<QLabel *, 4> lbl{};               // lbl1 .. lbl4
  QLineEdit *DBMemo1 = nullptr;                // "취소 사유" (f_cancel_txt)
  QPushButton *XiButton5 = nullptr;            // "주문취소": the cancel confirmed
  QPushButton *XiButton7 = nullptr;            // "닫기"
};

}  // namespace drav
