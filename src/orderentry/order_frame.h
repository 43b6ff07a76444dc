#pragma once
// The order-entry frame Tframe_S2A1: the card of one order (an OrderRecord of the window's
// OrderSession) with its title bar, entry area and bottom bars. The frame builds its parts and
// connects them; each responsibility is a controller that owns its widgets and their handlers and
// shares the session (order_frame_controller.h): the contact blocks, the amounts and pricing, the
// option rows, the reservation with the notices and payment row, the saves with the bottom bars,
// the dispatch (direct driver, hand-overs, cancel), the conveniences and the phone list. The window
// listens to the frame's signals and arranges the card through its layout (order_frame_layout.h);
// the frame keeps the loading of an order, which spans the parts, the title bar and the memo lines.
// Widgets carry their member names as object names.
#include "core/db/connection.h"
#include "core/types/records.h"
#include "orderentry/contact_book_api.h"
#include "orderentry/logic/order_edit_columns.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_messages.h"
#include "orderentry/logic/order_session.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_frame_context.h"
#include "orderentry/order_frame_controller.h"
#include "orderentry/order_frame_hooks.h"
#include "orderentry/order_memo_clipboard.h"
#include "orderentry/order_memo_rows.h"
#include "orderentry/order_post_worker.h"
#include "orderentry/order_save_controller.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace drav {

class ExportFilePanel;
class OrderAmountController;
class OrderContactController;
class OrderCardController;
class OrderDepositController;
class OrderConvenienceController;
class OrderDispatchController;
class OrderFrameLayout;
class OrderMessagesController;
class OrderOptionsController;
class OrderReservationController;
class OrderTitleBar;
class PhoneListController;

class Tframe_S2A1 : public QWidget, private OrderSaveFormSource {
  Q_OBJECT

 public:
  // The frame edits the order of `session`, which its window owns.
  explicit Tframe_S2A1(OrderSession &session, QWidget *parent = nullptr);
  ~Tframe_S2A1() override;

  OrderSession &session() const { return session_; }
  // The frame's own connections, opened by the window that makes it: the order row and its
  // look-ups, and the fee tables.
  struct Connections {
    DbConnection DRAVDB_Sub1{QStringLiteral("DRAVDB_Sub1")};
    DbConnection DRAVDB2{QStringLiteral("DRAVDB2")};
  };
  Connections db;
  // The connection of the shared look-ups (the data module's, else the frame's own).
  DbConnection &lookupDb() { return FrameLookupDb(db.DRAVDB_Sub1); }

  // The parts of the frame.
  OrderContactController &contacts() const { return *contacts_; }
  OrderAmountController &amounts() const { return *amounts_; }
  OrderOptionsController &options() const { return *options_; }
  OrderReservationController &reservation() const { return *reservation_; }
  OrderSaveController &saves() const { return *save_; }
  OrderDispatchController &dispatch() const { return *dispatch_; }
  OrderConvenienceController &conveniences() const { return *conveniences_; }
  PhoneListController &phoneList() const { return *phoneList_; }
  OrderDepositController &deposits() const { return *deposits_; }
  OrderMessagesController &messages() const { return *messages_; }
  OrderCardController &cards() const { return *cards_; }
  MemoClipboardMenu &clipboard() { return clipboard_; }
  // The card (pan_ACCEPTxx), where the pop-ups of the order panels stand.
  QWidget *card() const { return pan_ACCEPTxx; }

  // ---- What the window asks of the frame (it listens to the frame's signals for the rest).
  // The layout of the card: its company and variant, rows, order area, side panel, entry area,
  // first field and the freight or quick layout.
  OrderFrameLayout &cardLayout() const { return *layout_; }
  // The arrival area edit in the layout shown.
  void focusArrivalArea();
  // Every pop-up panel of the frame hidden (panelsHidden follows).
  void HidePanels();

  // Opens the order (OrderNo >= 1, from the table of the kind) or starts a new one.
  bool LoadOrder(int OrderNo, int TableKind);
  // Row values into the edits (the contact part stores the block edits back: contacts().StoreEdits()).
  void ShowRecord();
  // Distances and coordinates of the order, then their display.
  void UpdateDistance();
  // The masked view of an order of a company outside the operator's list.
  void SetMaskedView(bool masked);
  // An order the main board's copy for the share hands to this window: queued with its change
  // stamp, and given to the share's pseudo driver by the next save of the accept bar (false: the
  // order could not be read, nothing queued).
  bool QueueSharedOrder(int OrderNo);
  // The widget a rule table names (the buttons by who looks at an order, the partner lock lists);
  // none for a widget of a panel not built yet. One fixed list over the parts' typed members.
  QWidget *ruleWidget(const QString &name) const;

 signals:
  void newWindowRequested();                 // "새창"
  void duplicateRequested(bool additional);  // "복제"; additional: the additional order after a save
  void convertToNewRequested(int tag);       // "신규전환" (tag 1: overseas shipment)
  // The order saved, cancelled or given up: the window closes.
  void closeRequested();
  void captionChanged(const QString &caption);
  void freightLayoutChanged(bool freight);
  // Enter in a name field (target 1 the orderer or Edit_Main, 2 start, 3 arrival): the customer
  // panel searches the text.
  void customerSearchRequested(int target, const QString &text);
  // The pop-up panels are hidden.
  void panelsHidden();
  // The orderer's message button: the window's driver-message frame for the number.
  void driverMessageRequested(const QString &receiver);
  // The window's long-message panel for a message about the order; the frame counts each message
  // the panel reports sent (OrderMessagesController::MessageSent).
  void longMessageRequested(const drav::LongMessageDraft &draft);
  // A map button: the window's map frame over the order's points, at `at` of the window.
  void mapRequested(const drav::OrderMapView &view, const QPoint &at);
  // The contact book beside the order searched again (when `when` says), or its search box focused.
  void contactSearchRequested(drav::ContactSearchWhen when);
  void contactSearchFocusRequested();

 private:
  OrderFrameContext context();
  void build();
  void connectParts();
  void connectController(OrderFrameController *c);
  void focusField(FrameField field);
  void showDistance(const DistanceDisplay &d);
  void showCustomer(const CustomerApplyResult &res);
  void showCreditLimit(const CreditLimitDisplay &d);
  OrderSaveForm saveForm() const override;
  void CheckBox1Click();
  void FlatButton25Click();
  void compactCommentRow();
  void closeRows();
  void applyEnabled(const QMap<QString, bool> &states);
  void applyTextLimits();
  void setAlert(bool visible, const QString &text);
  void ShowMasking(const TCallData &call);
  void startNewOrder(const QString &table);
  bool openExistingOrder(int OrderNo, const QString &table, int TableKind);
  void finishLoad(int OrderNo);
  // The customer's rates into the session, when a customer is taken or an order is opened.
  void loadCustomerRates(int custNo);
  int shareClassOfSelected() { return ShareClassOfSelected(lookupDb()); }

  OrderSession &session_;

  // The frame's own widgets: the layout, the title bar with the window counter and the alert, the
  // entry area, the reservation row the parts fill, the memo lines and the export-file panel.
  QWidget *pan_M2 = nullptr;
  QWidget *pan_ACCEPTxx = nullptr;
  OrderTitleBar *FlatPanel44 = nullptr;
  QLabel *pan_Deny_Alert = nullptr;
  QLabel *pan_counter = nullptr;
  QWidget *Panel1xx = nullptr;
  QWidget *pan_opt_ord = nullptr, *pan_ext_choice = nullptr;
  QWidget *FlatPanel_comment = nullptr;
  OrderMemoRows memoRows_;
  ExportFilePanel *FlatPanel285 = nullptr;

  // What the controllers share; it outlives them: they bind their edits, post the row and attach
  // their memos.
  OrderEditBinding edits_{session_};
  OrderPostWorker posts_{this, db.DRAVDB_Sub1};
  MemoClipboardMenu clipboard_{this};
  // The controllers go before the widgets: with them go their handlers and event filters.
  std::unique_ptr<OrderContactController> contacts_;
  std::unique_ptr<OrderAmountController> amounts_;
  std::unique_ptr<OrderOptionsController> options_;
  std::unique_ptr<OrderReservationController> reservation_;
  std::unique_ptr<OrderSaveController> save_;
  std::unique_ptr<OrderDispatchController> dispatch_;
  std::unique_ptr<OrderConvenienceController> conveniences_;
  std::unique_ptr<PhoneListController> phoneList_;
  std::unique_ptr<OrderDepositController> deposits_;
  std::unique_ptr<OrderMessagesController> messages_;
  std::unique_ptr<OrderCardController> cards_;
  std::unique_ptr<OrderFrameLayout> layout_;
};

}  // namespace drav
