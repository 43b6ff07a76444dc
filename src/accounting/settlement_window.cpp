/*
 * Runs the settlement window: it builds the pages, gives them their defaults and does the database
 * work their signals ask for. Reads go through runJob, which runs a job on the window's worker and
 * then a follow-up that updates the widgets; runCovered adds a cover and disables the page
 * meanwhile. Jobs work on copied inputs and shared result objects, so they touch no widget
 * directly. Floating panels are registered as overlays and hidden together. Company reads carry a
 * serial number, so a late answer cannot replace a newer choice.
 */
#include "accounting/settlement_window.h"

#include "accounting/logic/customer_settlement_tables.h"
#include "accounting/logic/member_company_info.h"
#include "accounting/logic/settlement_combos.h"
#include "accounting/settlement_panels.h"
#include "accounting/settlement_tab_company_ledger.h"
#include "accounting/settlement_tab_coupon.h"
#include "accounting/settlement_tab_customer.h"
#include "accounting/settlement_tab_driver_ledger.h"
#include "accounting/settlement_tab_driver_sales.h"
#include "accounting/settlement_tab_insurance.h"
#include "accounting/settlement_tab_profit.h"
#include "accounting/settlement_tab_tax_invoice.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm1.h"
#include "core/db/db_worker.h"
#include "core/openers/order_commands.h"
#include "core/openers/order_panels.h"
#include "core/services/services.h"
#include "core/ui/prompt.h"
#include "orderpanels/logic/coupons.h"
#include "shell/logic/shell_context.h"
#include "ui/db_wait.h"
#include "ui/widget_build.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace drav {

namespace {

// What a job sees of the worker: its two connections, the cancel state and progress text. It keeps
// references to the connection list and the worker, so it may live only as long as the call that
// runs the job.
class SettlementJobOnWorker : public SettlementJob {
 public:
  SettlementJobOnWorker(const QList<DbConnection *> &c, const DbWorker &worker, QPointer<SettlementCover> cover)
      : c_(c), worker_(worker), cover_(std::move(cover)) {}
  // The positions follow the target list in runJob: 0 reads, 1 writes. Change both together.
  DbConnection &reads() override { return *c_.at(0); }
  DbConnection &writes() override { return *c_.at(1); }
  bool cancelled() const override { return worker_.cancelled(); }
  void step(const QString &text) override {
    // Jobs run on the worker, while widgets belong to the GUI thread, so the text is copied and
    // queued to the application object.
    QMetaObject::invokeMethod(
        qApp,
        [cover = cover_, text] {
          // Tested when the queued call runs, not when it is posted, because the cover may have
          // been destroyed in between.
          if (cover) cover->setStep(text);
        },
        Qt::QueuedConnection);
  }

 private:
  const QList<DbConnection *> &c_;
  const DbWorker &worker_;
  QPointer<SettlementCover> cover_;
};

// What the window's lists read in one job.
struct SettlementLists {
  // In these optionals nullopt means not read or failed, which differs from a list read as empty.
  std::optional<QStringList> settleGroupNames;
  std::optional<QList<WorkGroupItem>> groups;
  // Counted in combo rows, where 0 is the entry for all groups; row n is element n - 1 of
  // `groups`.
  int groupIndex = 0;
  std::optional<QList<MemberCompanyItem>> companies;
};

}  // namespace

Tfrm_DRAV2_Account::Tfrm_DRAV2_Account(QWidget *owner, const SettlementCompany &company,
                                       const SettlementSettings &settings)
    : QWidget(owner, Qt::Window), settings_(settings), owner_(owner) {
  setObjectName(QStringLiteral("frm_DRAV2_Account"));
  setWindowTitle(QStringLiteral("정산"));
  // Pointed, not opened: the window logs in on its worker with its first save.
  PointDBConnection(0, DRAVDB);
  worker_ = std::make_unique<DbWorker>(QStringLiteral("Tfrm_DRAV2_Account"));

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  AdvPageControl1 = ui::make<QTabWidget>("AdvPageControl1", this);
  lay->addWidget(AdvPageControl1, 1);
  // The dock glyph at the top right, beside the page tabs.
  XiButton19 = ui::make<QPushButton>("XiButton19", this, QStringLiteral("▣"));
  XiButton19->setFixedSize(28, 22);
  XiButton19->setToolTip(QStringLiteral("창 분리/합치기"));
  AdvPageControl1->setCornerWidget(XiButton19, Qt::TopRightCorner);
  connect(XiButton19, &QPushButton::clicked, this, [this] { XiButton19Click(); });

  // The cover and the panels must exist before FormCreate, which registers them as overlays and
  // starts the first job with the cover.
  pan_cover = new SettlementCover(this);
  connect(pan_cover, &SettlementCover::cancelClicked, this, [this] { cancelCovered(); });
  pan_EXCEL = ui::make<QFrame>("pan_EXCEL", this);
  pan_EXCEL->setFrameShape(QFrame::Box);
  pan_EXCEL->setAutoFillBackground(true);
  auto *excelLay = new QVBoxLayout(pan_EXCEL);
  ui::label("lbl_Excel", QStringLiteral("Export to MS-EXCEL"), pan_EXCEL, excelLay)->setAlignment(Qt::AlignCenter);
  pan_EXCEL->setFixedSize(260, 70);
  pan_EXCEL->hide();
  pan_com_info = new MemberCompanyInfoPanel(this);
  connect(pan_com_info, &MemberCompanyInfoPanel::closeClicked, this, [this] { HideOverlayPanels(); });
  FormCreate(company);
}

Tfrm_DRAV2_Account::~Tfrm_DRAV2_Account() {
  // What is still read is of no use any more: it ends on the server rather than holding the close.
  worker_->cancel();
  // Destroyed here, ahead of the window's members and child widgets, because running jobs hold a
  // raw pointer to the worker and their follow-ups use those widgets.
  worker_.reset();
}

// The order matters: the context comes first because the defaults and lists read it, then the
// pages, then their defaults, then the signals and the first read.
void Tfrm_DRAV2_Account::FormCreate(const SettlementCompany &company) {
  if (owner_) setWindowIcon(owner_->windowIcon());
  const CompanyScope scope = App().companyScope();
  context_ = MakeSettlementContext(company, scope);
  const TCom_Info *own = scope.own();

  customerTab_ = new SettlementCustomerTab(AdvPageControl1);
  driverLedgerTab_ = new SettlementDriverLedgerTab(AdvPageControl1);
  driverSalesTab_ = new SettlementDriverSalesTab(AdvPageControl1);
  companyLedgerTab_ = new SettlementCompanyLedgerTab(AdvPageControl1);
  profitTab_ = new SettlementProfitTab(AdvPageControl1);
  couponTab_ = new SettlementCouponTab(AdvPageControl1);
  insuranceTab_ = new SettlementInsuranceTab(AdvPageControl1);
  AdvPageControl1->addTab(customerTab_, QStringLiteral(" 고객정산 "));
  AdvPageControl1->addTab(driverLedgerTab_, QStringLiteral(" 기사별 입출금 현황 "));
  AdvPageControl1->addTab(driverSalesTab_, QStringLiteral(" 기사매출현황 "));
  AdvPageControl1->addTab(companyLedgerTab_, QStringLiteral(" 회사입출금현황 "));
  AdvPageControl1->addTab(profitTab_, QStringLiteral(" 수익현황 "));
  AdvPageControl1->addTab(couponTab_, QStringLiteral("쿠폰관리"));
  // The tax invoices are one company's.
  if (own && settings_.showsTaxInvoices(own->f_com_no.str())) {
    // Created only for that company, which is why the later use tests the pointer.
    taxInvoiceTab_ = new SettlementTaxInvoiceTab(AdvPageControl1);
    AdvPageControl1->addTab(taxInvoiceTab_, QStringLiteral("세금계산서"));
  }
  AdvPageControl1->addTab(insuranceTab_, QStringLiteral("고용보험료"));
  if (owner_) owner_->setWindowTitle(App().AppCaption + QStringLiteral(" 정산"));
  AdvPageControl1->setCurrentIndex(0);

  const QDate today = Clock::today();
  // Reaches every date edit in the window, the coupon page's included, so it has to run before
  // setDefaults gives that one its own date.
  for (QDateEdit *picker : findChildren<QDateEdit *>()) picker->setDate(today);
  insuranceTab_->setMonth(today);
  couponTab_->setDefaults(CouponSinceDate(today, context_.ComSettings.f_coupon_peri_limit),
                          CouponMinAmount(context_.ComSettings.f_coupon_amt_limit));

  for (SettlementPage *page : std::initializer_list<SettlementPage *>{customerTab_, driverLedgerTab_, driverSalesTab_,
                                                                      companyLedgerTab_, profitTab_})
    connect(page, &SettlementPage::presetsAsked, this, [this](QPushButton *b) { FlatButton1Click(b); });
  // Panels that float over the pages must be registered here, or HideOverlayPanels leaves them
  // standing after a page change or before a search.
  registerOverlay(pan_cover);
  registerOverlay(pan_EXCEL);
  registerOverlay(pan_com_info);
  registerOverlay(customerTab_->printColumnsPanel());
  registerOverlay(couponTab_->paymentPanel());
  connect(AdvPageControl1, &QTabWidget::currentChanged, this, [this] { HideOverlayPanels(); });

  LoadCompanyLists();
  connect(companyLedgerTab_, &SettlementCompanyLedgerTab::workGroupChanged, this, [this] { FlatComboBox_GrpChange(); });
  // The association level opens both filters; a group manager gets the company filter alone, as
  // the group is then not a choice.
  companyLedgerTab_->showFilters(context_.AssociationLevel, context_.AssociationLevel || context_.GroupManagerLevel);

  connect(customerTab_, &SettlementCustomerTab::printColumnsClosed, this, [this] { SavePrintColumns(); });
  connect(customerTab_, &SettlementCustomerTab::searchAsked, this, [this] { XiButton2Click(); });
  connect(customerTab_, &SettlementCustomerTab::refreshAsked, this, [this] {
    // A refresh asked for while a job is away is dropped, not queued. It reloads without a
    // follow-up, so no group is chosen afterwards.
    if (!busy()) LoadCustomerGroups();
  });
  setDetailColumns({});
  if (taxInvoiceTab_) taxInvoiceTab_->setInvoiceMonth(TaxInvoiceMonth(today));
  profitTab_->FillProfitCompanyCombo(ProfitCompanyItems(App().ComInfoList));
}

// The context is taken over first, because LoadCompanyLists copies its key and group number from
// it. The pages, their dates and the search results are left as they are.
void Tfrm_DRAV2_Account::RefreshOnReopen(const SettlementCompany &company) {
  TakeOverCompany(context_, company, App().companyScope());
  LoadCompanyLists();
  profitTab_->FillProfitCompanyCombo(ProfitCompanyItems(App().ComInfoList));
}

// Reads settlement groups, work groups and the companies of the preset group in one job, then
// fills both ledger pages. The inputs are copied out beforehand so that the job does not read the
// window's context from the worker.
void Tfrm_DRAV2_Account::LoadCompanyLists() {
  auto lists = std::make_shared<SettlementLists>();
  const QString comKey = context_.ComKey;
  const QString grpNo = context_.GrpNoText;
  const QString ownComNo = App().ComInfoList.isEmpty() ? QString() : App().ComInfoList[0].f_com_no.str();
  // Marks this read as the newest. Each read of companies takes a new number, and only the holder
  // of the latest may fill the company combo.
  const int serial = ++groupRead_;
  runJob(
      [lists, comKey, grpNo, ownComNo](SettlementJob &job) {
        lists->settleGroupNames = ReadDriverSettleGroupNames(job.reads(), comKey);
        lists->groups = ReadWorkGroupItems(job.reads());
        // Without the groups no company list can be asked for: the index stays 0 and the companies
        // nullopt, which ends in a disabled company combo.
        if (!lists->groups) return;
        lists->groupIndex = WorkGroupComboIndex(*lists->groups, grpNo);
        // Row 0 is no group. For row 3 the group read is element 2, hence the minus one on the
        // next line.
        if (lists->groupIndex > 0)
          lists->companies = ReadMemberCompanies(job.reads(), lists->groups->at(lists->groupIndex - 1).no, ownComNo);
      },
      [this, lists, serial](bool) {
        // A failed read is passed on as an empty list, so the combo is still rebuilt.
        driverLedgerTab_->setSettleGroups(DriverSettleGroupItems(lists->settleGroupNames.value_or(QStringList{})));
        companyLedgerTab_->setWorkGroups(lists->groups.value_or(QList<WorkGroupItem>{}), lists->groupIndex);
        if (serial != groupRead_) return;  // another group was chosen meanwhile
        companyLedgerTab_->setCompanies(
            lists->companies, lists->companies ? MemberCompanyComboIndex(*lists->companies, context_.comNo()) : 0);
      });
}

void Tfrm_DRAV2_Account::FlatComboBox_GrpChange() {
  // Raised even when no group is chosen: otherwise a read still under way for the previous group
  // would refill the combo just cleared.
  const int serial = ++groupRead_;
  const std::optional<int> group = companyLedgerTab_->chosenGroup();
  if (!group) {
    companyLedgerTab_->setCompanies(std::nullopt);
    return;
  }
  // Shared by the job that writes it and the follow-up that reads it. It stays nullopt on a failed
  // read, and setCompanies then disables the combo.
  auto companies = std::make_shared<std::optional<QList<MemberCompanyItem>>>();
  const QString ownComNo = App().ComInfoList.isEmpty() ? QString() : App().ComInfoList[0].f_com_no.str();
  runJob([companies, grpNo = *group,
          ownComNo](SettlementJob &job) { *companies = ReadMemberCompanies(job.reads(), grpNo, ownComNo); },
         [this, companies, serial](bool) {
           if (serial == groupRead_) companyLedgerTab_->setCompanies(*companies, 0);
         });
}

// Starts a new search: set the distance columns, close the panels, check the period, then load.
// Unlike a refresh, it ends by choosing the first group.
void Tfrm_DRAV2_Account::XiButton2Click() {
  if (busy()) return;
  // value() gives an empty entry when the current index is outside the list, so the key is then
  // empty instead of the access failing.
  const QString chosen = App().ComInfoList.value(App().CurComIndex).ComKey.str();
  customerTab_->setDistanceColumns(settings_.customer.distanceColumns(chosen));
  HideOverlayPanels();
  // The check answers with the message to show; an empty text lets the search go on. The user
  // number is passed along with the configured exempt user.
  const QString refused = CheckSettlementPeriod(customerTab_->startPicker()->date(), customerTab_->endPicker()->date(),
                                                App().CurUser.f_user_ID, settings_.customer.settleRangeExemptUser);
  if (!refused.isEmpty()) {
    ShowInfo(refused, QString(), this);
    return;
  }
  LoadCustomerGroups([this] {
    // Set before a group is chosen, so that whoever handles groupChosen already finds the box
    // ticked.
    customerTab_->setShowAllDepartments(true);
    // The first group, shown whole.
    if (!customerTab_->groups().isEmpty()) customerTab_->chooseGroup(0);
  });
}

void Tfrm_DRAV2_Account::LoadCustomerGroups(std::function<void()> then) {
  // Everything the job needs is gathered here on the GUI thread; changes to the bar after this
  // point do not affect the running search.
  CustomerGroupsRequest request;
  request.context = context_;
  request.start = customerTab_->startPicker()->date();
  request.end = customerTab_->endPicker()->date();
  request.filter = customerTab_->groupFilter();
  request.detailAddress = settings_.customer.detailAddress(context_.ComKey);
  // A job left out by a cancel before it ran changed nothing.
  auto result = std::make_shared<CustomerGroupsResult>();
  // Set in advance, so a job that never runs reads as cancelled in the follow-up and leaves the
  // list alone.
  result->outcome = CustomerGroupsOutcome::Cancelled;
  runCovered(
      customerTab_,
      [request, result](SettlementJob &job) {
        *result = drav::LoadCustomerGroups(job.reads(), request, [&job] { return job.cancelled(); });
      },
      [this, result, then = std::move(then)](bool) {
        // A search cancelled keeps the tables and the list of the one before; one whose tables
        // were stored before the cancel came shows them.
        if (result->outcome == CustomerGroupsOutcome::Cancelled) return;
        // Any other result than a completed read empties the list, so groups of an earlier search
        // are not taken for this one. The field names are kept, and setGroups disables the grid.
        // Only a failed build also shows a message.
        if (result->outcome != CustomerGroupsOutcome::Read) {
          customerTab_->setGroups(ListRows(kGroupListFields));
          if (result->outcome == CustomerGroupsOutcome::BuildFailed) ShowInfo(ErrorMessage(9, false), QString(), this);
          return;
        }
        customerTab_->setGroups(result->groups);
        // Runs only after a completed read, even one without rows, so the caller must test for an
        // empty list itself.
        if (then) then();
      });
}

void Tfrm_DRAV2_Account::runJob(std::function<void(SettlementJob &)> job, std::function<void(bool)> then) {
  // A counter and not a flag, because LoadCompanyLists and FlatComboBox_GrpChange start jobs
  // without asking busy(), so several may be away at once.
  ++jobsAway_;
  // The order fixes what reads() and writes() return. Without the data module an empty target
  // still fills place 0, which keeps DRAVDB at place 1.
  const QList<DbTarget> targets{App().DRAV2_m_DM1 ? DbTarget::of(App().DRAV2_m_DM1->DRAVDB_1) : DbTarget{},
                                DbTarget::of(DRAVDB)};
  // A job left out by a cancel before it started counts as cancelled.
  auto cancelled = std::make_shared<bool>(true);
  DbWorker *worker = worker_.get();
  worker_->run(
      targets,
      [job = std::move(job), cancelled, worker,
       cover = QPointer<SettlementCover>(pan_cover)](const QList<DbConnection *> &c) {
        // Lives on the stack of this call, so a job must not keep the reference it is given.
        SettlementJobOnWorker j(c, *worker, cover);
        job(j);
        *cancelled = worker->cancelled();
      },
      this,
      [this, then = std::move(then), cancelled] {
        // Lowered before the follow-up, so that code there no longer counts this job as away and
        // may start the next one.
        --jobsAway_;
        if (then) then(*cancelled);
        // Comes last, when the follow-up has already updated the window.
        emit workDone();
      });
}

// For work the user waits for. The page is disabled so that its filters cannot change and no
// second search can start from it, and the cover offers the cancel.
void Tfrm_DRAV2_Account::runCovered(QWidget *page, std::function<void(SettlementJob &)> job,
                                    std::function<void(bool)> then) {
  HideOverlayPanels();
  // Held weakly because the page might be gone by the time the job returns.
  QPointer<QWidget> covered = page;
  if (covered) covered->setEnabled(false);
  pan_cover->showCentred();
  runJob(std::move(job), [this, covered, then = std::move(then)](bool cancelled) {
    // The page is enabled and the cover hidden before `then`, which may show a message or choose a
    // row. This happens after a cancel too.
    if (covered) covered->setEnabled(true);
    pan_cover->hide();
    if (then) then(cancelled);
  });
}

void Tfrm_DRAV2_Account::cancelCovered() {
  pan_cover->setStep(QStringLiteral("취소하는 중입니다..."));
  // Only asks for the stop. The cover stays until the job comes back through runCovered, so the
  // page is not enabled while the job still runs.
  worker_->cancel();
}

void Tfrm_DRAV2_Account::HideOverlayPanels() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // The preset frame is created on first use, so there may be none yet.
  if (DateOptFrame && DateOptFrame->panel()) DateOptFrame->panel()->hide();
  // The cover stays while its job is away; the job hides it when it comes back.
  for (const QPointer<QWidget> &panel : overlays_)
    if (panel && !(panel == pan_cover && busy())) panel->hide();
}

void Tfrm_DRAV2_Account::registerOverlay(QWidget *panel) {
  // Registering a panel twice has no effect. The list holds weak pointers, so a destroyed panel is
  // skipped when hiding.
  if (panel && !overlays_.contains(panel)) overlays_.append(panel);
}

void Tfrm_DRAV2_Account::FlatButton1Click(QPushButton *button) {
  HideOverlayPanels();
  // No button gives -1 and is refused below. The accepted range 0 to 4 matches the numbers the
  // five period pages pass to addPeriod.
  const int tag = button ? button->property("tag").toInt() : -1;
  if (tag < 0 || tag > 4) return;
  // The button has to be a direct child of the page; inside a nested container the cast fails and
  // no panel opens.
  auto *page = qobject_cast<SettlementPage *>(button->parentWidget());
  if (!page || !page->startPicker()) return;
  // One frame serves all the pages; ShowPanel gets the page, button and pickers anew on each
  // click.
  if (!DateOptFrame) DateOptFrame = CreateDatePresetFrame(this);
  // The column stands on the page of the button, at the place of the window's mode.
  if (DateOptFrame) DateOptFrame->ShowPanel(page, button, page->startPicker(), page->endPicker(), 1);
}

// Waits for its read, unlike runJob, because the caller needs the answer as the return value. It
// is false for a blank comsNo, for a wait that does not succeed and for a company not found; the
// panel is left untouched in these cases.
bool Tfrm_DRAV2_Account::ShowMemberCompanyInfo(const QString &comNo, const QString &comsNo) {
  if (comsNo.trimmed().isEmpty()) return false;
  // Only the reading connection is requested, so place 0 is the only one the job may use.
  const QList<DbTarget> targets{App().DRAV2_m_DM1 ? DbTarget::of(App().DRAV2_m_DM1->DRAVDB_1) : DbTarget{}};
  auto info = std::make_shared<std::optional<MemberCompanyInfo>>();
  if (!WaitForDbWork(this, *worker_, targets, [info, comNo, comsNo](const QList<DbConnection *> &c) {
        *info = ReadMemberCompanyInfo(*c.at(0), comNo, comsNo);
      }))
    return false;
  if (!*info) return false;
  pan_com_info->fill(**info);
  pan_com_info->adjustSize();
  // Centred after adjustSize, since the size depends on the text just filled in: a 400 wide panel
  // in a 1000 wide window starts at 300.
  pan_com_info->move((width() - pan_com_info->width()) / 2, (height() - pan_com_info->height()) / 2);
  pan_com_info->raise();
  pan_com_info->show();
  return true;
}

void Tfrm_DRAV2_Account::ShowOrderHistory(int orderNo, int tableKind) {
  // Zero and negative numbers are taken as no order, and nothing opens.
  if (orderNo <= 0) return;
  OpenOrderHistory(this, {.orderNo = orderNo, .tableKind = tableKind});
}

// Ticks the new columns by the stored mask, not by the present ticks, so SavePrintColumns must
// come first if those are to survive.
void Tfrm_DRAV2_Account::setDetailColumns(const QList<DetailColumn> &columns) {
  customerTab_->LoadPrintColumns(columns, Shell().IniOpts.AccReportOpt_1);
}

void Tfrm_DRAV2_Account::SavePrintColumns() {
  // Before the detail list has handed its columns there is no choice to keep: the kept mask stays.
  const QString mask = customerTab_->printMask();
  if (!mask.isEmpty()) Shell().IniOpts.AccReportOpt_1 = mask;
}

// True while the window stands on its own, false once it is embedded as a child of another widget.
bool Tfrm_DRAV2_Account::floating() const { return isWindow(); }

void Tfrm_DRAV2_Account::XiButton19Click() {
  // Without a workspace the click does nothing. The present mode is handed over so that the
  // workspace can switch to the other one.
  if (Workspace *ws = Services().workspace)
    ws->switchRegisterMode(this, kSettlementClass, floating(), QStringLiteral(" 정산/통계"));
}

void Tfrm_DRAV2_Account::closeEvent(QCloseEvent *event) {
  // Keeps ticks changed while the check list was never closed by its "X", which is the other
  // moment they are stored.
  SavePrintColumns();
  QWidget::closeEvent(event);
}

}  // namespace drav
