/*
 * Shows the account movements of one order: its facts on top, then the company movements and the
 * driver movements in two read-only grids. ShowOrderAccounts() empties the lists, starts a read on
 * the worker and shows the frame at once; apply() fills it when the result comes back. Each list
 * is a model behind a filter proxy, and the company selector drives both proxies through the
 * hidden key column. summary_ supplies the selector's entries in order, so a combo index is also
 * an index into summary_.entries and the two must be changed together.
 */
#include "ordercommands/accounts/order_acc_frame.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/list_query.h"
#include "core/ui/window_registry.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSize>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

using CompanyModel = RowListModel<CompanyAccountMove>;
using DriverModel = RowListModel<DriverAccountMove>;

// Builds a column getter from a pointer to member, so that the column tables below name just the
// field. The row type is deduced from the member, which lets both movement types share it.
template <class Row>
auto textOf(QString Row::*field) {
  return [field](const Row &r) -> QVariant { return r.*field; };
}
// The getter yields formatted text, not a number, so anything that compares the cells of such a
// column compares strings.
template <class Row>
auto amountOf(qint64 Row::*field) {
  return [field](const Row &r) -> QVariant { return ThousandsText(r.*field); };
}
const QSize kDesignedSize(900, 560);

// Pads the number with zeros to 12 digits: 4711 becomes 000000004711. A longer number is not cut.
QString accNo(qint64 no) { return QStringLiteral("%1").arg(no, 12, 10, QLatin1Char('0')); }

// The hidden columns, last in both lists: the work group, the company key (the selector's filter)
// and the movement's number.
constexpr int kCompanyKeyColumn = 9;
// Both constants are zero-based positions in the column lists below. A column inserted ahead of
// the key has to move them, and also the first hidden column and the widths given to
// readOnlyGrid(), or the selector filters on the wrong cell.
constexpr int kDriverKeyColumn = 12;

// The name column keeps the address of the hash and looks the key up each time a cell is read, so
// the hash has to stay where it is while the model is in use. A key that is not in it gives an
// empty cell.
QVector<CompanyModel::Column> companyColumns(const QHash<QString, QString> *names) {
  using R = CompanyAccountMove;
  return {
      {QStringLiteral("발생일자"), textOf(&R::actDate)},
      {QStringLiteral("발생시간"), textOf(&R::actTime)},
      {QStringLiteral("회원사"), [names](const R &r) -> QVariant { return names->value(r.key); }},
      {QStringLiteral("입금"), amountOf(&R::in), true},
      {QStringLiteral("출금"), amountOf(&R::out), true},
      {QStringLiteral("정산후잔고"), amountOf(&R::balance), true},
      {QStringLiteral("정산전잔고"), amountOf(&R::before), true},
      {QStringLiteral("적요"), textOf(&R::etc)},
      {QStringLiteral("GrpNo"), [](const R &r) -> QVariant { return r.grpNo; }},
      {QStringLiteral("총계"), textOf(&R::key)},
      {QStringLiteral("AccNo"), [](const R &r) -> QVariant { return accNo(r.no); }},
  };
}

QVector<DriverModel::Column> driverColumns() {
  using R = DriverAccountMove;
  return {
      {QStringLiteral("발생일자"), textOf(&R::actDate)},
      {QStringLiteral("발생시간"), textOf(&R::actTime)},
      {QStringLiteral("기사No"), [](const R &r) -> QVariant { return r.drvNo; }, true},
      {QStringLiteral("기사ID"), textOf(&R::userId)},
      {QStringLiteral("기사명"), textOf(&R::userNm)},
      {QStringLiteral("입금"), amountOf(&R::in), true},
      {QStringLiteral("출금"), amountOf(&R::out), true},
      {QStringLiteral("정산후잔고"), amountOf(&R::balance), true},
      {QStringLiteral("정산전잔고"), amountOf(&R::before), true},
      {QStringLiteral("적요"), textOf(&R::etc)},
      {QStringLiteral("수수료"), amountOf(&R::commission), true},
      {QStringLiteral("GrpNo"), [](const R &r) -> QVariant { return r.grpNo; }},
      {QStringLiteral("ComsNo"), textOf(&R::key)},
      {QStringLiteral("AccNo"), [](const R &r) -> QVariant { return accNo(r.no); }},
  };
}

// The model must already have its columns: widths and hiding act on existing sections, and a proxy
// without a source model has none. Columns from hiddenFrom on are hidden in the view only, so the
// proxy can still filter on them.
QTableView *readOnlyGrid(const char *name, QWidget *parent, QAbstractItemModel *model, const QList<int> &widths,
                         int hiddenFrom) {
  auto *v = ui::make<QTableView>(name, parent);
  v->setModel(model);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->verticalHeader()->setDefaultSectionSize(20);
  v->verticalHeader()->hide();
  v->horizontalHeader()->setFixedHeight(20);
  v->horizontalHeader()->setSectionsMovable(false);
  for (int c = 0; c < widths.size(); ++c) v->setColumnWidth(c, widths[c]);
  for (int c = hiddenFrom; c < model->columnCount(); ++c) v->setColumnHidden(c, true);
  return v;
}

// A value box of the facts.
QLabel *box(QWidget *parent) {
  auto *l = new QLabel(parent);
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumHeight(20);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

// The frame starts hidden and without data; ShowOrderAccounts() is what reads and shows it.
Tframe_OrderAcc::Tframe_OrderAcc(QWidget *owner, const DbConnection &source)
    : QFrame(owner), source_(source), worker_(std::make_unique<DbWorker>(QStringLiteral("OrderAccounts"))) {
  setObjectName(QStringLiteral("FlatPanel_OrdAcc"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  build();
  resize(kDesignedSize);
  hide();
}

Tframe_OrderAcc::~Tframe_OrderAcc() = default;

void Tframe_OrderAcc::build() {
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  root->setSpacing(3);
  FlatButton22 = ui::panelTitle(this, QStringLiteral("정산이력 보기"), "FlatButton22", root);
  connect(FlatButton22, &QPushButton::clicked, this, &Tframe_OrderAcc::FlatButton22Click);

  // The order's facts: three pairs of caption and value a row, the driver's three boxes last.
  auto *grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  int at = 0;
  // Places a caption and its value box and stores the box in target. at counts pairs, three to a
  // row, and each pair takes two grid columns. The pair at 16 with span 2 goes to row 5, caption
  // in column 2, and its value covers 2 * 2 - 1 = 3 columns, 3 to 5.
  const auto add = [&](const QString &caption, QLabel *&target, int span = 1) {
    const int row = at / 3, col = (at % 3) * 2;
    grid->addWidget(new QLabel(caption, this), row, col);
    target = box(this);
    grid->addWidget(target, row, col + 1, 1, span * 2 - 1);
    at += span;
  };
  add(QStringLiteral("오더일자"), facts.orderDate);
  add(QStringLiteral("상태"), facts.status);
  add(QStringLiteral("완료시간"), facts.completed);
  add(QStringLiteral("접수사"), facts.receiving);
  add(QStringLiteral("인수사"), facts.taking);
  add(QStringLiteral("운행사"), facts.running);
  add(QStringLiteral("출발지"), facts.start, 3);
  add(QStringLiteral("도착지"), facts.arrival, 3);
  add(QStringLiteral("오더금액"), facts.amount);
  add(QStringLiteral("탁송료"), facts.exPay);
  add(QStringLiteral("기사요금"), facts.driverFee);
  add(QStringLiteral("결제구분"), facts.payment);
  add(QStringLiteral("오더방법"), facts.method, 2);
  // Rounds up to the next free row: after the 18 places used above it is 6, and with 17 or 16 it
  // would be 6 as well.
  const int driverRow = at / 3 + (at % 3 ? 1 : 0);
  grid->addWidget(new QLabel(QStringLiteral("기사정보"), this), driverRow, 0);
  for (int i = 0; i < 3; ++i) {
    facts.driver[i] = box(this);
    facts.driver[i]->setObjectName(QStringLiteral("lbl_DrvInfo%1").arg(i + 1));
  }
  grid->addWidget(facts.driver[0], driverRow, 1);
  // The middle box covers columns 2 to 4, caption columns included, so the three boxes fill the
  // row beside the single caption.
  grid->addWidget(facts.driver[1], driverRow, 2, 1, 3);
  grid->addWidget(facts.driver[2], driverRow, 5);
  for (int c : {1, 3, 5}) grid->setColumnStretch(c, 1);
  root->addLayout(grid);
  for (QLabel *amount : {facts.amount, facts.exPay, facts.driverFee})
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // The company selector over the company movements.
  auto *select = new QHBoxLayout;
  select->addWidget(new QLabel(QStringLiteral("회원사"), this));
  FlatComboBox1 = ui::make<QComboBox>("FlatComboBox1", this);
  FlatComboBox1->setMinimumWidth(260);
  select->addWidget(FlatComboBox1);
  select->addStretch(1);
  root->addLayout(select);
  connect(FlatComboBox1, &QComboBox::currentIndexChanged, this, [this] { FlatComboBox1Change(); });

  // The model gets the address of companyNames_, still empty here; apply() fills it before the
  // rows arrive.
  companyModel_ = new CompanyModel(companyColumns(&companyNames_), this);
  companyView_ = new QSortFilterProxyModel(this);
  companyView_->setSourceModel(companyModel_);
  companyView_->setFilterKeyColumn(kCompanyKeyColumn);
  cxGrid_ComAccTableView1 =
      readOnlyGrid("cxGrid_ComAccTableView1", this, companyView_, {80, 64, 150, 80, 80, 90, 90, 220}, 8);
  root->addWidget(cxGrid_ComAccTableView1, 1);
  lbl_ComAccFilter = ui::label("lbl_ComAccFilter", QString(), this, root);
  lbl_ComAccFilter->setStyleSheet(QStringLiteral("QLabel { color: #1F3F8F; font-weight: bold; }"));

  driverModel_ = new DriverModel(driverColumns(), this);
  driverView_ = new QSortFilterProxyModel(this);
  driverView_->setSourceModel(driverModel_);
  driverView_->setFilterKeyColumn(kDriverKeyColumn);
  cxGrid_UserAccTableView1 =
      readOnlyGrid("cxGrid_UserAccTableView1", this, driverView_, {80, 64, 56, 80, 70, 76, 76, 84, 84, 150, 64}, 11);
  root->addWidget(cxGrid_UserAccTableView1, 1);

  // Children of the viewports, so the texts lie over the grid's cell area and below its header.
  companyEmpty_ = new QLabel(QStringLiteral("검색된 데이터가 없습니다."), cxGrid_ComAccTableView1->viewport());
  driverEmpty_ = new QLabel(QStringLiteral("검색된 데이터가 없습니다."), cxGrid_UserAccTableView1->viewport());
  for (QLabel *l : {companyEmpty_, driverEmpty_}) l->move(12, 12);
  // Has to come last: the first item moves the index from -1 to 0 and so runs
  // FlatComboBox1Change(), which uses both proxies, the filter label and the two empty texts.
  FlatComboBox1->addItem(QStringLiteral("-전체-"));
}

void Tframe_OrderAcc::ShowOrderAccounts(int orderNo, int tableKind) {
  OrderNo = orderNo;
  TableKind = tableKind;
  // Cleared at once because an order that is not found never sets it again, and the key of the
  // previous order would then still mark a company as the receiving one.
  ReceivingKey.clear();
  // Everything of the last showing goes but the facts, which an order not found keeps.
  companyModel_->setRows({});
  driverModel_->setRows({});
  companyNames_.clear();
  summary_ = SummariseOrderAccounts({}, {}, {});
  {
    // Clearing and refilling would fire the change handler for each index on the way; it is
    // blocked and called once below, when the selector and summary_ agree.
    const QSignalBlocker block(FlatComboBox1);
    FlatComboBox1->clear();
    FlatComboBox1->addItem(summary_.entries.first().text);
  }
  FlatComboBox1Change();

  OrderAccountsRequest request{orderNo, tableKind, OrderAccountsScope(App().companyScope())};
  // Each showing takes a new number, and a result is applied only if its number is still the
  // latest. When order B is opened while order A is being read, A's result is dropped on arrival.
  const int seq = ++loadSeq_;
  // Shared by the reading job and the completion handler, so it lives until the later of the two
  // is done with it. The request is copied into the job for the same reason.
  auto result = std::make_shared<OrderAccountsRead>();
  worker_->run(
      {DbTarget::of(source_)},
      [request, result](const QList<DbConnection *> &c) { *result = ReadOrderAccounts(*c.first(), request); }, this,
      [this, seq, result] {
        if (seq != loadSeq_) return;
        apply(*result);
      });
  // The designed size, within the host however small the window.
  if (QWidget *host = parentWidget())
    resize(std::min(kDesignedSize.width(), host->width()), std::min(kDesignedSize.height(), host->height()));
  show();
  raise();
}

// Runs for the latest read only. Movements and selector are replaced even when the order's facts
// were not found; the fact boxes then keep their texts.
void Tframe_OrderAcc::apply(const OrderAccountsRead &read) {
  if (read.factsFound) {
    const OrderAccountFactsText t = OrderAccountFactsTexts(read.facts, read.driver, App().CodeArrays);
    ReceivingKey = read.facts.receivingKey();
    facts.orderDate->setText(t.orderDate);
    facts.status->setText(t.status);
    facts.completed->setText(t.completed);
    facts.receiving->setText(t.receiving);
    facts.taking->setText(t.taking);
    facts.running->setText(t.running);
    facts.start->setText(t.start);
    facts.arrival->setText(t.arrival);
    facts.amount->setText(t.amount);
    facts.exPay->setText(t.exPay);
    facts.driverFee->setText(t.driverFee);
    facts.payment->setText(t.payment);
    facts.method->setText(t.method);
    facts.driver[0]->setText(t.driverLine1);
    facts.driver[1]->setText(t.driverLine2);
    facts.driver[2]->setText(t.driverLine3);
  }
  summary_ = SummariseOrderAccounts(read.companyMoves, read.driverMoves, App().AllCompanies);
  // Names go in before the rows, since filling the hash tells no view to repaint while setting the
  // rows comes with the names ready. An entry without a key adds no name.
  for (const OrderAccountCompany &e : summary_.entries)
    if (!e.key.isEmpty()) companyNames_.insert(e.key, e.name);
  companyModel_->setRows(read.companyMoves);
  driverModel_->setRows(read.driverMoves);
  {
    const QSignalBlocker block(FlatComboBox1);
    FlatComboBox1->clear();
    for (const OrderAccountCompany &e : summary_.entries) FlatComboBox1->addItem(e.text);
    // The signal is still blocked here, so the preselected company takes effect through the call
    // after the block.
    FlatComboBox1->setCurrentIndex(summary_.preselected);
  }
  FlatComboBox1Change();
  emit accountsLoaded();
}

void Tframe_OrderAcc::FlatComboBox1Change() {
  const int i = FlatComboBox1->currentIndex();
  // Index 0, the entry for all companies, and -1 for an empty selector both give no entry, which
  // means no filter and no sums.
  const OrderAccountCompany *entry = i > 0 && i < summary_.entries.size() ? &summary_.entries[i] : nullptr;
  const QRegularExpression filter =
      entry ? QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(entry->key) + QLatin1Char('$'))
            : QRegularExpression();
  companyView_->setFilterRegularExpression(filter);
  driverView_->setFilterRegularExpression(filter);
  // The sums come ready from summary_ and are not added up from the visible rows. The second
  // argument tells whether the chosen company is the one that received the order.
  lbl_ComAccFilter->setText(entry ? OrderAccountsFilterText(entry->sums, entry->key == ReceivingKey) : QString());
  showEmptyTexts();
}

void Tframe_OrderAcc::showEmptyTexts() {
  // Counts the proxy's rows, not the model's, so the text also appears when movements exist but
  // none belongs to the chosen company.
  companyEmpty_->setVisible(companyView_->rowCount() == 0);
  driverEmpty_->setVisible(driverView_->rowCount() == 0);
}

// Hiding does not cancel a running read: its number is still the latest, so the result fills the
// hidden frame.
void Tframe_OrderAcc::FlatButton22Click() { hide(); }

void RegisterOrderAccFrame() {
  RegisterWindowFactory({kOrderAccFrameClass, QStringLiteral("정산이력 보기"), WindowUse::Frame,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           TDRAV2_m_DM *dm = App().DRAV2_m_DM;
                           // The frame needs the data module's connection, so without the module
                           // the factory returns null and the caller gets no frame.
                           return dm ? new Tframe_OrderAcc(owner, dm->DRAVDB_Frame) : nullptr;
                         }});
}

}  // namespace drav
