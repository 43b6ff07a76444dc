#pragma once
// The saves of the order-entry frame and the two bottom bars they stand on: FlatPanel30 of an
// order without a driver ("접수" and the waiting kinds, "오더패스", "연계", "신규전환", "닫기") and
// FlatPanel6 of a driver's call or an order with a driver (the driver shown, "기사번호 지움",
// "주문취소", "확인", "신규전환", "닫기"). A save checks the order, posts its row on the save worker
// while the window waits, and finishes it (the links after it, the additional order, the window
// closed); a new order whose save got no answer is looked up when the database answers again.
// "오더패스", "연계" and "주문취소" open the panels of the dispatch; they save through here.
#include "orderentry/logic/order_save.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_frame_controller.h"
#include "orderentry/order_reservation_controller.h"

#include <QDate>
#include <QMetaObject>
#include <QStringList>
#include <QTime>

#include <optional>

class QBoxLayout;
class QPushButton;
class QTimer;
class QWidget;

namespace drav {

class DriverActionBar;
class OrderActionBar;
struct TCom_Info;
struct TCom_Init_Val;

// What a save reads of the rest of the frame beyond the order row.
struct OrderSaveForm {
  bool requestReasonShown = false;  // the request reason DBComboBox1 and its text
  QString requestReason;
  bool pastOrder = false;  // "과거오더" with its date and time
  QDate pastDate;
  QTime pastTime;
  QString fileNumber;  // the export file's number and goods kinds
  QStringList goodsKinds;
  bool callCountShown = false;  // the customer panel's call count (not built: never shown)
  NoticeChoices notices;
  AmountChoices amounts;
  int boxCountIndex = -1;
};

// The frame gathers the form when a save asks for it.
class OrderSaveFormSource {
 public:
  virtual ~OrderSaveFormSource() = default;
  virtual OrderSaveForm saveForm() const = 0;
};

class OrderSaveController : public OrderFrameController {
  Q_OBJECT
 public:
  OrderSaveController(const OrderFrameContext &ctx, const OrderSaveFormSource &form, QObject *parent = nullptr);
  // The two bars under the entry area.
  void buildBars(QBoxLayout *card, QWidget *parent);

  OrderActionBar *FlatPanel30 = nullptr;
  DriverActionBar *FlatPanel6 = nullptr;

  // The save buttons of the bottom bar (the pressed one; the hand-overs save with theirs).
  void XiButton_SaveClick(QPushButton *sender);
  // "확인" of a dispatched order (keepCancelText: the delivery-failure outcome keeps its text).
  void XiButton_SaveDClick(bool keepCancelText = false);
  // A hand-over chosen: the save as "오더패스" (pass) or as "연계".
  void saveHandOver(bool pass);
  // "기사번호 지움": the driver taken off a dispatched order (saved by "확인").
  void FlatButton24Click();
  // "닫기": the lock of an opened order released, the window closed.
  void XiButton_CloseClick();
  // The bars by the order's share state: the release buttons for an opened shared order, "취소"
  // for the companies of DirectCancelCompanies.
  void ShowInsungState(bool existingOrder);
  // "인성해제" and "해제": the share released under the opened stamp, the board's row of the order
  // read again and the window closed; a post that fails keeps the window.
  void btnInsungSyncClick();

  // What the loading of an order shows here.
  void beginLoad(bool shareClass);
  void showNewOrder(const TCom_Info &com, const TCom_Init_Val &init, bool shareClass);
  void showOpenedOrder(bool archive);
  void showOrderDriver();
  void showStatus(const QString &status);
  void showBars(bool driverCall, bool newOrder, bool partnerAuto);
  void showPartnerLock(const QString &pickerPhone);
  void showPartnerEdit();
  bool wsGrpShown() const;
  void prepareCard();
  void setMasked(bool masked, bool picker);
  // A cancel that could not be posted: "주문취소" and "확인" locked.
  void lockAfterCancel();
  // An immediate cancel of an order changed elsewhere: the dispatched bar's "주문취소", "취소" and
  // "확인" locked.
  void lockAfterChangedCancel();
  void focusField(FrameField field);

 signals:
  // "오더패스", "연계" and "주문취소" of the bars.
  void passRequested();
  void transferRequested();
  void cancelClicked();
  // "취소" of either bar: the immediate cancel.
  void directCancelClicked();
  void convertToNewRequested(int tag);
  // The additional order after a save ("추가오더").
  void additionalOrderRequested();
  // The driver taken off: his name goes from the driver field.
  void driverCleared();

 private:
  bool checkOrderForHandOver();
  bool CheckOrderData();
  void ADOQuery_A1BeforePost();
  void lockSaveButtons();
  void focusStopped(SaveFocus focus);
  void btnCall_DrvTelClick();
  // A new order whose save ended without an answer: looked up by its numbers when the database
  // answers again (held_ set meanwhile), and while a session that sent its unanswered statement is
  // still on the server, again every kHeldOrderLookMs, at most kHeldOrderLooks times.
  struct HeldSave {
    SaveSender sender;
    QString savedStatus;
    int shareKind = 0;       // the company's share agreement as read for the save
    QList<qint64> sessions;  // the server sessions of the statements left without an answer
    int pendingLooks = 0;    // look-ups that found such a session still there
  };
  static constexpr int kHeldOrderLookMs = 1000;
  static constexpr int kHeldOrderLooks = 30;
  void awaitHeldOrder(const HeldSave &held);
  void lookUpHeldOrder();
  // What follows a stored save: the links after it, the additional order, closing the window.
  void finishSavedOrder(SaveSender sender, const QString &savedStatus, int shareKind);

  const OrderSaveFormSource &form_;
  std::optional<HeldSave> held_;
  QMetaObject::Connection heldWatch_;
  QTimer *heldTimer_ = nullptr;
};

}  // namespace drav
