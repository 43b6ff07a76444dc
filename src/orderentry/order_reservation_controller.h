#pragma once
// The reservation of the order-entry frame ("예약", the reservation date, time and alarm, the date
// picker and the time panel) and the row under the amounts with the order's notices and payment:
// the message ticks, "추가오더", the card terminal, the arrival's message, "카드결제", the day
// number, the layout switch "화물전환" (which the option rows carry out) and the amount-limit check.
#include "orderentry/logic/order_options.h"
#include "orderentry/order_frame_controller.h"

#include <utility>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace drav {

class TDBEdit;
struct CustomerApplyResult;

// "예약" with the reservation date, time and alarm, the date picker, and the time panel pan_time
// opened by the time edit (hour, minutes, "OK").
struct OrderReservationRow {
  QCheckBox *CheckBox_Reserve = nullptr;
  TDBEdit *DBEdit_ResvDate = nullptr, *DBEdit_ResvTime = nullptr, *DBEdit_ResvAlm = nullptr;
  QDateEdit *PlannerDatePicker5 = nullptr;
  QFrame *pan_time = nullptr;
  QComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr;
  QPushButton *XiButton45 = nullptr;
};

// FlatPanel13: the message ticks of finish, dispatch and pickup (pan_SMS_option), "추가오더",
// "카드단말기", the arrival's "SMS", "카드결제", the day number, "화물전환" / "퀵전환" and the
// amount-limit check "Check On" / "Check Off".
struct OrderPostRow {
  QWidget *FlatPanel13 = nullptr;
  QWidget *pan_SMS_option = nullptr;
  QCheckBox *chk_FiNiSH = nullptr, *chk_BAECHA = nullptr, *chk_PICK = nullptr;
  QCheckBox *CheckBox9 = nullptr;         // "추가오더"
  QCheckBox *CheckBox_CardDrv = nullptr;  // "카드단말기"
  QCheckBox *cb_e_cust_Sms = nullptr;     // the arrival customer's message
  QPushButton *XiButton8 = nullptr;       // "카드결제"
  TDBEdit *DBEdit1 = nullptr;             // the day number
  QPushButton *FlatButton3 = nullptr;     // "화물전환" (tag 1 in the freight layout: "퀵전환")
  QLabel *Label5 = nullptr;               // the amount-limit check
};

// What a save writes of the notices and payment row beyond the order row.
struct NoticeChoices {
  bool finishSms = false, dispatchSms = false, pickupSms = false;
  bool cardTerminal = false;
  bool arrivalSms = false;
  bool additionalOrder = false;  // "추가오더" ticked and enabled
};

class OrderReservationController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderReservationController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Built in the frame's order: the reservation into its row, the notices row into the entry
  // area, the time panel over the frame, then the alarm's and the check label's clicks.
  void buildReservation(QBoxLayout *row, QWidget *parent);
  void buildPostRow(QBoxLayout *entry, QWidget *parent);
  void buildTimePanel();
  void bindClicks();
  // The limit check shown only for a company with an amount limit.
  void prepareCard();

  // Entering the reservation time: the time panel with the order's time.
  void DBEdit_ResvTimeEnter();

  // What the rest of the frame shows here.
  // The reservation and the card terminal as the first row of the order's codes has them.
  void showCodeStates(const CodeButtonStates &st);
  void showNewOrder(bool copied);
  void showOpenedOrder();
  void showLimitCheck(bool on);
  void setCardAvailable(bool available);
  void showCustomer(const CustomerApplyResult &res);
  void showLayoutSwitch(bool freight);
  void setMasked(bool masked);
  void focusField(FrameField field);
  NoticeChoices choices() const;
  void hidePanels() override;
  // The reservation tick and the notices row enabled again (the button table may have disabled them
  // for the order shown before).
  void enableChoices();
  // The message ticks' panel (pan_SMS_option), where the messages part adds its own.
  QWidget *smsOptions() const { return postRow.pan_SMS_option; }
  // The widgets of the row a rule table names, with their names (the frame's ruleWidget).
  QList<std::pair<const char *, QWidget *>> ruleWidgets() const;

 signals:
  // "예약" ticked: the first row of the order's codes painted again.
  void codeButtonsRequested(int row);
  // "화물전환" / "퀵전환" pressed.
  void layoutSwitchClicked();
  // "카드결제" pressed.
  void cardPaymentRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void CheckBox_ReserveClick();
  void PlannerDatePicker5Change();
  void XiButton45Click();
  void DBEdit_ResvAlmDblClick();
  void DBEdit_ResvAlmExit();
  void Label5Click();

  OrderReservationRow reservation;
  OrderPostRow postRow;
  // Painting the reservation sets the picker's date; its change handler stays quiet meanwhile.
  int painting_ = 0;
};

}  // namespace drav
