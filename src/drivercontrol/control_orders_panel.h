#pragma once
// The control board's order panels: "오더표시설정", where the dispatcher chooses whether and which
// open orders the map shows (taking effect at the next list refresh), and the details of the order
// whose marker was clicked, with the forced-dispatch button.
#include "drivercontrol/logic/control_orders.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QRadioButton;

namespace drav {

class ControlOrderDisplayPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ControlOrderDisplayPanel(QWidget *parent);

  QRadioButton *FlatRadioButton16 = nullptr;  // "표시안함"
  QRadioButton *FlatRadioButton17 = nullptr;  // "오더표시"
  QRadioButton *FlatRadioButton18 = nullptr;  // "출/목적지 라인표시"
  QRadioButton *FlatRadioButton19 = nullptr;  // "대기된 오더만 표시"
  QRadioButton *FlatRadioButton20 = nullptr;  // "미배차/대기오더표시"
  QPushButton *btn_Close = nullptr;

  OrderMarkSettings settings() const;
  // The order-set choice is open only while orders are shown.
  void modeChosen();

 signals:
  void closeClicked();
};

class ControlOrderDetailPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ControlOrderDetailPanel(QWidget *parent);

  QLabel *lbl_TimeWay = nullptr;        // "시간/방법"
  QLabel *lbl_PayBox = nullptr;         // "결제/부피"
  QLabel *lbl_Company = nullptr;        // "회사/부서"
  QLabel *lbl_TelCharge = nullptr;      // "Tel./요금"
  QLabel *lbl_Start = nullptr;          // "출발지정보"
  QLabel *lbl_Arrival = nullptr;        // "도착지정보"
  QPushButton *FlatButton21 = nullptr;  // forced dispatch ("직권대기")
  OrderDetails Details;

  void showDetails(const OrderDetails &details);
};

}  // namespace drav
