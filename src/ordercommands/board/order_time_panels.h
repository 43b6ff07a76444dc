#pragma once
// The four order-time panels over the board, for the focused order: "오더 시간 조정"
// (pan_Order_Time), "예약 일시 설정" (pan_resv), the elapsed times (pan_time_chk) and
// "정기배송 오더 설정" (pan_copy_define). Each takes the command's environment and order, does its
// work with the routines of ordercommands/logic/times and calls `done` after a change (the board
// reads the row again).
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/times/order_times.h"

#include <QFrame>
#include <QPointer>

#include <array>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace drav {

class DriverSearchFrameApi;

class OrderTimePanelBase : public QFrame {
  Q_OBJECT
 public:
  OrderTimePanelBase(QWidget *parent, const QString &caption);
  void setOrder(const CommandEnv &env, const CommandSubject &subject, std::function<void()> done);
  // A panel that writes closes without writing by this button (the elapsed-time panel has none).
  QPushButton *btnCancel = nullptr;

 protected:
  QFrame *body_ = nullptr;
  CommandEnv env_;
  CommandSubject subject_;
  std::function<void()> done_;
  void finished();
  // Makes btnCancel with its caption: it hides the panel and writes nothing.
  QPushButton *makeCancel(const QString &caption);
};

class OrderTimesPanel : public OrderTimePanelBase {  // pan_Order_Time
  Q_OBJECT
 public:
  explicit OrderTimesPanel(QWidget *parent);
  QDateEdit *PlannerDatePicker4 = nullptr;
  std::array<QLineEdit *, 4> FlatEdit_T{};  // 접수, 배차, 픽업, 완료
  QPushButton *XiButton2 = nullptr;         // "OK"
  void M_N_603Click();                      // fills the panel from the order
  void XiButton2Click();
};

class ReservationPanel : public OrderTimePanelBase {  // pan_resv
  Q_OBJECT
 public:
  explicit ReservationPanel(QWidget *parent);
  QDateEdit *PlannerDatePicker3 = nullptr;
  QComboBox *ComboBox4 = nullptr;     // hours
  QComboBox *ComboBox5 = nullptr;     // minutes
  QLineEdit *Edit19 = nullptr;        // "분 전 예약 해제"
  QPushButton *XiButton45 = nullptr;  // "OK"
  QPushButton *XiButton3 = nullptr;   // "예약 취소"
  void M_N_501Click();
  void XiButton45Click();
  void XiButton3Click();
};

class ElapsedTimesPanel : public OrderTimePanelBase {  // pan_time_chk
  Q_OBJECT
 public:
  explicit ElapsedTimesPanel(QWidget *parent);
  std::array<QLabel *, 4> PanEdit_V{};  // the four times
  std::array<QLabel *, 3> PanEdit_U{};  // the minutes of dispatch, pickup, completion
  void M_N_202Click();

 protected:
  void mousePressEvent(QMouseEvent *event) override;  // any click hides it
};

class CopyDefinePanel : public OrderTimePanelBase {  // pan_copy_define
  Q_OBJECT
 public:
  explicit CopyDefinePanel(QWidget *parent);
  std::array<QPushButton *, 7> FlatPanel_J{};  // 일요일 .. 토요일, "Yes"/"No"
  QComboBox *FlatComboBox10 = nullptr;         // 적용
  QDateEdit *PlannerDatePicker5 = nullptr;     // 만료일자
  QTimeEdit *DateTimePicker2 = nullptr;        // 복제시간
  QComboBox *FlatComboBox11 = nullptr;         // 대기모드
  QLineEdit *Edit20 = nullptr;                 // the driver's name
  QLineEdit *Edit3 = nullptr;                  // his company
  QLineEdit *Edit2 = nullptr;
  QLineEdit *Edit4 = nullptr;        // the driver number (hidden)
  QPushButton *XiButton7 = nullptr;  // "OK"
  void M_N_701Click();
  void FlatPanel_JClick(int day);
  void FlatComboBox10Change();
  void FlatComboBox11Change();
  // A click on the driver edits: "직권대기", and the driver picked with the driver search placed
  // over the board beside this panel ("OK" waits for the pick).
  void Edit20Click();
  void XiButton7Click();
  CopyDefinition definition() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DriverSearchFrameApi *driverSearch_ = nullptr;  // made on the first click
  QPointer<QWidget> driverSearchPanel_;           // its panel, while it is there
};

}  // namespace drav
