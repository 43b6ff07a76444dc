#pragma once
// The order-entry frame Tframe_S2A1: one order row (an OrderRecord, read into the edits and
// written back), the three contact blocks in the quick and the freight layout, the option and
// amount areas and the two action bars. Widgets carry their member names as object names.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/write_action.h"
#include "core/types/records.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_frame_controller.h"
#include "orderentry/order_frame_hooks.h"
#include "orderentry/order_post_worker.h"
#include "orderentry/order_save_controller.h"
#include "orderentry/logic/order_edit_columns.h"
#include "orderentry/logic/order_extra_amounts.h"
#include "orderentry/order_option_rows.h"
#include "orderentry/logic/order_options.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_row_rules.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/logic/order_session.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/logic/order_entry_env.h"

#include <QLineEdit>
#include <QVector>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QTimer;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QVBoxLayout;

namespace drav {

class OrderAmountController;
class OrderOptionsController;
class OrderReservationController;
class OrderDispatchController;
class OrderFrameController;
class PhoneListController;
struct OrderMapView;
class DriverActionBar;
class DriverDirectPanel;
class TransferPanel;
class OrderPassFrame;
struct FrameDriverRow;
struct TransferPartner;
class ExpenseKindPanel;
class ExportFilePanel;
class OrderAmountPanel;
class OrderCancelPanel;
class OrderActionBar;
class OrderTitleBar;
class SurchargeAmountPanel;
class WeightedFeePanel;
struct StoredNote;

class Tframe_S2A1 : public QWidget, private OrderSaveFormSource {
  Q_OBJECT

 public:
  // The frame edits the order of `session`, which its window owns.
  explicit Tframe_S2A1(OrderSession &session, QWidget *parent = nullptr);
  ~Tframe_S2A1() override;
  // An event filter that reaches into the frame: it goes first when the frame is destroyed, so it
  // never sees the events of the frame's widgets going down after the frame itself.
  template <class Filter>
  Filter *adoptFilter(Filter *filter) {
    frameFilters_ << filter;
    return filter;
  }

  OrderSession &session() const { return session_; }

  // ---- What the window asks of the frame (it listens to the frame's signals for the rest).
  // The card as the company selected in the main window has it: colours, the fee block of its
  // variant, the freight sizes, the document service and the limit check; the window's number in
  // the counter.
  void prepareCard(OrderWindowVariant variant, int windowCount);
  // The order layout's optional rows of the variant (the order memo when the workstation uses it,
  // the company's tracking line); the designed height of the layout with them.
  int showLayoutRows(OrderWindowVariant variant);
  // A panel of the window beside the card (the driver or the contact panel).
  void placeSidePanel(QWidget *panel);
  // The order area shown.
  void showOrderArea();
  // The first field of an order: the arrival area of a copy, else the search line while the entry
  // area is enabled.
  void focusFirstField(bool copy);
  // The arrival area edit in the layout shown.
  void focusArrivalArea();
  // The focus entered `w`: its block becomes the active one. The customer panel's target for it (1
  // the orderer or Edit_Main, 2 start, 3 arrival); 0 for other widgets.
  int enteredWidget(const QWidget *w);
  // Every pop-up panel of the frame hidden (panelsHidden follows).
  void HidePanels();
  // The blocks and option rows of the freight layout or of the quick one (freightLayoutChanged
  // follows).
  void showFreightLayout(bool freight);
  bool freightLayout() const { return freightLayout_; }
  // Whether the company's card service is there: card payment is offered with it.
  void setCardAvailable(bool available) { cardAvailable_ = available; }

  DbConnection DRAVDB_Sub1{QStringLiteral("DRAVDB_Sub1")};
  DbConnection DRAVDB2{QStringLiteral("DRAVDB2")};

  int ActiveBlock = 0;

  // The parts of the frame.
  ExportFilePanel *FlatPanel285 = nullptr;

  // Named widgets of the frame, in build order.
  QWidget *pan_M2 = nullptr;
  QWidget *pan_ACCEPTxx = nullptr;
  OrderTitleBar *FlatPanel44 = nullptr;
  QLabel *pan_Deny_Alert = nullptr;
  QLabel *pan_counter = nullptr;
  QWidget *Panel1xx = nullptr;
  QLineEdit *Edit_Main = nullptr;
  QWidget *FlatPanel_comment = nullptr;
  // The delivery note (f_etc) and "전달내용", the quick phrases: pan_OPT3 with a button
  // (FlatButtonK27 .. FlatButtonK30) and an edit (FlatEditK4 .. FlatEditK7) per phrase of
  // OrderMacros. A click puts the phrase into the note at the caret, a right click edits it, Enter
  // in its edit keeps it for every order window.
  QLineEdit *DBMemo_A3 = nullptr;
  QPushButton *FlatButton1 = nullptr;
  QFrame *pan_OPT3 = nullptr;
  std::array<QPushButton *, 4> FlatButtonK{};
  std::array<QLineEdit *, 4> FlatEditK{};
  void FlatButton1Click();
  void FlatButtonK27Click(int slot);
  void FlatButtonK27MouseDown(int slot);
  void FlatEditK4Enter(int slot);
  // "$": the declared goods value f_apoint_amt on pan_apoint_amt ("물품 신고가격"), read only once
  // the goods are picked up or delivered (status 2 or 3).
  QPushButton *FlatButton61 = nullptr, *FlatButton62 = nullptr;
  QFrame *pan_apoint_amt = nullptr;
  QLineEdit *DBEdit14 = nullptr;
  void FlatButton61Click();
  // The map's corrected point of the orderer into the orderer's customer (with its address unless
  // coordsOnly); errors are ignored.
  void SaveCustomerCoords(bool coordsOnly);
  // "고객저장" of the start (1) or arrival (2) block: the block stored as a customer of the member
  // company (new, or an update of the block's customer unless it is the orderer's own).
  void FlatButton41Click(int block);
  // "고객저장" of the orderer (FlatButton37, FlatButton5 in the freight layout): a new customer whose
  // number the order and the call take, or an update of the order's customer.
  QPushButton *FlatButton37 = nullptr, *FlatButton5 = nullptr;
  void FlatButton37Click();
  QWidget *pnOrderMemo = nullptr;
  QLineEdit *DBEdit_OrderMemo = nullptr;
  QWidget *pnTrackNum = nullptr;
  QLineEdit *DBEdit22 = nullptr;
  QWidget *pnTrackMemo = nullptr;
  QLineEdit *DBMemo2 = nullptr;
  QLineEdit *edtGoodsCount = nullptr;
  QComboBox *DBComboBox1 = nullptr;
  QPushButton *btnRecommend = nullptr;
  QWidget *pan_ACPT1xx = nullptr, *pan_ACPT2xx = nullptr, *pan_ACPT3xx = nullptr;
  QWidget *pan_ACPT1Car = nullptr, *pan_ACPT2Car = nullptr, *pan_ACPT3Car = nullptr;
  QPushButton *FlatButton36 = nullptr, *FlatButton40 = nullptr, *FlatButton38 = nullptr;
  QPushButton *FlatButton46 = nullptr, *FlatButton41 = nullptr, *FlatButton48 = nullptr, *FlatButton39 = nullptr;
  QWidget *pan_opt_ord = nullptr, *pan_ext_choice = nullptr;
  // A block edit: layout 0 full, 1 freight (names ending in "C"); block 0 orderer, 1 start,
  // 2 arrival (letters A, B, C); row 0..6 (DBEdit_A1 .. DBEdit_A7).
  TDBEdit *blockEdit(int layout, int block, int row) const { return blockEdit_[layout][block][row]; }
  // The address of a block (DBMemo_A1, DBMemo_B1, DBMemo_C1; "C" at the end in the freight layout).
  TDBEdit *addressMemo(int layout, int block) const { return addressMemo_[layout][block]; }
  // The map description of a block (DBMemo_A2, DBMemo_B2, DBMemo_C2) and its company features
  // (DBMemo_A4, DBMemo_B3, DBMemo_C3); "C" at the end in the freight layout.
  TDBEdit *mapNoteMemo(int layout, int block) const { return mapNoteMemo_[layout][block]; }
  TDBEdit *featuresMemo(int layout, int block) const { return featuresMemo_[layout][block]; }
  // Every memo of the blocks of both layouts: address, map description, features.
  QList<TDBEdit *> blockMemos() const;
  // The block (0 orderer, 1 start, 2 arrival) of a block edit or address; -1 for other widgets.
  int blockOfWidget(const QWidget *w) const;

  void ClearActiveBlock() { ActiveBlock = 0; }

  // The keyboard of the blocks (order_frame_keys.cpp). Enter in a name field (target 1 orderer or
  // Edit_Main, 2 start, 3 arrival) searches customers in the window's customer panel.
  void NameFieldEnter(int target, const QString &text);
  // A mobile or phone edit was left: the number with its dashes.
  void PhoneEditExit(QLineEdit *edit);
  // The area text of a block was typed over: its old area code and point are dropped.
  void AreaEdited(int block);
  // "지움" of the start and arrival blocks: the block emptied, the distance again, the focus in its area.
  void FlB_DEL2Click();
  void FlB_DEL3Click();
  // The block's address in the layout shown.
  void FocusAddressMemo(int block);
  // The stored delivery notes: the list pan_cust_etc_list ("기사 전달내용 목록", FlatButton53) with
  // its scope FlatButton30 ("전체" tag 0, "고객" tag 1), and the store menu PopupMenu5 (FlatButton55):
  // "고객용추가" (MenuItem2) and "전체용추가" (N16). An empty list closes itself after 1.5 s.
  QPushButton *FlatButton53 = nullptr, *FlatButton55 = nullptr, *FlatButton30 = nullptr, *FlatButton54 = nullptr;
  QFrame *pan_cust_etc_list = nullptr;
  QListWidget *DBAdvGrid10 = nullptr;
  QLabel *FlatPanel242 = nullptr, *FlatPanel238 = nullptr, *FlatPanel240 = nullptr;
  QMenu *PopupMenu5 = nullptr;
  QAction *MenuItem2 = nullptr, *N16 = nullptr;
  QTimer *Timer_AllPanOff = nullptr;
  void FlatButton53Click();
  void FlatButton30Click();
  void DBAdvGrid10DblClickCell(int row);
  void MenuItem2Click();
  void N16Click();
  // The frequent places of the customer for the start (1) or arrival (2) block, pan_cust_ord_history:
  // the "self" box CheckBox8, the name search Edit6 and the list; hidden when there are none.
  QFrame *pan_cust_ord_history = nullptr;
  QLabel *pan_cust_ord_title = nullptr;
  QCheckBox *CheckBox8 = nullptr;
  QLineEdit *Edit6 = nullptr;
  QListWidget *FrequentPlacesList = nullptr;
  int FrequentPlacesBlock = 1;
  // Follow-ups of a changed place: the captions over the empty memos (" 주소", " 약도설명",
  // " 업체특징") drawn again, and the frequent places of the start (1) or arrival (2) block.
  void UpdatePlaceholders();
  void ShowFrequentPlaces(int block);
  // The map-coordinate button of a block (0 orderer, 1 start, 2 arrival).
  void PaintMapButton(int block, bool point);
  // The address-code search of the block's area edit, with the edit's text.
  void SearchArea(int block);
  void SetPlaceholders();
  void SetMaskedView(bool masked);
  // The address-hiding flag of the call: the orderer's address and the start's and arrival's
  // address, map notes and features show "***".
  void SetAddressHidden(bool hidden);
  // The masking the call asks for: all of the order (company outside the list) or the addresses.
  void ShowMasking(const TCallData &call);
  // Opens the order (OrderNo >= 1, from the table of the kind) or starts a new one.
  bool LoadOrder(int OrderNo, int TableKind);

  // Row values into the edits, and the edits back into the row.
  void ShowRecord();
  void StoreEdits();

  // A customer was chosen for the order (the customer panel calls this).
  void CustomerChosen(const QSqlRecord &customer, int flag);
  // A customer chosen for the start (block 1) or arrival block (other values; 0 also moves the
  // focus to the arrival area edit). Only while the order panel is enabled.
  void CopyCustomerToBlock(const QSqlRecord &customer, int block);

  // The distance display: map-button colours, distance texts, the block customer buttons.
  void ShowDistance(const DistanceDisplay &d);
  // Distances and coordinates of the order, then the display.
  void UpdateDistance();
  // Applies a customer row to the order.
  void ApplyCustomerRow(const QSqlRecord &customer, int flag);
  // The connection of the shared look-ups (the data module's, else the frame's own).
  DbConnection &lookupDb();
  // ---- Side panels (order_frame_side.cpp): the frequent place picked,
  // the map of the order, the grouped close buttons, the cancel panel's confirmation and the
  // delivery-failure stand-in.
  // "전화번호" of the orderer and its panel.
  PhoneListController &phoneList() const { return *phoneList_; }
  // The amounts and the pricing.
  OrderAmountController &amounts() const { return *amounts_; }
  // The option rows.
  OrderOptionsController &options() const { return *options_; }
  // The reservation and the notices and payment row.
  OrderReservationController &reservation() const { return *reservation_; }
  // The saves and the bottom bars.
  OrderSaveController &saves() const { return *save_; }
  // The direct driver, the hand-overs and the cancel.
  OrderDispatchController &dispatch() const { return *dispatch_; }
  // Every "닫기" of the frame's pop-up panels: all of them hidden.
  void FlatButton20Click();
  // The places listed in pan_cust_ord_history; a double click or Enter takes one into its block.
  QVector<OrderRecord> FrequentPlaceRows;
  void FrequentPlacePicked(int row);
  // "지도좌표" of a block (tag 0 orderer, 1 start, 2 arrival): the window's map frame over the
  // order's points; nothing without a map frame.
  void FlatButton36Click(int tag);
  // The freight layout's twins: "지도좌표" FlatButton4, FlatButton9, FlatButton15 and "고객저장" of the
  // start (FlatButton12) and the arrival (FlatButton17).
  QPushButton *FlatButton4 = nullptr, *FlatButton9 = nullptr, *FlatButton15 = nullptr;
  QPushButton *FlatButton12 = nullptr, *FlatButton17 = nullptr;
  // The orderer's mobile or phone edit entered: its number into the driver-message receiver.
  void OrdererPhoneEnter(QLineEdit *edit);

  // The full layout (pan_ACPT1xx) is shown, not the freight layout.
  bool fullLayoutShown() const;
  // The widget a rule table names (the buttons by who looks at an order, the partner lock lists);
  // none for a widget of a panel not built yet.
  QWidget *ruleWidget(const QString &name) const;

  // "과거오더": the date and time pickers of an order entered after the fact.
  void CheckBox1Click();
  // "필수": the export-file panel of the required-entry customers.
  void FlatPanel283Click();
  // A goods-kind panel of the export-file panel: chosen (code 0) or not (code 1).
  void FlatPanel287Click(QPushButton *sender);


  // Enter in the orderer's features memo: the orderer copied into the start block, or into the
  // arrival block for a fetch ("03").
  void DBMemo_A4KeyPress();
  // "주요등록" of the start (1) or arrival (2) block.
  void FlatButton46Click(int block);
  // Up and F1 in the area edit of a block; true when the key was taken.
  bool AreaEditKeyDown(int block, int key);
  // The orderer's message button (FlatButton6 in the freight layout).
  QPushButton *FlatButton2 = nullptr, *FlatButton6 = nullptr;
  void FlatButton2Click();
  // "삭제" of the stored-notes list (its menu PopupMenu_Notes).
  QMenu *PopupMenu_Notes = nullptr;
  QAction *N15 = nullptr;
  void N15Click();
  // The stored notes into DBAdvGrid10, company notes in their colours.
  void FillStoredNotes(const QVector<StoredNote> &notes);
  // The clipboard menu of the memos: copy, cut, paste, barcode paste on the memo it was opened on.
  QMenu *ppClipBrd = nullptr;
  QAction *N4 = nullptr, *N5 = nullptr, *N3 = nullptr, *N6 = nullptr;
  QLineEdit *ClipboardTarget = nullptr;
  QList<QLineEdit *> clipboardMemos() const;
  void N3Click();
  void N4Click();
  void N5Click();
  void N6Click();
  // The dial buttons of the orderer, start and arrival numbers and of the driver.
  QPushButton *FlatButton35 = nullptr, *FlatButton32 = nullptr, *FlatButton21 = nullptr, *FlatButton27 = nullptr,
              *FlatButton28 = nullptr, *FlatButton29 = nullptr;
  void DialColumn(const QString &column);
  // The restore buttons of the orderer, start and arrival addresses.
  QPushButton *FlatButton77 = nullptr, *FlatButton72 = nullptr, *FlatButton76 = nullptr;
  void RestoreAddress(int block);
  // "오더메모".
  QPushButton *FlatButton25 = nullptr;
  void FlatButton25Click();

 signals:
  void newWindowRequested();                 // "새창"
  void duplicateRequested(bool additional);  // "복제"; additional: the additional order after a save
  void convertToNewRequested(int tag);       // "신규전환" (tag 1: overseas shipment)
  // The order saved, cancelled or given up: the window closes.
  void closeRequested();
  void captionChanged(const QString &caption);
  void freightLayoutChanged(bool freight);
  // The partner network's state of a new order (false) or of an opened one.
  void orderStateShown(bool opened);
  // Enter in a name field (target 1 the orderer or Edit_Main, 2 start, 3 arrival): the customer
  // panel searches the text.
  void customerSearchRequested(int target, const QString &text);
  // The pop-up panels are hidden.
  void panelsHidden();
  // The orderer's message button: the window's driver-message frame for the number.
  void driverMessageRequested(const QString &receiver);
  // A map button: the window's map frame over the order's points, at `at` of the window.
  void mapRequested(const drav::OrderMapView &view, const QPoint &at);

 private:
  void build();
  void applyEnabled(const QMap<QString, bool> &states);
  // The text edits take no more than their columns hold.
  void applyTextLimits();
  void setAlert(bool visible, const QString &text);
  void startNewOrder(const QString &table);
  bool openExistingOrder(int OrderNo, const QString &table, int TableKind);
  // The customer's rates into the session, when a customer is taken or an order is opened.
  void loadCustomerRates(int custNo);
  void finishLoad(int OrderNo);
  // The partner-share class of the company selected in the main window (0: no agreement).
  int shareClassOfSelected();
  void buildExportPanel();
  // The frame's data edits bound to the row (the amounts bind theirs).
  void bindEdits();
  void bindBlockKeys();
  void clearBlock(int block);
  // The side panels' widgets (order_frame_side.cpp).
  void buildSidePanels();
  void compactCommentRow();
  void closeRows();
  // Builds and wires the widgets of order_frame_conveniences.cpp; their values from the row.
  void buildConveniences();

  OrderSession &session_;
  bool freightLayout_ = false;
  bool cardAvailable_ = false;
  // The data edits bound to the order row; it outlives the controllers, which bind their edits.
  OrderEditBinding edits_{session_};
  // The save worker the order row is posted on.
  OrderPostWorker posts_{this, DRAVDB_Sub1};
  // The controllers go before the widgets: with them go their handlers and event filters.
  std::unique_ptr<OrderAmountController> amounts_;
  std::unique_ptr<OrderOptionsController> options_;
  std::unique_ptr<OrderReservationController> reservation_;
  std::unique_ptr<OrderSaveController> save_;
  std::unique_ptr<OrderDispatchController> dispatch_;
  // What a save reads of the other parts.
  OrderSaveForm saveForm() const override;
  std::unique_ptr<PhoneListController> phoneList_;
  // What the controllers share.
  OrderFrameContext context();
  // The controller's requests the frame answers (every controller's alike).
  void connectController(OrderFrameController *c);
  // The caret into a field of a controller.
  void focusField(FrameField field);
  // The credit-limit display of the title bar.
  void showCreditLimit(const CreditLimitDisplay &d);
  QList<QPointer<QObject>> frameFilters_;
  QList<TDBEdit *> blockEdits_;
  TDBEdit *blockEdit_[2][3][7] = {};
  TDBEdit *addressMemo_[2][3] = {};
  TDBEdit *mapNoteMemo_[2][3] = {};
  TDBEdit *featuresMemo_[2][3] = {};
  // The number of a new customer of each block (0 orderer, 1 start, 2 arrival) whose "고객저장"
  // ended with the outcome unknown: kept until a save under it is known, so that pressing again
  // never registers the customer a second time.
  int keptCustNo_[3] = {};
  // Stores the card of a block through the order panels; the number stored, 0 when not. The
  // operator is told when it was not: the connection-failure box when the database did not
  // answer, else "고객 등록에 실패 했습니다.".
  int saveBlockCustomer(int block, OrderRecord &card);
};

}  // namespace drav
