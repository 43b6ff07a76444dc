/*
 * Lets the operator count, calculate and pay out a customer's coupon orders, from a small box on
 * the customer card and a floating panel behind it. The box's lookup only shows figures. A payout
 * takes several steps: opening the panel disables the payout button, a calculation that finds
 * orders enables it, the button then asks a question, and only YES sends the payout. The lookup,
 * the calculation and the payout share the panel's period, payment and scope fields, and the last
 * two read them through filter(). The customer's record is asked from the host at each step. A
 * payout whose result stayed unknown is held between clicks and handed to the next attempt for the
 * same customer.
 */
#include "orderpanels/coupon_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/lookups/customer_lookups.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_record.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace drav {

using ui::button;
using ui::make;

namespace {

using C = QCustomer;

// The filled background matters for the frames that float over others (the management panel, the
// presets, the question): without it the widgets underneath would show through.
QFrame *framed(const char *name, QWidget *parent) {
  auto *f = make<QFrame>(name, parent);
  f->setFrameShape(QFrame::Box);
  f->setAutoFillBackground(true);
  return f;
}

QDateEdit *datePicker(const char *name, QWidget *parent) {
  auto *d = make<QDateEdit>(name, parent);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  d->setDate(Clock::today());
  return d;
}

// A maxLength of 0 leaves Qt's own limit in place.
QLineEdit *edit(const char *name, QWidget *parent, int maxLength = 0) {
  auto *e = make<QLineEdit>(name, parent);
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}

// Reads a whole number out of typed text. Surrounding blanks are ignored, and empty text, other
// characters or a value too large for an int give 0: " 4000 " becomes 4000, "12a" becomes 0.
int integerOf(const QString &text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

// Builds the widgets once and wires them. The panel is this object's parent, so the object goes
// with it. The frames that are not put into a layout (the box, the presets, the question, the
// management panel itself) get their size here and their position when they are needed.
CouponPanel::CouponPanel(QWidget *panel, QWidget *card, QLineEdit *Edit3, QLineEdit *Edit4, Host host)
    : QObject(panel), panel_(panel), card_(card), Edit3_(Edit3), Edit4_(Edit4), host_(std::move(host)) {
  // The box beside the card's figures: a child of the card rather than of its fields, so that it
  // answers while the fields are locked.
  box = make<QFrame>("FlatPanel_Coupon", card);
  auto *bl = new QHBoxLayout(box);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->setSpacing(2);
  bl->addWidget(new QLabel(QStringLiteral("쿠폰 내역 조회"), box));
  FlatSpeedButton4 = button("FlatSpeedButton4", QStringLiteral("조회"), box, bl);
  FlatSpeedButton2 = button("FlatSpeedButton2", QStringLiteral("관리"), box, bl);
  // Small buttons: the box stands in the card's last column.
  for (QPushButton *b : {FlatSpeedButton4, FlatSpeedButton2})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
  // No layout of the card manages the box, so it takes its size here, after the buttons got their
  // final widths. placeBox needs that height.
  box->adjustSize();
  // The card and Edit4 are watched for moves, resizes and showing, because the box has to follow
  // Edit4 by hand.
  card->installEventFilter(this);
  Edit4->installEventFilter(this);
  connect(FlatSpeedButton4, &QPushButton::clicked, this, &CouponPanel::FlatSpeedButton4Click);
  connect(FlatSpeedButton2, &QPushButton::clicked, this, &CouponPanel::FlatSpeedButton2Click);

  // "쿠폰 관리".
  FlatPanel1 = framed("FlatPanel1", panel);
  auto *root = new QVBoxLayout(FlatPanel1);
  root->setContentsMargins(4, 4, 4, 4);
  root->setSpacing(3);
  auto *title = new QHBoxLayout();
  title->addWidget(new QLabel(QStringLiteral("쿠폰 관리"), FlatPanel1), 1);
  FlatSpeedButton5 = button("FlatSpeedButton5", QStringLiteral("닫기"), FlatPanel1, title);
  root->addLayout(title);

  Calculation &c = calc;
  c.FlatPanel190 = framed("FlatPanel190", FlatPanel1);
  auto *cg = new QGridLayout(c.FlatPanel190);
  cg->setContentsMargins(4, 4, 4, 4);
  c.FlatEdit35 = edit("FlatEdit35", c.FlatPanel190);
  c.FlatEdit35->setText(QStringLiteral("4000"));
  cg->addWidget(c.FlatEdit35, 0, 0);
  cg->addWidget(new QLabel(QStringLiteral("원 이상"), c.FlatPanel190), 0, 1);
  c.PlannerDatePicker22 = datePicker("PlannerDatePicker22", c.FlatPanel190);
  cg->addWidget(c.PlannerDatePicker22, 0, 2);
  c.FlatButton19 = button("FlatButton19", QStringLiteral("▼"), c.FlatPanel190);
  c.FlatButton19->setFixedWidth(22);
  cg->addWidget(c.FlatButton19, 0, 3);
  cg->addWidget(new QLabel(QStringLiteral("이후 부터"), c.FlatPanel190), 0, 4);
  c.FlatComboBox38 = make<QComboBox>("FlatComboBox38", c.FlatPanel190);
  c.FlatComboBox38->addItems({QStringLiteral("전체"), QStringLiteral("현금"), QStringLiteral("신용")});
  cg->addWidget(c.FlatComboBox38, 1, 0);
  c.FlatComboBox1 = make<QComboBox>("FlatComboBox1", c.FlatPanel190);
  c.FlatComboBox1->addItems({QStringLiteral("선택고객"), QStringLiteral("소속그룹"), QStringLiteral("소속그룹전체")});
  cg->addWidget(c.FlatComboBox1, 1, 1, 1, 2);
  c.FlatButton2 = button("FlatButton2", QStringLiteral("금액계산"), c.FlatPanel190);
  cg->addWidget(c.FlatButton2, 1, 3, 1, 2);
  cg->addWidget(new QLabel(QStringLiteral("오더금액"), c.FlatPanel190), 2, 0);
  auto *sums = new QHBoxLayout();
  c.FlatEdit4 = edit("FlatEdit4", c.FlatPanel190);
  c.FlatEdit6 = edit("FlatEdit6", c.FlatPanel190);
  for (QLineEdit *e : {c.FlatEdit4, c.FlatEdit6}) {
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setText(QStringLiteral("0"));
  }
  sums->addWidget(c.FlatEdit4);
  sums->addWidget(new QLabel(QStringLiteral("건"), c.FlatPanel190));
  sums->addWidget(c.FlatEdit6);
  sums->addWidget(new QLabel(QStringLiteral("원"), c.FlatPanel190));
  cg->addLayout(sums, 2, 1, 1, 4);
  root->addWidget(c.FlatPanel190);
  // The presets frame is deliberately not added to the root layout: it opens on top of the panel,
  // and its showing and hiding must not shift the fields.
  c.FlatPanel9 = framed("FlatPanel9", FlatPanel1);
  auto *pl = new QVBoxLayout(c.FlatPanel9);
  pl->setContentsMargins(2, 2, 2, 2);
  const char *const presets[] = {"3개월 전", "6개월 전", "9개월 전"};
  for (int tag = 0; tag < 3; ++tag) {
    QPushButton *b = button("FlatButtonPreset", QString::fromUtf8(presets[tag]), c.FlatPanel9, pl);
    // The buttons are created under one shared name, and the tag makes each name unique:
    // FlatButtonPreset0 to FlatButtonPreset2.
    b->setObjectName(QStringLiteral("FlatButtonPreset%1").arg(tag));
    connect(b, &QPushButton::clicked, this, [this, tag] { presetClicked(tag); });
  }
  c.FlatPanel9->adjustSize();
  c.FlatPanel9->hide();

  Payout &p = payout;
  p.FlatPanel3 = framed("FlatPanel3", FlatPanel1);
  auto *pg = new QGridLayout(p.FlatPanel3);
  pg->setContentsMargins(4, 4, 4, 4);
  p.PlannerDatePicker1 = datePicker("PlannerDatePicker1", p.FlatPanel3);
  p.PlannerDatePicker2 = datePicker("PlannerDatePicker2", p.FlatPanel3);
  p.FlatEdit1 = edit("FlatEdit1", p.FlatPanel3, 6);
  p.FlatEdit2 = edit("FlatEdit2", p.FlatPanel3, 6);
  pg->addWidget(new QLabel(QStringLiteral("신청일자"), p.FlatPanel3), 0, 0);
  pg->addWidget(p.PlannerDatePicker1, 0, 1);
  pg->addWidget(p.FlatEdit1, 0, 2);
  pg->addWidget(new QLabel(QStringLiteral("처리일자"), p.FlatPanel3), 1, 0);
  pg->addWidget(p.PlannerDatePicker2, 1, 1);
  pg->addWidget(p.FlatEdit2, 1, 2);
  p.FlatSpinEditInteger1 = make<QSpinBox>("FlatSpinEditInteger1", p.FlatPanel3);
  // The spin box accepts 0, so both the calculation and the payout check for it and answer with a
  // notice.
  p.FlatSpinEditInteger1->setRange(0, 10000);
  p.FlatSpinEditInteger1->setValue(1);
  auto *count = new QHBoxLayout();
  count->addWidget(p.FlatSpinEditInteger1);
  count->addWidget(new QLabel(QStringLiteral("건 지급"), p.FlatPanel3));
  count->addWidget(new QLabel(QStringLiteral("지급액"), p.FlatPanel3));
  p.FlatEdit5 = edit("FlatEdit5", p.FlatPanel3);
  p.FlatEdit5->setText(QStringLiteral("0"));
  p.FlatEdit5->setAlignment(Qt::AlignRight);
  count->addWidget(p.FlatEdit5);
  count->addWidget(new QLabel(QStringLiteral("원"), p.FlatPanel3));
  pg->addLayout(count, 2, 0, 1, 3);
  p.FlatEdit7 = edit("FlatEdit7", p.FlatPanel3, 249);
  p.FlatEdit8 = edit("FlatEdit8", p.FlatPanel3, 20);
  p.FlatEdit9 = edit("FlatEdit9", p.FlatPanel3, 30);
  p.FlatEdit10 = edit("FlatEdit10", p.FlatPanel3, 30);
  pg->addWidget(new QLabel(QStringLiteral("비고"), p.FlatPanel3), 3, 0);
  pg->addWidget(p.FlatEdit7, 3, 1, 1, 2);
  pg->addWidget(new QLabel(QStringLiteral("은행명"), p.FlatPanel3), 4, 0);
  auto *bank = new QHBoxLayout();
  bank->addWidget(p.FlatEdit8);
  bank->addWidget(new QLabel(QStringLiteral("예금주"), p.FlatPanel3));
  bank->addWidget(p.FlatEdit9);
  pg->addLayout(bank, 4, 1, 1, 2);
  pg->addWidget(new QLabel(QStringLiteral("계좌번호"), p.FlatPanel3), 5, 0);
  pg->addWidget(p.FlatEdit10, 5, 1);
  p.XiButton75 = button("XiButton75", QStringLiteral("쿠폰지급처리"), p.FlatPanel3);
  pg->addWidget(p.XiButton75, 5, 2);
  root->addWidget(p.FlatPanel3);

  Question &q = question;
  q.FlatPanel8 = framed("FlatPanel8", FlatPanel1);
  auto *ql = new QVBoxLayout(q.FlatPanel8);
  q.Label1 = make<QLabel>("Label1", q.FlatPanel8);
  q.Label3 = make<QLabel>("Label3", q.FlatPanel8);
  ql->addWidget(q.Label1);
  ql->addWidget(q.Label3);
  auto *qb = new QHBoxLayout();
  q.XiButton1 = button("XiButton1", QStringLiteral("NO"), q.FlatPanel8, qb);
  q.XiButton2 = button("XiButton2", QStringLiteral("YES"), q.FlatPanel8, qb);
  ql->addLayout(qb);
  q.FlatPanel8->resize(240, 100);
  q.FlatPanel8->hide();

  // Sized only now, when the layout holds its contents. The floating frames were hidden before and
  // do not count towards it.
  FlatPanel1->adjustSize();
  FlatPanel1->hide();

  // Closing only hides the panel, so the cut-off date, the minimum amount and the bank fields are
  // still there when it is opened again.
  connect(FlatSpeedButton5, &QPushButton::clicked, FlatPanel1, &QWidget::hide);
  connect(c.FlatButton19, &QPushButton::clicked, this, &CouponPanel::FlatButton19Click);
  connect(c.FlatButton2, &QPushButton::clicked, this, &CouponPanel::FlatButton2Click);
  // Connected after the items were added. The first addItems selects index 0 and would otherwise
  // already run the handler and rewrite the note.
  connect(c.FlatComboBox1, &QComboBox::currentIndexChanged, this, &CouponPanel::FlatComboBox1Change);
  connect(p.XiButton75, &QPushButton::clicked, this, &CouponPanel::XiButton75Click);
  connect(q.XiButton1, &QPushButton::clicked, this, &CouponPanel::XiButton1Click);
  connect(q.XiButton2, &QPushButton::clicked, this, &CouponPanel::XiButton2Click);
  // The amounts are brought into plain integer form as soon as the operator leaves the field or
  // presses Enter. The calculation and YES repeat this before they read them.
  for (QLineEdit *e : {c.FlatEdit35, p.FlatEdit5})
    connect(e, &QLineEdit::editingFinished, this, [e] { rewriteAsInteger(e); });
  // Entering any field of the panel closes the presets.
  for (QWidget *w :
       QWidgetList{c.FlatEdit35, c.PlannerDatePicker22, c.FlatComboBox38, c.FlatComboBox1, p.PlannerDatePicker1,
                   p.PlannerDatePicker2, p.FlatEdit1, p.FlatEdit2, p.FlatSpinEditInteger1, p.FlatEdit5, p.FlatEdit7,
                   p.FlatEdit8, p.FlatEdit9, p.FlatEdit10})
    w->installEventFilter(this);
}

// Two separate duties: keeping the box beside Edit4, and closing the presets when a field of the
// panel gets the focus. The card and Edit4 are kept out of the second.
bool CouponPanel::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == card_ || watched == Edit4_) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show))
    placeBox();
  else if (event->type() == QEvent::FocusIn && watched != card_ && watched != Edit4_)
    calc.FlatPanel9->hide();
  // The events are only observed. Returning true would swallow them, and the watched fields would
  // miss their own focus and resize handling.
  return false;
}

// Puts the box 6 pixels right of Edit4, centred on its height. With Edit4 80 wide and 24 high and
// a box 20 high, it lands 86 to the right and 2 below Edit4's top left corner. A taller box gets a
// negative offset and sticks out evenly. mapTo requires Edit4 to be somewhere inside the card.
void CouponPanel::placeBox() {
  const QPoint at = Edit4_->mapTo(card_, QPoint(Edit4_->width() + 6, 0));
  box->move(at.x(), at.y() + (Edit4_->height() - box->height()) / 2);
  box->raise();
}

// Calling setText does not emit editingFinished, so the connection to that signal cannot trigger
// itself.
void CouponPanel::rewriteAsInteger(QLineEdit *e) { e->setText(QString::number(integerOf(e->text()))); }

// Collects the conditions for calculation and payout from the card and the panel's fields as they
// are now. Without a card the customer part keeps the defaults of CouponFilter.
CouponFilter CouponPanel::filter() const {
  CouponFilter f;
  const OrderRecord *card = host_.card ? host_.card() : nullptr;
  if (card) {
    f.custNo = card->toInt(C::f_cust_no.name);
    f.groupCode = card->str(C::f_group_code.name).trimmed();
    f.groupNo = card->toInt(C::f_group_cd.name);
    f.comNo = card->str(C::f_com_no.name).trimmed();
    f.comsNo = card->str(C::f_coms_no.name).trimmed();
  }
  // The list index is cast straight to the enum, so the order of the items added in the
  // constructor must match the order of the enumerators. An index of -1 (nothing selected) is
  // raised to 0. The same holds for the payments below.
  f.scope = static_cast<CouponScope>(qBound(0, calc.FlatComboBox1->currentIndex(), 2));
  f.payments = static_cast<CouponPayments>(qBound(0, calc.FlatComboBox38->currentIndex(), 2));
  f.since = calc.PlannerDatePicker22->date();
  f.minAmount = integerOf(calc.FlatEdit35->text());
  return f;
}

// Fills the card's two figures with the customer's order count and amount, using the period,
// payment and scope set in the management panel. It leaves the panel's own figures and the payout
// button alone.
void CouponPanel::FlatSpeedButton4Click() {
  const OrderRecord *card = host_.card ? host_.card() : nullptr;
  if (!card || !host_.db) return;
  // Zeroed before the query, so that a failed lookup does not leave the figures of an earlier one
  // standing.
  Edit3_->setText(QStringLiteral("0"));
  Edit4_->setText(QStringLiteral("0"));
  const int scope = calc.FlatComboBox1->currentIndex();
  // The group argument changes its meaning with the scope: index 1 passes the group code, the
  // other choices pass the group number as text.
  const QString group =
      scope == 1 ? card->str(C::f_group_code.name).trimmed() : QString::number(card->toInt(C::f_group_cd.name));
  // The limit comes from the host's settings here, not from the amount field of the panel. Without
  // settings it is 0.
  const int amountLimit = host_.couponSettings ? host_.couponSettings().second : 0;
  int count = 0;
  qint64 amount = 0;
  if (GetCouponOrderStats(*host_.db, card->toInt(C::f_cust_no.name), amountLimit, calc.FlatComboBox38->currentIndex(),
                          scope, group, calc.PlannerDatePicker22->date().toString(QStringLiteral("yyyy-MM-dd")), count,
                          amount)) {
    Edit3_->setText(QString::number(count));
    // The fixed English locale gives comma grouping whatever the system's language: 1234567
    // becomes "1,234,567".
    Edit4_->setText(QLocale(QLocale::English).toString(amount));
  }
}

// Opens the management panel for the current customer. The scope list is adjusted even without a
// card, but the panel is not shown then.
void CouponPanel::FlatSpeedButton2Click() {
  FlatPanel1->setEnabled(true);
  calc.FlatPanel9->hide();
  const OrderRecord *card = host_.card ? host_.card() : nullptr;
  // A group number of 0 means that the customer belongs to no group. The scope then falls back to
  // the customer alone and cannot be changed.
  const bool grouped = card && card->toInt(C::f_group_cd.name) != 0;
  if (!grouped) calc.FlatComboBox1->setCurrentIndex(0);
  calc.FlatComboBox1->setEnabled(grouped);
  if (!card) return;
  // The company's defaults the first time the panel opens in this window.
  if (!FlatPanel1->property("defaulted").toBool()) {
    const std::pair<int, int> s = host_.couponSettings ? host_.couponSettings() : std::pair<int, int>{0, 0};
    calc.PlannerDatePicker22->setDate(CouponSinceDate(Clock::today(), s.first));
    calc.FlatEdit35->setText(QString::number(CouponMinAmount(s.second)));
    // The mark is kept on the panel widget itself. Later openings skip the defaults, so a date or
    // amount the operator changed survives closing the panel.
    FlatPanel1->setProperty("defaulted", true);
  }
  FlatPanel1->move(96, 9);
  FlatPanel1->raise();
  FlatPanel1->show();
  // Unlike the cut-off date, both payout dates and times are set to the present at each opening.
  const QString now = Clock::now().toString(QStringLiteral("hh:mm"));
  for (QDateEdit *d : {payout.PlannerDatePicker1, payout.PlannerDatePicker2}) d->setDate(Clock::today());
  payout.FlatEdit1->setText(now);
  payout.FlatEdit2->setText(now);
  // Each opening demands a new calculation, since the customer may have changed after the last
  // one.
  payout.XiButton75->setEnabled(false);
}

void CouponPanel::FlatButton19Click() {
  calc.FlatPanel9->move(112, 2);
  calc.FlatPanel9->raise();
  calc.FlatPanel9->show();
}

// Counts back from today, not from the date now in the picker, so a second press gives the same
// date. A day the target month lacks becomes its last day: three months before 31 May is 28 or 29
// February.
void CouponPanel::presetClicked(int tag) {
  static const int months[] = {3, 6, 9, 18, 24};
  if (tag >= 0 && tag < 5) calc.PlannerDatePicker22->setDate(Clock::today().addMonths(-months[tag]));
  calc.FlatPanel9->hide();
}

// Hands the present note to CouponNoteForScope together with the new scope, so text the operator
// typed goes into the result's making. It also runs when opening the panel resets the scope to
// index 0.
void CouponPanel::FlatComboBox1Change() {
  payout.FlatEdit7->setText(CouponNoteForScope(
      payout.FlatEdit7->text(), static_cast<CouponScope>(qBound(0, calc.FlatComboBox1->currentIndex(), 2))));
}

// Locks or releases the calculation and payout fields together. They stay locked while a question
// or notice is open, so that what YES sends is what stood there when the question was asked.
void CouponPanel::setBoxesEnabled(bool on) {
  calc.FlatPanel190->setEnabled(on);
  payout.FlatPanel3->setEnabled(on);
}

// Turns the question frame into a message with a single wide button. The tag 1 tells
// XiButton1Click that a notice is being closed and not a question declined. XiButton75Click sets
// the width, tag, text and second button back before it asks.
void CouponPanel::showNotice(const QString &line1, const QString &line2) {
  Question &q = question;
  q.XiButton1->setFixedWidth(149);
  q.XiButton1->setProperty("tag", 1);
  q.XiButton1->setText(QStringLiteral("확  인"));
  q.XiButton2->hide();
  q.Label1->setText(line1);
  q.Label3->setText(line2);
  q.FlatPanel8->move(95, 92);
  q.FlatPanel8->raise();
  q.FlatPanel8->show();
}

// Counts the orders that match the filter and decides whether a payout may follow. The payout
// button is enabled only by a successful calculation with at least one order.
void CouponPanel::FlatButton2Click() {
  calc.FlatPanel9->hide();
  setBoxesEnabled(false);
  rewriteAsInteger(payout.FlatEdit5);
  rewriteAsInteger(calc.FlatEdit35);
  if (payout.FlatSpinEditInteger1->value() == 0) {
    showNotice(QStringLiteral("계산할 건수를 1건 이상으로"), QStringLiteral("설정해 주십시요."));
    return;  // the boxes stay locked until the notice is closed
  }
  // Disabled before the query, so that a failed one, or a missing database, cannot leave the
  // payout open on the strength of an earlier calculation.
  payout.XiButton75->setEnabled(false);
  const std::optional<CouponOrders> orders = host_.db ? CalculateCouponOrders(*host_.db, filter()) : std::nullopt;
  if (orders) {
    calc.FlatEdit4->setText(QString::number(orders->count));
    calc.FlatEdit6->setText(QLocale(QLocale::English).toString(orders->amount));
    payout.XiButton75->setEnabled(orders->count > 0);
  }
  setBoxesEnabled(true);
}

// Only asks. The payout itself is made in XiButton2Click, and until an answer is given the fields
// stay locked.
void CouponPanel::XiButton75Click() {
  calc.FlatPanel9->hide();
  setBoxesEnabled(false);
  if (payout.FlatSpinEditInteger1->value() <= 0) {
    showNotice(QStringLiteral("지급할 건수를 1건 이상으로"), QStringLiteral("설정해 주십시요."));
    return;
  }
  Question &q = question;
  q.XiButton1->setFixedWidth(73);
  q.XiButton1->setProperty("tag", 0);
  q.XiButton1->setText(QStringLiteral("NO"));
  q.XiButton2->show();
  // The number is the count from the last calculation, not the number in the spin box: 12
  // calculated orders give "12건의 오더를".
  q.Label1->setText(calc.FlatEdit4->text() + QStringLiteral("건의 오더를"));
  q.Label3->setText(QStringLiteral("지급처리하시겠습니까?"));
  q.FlatPanel8->move(95, 92);
  q.FlatPanel8->raise();
  q.FlatPanel8->show();
  // The focus starts on NO, so that a stray press of the space bar declines.
  q.XiButton1->setFocus();
}

// Serves both as NO of the question and as the confirmation of a notice. The fields are enabled
// first, because a disabled spin box would not take the focus. It goes there only after a notice,
// since the notices are about its value.
void CouponPanel::XiButton1Click() {
  calc.FlatPanel9->hide();
  setBoxesEnabled(true);
  question.FlatPanel8->hide();
  if (question.XiButton1->property("tag").toInt() == 1) payout.FlatSpinEditInteger1->setFocus();
}

// Makes the payout the operator confirmed, then unlocks the fields and reports the result.
void CouponPanel::XiButton2Click() {
  calc.FlatPanel9->hide();
  rewriteAsInteger(payout.FlatEdit5);
  rewriteAsInteger(calc.FlatEdit35);
  const OrderRecord *card = host_.card ? host_.card() : nullptr;
  // Stays empty when there is no card or no database, and is then treated as a failure further
  // down.
  std::optional<CouponPayoutResult> result;
  if (card && host_.db) {
    const Payout &w = payout;
    CouponPayout p;
    p.orders = w.FlatSpinEditInteger1->value();
    p.applied = w.PlannerDatePicker1->date();
    p.appliedTime = w.FlatEdit1->text();
    p.processed = w.PlannerDatePicker2->date();
    p.processedTime = w.FlatEdit2->text();
    p.note = w.FlatEdit7->text();
    p.bankName = w.FlatEdit8->text();
    p.bankOwner = w.FlatEdit9->text();
    p.bankNo = w.FlatEdit10->text();
    p.paid = OnlyDigits(w.FlatEdit5->text()).toLongLong();
    // This is f_grp_no, a different field from the f_group_cd that the filter takes as the group
    // number.
    p.grpNo = card->toInt(C::f_grp_no.name);
    const QString name = card->str(C::f_cust_name.name).trimmed();
    // The name falls back to f_cust_nm when f_cust_name is empty or only blanks.
    p.custName = name.isEmpty() ? card->str(C::f_cust_nm.name).trimmed() : name;
    p.userName = App().CurUser.f_user_nm;
    p.userId = App().CurUser.f_user_ID;
    const CouponFilter f = filter();
    // A payout of this customer left unknown is looked up first: stored, it is not paid again.
    if (held_ &&
        (held_->filter.custNo != f.custNo || held_->filter.comNo != f.comNo || held_->filter.comsNo != f.comsNo))
      held_.reset();
    result = PayCoupon(*host_.db, f, p, held_ ? &*held_ : nullptr);
    // Replaced after each attempt: a payout still unknown is kept for the next YES, and an empty
    // value ends the matter. It must follow the call, which is given a pointer into the old value.
    held_ = result->held;
  }
  // Unlocked and hidden before the outcome is reported, so that the panel is usable again
  // whichever branch follows.
  setBoxesEnabled(true);
  question.FlatPanel8->hide();
  const CouponPayoutOutcome outcome = result ? result->outcome : CouponPayoutOutcome::Failed;
  // The calculated figures are spent once the orders were paid (or found paid by someone else): a
  // further payout starts from a new calculation.
  if (outcome == CouponPayoutOutcome::Stored || outcome == CouponPayoutOutcome::NothingToPay)
    payout.XiButton75->setEnabled(false);
  switch (outcome) {
    case CouponPayoutOutcome::Stored: break;
    case CouponPayoutOutcome::NothingToPay: ErrorMessage(6, true); break;
    case CouponPayoutOutcome::Unreachable: ShowDbConnectFailure(); break;
    case CouponPayoutOutcome::Failed:
      // Nothing was marked or recorded: the operator is told rather than left to think it was paid.
      if (result && !result->reason.trimmed().isEmpty())
        ShowError(ErrorMessage(7, false) + QStringLiteral("\r\r") + result->reason.trimmed());
      else
        ErrorMessage(7, true);
      break;
  }
  // Sent after every answer with YES, failures included. Only a stored payout carries true, so a
  // receiver must look at the value.
  emit paid(outcome == CouponPayoutOutcome::Stored);
}

}  // namespace drav
