/*
 * Builds four small panels that show or edit the times of one order: its stage times, its
 * reservation, the minutes between stages, and a rule for copying it on chosen weekdays. The base
 * class keeps the environment, order and callback from setOrder, which has to run before a panel's
 * M_N_ method, because that method fills the widgets from them. The OK handlers read the widgets
 * back and pass the values to the order-time routines. The first two panels then report through
 * finished(), the elapsed times are only displayed, and the copy panel closes without the
 * callback.
 */
#include "ordercommands/board/order_time_panels.h"

#include "core/codes/code_tables.h"
#include "core/openers/driver_control.h"
#include "core/text/text_helpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace drav {

namespace {

// Parses strictly: an empty text or another layout such as "20240105" gives an invalid date, and
// the fallback is used instead.
QDate dateOf(const QString &text, const QDate &fallback) {
  const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
  return d.isValid() ? d : fallback;
}

QDate today(const CommandEnv &env) { return (env.now ? env.now() : QDateTime::currentDateTime()).date(); }

void tint(QWidget *w, const QString &color) { w->setStyleSheet(QStringLiteral("background:%1;").arg(color)); }

}  // namespace

// The derived constructors put their layout on body_, below the caption bar, so it has to exist
// before they run. The explicit hide keeps the panel closed when its parent is shown later.
OrderTimePanelBase::OrderTimePanelBase(QWidget *parent, const QString &caption) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *v = new QVBoxLayout(this);
  auto *title = new QLabel(caption, this);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("background:#3a5f8f;color:white;font-weight:bold;padding:3px;"));
  v->addWidget(title);
  body_ = new QFrame(this);
  v->addWidget(body_);
  hide();
}

void OrderTimePanelBase::setOrder(const CommandEnv &env, const CommandSubject &subject, std::function<void()> done) {
  env_ = env;
  subject_ = subject;
  done_ = std::move(done);
}

void OrderTimePanelBase::finished() {
  if (done_) done_();
}

// Sets btnCancel and leaves placing it to the caller. It has to run before anything connects to
// btnCancel, which is null until then.
QPushButton *OrderTimePanelBase::makeCancel(const QString &caption) {
  btnCancel = new QPushButton(caption, body_);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::hide);
  return btnCancel;
}

// ---- 오더 시간 조정 --------------------------------------------------------------------------------

OrderTimesPanel::OrderTimesPanel(QWidget *parent) : OrderTimePanelBase(parent, QStringLiteral("오더 시간 조정")) {
  auto *g = new QGridLayout(body_);
  g->addWidget(new QLabel(QStringLiteral("접수일자"), body_), 0, 0);
  PlannerDatePicker4 = new QDateEdit(body_);
  PlannerDatePicker4->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  PlannerDatePicker4->setCalendarPopup(true);
  g->addWidget(PlannerDatePicker4, 0, 1);
  const char *labels[] = {"접수", "배차", "픽업", "완료"};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(labels[i]), body_), i + 1, 0);
    FlatEdit_T[i] = new QLineEdit(body_);
    FlatEdit_T[i]->setMaxLength(5);
    g->addWidget(FlatEdit_T[i], i + 1, 1);
  }
  XiButton2 = new QPushButton(QStringLiteral("OK"), body_);
  g->addWidget(XiButton2, 5, 0);
  g->addWidget(makeCancel(QStringLiteral("취소")), 5, 1);
  connect(XiButton2, &QPushButton::clicked, this, &OrderTimesPanel::XiButton2Click);
  resize(220, 210);
}

void OrderTimesPanel::M_N_603Click() {
  PlannerDatePicker4->setDate(dateOf(FocusedText(subject_, "f_in_date"), today(env_)));
  const char *columns[] = {"f_in_time", "f_s_time", "f_p_time", "f_e_time"};
  for (int i = 0; i < 4; ++i) FlatEdit_T[i]->setText(FocusedText(subject_, columns[i]));
  tint(FlatEdit_T[0], QStringLiteral("aqua"));
  const QString status = FocusedText(subject_, "f_status");
  // The later stages open with the status: "01" locks pickup and completion, "02" opens pickup
  // only, "03" opens both. The first two edits are not switched here.
  if (status == QLatin1String("01")) {
    FlatEdit_T[2]->setEnabled(false);
    FlatEdit_T[3]->setEnabled(false);
  } else if (status == QLatin1String("02")) {
    FlatEdit_T[2]->setEnabled(true);
    FlatEdit_T[3]->setEnabled(false);
  } else if (status == QLatin1String("03")) {
    FlatEdit_T[2]->setEnabled(true);
    FlatEdit_T[3]->setEnabled(true);
  }
  FlatEdit_T[0]->setFocus();
}

// Checks all four edits, the disabled ones too, before anything is written. CheckHhMmText gives an
// empty text when it has no objection; the first message ends the method, with the panel still
// open.
void OrderTimesPanel::XiButton2Click() {
  std::array<QString, 4> times;
  for (int i = 0; i < 4; ++i) {
    const QString message = CheckHhMmText(FlatEdit_T[i]->text());
    if (!message.isEmpty()) {
      Tell(env_, message);
      return;
    }
    times[i] = FlatEdit_T[i]->text().trimmed();
  }
  // With no row an empty record stands in, and binding it to a const reference keeps that
  // temporary alive to the end of the method. kind is 0 in that case.
  const BoardRecord &row = subject_.rows.isEmpty() ? BoardRecord() : subject_.rows.first();
  const int kind = subject_.rows.isEmpty() ? 0 : row.value(31).toInt();
  if (!UpdateOrderTimes(env_, kind, FocusedOrderNo(subject_), PlannerDatePicker4->date(), times)) {
    Tell(env_, ErrorMessage(9, false));
    return;
  }
  hide();
  finished();
}

// ---- 예약 일시 설정 --------------------------------------------------------------------------------

ReservationPanel::ReservationPanel(QWidget *parent) : OrderTimePanelBase(parent, QStringLiteral("예약 일시 설정")) {
  auto *g = new QGridLayout(body_);
  g->addWidget(new QLabel(QStringLiteral("날짜"), body_), 0, 0);
  PlannerDatePicker3 = new QDateEdit(body_);
  PlannerDatePicker3->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  PlannerDatePicker3->setCalendarPopup(true);
  g->addWidget(PlannerDatePicker3, 0, 1, 1, 2);
  ComboBox4 = new QComboBox(body_);
  for (int h = 0; h < 24; ++h) ComboBox4->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
  ComboBox5 = new QComboBox(body_);
  // Minutes go in steps of ten, so index 3 is "30", while an hour's index is the hour itself.
  // M_N_501Click relies on both.
  for (int m = 0; m < 60; m += 10) ComboBox5->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  g->addWidget(ComboBox4, 1, 1);
  g->addWidget(ComboBox5, 1, 2);
  Edit19 = new QLineEdit(body_);
  g->addWidget(Edit19, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("분 전 예약 해제"), body_), 2, 2);
  XiButton45 = new QPushButton(QStringLiteral("OK"), body_);
  XiButton3 = new QPushButton(QStringLiteral("예약 취소"), body_);
  g->addWidget(XiButton45, 3, 1);
  g->addWidget(XiButton3, 3, 2);
  g->addWidget(makeCancel(QStringLiteral("닫기")), 4, 1, 1, 2);
  connect(XiButton45, &QPushButton::clicked, this, &ReservationPanel::XiButton45Click);
  connect(XiButton3, &QPushButton::clicked, this, &ReservationPanel::XiButton3Click);
  resize(260, 170);
}

void ReservationPanel::M_N_501Click() {
  QString time = FocusedText(subject_, "f_resv_time");
  if (time.isEmpty()) time = QStringLiteral("00:00");
  // "14:35" gives hour index 14 and minute index 35 / 10 = 3, so the panel shows 14:30: minutes
  // are cut down to the ten. Text that is not a number counts as 0, and the clamp keeps an
  // out-of-range value on an existing item.
  ComboBox4->setCurrentIndex(std::clamp(time.left(2).toInt(), 0, 23));
  ComboBox5->setCurrentIndex(std::clamp(time.mid(3, 2).toInt() / 10, 0, 5));
  Edit19->setText(FocusedText(subject_, "f_reserve_alarm"));
  PlannerDatePicker3->setDate(dateOf(FocusedText(subject_, "f_resv_date"), today(env_)));
  PlannerDatePicker3->setFocus();
}

void ReservationPanel::XiButton45Click() {
  const Reservation r{PlannerDatePicker3->date(),
                      ComboBox4->currentText() + QLatin1Char(':') + ComboBox5->currentText(), Edit19->text()};
  // A negative result means failure: the message is shown and the panel stays open. The callback
  // runs in both cases.
  if (ReserveOrder(env_, subject_, r) < 0)
    Tell(env_, ErrorMessage(9, false));
  else
    hide();
  finished();
}

void ReservationPanel::XiButton3Click() {
  if (CancelReservation(env_, subject_) < 0)
    Tell(env_, ErrorMessage(9, false));
  else
    hide();
  finished();
}

// ---- 소요시간 보기 ---------------------------------------------------------------------------------

ElapsedTimesPanel::ElapsedTimesPanel(QWidget *parent) : OrderTimePanelBase(parent, QStringLiteral("소요시간 보기")) {
  auto *g = new QGridLayout(body_);
  const char *labels[] = {"접수", "배차", "픽업", "완료"};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(labels[i]), body_), 0, i);
    PanEdit_V[i] = new QLabel(body_);
    g->addWidget(PanEdit_V[i], 1, i);
    // Each difference sits under the later of its two times: PanEdit_U[0] is in column 1, below
    // the dispatch time, and column 0 has none.
    if (i > 0) {
      PanEdit_U[i - 1] = new QLabel(QStringLiteral("0 분"), body_);
      g->addWidget(PanEdit_U[i - 1], 2, i);
    }
  }
  // Clicks on the labels pass through them and reach mousePressEvent, which hides the panel. This
  // has to come after the labels are made, since it covers just the children that exist now.
  for (QWidget *w : body_->findChildren<QWidget *>()) w->setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(260, 110);
}

void ElapsedTimesPanel::M_N_202Click() {
  const char *columns[] = {"f_in_time", "f_s_time", "f_p_time", "f_e_time"};
  for (int i = 0; i < 4; ++i) PanEdit_V[i]->setText(FocusedText(subject_, columns[i]));
  const auto m = StageMinutes(PanEdit_V[0]->text(), PanEdit_V[1]->text(), PanEdit_V[2]->text(), PanEdit_V[3]->text());
  // A stage without a value shows as 0, the same as a real difference of zero minutes.
  for (int i = 0; i < 3; ++i) PanEdit_U[i]->setText(QString::number(m[i].value_or(0)) + QStringLiteral(" 분"));
}

void ElapsedTimesPanel::mousePressEvent(QMouseEvent *event) {
  hide();
  event->accept();
}

// ---- 정기배송 오더 설정 ----------------------------------------------------------------------------

CopyDefinePanel::CopyDefinePanel(QWidget *parent) : OrderTimePanelBase(parent, QStringLiteral("정기배송 오더 설정")) {
  auto *g = new QGridLayout(body_);
  const char *days[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
  for (int i = 0; i < 7; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(days[i]), body_), 0, i);
    FlatPanel_J[i] = new QPushButton(body_);
    g->addWidget(FlatPanel_J[i], 1, i);
    connect(FlatPanel_J[i], &QPushButton::clicked, this, [this, i] { FlatPanel_JClick(i); });
  }
  g->addWidget(new QLabel(QStringLiteral("적용"), body_), 2, 0);
  FlatComboBox10 = new QComboBox(body_);
  FlatComboBox10->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
  g->addWidget(FlatComboBox10, 2, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("만료일자"), body_), 2, 3);
  PlannerDatePicker5 = new QDateEdit(body_);
  PlannerDatePicker5->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  PlannerDatePicker5->setCalendarPopup(true);
  g->addWidget(PlannerDatePicker5, 2, 4, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("복제시간"), body_), 3, 0);
  DateTimePicker2 = new QTimeEdit(body_);
  DateTimePicker2->setDisplayFormat(QStringLiteral("HH:mm"));
  g->addWidget(DateTimePicker2, 3, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("대기모드"), body_), 3, 3);
  FlatComboBox11 = new QComboBox(body_);
  FlatComboBox11->addItems(
      {QStringLiteral("미배차"), QStringLiteral("그룹대기"), QStringLiteral("공유대기"), QStringLiteral("직권대기")});
  g->addWidget(FlatComboBox11, 3, 4, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("기사번호"), body_), 4, 0);
  Edit2 = new QLineEdit(body_);
  Edit20 = new QLineEdit(body_);
  Edit3 = new QLineEdit(body_);
  Edit4 = new QLineEdit(body_);
  for (QLineEdit *e : {Edit2, Edit20, Edit3, Edit4}) {
    // These edits are not typed into: a click on one opens the driver search through the event
    // filter. Edit4 stays hidden and carries the driver number for definition().
    e->setReadOnly(true);
    e->installEventFilter(this);
  }
  Edit4->hide();
  g->addWidget(Edit2, 4, 1, 1, 2);
  g->addWidget(Edit20, 4, 3, 1, 2);
  g->addWidget(Edit3, 4, 5, 1, 2);
  XiButton7 = new QPushButton(QStringLiteral("OK"), body_);
  g->addWidget(XiButton7, 5, 0, 1, 4);
  g->addWidget(makeCancel(QStringLiteral("취소")), 5, 4, 1, 3);
  // Added to the hide from makeCancel: the driver search is made on this panel's parent, so it
  // does not close together with the panel.
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    if (driverSearchPanel_) driverSearchPanel_->hide();
  });
  connect(FlatComboBox10, &QComboBox::currentIndexChanged, this, &CopyDefinePanel::FlatComboBox10Change);
  // activated fires only for a user's choice, while currentIndexChanged also fires for changes
  // made in code. Edit20Click depends on this: it sets index 3 without running
  // FlatComboBox11Change.
  connect(FlatComboBox11, &QComboBox::activated, this, &CopyDefinePanel::FlatComboBox11Change);
  connect(XiButton7, &QPushButton::clicked, this, &CopyDefinePanel::XiButton7Click);
  resize(460, 220);
}

void CopyDefinePanel::FlatPanel_JClick(int day) {
  // The caption is the state that definition() reads. Any caption other than "Yes", including the
  // empty one of a new button, turns to "Yes".
  const bool yes = FlatPanel_J[day]->text() != QLatin1String("Yes");
  FlatPanel_J[day]->setText(yes ? QStringLiteral("Yes") : QStringLiteral("No"));
  tint(FlatPanel_J[day], yes ? QStringLiteral("#FF6060") : QStringLiteral("#FFFFE1"));
}

void CopyDefinePanel::M_N_701Click() {
  // A driver picked in an earlier opening may still be in Edit4, so OK is off only for mode 3
  // without a driver number.
  XiButton7->setEnabled(FlatComboBox11->currentIndex() != 3 || !Edit4->text().isEmpty());
  // The captions are preset to the opposite and then toggled, so that the click method sets text
  // and colour together. Sunday (0) and Saturday (6) go from "Yes" to "No", and Monday to Friday
  // end as "Yes".
  for (int i = 0; i < 7; ++i) {
    FlatPanel_J[i]->setText(i == 0 || i == 6 ? QStringLiteral("Yes") : QStringLiteral("No"));
    FlatPanel_JClick(i);
  }
  const QDate d = today(env_);
  // The last day of the current month: 10 February 2024 gives 29 February 2024.
  PlannerDatePicker5->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
  DateTimePicker2->setTime(QTime(9, 0));
  FlatComboBox10->setCurrentIndex(1);
  // setCurrentIndex sends no signal when the index is already 1, so the colour is set by a direct
  // call.
  FlatComboBox10Change();
  XiButton7->setFocus();
}

void CopyDefinePanel::FlatComboBox10Change() {
  FlatComboBox10->setStyleSheet(FlatComboBox10->currentIndex() == 1 ? QStringLiteral("color:blue;")
                                                                    : QStringLiteral("color:red;"));
}

void CopyDefinePanel::FlatComboBox11Change() {
  if (FlatComboBox11->currentIndex() == 3) {
    XiButton7->setEnabled(!Edit4->text().isEmpty());
    return;
  }
  // Leaving mode 3 drops the driver number, so that a driver picked before does not go into the
  // definition.
  Edit2->clear();
  Edit20->clear();
  Edit4->clear();
  XiButton7->setEnabled(true);
}

CopyDefinition CopyDefinePanel::definition() const {
  CopyDefinition d;
  for (int i = 0; i < 7; ++i) d.weekdays[i] = FlatPanel_J[i]->text() == QLatin1String("Yes");
  d.active = FlatComboBox10->currentIndex() == 1;
  d.dateTo = PlannerDatePicker5->date();
  d.copyTime = DateTimePicker2->time().toString(QStringLiteral("HH:mm"));
  // The mode is the item's index, and other methods test for 3, so the order of FlatComboBox11's
  // items has to stay as it is.
  d.mode = FlatComboBox11->currentIndex();
  // An empty Edit4 converts to 0, which stands for no driver here.
  d.driverNo = Edit4->text().toInt();
  return d;
}

void CopyDefinePanel::Edit20Click() {
  FlatComboBox11->setCurrentIndex(3);
  XiButton7->setEnabled(false);
  // The QPointer turns null when the search widget is destroyed. The frame is then made again on
  // the next click, and driverSearch_ is used only while its panel exists.
  if (!driverSearchPanel_) {
    driverSearch_ = CreateDriverSearchFrame(parentWidget());
    driverSearchPanel_ = driverSearch_ ? driverSearch_->panel() : nullptr;
  }
  DriverSearchFrameApi *search = driverSearchPanel_ ? driverSearch_ : nullptr;
  if (!search) return;  // no driver search in this program
  search->setTargets({Edit4, Edit20, Edit3, XiButton7});
  QWidget *p = search->panel();
  // pos() is relative to the parent, the widget the search was created with, so the search lands
  // 20 to the left of and 20 below this panel's corner. raise() puts it above overlapping
  // siblings.
  p->move(pos() + QPoint(-20, 20));
  p->raise();
  p->show();
  search->focusSearch();
}

bool CopyDefinePanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress &&
      (watched == Edit2 || watched == Edit20 || watched == Edit3 || watched == Edit4)) {
    Edit20Click();
    return true;
  }
  return OrderTimePanelBase::eventFilter(watched, event);
}

void CopyDefinePanel::XiButton7Click() {
  const int kind = subject_.rows.isEmpty() ? 0 : subject_.rows.first().value(31).toInt();
  // An empty text means there is nothing to tell; the panel closes with or without a message.
  const QString message = RegisterCopyOrder(env_, kind, FocusedOrderNo(subject_), definition());
  if (!message.isEmpty()) Tell(env_, message);
  hide();
}

}  // namespace drav
