#pragma once
// The dispatch of the order-entry frame: the direct driver (his ID DBEdit6, f_per_ID, with
// "기사검색", the driver list pan_DRV_Direct and his name Edit1), the hand-overs ("연계" with the
// transfer panel pan_Direct_com, "오더패스" with the window's order-pass frame, each choice saved
// as its kind of save) and "주문취소" (the cancel panel with the reasons and the order's driver, its
// confirmed cancel posted with the driver's notice, or the delivery-failure panel), and the
// immediate cancel of the bars' "취소".
#include "orderentry/logic/delivery_failure.h"
#include "orderentry/logic/frame_drivers.h"
#include "orderentry/logic/transfer_partners.h"
#include "orderentry/order_frame_controller.h"

class QBoxLayout;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace drav {

class DeliveryFailurePanel;
class DriverDirectPanel;
class OrderCancelPanel;
class OrderPassFrame;
class TDBEdit;
class TransferPanel;

class OrderDispatchController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderDispatchController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Built in the frame's order: the driver's name into the reservation row, the driver's ID,
  // "기사검색" and the panels, the cancel panel, the delivery-failure panel.
  void buildDriverName(QBoxLayout *row, QWidget *parent);
  void buildDriverParts(QBoxLayout *row, QWidget *parent, QWidget *card);
  void buildCancelPanel();
  void buildFailurePanel();

  QLineEdit *Edit1 = nullptr;      // the driver's name, read only
  TDBEdit *DBEdit6 = nullptr;      // the direct driver's ID
  QPushButton *btn_DRV = nullptr;  // "기사검색"
  DriverDirectPanel *pan_DRV_Direct = nullptr;
  TransferPanel *pan_Direct_com = nullptr;
  OrderPassFrame *OrderPass = nullptr;  // the window's order-pass frame, made on first use
  OrderCancelPanel *FlatPanel8 = nullptr;
  DeliveryFailurePanel *FlatPanel86 = nullptr;

  void DBEdit6Enter();
  void ChooseDirectDriver(const FrameDriverRow &row);
  // "연계" and "오더패스" after the order passed the save's checks.
  void openTransfer();
  void openOrderPass();
  // "주문취소": the cancel panel (or the delivery-failure panel of the companies listed for it), a
  // reason ticked, the cancel confirmed, the panel closed.
  void XiButton_OCancelClick();
  void FlatCheckBox2MouseUp(int tag);
  void XiButton5Click();
  // The delivery-failure panel (for the companies of DeliveryFailureCompanies): opened on the
  // customer's absence with the doubled total; a choice, "왕복", a phrase, "확인".
  void ShowDeliveryFailurePanel();
  void chooseFailure(FailureChoice choice);
  void cbReturnCancelClick(bool ticked);
  void XiButton11Click();
  // "취소" of either bar: the order cancelled at once (reason "09", the share released).
  void CancelOrderDirect();

  // The driver shown of an opened order; the name gone with the driver.
  void showDriverName();
  void clearDriverName();
  void clearDriverId();
  void hidePanels() override;

 signals:
  // A hand-over chosen: the save as "오더패스" (pass) or as "연계".
  void handOverChosen(bool pass);
  // A double click on the driver's ID: the driver taken off the order.
  void driverRemoveRequested();
  // A cancel that could not be posted: the driver's bar locked.
  void cancelFailed();
  // An immediate cancel of an order changed elsewhere: its buttons locked.
  void directCancelRefused();
  // A charged delivery failure: the dispatched order's save, when its bar is shown.
  void chargedFailureSaveRequested();

 private:
  void btn_DRVClick();
  void placeOverFrame(QWidget *panel);
  void loadDriverList(const QString &search, bool ownCompanies);
  FrameDriverQuery driverListScope() const;
  void XiButton25Click(const TransferPartner &partner);
  // The driver's notice number of a cancel (0 without a driver); false when the database does not
  // answer (nothing may be cancelled then).
  bool takeCancelNotice(int driver, int &noticeNo);
  // Posts the cancelled row with the driver's notice, then the lock, the history, the board and the
  // window closed; a failed post locks the bar and keeps the window.
  void postCancel(int driver, int noticeNo);
  FailureChoice failureChoice() const;

  QWidget *card_ = nullptr;  // the frame's card, where the order-pass frame stands
};

}  // namespace drav
