/*
 * Builds a panel that lists the companies an order can be passed to and turns the picked row into
 * a consignment for the order frame. The connection, the inputs and the callback are only stored
 * when set; LoadPassTargets then reads them to fill the model behind the table, and
 * XiButton36Click reads the current row back and calls the callback. Connection and inputs must
 * therefore be set before loading, and new inputs change neither the list nor the route until the
 * next load.
 */
#include "orderentry/order_pass_panel.h"

#include "core/app_context.h"
#include "core/orders/order_pass.h"
#include "orderentry/logic/transfer_partners.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

// The factory's default stands beside the stand-in it makes.
std::function<OrderPassFrame *(QWidget *owner)> &OrderPassFrameFactory() {
  // Returned by reference, so assigning to the result replaces the maker for later calls; panels
  // already made stay as they are.
  static std::function<OrderPassFrame *(QWidget *)> factory = [](QWidget *owner) -> OrderPassFrame * {
    return new OrderPassPanel(owner);
  };
  return factory;
}

PassTargetModel::PassTargetModel(QObject *parent)
    : RowListModel<PassTarget>(
          {
              {QStringLiteral("그룹"), [](const PassTarget &t) -> QVariant { return t.grpNo; }},
              {QStringLiteral("COM"), [](const PassTarget &t) -> QVariant { return t.comNo; }},
              {QStringLiteral("COMS"), [](const PassTarget &t) -> QVariant { return t.comsNo; }},
              {QStringLiteral("회원사명"), [](const PassTarget &t) -> QVariant { return t.name; }},
              {QStringLiteral("전화"), [](const PassTarget &t) -> QVariant { return t.tel; }},
          },
          parent) {}

OrderPassPanel::OrderPassPanel(QWidget *owner) : QWidget(owner) {
  setObjectName(QStringLiteral("pan_Direct_com2"));
  setAutoFillBackground(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto *title = new QHBoxLayout;
  auto *caption = new QLabel(QStringLiteral("       오더 패스"), this);
  Label13 = new QLabel(this);
  Label13->setObjectName(QStringLiteral("Label13"));
  Panel2 = new QLabel(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  FlatButton41 = new QPushButton(QStringLiteral("X"), this);
  FlatButton41->setObjectName(QStringLiteral("FlatButton41"));
  FlatButton41->setToolTip(QStringLiteral("닫기"));
  title->addWidget(caption);
  title->addWidget(Label13, 1);
  title->addWidget(Panel2);
  title->addWidget(FlatButton41);
  layout->addLayout(title);
  DBAdvGrid2 = new QTableView(this);
  DBAdvGrid2->setObjectName(QStringLiteral("DBAdvGrid2"));
  // The view doesn't own its model; model_ remains a member of the panel.
  DBAdvGrid2->setModel(&model_);
  DBAdvGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBAdvGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
  DBAdvGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBAdvGrid2->verticalHeader()->hide();
  DBAdvGrid2->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(DBAdvGrid2, 1);
  auto *bottom = new QHBoxLayout;
  bottom->addStretch();
  XiButton36 = new QPushButton(QStringLiteral("OK"), this);
  XiButton36->setObjectName(QStringLiteral("XiButton36"));
  bottom->addWidget(XiButton36);
  layout->addLayout(bottom);
  resize(520, 220);
  // Hidden explicitly, as a child widget would otherwise appear together with its owner.
  hide();
  connect(FlatButton41, &QPushButton::clicked, this, &QWidget::hide);
  connect(XiButton36, &QPushButton::clicked, this, &OrderPassPanel::XiButton36Click);
  // The index can be ignored because the mouse press has already made the clicked row current.
  connect(DBAdvGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &) { XiButton36Click(); });
}

void OrderPassPanel::LoadPassTargets() {
  Label13->setText(inputs_.startPlace + QStringLiteral(" -> ") + inputs_.arrivalPlace);
  // Only the start area selects companies; the arrival serves the route label alone. Without a
  // connection the list is emptied, so no rows of an earlier order remain.
  model_.setRows(db_ ? LoadPassTargetRows(*db_, inputs_.startAreaCode, App().AllComKeys) : QVector<PassTarget>());
  const bool any = model_.rowCount() > 0;
  DBAdvGrid2->setEnabled(any);
  XiButton36->setEnabled(any);
  Panel2->setText(any ? QLocale(QLocale::English).toString(model_.rowCount()) : QString());
  // Selecting the first row also makes it current, so "OK" works without a click.
  if (any) DBAdvGrid2->selectRow(0);
}

void OrderPassPanel::XiButton36Click() {
  const int row = DBAdvGrid2->currentIndex().row();
  // The row is -1 when nothing is current, and calling an empty std::function would throw.
  if (row < 0 || row >= model_.rowCount() || !chosen_) return;
  const PassTarget &t = model_.rows()[row];
  // The fee comes from the car in the stored inputs, not from the row. The panel stays open;
  // hiding it is left to the receiver.
  chosen_(OrderPassConsign(t.grpNo, t.comNo, t.comsNo, t.name, OrderPassFee(inputs_.car, inputs_.carCode)));
}

}  // namespace drav
