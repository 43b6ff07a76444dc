#pragma once
// The reservation and the options of the order-entry frame: the option rows under the contact
// blocks (trip type, vehicle, goods, payment, the freight options, the commission, the driver
// group and the driver's removal, the driver score and radius; the via entry and the postal kinds
// floating over the frame), the reservation ("예약", its date, time and alarm, the time panel) and
// the row of the order's notices and payment under the amounts (the message ticks, "추가오더", the
// card terminal, "카드결제", the day number, "화물전환" and the limit check). It paints the rows
// from the order's codes and writes the choices into the order row.
#include "orderentry/logic/order_options.h"
#include "orderentry/order_frame_controller.h"
#include "orderentry/order_option_rows.h"

#include <QString>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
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

// What a save writes of the options beyond the order row.
struct OptionChoices {
  bool finishSms = false, dispatchSms = false, pickupSms = false;
  bool cardTerminal = false;
  bool arrivalSms = false;
  bool additionalOrder = false;  // "추가오더" ticked and enabled
  int boxCountIndex = -1;
};

class OrderOptionsController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderOptionsController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Built in the frame's order: the option rows into the entry area, the reservation into its row,
  // the notices row into the entry area, the time panel and the via entry's keys, the driver
  // score and radius beside the driver buttons.
  void buildRows(QVBoxLayout *entry, QWidget *parent);
  void buildReservation(QBoxLayout *row, QWidget *parent);
  void buildPostRow(QBoxLayout *entry, QWidget *parent);
  void buildPanels();
  void buildDriverLimits();

  OrderOptionRows optionRows;
  OrderReservationRow reservation;
  OrderPostRow postRow;

  // The option buttons painted from the order's codes: one row (0..4), or all five and then the
  // distance display.
  void ShowCodeButtons(int row);
  void ShowAllCodeButtons();
  // The option row handlers that a test drives by name.
  void FB201Click(QPushButton *sender);
  void FlatButton3Click();
  void XiButton1Click();
  void XiButton3Click();
  void DBEdit_ResvTimeEnter();

  // What the rest of the frame shows here.
  void showRecord();
  void showFreightLayout(bool freight);
  void prepareCard();
  // A new order: its default vehicle painted, or a copy's "추가오더"; an opened order: its
  // reservation, message ticks, box count and card terminal; the amount-limit check mark.
  void showNewOrder(const QString &car, bool copied);
  void showOpenedOrder();
  void showLimitCheck(bool on);
  void setCardAvailable(bool available);
  void showCustomer(const CustomerApplyResult &res);
  void showCargoRack();
  // The option rows of an order the partner platform holds stay usable.
  void unlockChoices();
  void setMasked(bool masked);
  void focusField(FrameField field);
  OptionChoices choices() const;
  void hidePanels() override;

 signals:
  // "화물전환" / "퀵전환": the blocks and the option rows of the other layout.
  void freightLayoutSwitched(bool freight);
  // A trip type empties the start (1) or the arrival (2) block.
  void blockClearRequested(int block);
  // The drivers' texts again (a via, the round trip).
  void driverTextsRequested();
  // "왕복" ticked or not: the drivers' texts mark the round trip.
  void roundTripChanged(bool ticked);
  // "기사삭제" pressed: the direct driver's ID goes; the driver taken off the order: his name goes.
  void driverDeleteClicked();
  void driverTakenOff();
  // "출발지주변기사찾기": the order's map centred on the start block.
  void startMapRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool fullLayout() const;
  void paintCodeButtons(const CodeButtonStates &st, int row);
  void paintVehicleRow(const VehicleRowState &v);
  void setChosen(QWidget *button, bool chosen);
  void afterOption(const OptionOutcome &o);
  void dropDown(DropDown d);
  void ShowCarOptions();
  void setFreightLayout(bool freight);
  void FB101Click(QPushButton *sender);
  void FB301Click(QPushButton *sender);
  void FB401Click(QPushButton *sender);
  void FlatComboBox_carChange();
  void FlatComboBox_CarSub1Change(QComboBox *sender);
  void FlatComboBox_CarSub1Exit();
  void FlatComboBox_CarSub2Change(QComboBox *sender);
  void FB501Change();
  void FC_103Change();
  void FlatComboBox_inTranChange();
  void FlatButton34Click(QPushButton *sender);
  void FlatButton7Click();
  void Label5Click();
  void DBEdit4Exit();
  void CheckBox_ReserveClick();
  void PlannerDatePicker5Change();
  void XiButton45Click();
  void DBEdit_ResvAlmDblClick();
  void DBEdit_ResvAlmExit();

  // Painting the option rows sets list indexes; their change handlers stay quiet meanwhile.
  int painting_ = 0;
  // The pop-up of the tonnage list (its closing without a choice gives "화물" its place back).
  QWidget *tonnagePopup_ = nullptr;
};

}  // namespace drav
