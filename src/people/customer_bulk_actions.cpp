/*
 * Changes or deletes a range of customer rows in the background. The three menu slots all enter
 * run(), which confirms, copies the rows, shows the progress panel and hands the work to worker_.
 * The two threads share the stop flag and the count, while progress returns as queued calls.
 * running_ is set and cleared on the window's thread and keeps the menu and a second run away in
 * between.
 */
#include "people/customer_bulk_actions.h"

#include "core/ui/prompt.h"
#include "people/customer_register_window.h"
#include "registers/list_grid.h"
#include "ui/widget_build.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

CustomerBulkActions::CustomerBulkActions(Tfrm_DRAV2_Customer &window, ListGrid *list, QWidget *tab)
    : QObject(&window),
      window_(window),
      list_(list),
      tab_(tab),
      worker_(std::make_unique<DbWorker>(QStringLiteral("CustomerBulk"))),
      stop_(std::make_shared<std::atomic<bool>>(false)) {
  PopupMenu = new QMenu(&window);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu_Customer"));
  connect(PopupMenu->addAction(QStringLiteral("선택고객 휴면 고객으로 전환")), &QAction::triggered, this,
          &CustomerBulkActions::N19Click);
  connect(PopupMenu->addAction(QStringLiteral("선택고객 정상 고객으로 전환")), &QAction::triggered, this,
          &CustomerBulkActions::N20Click);
  PopupMenu->addSeparator();
  connect(PopupMenu->addAction(QStringLiteral("선택고객 삭제")), &QAction::triggered, this,
          &CustomerBulkActions::N22Click);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    if (window_.listModel().rowCount() > 0 && !running_) PopupMenu->popup(list_->viewport()->mapToGlobal(at));
  });

  // The progress panel lies over the customer tab but outside it: the tab is disabled meanwhile.
  pan_Progress = ui::make<QFrame>("pan_Progress", &window);
  pan_Progress->setFrameShape(QFrame::Box);
  pan_Progress->setAutoFillBackground(true);
  auto *v = new QVBoxLayout(pan_Progress);
  lbl_Progress = ui::label("lbl_Progress", QString(), pan_Progress, v);
  auto *h = new QHBoxLayout;
  ProgressBar = ui::make<QProgressBar>("ProgressBar", pan_Progress);
  h->addWidget(ProgressBar, 1);
  btn_ProgressCancel = ui::button("btn_ProgressCancel", QStringLiteral("취소"), pan_Progress, h);
  v->addLayout(h);
  pan_Progress->setFixedSize(420, 80);
  pan_Progress->hide();
  connect(btn_ProgressCancel, &QPushButton::clicked, this, [this] { stop_->store(true); });
}

CustomerBulkActions::~CustomerBulkActions() {
  // A window closed meanwhile stops after the row being done; the worker waits for it.
  stop_->store(true);
}

void CustomerBulkActions::N19Click() { run(BulkCustomerAction::Dormant); }
void CustomerBulkActions::N20Click() { run(BulkCustomerAction::Normal); }
void CustomerBulkActions::N22Click() { run(BulkCustomerAction::Delete); }

// Works on the span from the first to the last selected row: with rows 2 to 5 selected, first is
// 2, last is 5 and the question speaks of 5 - 2 + 1 = 4 customers.
void CustomerBulkActions::run(BulkCustomerAction action) {
  if (running_) return;
  const ListModel &model = window_.listModel();
  int first = -1, last = -1;
  for (int i = 0; i < model.rowCount(); ++i)
    if (model.isSelected(i)) {
      if (first < 0) first = i;
      last = i;
    }
  if (first < 0) return;
  if (!ConfirmBulkCustomerAction(action, window_.recordEditing(), last - first + 1, &window_)) return;
  // Copied before the job starts, so the worker never reads the list model.
  const QVector<BulkCustomerRow> rows = BulkRowsOf(model.rows(), first, last);
  lbl_Progress->setText(BulkProgressCaption(action));
  ProgressBar->setRange(0, static_cast<int>(rows.size()));
  ProgressBar->setValue(0);
  QWidget *tab = tab_;
  // The panel is a child of the window, so the centre of the tab is converted to window
  // coordinates. In a tab of 1000 x 600 the 420 x 80 panel lies at (290, 260).
  pan_Progress->move(tab->mapTo(
      &window_, QPoint((tab->width() - pan_Progress->width()) / 2, (tab->height() - pan_Progress->height()) / 2)));
  pan_Progress->show();
  pan_Progress->raise();
  // A cancelled run leaves the flag set; without the reset the next one would be told to stop from
  // its start.
  stop_->store(false);
  tab->setEnabled(false);
  running_ = true;
  auto count = std::make_shared<int>(0);
  auto stop = stop_;
  worker_->run(
      {DbTarget::of(window_.connection())},
      [this, action, rows, stop, count](const QList<DbConnection *> &c) {
        // The bar follows on the window's thread; this object outlives the worker's jobs.
        *count = RunBulkCustomerAction(*c.first(), action, rows, *stop, [this](int i) {
          // Widgets may be touched on their own thread only. i counts from 0, so the last of three
          // rows sets the bar to 3.
          QMetaObject::invokeMethod(
              this, [this, i] { ProgressBar->setValue(i + 1); }, Qt::QueuedConnection);
        });
      },
      this,
      [this, action, count, tab] {
        pan_Progress->hide();
        // Cleared ahead of the message, while the tab stays disabled until ShowInfo returns.
        // finished() goes out last, when busy() is already false and the tab usable again.
        running_ = false;
        ShowInfo(BulkResultText(action, *count), QString(), &window_);
        tab->setEnabled(true);
        emit finished();
      });
}

}  // namespace drav
