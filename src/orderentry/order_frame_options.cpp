// The option area of the order-entry frame: the rows of option buttons and lists under the
// contact blocks, painted from the order's codes and wired to the option handlers.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/pricing/surcharges.h"
#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/logic/order_totals.h"
#include "orderentry/order_window.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

// Colour of a button standing for an area's choice.
const QString kChosenStyle = QStringLiteral("background: rgb(%1, %2, %3)")
                                 .arg(qRed(kChosenButtonColour))
                                 .arg(qGreen(kChosenButtonColour))
                                 .arg(qBlue(kChosenButtonColour));

}  // namespace

// ---------------------------------------------------------------- construction

void Tframe_S2A1::buildOptionRows(QVBoxLayout *entry, QWidget *parent) {
  // The rows have to be built first, since the connections below read the widget pointers from
  // optionRows. Index 0 of the two-layout arrays is the full layout and index 1 its twin, the same
  // numbering that focusTarget and blockEdit use.
  optionRows.build(entry, parent, this);
  const OrderOptionRows &o = optionRows;
  for (int layout = 0; layout < 2; ++layout)
    for (int i = 0; i < 5; ++i) {
      QPushButton *trip = o.tripButtons[layout][i];
      // The lambda captures the button itself because the handler tells the choices apart by the
      // sender's "tag" property and object name, so those two must be right on the widget for a
      // click to mean the right thing.
      connect(trip, &QPushButton::clicked, this, [this, trip] { FB101Click(trip); });
      QPushButton *pay = o.paymentButtons[layout][i];
      connect(pay, &QPushButton::clicked, this, [this, pay] { FB401Click(pay); });
      // currentIndexChanged also fires when code sets an index, unlike the activated signal used
      // for the lists below. Painting these lists would therefore reach FB501Change, which relies
      // on painting_ to ignore it.
      connect(o.freightOptionLists[layout][i], &QComboBox::currentIndexChanged, this, [this] { FB501Change(); });
    }
  for (QPushButton *b : {o.FB201, o.FB202, o.FB203, o.FB206, o.FB207, o.FB207A})
    connect(b, &QPushButton::clicked, this, [this, b] { FB201Click(b); });
  for (QPushButton *b : o.goodsButtons) connect(b, &QPushButton::clicked, this, [this, b] { FB301Click(b); });
  for (QPushButton *b : o.postalKindButtons)
    connect(b, &QPushButton::clicked, this, [this, b] { FlatButton34Click(b); });
  connect(o.FlatComboBox_car, &QComboBox::activated, this, [this] { FlatComboBox_carChange(); });
  for (QComboBox *c : {o.FlatComboBox_CarSub1, o.FlatComboBox_CarSub1C})
    connect(c, &QComboBox::activated, this, [this, c] { FlatComboBox_CarSub1Change(c); });
  // The tonnage list stands in the place of "화물" while it is dropped down: left without a choice
  // (its pop-up closed, or the focus gone elsewhere) it gives the place back.
  QComboBox *tonnage = o.FlatComboBox_CarSub1;
  // The pop-up is a window of its own, so its closing doesn't show up as an event of the combo
  // box; the filter goes on both to catch either way of leaving the list.
  tonnagePopup_ = tonnage->view()->window();
  tonnagePopup_->installEventFilter(this);
  tonnage->installEventFilter(this);
  for (QComboBox *c : {o.FlatComboBox_CarSub2, o.FlatComboBox_CarSub2C})
    connect(c, &QComboBox::activated, this, [this, c] { FlatComboBox_CarSub2Change(c); });
  connect(o.FC_103, &QComboBox::activated, this, [this] { FC_103Change(); });
  QComboBox *inTranKind = o.DBLookupComboBox2;
  // Writes the item's data, not its caption, straight into the order. No amount is recalculated
  // and nothing is redrawn for this choice.
  connect(inTranKind, &QComboBox::activated, this, [this, inTranKind] {
    if (session_.RowOpen) session_.order.setValue(QStringLiteral("f_intran_gubun"), inTranKind->currentData().toString());
  });
  connect(o.FlatComboBox_inTran, &QComboBox::activated, this, [this] { FlatComboBox_inTranChange(); });
}

// ---------------------------------------------------------------- painting

bool Tframe_S2A1::fullLayoutShown() const {
  // isHidden() reports an explicit hide, whereas isVisible() would also be false while the window
  // itself is not on screen yet. The answer is thus right during loading too.
  const QWidget *full = pan_ACPT1xx;
  return full && !full->isHidden();
}

// Replaces the button's whole style sheet, so a special colour has to be set after this call, as
// paintCodeButtons does for FlatButton7. The "chosen" property keeps the state readable apart from
// the colour.
void Tframe_S2A1::setChosen(QWidget *button, bool chosen) {
  if (!button) return;
  button->setStyleSheet(chosen ? kChosenStyle : QString());
  button->setProperty("chosen", chosen);
}

// Derives the states of one row from the order's codes and paints them; the order itself is the
// source, not the widgets. Rows are 0 reservation and flags, 1 trip type, 2 vehicle, 3 goods, 4
// payment. Without an open row nothing is touched.
void Tframe_S2A1::ShowCodeButtons(int row) {
  if (!session_.RowOpen) return;
  CodeButtonContext ctx;
  ctx.partnerLocked = session_.PartnerLocked;
  ctx.documentDispatch = OwnCompanyDocumentDispatch(App().companyScope());
  ctx.freight = App().CarSubCodes06;
  CodeButtonStates st;
  DeriveCodeButtons(session_.order, row, ctx, st);
  paintCodeButtons(st, row);
}

// The ascending order matters: the vehicle row (2) and the goods row (3) both show or hide the
// goods buttons and the freight lists of the full layout, so the goods row has the last word.
void Tframe_S2A1::ShowAllCodeButtons() {
  for (int r = 0; r <= 4; ++r) ShowCodeButtons(r);
  UpdateDistance();
}

// painting_ is a counter and not a flag because paints nest: row 2 calls paintVehicleRow, which
// may call ShowCarOptions, and each raises it again. List handlers return while it is above zero,
// so setting an index here does not write back into the order. An early return between the two
// ends would leave those handlers dead.
void Tframe_S2A1::paintCodeButtons(const CodeButtonStates &st, int row) {
  ++painting_;
  switch (row) {
    case 0: {
      CheckBox_Reserve->setChecked(st.reserveTicked);
      auto *date = DBEdit_ResvDate;
      date->setStyleSheet(st.reserveTicked ? QStringLiteral("background: rgb(%1, %2, %3)")
                                                 .arg(qRed(kReservedDateColour))
                                                 .arg(qGreen(kReservedDateColour))
                                                 .arg(qBlue(kReservedDateColour))
                                           : QStringLiteral("background: white"));
      // The reservation fields can be edited only while the reservation is ticked.
      for (QWidget *name : QWidgetList{DBEdit_ResvDate, DBEdit_ResvTime, DBEdit_ResvAlm, PlannerDatePicker5})
        name->setEnabled(st.reserveTicked);
      {
        // The picker shows the reservation date, else today.
        const QDate d = QDate::fromString(session_.order.str(QStringLiteral("f_resv_date")).trimmed(),
                                          QStringLiteral("yyyy-MM-dd"));
        PlannerDatePicker5->setDate(d.isValid() ? d : Clock::today());
      }
      CheckBox_CardDrv->setChecked(st.cardTerminalOnly);
      optionRows.pan_SMS_ord->setVisible(st.smsPanelVisible);
      optionRows.FlatPanel12->setEnabled(st.statusPanelEnabled);
      optionRows.XiButton3->setEnabled(st.driverDeleteEnabled);
      auto *fb7 = optionRows.FlatButton7;
      setChosen(fb7, st.noFeeChosen);
      // Overrides the ordinary chosen colour that setChosen has just set; the "chosen" property
      // stays true.
      if (st.noFeeChosen)
        fb7->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3)")
                               .arg(kCommissionMarkColour.red())
                               .arg(kCommissionMarkColour.green())
                               .arg(kCommissionMarkColour.blue()));
      fb7->setText(st.noFeeCaption);
      break;
    }
    case 1:
      for (int i = 0; i < 5; ++i) {
        // Both layouts are painted alike, so switching between them needs no repaint. A tripChosen
        // outside 0 to 4 matches no button and leaves the row without a choice.
        setChosen(optionRows.tripButtons[0][i], st.tripChosen == i);
        setChosen(optionRows.tripButtons[1][i], st.tripChosen == i);
      }
      // An optional state: without a value the box keeps the visibility it has.
      if (st.roundTripBoxVisible) optionRows.CheckBox6->setVisible(*st.roundTripBoxVisible);
      break;
    case 2: paintVehicleRow(st.vehicle); break;
    case 3: {
      for (int i = 0; i < 5; ++i) {
        auto *b = optionRows.goodsButtons[i];
        // An empty caption keeps both the old text and the old tag. The two change together
        // because FB301Click passes on the tag, which must belong to the goods the button names.
        if (!st.goodsCaptions[i].isEmpty()) {
          b->setText(st.goodsCaptions[i]);
          b->setProperty("tag", st.goodsTags[i]);
        }
        setChosen(b, st.goodsChosen == i);
        b->setVisible(st.goodsVisible);
      }
      // The freight lists take the place of the goods buttons, so exactly one of the two sets is
      // switched on. The lists are filled from the order when they are the ones shown.
      for (int i = 1; i <= 5; ++i) optionRows.freightOptionLists[0][i - 1]->setVisible(!st.goodsVisible);
      if (!st.goodsVisible) ShowCarOptions();
      break;
    }
    case 4:
      for (int i = 0; i < 5; ++i) {
        setChosen(optionRows.paymentButtons[0][i], st.paymentChosen == i);
        setChosen(optionRows.paymentButtons[1][i], st.paymentChosen == i);
      }
      optionRows.btnConfirmCash->setVisible(st.confirmCashVisible);
      break;
    default: break;
  }
  --painting_;
}

// Paints the vehicle row from a state that comes either from the order's codes, through
// paintCodeButtons, or directly from a click in FB201Click. Empty captions, negative tags or
// indexes and optionals without a value mean "leave as it is", so a click can describe only what
// it changes.
void Tframe_S2A1::paintVehicleRow(const VehicleRowState &v) {
  ++painting_;
  const std::pair<QPushButton *, VehicleButton> buttons[] = {
      {optionRows.FB201, VehicleButton::FB201}, {optionRows.FB202, VehicleButton::FB202},
      {optionRows.FB203, VehicleButton::FB203}, {optionRows.FB206, VehicleButton::FB206},
      {optionRows.FB207, VehicleButton::FB207}, {optionRows.FB207A, VehicleButton::FB207A}};
  for (const auto &[button, id] : buttons) setChosen(button, v.chosen == id);
  auto *fb201 = optionRows.FB201;
  if (!v.fb201Caption.isEmpty()) fb201->setText(v.fb201Caption);
  if (v.fb201Tag >= 0) fb201->setProperty("tag", v.fb201Tag);
  auto *fb203 = optionRows.FB203;
  if (!v.fb203Caption.isEmpty()) fb203->setText(v.fb203Caption);
  if (v.fb203Tag >= 0) fb203->setProperty("tag", v.fb203Tag);
  auto *fb206 = optionRows.FB206;
  fb206->setText(v.fb206Caption);
  fb206->setVisible(v.fb206Visible);
  if (v.fb207Visible) optionRows.FB207->setVisible(*v.fb207Visible);
  if (v.fb207AVisible) optionRows.FB207A->setVisible(*v.fb207AVisible);
  optionRows.FlatComboBox_Dflt->setVisible(v.dfltListVisible);
  optionRows.FlatComboBox_car->setVisible(v.carListVisible);
  optionRows.FlatComboBox_CarSub1->setVisible(v.tonnageListVisible);
  optionRows.FlatComboBox_CarSub2->setVisible(v.bodyListVisible);
  optionRows.DBLookupComboBox2->setVisible(v.inTranLookupVisible);
  // Only shows the list; a state without document kinds does not hide it here.
  if (v.documentKindsVisible) optionRows.FlatComboBox_inTran->show();
  for (int i = 1; i <= 5; ++i) {
    optionRows.goodsButtons[i - 1]->setVisible(!v.freightOptionsVisible);
    optionRows.freightOptionLists[0][i - 1]->setVisible(v.freightOptionsVisible);
  }
  if (v.freightOptionsVisible) ShowCarOptions();
  if (v.carIndex >= 0) optionRows.FlatComboBox_car->setCurrentIndex(v.carIndex);
  // The body lists are refilled before bodyIndex is applied below, because clear() drops the
  // current choice and an index set earlier would be lost.
  if (v.bodies) {
    for (QComboBox *name : {optionRows.FlatComboBox_CarSub2, optionRows.FlatComboBox_CarSub2C}) {
      auto *c = name;
      c->clear();
      c->addItems(v.bodies->items);
    }
  }
  if (v.tonnageIndex >= 0)
    for (QComboBox *name : {optionRows.FlatComboBox_CarSub1, optionRows.FlatComboBox_CarSub1C}) {
      // An index beyond the list falls back to the first entry: with 8 entries, index 7 is kept
      // and index 8 becomes 0.
      auto *c = name;
      c->setCurrentIndex(v.tonnageIndex < c->count() ? v.tonnageIndex : 0);
    }
  if (v.bodyIndex >= 0)
    for (QComboBox *name : {optionRows.FlatComboBox_CarSub2, optionRows.FlatComboBox_CarSub2C})
      name->setCurrentIndex(v.bodyIndex);
  if (v.documentKindIndex >= 0) optionRows.FlatComboBox_inTran->setCurrentIndex(v.documentKindIndex);
  --painting_;
}

// Sets the five freight lists of both layouts from f_car_option. It raises painting_ itself, since
// setting an index emits the signal that leads to FB501Change, which would store the half-painted
// lists as the order's options.
void Tframe_S2A1::ShowCarOptions() {
  ++painting_;
  const std::array<int, 5> idx = DecodeCarOption(session_.order.str(QStringLiteral("f_car_option")));
  for (int i = 0; i < 5; ++i)
    for (bool twin : {false, true}) {
      // The bool serves as the layout index: false is 0, true is 1.
      auto *c = optionRows.freightOptionLists[twin][i];
      // A decoded index that is negative or past the end of its list shows the first entry; in a
      // list of 4, both -1 and 4 give 0.
      c->setCurrentIndex(idx[i] >= 0 && idx[i] < c->count() ? idx[i] : 0);
    }
  --painting_;
}

// ---------------------------------------------------------------- re-pricing and displays

void Tframe_S2A1::Reprice() {
  // The fee is calculated before the totals. Focus 0 keeps the cursor where it is, and
  // CalcOrderTotals ends with ShowRecord, so callers need no redraw of their own.
  BuildCarTagText();
  CalcOrderFee();
  CalcOrderTotals(0);
}

// Blocks are 0 orderer, 1 start and 2 arrival, and the button numbers do not follow that order:
// block 1 is FlatButton40 and block 2 is FlatButton38. Other block numbers are ignored.
void Tframe_S2A1::PaintMapButton(int block, bool point) {
  QPushButton *const buttons[3] = {FlatButton36, FlatButton40, FlatButton38};
  if (block < 0 || block > 2 || !buttons[block]) return;
  const QColor c = point ? kMapButtonPoint : kMapButtonNoPoint;
  buttons[block]->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
}

// Searches with the text of the area field (index 6) in the layout now shown, as the twin layout
// has an edit of its own. A missing edit searches with an empty text.
void Tframe_S2A1::SearchArea(int block) {
  OrderFramePanels *panels = FramePanels();
  if (block < 0 || block > 2 || !panels) return;
  const TDBEdit *edit = blockEdit(fullLayoutShown() ? 0 : 1, block, 6);
  panels->SearchArea(*this, block, edit ? edit->text() : QString());
}

// RunOrderTotals changes the order and marks the total but does not redraw the record; this
// wrapper adds that. Call RunOrderTotals alone where a redraw follows anyway.
void Tframe_S2A1::CalcOrderTotals(int focus) {
  RunOrderTotals(focus);
  ShowRecord();
}

// The company number is the first four characters of the key of the company selected in the main
// window, so a key "12345678" gives "1234". With no valid selection it keeps its default.
DistanceEnv Tframe_S2A1::distanceEnv() const {
  DistanceEnv env;
  if (App().CurComIndex >= 0 && App().CurComIndex < App().ComInfoList.size())
    env.selectedComNo = App().ComInfoList[App().CurComIndex].ComKey.str().left(4);
  env.settings = EntryEnv().distance;
  env.services = EntryEnv().services;
  return env;
}

// The drav:: prefix is needed: the member of the same name hides the free function that does the
// calculation and updates the order.
void Tframe_S2A1::UpdateDistance() {
  if (!session_.RowOpen) return;
  ShowDistance(drav::UpdateDistance(session_.order, distanceEnv()));
}

// Only paints a result already calculated, so the handlers that copy or swap blocks can pass
// theirs on without calculating the distance again.
void Tframe_S2A1::ShowDistance(const DistanceDisplay &d) {
  const auto paint = [](QWidget *b, bool point) {
    const QColor c = point ? kMapButtonPoint : kMapButtonNoPoint;
    if (b) b->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
  };
  paint(FlatButton36, d.ordererHasPoint);
  paint(FlatButton40, d.startHasPoint);
  paint(FlatButton38, d.arrivalHasPoint);
  if (auto *l = pan_amt_choice->DBText1) l->setText(d.distanceText);
  if (auto *l = pan_amt_choice->lbKm) l->setText(d.straightText);
  for (QPushButton *b : {FlatButton46, FlatButton41}) b->setEnabled(d.startCustomerButtons);
  for (QPushButton *b : {FlatButton48, FlatButton39}) b->setEnabled(d.arrivalCustomerButtons);
}

// Copies a customer into one block of the order. StoreEdits comes before the order's columns
// change and ShowRecord after, so the fields end up showing the copied values. Placeholders, price
// and distance then follow the new address. Nothing happens while the entry area is disabled or no
// row is open.
void Tframe_S2A1::CopyCustomerToBlock(const QSqlRecord &customerRow, int block) {
  if (!Panel1xx->isEnabled() || !session_.RowOpen) return;
  StoreEdits();
  const CustomerBlockCopy copy = drav::CopyCustomerToBlock(DRAVDB_Sub1, session_.order,
                                                          OrderRecord::fromSqlRecord(customerRow), block,
                                                          &FindAddressPoint);
  (copy.arrival ? session_.ArrivalAreaText : session_.StartAreaText) = copy.areaText;
  ShowRecord();
  UpdatePlaceholders();
  Reprice();
  UpdateDistance();
  // After filling the orderer's block the cursor goes on to the arrival area of the layout shown;
  // the other blocks leave the focus alone.
  if (block == 0) (fullLayoutShown() ? blockEdit(0, 2, 6) : blockEdit(1, 2, 6))->setFocus();
}

// Makes the given customer the order's customer. ApplyCustomer changes the order, the call data
// and the rates, and its result tells what to show: caption, note, ticks, marks and distance.
// Needs both the window (Host) and an open row.
void Tframe_S2A1::ApplyCustomerRow(const QSqlRecord &customerRow, int /*flag*/) {
  if (!Host || !session_.RowOpen) return;
  const OrderRecord customer = OrderRecord::fromSqlRecord(customerRow);
  const CustomerApplyResult res =
      ApplyCustomer(DRAVDB_Sub1, session_.order, customer, Host->windowTitle(), session_.CallData, session_.Rates,
                    EntryEnv().requiredEntryGroups, distanceEnv());
  Host->setWindowTitle(res.caption);
  session_.CustomerNote = res.customerNote;
  pan_amt_choice->FlatPanel1->setText(res.feeLabel);
  chk_FiNiSH->setChecked(res.chkFinish);
  chk_BAECHA->setChecked(res.chkDispatch);
  chk_PICK->setChecked(res.chkPickup);
  cb_e_cust_Sms->setChecked(res.arrivalSms);
  // The area text changes only if a block was really copied; otherwise copy.areaText is not taken
  // over.
  if (res.blockCopied) (res.copy.arrival ? session_.ArrivalAreaText : session_.StartAreaText) = res.copy.areaText;
  auto *required = FlatPanel44->FlatPanel283;
  required->setVisible(res.requiredEntry);
  if (res.requiredEntry) {
    required->setProperty("tag", 1);
    required->raise();
  }
  const QString personStyle = res.groupMaster ? QStringLiteral("background: rgb(%1, %2, %3)")
                                                    .arg(kGroupMasterColor.red())
                                                    .arg(kGroupMasterColor.green())
                                                    .arg(kGroupMasterColor.blue())
                                              : QString();
  // The person field of the orderer's block exists once in each layout; both get the same mark, or
  // lose it when the customer is no group master.
  for (TDBEdit *name : {blockEdit(0, 0, 1), blockEdit(1, 0, 1)}) name->setStyleSheet(personStyle);
  optionRows.btnConfirmCash->setVisible(res.cashConfirmButton);
  ShowDistance(res.distance);
  ShowRecord();
  // Asked last, when the window already shows the new customer, because the question waits for an
  // answer. A text returned by StoreCallerNumber is a problem to show; an empty one means there is
  // none.
  if (res.offerCallerNumber && AskYesNo(res.offerText)) {
    const QString problem = StoreCallerNumber(DRAVDB_Sub1, customer, session_.CallData.CallerNo);
    if (!problem.isEmpty()) ShowInfo(problem);
  }
}

// Gathers the company's settings, rates and surcharge rule, lets the free CalcOrderTotals work on
// the order, and shows the marks that result. A focus above 0 also moves the cursor to the next
// sensible place; 0 or less leaves it.
void Tframe_S2A1::RunOrderTotals(int focus) {
  if (!session_.RowOpen || !Host) return;
  const TCallData &call = session_.CallData;
  OrderTotalsInput in = OrderTotalsInputOfCompany(App().companyScope(), App().ComInitVals, call.ComIndex);
  const QString intake = session_.order.str(QStringLiteral("f_icom_no")).trimmed() +
                         session_.order.str(QStringLiteral("f_icoms_no")).trimmed();
  // Rounding to thousands is switched off if either the company that took the order in or the one
  // selected in the window has the compact fee variant, so an order passed between two companies
  // is covered from both sides.
  if (OrderWindowVariantOf(intake) == OrderWindowVariant::CompactFee ||
      Host->variantOfSelected() == OrderWindowVariant::CompactFee)
    in.roundThousands = false;
  const int comIndex = call.ComIndex;
  // The surcharge function is set only for a company with initial values. It captures the index by
  // value, so it does not depend on the call data staying unchanged.
  if (comIndex >= 0 && comIndex < App().ComInitVals.size())
    in.surcharges = [comIndex](const QString &date, const QString &time, const QString &car, const QString &carCode,
                               qint64 appliedFee) {
      SurchargeResult r;
      r.amount = drav::CalcSurcharges(comIndex, date, time, car, carCode, static_cast<int>(appliedFee), r.kinds, r.name);
      return r;
    };
  in.newCustAddAmt = Shell().IniOpts.NewCustAddAmt;
  in.rates = session_.Rates;
  in.newOrder = session_.NewOrder;
  in.surchargeKind = FC_101->currentIndex();
  in.now = Clock::now();
  const OrderTotalsResult res = drav::CalcOrderTotals(session_.order, in);

  auto *total = pan_amt_choice->DBEdit8;
  total->setToolTip(res.totalHint);
  total->setStyleSheet(res.weightedFee ? QStringLiteral("background: rgb(%1, %2, %3)")
                                             .arg(kWeightedFeeColor.red())
                                             .arg(kWeightedFeeColor.green())
                                             .arg(kWeightedFeeColor.blue())
                                       : QStringLiteral("background: white"));
  ++painting_;
  // The calculation may settle on another surcharge kind; painting_ keeps this update from
  // counting as the operator's choice in FC_101Change.
  FC_101->setCurrentIndex(res.surchargeKind);
  --painting_;
  if (res.showCreditLimit) ShowCreditLimitDisplay();
  if (focus <= 0) return;
  if (res.readyToSave) {
    // The bar that is not hidden decides which save button gets the focus. A disabled button is
    // passed over and the focus stays where it was.
    const bool newBar = !FlatPanel30->isHidden();
    QWidget *save = (newBar ? FlatPanel30->XiButton_Save : FlatPanel6->XiButton_SaveD);
    if (save->isEnabled()) save->setFocus();
  } else if (session_.order.toInt64(QStringLiteral("f_aply_amt")) == 0) {
    // If the order is not ready and its applied fee is still 0, the cursor goes to the basic fee,
    // unless that field is read-only.
    auto *basic = pan_amt_choice->DBEdit56;
    if (!basic->isReadOnly()) basic->setFocus();
  }
}

// The credit limit and the accepter's display share one place in the title bar: showing one hides
// the other. When the limit is not shown the function stops before the text and lamp colour, as
// both are hidden.
void Tframe_S2A1::ShowCreditLimitDisplay() {
  const CreditLimitDisplay d = ShowCreditLimit(lookupDb(), session_.order);
  auto *lamp = FlatPanel44->VrBlinkLed1;
  FlatPanel44->Label3->setVisible(d.shown);
  lamp->setVisible(d.shown);
  FlatPanel44->FlatPanel124->setVisible(!d.shown);
  FlatPanel44->pan_ACPTR->setVisible(!d.shown);
  if (!d.shown) return;
  FlatPanel44->Label3->setText(d.text);
  lamp->setProperty("blinking", d.blinking);
  lamp->setStyleSheet(d.blinking ? QStringLiteral("color: red") : QStringLiteral("color: green"));
}

// ---------------------------------------------------------------- handlers

void Tframe_S2A1::focusTarget(FocusTarget t) {
  // The edits exist once per layout, so the target is looked up in the one shown; focusing the
  // hidden twin would put the cursor nowhere visible.
  const int layout = fullLayoutShown() ? 0 : 1;
  QWidget *x = nullptr;
  switch (t) {
    case FocusTarget::ArrivalArea: x = blockEdit(layout, 2, 6); break;
    case FocusTarget::StartArea: x = blockEdit(layout, 1, 6); break;
    case FocusTarget::ViaEdit: x = optionRows.thr_pos; break;
    case FocusTarget::None: return;
  }
  if (x) x->setFocus();
}

void Tframe_S2A1::dropDown(DropDown d) {
  QComboBox *c = nullptr;
  switch (d) {
    case DropDown::CarList: c = optionRows.FlatComboBox_car; break;
    case DropDown::TonnageList:
      // The tonnage list is chosen by the layout shown, while the body lists have separate targets
      // and the caller names the right one.
      c = fullLayoutShown() ? optionRows.FlatComboBox_CarSub1 : optionRows.FlatComboBox_CarSub1C;
      break;
    case DropDown::BodyList: c = optionRows.FlatComboBox_CarSub2; break;
    case DropDown::BodyListCar: c = optionRows.FlatComboBox_CarSub2C; break;
    case DropDown::CountList: c = optionRows.FC_103; break;
    case DropDown::None: return;
  }
  // Opens only a list that is on screen, and only if the workstation's setting asks for it. The
  // row must therefore be painted before this call.
  if (c && c->isVisible() && EntryEnv().dropDownLists) c->showPopup();
}

// The common end of the option handlers. The row is redrawn first, then one of three refreshes
// runs: full re-pricing wins over totals only, and with neither the record is just shown. Focus
// and drop-down come last, so that the repaint has already made the target list visible.
void Tframe_S2A1::afterOption(const OptionOutcome &o) {
  if (o.redrawRow >= 0) ShowCodeButtons(o.redrawRow);
  if (o.reprice)
    Reprice();
  else if (o.totalsOnly)
    CalcOrderTotals(0);
  else
    ShowRecord();
  focusTarget(o.focus);
  dropDown(o.dropDown);
}

// Block 2 clears the arrival; other values clear the start. Besides the order's columns the area
// text kept in the session must go, and UpdateDistance then repaints the map buttons for the
// missing point.
void Tframe_S2A1::clearBlock(int block) {
  ClearBlockColumns(session_.order, block == 2);
  (block == 2 ? session_.ArrivalAreaText : session_.StartAreaText).clear();
  (block == 2 ? FlatButton38 : FlatButton40)->setStyleSheet({});
  UpdateDistance();
}

// TripTypeClick changes the order's trip type and returns flags for what must follow; the steps
// here carry them out in a fixed order: copy the orderer, clear blocks, swap, then the via panel.
// Each step works on the order as the one before left it.
void Tframe_S2A1::FB101Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  TripTypeInput in;
  in.tag = sender->property("tag").toInt();
  // A trailing "C" in the object name marks a button of the car layout, so renaming the buttons
  // would change the result.
  in.carLayout = sender->objectName().endsWith(QLatin1Char('C'));
  in.autoClear = Shell().IniOpts.AmIVeteran;
  // The chosen via side is read back from the button's colour. Whatever sets that style must keep
  // the exact spelling "0, 255, 0", spaces included, or the start side is no longer recognised.
  in.viaSideStart = optionRows.XiButton_TS->styleSheet().contains(QStringLiteral("0, 255, 0"));
  in.startVia = session_.ViaStartText;
  in.arrivalVia = session_.ViaEndText;
  const TripTypeOutcome o = TripTypeClick(session_.order, in);
  auto *cb6 = optionRows.CheckBox6;
  cb6->setVisible(o.roundTripBoxVisible);
  if (o.untickRoundTrip) cb6->setChecked(false);
  if (o.clearViaTexts) {
    session_.ViaStartText.clear();
    session_.ViaEndText.clear();
  }
  const DistanceEnv env = distanceEnv();
  // A negative block number means there is nothing to copy.
  if (o.copyOrdererToBlock >= 0) {
    const BlockCopyResult c = CopyOrdererToBlock(DRAVDB_Sub1, session_.order, o.copyOrdererToBlock, env);
    (c.arrival ? session_.ArrivalAreaText : session_.StartAreaText) = c.areaText;
    ShowDistance(c.distance);
  }
  if (o.clearStartBlock) clearBlock(1);
  if (o.clearArrivalBlock) clearBlock(2);
  if (o.swapBlocks) {
    const BlockSwapResult s = SwapBlocks(session_.order, env);
    session_.StartAreaText = s.startAreaText;
    session_.ArrivalAreaText = s.arrivalAreaText;
    ShowDistance(s.distance);
  }
  if (o.showViaPanel) {
    auto *thr = optionRows.thr_pos;
    thr->clear();
    if (!o.viaText.isEmpty()) thr->setText(o.viaText);
    auto *panel = optionRows.pan_Thr;
    panel->move(60, 300);
    panel->show();
    panel->raise();
  }
  // The contact search is an optional hook; if none is installed the step is skipped.
  if (o.runContactSearch && FrameHooks().runContactSearch) FrameHooks().runContactSearch(*this);
  afterOption(o);
}

void Tframe_S2A1::FB201Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  // Maps the object name to the button's identity, so the names set when the rows are built must
  // match these keys; an unlisted name counts as None.
  static const QHash<QString, VehicleButton> ids = {
      {QStringLiteral("FB201"), VehicleButton::FB201}, {QStringLiteral("FB202"), VehicleButton::FB202},
      {QStringLiteral("FB203"), VehicleButton::FB203}, {QStringLiteral("FB206"), VehicleButton::FB206},
      {QStringLiteral("FB207"), VehicleButton::FB207}, {QStringLiteral("FB207A"), VehicleButton::FB207A}};
  const VehicleOutcome o =
      VehicleButtonClick(session_.order, ids.value(sender->objectName(), VehicleButton::None), App().CarSubCodes06);
  // Painted directly from the click's outcome and before afterOption, because that one may open a
  // list and dropDown accepts only visible ones.
  paintVehicleRow(o.row);
  afterOption(o);
}

void Tframe_S2A1::FB301Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  afterOption(GoodsClick(session_.order, sender->property("tag").toInt()));
}

// Whether XiButton8 is enabled is part of the input to the payment rule, so changing that button's
// state elsewhere can change what a payment click does.
void Tframe_S2A1::FB401Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  const PaymentOutcome o =
      PaymentClick(session_.order, sender->property("tag").toInt(), XiButton8->isEnabled());
  optionRows.btnConfirmCash->setVisible(o.confirmCashVisible);
  afterOption(o);
}

void Tframe_S2A1::FlatComboBox_carChange() {
  if (!session_.RowOpen || painting_) return;
  afterOption(CarSizeChange(session_.order, optionRows.FlatComboBox_car->currentIndex()));
}

// Stores the chosen tonnage and refills the body lists to suit it. Both layouts' lists are kept
// alike under painting_, then FB206 returns to its place with the new caption, marked as chosen,
// and the tonnage list is hidden.
void Tframe_S2A1::FlatComboBox_CarSub1Change(QComboBox *sender) {
  if (!session_.RowOpen || painting_ || !sender) return;
  const TonnageOutcome o = TonnageChange(session_.order, App().CarSubCodes06, sender->currentIndex(),
                                         sender->currentText(), fullLayoutShown());
  ++painting_;
  for (QComboBox *name : {optionRows.FlatComboBox_CarSub1, optionRows.FlatComboBox_CarSub1C}) {
    auto *c = name;
    c->setCurrentIndex(o.tonnageIndex < c->count() ? o.tonnageIndex : 0);
  }
  for (QComboBox *name : {optionRows.FlatComboBox_CarSub2, optionRows.FlatComboBox_CarSub2C}) {
    auto *c = name;
    c->clear();
    c->addItems(o.bodies.items);
    c->setCurrentIndex(o.bodies.index);
  }
  --painting_;
  auto *fb206 = optionRows.FB206;
  fb206->setText(o.fb206Caption);
  setChosen(fb206, true);
  fb206->show();
  optionRows.FlatComboBox_CarSub1->hide();
  afterOption(o);
}

// Leaves the tonnage list without a choice: only the visibility is swapped back, the order and the
// caption of FB206 stay as they were.
void Tframe_S2A1::FlatComboBox_CarSub1Exit() {
  optionRows.FB206->show();
  optionRows.FlatComboBox_CarSub1->hide();
}

void Tframe_S2A1::FlatComboBox_CarSub2Change(QComboBox *sender) {
  if (!session_.RowOpen || painting_ || !sender) return;
  ++painting_;
  for (QComboBox *name : {optionRows.FlatComboBox_CarSub2, optionRows.FlatComboBox_CarSub2C})
    name->setCurrentIndex(sender->currentIndex());
  auto *tonnage = optionRows.FlatComboBox_CarSub1;
  // A body chosen without a tonnage takes the first tonnage. This must happen before BodyChange
  // below, which reads the index from this list.
  if (tonnage->currentIndex() < 0)
    for (QComboBox *name : {optionRows.FlatComboBox_CarSub1, optionRows.FlatComboBox_CarSub1C})
      name->setCurrentIndex(0);
  --painting_;
  afterOption(BodyChange(session_.order, App().CarSubCodes06, tonnage->currentIndex(), sender->currentIndex()));
}

void Tframe_S2A1::FB501Change() {
  if (!session_.RowOpen || painting_) return;
  const bool full = fullLayoutShown();
  std::array<int, 5> idx{};
  // The index is inverted because the full layout is 0: with full true, !full reads lists 0 and
  // the copy below goes to lists 1. The five choices are read before the twins are written.
  for (int i = 0; i < 5; ++i) idx[i] = optionRows.freightOptionLists[!full][i]->currentIndex();
  // Setting the twins emits currentIndexChanged; without the guard this handler would call itself
  // for each changed list.
  ++painting_;
  for (int i = 0; i < 5; ++i) optionRows.freightOptionLists[full][i]->setCurrentIndex(idx[i]);
  --painting_;
  FreightOptionsChange(session_.order, idx);
}

// Stores the surcharge kind the operator picked and refreshes only what the outcome names, ending
// with the record so that it shows the updated order.
void Tframe_S2A1::FC_101Change() {
  if (!session_.RowOpen || painting_) return;
  const SurchargeOutcome o = SurchargeKindChange(session_.order, FC_101->currentIndex());
  if (o.rebuildDriverTexts) BuildDriverPositionTexts();
  if (o.refreshPartnerPrice) ShowPartnerPrice();
  ShowRecord();
}

void Tframe_S2A1::FC_103Change() {
  if (!session_.RowOpen || painting_) return;
  auto *c = optionRows.FC_103;
  // With no entry selected an empty text is passed instead of a count.
  UpdateGoodsCountTag(session_.order, c->currentIndex() < 0 ? QString() : c->currentText());
  ShowRecord();
}

void Tframe_S2A1::FlatComboBox_inTranChange() {
  if (!session_.RowOpen || painting_) return;
  auto *c = optionRows.FlatComboBox_inTran;
  const DocumentKindOutcome o = DocumentKindChange(session_.order, c->currentIndex(), c->currentText());
  if (o.clearCarTagText) session_.CarTagText1.clear();
  auto *postal = optionRows.FlatPanel5;
  // The postal panel belongs to certain document kinds only; another choice closes a panel left
  // open by the one before.
  if (o.showPostalPanel) {
    postal->move(45, 368);
    postal->show();
    postal->raise();
  } else {
    postal->hide();
  }
  afterOption(o);
}

void Tframe_S2A1::FlatButton34Click(QPushButton *sender) {
  if (!session_.RowOpen || !sender) return;
  // The button's visible caption is what is passed to the order, so changing a caption changes the
  // data and not just the look.
  PostalKindClick(session_.order, sender->text());
  optionRows.FlatPanel5->hide();
  ShowRecord();
}

// ---------------------------------------------------------------- block clearing

}  // namespace drav
