#pragma once
// The order's option buttons as plain logic over the order record.
//
// The order's choices (trip type, vehicle, goods, payment, reservation and a few flags) live only
// as codes in the order record. DeriveCodeButtons turns those codes into the states the frame
// paints; the option handlers below change the record and return what the frame and the window
// must do next (redraw a row, re-price, focus, show or hide a control). Messages go through the
// prompt service; nothing here touches a widget, and nothing reads the session: the freight
// sub-codes (the session's CarSubCodes06) and the own company's flags come in as values.
//
// Re-pricing is always the same three steps run by the frame: rebuild the vehicle tag text,
// compute the fee, compute the totals. An outcome with `reprice` asks for all three; one with
// `totalsOnly` for the totals alone.
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/session/company_scope.h"
#include "orderentry/logic/order_card.h"
#include "orderentry/logic/order_record.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace drav {

// Colour of a chosen option button; an unchosen one takes the colour of its option area.
constexpr QRgb kChosenButtonColour = qRgb(255, 157, 206);
// Colour of the reservation date edit while a reservation is set (white otherwise).
constexpr QRgb kReservedDateColour = qRgb(128, 255, 255);

enum class VehicleButton { None, FB201, FB202, FB203, FB206, FB207, FB207A };

// Body list of one tonnage group: the group's sub-names in order and the entry to select.
struct FreightBodies {
  QStringList items;
  int index = 0;
};

// The vehicle row. Captions and tags left empty / -1 and list indexes of -1 mean "leave as it is".
struct VehicleRowState {
  VehicleButton chosen = VehicleButton::None;
  QString fb201Caption;  // "오토바이" / "짐받이"
  int fb201Tag = -1;
  QString fb203Caption;  // "지하철퀵" / "지하철택배" / "자전거"
  int fb203Tag = -1;
  QString fb206Caption = QStringLiteral("화물");
  bool fb206Visible = true;
  std::optional<bool> fb207Visible;  // unset: leave as it is
  std::optional<bool> fb207AVisible;
  bool dfltListVisible = true;                // FlatComboBox_Dflt
  bool carListVisible = false;                // FlatComboBox_car
  bool tonnageListVisible = false;            // FlatComboBox_CarSub1
  bool bodyListVisible = false;               // FlatComboBox_CarSub2
  bool inTranLookupVisible = false;           // DBLookupComboBox2 (moved to top 5 when shown)
  bool documentKindsVisible = false;          // FlatComboBox_inTran shown
  bool freightOptionsVisible = false;         // FB501..FB505 in place of the goods buttons FB301..FB305
  std::array<int, 5> freightOptionIndexes{};  // FB501..FB505 when shown
  int carIndex = -1;                          // FlatComboBox_car
  int tonnageIndex = -1;                      // both tonnage lists
  std::optional<FreightBodies> bodies;        // refill both body lists
  int bodyIndex = -1;                         // both body lists (after a refill: bodies->index)
  int documentKindIndex = -1;                 // FlatComboBox_inTran
};

// Everything the frame paints from the order's codes. The row indexes of the chosen buttons are
// 0..4 from the row's first button (FB101.., FB301.., FB401..); compact twins are painted alike.
struct CodeButtonStates {
  // Row 0: reservation and flags.
  bool reserveTicked = false;        // CheckBox_Reserve; also enables the three reservation edits
  bool cardTerminalOnly = false;     // CheckBox_CardDrv
  bool smsPanelVisible = false;      // pan_SMS_ord
  bool statusPanelEnabled = false;   // FlatPanel12
  bool driverDeleteEnabled = false;  // XiButton3 "기사삭제"
  bool noFeeChosen = false;          // FlatButton7
  QString noFeeCaption = QStringLiteral("수수료무");
  // Row 1: trip type.
  int tripChosen = 0;
  std::optional<bool> roundTripBoxVisible;  // CheckBox6; set only when the redraw shows it
  // Row 2: vehicle.
  VehicleRowState vehicle;
  // Row 3: goods. Captions and tags of FB301..FB305; none chosen (-1) for freight.
  int goodsChosen = 0;
  std::array<QString, 5> goodsCaptions;
  std::array<int, 5> goodsTags{};
  bool goodsVisible = true;  // false: the freight option lists (vehicle row) in their place
  // Row 4: payment.
  int paymentChosen = 0;
  bool confirmCashVisible = false;  // btnConfirmCash "입금확인"
};

struct CodeButtonContext {
  bool partnerLocked = false;     // the order belongs to the partner platform
  bool documentDispatch = false;  // the own company runs document dispatch (f_MunseoSubal)
  FreightCodeGroups freight;      // the freight sub-codes by tonnage group
};

// The own company's document-dispatch flag (element 0 of the company list); false without one.
bool OwnCompanyDocumentDispatch(const CompanyScope &scope);

// Redraws one row (0..4) of `st` from the record's codes; empty codes are written back as "00"
// (and a goods code that does not belong to the vehicle's goods list as "00").
void DeriveCodeButtons(OrderRecord &r, int row, const CodeButtonContext &ctx, CodeButtonStates &st);
// All five rows in order. The frame then updates the distance display.
CodeButtonStates DeriveAllCodeButtons(OrderRecord &r, const CodeButtonContext &ctx);

// Tonnage group of a freight sub-code (CarSubCodes06): a digit gives its own group, a letter the
// group whose sub-codes begin with it; -1 when the lists hold no such group.
int FreightGroupOf(const FreightCodeGroups &freight, const QString &subCode);
// The body list for tonnage group `row`, selecting the last entry whose sub-code has `bodyChar` as
// its second character (entry 0 when none). Empty for an unknown group.
FreightBodies FillFreightBodies(const FreightCodeGroups &freight, int row, QChar bodyChar);
// Tonnage group and entry of a freight sub-code, with the group's bodies; group and entry 0 when
// no entry holds the sub-code.
struct FreightSelection {
  int group = 0;
  int entry = 0;
  FreightBodies bodies;
};
FreightSelection SelectFreightCode(const FreightCodeGroups &freight, const QString &subCode);

// Freight options f_car_option: five characters, one per list FB501..FB505. The first list writes
// 5 and 6 for its items 1 and 2 and 7 and 8 for its items 5 and 6; the third list writes "A" for
// its item 10; every other item writes its index.
QString EncodeCarOption(const std::array<int, 5> &indexes);
std::array<int, 5> DecodeCarOption(const QString &code);

enum class FocusTarget { None, ArrivalArea, StartArea, ViaEdit };
enum class DropDown { None, CarList, TonnageList, BodyList, BodyListCar, CountList };

// What the frame does after a handler; the record is already changed.
struct OptionOutcome {
  bool reprice = false;     // vehicle tag text, fee, totals
  bool totalsOnly = false;  // totals alone
  int redrawRow = -1;       // DeriveCodeButtons row to repaint, -1 none
  FocusTarget focus = FocusTarget::None;
  DropDown dropDown = DropDown::None;
};

// Trip type (FB101..FB105 and their car-layout twins).
struct TripTypeInput {
  int tag = 0;               // 0 편도, 1 왕복, 2 경유, 3 찾아오기, 4 타지역
  bool carLayout = false;    // the sender is a compact twin (…C)
  bool autoClear = true;     // "접수창 자동삭제기능"
  bool viaSideStart = true;  // XiButton_TS shows the start side
  QString startVia;          // the window's via texts
  QString arrivalVia;
};
struct TripTypeOutcome : OptionOutcome {
  bool roundTripBoxVisible = false;  // CheckBox6
  bool untickRoundTrip = false;
  bool clearViaTexts = false;   // empty the window's two via texts
  int copyOrdererToBlock = -1;  // 0 start, 1 arrival
  bool swapBlocks = false;
  bool clearStartBlock = false;  // start block before arrival block
  bool clearArrivalBlock = false;
  bool showViaPanel = false;  // pan_Thr with thr_pos := viaText
  QString viaText;
  bool runContactSearch = false;  // the contact book searched while its list is closed
};
TripTypeOutcome TripTypeClick(OrderRecord &r, const TripTypeInput &in);

// Vehicle buttons. The outcome's row replaces the vehicle row; the sender is chosen.
struct VehicleOutcome : OptionOutcome {
  VehicleRowState row;
};
VehicleOutcome VehicleButtonClick(OrderRecord &r, VehicleButton sender, const FreightCodeGroups &freight);

// Car-size list FlatComboBox_car (item index 0..8). A truck size turns the order into freight and
// asks for the vehicle row to be redrawn.
OptionOutcome CarSizeChange(OrderRecord &r, int index);

// Tonnage list (either layout). `tonnageText` is the list's text; -1 means no selection.
struct TonnageOutcome : OptionOutcome {
  int tonnageIndex = 0;
  QString fb206Caption;
  FreightBodies bodies;
};
TonnageOutcome TonnageChange(OrderRecord &r, const FreightCodeGroups &freight, int tonnageIndex,
                             const QString &tonnageText, bool fullLayoutShown);

// Body list (either layout); a tonnage index of -1 (no selection) puts both tonnage lists on 0.
OptionOutcome BodyChange(OrderRecord &r, const FreightCodeGroups &freight, int tonnageIndex, int bodyIndex);

// Freight option lists: the item indexes of the visible layout's five lists.
OptionOutcome FreightOptionsChange(OrderRecord &r, const std::array<int, 5> &indexes);

// Goods buttons FB301..FB305 (the sender's tag).
OptionOutcome GoodsClick(OrderRecord &r, int tag);

// Goods-count list FC_103: rewrites the goods-count tag at the front of the delivery note f_etc
// from the list's text ("-" or empty for none). Freight orders are left alone; no re-pricing.
void UpdateGoodsCountTag(OrderRecord &r, const QString &countText);

// Payment buttons FB401..FB405. Card needs card payment offered (the card-approval button is
// enabled): without it the reason is shown (CardRefusalText) and the payment stays as it was.
struct PaymentOutcome : OptionOutcome {
  bool confirmCashVisible = false;
  bool refused = false;
};
PaymentOutcome PaymentClick(OrderRecord &r, int tag, CardOffer card);

// Surcharge kind FC_101 (item 0..11). The frame then rebuilds the drivers' position texts (which
// runs the totals) and refreshes the partner platform's price quote.
struct SurchargeOutcome : OptionOutcome {
  bool rebuildDriverTexts = true;
  bool refreshPartnerPrice = true;
};
SurchargeOutcome SurchargeKindChange(OrderRecord &r, int index);

// Document kinds FlatComboBox_inTran (item index and text).
struct DocumentKindOutcome : OptionOutcome {
  bool clearCarTagText = true;
  bool showPostalPanel = false;  // FlatPanel5 at left 45, top 368, in front; hidden otherwise
};
DocumentKindOutcome DocumentKindChange(OrderRecord &r, int index, const QString &itemText);
// Postal-kind buttons of FlatPanel5; the frame hides the panel afterwards.
void PostalKindClick(OrderRecord &r, const QString &caption);
// The text without any document-kind or postal-kind prefix.
QString StripDocumentKind(const QString &text);

// The customer group's credit limit in the header.
struct CreditLimitDisplay {
  bool shown = false;     // Label3 and the lamp shown (the accepter panels hidden)
  QString text;           // Label3
  bool blinking = false;  // the lamp blinks (else steady)
};
// From the payment, what the group's limit look-up gave and the order's total.
CreditLimitDisplay CreditLimitFor(const QString &payment, bool hasLimit, qint64 limit, qint64 totalAmount);
// Looks the limit up for the order's company and customer group (credit and remittance only).
CreditLimitDisplay ShowCreditLimit(DbConnection &db, const OrderRecord &r);

}  // namespace drav
