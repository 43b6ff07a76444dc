/*
 * Builds three report tabs over customer data and runs their searches: discounts, new customers,
 * and orders that missed a discount. Each search turns the company and period into a ReportScope,
 * covers the tab, and starts a ListReader on the connection the host supplies. The reader's
 * finished handler then fills the ListModel behind the grid, and where there are total boxes it
 * sums those same rows. The base class holds what the tabs share: the period edits, the busy
 * cover, the search button and the timer that re-enables it. A beginSearch must therefore be
 * followed by endSearch on every path, including a read that could not start.
 */
#include "people/customer_report_tabs.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/tables/customer_tables.h"
#include "core/openers/order_panels.h"
#include "core/session/company_scope.h"
#include "core/ui/prompt.h"
#include "registers/list_grid.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {
const QColor kSelection(0xB6, 0xCA, 0xEA);

// Qt selects the first item added to an empty combo box, so the first entry of `items` is the
// starting choice. The searches cast the index to an enum, which makes the order of the items part
// of the query.
QComboBox *choices(QAnyStringView name, QWidget *parent, QHBoxLayout *bar, const QStringList &items) {
  auto *c = ui::make<QComboBox>(name, parent);
  c->addItems(items);
  bar->addWidget(c);
  return c;
}

// Makes a right-aligned, read-only box for a figure. Unlike choices(), it puts nothing into a
// layout; the caller has to place it.
QLineEdit *box(QAnyStringView name, QWidget *parent, int width = 90) {
  auto *e = ui::make<QLineEdit>(name, parent);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(width);
  return e;
}

// Rounds to a whole number before formatting, halves away from zero: 1234.5 is formatted as 1235.
QString moneyText(double v) { return ThousandsText(qRound64(v)); }
}  // namespace

// ---- the common part

CustomerReportTab::CustomerReportTab(CustomerReportHost &host, const QString &name, QWidget *parent)
    : QWidget(parent), host_(host) {
  // The base constructor creates neither btn_Search nor the date edits. A derived constructor must
  // set btn_Search and call addPeriod() before a search can run, because the timer, beginSearch()
  // and startScope() use them unchecked.
  setObjectName(name);
  pan_Busy = ui::coverPanel("pan_Busy", this, QSize(260, 40));
  pan_Busy->setStyleSheet(QStringLiteral("QLabel { background: #FFA244; border: 1px solid gray; }"));
  searchTimer = new QTimer(this);
  searchTimer->setObjectName(QStringLiteral("searchTimer"));
  searchTimer->setSingleShot(true);
  // Single shot: the search button stays disabled for 2 seconds after endSearch(), counted from
  // the end of the read and not from the click.
  searchTimer->setInterval(2000);
  connect(searchTimer, &QTimer::timeout, this, [this] {
    searchTimer->stop();
    btn_Search->setEnabled(true);
  });
}

void CustomerReportTab::addPeriod(QHBoxLayout *bar) {
  ui::label("lbl_Period", QStringLiteral("기간"), this, bar);
  const QDate today = Clock::today();
  // Goes over the addresses of the two members so that one body can create both edits and store
  // them. Comparing the address picks the object name, and both start at today, a period of one
  // day.
  for (QDateEdit **edit : {&date_From, &date_To}) {
    *edit = ui::make<QDateEdit>(edit == &date_From ? "date_From" : "date_To", this, today);
    (*edit)->setCalendarPopup(true);
    (*edit)->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    bar->addWidget(*edit);
  }
  btn_DatePreset = ui::button("btn_DatePreset", QStringLiteral("..."), this, bar);
  btn_DatePreset->setFixedWidth(28);
  connect(btn_DatePreset, &QPushButton::clicked, this, [this] {
    // Asked for at each click and not kept, since the host has one frame for all its tabs and may
    // return none.
    DatePresetFrameApi *presets = host_.reportDatePresets();
    if (!presets) return;
    // The window's one frame moves into the tab in use.
    if (presets->panel()->parentWidget() != this) presets->panel()->setParent(this);
    presets->ShowPanel(this, btn_DatePreset, date_From, date_To, 1);
  });
}

// Gathers what the statements are limited by, read from the controls at the moment of the call.
// Returns nothing when no company is selected, silently, or when the entry for all companies is
// selected, after telling the user. Callers must return on an empty result before they call
// beginSearch(), so that a refused search leaves the button and cover untouched.
std::optional<ReportScope> CustomerReportTab::startScope(const QString &name) {
  const TCom_Info *c = host_.selectedCompany();
  if (!c) return std::nullopt;
  if (c->ComRole == kRoleAllEntry) {
    ShowInfo(kAllCompaniesRefusal, QString(), this);
    return std::nullopt;
  }
  return ReportScope{c->f_com_no.str(), c->f_coms_no.str(), date_From->date(), date_To->date(), name.trimmed()};
}

void CustomerReportTab::setBusy(bool on) { ui::showCover(pan_Busy, on); }

// Closes the host's pop-ups, then blocks a second search. The search methods test whether the
// button is enabled, so disabling it also stops Enter in the name edit, which does not go through
// the button.
void CustomerReportTab::beginSearch() {
  host_.hideReportPopups();
  btn_Search->setEnabled(false);
  setBusy(true);
}

// Takes the cover off at once but leaves the button to the timer. workDone comes last, so the
// finished handlers call this only after the grid and the boxes are filled.
void CustomerReportTab::endSearch() {
  setBusy(false);
  searchTimer->start();
  emit workDone();
}

// ---- " 할인고객 "

CustomerDiscountTab::CustomerDiscountTab(CustomerReportHost &host, QWidget *parent)
    : CustomerReportTab(host, QStringLiteral("TabSheet_Discount"), parent) {
  reader_ = new ListReader(QStringLiteral("CustomerDiscounts"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QHBoxLayout;
  addPeriod(bar);
  cmb_Payment = choices("cmb_Payment", this, bar,
                        {QStringLiteral("전체"), QStringLiteral("현금오더"), QStringLiteral("신용오더")});
  cmb_Mode = choices("cmb_Mode", this, bar, {QStringLiteral("일반"), QStringLiteral("그룹")});
  cmb_Sort = choices(
      "cmb_Sort", this, bar,
      {QStringLiteral("회사명 순"), QStringLiteral("총사용건수"), QStringLiteral("총사용금액"),
       QStringLiteral("DC(%/원)"), QStringLiteral("할인금액"), QStringLiteral("금액할인"), QStringLiteral("쿠폰잔액")});
  ui::label("lbl_Name", QStringLiteral("고객검색"), this, bar);
  Edit_Name = ui::make<QLineEdit>("Edit_Name", this);
  Edit_Name->setFixedWidth(120);
  bar->addWidget(Edit_Name);
  btn_Search = ui::button("XiButton30", QStringLiteral("검색"), this, bar);
  btn_Totals = ui::button("btn_Totals", QStringLiteral("전체금액 보기"), this, bar);
  btn_Excel = ui::button("btn_Excel", QStringLiteral("엑셀"), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);

  model_ = new ListModel(DiscountReportColumns(App().CodeArrays), this);
  grid = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 20, kSelection);
  grid->setObjectName(QStringLiteral("DBAdvGrid11"));
  grid->setListModel(model_);
  root->addWidget(grid, 1);

  // Nine totals in two rows, so that the tab fits the register's usual width.
  auto *sums = new QGridLayout;
  const QStringList captions{QStringLiteral("등록고객 :"), QStringLiteral("사용건수"),  QStringLiteral("총사용액"),
                             QStringLiteral("D/C 금액"),   QStringLiteral("D/C총금액"), QStringLiteral("할인총액"),
                             QStringLiteral("총할인금액"), QStringLiteral("쿠폰건수"),  QStringLiteral("쿠폰잔액")};
  constexpr int kPerRow = 5;
  for (int i = 0; i < captions.size(); ++i) {
    // Five caption and box pairs to a row, two grid columns to a pair. Index 7 gives row 1 and
    // column 4, with its box in column 5.
    const int row = i / kPerRow, column = 2 * (i % kPerRow);
    sums->addWidget(ui::label("", captions[i], this), row, column);
    QLineEdit *e = box(QStringLiteral("Edit_Sum%1").arg(i), this, i == 0 ? 40 : 78);
    sums->addWidget(e, row, column + 1);
    // Appended in caption order; showTotals() relies on that order to match values to boxes.
    boxes << e;
  }
  // Column 10 lies just past the last pair (columns 0 to 9) and takes the spare width, which keeps
  // the pairs together on the left.
  sums->setColumnStretch(2 * kPerRow, 1);
  root->addLayout(sums);

  // The sort choice can be changed only in the first mode, "일반"; choosing "그룹" disables it but
  // keeps its index.
  connect(cmb_Mode, &QComboBox::currentIndexChanged, this, [this](int i) { cmb_Sort->setEnabled(i == 0); });
  connect(btn_Search, &QPushButton::clicked, this, &CustomerDiscountTab::SearchDiscountCustomers);
  connect(Edit_Name, &QLineEdit::returnPressed, this, &CustomerDiscountTab::SearchDiscountCustomers);
  connect(btn_Totals, &QPushButton::clicked, this, &CustomerDiscountTab::ShowDiscountTotals);
  connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { ShowDiscountRow(i.row()); });
  // A failed read empties the list like a search without hits, so old rows never stay under new
  // criteria. The totals are taken from the model after it is filled and kept in totals_, which
  // lets the boxes return to them later without another query.
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    model_->setRows(ok ? reader_->rows() : ListRows());
    totals_ = DiscountTotalsOf(model_->rows());
    if (model_->rowCount() > 0) grid->focusRow(0);
    ShowDiscountTotals();
    endSearch();
  });
}

// Started by the button or by Enter in the name edit. The guard ignores the call during the pause
// after a search and while the reader still works.
void CustomerDiscountTab::SearchDiscountCustomers() {
  if (!btn_Search->isEnabled() || reader_->busy()) return;
  const std::optional<ReportScope> scope = startScope(Edit_Name->text());
  if (!scope) return;
  beginSearch();
  DiscountReportRequest r;
  r.scope = *scope;
  // currentIndex() is -1 when nothing is selected; max() turns that into 0, the first choice,
  // before the cast.
  r.payment = static_cast<DiscountPayment>(std::max(0, cmb_Payment->currentIndex()));
  r.groups = cmb_Mode->currentIndex() == 1;
  r.sort = static_cast<DiscountSort>(std::max(0, cmb_Sort->currentIndex()));
  // When the read does not start, the search is ended here, or the cover would stay up and the
  // button disabled.
  if (!reader_->start(host_.reportConnection(), DiscountReportStatement(r, host_.reportConnection().dialect())))
    endSearch();
}

void CustomerDiscountTab::showTotals(const DiscountTotals &t) {
  // Nine values in the order of the captions in the constructor. The loop runs over the boxes, so
  // a new caption needs a value at the same position here, or the index runs past the end.
  const QVector<double> values{double(t.rows),     t.orders,          t.used,
                               t.figures.dcAmount, t.figures.dcTotal, t.figures.perOrder,
                               t.figures.discount, t.couponCount,     t.couponAmount};
  for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(moneyText(values[i]));
}

void CustomerDiscountTab::ShowDiscountTotals() { showTotals(totals_); }

// A double click puts one row's figures into the same boxes that hold the totals of the whole
// list; btn_Totals brings those back from totals_. The row count of the list is passed along with
// the row.
void CustomerDiscountTab::ShowDiscountRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  showTotals(DiscountRowTotals(model_->rows(), row, totals_.rows));
}

// Rows and stored totals are dropped together, so that ShowDiscountTotals() cannot bring back sums
// of rows that are gone.
void CustomerDiscountTab::closeList() {
  model_->setRows({});
  totals_ = {};
}

// ---- " 신규고객 "

CustomerNewTab::CustomerNewTab(CustomerReportHost &host, QWidget *parent)
    : CustomerReportTab(host, QStringLiteral("TabSheet_NewCustomers"), parent) {
  reader_ = new ListReader(QStringLiteral("NewCustomers"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QHBoxLayout;
  addPeriod(bar);
  cmb_Kind = choices("cmb_Kind", this, bar, {QStringLiteral("전체"), QStringLiteral("전화"), QStringLiteral("인터넷")});
  cmb_Payment =
      choices("cmb_Payment", this, bar, {QStringLiteral("전체"), QStringLiteral("현금"), QStringLiteral("신용")});
  cmb_Sort =
      choices("cmb_Sort", this, bar,
              {QStringLiteral("회사명 순"), QStringLiteral("담당자명"), QStringLiteral("기준동"),
               QStringLiteral("사용건수"), QStringLiteral("D/C"), QStringLiteral("쿠폰"), QStringLiteral("할인금액")});
  ui::label("lbl_Name", QStringLiteral("고객검색"), this, bar);
  Edit_Name = ui::make<QLineEdit>("Edit_Name", this);
  Edit_Name->setFixedWidth(120);
  bar->addWidget(Edit_Name);
  btn_Search = ui::button("XiButton32", QStringLiteral("검색"), this, bar);
  btn_Excel = ui::button("btn_Excel", QStringLiteral("엑셀"), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);

  model_ = new ListModel(NewCustomerColumns(App().CodeArrays), this);
  grid = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 20, kSelection);
  grid->setObjectName(QStringLiteral("DBAdvGrid12"));
  grid->setListModel(model_);
  root->addWidget(grid, 1);

  auto *sums = new QHBoxLayout;
  // Makes a count box and an amount box behind one caption. The last two parameters are references
  // to the member pointers, which is how the handler below reaches the boxes.
  const auto pair = [this, sums](const QString &caption, QAnyStringView count, QAnyStringView amount, QLineEdit *&c,
                                 QLineEdit *&a) {
    ui::label("", caption, this, sums);
    c = box(count, this, 80);
    a = box(amount, this, 110);
    sums->addWidget(c);
    sums->addWidget(a);
  };
  pair(QStringLiteral("신용고객"), "Edit_CreditCount", "Edit_CreditAmount", Edit_CreditCount, Edit_CreditAmount);
  pair(QStringLiteral("현금고객"), "Edit_CashCount", "Edit_CashAmount", Edit_CashCount, Edit_CashAmount);
  pair(QStringLiteral("합 계"), "Edit_SumCount", "Edit_SumAmount", Edit_SumCount, Edit_SumAmount);
  sums->addStretch(1);
  root->addLayout(sums);

  connect(btn_Search, &QPushButton::clicked, this, &CustomerNewTab::SearchNewCustomers);
  connect(Edit_Name, &QLineEdit::returnPressed, this, &CustomerNewTab::SearchNewCustomers);
  // With a failed or empty read the model has no rows, and the boxes are still rewritten from it,
  // so figures of the previous search do not remain.
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    model_->setRows(ok ? reader_->rows() : ListRows());
    if (model_->rowCount() > 0) grid->focusRow(0);
    // The boxes are the sums of the rows just listed.
    const NewCustomerTotals t = NewCustomerTotalsOf(model_->rows());
    Edit_CreditCount->setText(CountText(t.creditCount));
    Edit_CreditAmount->setText(WonText(t.creditAmount));
    Edit_CashCount->setText(CountText(t.cashCount));
    Edit_CashAmount->setText(WonText(t.cashAmount));
    Edit_SumCount->setText(CountText(t.count));
    Edit_SumAmount->setText(WonText(t.amount));
    endSearch();
  });
}

// Same course as the discount search: guard, scope, beginSearch(), then the read, with endSearch()
// called here only if the read does not start.
void CustomerNewTab::SearchNewCustomers() {
  if (!btn_Search->isEnabled() || reader_->busy()) return;
  const std::optional<ReportScope> scope = startScope(Edit_Name->text());
  if (!scope) return;
  beginSearch();
  NewCustomerRequest r;
  r.scope = *scope;
  r.kind = static_cast<OrderKindFilter>(std::max(0, cmb_Kind->currentIndex()));
  r.payment = static_cast<PaymentFilter>(std::max(0, cmb_Payment->currentIndex()));
  r.sort = static_cast<NewCustomerSort>(std::max(0, cmb_Sort->currentIndex()));
  if (!reader_->start(host_.reportConnection(), NewCustomerStatement(r, host_.reportConnection().dialect())))
    endSearch();
}

// ---- " DC 누락오더 "

CustomerMissedDcTab::CustomerMissedDcTab(CustomerReportHost &host, QWidget *parent)
    : CustomerReportTab(host, QStringLiteral("TabSheet_MissedDc"), parent) {
  reader_ = new ListReader(QStringLiteral("MissedDiscounts"), this);
  // A reader of its own for the right-hand list, so the orders of a clicked customer are read
  // apart from the customer search, each with its own finished handler.
  ordersReader_ = new ListReader(QStringLiteral("MissedDiscountOrders"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QHBoxLayout;
  addPeriod(bar);
  btn_Search = ui::button("XiButton34", QStringLiteral("검색"), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);
  auto *lists = new QHBoxLayout;
  customers_ = new ListModel(MissedDiscountCustomerColumns(), this);
  grid_Customers = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 20, kSelection);
  grid_Customers->setObjectName(QStringLiteral("DBAdvGrid13"));
  grid_Customers->setListModel(customers_);
  lists->addWidget(grid_Customers, 1);
  orders_ = new ListModel(MissedDiscountOrderColumns(App().CodeArrays), this);
  grid_Orders = new ListGrid(this, QString(), 20, kSelection);
  grid_Orders->setObjectName(QStringLiteral("DBAdvGrid14"));
  grid_Orders->setListModel(orders_);
  lists->addWidget(grid_Orders, 1);
  root->addLayout(lists, 1);

  connect(btn_Search, &QPushButton::clicked, this, &CustomerMissedDcTab::SearchMissedDiscounts);
  connect(grid_Customers, &ListGrid::rowClicked, this, &CustomerMissedDcTab::ShowMissedDiscountOrders);
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    customers_->setRows(ok ? reader_->rows() : ListRows());
    // An empty list cannot be clicked. This also enables the grid again after
    // ReapplyCurrentRates() disabled it, once the list read afterwards has rows.
    grid_Customers->setEnabled(customers_->rowCount() > 0);
    endSearch();
  });
  // Lifts the cover without endSearch(): showing a customer's orders never disabled the search
  // button, so there is no pause to start.
  connect(ordersReader_, &ListReader::finished, this, [this](bool ok) {
    orders_->setRows(ok ? ordersReader_->rows() : ListRows());
    setBusy(false);
    emit workDone();
  });

  worker_ = std::make_unique<DbWorker>(QStringLiteral("MissedDiscountRates"));
  PopupMenu_Dc = new QMenu(this);
  PopupMenu_Dc->setObjectName(QStringLiteral("PopupMenu_Dc"));
  QAction *reapply = PopupMenu_Dc->addAction(QStringLiteral("선택고객 할인율 재적용(현재상태)"));
  reapply->setObjectName(QStringLiteral("N_DcReapply"));
  connect(reapply, &QAction::triggered, this, &CustomerMissedDcTab::ReapplyCurrentRates);
  grid_Customers->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_Customers, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    // The position of a scroll area's context menu request is in viewport coordinates, hence the
    // mapping through the viewport and not the grid, whose header would shift it.
    if (customers_->rowCount() > 0 && !busy()) PopupMenu_Dc->popup(grid_Customers->viewport()->mapToGlobal(at));
  });
  // Belongs to no layout; it floats over the lists and is centred by hand each time it is shown.
  pan_DcProgress = ui::make<QFrame>("pan_DcProgress", this);
  pan_DcProgress->setFrameShape(QFrame::Box);
  pan_DcProgress->setAutoFillBackground(true);
  auto *progress = new QVBoxLayout(pan_DcProgress);
  ui::label("lbl_DcProgress", kReapplyDiscountCaption, pan_DcProgress, progress);
  ProgressBar_Dc = ui::make<QProgressBar>("ProgressBar_Dc", pan_DcProgress);
  progress->addWidget(ProgressBar_Dc);
  pan_DcProgress->setFixedSize(360, 64);
  pan_DcProgress->hide();
}

// Applies the current discount to the selected customers one after another on a worker connection,
// then reads the customer list again. Nothing happens while the tab is busy, without a selection,
// or if the question is not confirmed.
void CustomerMissedDcTab::ReapplyCurrentRates() {
  if (busy()) return;
  // The numbers are collected before the job starts, so the worker uses its own copy and never
  // reads the model, which belongs to the window's thread.
  QList<int> custNos;
  for (int i = 0; i < customers_->rowCount(); ++i)
    if (customers_->isSelected(i)) custNos << customers_->rows().value(i, QCustomer::f_cust_no.name).toInt();
  if (custNos.isEmpty()) return;
  if (!AskYesCancel(ReapplyDiscountQuestion(int(custNos.size())), QString(), this)) return;
  ProgressBar_Dc->setRange(0, int(custNos.size()));
  ProgressBar_Dc->setValue(0);
  pan_DcProgress->move((width() - pan_DcProgress->width()) / 2, (height() - pan_DcProgress->height()) / 2);
  pan_DcProgress->show();
  pan_DcProgress->raise();
  grid_Customers->setEnabled(false);
  reapplying_ = true;
  // The scope of the search that filled the list, not the one the date edits show now: they may
  // have been changed since. The copy is captured by value for both the job and the list read
  // after it.
  const ReportScope scope = lastScope_;
  worker_->run(
      {DbTarget::of(host_.reportConnection())},
      [this, scope, custNos](const QList<DbConnection *> &c) {
        for (int i = 0; i < custNos.size(); ++i) {
          // A customer that fails is skipped; the list read again still shows it.
          ReapplyCurrentDiscount(*c.first(), scope, custNos[i]);
          // Widgets may be touched only from their own thread, so each step is queued to the tab.
          // With three customers the bar goes to 1, 2 and 3 of 3.
          QMetaObject::invokeMethod(
              this, [this, i] { ProgressBar_Dc->setValue(i + 1); }, Qt::QueuedConnection);
        }
      },
      this,
      [this, scope] {
        pan_DcProgress->hide();
        reapplying_ = false;
        // The list shows what is left to correct.
        customers_->setRows({});
        orders_->setRows({});
        // Only the cover is raised here, not beginSearch(). The reader's finished handler ends
        // this read exactly as it ends a search, including the 2 second timer.
        setBusy(true);
        if (!reader_->start(host_.reportConnection(),
                            MissedDiscountCustomersStatement(scope, host_.reportConnection().dialect())))
          endSearch();
      });
}

void CustomerMissedDcTab::SearchMissedDiscounts() {
  if (!btn_Search->isEnabled() || reader_->busy()) return;
  const std::optional<ReportScope> scope = startScope(QString());
  if (!scope) return;
  beginSearch();
  // Both lists are emptied before the read, so that no customer or order of the previous scope can
  // be clicked or shown while the new one loads.
  customers_->setRows({});
  orders_->setRows({});
  // Kept for ReapplyCurrentRates(), which has to work on the same company and period as the listed
  // customers.
  lastScope_ = *scope;
  if (!reader_->start(host_.reportConnection(),
                      MissedDiscountCustomersStatement(*scope, host_.reportConnection().dialect())))
    endSearch();
}

// Fills the right-hand list for the clicked customer. A click while earlier orders are still being
// read is ignored, not queued.
void CustomerMissedDcTab::ShowMissedDiscountOrders(int row) {
  if (row < 0 || row >= customers_->rowCount() || ordersReader_->busy()) return;
  const std::optional<ReportScope> scope = startScope(QString());
  if (!scope) return;
  host_.hideReportPopups();
  setBusy(true);
  const ListRows &rows = customers_->rows();
  // The customer number and the discount rate of the clicked row narrow the statement to that row.
  // If the read does not start, the cover is removed here, as no finished handler will do it.
  if (!ordersReader_->start(host_.reportConnection(),
                            MissedDiscountOrdersStatement(*scope, rows.value(row, QCustomer::f_cust_no.name).toInt(),
                                                          rows.value(row, QStringLiteral("f_dc_rate")).toInt(),
                                                          host_.reportConnection().dialect())))
    setBusy(false);
}

}  // namespace drav
