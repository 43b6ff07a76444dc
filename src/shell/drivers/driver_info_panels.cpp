/*
 * Builds and fills three frames that start hidden: the one naming who handles a board order, the
 * details of one driver with switches for work state and ban, and a small one with extra list
 * buttons. The first two are reused, so filling them has to overwrite what the previous order or
 * driver left behind. The order frame keeps what it loaded in evaluation, and the evaluation
 * button later hands that to the hosted entry frame. In the details frame the driver's number and
 * the opening state of the switches travel in the widgets' Tag properties, so fill has to run
 * before driverNo or saveInput mean anything.
 */
#include "shell/drivers/driver_info_panels.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/ui/prompt.h"
#include "shell/logic/drivers/driver_list.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

using ui::make;

QLabel *cell(QWidget *parent, const QString &name) {
  auto *l = make<QLabel>(name, parent);
  l->setFrameShape(QFrame::StyledPanel);
  // Cells start out empty, and fill empties the details panel's again; the minimum keeps an empty
  // one from shrinking away.
  l->setMinimumWidth(60);
  return l;
}

}  // namespace

// ---- 접수점/운행점 정보 ---------------------------------------------------------------------------

DriverInfoPanel::DriverInfoPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_DrvInfo"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  root->setSpacing(2);
  auto *title = new QLabel(QStringLiteral("접수점/운행점 정보"), this);
  title->setObjectName(QStringLiteral("FlatPanel4"));
  title->setStyleSheet(QStringLiteral("QLabel { background: #4A6EA9; color: white; padding: 2px; }"));
  root->addWidget(title);
  auto *grid = new QGridLayout;
  static const std::array<const char *, 6> captions = {"접수점", "운행점", "운행기사", "운행구분", "출근지역", "점수"};
  // Row i pairs caption i with lbl[i], while object names count from 1: the score in row 5 is
  // lbl[5], named lbl6, the cell that is later coloured.
  for (int i = 0; i < 6; ++i) {
    grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i, 0);
    lbl[i] = cell(this, QStringLiteral("lbl%1").arg(i + 1));
    grid->addWidget(lbl[i], i, 1);
  }
  grid->setColumnStretch(1, 1);
  root->addLayout(grid);
  auto *buttons = new QHBoxLayout;
  FlatButton_DrvEval = make<QPushButton>(QStringLiteral("FlatButton_DrvEval"), this, QStringLiteral("평가"));
  FlatButton_Map = make<QPushButton>(QStringLiteral("FlatButton_Map"), this, QStringLiteral("지도"));
  buttons->addStretch(1);
  buttons->addWidget(FlatButton_DrvEval);
  buttons->addWidget(FlatButton_Map);
  root->addLayout(buttons);
  connect(FlatButton_DrvEval, &QPushButton::clicked, this, &DriverInfoPanel::FlatButton_DrvEvalClick);
  resize(498, 140);
  hide();
}

// Loads first and touches the visible frame last. Labels change only for the outcome Shown, so
// after an error, or with nothing to show, the frame stays as it was, visible or not. evaluation
// and LastDriverInfoNo follow their own flags and may already have changed when false is returned.
// An order number of 0 or less, or a negative tableKind, returns before anything is loaded.
bool DriverInfoPanel::ShowOrderDriverInfo(DbConnection &db, const QPoint &at, const QString &branch,
                                          const QString &company, int tableKind, int orderNo,
                                          const QStringList &allComKeys) {
  if (orderNo <= 0 || tableKind < 0) return false;
  const OrderDriverInfo info = LoadOrderDriverInfo(db, orderNo, tableKind, branch, company, App().CodeArrays);
  if (info.orderRead) {
    evaluation.orderNo = orderNo;
    // Only the address is kept, so the connection has to outlive the use the entry frame makes of
    // this subject.
    evaluation.db = &db;
    evaluation.anyDriver = false;
    evaluation.drvNo = info.evalDrvNo;
    evaluation.tableKind = tableKind;
    evaluation.alreadyEvaluated = info.evalPoints;
    evaluation.inDate = info.inDate;
  }
  if (info.setsLastDriver) LastDriverInfoNo = info.drvNo;
  if (info.outcome == OrderDriverInfo::Outcome::Error) {
    ErrorMessage(9, true);
    return false;
  }
  if (info.outcome != OrderDriverInfo::Outcome::Shown) return false;
  for (int i = 0; i < 6; ++i) lbl[i]->setText(info.labels[i]);
  lbl[5]->setStyleSheet(info.scoreBlue ? QStringLiteral("QLabel { color: blue; }")
                                       : QStringLiteral("QLabel { color: red; }"));
  // A refusal for an earlier order leaves this button disabled; a newly shown order gets a fresh
  // chance.
  FlatButton_DrvEval->setEnabled(true);
  // Kept until the evaluation button is clicked, which passes it to the entry frame. A last row
  // whose key is among allComKeys takes the plus away.
  plusAllowed = !allComKeys.contains(info.lastRowKey);
  // The entry may still be open for the previous order, and its subject changes only in the click
  // handler. Hiding it here forces a new opening for this order, and also comes before adjustSize
  // so that the frame is measured without it.
  if (Panel_DrvPoint) Panel_DrvPoint->panel()->hide();
  adjustSize();
  // Placement needs the final size, hence after the labels are set and adjustSize has run; placed
  // earlier, long names could push the frame past the parent's edge.
  if (parentWidget()) move(PlacePopupInside(at, size(), parentWidget()->size()));
  raise();
  show();
  return true;
}

void DriverInfoPanel::FlatButton_DrvEvalClick() {
  // Asked again at each click against today's date, because the frame can stay open while the day
  // changes. An empty text means the evaluation may go ahead; otherwise the text is shown and the
  // button stays off until the next order is shown.
  const QString refused = DriverEvalRefusal(evaluation.alreadyEvaluated, evaluation.inDate, Clock::today());
  if (!refused.isEmpty()) {
    ShowInfo(refused);
    FlatButton_DrvEval->setEnabled(false);
    return;
  }
  if (!Panel_DrvPoint) return;
  // Opens the entry for the order shown, or closes it.
  QWidget *entry = Panel_DrvPoint->panel();
  // Read before the entry is touched: a visible entry is to be closed, a hidden one opened.
  // Subject, reset and plus permission are set in both cases, so nothing typed earlier survives a
  // close and reopen.
  const bool open = !entry->isVisible();
  Panel_DrvPoint->subject() = evaluation;
  Panel_DrvPoint->ResetEntry();
  Panel_DrvPoint->setPlusAllowed(plusAllowed);
  entry->setVisible(open);
  adjustSize();
}

void DriverInfoPanel::mousePressEvent(QMouseEvent *event) {
  // Presses on the captions and cells arrive here too, since a plain QLabel passes mouse presses
  // on to its parent. The buttons keep their own, so clicking them does not hide the frame.
  QFrame::mousePressEvent(event);
  hide();
}

// ---- a driver's details ----------------------------------------------------------------------------

DriverExtInfoPanel::DriverExtInfoPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_DRV_Ext_info"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  FlatPanel_DrvInfoM = make<QLabel>(QStringLiteral("FlatPanel_DrvInfoM"), this, QStringLiteral("기사 정보"));
  FlatPanel_DrvInfoM->setStyleSheet(QStringLiteral("QLabel { background: #4A6EA9; color: white; padding: 2px; }"));
  root->addWidget(FlatPanel_DrvInfoM);
  auto *head = new QGridLayout;
  lbl1_drv = cell(this, QStringLiteral("lbl1_drv"));
  lbl2_drv = cell(this, QStringLiteral("lbl2_drv"));
  lbl3_drv = cell(this, QStringLiteral("lbl3_drv"));
  lbl4_drv = cell(this, QStringLiteral("lbl4_drv"));
  head->addWidget(new QLabel(QStringLiteral("번호"), this), 0, 0);
  head->addWidget(lbl1_drv, 0, 1);
  head->addWidget(new QLabel(QStringLiteral("기사명"), this), 0, 2);
  head->addWidget(lbl2_drv, 0, 3);
  head->addWidget(new QLabel(QStringLiteral("전화번호"), this), 1, 0);
  head->addWidget(lbl3_drv, 1, 1);
  head->addWidget(new QLabel(QStringLiteral("현재위치"), this), 1, 2);
  head->addWidget(lbl4_drv, 1, 3);
  // Counts fill row 2 and amounts row 3, one pair to a column from 0 to 3; the totals follow in
  // column 4 of the same rows.
  for (int i = 0; i < 4; ++i) {
    lbl_cnt[i] = cell(this, QStringLiteral("lbl_cnt%1").arg(i + 1));
    lbl_amt[i] = cell(this, QStringLiteral("lbl_amt%1").arg(i + 1));
    head->addWidget(lbl_cnt[i], 2, i);
    head->addWidget(lbl_amt[i], 3, i);
  }
  lbl_cnt_tot = cell(this, QStringLiteral("lbl_cnt_tot"));
  lbl_amt_tot = cell(this, QStringLiteral("lbl_amt_tot"));
  head->addWidget(lbl_cnt_tot, 2, 4);
  head->addWidget(lbl_amt_tot, 3, 4);
  root->addLayout(head);

  GB = make<QGroupBox>(QStringLiteral("GB"), this, QStringLiteral("기사 설정"));
  auto *g = new QGridLayout(GB);
  chk2 = make<QCheckBox>(QStringLiteral("chk2"), GB, QStringLiteral("출근처리"));
  chk3 = make<QCheckBox>(QStringLiteral("chk3"), GB, QStringLiteral("강제퇴근"));
  chk4 = make<QCheckBox>(QStringLiteral("chk4"), GB, QStringLiteral("배차제한"));
  CheckBox7 = make<QCheckBox>(QStringLiteral("CheckBox7"), GB, QStringLiteral("출근중"));
  // The account boxes and their amount sit beside the group box: the operator's role may open them
  // while the driver's settings stay closed.
  AdvComboBox9 = make<QComboBox>(QStringLiteral("AdvComboBox9"), this);
  AdvComboBox13 = make<QComboBox>(QStringLiteral("AdvComboBox13"), GB);
  // The items run from 0 to 10 in order, so an item's index equals its number. fill relies on this
  // and selects by the point value itself.
  for (int p = 0; p <= 10; ++p) AdvComboBox13->addItem(QString::number(p));
  AdvComboBox14 = make<QComboBox>(QStringLiteral("AdvComboBox14"), this);
  Edit7 = make<QLineEdit>(QStringLiteral("Edit7"), GB);
  Edit8 = make<QLineEdit>(QStringLiteral("Edit8"), this);
  Edit9 = make<QLineEdit>(QStringLiteral("Edit9"), GB);
  Edit10 = make<QLineEdit>(QStringLiteral("Edit10"), GB);
  Edit11 = make<QLineEdit>(QStringLiteral("Edit11"), GB);
  Edit12 = make<QLineEdit>(QStringLiteral("Edit12"), GB);
  g->addWidget(chk2, 0, 0);
  g->addWidget(chk3, 0, 1);
  // The ban's reason panel opens again from the button beside the ban box.
  FlatButton21 = make<QPushButton>(QStringLiteral("FlatButton21"), GB, QStringLiteral("사유"));
  FlatButton21->setToolTip(QStringLiteral("배차제한 사유 등록"));
  auto *ban = new QHBoxLayout;
  ban->setContentsMargins(0, 0, 0, 0);
  ban->addWidget(chk4);
  ban->addWidget(FlatButton21);
  ban->addStretch(1);
  g->addLayout(ban, 0, 2);
  g->addWidget(CheckBox7, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("출근지역"), GB), 1, 0);
  g->addWidget(Edit7, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("포인트"), GB), 1, 2);
  g->addWidget(AdvComboBox13, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("충전금"), GB), 2, 0);
  g->addWidget(Edit10, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("기사그룹"), GB), 2, 2);
  g->addWidget(Edit12, 2, 3);
  g->addWidget(Edit9, 3, 0);
  g->addWidget(Edit11, 3, 1, 1, 2);
  root->addWidget(GB);
  auto *account = new QHBoxLayout;
  account->addWidget(AdvComboBox9);
  account->addWidget(Edit8);
  account->addWidget(AdvComboBox14);
  account->addStretch(1);
  root->addLayout(account);

  auto *buttons = new QHBoxLayout;
  FlatButton13 = make<QPushButton>(QStringLiteral("FlatButton13"), this, QStringLiteral("PDA공지"));
  FlatButton13->setToolTip(QStringLiteral("PDA 메시지 전송 / 결근 보고"));
  FlatButton15 = make<QPushButton>(QStringLiteral("FlatButton15"), this, QStringLiteral("저장"));
  FlatButton23 = make<QPushButton>(QStringLiteral("FlatButton23"), this, QStringLiteral("위치확인"));
  buttons->addWidget(FlatButton13);
  buttons->addStretch(1);
  buttons->addWidget(FlatButton23);
  buttons->addWidget(FlatButton15);
  root->addLayout(buttons);

  pan_drv_acc_memo = make<QFrame>(QStringLiteral("pan_drv_acc_memo"), this);
  pan_drv_acc_memo->hide();
  pan_deny_memo = make<QFrame>(QStringLiteral("pan_deny_memo"), this);
  pan_deny_memo->setFrameShape(QFrame::Box);
  pan_deny_memo->setAutoFillBackground(true);
  auto *memoLay = new QVBoxLayout(pan_deny_memo);
  memoLay->setContentsMargins(2, 2, 2, 2);
  QPushButton *memoClose =
      ui::panelTitle(pan_deny_memo, QStringLiteral("배차제한 사유 등록"), "FlatSpeedButton_DenyClose", memoLay);
  FlatMemo3 = make<QPlainTextEdit>(QStringLiteral("FlatMemo3"), pan_deny_memo);
  memoLay->addWidget(FlatMemo3);
  pan_deny_memo->resize(360, 120);
  pan_deny_memo->hide();
  connect(memoClose, &QPushButton::clicked, pan_deny_memo, &QWidget::hide);
  // The number is read at the click rather than when connecting, so the map follows the driver
  // last given to fill.
  connect(FlatButton23, &QPushButton::clicked, this, [this] { emit showDriverMap(driverNo()); });
  // The boxes are connected by clicked, not toggled. setChecked does not emit clicked, so fill and
  // setBox can set the boxes without starting these handlers; with toggled, a handler that calls
  // setBox could set off the others.
  connect(chk2, &QCheckBox::clicked, this, [this] { chk2Click(); });
  connect(chk3, &QCheckBox::clicked, this, [this] { chk3Click(); });
  connect(chk4, &QCheckBox::clicked, this, [this] { chk4Click(); });
  connect(FlatButton21, &QPushButton::clicked, this, [this] { FlatButton21Click(); });
  resize(644, 322);
  hide();
}

// The Tag holds the row's kDrvIdx, while the label's text shows kDrvNo; the two are different
// columns. Before the first fill the property is unset and the result is 0.
int DriverExtInfoPanel::driverNo() const { return lbl1_drv->property("Tag").toInt(); }

StatusBox DriverExtInfoPanel::box(const QCheckBox *b) {
  // Enabled as the box itself stands: the group box around it may be off.
  return {b->isChecked(), b->isEnabledTo(b->parentWidget()), b->property("Tag").toInt()};
}

// The counterpart of box: writes state, enabling and Tag together and derives the background from
// the same values, so that colour and state cannot drift apart. Change a box through here rather
// than by setChecked alone.
void DriverExtInfoPanel::setBox(QCheckBox *b, const StatusBox &s) {
  b->setChecked(s.checked);
  b->setEnabled(s.enabled);
  b->setProperty("Tag", s.tag);
  b->setStyleSheet(QStringLiteral("QCheckBox { background: %1; }").arg(StatusBoxColour(s).name()));
}

void DriverExtInfoPanel::workStateClicked(QCheckBox *clicked, QCheckBox *other) {
  // Qt has already switched the clicked box when this runs, so c holds the new state and o the
  // untouched partner. Both are written back, because a click on one work state may alter the
  // other.
  StatusBox c = box(clicked), o = box(other);
  ClickWorkStateBox(c, o);
  setBox(clicked, c);
  setBox(other, o);
}

void DriverExtInfoPanel::chk2Click() { workStateClicked(chk2, chk3); }
void DriverExtInfoPanel::chk3Click() { workStateClicked(chk3, chk2); }

void DriverExtInfoPanel::chk4Click() {
  // Looks like a no-op but repaints: Qt has changed the check mark by itself, and only setBox
  // recomputes the background for it. Enabling and Tag go back unchanged.
  setBox(chk4, box(chk4));
  FlatButton21->setEnabled(chk4->isChecked());
  if (chk4->isChecked()) {
    FlatButton21Click();
  } else {
    pan_deny_memo->hide();
  }
}

void DriverExtInfoPanel::FlatButton21Click() {
  // Just below the ban box, inside the panel, so that the box stays in reach (laid out first: the
  // panel may not have been shown yet).
  layout()->activate();
  GB->layout()->activate();
  const QPoint below = chk4->mapTo(this, QPoint(0, chk4->height() + 4));
  // Keeps the reason panel within the width with 4 pixels to spare: at 644 wide with a 360 wide
  // reason panel, x may run from 0 to 280. The inner max matters when the panel is narrower than
  // that, since std::clamp needs an upper bound no lower than the lower one.
  pan_deny_memo->move(std::clamp(below.x(), 0, std::max(0, width() - pan_deny_memo->width() - 4)), below.y());
  pan_deny_memo->raise();
  pan_deny_memo->show();
}

// Takes the boxes with their Tags, so the receiver can compare the present state with the one at
// opening. The reason is copied as it stands, even with the ban box unchecked.
DriverStatusSave DriverExtInfoPanel::saveInput() const {
  DriverStatusSave s;
  s.drvNo = driverNo();
  s.clockIn = box(chk2);
  s.clockOut = box(chk3);
  s.ban = box(chk4);
  s.reason = FlatMemo3->toPlainText();
  return s;
}

// Works in layers, and their order counts: clear the old driver's data, set labels and boxes from
// the row, then narrow or widen what may be edited by company and by role. row.value gives an
// empty string for a column the row lacks, so a short row leaves blanks instead of failing.
void DriverExtInfoPanel::fill(DbConnection &db, const QStringList &row, const Context &c) {
  for (QLabel *l : {lbl1_drv, lbl2_drv, lbl3_drv, lbl4_drv, lbl_cnt_tot, lbl_amt_tot}) l->clear();
  for (int i = 0; i < 4; ++i) {
    lbl_cnt[i]->clear();
    lbl_amt[i]->clear();
  }
  pan_drv_acc_memo->hide();
  pan_deny_memo->hide();
  FlatMemo3->clear();

  const QString comKey = row.value(kDrvComKey).trimmed();
  lbl1_drv->setText(row.value(kDrvNo).trimmed());
  lbl1_drv->setProperty("Tag", row.value(kDrvIdx).trimmed().toInt());
  lbl2_drv->setText(row.value(kDrvName).trimmed() + QStringLiteral(" (") + row.value(kDrvCarName).trimmed() +
                    QLatin1Char(')'));
  lbl3_drv->setText(row.value(kDrvPhone).trimmed());
  lbl4_drv->setText(row.value(kDrvPlace).trimmed());
  // The count is checked first because these two lists get no items in this class and may still be
  // empty.
  if (AdvComboBox9->count() > 0) AdvComboBox9->setCurrentIndex(0);
  if (AdvComboBox14->count() > 1) AdvComboBox14->setCurrentIndex(1);

  QString reason;
  const bool banned = GetDriverDenyReason(db, row.value(kDrvIdx).trimmed(), comKey, reason);

  // Settings and saving are open only for a driver of the one company in view. With all companies
  // selected nobody qualifies, even if the keys match.
  const bool sameCompany = !c.allSelected && comKey == c.viewComKey;
  GB->setEnabled(sameCompany);
  FlatButton15->setEnabled(sameCompany);

  // Each box keeps in its Tag how it stood at opening (0 checked); a box showing the driver's
  // present work state is disabled, so that only a change is written.
  const QString now = row.value(kDrvNow).trimmed();
  const bool atWork = now == QLatin1String("00");
  const bool offDuty = now == QLatin1String("04") || now == QLatin1String("02");
  // A driver with state "00" gets chk2 checked and locked and chk3 free; with "04" or "02" it is
  // the other way round. With another state both are unchecked and free, by StatusBox's defaults.
  setBox(chk2, atWork ? StatusBox{true, false, 0} : StatusBox{});
  setBox(chk3, offDuty ? StatusBox{true, false, 0} : StatusBox{});
  setBox(chk4, banned ? StatusBox{true, true, 0} : StatusBox{});
  FlatMemo3->setPlainText(banned ? reason : QString());
  // A reason already on record can be read but not typed over; without a ban the field is empty
  // and open for a new one.
  FlatMemo3->setReadOnly(banned);
  FlatButton21->setEnabled(banned);
  // fill sets the ban box by code, which emits no clicked signal, so the reason panel has to be
  // opened by hand here.
  if (banned) FlatButton21Click();
  Edit8->setText(QStringLiteral("0"));
  Edit9->setText(QStringLiteral("0"));
  FlatButton23->setEnabled(true);
  FlatButton23->setStyleSheet(QStringLiteral("QPushButton { background: #FFFFCA; }"));
  AdvComboBox14->setEnabled(false);
  AdvComboBox9->setEnabled(false);
  Edit8->setEnabled(false);

  Edit7->setText(row.value(kDrvArea));
  bool ok = false;
  const int point = row.value(kDrvPoint).trimmed().toInt(&ok);
  // The value serves as index only when it is a number within the list: "7" selects item 7, while
  // "11", "-1" or an empty text falls back to item 0.
  AdvComboBox13->setCurrentIndex(ok && point >= 0 && point < AdvComboBox13->count() ? point : 0);
  bool amountOk = false;
  const qint64 charge = row.value(kDrvCharge).trimmed().toLongLong(&amountOk);
  // A readable amount gets thousands separators, "12500" becoming "12,500"; text that is no number
  // is shown as it came instead of turning into 0.
  Edit10->setText(amountOk ? QLocale(QLocale::English).toString(charge) : row.value(kDrvCharge).trimmed());
  Edit12->setText(GetCodeName(kCatDriverGroups, row.value(kDrvGroup).trimmed()));
  CheckBox7->setChecked(now == QLatin1String("00"));

  if (!sameCompany) {
    for (QWidget *w : std::initializer_list<QWidget *>{chk2, chk3, AdvComboBox9, AdvComboBox14, Edit8})
      w->setEnabled(false);
  }
  // Has to follow the company check above: for roles 0 and 1 it opens the account boxes again,
  // even when the driver belongs to another company. AdvComboBox14 is then closed once more if all
  // companies are selected or the one in view has virtual accounts.
  if (c.ownRole == 0 || c.ownRole == 1) {
    AdvComboBox9->setEnabled(true);
    AdvComboBox14->setEnabled(true);
    Edit8->setEnabled(true);
    if (c.allSelected || c.viewDrvVAcnt) AdvComboBox14->setEnabled(false);
  }
  FlatPanel_DrvInfoM->show();
}

// ---- the driver list's extras ------------------------------------------------------------------------

DriverListExtras::DriverListExtras(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_DRV_ORDER"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  QPushButton *close = ui::panelTitle(this, QStringLiteral(" 기타"), "FlatSpeedButton_DrvOrderClose", root);
  auto *buttons = new QHBoxLayout;
  FlatButton50 = make<QPushButton>(QStringLiteral("FlatButton50"), this, QStringLiteral("엑셀로 전환"));
  FlatButton_Reset = make<QPushButton>(QStringLiteral("FlatButton_Reset"), this, QStringLiteral("표시항목 초기화"));
  // Disabled from the start, and nothing in this class enables it.
  FlatButton_Reset->setEnabled(false);
  buttons->addWidget(FlatButton50);
  buttons->addWidget(FlatButton_Reset);
  buttons->addStretch(1);
  root->addLayout(buttons);
  FlatPanel16 = make<QFrame>(QStringLiteral("FlatPanel16"), this);
  FlatPanel16->setFrameShape(QFrame::StyledPanel);
  // The stretch gives this frame all the height left below the button row, so whatever it hosts
  // grows with the panel.
  root->addWidget(FlatPanel16, 1);
  // Closing only hides the frame; its widgets live on and can be shown again.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  resize(420, 260);
  hide();
}

}  // namespace drav
