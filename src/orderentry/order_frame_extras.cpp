// The fee area's small controls of the order-entry frame: the surcharge kinds and the surcharge
// amount panel, the kinds of the two extra amounts, "추천", the data check before a save, the
// partner platform's price of the route and the row's defaults before it is posted.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/share_agreement.h"
#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_confirm_dialog.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_extra_panels.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_option_rows.h"
#include "platform/geocoding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace drav {

namespace {

// Runs a handler on a click of a widget that is no button (the "할증/수수료" caption).
class ClickFilter : public QObject {
 public:
  ClickFilter(QObject *parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease) onClick_();
    return false;
  }

 private:
  std::function<void()> onClick_;
};

// A pop-up panel at a place in the frame, moved up or left as far as it needs to stay inside.
void PlaceInside(QWidget *panel, QPoint at, const QWidget *frame) {
  const QSize room = frame->size() - panel->size();
  panel->move(qBound(0, at.x(), qMax(0, room.width())), qBound(0, at.y(), qMax(0, room.height())));
}

QString SelectedComNo() {
  if (App().CurComIndex < 0 || App().CurComIndex >= App().ComInfoList.size()) return {};
  return App().ComInfoList[App().CurComIndex].f_com_no.str().left(4);
}

}  // namespace

void Tframe_S2A1::FillAddCostKinds() {
  FC_101->clear();
  FC_101->addItems(SurchargeKinds());
}

void Tframe_S2A1::buildExtraPanels() {
  OrderAmountPanel *amounts = pan_amt_choice;
  pnAmtExtra = new SurchargeAmountPanel(this);
  pnRealCost = new ExpenseKindPanel(QStringLiteral("pnRealCost"), QStringLiteral("실비선택"), RealCostChoices(), this);
  pnNotCost = new ExpenseKindPanel(QStringLiteral("pnNotCost"), QStringLiteral("비실비선택"), NotCostChoices(), this);
  amounts->FlatPanel4->installEventFilter(new ClickFilter(amounts->FlatPanel4, [this] { FlatPanel4Click(); }));
  connect(pnAmtExtra->btnExtraAmtOk, &QPushButton::clicked, this, &Tframe_S2A1::btnExtraAmtOkClick);
  connect(pnAmtExtra->edExtraAmt, &QLineEdit::returnPressed, this, &Tframe_S2A1::btnExtraAmtOkClick);
  connect(pnAmtExtra->btnExtraAmtCancel, &QPushButton::clicked, this, &Tframe_S2A1::btnExtraAmtCancelClick);
  connect(pnAmtExtra->btnExtraAmtClose, &QPushButton::clicked, this, &Tframe_S2A1::btnExtraAmtCancelClick);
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
      HidePanels();
      pnRealCost->hide();
      pnNotCost->hide();
    });
  connect(amounts->FlatButton70, &QPushButton::clicked, this, &Tframe_S2A1::FlatButton70Click);
}

void Tframe_S2A1::FlatPanel4Click() {
  if (!session_.RowOpen) return;
  pnAmtExtra->edExtraAmt->setText(
      QLocale(QLocale::English).toString(session_.order.toInt64(QStringLiteral("f_extra_amt"))));
  const QPoint corner = pan_amt_choice->mapTo(this, QPoint(0, 0));
  PlaceInside(pnAmtExtra, corner + QPoint(-20, 20), this);
  pnAmtExtra->show();
  pnAmtExtra->raise();
  pnAmtExtra->edExtraAmt->setFocus();
  pnAmtExtra->edExtraAmt->selectAll();
}

void Tframe_S2A1::btnExtraAmtOkClick() {
  pnAmtExtra->hide();
  if (session_.RowOpen) {
    // A text that is no whole number is refused with the weighted-fee list's message; the amount
    // stays as it was.
    const QString typed = pnAmtExtra->edExtraAmt->text();
    if (const std::optional<qint64> amount = ExtraAmountOfText(typed))
      session_.order.setValue(QStringLiteral("f_extra_amt"), *amount);
    else
      ShowError(NotAWholeNumberText(typed));
  }
  CalcOrderTotals(0);
}

void Tframe_S2A1::btnExtraAmtCancelClick() { pnAmtExtra->hide(); }

void Tframe_S2A1::btnRealCostClick(QWidget *sender) {
  if (!sender) return;
  if (pnNotCost->isVisible()) pnNotCost->hide();
  const QPoint at = sender->mapTo(this, QPoint(0, 0));
  PlaceInside(pnRealCost, at + QPoint(-10, 50), this);
  pnRealCost->show();
  pnRealCost->raise();
}

void Tframe_S2A1::btnNotCostClick(QWidget *sender) {
  if (!sender) return;
  if (pnRealCost->isVisible()) pnRealCost->hide();
  const QPoint at = sender->mapTo(this, QPoint(0, 0));
  PlaceInside(pnNotCost, at + QPoint(-10, 50), this);
  pnNotCost->show();
  pnNotCost->raise();
}

void Tframe_S2A1::FlatPanel94Click(QPushButton *sender) {
  if (!sender) return;
  const int tag = sender->property("tag").toInt();
  pan_amt_choice->btnRealCost->setText(RealCostKindName(tag));
  pan_amt_choice->btnRealCost->setProperty("tag", tag);
  pnRealCost->hide();
}

void Tframe_S2A1::FlatPanel99Click(QPushButton *sender) {
  if (!sender) return;
  const int tag = sender->property("tag").toInt();
  pan_amt_choice->btnNotCost->setText(NotCostKindName(tag));
  pan_amt_choice->btnNotCost->setProperty("tag", tag);
  pnNotCost->hide();
}

void Tframe_S2A1::FlatButton70Click() {
  if (!session_.RowOpen) return;
  const TCallData &call = session_.CallData;
  RecommendFeeInput in;
  in.selectedComNo = SelectedComNo();
  in.callComNo = call.ComNo.str();
  in.callComsNo = call.ComsNo.str();
  in.settings = EntryEnv().fee;
  in.today = Clock::today();
  in.geo = &NaverGeoLib();
  in.confirmRemeasure = [this] {
    return Prompts().ask(PromptKind::YesNo, kRemeasureQuestion, QStringLiteral("확인"), this) == PromptAnswer::Yes;
  };
  switch (RecommendFee(lookupDb(), session_.order, in)) {
    case RecommendOutcome::Declined: return;
    case RecommendOutcome::NoRoute: ErrorMessage(7, true); return;
    case RecommendOutcome::Distance: break;
    case RecommendOutcome::Fee: CalcOrderTotals(0); break;
  }
  UpdateDistance();
  ShowRecord();
}

bool Tframe_S2A1::CheckOrderData() {
  if (!session_.RowOpen) return false;
  if (GetCompanyShareKind(lookupDb(), SelectedComNo()) == 0) return false;
  return ConfirmOrderProblems(OrderDataProblems(session_.order, NaverGeoLib()), this);
}

void Tframe_S2A1::ShowPartnerPrice() {
  if (!session_.RowOpen) return;
  pan_amt_choice->edKmPrice->setText(
      PartnerPriceText(session_.order, shareClassOfSelected(), partnerPriceCache, EntryEnv().partnerOrderPrice));
}

void Tframe_S2A1::ADOQuery_A1BeforePost() {
  if (!session_.RowOpen) return;
  ApplyBeforePostDefaults(session_.order,
                          {cb_e_cust_Sms->isChecked(), FC_101->currentText(), optionRows.FC_103->currentIndex()});
}

}  // namespace drav
