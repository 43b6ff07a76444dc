#pragma once
// The options of the order-entry frame: the option rows under the contact blocks (trip type,
// vehicle, goods, payment, the freight options, the commission, the driver group and the driver's
// removal, the driver score and radius; the via entry and the postal kinds floating over the
// frame) and the layout switch they follow. It paints the rows from the order's codes and writes
// the choices into the order row.
#include "orderentry/contact_book_api.h"
#include "orderentry/logic/order_options.h"
#include "orderentry/order_frame_controller.h"
#include "orderentry/order_option_rows.h"

#include <QString>

#include <utility>

class QComboBox;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace drav {

class OrderOptionsController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderOptionsController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Built in the frame's order: the option rows into the entry area, then the via entry's keys and
  // the driver buttons, then the driver score and radius beside them.
  void buildRows(QVBoxLayout *entry, QWidget *parent);
  void buildPanels();
  void buildDriverLimits();

  // The option buttons painted from the order's codes: one row (0..4), or all five and then the
  // distance display.
  void ShowCodeButtons(int row);
  void ShowAllCodeButtons();
  // The option row handlers that a test drives by name.
  void FB201Click(QPushButton *sender);
  void FlatButton3Click();
  void XiButton1Click();
  void XiButton3Click();

  // What the rest of the frame shows here.
  void showRecord();
  void showFreightLayout(bool freight);
  void prepareCard();
  // The vehicle buttons and lists of a fresh order's default vehicle; an opened order's box count.
  void showDefaultCar(const QString &car);
  void showOpenedOrder();
  // Card payment offered: "카드" of the payment row may be chosen; else it says why not.
  void setCardOffer(CardOffer offer) { cardOffer_ = offer; }
  void showCashConfirmation(bool shown);
  void showCargoRack();
  // The option rows of an order the partner platform holds stay usable.
  void unlockChoices();
  void focusViaEdit();
  int boxCountIndex() const;
  void hidePanels() override;
  // The option rows enabled again (the button table may have disabled them for the order shown
  // before).
  void enableChoices();
  // The widgets of the option rows a rule table names, with their names (the frame's ruleWidget).
  QList<std::pair<const char *, QWidget *>> ruleWidgets() const;

 signals:
  // "화물전환" / "퀵전환": the blocks and the option rows of the other layout.
  void freightLayoutSwitched(bool freight);
  // The first row of the order's codes painted: the reservation and the card terminal follow it.
  void reservationStatesShown(const drav::CodeButtonStates &states);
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
  // The car layout's trip option: the contact book searched while its list is closed.
  void contactSearchRequested(drav::ContactSearchWhen when);
  // "입금확인" of the payment row.
  void cashConfirmRequested();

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
  void DBEdit4Exit();

  OrderOptionRows optionRows;
  // Painting the option rows sets list indexes; their change handlers stay quiet meanwhile.
  int painting_ = 0;
  // Card payment is offered only where the company's card service is (as "카드결제" shows).
  CardOffer cardOffer_ = CardOffer::Offered;
  // The pop-up of the tonnage list (its closing without a choice gives "화물" its place back).
  QWidget *tonnagePopup_ = nullptr;
};

}  // namespace drav
