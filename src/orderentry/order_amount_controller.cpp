/*
 * Prices the order held by the session and keeps the fee area in step with it. Fee edits,
 * surcharge choices and pop-up panels write their values into the order record; free functions of
 * the logic layer then compute fees, texts and totals from that record, and the controller paints
 * the results. CalcOrderTotals is where the paths that change an amount meet, and its
 * recordChanged tells the frame to show the row again. Handlers that write to the order first
 * check RowOpen. Needs outside this area, such as focus, distance or hiding panels, leave as
 * signals.
 */
#include "orderentry/order_amount_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/tables/order_tables.h"
#include "core/pricing/surcharges.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/driver_texts.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_edit_columns.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_fee.h"
#include "orderentry/logic/order_row_rules.h"
#include "orderentry/logic/order_totals.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_extra_panels.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/order_window_variant.h"
#include "platform/geocoding.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <optional>

namespace drav {

namespace {

// Runs a handler on a click of a widget that is no button (the "할증/수수료" caption).
class ClickFilter : public QObject {
 public:
  ClickFilter(QObject *parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}
  // Returning false lets the widget process the event as well. The release of whichever mouse
  // button counts as a click.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease) onClick_();
    return false;
  }

 private:
  std::function<void()> onClick_;
};

// A pop-up panel at a place in the frame, moved up or left as far as it needs to stay inside.
void PlaceInside(QWidget *panel, QPoint at, const QWidget *frame) {
  // The room left is the largest offset at which the panel still fits. With a frame 1000 wide and
  // a panel 300 wide it is 700, so x = 850 becomes 700 and x = -20 becomes 0. A panel larger than
  // the frame gives negative room, which qMax turns into 0 so that qBound gets a valid range and
  // the panel starts at the top left.
  const QSize room = frame->size() - panel->size();
  panel->move(qBound(0, at.x(), qMax(0, room.width())), qBound(0, at.y(), qMax(0, room.height())));
}

// The amount of a text with thousands separators; nothing for a text that is no whole number (the
// platform's conversion message is shown).
std::optional<qint64> WholeNumberOf(const QString &text) {
  // "12,000" becomes 12000, while "12.5" and an empty text fail the conversion. Since the message
  // is already shown here, callers only have to stop and leave the order as it is.
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (ok) return v;
  ShowError(QStringLiteral("'%1' is not a valid integer value").arg(t));
  return std::nullopt;
}

// The English locale groups by commas on every system, so 12000 reads "12,000". WholeNumberOf
// strips just that separator, which lets a shown amount be read back.
QString Grouped(qint64 v) { return QLocale(QLocale::English).toString(v); }

QString Background(const QColor &c) {
  return QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

OrderAmountController::OrderAmountController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// ---------------------------------------------------------------- construction

void OrderAmountController::buildSurchargeKinds(QBoxLayout *row, QWidget *parent) {
  FC_101 = new QComboBox(parent);
  FC_101->setObjectName(QStringLiteral("FC_101"));
  row->addWidget(FC_101);
}

void OrderAmountController::buildAmountPanel(QBoxLayout *entry, QWidget *parent) {
  pan_amt_choice = new OrderAmountPanel(parent);
  entry->addWidget(pan_amt_choice);
  QList<QLineEdit *> amounts = pan_amt_choice->amountEdits();
  // The total is not part of amountEdits, so it is added here to get the same binding, validator,
  // filter and recalculation as the other edits.
  amounts << pan_amt_choice->DBEdit8;
  for (QLineEdit *e : amounts) {
    ctx_.edits.bind(e);
    // Amounts are whole won: digits only (the separators of the shown amount may stay).
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
    e->installEventFilter(this);
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      if (!session().RowOpen) return;
      // Only the basic fee has follow-up work of its own: it can be stored as a standard fee and
      // copied to the applied fee. The other edits just need new totals. Both paths read the order
      // record and not the text of the edit, so a typed amount counts once it has reached the
      // record.
      if (e == pan_amt_choice->DBEdit56)
        BasicFeeExit(rememberedBasicFee_);
      else
        CalcOrderTotals(0);
    });
  }
}

void OrderAmountController::FillAddCostKinds() {
  // Clearing first keeps a repeated call from listing the kinds twice.
  FC_101->clear();
  FC_101->addItems(AddCostKinds());
}

void OrderAmountController::buildPanels() {
  // Must run after buildSurchargeKinds and buildAmountPanel, because it fills FC_101 and connects
  // widgets inside pan_amt_choice.
  QWidget *area = ctx_.area;
  FillAddCostKinds();
  // QComboBox emits activated for a choice made by the user and not for setCurrentIndex, so
  // loading an order can set the index without running FC_101Change.
  connect(FC_101, &QComboBox::activated, this, [this] { FC_101Change(); });

  // The weighted fee: Enter in the list applies, leaving it previews the customer's total; a click
  // on "합계" opens it.
  pan_cust_add = new WeightedFeePanel(area);
  connect(pan_cust_add->custBtn0, &QPushButton::clicked, this, &OrderAmountController::custBtn0Click);
  connect(pan_cust_add->AdvGlassButton19, &QPushButton::clicked, this, &OrderAmountController::AdvGlassButton19Click);
  // lineEdit() returns null for a combo box that is not editable, so ComboBox3 has to be editable
  // before these connections are made.
  QLineEdit *listEdit = pan_cust_add->ComboBox3->lineEdit();
  connect(listEdit, &QLineEdit::returnPressed, this, &OrderAmountController::custBtn0Click);
  connect(listEdit, &QLineEdit::editingFinished, this, &OrderAmountController::ComboBox3Exit);
  pan_amt_choice->FlatPanel31->installEventFilter(this);

  // The surcharge amount and the kinds of the two extra amounts.
  OrderAmountPanel *amounts = pan_amt_choice;
  pnAmtExtra = new SurchargeAmountPanel(area);
  pnRealCost = new ExpenseKindPanel(QStringLiteral("pnRealCost"), QStringLiteral("실비선택"), RealCostChoices(), area);
  pnNotCost = new ExpenseKindPanel(QStringLiteral("pnNotCost"), QStringLiteral("비실비선택"), NotCostChoices(), area);
  // The filter is a child of the controller and is deleted with it. It is separate from the
  // controller's own eventFilter, which handles "합계" and the fee edits.
  amounts->FlatPanel4->installEventFilter(new ClickFilter(this, [this] { FlatPanel4Click(); }));
  connect(pnAmtExtra->btnExtraAmtOk, &QPushButton::clicked, this, &OrderAmountController::btnExtraAmtOkClick);
  connect(pnAmtExtra->edExtraAmt, &QLineEdit::returnPressed, this, &OrderAmountController::btnExtraAmtOkClick);
  connect(pnAmtExtra->btnExtraAmtCancel, &QPushButton::clicked, pnAmtExtra, &QWidget::hide);
  connect(pnAmtExtra->btnExtraAmtClose, &QPushButton::clicked, pnAmtExtra, &QWidget::hide);
  connect(amounts->btnRealCost, &QPushButton::clicked, this, [this] { btnRealCostClick(pan_amt_choice->btnRealCost); });
  connect(amounts->btnNotCost, &QPushButton::clicked, this, [this] { btnNotCostClick(pan_amt_choice->btnNotCost); });
  connect(amounts->FlatSpeedButton8, &QPushButton::clicked, this,
          [this] { btnRealCostClick(pan_amt_choice->FlatSpeedButton8); });
  connect(amounts->FlatSpeedButton1, &QPushButton::clicked, this,
          [this] { btnNotCostClick(pan_amt_choice->FlatSpeedButton1); });
  for (QPushButton *b : pnRealCost->choices)
    connect(b, &QPushButton::clicked, this, [this, b] { FlatPanel94Click(b); });
  for (QPushButton *b : pnNotCost->choices) connect(b, &QPushButton::clicked, this, [this, b] { FlatPanel99Click(b); });
  // The kind panels' own close buttons hide every pop-up panel of the window.
  for (QPushButton *b : {pnRealCost->closeButton, pnNotCost->closeButton})
    connect(b, &QPushButton::clicked, this, [this] {
      // The signal asks the frame to close its panels, and the two direct calls close the kind
      // panels without depending on who listens.
      emit panelsHideRequested();
      pnRealCost->hide();
      pnNotCost->hide();
    });
  connect(amounts->FlatButton70, &QPushButton::clicked, this, &OrderAmountController::FlatButton70Click);
}

bool OrderAmountController::eventFilter(QObject *watched, QEvent *event) {
  // The caption is handled first and returns in each case. The code below can then rely on the
  // watched object being one of the edits that buildAmountPanel registered.
  if (watched == pan_amt_choice->FlatPanel31) {
    // "합계" opens the weighted fee by a click and by a double click.
    if (event->type() == QEvent::MouseButtonDblClick) {
      // A double click also brings mouse releases, so the opening handler can run more than once.
      // That does no harm, as each run fills the panel from the order again.
      FlatPanel31DblClick();
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
      FlatPanel31DblClick();
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter in a fee edit goes on to the save button of the visible bar.
      static_cast<QLineEdit *>(watched)->editingFinished();
      emit fieldFocusRequested(FrameField::SaveButton);
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    if (auto *e = qobject_cast<QLineEdit *>(watched)) {
      // The operator edits plain digits.
      QString t = e->text();
      t.remove(QLatin1Char(','));
      e->setText(t);
      // The fee is taken from the record before the operator types. BasicFeeExit compares against
      // it to tell a changed fee from an edit that was only visited.
      if (e == pan_amt_choice->DBEdit56) rememberedBasicFee_ = session().order.toInt64(QProcessH::f_amount.name);
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- pricing

void OrderAmountController::CalcOrderFee() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const TCallData &call = s.CallData;
  OrderFeeInput in = OrderFeeInputOfCall(call, App().companyScope(), App().ComInitVals);
  in.carRate = s.Rates.F_car_rate;
  in.settings = EntryEnv().fee;
  in.services = EntryEnv().services;
  // The namespace is spelled out because the member function of the same name would hide the free
  // one.
  const OrderFeeResult res = drav::CalcOrderFee(ctx_.lookupDb(), ctx_.db, ctx_.db2, s.order, call, in);
  if (res.cargoRack) {
    emit cargoRackChosen();
    // The fee calculation chose the cargo rack, so the vehicle tag is rebuilt now:
    // BuildDriverPositionTexts below reads CarTagText1 and would otherwise use the old tag.
    BuildCarTagText();
  }
  if (res.showReferenceFee) ShowReferenceFee();
  if (res.showCreditLimit) ShowCreditLimitDisplay();
  // What follows from the fee: the drivers' texts (with the totals), the distance display, the
  // automatic driver group and the partner platform's quote.
  BuildDriverPositionTexts();
  emit distanceRequested();
  AutoDriverGroup();
  ShowPartnerPrice();
}

void OrderAmountController::ShowReferenceFee() {
  if (!session().RowOpen) return;
  // Gives the fee text a way to look up campaign keys without knowing the application context.
  // Without a DRAV2_m_DM the key is empty.
  const CampaignKeyFinder finder = [](const QString &text) {
    return App().DRAV2_m_DM ? App().DRAV2_m_DM->FindCampaignKey(text) : QString();
  };
  pan_amt_choice->FlatPanel15->setText(
      ReferenceFeeText(ctx_.lookupDb(), ctx_.db2, finder, session().order, SelectedComNo(), EntryEnv().fee));
}

void OrderAmountController::BasicFeeExit(qint64 remembered) {
  // A changed basic fee can be saved as a standard fee, then replaces the applied fee, then leads
  // to new totals. The caller passes the fee as it was on entry; a fee of zero or less skips both
  // the saving and the copying and only recalculates.
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const qint64 basic = s.order.toInt64(QProcessH::f_amount.name);
  // Three conditions guard the write to the fee tables: a positive fee, a real change, and a user
  // with the f_x7 flag.
  if (basic > 0 && basic != remembered && App().CurUser.f_x7) {
    const StdFeeSaveOutcome o = SaveStdFee(ctx_.lookupDb(), ctx_.db2, s.order, QString::number(basic),
                                           StdFeeKeysOfCall(s.CallData, App().companyScope(), App().ComInitVals));
    switch (o) {
      case StdFeeSaveOutcome::Ended: return;
      // When an area has to be filled in first, the method leaves before touching the applied fee
      // or rememberedBasicFee_. The fee therefore still counts as changed, and leaving the edit
      // again repeats the attempt.
      case StdFeeSaveOutcome::FocusStartArea: emit fieldFocusRequested(FrameField::StartArea); return;
      case StdFeeSaveOutcome::FocusArrivalArea: emit fieldFocusRequested(FrameField::ArrivalArea); return;
      default: pan_amt_choice->DBEdit8->setFocus(); break;
    }
  }
  // With 10000 remembered and 12000 typed, an applied fee of 11000 is replaced by 12000. With the
  // basic fee still at 10000, the applied 11000 stays, and only an applied fee of zero or less is
  // filled with 10000.
  if (basic > 0 && (s.order.toInt64(QProcessH::f_aply_amt.name) <= 0 || basic != remembered))
    s.order.setValue(QProcessH::f_aply_amt.name, basic);
  // The fee is handled: leaving the edit again without a change stores nothing more.
  rememberedBasicFee_ = basic;
  CalcOrderTotals(0);
}

void OrderAmountController::BuildCarTagText() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  // The tag is kept in the session because BuildDriverPositionTexts takes it from there. After a
  // change of vehicle this method has to run before the drivers' texts are built.
  s.CarTagText1 =
      CarTagText(s.order.str(QProcessH::f_car.name).trimmed(), s.order.str(QProcessH::f_car_code.name).trimmed());
  RefreshOrderMethod(s.order);
}

void OrderAmountController::BuildDriverPositionTexts() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  // The vehicle tag and via texts come from the session, the surcharge from the combo box and the
  // round-trip mark from setRoundTrip. The texts thus follow what the window shows, even where the
  // order record does not hold it.
  DriverTextInput in;
  in.carTag = s.CarTagText1;
  in.startVia = s.ViaStartText;
  in.arrivalVia = s.ViaEndText;
  in.surchargeIndex = FC_101->currentIndex();
  in.surchargeText = FC_101->currentText();
  in.roundTripTicked = roundTrip_;
  drav::BuildDriverPositionTexts(s.order, in);
  CalcOrderTotals(0);
}

void OrderAmountController::Reprice() {
  // The tag comes first because CalcOrderFee builds the drivers' texts from it. CalcOrderFee
  // already runs the totals once through those texts; the last call repeats them after the driver
  // group has been applied.
  BuildCarTagText();
  CalcOrderFee();
  CalcOrderTotals(0);
}

void OrderAmountController::CalcOrderTotals(int focus) {
  // RunOrderTotals sends no recordChanged itself, which suits a caller that refreshes the row on
  // its own. This wrapper emits the signal even when no row is open and nothing was calculated.
  RunOrderTotals(focus);
  emit recordChanged();
}

void OrderAmountController::RunOrderTotals(int focus) {
  // Collects company settings, rates and the chosen surcharge kind, lets the free CalcOrderTotals
  // work on the order, then paints the total and the surcharge kind from the result. Moving the
  // focus comes last and is optional.
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const TCallData &call = s.CallData;
  OrderTotalsInput in = OrderTotalsInputOfCompany(App().companyScope(), App().ComInitVals, call.ComIndex);
  const QString intake =
      s.order.str(QProcessH::f_icom_no.name).trimmed() + s.order.str(QProcessH::f_icoms_no.name).trimmed();
  // Either the company that took the order in or the currently selected company is enough to turn
  // off rounding to thousands.
  if (OrderWindowVariantOf(intake) == OrderWindowVariant::CompactFee ||
      OrderWindowVariantOfCompany(App().CurComIndex) == OrderWindowVariant::CompactFee)
    in.roundThousands = false;
  const int comIndex = call.ComIndex;
  // The surcharge callback is set only for a valid company index. It captures the index by value
  // and returns the amount together with the kinds and the name that CalcSurcharges fills in.
  if (comIndex >= 0 && comIndex < App().ComInitVals.size())
    in.surcharges = [comIndex](const QString &date, const QString &time, const QString &car, const QString &carCode,
                               qint64 appliedFee) {
      SurchargeResult r;
      r.amount =
          drav::CalcSurcharges(comIndex, date, time, car, carCode, static_cast<int>(appliedFee), r.kinds, r.name);
      return r;
    };
  in.newCustAddAmt = Shell().IniOpts.NewCustAddAmt;
  in.rates = s.Rates;
  in.newOrder = s.NewOrder;
  in.surchargeKind = FC_101->currentIndex();
  in.now = Clock::now();
  const OrderTotalsResult res = drav::CalcOrderTotals(s.order, in);

  auto *total = pan_amt_choice->DBEdit8;
  total->setToolTip(res.totalHint);
  total->setStyleSheet(res.weightedFee ? Background(kWeightedFeeColor) : QStringLiteral("background: white"));
  // A counter instead of a flag stays correct if such sections ever nest. FC_101Change returns
  // early as long as it is not zero.
  ++painting_;
  FC_101->setCurrentIndex(res.surchargeKind);
  --painting_;
  if (res.showCreditLimit) ShowCreditLimitDisplay();
  // With a positive focus, a finished order goes to the save button. An unfinished one goes to the
  // basic fee only if the applied fee is 0 and the edit is writable, so masked amounts, which are
  // read-only, do not receive the focus. Otherwise the focus stays where it is.
  if (focus <= 0) return;
  if (res.readyToSave) {
    emit fieldFocusRequested(FrameField::SaveButton);
  } else if (s.order.toInt64(QProcessH::f_aply_amt.name) == 0) {
    auto *basic = pan_amt_choice->DBEdit56;
    if (!basic->isReadOnly()) basic->setFocus();
  }
}

void OrderAmountController::ShowCreditLimitDisplay() {
  emit creditLimitShown(ShowCreditLimit(ctx_.lookupDb(), session().order));
}

void OrderAmountController::AutoDriverGroup() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const int index = s.CallData.ComIndex;
  // The company index of a call can be out of range, and without the company's settings there is
  // no rule to apply.
  if (index < 0 || index >= App().ComInitVals.size()) return;
  ApplyAutoDriverGroup(ctx_.lookupDb(), s.order, App().ComInitVals[index], Clock::time().hour());
}

void OrderAmountController::ShowPartnerPrice() {
  if (!session().RowOpen) return;
  pan_amt_choice->edKmPrice->setText(PartnerPriceText(session().order, ShareClassOfSelected(ctx_.lookupDb()),
                                                      partnerPriceCache_, EntryEnv().partnerOrderPrice));
}

void OrderAmountController::FC_101Change() {
  if (!session().RowOpen || painting_) return;
  const SurchargeOutcome o = SurchargeKindChange(session().order, FC_101->currentIndex());
  // This path already emits recordChanged through the totals. The emit at the end covers a kind
  // change that does not rebuild the texts.
  if (o.rebuildDriverTexts) BuildDriverPositionTexts();
  if (o.refreshPartnerPrice) ShowPartnerPrice();
  emit recordChanged();
}

// ---------------------------------------------------------------- weighted fee

void OrderAmountController::FlatPanel31DblClick() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  // The first company in the list decides whether the weighted fee is available; the check for an
  // empty list protects the access to its first entry.
  if (!App().ComInfoList.isEmpty() &&
      EntryEnv().weightedFeeDisabledCompanies.contains(App().ComInfoList[0].f_com_no.str()))
    return;
  // Without a total there is nothing to add a weighted fee to, so the panel stays closed.
  if (s.order.toInt64(QProcessH::f_tot_amt.name) == 0) return;
  emit panelsHideRequested();
  const QString weighted = Grouped(s.order.toInt64(QProcessH::f_cust_add_amt.name));
  pan_cust_add->ComboBox3->setCurrentText(weighted.isEmpty() ? QStringLiteral("0") : weighted);
  pan_cust_add->Edit4->setText(Grouped(s.order.toInt64(QProcessH::f_cust_tot_amt.name)));
  pan_cust_add->show();
  pan_cust_add->raise();
  pan_cust_add->ComboBox3->setFocus();
}

void OrderAmountController::custBtn0Click() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const std::optional<qint64> value = WholeNumberOf(pan_cust_add->ComboBox3->currentText());
  // A text that is no number, like the refused value below, returns before anything is written and
  // leaves the panel open for correction.
  if (!value) return;
  if (*value == -1) {
    ShowInfo(QStringLiteral("가중요금의 값이 적절치 않습니다."));
    return;
  }
  s.order.setValue(QProcessH::f_cust_add_amt.name, *value);
  if (!Shell().IniOpts.NewCustAddAmt) {
    auto *preview = pan_cust_add->Edit4;
    const std::optional<qint64> total = WholeNumberOf(preview->text());
    if (total) s.order.setValue(QProcessH::f_cust_tot_amt.name, *total);
    preview->setText(Grouped(s.order.toInt64(QProcessH::f_tot_amt.name) + *value));
  }
  // The panels are hidden before the totals run, since CalcOrderTotals(1) may set the focus and
  // hiding a focused widget would move it once more.
  emit panelsHideRequested();
  CalcOrderTotals(1);
}

void OrderAmountController::AdvGlassButton19Click() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  pan_cust_add->ComboBox3->setCurrentText(QStringLiteral("0"));
  // Removing the weighted fee writes 0 to the order at once. With NewCustAddAmt off, the preview
  // falls back to the plain total.
  s.order.setValue(QProcessH::f_cust_add_amt.name, 0);
  if (!Shell().IniOpts.NewCustAddAmt) pan_cust_add->Edit4->setText(Grouped(s.order.toInt64(QProcessH::f_tot_amt.name)));
  emit panelsHideRequested();
  CalcOrderTotals(1);
}

void OrderAmountController::ComboBox3Exit() {
  if (!session().RowOpen || Shell().IniOpts.NewCustAddAmt) return;
  const std::optional<qint64> value = WholeNumberOf(pan_cust_add->ComboBox3->currentText());
  if (!value) return;
  // Only a preview: with a total of 30000 and 5000 in the list, Edit4 shows "35,000" and the order
  // is not changed. With NewCustAddAmt on, the method has already returned.
  pan_cust_add->Edit4->setText(Grouped(session().order.toInt64(QProcessH::f_tot_amt.name) + *value));
}

// Resets the text of the list only; the weighted fee stored in the order is not touched.
void OrderAmountController::resetWeightedFee() { pan_cust_add->ComboBox3->setCurrentText(QStringLiteral("0")); }

// ---------------------------------------------------------------- surcharge amount and kinds

void OrderAmountController::FlatPanel4Click() {
  if (!session().RowOpen) return;
  pnAmtExtra->edExtraAmt->setText(Grouped(session().order.toInt64(QProcessH::f_extra_amt.name)));
  // mapTo requires the frame area to be an ancestor of the amount panel. The offset moves the
  // pop-up 20 pixels left and down, and PlaceInside corrects it at the edges of the frame.
  const QPoint corner = pan_amt_choice->mapTo(ctx_.area, QPoint(0, 0));
  PlaceInside(pnAmtExtra, corner + QPoint(-20, 20), ctx_.area);
  pnAmtExtra->show();
  pnAmtExtra->raise();
  pnAmtExtra->edExtraAmt->setFocus();
  pnAmtExtra->edExtraAmt->selectAll();
}

void OrderAmountController::btnExtraAmtOkClick() {
  // The panel closes before the text is examined, so it is gone whether the amount is accepted or
  // refused.
  pnAmtExtra->hide();
  if (session().RowOpen) {
    // A text that is no whole number is refused with the weighted-fee list's message; the amount
    // stays as it was.
    const QString typed = pnAmtExtra->edExtraAmt->text();
    if (const std::optional<qint64> amount = ExtraAmountOfText(typed))
      session().order.setValue(QProcessH::f_extra_amt.name, *amount);
    else
      ShowError(NotAWholeNumberText(typed));
  }
  CalcOrderTotals(0);
}

void OrderAmountController::btnRealCostClick(QWidget *sender) {
  if (!sender) return;
  // The two kind panels exclude each other, as both open just below the buttons of neighbouring
  // rows and would overlap.
  if (pnNotCost->isVisible()) pnNotCost->hide();
  PlaceInside(pnRealCost, sender->mapTo(ctx_.area, QPoint(0, 0)) + QPoint(-10, 50), ctx_.area);
  pnRealCost->show();
  pnRealCost->raise();
}

void OrderAmountController::btnNotCostClick(QWidget *sender) {
  if (!sender) return;
  if (pnRealCost->isVisible()) pnRealCost->hide();
  PlaceInside(pnNotCost, sender->mapTo(ctx_.area, QPoint(0, 0)) + QPoint(-10, 50), ctx_.area);
  pnNotCost->show();
  pnNotCost->raise();
}

void OrderAmountController::FlatPanel94Click(QPushButton *sender) {
  if (!sender) return;
  const int tag = sender->property("tag").toInt();
  pan_amt_choice->btnRealCost->setText(RealCostKindName(tag));
  // The choice is kept on the button as its tag and not in the order. choices() reads it from
  // there when the values are needed, so text and tag must change together.
  pan_amt_choice->btnRealCost->setProperty("tag", tag);
  pnRealCost->hide();
}

void OrderAmountController::FlatPanel99Click(QPushButton *sender) {
  if (!sender) return;
  const int tag = sender->property("tag").toInt();
  pan_amt_choice->btnNotCost->setText(NotCostKindName(tag));
  pan_amt_choice->btnNotCost->setProperty("tag", tag);
  pnNotCost->hide();
}

void OrderAmountController::FlatButton70Click() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const TCallData &call = s.CallData;
  RecommendFeeInput in;
  in.selectedComNo = SelectedComNo().left(4);
  in.callComNo = call.ComNo.str();
  in.callComsNo = call.ComsNo.str();
  in.settings = EntryEnv().fee;
  in.today = Clock::today();
  in.geo = &NaverGeoLib();
  in.confirmRemeasure = [this] {
    return Prompts().ask(PromptKind::YesNo, kRemeasureQuestion, QStringLiteral("확인"), ctx_.area) == PromptAnswer::Yes;
  };
  // A declined question or a missing route ends the method without any refresh. A result with only
  // a distance skips the totals and relies on the two signals below, while a recommended fee needs
  // new totals first.
  switch (RecommendFee(ctx_.lookupDb(), s.order, in)) {
    case RecommendOutcome::Declined: return;
    case RecommendOutcome::NoRoute: ErrorMessage(7, true); return;
    case RecommendOutcome::Distance: break;
    case RecommendOutcome::Fee: CalcOrderTotals(0); break;
  }
  emit distanceRequested();
  emit recordChanged();
}

// ---------------------------------------------------------------- what the frame shows here

void OrderAmountController::showDistance(const DistanceDisplay &d) {
  if (auto *l = pan_amt_choice->DBText1) l->setText(d.distanceText);
  if (auto *l = pan_amt_choice->lbKm) l->setText(d.straightText);
}

void OrderAmountController::showFeeLabel(const QString &label) { pan_amt_choice->FlatPanel1->setText(label); }

void OrderAmountController::showLoadedOrder(bool isNew) {
  const OrderRecord &r = session().order;
  auto *real = pan_amt_choice->btnRealCost;
  auto *notc = pan_amt_choice->btnNotCost;
  // A new order starts with the first kind in both rows and with the extra-fare controls enabled.
  // It returns before the record is read, so the surcharge kind in FC_101 is left alone.
  if (isNew) {
    real->setText(QStringLiteral("탁송료"));
    real->setProperty("tag", 1);
    notc->setEnabled(true);
    notc->setText(QStringLiteral("상하차"));
    notc->setProperty("tag", 1);
    pan_amt_choice->DBEdit88->setEnabled(true);
    return;
  }
  // The surcharge kind and the kinds of the actual expenses and the extra fares.
  FC_101->setCurrentIndex(SurchargeKindIndex(r));
  const int realKind = r.toInt(QProcessH::f_actual_expenses_type.name);
  const QString realNames[3] = {QStringLiteral("탁송료"), QStringLiteral("주차료"), QStringLiteral("물품료")};
  // Kinds count from 1 and the names from 0, so 2 selects realNames[1], "주차료". A value outside 1
  // to 3, such as 0, falls back to the first name, and the tag falls back to 1 with it.
  real->setText(realKind >= 1 && realKind <= 3 ? realNames[realKind - 1] : realNames[0]);
  real->setProperty("tag", realKind >= 1 && realKind <= 3 ? realKind : 1);
  const int notKind = r.toInt(QProcessH::f_extra_fares_type.name);
  const QString notNames[4] = {QStringLiteral("상하차"), QStringLiteral("대기료"), QStringLiteral("과적"),
                               QStringLiteral("기타")};
  // The same scheme with four kinds: 4 gives "기타", while 5 gives "상하차" with tag 1.
  notc->setText(notKind >= 1 && notKind <= 4 ? notNames[notKind - 1] : notNames[0]);
  notc->setProperty("tag", notKind >= 1 && notKind <= 4 ? notKind : 1);
}

void OrderAmountController::showWeightedFeeMark() {
  // Marks the total from the stored weighted fee alone, without calculating. RunOrderTotals styles
  // the same edit, so its next run replaces this colour.
  pan_amt_choice->DBEdit8->setStyleSheet(session().order.toInt64(QProcessH::f_cust_add_amt.name) != 0
                                             ? QStringLiteral("background: rgb(255, 202, 255)")
                                             : QStringLiteral("background: white"));
}

void OrderAmountController::hidePartnerLine() { pan_amt_choice->FlatPanel23->hide(); }

void OrderAmountController::showCompactFee() {
  OrderAmountPanel *amounts = pan_amt_choice;
  for (QWidget *n : QWidgetList{amounts->FlatPanel23, amounts->FlatPanel2, amounts->DBEdit11, amounts->FlatPanel31,
                                amounts->DBEdit8})
    n->hide();
  // The row of the total is hidden here, so the applied fee takes over its caption and stands as
  // the total. With FlatPanel31 hidden, its click no longer opens the weighted fee.
  amounts->FlatPanel27->setText(QStringLiteral("합계"));
}

void OrderAmountController::setMasked(bool masked) {
  pan_amt_choice->setAmountsMasked(masked);
  // The total has masking of its own because setAmountsMasked covers only the edits in
  // amountEdits.
  pan_amt_choice->DBEdit8->setMasked(masked);
}

void OrderAmountController::focusField(FrameField field) {
  switch (field) {
    case FrameField::BasicFee: pan_amt_choice->DBEdit56->setFocus(); break;
    case FrameField::AppliedFee: pan_amt_choice->DBEdit15->setFocus(); break;
    case FrameField::Total: pan_amt_choice->DBEdit8->setFocus(); break;
    default: break;
  }
}

AmountChoices OrderAmountController::choices() const {
  AmountChoices c;
  // A missing tag would read as 0. showLoadedOrder gives both buttons a tag of at least 1, so it
  // should have run before the choices are used.
  c.realCostKind = pan_amt_choice->btnRealCost->property("tag").toInt();
  c.notCostKind = pan_amt_choice->btnNotCost->property("tag").toInt();
  c.surchargeIndex = FC_101->currentIndex();
  c.surchargeText = FC_101->currentText();
  return c;
}

void OrderAmountController::hidePanels() {
  for (QWidget *x : QWidgetList{pan_cust_add, pnRealCost, pnNotCost})
    if (x) x->hide();
}

}  // namespace drav
