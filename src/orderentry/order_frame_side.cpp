// The order frame's side panels: the customer's phone list ("전화번호"), a frequent place taken into
// its block, the map of the order's points, the grouped close buttons, the orderer's numbers for the
// driver-message frame, the cancel panel's confirmation and the delivery-failure stand-in.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm1.h"
#include "core/lookups/driver_lookups.h"
#include "orderentry/logic/order_entry_env.h"
#include "core/db/text_limits.h"
#include "core/messages/sms_notices.h"
#include "core/ui/prompt.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/logic/order_after_save.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/phone_list_controller.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/logic/order_side_panels.h"
#include "shell/startup.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

using frame::button;
using frame::make;

// Enter on the frequent places picks the current one; entering the orderer's mobile or phone edit
// passes its number to the driver-message frame, entering its address puts the caret at the end.
class SidePanelFilter : public QObject {
 public:
  explicit SidePanelFilter(Tframe_S2A1 &frame) : QObject(&frame), frame_(frame) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == frame_.FrequentPlacesList && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        frame_.FrequentPlacePicked(frame_.FrequentPlacesList->currentRow());
        return true;
      }
    }
    if (event->type() == QEvent::FocusIn) {
      auto *edit = qobject_cast<QLineEdit *>(watched);
      if (!edit) return false;
      // The orderer's address is entered at the end of its text, wherever it was clicked.
      if (edit == frame_.addressMemo(0, 0) || edit == frame_.addressMemo(1, 0))
        QTimer::singleShot(0, edit, [edit] { edit->end(false); });
      else
        frame_.OrdererPhoneEnter(edit);
    }
    return false;
  }

 private:
  Tframe_S2A1 &frame_;
};

}  // namespace

void Tframe_S2A1::buildSidePanels() {
  auto *filter = adoptFilter(new SidePanelFilter(*this));

  // "전화번호" beside the orderer's "고객저장", so the block keeps its rows.
  phoneList_ = std::make_unique<PhoneListController>(context());
  phoneList_->build();
  QPushButton *FlatButton10 = phoneList_->FlatButton10;
  if (auto *g = qobject_cast<QGridLayout *>(pan_ACPT1xx->layout()); g && g->indexOf(FlatButton37) >= 0) {
    int row = 0, col = 0, rows = 1, cols = 1;
    g->getItemPosition(g->indexOf(FlatButton37), &row, &col, &rows, &cols);
    g->removeWidget(FlatButton37);
    auto *pair = new QWidget(pan_ACPT1xx);
    auto *h = new QHBoxLayout(pair);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    h->addWidget(FlatButton10);
    h->addWidget(FlatButton37);
    g->addWidget(pair, row, col, rows, cols);
  }
  connectController(phoneList_.get());

  // The frequent places: a double click or Enter takes the place; a close button of their own.
  connect(FrequentPlacesList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { FrequentPlacePicked(FrequentPlacesList->row(item)); });
  FrequentPlacesList->installEventFilter(filter);
  if (auto *places = qobject_cast<QBoxLayout *>(pan_cust_ord_history->layout()))
    if (auto *top = qobject_cast<QBoxLayout *>(places->itemAt(0)->layout())) {
      QPushButton *close = button("FrequentPlacesClose", QStringLiteral("닫기"), pan_cust_ord_history, top);
      close->setToolTip(QStringLiteral("닫기"));
      connect(close, &QPushButton::clicked, this, [this] { FlatButton20Click(); });
    }

  // The freight layout's map and customer-save buttons, in the free cells of its blocks (the
  // orderer's beside its fields, the start's and arrival's beside "지움").
  const auto freightCell = [](QWidget *block, QPushButton *b, int row, int col) {
    if (auto *g = qobject_cast<QGridLayout *>(block->layout())) g->addWidget(b, row, col);
  };
  freightCell(pan_ACPT1Car, FlatButton4 = button("FlatButton4", QStringLiteral("지도좌표"), pan_ACPT1Car), 1, 3);
  freightCell(pan_ACPT2Car, FlatButton9 = button("FlatButton9", QStringLiteral("지도좌표"), pan_ACPT2Car), 2, 0);
  freightCell(pan_ACPT2Car, FlatButton12 = button("FlatButton12", QStringLiteral("고객저장"), pan_ACPT2Car), 2, 1);
  freightCell(pan_ACPT3Car, FlatButton15 = button("FlatButton15", QStringLiteral("지도좌표"), pan_ACPT3Car), 2, 0);
  freightCell(pan_ACPT3Car, FlatButton17 = button("FlatButton17", QStringLiteral("고객저장"), pan_ACPT3Car), 2, 1);
  connect(FlatButton12, &QPushButton::clicked, this, [this] { FlatButton41Click(1); });
  connect(FlatButton17, &QPushButton::clicked, this, [this] { FlatButton41Click(2); });

  // The map buttons of the blocks, both layouts.
  QPushButton *const maps[2][3] = {{FlatButton36, FlatButton40, FlatButton38}, {FlatButton4, FlatButton9, FlatButton15}};
  for (const auto &layout : maps)
    for (int tag = 0; tag < 3; ++tag)
      if (layout[tag]) connect(layout[tag], &QPushButton::clicked, this, [this, tag] { FlatButton36Click(tag); });

  // The orderer's mobile, phone and address of both layouts.
  for (int layout = 0; layout < 2; ++layout) {
    for (int row : {2, 4}) blockEdit(layout, 0, row)->installEventFilter(filter);
    addressMemo(layout, 0)->installEventFilter(filter);
  }

  dispatch_->buildFailurePanel();
}

void Tframe_S2A1::UpdatePlaceholders() {
  // A memo draws its caption while its text is blank; both layouts are drawn again.
  for (TDBEdit *memo : blockMemos())
    if (memo) memo->update();
}

void Tframe_S2A1::FlatButton20Click() {
  HidePanels();
}

// ---------------------------------------------------------------- frequent places, map, receiver

void Tframe_S2A1::FrequentPlacePicked(int row) {
  if (!session_.RowOpen || row < 0 || row >= FrequentPlaceRows.size()) return;
  const OrderRecord place = FrequentPlaceRows[row];
  const bool start = FrequentPlacesBlock == 1;
  HidePanels();
  // The copy re-prices the order (vehicle tag, fee, totals) and redraws the distance.
  CopyCustomerToBlock(place.toSqlRecord(), start ? 1 : 2);
  options_->ShowCodeButtons(1);
  if (start) blockEdit(fullLayoutShown() ? 0 : 1, 2, 6)->setFocus();
}

void Tframe_S2A1::FlatButton36Click(int tag) {
  if (!session_.RowOpen) return;
  // Beside the orderer's block, in the window's coordinates.
  QPoint at(30, Panel1xx->y() + 3);
  if (tag <= 2 && pan_ACPT1xx->parentWidget())
    at = pan_ACPT1xx->parentWidget()->mapTo(window(), QPoint(pan_ACPT1xx->width() + 2, pan_ACPT1xx->y() + 3));
  else if (Panel1xx->parentWidget())
    at = QPoint(30, Panel1xx->parentWidget()->mapTo(window(), QPoint(0, Panel1xx->y() + 3)).y());
  emit mapRequested(OrderMapViewOf(session_.order, tag), at);
}

void Tframe_S2A1::OrdererPhoneEnter(QLineEdit *edit) {
  if (!session_.RowOpen || !FrameHooks().driverMessageReceiver) return;
  QLineEdit *receiver = FrameHooks().driverMessageReceiver(*this);
  if (!receiver) return;
  for (int layout = 0; layout < 2; ++layout) {
    if (edit == blockEdit(layout, 0, 2)) receiver->setText(session_.order.str(QStringLiteral("f_cust_hp")));
    if (edit == blockEdit(layout, 0, 4)) receiver->setText(session_.order.str(QStringLiteral("f_cust_tel")));
  }
}

// ---------------------------------------------------------------- cancel panel

// ---------------------------------------------------------------- cancel panel

}  // namespace drav
