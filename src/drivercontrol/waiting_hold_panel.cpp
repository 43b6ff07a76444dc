/*
 * Holds one waiting order at a time and hands it to a driver picked from a search. The number of
 * the held order lives in the shell context (HeldOrderNo), while the panel keeps the waiting code
 * and text it had, so hold() has to succeed before giveToDriver() or returnHeldOrder() does
 * anything. A search fills drivers_ and the list in the same order, and a list row is then the
 * index into drivers_. The panel never hides itself: it emits closeRequested and leaves the rest
 * to its owner.
 */
#include "drivercontrol/waiting_hold_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/text/cp949.h"
#include "drivercontrol/waiting_board_window.h"
#include "shell/logic/shell_context.h"
#include "ui/widget_build.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

WaitingHoldPanel::WaitingHoldPanel(QWidget *board, DbConnection &db) : QFrame(board), db_(db) {
  setObjectName(QStringLiteral("pan_Hold"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  auto *title = ui::label("lbl_HoldTitle", QStringLiteral("현재 오더는 보류 중입니다."), this);
  title->setStyleSheet(QStringLiteral("QLabel { background: #FFE4B5; font-weight: bold; padding: 2px; }"));
  v->addWidget(title);
  lbl_HoldCard = ui::label("lbl_HoldCard", QString(), this);
  lbl_HoldCard->setWordWrap(true);
  v->addWidget(lbl_HoldCard);
  auto *row = new QHBoxLayout;
  row->addWidget(ui::label("lbl_DriverSearch", QStringLiteral("기사검색"), this));
  Edit_Driver = ui::make<QLineEdit>("Edit_Driver", this);
  Edit_Driver->installEventFilter(this);
  row->addWidget(Edit_Driver, 1);
  rb_OwnDrivers = ui::make<QRadioButton>("rb_OwnDrivers", this, QStringLiteral("자사"));
  rb_OtherDrivers = ui::make<QRadioButton>("rb_OtherDrivers", this, QStringLiteral("타사"));
  rb_OwnDrivers->setChecked(true);
  row->addWidget(rb_OwnDrivers);
  row->addWidget(rb_OtherDrivers);
  v->addLayout(row);
  lst_Drivers = ui::make<QListWidget>("lst_Drivers", this);
  lst_Drivers->setMinimumHeight(90);
  lst_Drivers->installEventFilter(this);
  v->addWidget(lst_Drivers, 1);
  lbl_DriverCard = ui::label("lbl_DriverCard", QString(), this);
  v->addWidget(lbl_DriverCard);
  btn_HoldClose = ui::button("btn_HoldClose", QStringLiteral("닫기"), this);
  v->addWidget(btn_HoldClose, 0, Qt::AlignRight);
  resize(520, 330);
  hide();
  connect(Edit_Driver, &QLineEdit::returnPressed, this, &WaitingHoldPanel::searchDrivers);
  connect(lst_Drivers, &QListWidget::currentRowChanged, this, &WaitingHoldPanel::driverClicked);
  connect(lst_Drivers, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { giveToDriver(lst_Drivers->row(item)); });
  connect(btn_HoldClose, &QPushButton::clicked, this, &WaitingHoldPanel::closeRequested);
}

bool WaitingHoldPanel::hold(int orderNo) {
  const HoldOutcome out = HoldOrder(db_, orderNo, WaitingBoardConfig(), Clock::timeText(), App().CodeArrays);
  // The connection belongs to the board, so closing it here after an error closes it for the
  // board's own statements as well.
  if (out.dbError) db_.close();
  // Written on failure too: an order that could not be held leaves 0 here, which giveToDriver()
  // and returnHeldOrder() take as nothing held.
  Shell().HeldOrderNo = out.held ? orderNo : 0;
  if (!out.held) return false;
  // Kept from the card because returnHeldOrder() writes both back.
  heldWaitCd_ = out.card.waitCd;
  heldWaitText_ = out.card.waitText;
  const HeldOrderCard &c = out.card;
  lbl_HoldCard->setText(QStringList{
      c.waitTextShown + QStringLiteral(" / ") + c.car + QStringLiteral(" / ") + c.method + QStringLiteral(" / ") +
          c.goods + QStringLiteral(" / ") + c.payment + QStringLiteral(" / ") + c.speed,
      QStringLiteral("접수사: ") + c.company,
      QStringLiteral("기사요금: ") + c.driverFee + QStringLiteral("   고객요금: ") + c.customerFee,
      QStringLiteral("주문자: ") + c.orderer,
      QStringLiteral("출발지: ") + c.start + QLatin1Char(' ') + c.startDesc + QLatin1Char(' ') + c.startSpec,
      QStringLiteral("도착지: ") + c.arrival + QLatin1Char(' ') + c.arrivalDesc + QLatin1Char(' ') + c.arrivalSpec,
      QStringLiteral("전달내용: ") + c.note}
                            .join(QLatin1Char('\n')));
  drivers_.clear();
  lst_Drivers->clear();
  lbl_DriverCard->clear();
  const QWidget *board = parentWidget();
  resize(std::min(520, board->width() - 8), height());
  // Centred, but 100 pixels above the middle and never higher than 10. On a board of 1000 x 700 a
  // panel of 520 x 330 lands at x 240, y 350 - 165 - 100 = 85; at a board height of 400 the sum is
  // -65 and y becomes 10.
  move((board->width() - width()) / 2, std::max(10, board->height() / 2 - height() / 2 - 100));
  show();
  raise();
  Edit_Driver->clear();
  Edit_Driver->setFocus();
  return true;
}

void WaitingHoldPanel::searchDrivers() {
  const QString text = Edit_Driver->text().trimmed();
  if (Cp949Length(text) < 2) return;  // one Hangul syllable searches
  HoldDriverHits hits = SearchHoldDrivers(db_, text, rb_OwnDrivers->isChecked(), App().AllComKeys, App().CodeArrays);
  if (!hits.ok) db_.close();
  // Set before the list is filled, since setCurrentRow() below calls driverClicked(), which reads
  // drivers_ by row.
  drivers_ = hits.rows;
  lst_Drivers->clear();
  lbl_DriverCard->clear();
  for (const HoldDriver &d : drivers_) lst_Drivers->addItem(HoldDriverEntry(d));
  const int n = int(drivers_.size());
  // With one or two hits the first is selected, which also fills the driver card, and the list
  // takes the focus. With none the list takes the focus and nothing is selected.
  if (n > 2) return;  // the focus stays in the search box
  if (n > 0) lst_Drivers->setCurrentRow(0);
  lst_Drivers->setFocus();
}

void WaitingHoldPanel::driverClicked(int row) {
  // Clearing the list can report row -1, so the range is checked before drivers_ is indexed.
  if (row < 0 || row >= drivers_.size()) return;
  const HoldDriver &d = drivers_[row];
  lbl_DriverCard->setText(d.userId + QLatin1Char(' ') + d.name + QStringLiteral("  ") + d.car + QStringLiteral("  ") +
                          QLocale(QLocale::English).toString(d.balance) + QStringLiteral(" 원  ") +
                          QString::number(d.grpNo) + QLatin1Char('-') + d.comLabel);
}

void WaitingHoldPanel::giveToDriver(int row) {
  if (row < 0 || row >= drivers_.size() || Shell().HeldOrderNo <= 0) return;
  const int n = GiveHeldOrder(db_, Shell().HeldOrderNo, WaitingBoardConfig().holdDriverNo, drivers_[row], Clock::now());
  // A negative result keeps HeldOrderNo, so the order can still be returned when the panel closes.
  // Otherwise the number is cleared before closeRequested goes out, and a returnHeldOrder() that
  // follows finds nothing to do.
  if (n < 0)
    db_.close();
  else
    Shell().HeldOrderNo = 0;
  if (n == 0) emit orderChanged();
  emit closeRequested();
}

void WaitingHoldPanel::returnHeldOrder() {
  const int held = Shell().HeldOrderNo;
  if (held <= 0) return;
  // Back to the waiting it had when it was held (shared, own-company, group ...).
  const QString waitCd = heldWaitCd_.isEmpty() ? QStringLiteral("03") : heldWaitCd_;
  const QString waitText = heldWaitCd_.isEmpty() ? QStringLiteral("공유대기") : heldWaitText_;
  const int n = ReturnHeldOrder(db_, held, WaitingBoardConfig().holdDriverNo, waitCd, waitText, Clock::timeText());
  // After a failure the number stays set and a later call can try again; a result of 0 clears it
  // just as a positive one does.
  if (n < 0) {
    db_.close();
    return;
  }
  Shell().HeldOrderNo = 0;
}

// Watches the search box and the list, as the constructor installs it on both. Returning true
// keeps the event from the widget, so a double click empties the box instead of selecting a word.
bool WaitingHoldPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == Edit_Driver) {
    Edit_Driver->clear();
    return true;
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
      (watched == Edit_Driver || watched == lst_Drivers)) {
    emit closeRequested();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
