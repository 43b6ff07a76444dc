#pragma once
// The amount panel pan_amt_choice of the order-entry frame: the fee, surcharge and card amounts
// with their labels, the kinds of the actual expenses ("탁송료") and extra fares ("상하차"), the
// total "합계", the kilometre fee, the route distance and the association's reference fee.
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class TDBEdit;

class OrderAmountPanel : public QWidget {
  Q_OBJECT
 public:
  explicit OrderAmountPanel(QWidget *parent);

  // The seven amount edits from DBEdit56 to DBEdit11, in panel order.
  QList<QLineEdit *> amountEdits() const;
  // The masked view of an order another company took in: each amount edit shows one "*" for each
  // character it holds, keeps its text from being copied and cannot be typed in; unmasked, each
  // shows its text again and is as editable as it was before.
  void setAmountsMasked(bool masked);

  QLabel *FlatPanel1 = nullptr;             // "기본요금"
  QLabel *FlatPanel27 = nullptr;            // "적용요금"
  QLabel *FlatPanel22 = nullptr;            // "추가요금"
  QLabel *FlatPanel4 = nullptr;             // "할증/수수료"
  QLabel *FlatPanel2 = nullptr;             // "카드금액"
  QPushButton *btnRealCost = nullptr;       // kind of the actual expenses
  QPushButton *btnNotCost = nullptr;        // kind of the extra fares
  QPushButton *FlatSpeedButton8 = nullptr;  // small search buttons beside the two kinds
  QPushButton *FlatSpeedButton1 = nullptr;
  // The amount edits: basic fee, applied fee, additional fee, actual expenses, extra fares,
  // surcharge or commission, card amount.
  QLineEdit *DBEdit56 = nullptr, *DBEdit15 = nullptr, *DBEdit5 = nullptr, *DBEdit63 = nullptr, *DBEdit88 = nullptr,
            *DBEdit7 = nullptr, *DBEdit11 = nullptr;
  QLabel *FlatPanel31 = nullptr;  // "합계": a double click opens the weighted fee
  TDBEdit *DBEdit8 = nullptr;     // the total
  QWidget *FlatPanel23 = nullptr;
  QLabel *lb_km = nullptr;
  QLineEdit *edKmPrice = nullptr;
  QWidget *FlatPanel_km = nullptr;
  QLabel *lb_dist = nullptr;
  QLabel *DBText1 = nullptr;            // route distance
  QLabel *lbKm = nullptr;               // straight-line distance
  QPushButton *FlatButton70 = nullptr;  // "추천": the route distance and the fee by distance
  QWidget *pan_OPassFee = nullptr;
  QLabel *lb_OPassFee = nullptr;
  QLabel *FlatPanel15 = nullptr;  // the association's reference fee
};

}  // namespace drav
