/*
 * Builds the row of conditions above the board and leaves acting on most of it to others, who
 * reach the widgets through the public pointers. It handles only a few things itself: the
 * row-limit pop-up, opened by a press on the counter and closed by a choice, the vehicle list and
 * its captions, and the double click on "갱신", which it passes on as a signal. Both labels are
 * watched through eventFilter, because a QLabel has no click signal.
 */
#include "shell/main/condition_bar.h"

#include "core/clock.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/board/refresh_timer.h"
#include "shell/main/main_window.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

MainConditionBar::MainConditionBar(QWidget *parent, QWidget *popupOwner) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_Condition"));
  setFrameShape(QFrame::StyledPanel);
  auto *condLay = new QHBoxLayout(this);
  condLay->setContentsMargins(2, 2, 2, 2);
  condLay->setSpacing(1);  // the whole bar in the opening width, the dates' arrows and the buttons apart
  DateTimePicker1 = new QDateEdit(this);
  DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
  DateTimePicker2 = new QDateEdit(this);
  DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
  for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
    // Set before the size hint is read below, since the hint depends on the format shown.
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    d->setMinimumWidth(d->sizeHint().width());  // the whole date, also in a narrow window
  }
  FlatButton9 = new QPushButton(QStringLiteral("▼"), this);
  FlatButton9->setObjectName(QStringLiteral("FlatButton9"));
  FlatButton9->setProperty("tag", 0);
  FlatButton9->setFixedWidth(22);
  AdvComboBox_OrderCar = new QComboBox(this);
  AdvComboBox_OrderCar->setObjectName(QStringLiteral("AdvComboBox_OrderCar"));
  XiButton_TransCar = new QPushButton(QStringLiteral("화물패스"), this);
  XiButton_TransCar->setObjectName(QStringLiteral("XiButton_TransCar"));
  FlatPanel_Car4 = new QLabel(QStringLiteral("당일"), this);
  FlatPanel_Car4->setObjectName(QStringLiteral("FlatPanel_Car4"));
  // The row limit: the counter beside the dates opens the small panel that chooses it.
  pan_cnt_limit = new QFrame(popupOwner, Qt::Popup);
  // As a Qt::Popup window it closes by itself on a press outside it, so leaving without a choice
  // needs no code and keeps the counter's text.
  pan_cnt_limit->setObjectName(QStringLiteral("pan_cnt_limit"));
  pan_cnt_limit->setFrameShape(QFrame::Box);
  auto *limitLay = new QVBoxLayout(pan_cnt_limit);
  limitLay->addWidget(new QLabel(QStringLiteral("그리드표시한계 설정"), pan_cnt_limit));
  FlatComboBox_OrderLimit = new QComboBox(pan_cnt_limit);
  FlatComboBox_OrderLimit->setObjectName(QStringLiteral("FlatComboBox_OrderLimit"));
  FlatComboBox_OrderLimit->addItems(kBoardRowLimitItems);
  // On a box that cannot be edited this selects the matching item and does nothing if there is
  // none. It does not emit activated, so the counter's text is not set by it.
  FlatComboBox_OrderLimit->setCurrentText(QStringLiteral("1000"));
  limitLay->addWidget(FlatComboBox_OrderLimit);
  // activated also comes when the current item is chosen again, so the pop-up closes in that case
  // too; currentIndexChanged would stay silent.
  connect(FlatComboBox_OrderLimit, &QComboBox::activated, this, &MainConditionBar::pan_cnt_limitClick);
  pan_grid_counter = new QLabel(this);
  pan_grid_counter->setObjectName(QStringLiteral("pan_grid_counter"));
  pan_grid_counter->setFrameShape(QFrame::StyledPanel);
  pan_grid_counter->setMinimumWidth(48);
  pan_grid_counter->setAlignment(Qt::AlignCenter);
  pan_grid_counter->setCursor(Qt::PointingHandCursor);
  pan_grid_counter->installEventFilter(this);
  condLay->addWidget(new QLabel(QStringLiteral("기간"), this));
  condLay->addWidget(DateTimePicker1);
  condLay->addWidget(new QLabel(QStringLiteral("~"), this));
  condLay->addWidget(DateTimePicker2);
  condLay->addWidget(FlatButton9);
  condLay->addWidget(new QLabel(QStringLiteral("차종"), this));
  condLay->addWidget(AdvComboBox_OrderCar);
  condLay->addWidget(XiButton_TransCar);
  condLay->addWidget(FlatPanel_Car4);
  // The stretch takes up the spare width: what is added before it stays at the left, what is added
  // after it moves to the right edge.
  condLay->addStretch(1);
  // The board's refresh interval, with the seconds counted towards the next refresh.
  FlatPanel74 = new QLabel(QStringLiteral("갱신"), this);
  FlatPanel74->setObjectName(QStringLiteral("FlatPanel74"));
  FlatPanel74->installEventFilter(this);
  AdvComboBox_MainTimer = new QComboBox(this);
  AdvComboBox_MainTimer->setObjectName(QStringLiteral("AdvComboBox_MainTimer"));
  AdvComboBox_MainTimer->addItems(kRefreshIntervalItems);
  // With this policy a right click emits customContextMenuRequested and opens no menu of its own;
  // the bar does not handle that signal itself.
  AdvComboBox_MainTimer->setContextMenuPolicy(Qt::CustomContextMenu);
  AdvProgress1 = new QProgressBar(this);
  AdvProgress1->setObjectName(QStringLiteral("AdvProgress1"));
  AdvProgress1->setFixedHeight(4);
  AdvProgress1->setTextVisible(false);
  // A thin bar under the interval's box, its place kept while hidden: the row of conditions keeps
  // its widths whether the board refreshes by itself or not.
  QSizePolicy keep(QSizePolicy::Ignored, QSizePolicy::Fixed);  // as wide as the box above it
  keep.setRetainSizeWhenHidden(true);
  AdvProgress1->setSizePolicy(keep);
  AdvProgress1->hide();
  // The caller-ID buttons sit before "신규접수".
  btnCidSetup = new QPushButton(QStringLiteral("CID / CIT 설정"), this);
  btnCidSetup->setObjectName(QStringLiteral("btnCidSetup"));
  btnCallList = new QPushButton(QStringLiteral("전화수신내역"), this);
  btnCallList->setObjectName(QStringLiteral("btnCallList"));
  AdvGlassButton2 = new QPushButton(QStringLiteral("신규접수"), this);
  AdvGlassButton2->setObjectName(QStringLiteral("AdvGlassButton2"));
  condLay->addWidget(btnCidSetup);
  condLay->addWidget(btnCallList);
  condLay->addWidget(AdvGlassButton2);
  condLay->addWidget(FlatPanel74);
  // Created without a parent, as addLayout below hands it to the bar's layout, which then owns it.
  auto *timerColumn = new QVBoxLayout;
  timerColumn->setContentsMargins(0, 0, 0, 0);
  timerColumn->setSpacing(1);
  timerColumn->addWidget(AdvComboBox_MainTimer);
  timerColumn->addWidget(AdvProgress1);
  condLay->addLayout(timerColumn);
  condLay->addWidget(new QLabel(QStringLiteral("조회건수"), this));
  condLay->addWidget(pan_grid_counter);
  FlatButton_AddOnOff = new QPushButton(QStringLiteral("▼"), this);
  FlatButton_AddOnOff->setObjectName(QStringLiteral("FlatButton_AddOnOff"));
  FlatButton_AddOnOff->setToolTip(QStringLiteral("기타 선택"));
  FlatButton_AddOnOff->setFixedWidth(28);
  condLay->addWidget(FlatButton_AddOnOff);
  // Shown once the dispatch information's window is there (the main window's launchers).
  FlatButton22 = new QPushButton(QStringLiteral("배차정보"), this);
  FlatButton22->setObjectName(QStringLiteral("FlatButton22"));
  FlatButton22->hide();
  condLay->addWidget(FlatButton22);
  FlatButton8 = new QPushButton(QStringLiteral("Menu"), this);
  FlatButton8->setObjectName(QStringLiteral("FlatButton8"));
  FlatButton8->setToolTip(QStringLiteral("추가 기능"));
  condLay->addWidget(FlatButton8);
  // Comes after the captions are set, because the fit depends on them. The two "▼" buttons are
  // left out, having fixed widths already.
  for (QPushButton *b : {XiButton_TransCar, btnCidSetup, btnCallList, AdvGlassButton2, FlatButton22, FlatButton8})
    ui::fitToCaption(b);
}

bool MainConditionBar::RangeIsToday() const {
  // The day is read once, so both dates are compared with the same day even at midnight. A range
  // from yesterday to today gives false.
  const QDate today = Clock::today();
  return DateTimePicker1->date() == today && DateTimePicker2->date() == today;
}

// Refilling drops the operator's choice and goes back to the first vehicle. The box's signals are
// not blocked, so listeners see its index change on the way. With documentMode false both captions
// stay as they are.
void MainConditionBar::SetVehicleList(bool documentMode) {
  if (documentMode) {
    XiButton_TransCar->setText(QStringLiteral("퀵연계"));
    FlatPanel_Car4->setText(QStringLiteral("문서"));
  }
  AdvComboBox_OrderCar->clear();
  AdvComboBox_OrderCar->addItems(OrderCarItems(documentMode));
  AdvComboBox_OrderCar->setCurrentIndex(0);
}

// Only the display changes here: the board is not queried again, and the chosen limit stays
// readable in FlatComboBox_OrderLimit.
void MainConditionBar::pan_cnt_limitClick() {
  pan_cnt_limit->hide();
  pan_grid_counter->setText(BoardRowLimitText(FlatComboBox_OrderLimit->currentText()));
}

bool MainConditionBar::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == FlatPanel74) {
    emit refreshDoubleClicked();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == pan_grid_counter) {
    // The pop-up is a window of its own and is placed in screen coordinates, so the label's lower
    // left corner is converted first. With a label 20 pixels high, it opens 20 pixels below the
    // label's top edge.
    pan_cnt_limit->move(pan_grid_counter->mapToGlobal(QPoint(0, pan_grid_counter->height())));
    pan_cnt_limit->show();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
