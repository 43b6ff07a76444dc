/*
 * Search and Dispatch work as two steps that share the window's state. Search asks the order link
 * for a picker, puts him in the name, ID and telephone fields, keeps his vehicle and rack texts
 * and lists his orders from the database. Dispatch takes the ID back from the field and the two
 * kept texts, so it acts on the last picker found, not on what is typed in the search box. The
 * order itself comes from the opener through TargetOrderNo.
 */
#include "drivercontrol/picker_dispatch_window.h"

#include "core/db/connection.h"
#include "core/openers/driver_control.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "ui/widget_build.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

TfmOpenOrderPerDrvSearch::TfmOpenOrderPerDrvSearch(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("fmOpenOrderPerDrvSearch"));
  setWindowTitle(QStringLiteral("오픈오더 직권배차"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (owner) setWindowIcon(owner->windowIcon());
  // The connection belongs to this window alone and ends with it; Search reads the order list
  // through it and Dispatch makes the vehicle check.
  db_ = std::make_unique<DbConnection>(QStringLiteral("ADOConnection1"));
  SetDBConnection(0, *db_);
  resize(760, 360);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  root->setSpacing(4);
  auto *search = new QHBoxLayout;
  rb_Id = ui::make<QRadioButton>("rb_Id", this, QStringLiteral("기사ID"));
  rb_Phone = ui::make<QRadioButton>("rb_Phone", this, QStringLiteral("기사전화번호"));
  rb_Id->setChecked(true);
  edt_Search = ui::make<QLineEdit>("edt_Search", this);
  search->addWidget(rb_Id);
  search->addWidget(rb_Phone);
  search->addWidget(edt_Search, 1);
  btn_Search = ui::button("btn_Search", QStringLiteral("검색"), this, search);
  root->addLayout(search);

  auto *found = new QGridLayout;
  const auto field = [this, found](int col, const QString &caption, const char *name, bool readOnly) {
    found->addWidget(new QLabel(caption, this), 0, col);
    auto *e = ui::make<QLineEdit>(name, this);
    e->setReadOnly(readOnly);
    found->addWidget(e, 0, col + 1);
    return e;
  };
  edt_Name = field(0, QStringLiteral("기사성명"), "edt_Name", false);
  edt_PickerId = field(2, QStringLiteral("기사ID"), "edt_PickerId", true);
  edt_Phone = field(4, QStringLiteral("기사전화번호"), "edt_Phone", true);
  root->addLayout(found);

  grid_Orders = ui::make<QTableView>("grid_Orders", this);
  orders = new QStandardItemModel(0, int(PickerOrderCaptions().size()), this);
  orders->setHorizontalHeaderLabels(PickerOrderCaptions());
  grid_Orders->setModel(orders);
  grid_Orders->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_Orders->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_Orders->verticalHeader()->hide();
  grid_Orders->verticalHeader()->setDefaultSectionSize(20);
  root->addWidget(grid_Orders, 1);

  auto *bottom = new QHBoxLayout;
  bottom->addStretch(1);
  btn_Dispatch = ui::button("btn_Dispatch", QStringLiteral("직권배차"), this, bottom);
  root->addLayout(bottom);

  connect(btn_Search, &QPushButton::clicked, this, &TfmOpenOrderPerDrvSearch::Search);
  connect(edt_Search, &QLineEdit::returnPressed, this, &TfmOpenOrderPerDrvSearch::Search);
  connect(btn_Dispatch, &QPushButton::clicked, this, &TfmOpenOrderPerDrvSearch::Dispatch);
}

// Defined here because the header only forward-declares DbConnection, and unique_ptr needs the
// complete type to delete it.
TfmOpenOrderPerDrvSearch::~TfmOpenOrderPerDrvSearch() = default;

void TfmOpenOrderPerDrvSearch::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising; they
  // leave the focus where the user had it.
  if (!event->spontaneous()) edt_Search->setFocus();
}

void TfmOpenOrderPerDrvSearch::Search() {
  const QString text = edt_Search->text().trimmed();
  if (text.isEmpty()) return;
  PickerFound found;
  const bool byId = rb_Id->isChecked();
  // One of the two arguments is always empty: with rb_Id checked "A12" goes out as the ID and the
  // telephone is empty, otherwise the reverse. Any result but 1 leaves the fields and the kept
  // picker untouched.
  if (OpenOrderLib().PickerSearch(byId ? text : QString(), byId ? QString() : text, found) != 1) return;
  edt_Name->setText(found.name);
  edt_PickerId->setText(found.pickerId);
  edt_Phone->setText(found.phone);
  PickerVehicle = found.text3;
  PickerRack = found.text4;
  const PickerOrders read = ReadPickerOrders(*db_, found.pickerId);
  if (!read.ok) return;  // the list stays as it was
  orders->setRowCount(0);
  for (const QStringList &row : read.rows) {
    QList<QStandardItem *> items;
    for (const QString &cell : row) items << new QStandardItem(cell);
    // The last column is set right-aligned; last() needs a row with at least one cell.
    items.last()->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    orders->appendRow(items);
  }
}

void TfmOpenOrderPerDrvSearch::Dispatch() {
  const QString pickerId = edt_PickerId->text().trimmed();
  // TargetOrderNo stays 0 when the opener passed no number, and the button then does nothing.
  if (TargetOrderNo <= 0 || pickerId.isEmpty()) return;
  // The check may put a question to the user through this callback. Zero ends the dispatch without
  // a message, a negative result shows the failure text, and a positive one goes on to the
  // platform.
  const int check = CheckPickerVehicle(*db_, TargetOrderNo, PickerVehicle, PickerRack, [this](const QString &question) {
    return AskYesNo(question, kPickerCheckCaption, this);
  });
  if (check == 0) return;
  if (check < 0) {
    ShowInfo(kPickerCheckFailed, QString(), this);
    return;
  }
  QString code, message;
  const int result = OpenOrderLib().PickerPerOrder(TargetOrderNo, pickerId, code, message);
  if (result == 1) {
    // WA_DeleteOnClose makes this the end of the window's life, so nothing may follow it. After a
    // failure the window stays open for another try.
    close();
    return;
  }
  ShowInfo(PickerDispatchFailure(result, code, message), QString(), this);
}

void RegisterPickerDispatch() {
  RegisterWindowFactory({kPickerDispatchClass, QStringLiteral("오픈오더 직권배차"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           auto *w = new TfmOpenOrderPerDrvSearch(owner);
                           // get returns a pointer that is null when the arguments hold no int.
                           if (const int *order = args.get<int>()) w->TargetOrderNo = *order;
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
