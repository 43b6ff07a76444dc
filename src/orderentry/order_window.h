#pragma once
// The order window Tfrm_DRAV2_S2A: one window per call or per order, owned by the main window and
// shown modeless. It offers an ask-first call with a countdown, lays itself out for a customer
// call (customer panel) or an order (order-entry frame with the driver or the contact panel), marks
// the received call taken and holds the lock of the order its frame opened until it closes.
#include "core/db/connection.h"
#include "core/orders/order_window.h"
#include "core/types/records.h"
#include "orderentry/contact_book_api.h"
#include "orderentry/logic/order_card.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_messages.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_session.h"
#include "orderentry/order_window_variant.h"

#include <QHash>
#include <QPoint>
#include <QSqlRecord>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace drav {

class MapFrameApi;
class Tframe_S2A1;

class Tfrm_DRAV2_S2A;

// Order windows in existence, this one included once it is created (shown in the frame's counter).
int OrderWinCount();
// Where the second and later order windows open while another one is open.
inline constexpr QPoint kOrderWindowPlace(345, 131);

// What the window and the order frame ask of the customer panel (Tframe_S2A2), which the
// order-entry panels build.
class CustomerPanelApi {
 public:
  virtual ~CustomerPanelApi() = default;
  // The panel's widget, which the window places as its area pan_SUB.
  virtual QWidget *widget() = 0;
  // The customer-call layout: the caller's number into the search line, then the search by it.
  virtual void StartCallerSearch(const QString &callerNo) = 0;
  // Where a chosen customer goes: 0 the call, 1 the orderer, 2 the start, 3 the arrival block.
  virtual void SetTarget(int target) = 0;
  // Enter in a name field of the order frame (target 1 the orderer or Edit_Main, 2 start,
  // 3 arrival): the text before a "/" is searched as the name, the text after it as the user or
  // department, with the panel shown over the frame.
  virtual void SearchFor(int target, const QString &text) = 0;
};

// The panels the subsystems above the order entry build, created into the window's host areas as
// children of the window; the window talks to each through the type its factory returns. An empty
// factory leaves an empty area with the panel's name.
struct OrderWindowPanels {
  std::function<CustomerPanelApi *(Tfrm_DRAV2_S2A &)> customerPanel;  // Tframe_S2A2 (pan_SUB)
  std::function<QWidget *(Tfrm_DRAV2_S2A &)> driverPanel;             // Tframe_S2A3 (pan_DRV_order_info)
  std::function<ContactBookApi *(Tfrm_DRAV2_S2A &)> contactPanel;     // Tframe_S2A4 (pan_LEFT)
  std::function<MapFrameApi *(Tfrm_DRAV2_S2A &)> mapFrame;            // Tframe_Display_Map
  std::function<QWidget *(Tfrm_DRAV2_S2A &)> driverOrders;            // Tframe_DrvOrderInfo
  // The card vendor of a card company (GetCardVendor): id ("-" none), kind, fee rate.
  std::function<void(Tfrm_DRAV2_S2A &, TCardPAyInfo &)> loadCardVendor;
  std::function<CardOffer(Tfrm_DRAV2_S2A &)> isCardAvailable;
  std::function<void(Tfrm_DRAV2_S2A &)> closeMap;
  // The window's driver-message frame (Tframe_DrvSendMsg) opened as a text-message panel for the
  // receiver's number, in front of the order frame.
  std::function<void(Tfrm_DRAV2_S2A &, const QString &receiver)> openDriverMessage;
  // The window's long-message panel (Tframe_DrvSendMsg2), made on first use, prepared with the
  // draft and shown in front; `sent` runs after each message it sends.
  std::function<void(Tfrm_DRAV2_S2A &, const LongMessageDraft &, std::function<void()> sent)> openLongMessage;
};
OrderWindowPanels &WindowPanels();

class Tfrm_DRAV2_S2A : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_DRAV2_S2A(QWidget *owner);
  ~Tfrm_DRAV2_S2A() override;

  // Takes the call record and the copy row of the request.
  void setRequest(const OrderWindowRequest &request);
  // Positions the window and shows the ask-first prompt or lays the window out.
  void FormShow();

  void LayoutByMode();
  void CreateSubFrame(int kind);
  void MarkCallTaken();
  // A customer was taken into a new or the current order from the customer panel: the window
  // turns to the order layout (the panel hidden, the frame and the contact panel shown).
  void ShowOrderLayoutForCustomer();
  void HideFramePanels();
  void SetFreightMode(bool freight);
  // The card-availability test: card payment offered for the call's order, or why not.
  CardOffer IsCardAvailable();

  // Where an order opened in the window from a side panel's list comes from: the customer's history
  // offers "신규전환" afterwards, the calling driver's orders "새창" and "복제".
  enum class OpenedFrom { CustomerHistory, DriverOrders };
  // Opens an order of a side panel's list in this window, after the lock question of
  // OpenOrderLocked (false when the operator declined): the window's call becomes that order's,
  // which is not marked taken when the window closes.
  bool OpenOrderHere(const QSqlRecord &order, int tableKind, OpenedFrom from);

  // Buttons of the frame that open windows.
  void XiButton21Click();                // "새창"
  void XiButton6Click(bool additional);  // "복제"
  void XiButton_NewClick(int tag);       // "신규전환"

  TCallData &callData() { return session_.CallData; }
  const TCallData &callData() const { return session_.CallData; }
  // The state of the order the window edits, shared with the frame and the panels.
  OrderSession &session() { return session_; }
  const OrderSession &session() const { return session_; }
  Tframe_S2A1 *orderFrame() const { return frame1_; }
  QWidget *subFrame(int kind) const;
  // The customer panel (its area pan_SUB) once it is created; none when no factory builds one.
  CustomerPanelApi *customerPanel() const { return customerPanel_; }
  // The contact book (its area pan_LEFT) once it is created; none when no factory builds one.
  ContactBookApi *contactBook() const { return contactBook_; }
  bool subFrameCreated(int kind) const { return kind >= 1 && kind <= 4 && created_[kind - 1]; }

  // The address-code popup that the window's panels share (Tframe_SelectAddrCD), created by the
  // order panels on first use and living as long as the window.
  QObject *SelectAddrCD = nullptr;

  // The map frame of the window (Tframe_Display_Map); none when no factory builds one.
  MapFrameApi *mapFrame() const { return mapFrame_; }

  int Countdown = 300;
  bool FreightLayout = false;

  // The order variant for the layout: the call's company in the order layout, else the company
  // selected in the main window.
  OrderWindowVariant variantOfCall() const;
  OrderWindowVariant variantOfSelected() const;

 signals:
  // The order frame exists now (CreateSubFrame with kind 1).
  void orderFrameCreated();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  QMetaObject::Connection focusWatch_;  // the application's focus changes, followed while the window lives
  DbConnection &funcConnection();
  void Timer_CallstarTimer();
  void Timer_Frame_SetTimer();
  void customerCallLayout();
  void orderLayout();
  int orderLayoutHeight(int designed) const;
  void keepOnScreen();
  // The window follows the frame's signals: its requests of windows, caption, layout and panels.
  void connectFrame();
  bool eventFilter(QObject *watched, QEvent *event) override;
  int designedHeight_ = 0;  // the order layout's designed height for its variant
  void copyCurrentOrder();
  QWidget *makePanel(int kind);

  DbConnection DRAVDB_Sub1{QStringLiteral("DRAVDB_Sub1")};
  OrderSession session_;
  bool shown_ = false;
  bool created_[4] = {false, false, false, false};
  Tframe_S2A1 *frame1_ = nullptr;
  QWidget *frame2_ = nullptr;
  CustomerPanelApi *customerPanel_ = nullptr;  // frame2_ when the customer panel is built
  ContactBookApi *contactBook_ = nullptr;      // frame4_ when the contact book is built
  QWidget *frame3_ = nullptr;
  QWidget *frame4_ = nullptr;
  MapFrameApi *mapFrame_ = nullptr;
  QWidget *drvOrders_ = nullptr;

  QWidget *pan_TEL_ACPT = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *pan_SEC = nullptr;
  QPushButton *XiButton_NO = nullptr;
  QPushButton *XiButton_YES = nullptr;
  QTimer *Timer_Callstar = nullptr;
  QTimer *Timer_Frame_Set = nullptr;
};

// The order window's factory (registered as Tfrm_DRAV2_S2A): a new window owned by `owner`, given the
// request and shown.
QWidget *CreateOrderWindow(QWidget *owner, const OrderWindowRequest &request);

}  // namespace drav
