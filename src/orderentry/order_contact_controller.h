#pragma once
// The contact blocks of the order-entry frame: the search line Edit_Main and the orderer, start and
// arrival blocks of the full and the freight layout (OrderContactBlock), with their keyboard (Enter
// moves on, Enter in a name field searches customers, a phone is written with its dashes, a typed
// area drops the area it named, Up and F1 in an area edit), the area entry through the order
// panels, "고객저장" and "주요등록", "지움", the map buttons, the dial, message and restore buttons
// standing in the edits, and the customer taken into the order or into a block.
#include "orderentry/contact_book_api.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_frame_controller.h"

#include <QSqlRecord>

#include <utility>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace drav {

class TDBEdit;
struct CustomerApplyResult;

// The buttons of the blocks; those of the freight layout end in other numbers.
struct OrderBlockButtons {
  QPushButton *FlatButton36 = nullptr, *FlatButton40 = nullptr, *FlatButton38 = nullptr;  // "지도좌표"
  QPushButton *FlatButton4 = nullptr, *FlatButton9 = nullptr, *FlatButton15 = nullptr;    // freight "지도좌표"
  QPushButton *FlatButton46 = nullptr, *FlatButton48 = nullptr;  // "주요등록" of start and arrival
  QPushButton *FlatButton41 = nullptr, *FlatButton39 = nullptr;  // "고객저장" of start and arrival
  QPushButton *FlatButton12 = nullptr, *FlatButton17 = nullptr;  // freight "고객저장" of start and arrival
  QPushButton *FlatButton37 = nullptr, *FlatButton5 = nullptr;   // the orderer's "고객저장" (freight: 5)
  QPushButton *FlatButton2 = nullptr, *FlatButton6 = nullptr;    // the orderer's message (freight: 6)
  // Dials: the orderer's mobile and phone, the start's, the arrival's.
  QPushButton *FlatButton35 = nullptr, *FlatButton32 = nullptr, *FlatButton27 = nullptr, *FlatButton21 = nullptr,
              *FlatButton29 = nullptr, *FlatButton28 = nullptr;
  QPushButton *FlatButton77 = nullptr, *FlatButton72 = nullptr, *FlatButton76 = nullptr;  // address restores
  QPushButton *FlatButton19 = nullptr;  // the return pickup notice (tracking-number layout only)
  // "▼" of the orderer, start and arrival blocks (full layout): the road-address search.
  QPushButton *btnOrderJuso = nullptr, *btnStartJuso = nullptr, *btnEndJuso = nullptr;
};

class OrderContactController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderContactController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Built in the frame's order: the search line and the blocks into the entry area `area`, their
  // keys, the freight layout's buttons, the buttons standing in the edits.
  void buildBlocks(QVBoxLayout *entry, QWidget *area);
  void bindKeys();
  void buildFreightButtons();
  void buildEditButtons();

  QLineEdit *Edit_Main = nullptr;
  // A block edit: layout 0 full, 1 freight (names ending in "C"); block 0 orderer, 1 start,
  // 2 arrival (letters A, B, C); row 0..6 (DBEdit_A1 .. DBEdit_A7).
  TDBEdit *blockEdit(int layout, int block, int row) const { return blockEdit_[layout][block][row]; }
  // A block's panel (pan_ACPT1xx .. pan_ACPT3xx, pan_ACPT1Car .. pan_ACPT3Car).
  QWidget *blockPanel(int layout, int block) const { return panel_[layout][block]; }
  // The block (0 orderer, 1 start, 2 arrival) of a block edit or memo; -1 for other widgets.
  int blockOfWidget(const QWidget *w) const;
  // The block the operator entered last (the customer panel's choice goes there).
  int ActiveBlock = 0;

  // The full layout is shown, not the freight layout.
  bool fullLayoutShown() const;
  void setFreightLayout(bool freight);
  // The captions over the blank edits set, and drawn again after a change of place.
  void SetPlaceholders();
  void UpdatePlaceholders();
  // The masked view of an order outside the operator's companies (everything "***"), or the
  // address-hiding of an order seen through its transfer company (the addresses only).
  void setMasked(bool masked, bool addressesHidden);
  // The edits of the layout shown back into the row.
  void StoreEdits();
  // The map-coordinate button of a block painted: a point known or not.
  void PaintMapButton(int block, bool point);
  void showDistance(const DistanceDisplay &d);
  void setMapButtonsEnabled(bool enabled);
  void FocusAddressMemo(int block);
  void focusField(FrameField field);
  // The address-code search of the block's area edit, with the edit's text.
  void SearchArea(int block);
  // The start (1) or arrival (2) block emptied, the distance again.
  void clearBlock(int block);
  // "고객저장" of the orderer and of the start (1) or arrival (2) block.
  void FlatButton37Click();
  void FlatButton41Click(int block);
  // A customer taken for the order (the customer panel); a customer or a frequent place into the
  // start (1) or arrival block (other values; 0 also moves on to the arrival area).
  void CustomerChosen(const QSqlRecord &customer, int flag);
  void CopyCustomerToBlock(const QSqlRecord &customer, int block);
  // The map's corrected point of the orderer into the orderer's customer (with its address unless
  // coordsOnly); errors are ignored.
  void SaveCustomerCoords(bool coordsOnly);
  // "지도좌표" of a block (tag 0 orderer, 1 start, 2 arrival): the window's map over the order's
  // points beside the orderer's block.
  void FlatButton36Click(int tag);
  // A button set beside the orderer's "고객저장" (the phone list's).
  void placeBesideOrdererSave(QPushButton *button);
  // The return pickup notice "↩" beside the start's phone (the tracking-number layout).
  void showReturnPickupButton();
  // The widgets of the blocks a rule table names, with their names (the frame's ruleWidget).
  QList<std::pair<const char *, QWidget *>> ruleWidgets() const;

 signals:
  // Enter in a name field (target 1 the orderer or Edit_Main, 2 start, 3 arrival).
  void customerSearchRequested(int target, const QString &text);
  // A map button: the window's map over the order's points, at `at` of the window.
  void mapRequested(const drav::OrderMapView &view, const QPoint &at);
  // The orderer's message button.
  void driverMessageRequested(const QString &receiver);
  // The start's "↩": the return or exchange pickup notice of the order.
  void returnPickupRequested();
  // A customer applied to the order: what the other parts show of it, and the caption.
  void customerApplied(const drav::CustomerApplyResult &result);
  // "주요등록" registered a block as a contact; F1 in an area edit.
  void contactSearchRequested(drav::ContactSearchWhen when);
  void contactSearchFocusRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The address (DBMemo_A1, B1, C1), map description (A2, B2, C2) and features (A4, B3, C3) of a
  // block; "C" at the end in the freight layout.
  TDBEdit *addressMemo(int layout, int block) const { return addressMemo_[layout][block]; }
  TDBEdit *mapNoteMemo(int layout, int block) const { return mapNoteMemo_[layout][block]; }
  TDBEdit *featuresMemo(int layout, int block) const { return featuresMemo_[layout][block]; }
  // "▼" of a block (0 orderer, 1 start, 2 arrival): the road-address search window opened beside
  // the order window; its pick arrives in WMRoadAddress (target 1 orderer, 2 start, 3 arrival): the
  // lot-number address into the block's map notes, the legal dong into its area edit, whose area
  // search then runs.
  void btnOrderJusoClick(int block);
  void WMRoadAddress(int target, const QString &oldName, const QString &lawDongName);
  // Every memo of the blocks of both layouts: address, map description, features.
  QList<TDBEdit *> blockMemos() const;
  void PhoneEditExit(QLineEdit *edit);
  void AreaEdited(int block);
  void clearButtonClicked(int block);
  void DBMemo_A4KeyPress();
  void FlatButton46Click(int block);
  bool AreaEditKeyDown(int block, int key);
  void OrdererPhoneEnter(QLineEdit *edit);
  void DialColumn(const QString &column);
  void RestoreAddress(int block);
  // Stores the card of a block through the order panels; the number stored, 0 when not. The
  // operator is told when it was not: the connection-failure box when the database did not
  // answer, else "고객 등록에 실패 했습니다.".
  int saveBlockCustomer(int block, OrderRecord &card);

  OrderBlockButtons buttons;
  QWidget *area_ = nullptr;  // the entry area: customers are taken only while it is enabled
  bool freight_ = false;
  QWidget *panel_[2][3] = {};
  TDBEdit *blockEdit_[2][3][7] = {};
  TDBEdit *addressMemo_[2][3] = {};
  TDBEdit *mapNoteMemo_[2][3] = {};
  TDBEdit *featuresMemo_[2][3] = {};
  // The number of a new customer of each block (0 orderer, 1 start, 2 arrival) whose "고객저장"
  // ended with the outcome unknown: kept until a save under it is known, so that pressing again
  // never registers the customer a second time.
  int keptCustNo_[3] = {};
};

}  // namespace drav
