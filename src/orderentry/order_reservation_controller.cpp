/*
 * Builds the reservation row, its time panel and the notices and payment row of the order form,
 * and keeps them in step with the session's order. Operator actions change session().order and
 * then mostly emit recordChanged, while the show methods go the other way and paint the widgets
 * from the record or from values handed in. buildReservation and buildPostRow must run before
 * buildTimePanel and bindClicks, which connect the widgets those two create. painting_ stops a
 * repaint of the date picker from being taken for an operator's choice. The message ticks are not
 * written to the record here; choices() reads them off the widgets.
 */
#include "orderentry/order_reservation_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/tables/order_tables.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/driver_texts.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_reservation.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_edits.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace drav {

namespace {

using frame::button;
using frame::label;
using frame::make;

// Only the text "01", blanks around it ignored, counts as on; "00" or an empty text is off.
bool yn01(const OrderRecord &r, const char *col) { return r.str(QLatin1String(col)).trimmed() == QLatin1String("01"); }

}  // namespace

// The widget pointers stay null until the build methods have run, so the show methods, choices()
// and hidePanels() may be called only after them.
OrderReservationController::OrderReservationController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// ---------------------------------------------------------------- construction

void OrderReservationController::buildReservation(QBoxLayout *row, QWidget *parent) {
  OrderReservationRow &r = reservation;
  r.CheckBox_Reserve = make<QCheckBox>("CheckBox_Reserve", parent);
  r.CheckBox_Reserve->setText(QStringLiteral("예약"));
  row->addWidget(r.CheckBox_Reserve);
  // Pointers to the row's members let one loop create the three edits. The three arrays are
  // matched by index and must keep the same order.
  TDBEdit **edits[] = {&r.DBEdit_ResvDate, &r.DBEdit_ResvTime, &r.DBEdit_ResvAlm};
  const char *const names[] = {"DBEdit_ResvDate", "DBEdit_ResvTime", "DBEdit_ResvAlm"};
  // Each edit as wide as the text it holds: the date, the time and the alarm minutes.
  const char *const widest[] = {"0000-00-00", "00:00", "000"};
  for (int i = 0; i < 3; ++i) {
    auto *e = *edits[i] = new TDBEdit(parent);
    e->setObjectName(QLatin1String(names[i]));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1String(widest[i])) + 12);  // text and frame
    row->addWidget(e);
    ctx_.edits.bind(e);
  }
  // The date picker beside the date edit only opens its calendar; the edit shows the date.
  auto *planner = r.PlannerDatePicker5 = make<QDateEdit>("PlannerDatePicker5", parent);
  planner->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  planner->setCalendarPopup(true);
  // Set before buildTimePanel connects dateChanged, so this first date does not reach
  // PlannerDatePicker5Change.
  planner->setDate(Clock::today());
  // Leaves little more than the drop-down arrow: with a scroll bar extent of 17 the picker is 25
  // pixels wide.
  planner->setFixedWidth(planner->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  row->addWidget(planner);
}

void OrderReservationController::buildPostRow(QBoxLayout *entry, QWidget *parent) {
  OrderPostRow &p = postRow;
  auto *misc = p.FlatPanel13 = make<QWidget>("FlatPanel13", parent);
  auto *ml = new QHBoxLayout(misc);
  ml->setContentsMargins(0, 0, 0, 0);
  // The three message ticks share a panel so that they can be enabled or disabled together: Qt
  // disables children with their parent.
  p.pan_SMS_option = make<QWidget>("pan_SMS_option", misc);
  auto *sl = new QHBoxLayout(p.pan_SMS_option);
  sl->setContentsMargins(0, 0, 0, 0);
  // Matched by index with names and captions: index 1 creates chk_BAECHA with the second caption.
  QCheckBox **ticks[] = {&p.chk_FiNiSH, &p.chk_BAECHA, &p.chk_PICK};
  const char *const names[] = {"chk_FiNiSH", "chk_BAECHA", "chk_PICK"};
  const char *const captions[] = {"완료", "배차", "픽업"};
  for (int i = 0; i < 3; ++i) {
    auto *c = *ticks[i] = make<QCheckBox>(names[i], p.pan_SMS_option);
    c->setText(QString::fromUtf8(captions[i]));
    sl->addWidget(c);
  }
  ml->addWidget(p.pan_SMS_option);
  p.CheckBox9 = make<QCheckBox>("CheckBox9", misc);
  p.CheckBox9->setText(QStringLiteral("추가오더"));
  ml->addWidget(p.CheckBox9);
  p.CheckBox_CardDrv = make<QCheckBox>("CheckBox_CardDrv", misc);
  p.CheckBox_CardDrv->setText(QStringLiteral("카드단말기"));
  ml->addWidget(p.CheckBox_CardDrv);
  p.cb_e_cust_Sms = make<QCheckBox>("cb_e_cust_Sms", misc);
  p.cb_e_cust_Sms->setText(QStringLiteral("SMS"));
  ml->addWidget(p.cb_e_cust_Sms);
  p.XiButton8 = button("XiButton8", QStringLiteral("카드결제"), misc, ml);
  p.DBEdit1 = new TDBEdit(misc);
  p.DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
  ml->addWidget(p.DBEdit1);
  ctx_.edits.bind(p.DBEdit1);
  p.FlatButton3 = button("FlatButton3", QStringLiteral("화물전환"), misc, ml);
  p.Label5 = label("Label5", QStringLiteral("Check Off"), misc, ml);
  entry->addWidget(misc);
}

void OrderReservationController::buildTimePanel() {
  OrderReservationRow &r = reservation;
  // The reservation: the tick, the date picker, and the time panel opened by the time edit.
  connect(r.CheckBox_Reserve, &QCheckBox::clicked, this, [this] { CheckBox_ReserveClick(); });
  connect(r.PlannerDatePicker5, &QDateEdit::dateChanged, this, [this] {
    if (!painting_) PlannerDatePicker5Change();
  });
  ctx_.edits.clearOnDoubleClick(r.DBEdit_ResvTime);
  r.DBEdit_ResvTime->installEventFilter(this);
  // A child of the frame's area but in no layout, so it floats over the other widgets at the place
  // DBEdit_ResvTimeEnter moves it to.
  r.pan_time = new QFrame(ctx_.area);
  r.pan_time->setObjectName(QStringLiteral("pan_time"));
  r.pan_time->setFrameShape(QFrame::Box);
  r.pan_time->setAutoFillBackground(true);
  auto *row = new QHBoxLayout(r.pan_time);
  row->setContentsMargins(4, 4, 4, 4);
  r.ComboBox4 = new QComboBox(r.pan_time);
  r.ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
  // One entry for each hour, so the list position equals the hour: position 9 shows "09".
  for (int h = 0; h < 24; ++h) r.ComboBox4->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
  r.ComboBox4->setCurrentIndex(12);
  r.ComboBox5 = new QComboBox(r.pan_time);
  r.ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
  // Steps of ten minutes, 00 to 50, so the position is the minutes divided by ten: "30" is at
  // position 3.
  for (int m = 0; m < 60; m += 10) r.ComboBox5->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  r.XiButton45 = new QPushButton(QStringLiteral("OK"), r.pan_time);
  r.XiButton45->setObjectName(QStringLiteral("XiButton45"));
  row->addWidget(r.ComboBox4);
  row->addWidget(new QLabel(QStringLiteral("시"), r.pan_time));
  row->addWidget(r.ComboBox5);
  row->addWidget(new QLabel(QStringLiteral("분"), r.pan_time));
  row->addWidget(r.XiButton45);
  r.pan_time->adjustSize();
  // Hidden explicitly, as a child widget would otherwise appear together with its parent.
  r.pan_time->hide();
  connect(r.XiButton45, &QPushButton::clicked, this, [this] { XiButton45Click(); });
}

void OrderReservationController::bindClicks() {
  connect(postRow.FlatButton3, &QPushButton::clicked, this, &OrderReservationController::layoutSwitchClicked);
  connect(postRow.XiButton8, &QPushButton::clicked, this, &OrderReservationController::cardPaymentRequested);
  // QLabel has no clicked signal, so eventFilter treats the release of the left button over it as
  // the click.
  postRow.Label5->installEventFilter(this);
  reservation.DBEdit_ResvAlm->installEventFilter(this);
}

// Returns false for nearly everything, so the watched widgets still handle their events
// themselves. Only the double click on the alarm edit is consumed, which keeps the edit's own
// double-click handling from running after the reset. A widget gets here only if
// installEventFilter was called for it: the time edit in buildTimePanel, the label and the alarm
// edit in bindClicks.
bool OrderReservationController::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched == reservation.DBEdit_ResvTime) DBEdit_ResvTimeEnter();
      return false;
    case QEvent::FocusOut:
      if (watched == reservation.DBEdit_ResvAlm) DBEdit_ResvAlmExit();
      return false;
    case QEvent::MouseButtonRelease:
      if (watched == postRow.Label5 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) Label5Click();
      return false;
    case QEvent::MouseButtonDblClick:
      if (watched == reservation.DBEdit_ResvAlm) {
        DBEdit_ResvAlmDblClick();
        return true;
      }
      return false;
    default: return false;
  }
}

// ---------------------------------------------------------------- handlers

void OrderReservationController::CheckBox_ReserveClick() {
  if (!session().RowOpen) return;
  // The record takes the new state before codeButtonsRequested goes out, so a repaint of that row
  // set off by the signal already finds it there.
  SetReserved(session().order, reservation.CheckBox_Reserve->isChecked());
  emit codeButtonsRequested(0);
  ApplyReservationMarks(session().order);
  emit recordChanged();
}

// Takes over the picked date only for an order already marked as reserved, then leads the operator
// on to the time. Giving the time edit the focus opens the panel through eventFilter; an edit that
// already has the focus gets no new FocusIn, so the panel is then opened directly.
void OrderReservationController::PlannerDatePicker5Change() {
  OrderSession &s = session();
  if (!s.RowOpen || s.order.str(QProcessH::f_reserve.name).trimmed() != QLatin1String("01")) return;
  // Stored in the same yyyy-MM-dd form that showCodeStates parses when it sets the picker.
  s.order.setValue(QProcessH::f_resv_date.name,
                   reservation.PlannerDatePicker5->date().toString(QStringLiteral("yyyy-MM-dd")));
  emit recordChanged();
  // The time edit opens the time panel when it takes the focus.
  if (reservation.DBEdit_ResvTime->hasFocus())
    DBEdit_ResvTimeEnter();
  else
    reservation.DBEdit_ResvTime->setFocus();
}

void OrderReservationController::DBEdit_ResvTimeEnter() {
  if (!session().RowOpen) return;
  OrderReservationRow &r = reservation;
  r.pan_time->move(145, 435);
  r.pan_time->show();
  // Brings the panel in front of its siblings, which could otherwise cover it.
  r.pan_time->raise();
  // The pair holds list positions, not hour and minutes: 14:30 is at positions 14 and 3. When no
  // pair comes back, the lists keep their last choice, at first 12:00.
  if (const auto items = ReservationTimeItems(session().order.str(QProcessH::f_resv_time.name))) {
    r.ComboBox4->setCurrentIndex(items->first);
    r.ComboBox5->setCurrentIndex(items->second);
  }
  // Takes the focus off the time edit, so that entering the edit again sends a new FocusIn and
  // reopens the panel.
  r.ComboBox4->setFocus();
}

void OrderReservationController::XiButton45Click() {
  if (!session().RowOpen) return;
  // Without a loaded company row the default is 0; the test must come first because element 0 of
  // an empty list may not be read.
  const int companyDefault = App().ComInitVals.isEmpty() ? 0 : App().ComInitVals[0].F_resv_order_auto;
  // The shown texts are passed on, not the positions: "14" and "30" for half past two. The marks
  // are applied afterwards because they work on the record with the new time in it.
  ConfirmReservationTime(session().order, reservation.ComboBox4->currentText(), reservation.ComboBox5->currentText(),
                         companyDefault);
  ApplyReservationMarks(session().order);
  reservation.pan_time->hide();
  emit recordChanged();
}

// Resets the alarm to "0" without applying the marks; that follows in DBEdit_ResvAlmExit when the
// edit loses the focus.
void OrderReservationController::DBEdit_ResvAlmDblClick() {
  if (!session().RowOpen) return;
  session().order.setValue(QProcessH::f_reserve_alarm.name, QStringLiteral("0"));
  emit recordChanged();
}

// The marks are applied once on leaving the edit, not while the operator types. The event filter
// runs before the edit's own FocusOut handling, so this works with what the record holds at that
// moment.
void OrderReservationController::DBEdit_ResvAlmExit() {
  if (!session().RowOpen) return;
  ApplyReservationMarks(session().order);
  emit recordChanged();
}

void OrderReservationController::Label5Click() {
  if (!session().RowOpen) return;
  // The toggle returns the state to show, so the label is repainted straight from it, without
  // recordChanged.
  showLimitCheck(ToggleAmountLimitCheck(session().order));
}

// ---------------------------------------------------------------- what the frame shows here

void OrderReservationController::showCodeStates(const CodeButtonStates &st) {
  // A counter, so that nested paints stay guarded until the outermost ends. It must be lowered on
  // every way out, or the picker would ignore the operator's choices from then on.
  ++painting_;
  OrderReservationRow &r = reservation;
  r.CheckBox_Reserve->setChecked(st.reserveTicked);
  const QColor reserved(kReservedDateColour);
  r.DBEdit_ResvDate->setStyleSheet(
      st.reserveTicked
          ? QStringLiteral("background: rgb(%1, %2, %3)").arg(reserved.red()).arg(reserved.green()).arg(reserved.blue())
          : QStringLiteral("background: white"));
  for (QWidget *name : QWidgetList{r.DBEdit_ResvDate, r.DBEdit_ResvTime, r.DBEdit_ResvAlm, r.PlannerDatePicker5})
    name->setEnabled(st.reserveTicked);
  // The picker shows the reservation date, else today.
  const QDate d =
      QDate::fromString(session().order.str(QProcessH::f_resv_date.name).trimmed(), QStringLiteral("yyyy-MM-dd"));
  // An empty or unreadable date falls back to today for display only. Without the painting_ guard,
  // this call would write today's date into a reserved order that has none.
  r.PlannerDatePicker5->setDate(d.isValid() ? d : Clock::today());
  postRow.CheckBox_CardDrv->setChecked(st.cardTerminalOnly);
  --painting_;
}

// Only ever ticks the box; for an order that is not a flagged copy it stays as it was.
void OrderReservationController::showNewOrder(bool copied) {
  // A copy of an order with the additional-order flag keeps "추가오더" ticked.
  if (copied && session().CallData.CopyFlag) postRow.CheckBox9->setChecked(true);
}

// Reads the flags directly from the record, where showCodeStates gets the tick handed in. The
// picker's date is left alone, so painting_ is not needed here.
void OrderReservationController::showOpenedOrder() {
  const OrderRecord &r = session().order;
  OrderReservationRow &res = reservation;
  // Reservation edits only for a reserved order.
  const bool reserved = yn01(r, "f_reserve");
  for (QWidget *n : QWidgetList{res.DBEdit_ResvDate, res.PlannerDatePicker5, res.DBEdit_ResvTime, res.DBEdit_ResvAlm})
    n->setEnabled(reserved);
  res.CheckBox_Reserve->setChecked(reserved);
  // Message ticks of finish, dispatch and pickup, the card terminal, the arrival's message.
  postRow.chk_FiNiSH->setChecked(yn01(r, "F_SMS"));
  postRow.chk_BAECHA->setChecked(yn01(r, "F_SMS_B"));
  postRow.chk_PICK->setChecked(yn01(r, "F_SMS_P"));
  postRow.CheckBox_CardDrv->setChecked(yn01(r, "f_card_drv_only"));
  postRow.cb_e_cust_Sms->setChecked(yn01(r, "f_e_cust_sms"));
}

void OrderReservationController::showLimitCheck(bool on) {
  postRow.Label5->setText(on ? QStringLiteral("Check On") : QStringLiteral("Check Off"));
  postRow.Label5->setStyleSheet(on ? QStringLiteral("background: rgb(255, 255, 128)")
                                   : QStringLiteral("background: rgb(255, 98, 21)"));
}

void OrderReservationController::enableChoices() {
  for (QWidget *x : QWidgetList{postRow.CheckBox9, postRow.pan_SMS_option, reservation.CheckBox_Reserve})
    x->setEnabled(true);
}

// Pairs each rule name with its widget; the names equal the object names set when the widgets were
// built.
QList<std::pair<const char *, QWidget *>> OrderReservationController::ruleWidgets() const {
  return {
      {"pan_SMS_option", postRow.pan_SMS_option},
      {"CheckBox_Reserve", reservation.CheckBox_Reserve},
      {"CheckBox9", postRow.CheckBox9},
      {"FlatButton3", postRow.FlatButton3},
  };
}

// Disabling the card terminal tick does not clear it: choices() still reports it when it is set.
void OrderReservationController::setCardAvailable(bool available) {
  postRow.XiButton8->setEnabled(available);
  postRow.CheckBox_CardDrv->setEnabled(available);
}

// Replaces the ticks made so far with those of the applied customer. The record is not touched.
void OrderReservationController::showCustomer(const CustomerApplyResult &res) {
  postRow.chk_FiNiSH->setChecked(res.chkFinish);
  postRow.chk_BAECHA->setChecked(res.chkDispatch);
  postRow.chk_PICK->setChecked(res.chkPickup);
  postRow.cb_e_cust_Sms->setChecked(res.arrivalSms);
}

// The caption names the layout a press leads to, not the one shown; the tag tells the current one,
// 1 for freight.
void OrderReservationController::showLayoutSwitch(bool freight) {
  postRow.FlatButton3->setText(freight ? QStringLiteral("퀵전환") : QStringLiteral("화물전환"));
  postRow.FlatButton3->setProperty("tag", freight ? 1 : 0);
}

void OrderReservationController::setMasked(bool masked) {
  postRow.DBEdit1->setVisible(!masked);
  for (TDBEdit *n : {reservation.DBEdit_ResvDate, reservation.DBEdit_ResvTime, reservation.DBEdit_ResvAlm})
    n->setMasked(masked);
}

// Requests for fields kept elsewhere are ignored, just as OrderSaveController::focusField ignores
// those that are not its own.
void OrderReservationController::focusField(FrameField field) {
  if (field == FrameField::ReservationDate) reservation.DBEdit_ResvDate->setFocus();
}

NoticeChoices OrderReservationController::choices() const {
  NoticeChoices c;
  c.finishSms = postRow.chk_FiNiSH->isChecked();
  c.dispatchSms = postRow.chk_BAECHA->isChecked();
  c.pickupSms = postRow.chk_PICK->isChecked();
  c.cardTerminal = postRow.CheckBox_CardDrv->isChecked();
  c.arrivalSms = postRow.cb_e_cust_Sms->isChecked();
  // The one choice that also needs its box enabled: a tick left on a disabled box must not ask for
  // a further order after the save.
  c.additionalOrder = postRow.CheckBox9->isChecked() && postRow.CheckBox9->isEnabled();
  return c;
}

void OrderReservationController::prepareCard() {
  // Hidden without a company row or with a limit of 0 or less; while hidden, the label gets no
  // clicks, so the check cannot be toggled.
  postRow.Label5->setVisible(!App().ComInitVals.isEmpty() && App().ComInitVals[0].f_grid_amt_limit > 0);
}

void OrderReservationController::hidePanels() { reservation.pan_time->hide(); }

}  // namespace drav
