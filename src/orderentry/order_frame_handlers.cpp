// The small handlers of the order-entry frame: the after-the-fact order date, the required-entry
// marker and its export-file panel, the round-trip tick and taking the driver off an order.
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/driver_texts.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_fee.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/order_window.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTimeEdit>

namespace drav {

// Turns entries on the order card into fields of session_.order and brings the derived texts and
// totals up to date. Via texts and the car tag are kept in session_ until BuildDriverPositionTexts
// merges them with the surcharge and round-trip entries and recalculates the totals. CalcOrderFee
// starts that chain after working out the fee, and the weighted-fee handlers finish with a
// recalculation of their own. The two build methods create the panels the handlers use, so they
// have to run first. Handlers that work on the order do nothing while no row is open.
void Tframe_S2A1::buildExportPanel() {
  FlatPanel285 = new ExportFilePanel(this);
  connect(FlatPanel44->FlatPanel283, &QPushButton::clicked, this,
          &Tframe_S2A1::FlatPanel283Click);
  connect(optionRows.CheckBox6, &QCheckBox::clicked, this, &Tframe_S2A1::CheckBox6Click);
  connect(FlatPanel6->FlatButton24, &QPushButton::clicked, this,
          &Tframe_S2A1::FlatButton24Click);
  // The via panel: Enter keeps the place on the side the side button shows, Escape closes it.
  auto *thr = optionRows.thr_pos;
  connect(thr, &QLineEdit::returnPressed, this, [this, thr] {
    QWidget *side = optionRows.XiButton_TS;
    // The chosen side is kept nowhere but in the button's style sheet, so this text has to match
    // the green set by the side buttons below. If the start button is not green, the text goes to
    // the end side.
    const bool start = side->styleSheet().contains(QStringLiteral("0, 255, 0"));
    (start ? session_.ViaStartText : session_.ViaEndText) = thr->text().trimmed();
    BuildDriverPositionTexts();
    optionRows.pan_Thr->hide();
  });
  // The widget context limits Escape to the time the edit has the focus. The panel closes without
  // storing what was typed.
  auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), thr, nullptr, nullptr, Qt::WidgetShortcut);
  connect(esc, &QShortcut::activated, this, [this] { optionRows.pan_Thr->hide(); });
  // The side buttons: the chosen side green, its stored via text in the edit.
  for (QPushButton *b : {optionRows.XiButton_TS, optionRows.XiButton_TE}) {
    connect(b, &QPushButton::clicked, this, [this, b, thr] {
      const bool start = b == optionRows.XiButton_TS;
      optionRows.XiButton_TS->setStyleSheet(start ? QStringLiteral("background: rgb(0, 255, 0)") : QString());
      optionRows.XiButton_TE->setStyleSheet(start ? QString() : QStringLiteral("background: rgb(0, 255, 0)"));
      // Switching sides replaces the edit's content with the stored text, so an entry not yet
      // confirmed with Enter is dropped.
      thr->setText(start ? session_.ViaStartText : session_.ViaEndText);
      thr->setFocus();
    });
  }
}

void Tframe_S2A1::CalcOrderFee() {
  if (!session_.RowOpen) return;
  const TCallData &call = session_.CallData;
  OrderFeeInput in = OrderFeeInputOfCall(call, App().companyScope(), App().ComInitVals);
  in.carRate = session_.Rates.F_car_rate;
  in.settings = EntryEnv().fee;
  in.services = EntryEnv().services;
  // The namespace is needed because the member of the same name hides the free function. The
  // result's flags then tell which displays to refresh.
  const OrderFeeResult res = drav::CalcOrderFee(lookupDb(), DRAVDB_Sub1, DRAVDB2, session_.order, call, in);
  // The car tag is rebuilt here, ahead of the drivers' texts below, because those read it from the
  // session. BuildCarTagText takes the vehicle from the order, not from the button, so caption and
  // tag are set separately.
  if (res.cargoRack) {
    auto *fb201 = optionRows.FB201;
    fb201->setText(kCargoRackCaption);
    fb201->setProperty("tag", kCargoRackTag);
    BuildCarTagText();
  }
  if (res.showReferenceFee) ShowReferenceFee();
  if (res.showCreditLimit) ShowCreditLimitDisplay();
  // What follows from the fee: the drivers' texts (with the totals), the distance display, the
  // automatic driver group and the partner platform's quote.
  BuildDriverPositionTexts();
  UpdateDistance();
  AutoDriverGroup();
  ShowPartnerPrice();
}

void Tframe_S2A1::ShowReferenceFee() {
  if (!session_.RowOpen) return;
  // The data module is looked up each time the finder is called; while there is none, the key
  // comes back empty.
  const CampaignKeyFinder finder = [](const QString &text) {
    return App().DRAV2_m_DM ? App().DRAV2_m_DM->FindCampaignKey(text) : QString();
  };
  QString selected;
  if (App().CurComIndex >= 0 && App().CurComIndex < App().ComInfoList.size()) selected = App().ComInfoList[App().CurComIndex].f_com_no.str();
  pan_amt_choice->FlatPanel15
      ->setText(ReferenceFeeText(lookupDb(), DRAVDB2, finder, session_.order, selected, EntryEnv().fee));
}

// Takes the basic fee into the order when its edit is left. With 10000 remembered and 12000
// entered, a user with f_x7 stores the standard fee, f_aply_amt becomes 12000, and 12000 is
// remembered before the totals are recalculated.
void Tframe_S2A1::BasicFeeExit(qint64 remembered) {
  if (!session_.RowOpen) return;
  const qint64 basic = session_.order.toInt64(QStringLiteral("f_amount"));
  if (basic > 0 && basic != remembered && App().CurUser.f_x7) {
    const StdFeeSaveOutcome o =
        SaveStdFee(lookupDb(), DRAVDB2, session_.order, QString::number(basic),
                   StdFeeKeysOfCall(session_.CallData, App().companyScope(), App().ComInitVals));
    // The area edits exist in two layouts, so the focus has to go to the block of the one on
    // screen: 0 for the full layout, 1 otherwise.
    const bool full = fullLayoutShown();
    switch (o) {
      case StdFeeSaveOutcome::Ended: return;
      // An area is needed first. Returning before the fee is remembered means the same amount
      // still counts as changed at the next exit, and the totals wait until then.
      case StdFeeSaveOutcome::FocusStartArea:
        (full ? blockEdit(0, 1, 6) : blockEdit(1, 1, 6))->setFocus();
        return;
      case StdFeeSaveOutcome::FocusArrivalArea:
        (full ? blockEdit(0, 2, 6) : blockEdit(1, 2, 6))->setFocus();
        return;
      default: pan_amt_choice->DBEdit8->setFocus(); break;
    }
  }
  // An applied amount that differs from the basic fee survives an unchanged exit: 15000 stays
  // beside a basic fee of 10000. It is overwritten when the basic fee changed or when it is zero
  // or less.
  if (basic > 0 && (session_.order.toInt64(QStringLiteral("f_aply_amt")) <= 0 || basic != remembered))
    session_.order.setValue(QStringLiteral("f_aply_amt"), basic);
  // The fee is handled: leaving the edit again without a change stores nothing more.
  RememberedBasicFee = basic;
  CalcOrderTotals(0);
}

// Stores the tag in the session without rebuilding the drivers' texts, so a caller that needs them
// current has to call BuildDriverPositionTexts afterwards.
void Tframe_S2A1::BuildCarTagText() {
  if (!session_.RowOpen) return;
  session_.CarTagText1 = CarTagText(session_.order.str(QStringLiteral("f_car")).trimmed(),
                                           session_.order.str(QStringLiteral("f_car_code")).trimmed());
  RefreshOrderMethod(session_.order);
}

// Combines the session's texts with the current state of the surcharge box and the round-trip
// tick, which are read from the widgets. It recalculates the totals itself, so callers need not do
// so.
void Tframe_S2A1::BuildDriverPositionTexts() {
  if (!session_.RowOpen) return;
  DriverTextInput in;
  in.carTag = session_.CarTagText1;
  in.startVia = session_.ViaStartText;
  in.arrivalVia = session_.ViaEndText;
  auto *fc101 = FC_101;
  in.surchargeIndex = fc101->currentIndex();
  in.surchargeText = fc101->currentText();
  in.roundTripTicked = optionRows.CheckBox6->isChecked();
  drav::BuildDriverPositionTexts(session_.order, in);
  CalcOrderTotals(0);
}

void Tframe_S2A1::buildWeightedFeePanel() {
  pan_cust_add = new WeightedFeePanel(this);
  connect(pan_cust_add->custBtn0, &QPushButton::clicked, this, &Tframe_S2A1::custBtn0Click);
  connect(pan_cust_add->AdvGlassButton19, &QPushButton::clicked, this, &Tframe_S2A1::AdvGlassButton19Click);
  // Enter in the list applies; leaving it previews the customer's total.
  QLineEdit *listEdit = pan_cust_add->ComboBox3->lineEdit();
  connect(listEdit, &QLineEdit::returnPressed, this, &Tframe_S2A1::custBtn0Click);
  // Qt emits editingFinished on Enter as well as on leaving, so Enter runs custBtn0Click and the
  // preview too.
  connect(listEdit, &QLineEdit::editingFinished, this, &Tframe_S2A1::ComboBox3Exit);
  pan_amt_choice->FlatPanel31->installEventFilter(this);
}

namespace {

// The amount of a text with thousands separators; nothing for a text that is no whole number (the
// platform's conversion message is shown).
std::optional<qint64> WholeNumberOf(const QString &text) {
  QString t = text.trimmed();
  // Commas are dropped wherever they stand, so "12,500" gives 12500. Empty text or "12.5" fails
  // the conversion and gives nothing.
  t.remove(QLatin1Char(','));
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (ok) return v;
  ShowError(QStringLiteral("'%1' is not a valid integer value").arg(t));
  return std::nullopt;
}

// The locale is fixed to English so that the separator is a comma on any system, which is what
// WholeNumberOf removes.
QString Grouped(qint64 v) { return QLocale(QLocale::English).toString(v); }

}  // namespace

void Tframe_S2A1::FlatPanel31DblClick() {
  if (!session_.RowOpen) return;
  if (!App().ComInfoList.isEmpty() && EntryEnv().weightedFeeDisabledCompanies.contains(App().ComInfoList[0].f_com_no.str()))
    return;
  if (session_.order.toInt64(QStringLiteral("f_tot_amt")) == 0) return;
  // Has to precede show(): custBtn0Click uses the same call to finish with this panel, so
  // afterwards it could put the panel away again.
  if (Host) Host->HideFramePanels();
  WeightedFeePanel *panel = pan_cust_add;
  const QString weighted = Grouped(session_.order.toInt64(QStringLiteral("f_cust_add_amt")));
  pan_cust_add->ComboBox3->setCurrentText(weighted.isEmpty() ? QStringLiteral("0") : weighted);
  pan_cust_add->Edit4->setText(Grouped(session_.order.toInt64(QStringLiteral("f_cust_tot_amt"))));
  panel->show();
  panel->raise();
  pan_cust_add->ComboBox3->setFocus();
}

void Tframe_S2A1::custBtn0Click() {
  if (!session_.RowOpen) return;
  const std::optional<qint64> value = WholeNumberOf(pan_cust_add->ComboBox3->currentText());
  // An unreadable amount stops here with the order untouched and the panel still open for
  // correction.
  if (!value) return;
  if (*value == -1) {
    ShowInfo(QStringLiteral("가중요금의 값이 적절치 않습니다."));
    return;
  }
  session_.order.setValue(QStringLiteral("f_cust_add_amt"), *value);
  // With NewCustAddAmt off, the customer's total is read back from the preview edit. If that text
  // is no whole number, f_cust_tot_amt keeps its value.
  if (!Shell().IniOpts.NewCustAddAmt) {
    auto *preview = pan_cust_add->Edit4;
    const std::optional<qint64> total = WholeNumberOf(preview->text());
    if (total) session_.order.setValue(QStringLiteral("f_cust_tot_amt"), *total);
    preview->setText(Grouped(session_.order.toInt64(QStringLiteral("f_tot_amt")) + *value));
  }
  if (Host) Host->HideFramePanels();
  CalcOrderTotals(1);
}

// Takes the weighted fee off again: the list and the order go to zero, the old-style preview falls
// back to the plain total, and the totals are recalculated as after applying an amount.
void Tframe_S2A1::AdvGlassButton19Click() {
  if (!session_.RowOpen) return;
  pan_cust_add->ComboBox3->setCurrentText(QStringLiteral("0"));
  session_.order.setValue(QStringLiteral("f_cust_add_amt"), 0);
  if (!Shell().IniOpts.NewCustAddAmt)
    pan_cust_add->Edit4->setText(Grouped(session_.order.toInt64(QStringLiteral("f_tot_amt"))));
  if (Host) Host->HideFramePanels();
  CalcOrderTotals(1);
}

// Changes the preview alone and writes nothing to the order. With f_tot_amt at 20000 and 3000 in
// the list it shows "23,000".
void Tframe_S2A1::ComboBox3Exit() {
  if (!session_.RowOpen || Shell().IniOpts.NewCustAddAmt) return;
  const std::optional<qint64> value = WholeNumberOf(pan_cust_add->ComboBox3->currentText());
  if (!value) return;
  pan_cust_add->Edit4->setText(Grouped(session_.order.toInt64(QStringLiteral("f_tot_amt")) + *value));
}

void Tframe_S2A1::CheckBox1Click() {
  const bool past = FlatPanel44->CheckBox1->isChecked();
  auto *date = FlatPanel44->DateTimePicker1;
  auto *time = FlatPanel44->DateTimePicker2;
  date->setEnabled(past);
  time->setEnabled(past);
  time->setVisible(past);
  // Unticking puts today's date back, so an earlier date picked before does not linger in the
  // disabled edit.
  if (!past) date->setDate(Clock::today());
}

void Tframe_S2A1::FlatPanel283Click() { FlatPanel285->open(); }

void Tframe_S2A1::FlatPanel287Click(QPushButton *sender) { FlatPanel285->FlatPanel287Click(sender); }

void Tframe_S2A1::CheckBox6Click() {
  // The texts are rebuilt first, so that the redraw after it shows the new ones.
  BuildDriverPositionTexts();
  ShowRecord();
}

void Tframe_S2A1::FlatButton24Click() {
  if (!session_.RowOpen) return;
  // Anything but a yes leaves the driver on the order.
  if (!AskYesCancel(QStringLiteral("이미 운행기사가 정해진 오더입니다.\r\r변경전 기사와의 합의 여부를 꼭 확인 하십시요.")))
    return;
  OrderRecord &r = session_.order;
  for (const char *c : {"f_per_no", "f_e_per_set", "f_drv_nm", "f_drv_telnum", "f_per_ID", "f_drv_ID"})
    r.setValue(QLatin1String(c), QString());
  // These two get an empty QVariant, not the empty string used above, so they hold no value at
  // all. The changes stay in the row in memory; nothing is posted here.
  for (const char *c : {"f_drv_no", "f_e_per_no"}) r.setValue(QLatin1String(c), QVariant());
  r.setValue(QStringLiteral("f_e_per_no_charge"), QStringLiteral("0"));
  Edit1->clear();
  QWidget *name = FlatPanel6->pan_DRV_name_disp;
  // The phone label and the call button are hidden below, so the name moves to y 10 with height
  // 27, keeping its left edge and width.
  name->setGeometry(name->x(), 10, name->width(), 27);
  FlatPanel6->lbDrv_Tel->hide();
  FlatPanel6->btnCall_DrvTel->hide();
}

}  // namespace drav
