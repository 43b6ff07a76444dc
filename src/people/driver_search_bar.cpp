/*
 * Builds the search controls in two rows and turns their current state into a search request. The
 * bar runs no search itself: the button and the Return key emit a signal, and the receiver calls
 * fill() to collect the text and the filters. The combo boxes' entries are tied to the filter
 * enums by position, so their order is part of the contract with fill(). The duty kind is not part
 * of fill(); it goes out through its own signal.
 */
#include "people/driver_search_bar.h"

#include "core/clock.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {
// Adding items to an empty combo box selects the first one, so each filter starts on its entry 0
// without a further call.
QComboBox *Choice(const char *name, const QStringList &items, QWidget *parent) {
  auto *c = ui::make<QComboBox>(name, parent);
  c->addItems(items);
  return c;
}
}  // namespace

DriverSearchBar::DriverSearchBar(QWidget *parent) : QWidget(parent) {
  // Two rows, so that the bar fits the work area of a 1024-pixel main window.
  auto *rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);
  auto *row = new QHBoxLayout;
  auto *second = new QHBoxLayout;
  rows->addLayout(row);
  rows->addLayout(second);
  Label1 = ui::label("Label1", QStringLiteral("성명/번호"), this, row);
  // QLabel has no double-click signal, so the label's mouse events are watched in eventFilter().
  Label1->installEventFilter(this);
  Edit_Search = ui::make<QLineEdit>("Edit_Search", this);
  Edit_Search->setToolTip(QStringLiteral("기사번호/성명/휴대전화/PDA/주민번호로 검색할 수 있습니다."));
  Edit_Search->setFixedWidth(130);
  Edit_Search->installEventFilter(this);
  row->addWidget(Edit_Search);
  ui::label("lbl_CarKind", QStringLiteral("운행구분"), this, row);
  // fill() casts the index straight to DriverVehicleFilter: "차량" at index 2 becomes the value 2.
  // Inserting or reordering entries here needs the same change in the enum.
  cb_CarKind = Choice("cb_CarKind",
                      {QStringLiteral("전체"), QStringLiteral("오토바이"), QStringLiteral("차량"),
                       QStringLiteral("지하철"), QStringLiteral("당일배송"), QStringLiteral("자전거"),
                       QStringLiteral("올앳카드인증"), QStringLiteral("올앳카드미인증")},
                      this);
  row->addWidget(cb_CarKind);
  ui::label("lbl_Grade", QStringLiteral("숙련도"), this, row);
  cb_Grade = Choice("cb_Grade",
                    {QStringLiteral("전체"), QStringLiteral("1급"), QStringLiteral("2급"), QStringLiteral("3급"),
                     QStringLiteral("4급"), QStringLiteral("5급"), QStringLiteral("자사only"), QStringLiteral("구내")},
                    this);
  row->addWidget(cb_Grade);
  ui::label("lbl_WorkState", QStringLiteral("근무상태"), this, row);
  cb_WorkState = Choice("cb_WorkState",
                        {QStringLiteral("전체"), QStringLiteral("정상근무"), QStringLiteral("사고(휴직)"),
                         QStringLiteral("신입"), QStringLiteral("퇴사")},
                        this);
  row->addWidget(cb_WorkState);
  XiButton11 = ui::button("XiButton11", QStringLiteral("검색"), this, row);
  row->addStretch(1);
  row = second;
  ui::label("lbl_AccGrp", QStringLiteral("정산그룹"), this, row);
  // Entry 0 stands for no group filter; fill() passes on the text of later entries.
  cb_AccGrp = Choice("cb_AccGrp", {QStringLiteral("--전체--")}, this);
  cb_AccGrp->setEnabled(false);
  row->addWidget(cb_AccGrp);
  ui::label("lbl_DutyKind", QStringLiteral("업무구분"), this, row);
  cb_DutyKind = Choice("cb_DutyKind", {QStringLiteral("기사"), QStringLiteral("영업사원")}, this);
  row->addWidget(cb_DutyKind);
  chk_InDate = ui::make<QCheckBox>("chk_InDate", this);
  chk_InDate->setText(QStringLiteral("입사일"));
  row->addWidget(chk_InDate);
  dtp_InDate = ui::make<QDateEdit>("dtp_InDate", this);
  dtp_InDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  dtp_InDate->setCalendarPopup(true);
  dtp_InDate->setDate(Clock::today());
  row->addWidget(dtp_InDate);
  chk_Local = ui::make<QCheckBox>("chk_Local", this);
  chk_Local->setText(QStringLiteral("區內 기사"));
  chk_Local->setEnabled(false);
  row->addWidget(chk_Local);
  row->addStretch(1);

  connect(XiButton11, &QPushButton::clicked, this, &DriverSearchBar::searchRequested);
  // Return does not pass through the button, so its enabled state is checked here; otherwise the
  // key would still search while the button is disabled.
  connect(Edit_Search, &QLineEdit::returnPressed, this, [this] {
    if (XiButton11->isEnabled()) emit searchRequested();
  });
  // activated comes from the user's choice, not from setCurrentIndex(). The three filters go back
  // to "전체" before the signal, so a directly connected slot that calls fill() already gets 0 for
  // them.
  connect(cb_DutyKind, &QComboBox::activated, this, [this](int index) {
    if (index == 1) {
      cb_CarKind->setCurrentIndex(0);
      cb_Grade->setCurrentIndex(0);
      cb_WorkState->setCurrentIndex(0);
    }
    emit dutyKindChanged(index == 1);
  });
}

bool DriverSearchBar::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
    emit Label1DblClick();
    return true;
  }
  // Returning true consumes the event, so the line edit does not also do its own word selection.
  if (watched == Edit_Search && event->type() == QEvent::MouseButtonDblClick) {
    Edit_Search->clear();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// An empty combo box reports index -1, which is raised to 0. The join date is written only when
// its box is ticked; otherwise the caller's value stays in the request.
void DriverSearchBar::fill(DriverSearchRequest &r) const {
  r.text = Edit_Search->text();
  r.vehicle = static_cast<DriverVehicleFilter>(std::max(0, cb_CarKind->currentIndex()));
  r.grade = static_cast<DriverGradeFilter>(std::max(0, cb_Grade->currentIndex()));
  r.state = static_cast<DriverStateFilter>(std::max(0, cb_WorkState->currentIndex()));
  r.settlementGroup = cb_AccGrp->currentIndex() > 0 ? cb_AccGrp->currentText() : QString();
  if (chk_InDate->isChecked()) r.joinDate = dtp_InDate->date();
}

}  // namespace drav
