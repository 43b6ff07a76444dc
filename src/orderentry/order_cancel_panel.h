#pragma once
// The cancel panel FlatPanel8 of the order-entry frame ("주문취소"): ten reasons of the cancel
// code table (category 13) to tick, and the driver of the order. Opening it changes nothing of the
// order: the cancel, and with it the release of the order's virtual account, happens only when
// the operator confirms it.
#include "core/types/records.h"
#include "orderentry/logic/order_cancel.h"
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
