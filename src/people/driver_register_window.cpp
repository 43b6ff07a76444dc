/*
 * Runs the register window: it searches drivers, shows one, edits, adds, saves and counts them,
 * with tabs for dispatch limits and staff beside. A search goes through listReader_; listRead then
 * focuses a row, loadRecord reads that driver on the worker, and recordRead copies him into
 * record_, which decides what the panel and buttons show. Edit takes the same path and starts
 * editing once the read is in, while a new driver begins in startNewDriver. shownDrvNo_ and
 * shownCompanyIndex_ carry the shown driver across reads, and groups_ holds settlement groups by
 * position in the company selector. Database results arrive after the starting method has
 * returned, so whatever depends on them belongs in the completion handlers.
 */
#include "people/driver_register_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/share_agreement.h"
#include "core/db/profiles.h"
#include "core/db/tables/user_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/ui/prompt.h"
#include "people/deny_tab.h"
#include "people/driver_group_panel.h"
#include "people/driver_history_panel.h"
#include "people/driver_record_panel.h"
#include "people/driver_search_bar.h"
#include "people/login_history_panel.h"
#include "people/register_corner.h"
#include "people/staff_tab.h"
#include "registers/list_grid.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/widget_build.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace drav {

namespace {

// Shown when a search is asked for during an edit. A row click does not use it: it refuses only
// while a new driver is being entered, with the next message.
const QString kEditingMessage = QStringLiteral("현재 수정 상태입니다.\r\r작업을 취소하거나 저장한 후 선택하십시오.");
const QString kAddingMessage =
    QStringLiteral("현재 신규 사원 입력중에 있습니다.\r\r작업을 취소하거나 저장한 후 선택하십시오.");
const QString kEmptyList = QStringLiteral("검색된 데이터가 없습니다.");

QLabel *CountPanel(const char *name, const QString &text, const QString &hint, QWidget *parent, QLayout *lay) {
  QLabel *l = ui::countLabel(name, text, parent, lay, 56);
  l->setToolTip(hint);
  return l;
}

}  // namespace

// The order of building matters. The driver tab comes first because applyRoleSwitches needs its
// model, grid and record panel, and the company selector is filled and set before its change
// signal is connected, so filling it triggers nothing. The first reads start at the end, when the
// finished handlers are already connected.
Tfrm_DRAV2_User::Tfrm_DRAV2_User(QWidget *owner, const DriverRegisterSettings &settings)
    : QWidget(owner, Qt::Window),
      settings_(settings),
      owner_(owner),
      db_(QStringLiteral("DRAVDB_User")),
      db2_(QStringLiteral("DRAVDB2_User")),
      worker_(std::make_unique<DbWorker>(QStringLiteral("DriverRegister"))),
      record_(MakeDriverRecord()) {
  setObjectName(QStringLiteral("frm_DRAV2_User"));
  setWindowTitle(QString());
  // The window's own connection, profile 0; it is opened by the reads that follow it, never here.
  ConnectionTarget target;
  // A profile without a target leaves its connection unconfigured. db_ serves the reads and db2_
  // is the second connection that a save needs.
  if (ProfileTarget(0, target)) db_.configure(0, target);
  if (ProfileTarget(1, target)) db2_.configure(1, target);
  // Four readers, so that list, head counts, named counts and groups can be read side by side.
  // Each refuses or postpones only its own kind of work while busy.
  listReader_ = new ListReader(QStringLiteral("DriverList"), this);
  countReader_ = new ListReader(QStringLiteral("DriverCount"), this);
  panelReader_ = new ListReader(QStringLiteral("DriverPanels"), this);
  groupReader_ = new ListReader(QStringLiteral("DriverGroups"), this);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  PageControl1 = ui::make<QTabWidget>("PageControl1", this);
  // The company selector at the top right, beside the tabs.
  FlatComboBox_Company = ui::make<QComboBox>("FlatComboBox_Company", PageControl1);
  FlatComboBox_Company->setMinimumWidth(180);
  XiButton12 = PlaceRegisterCorner(PageControl1, FlatComboBox_Company, "XiButton12");
  root->addWidget(PageControl1, 1);
  TabSheet_Driver = ui::make<QWidget>("TabSheet_Driver", PageControl1);
  TabSheet_Deny = ui::make<QWidget>("TabSheet_Deny", PageControl1);
  TabSheet_Staff = ui::make<QWidget>("TabSheet_Staff", PageControl1);
  TabSheet_InOut = ui::make<QWidget>("TabSheet_InOut", PageControl1);
  PageControl1->addTab(TabSheet_Driver, QStringLiteral(" 기사등록관리  "));
  PageControl1->addTab(TabSheet_Deny, QStringLiteral("  배차제한기사관리  "));
  PageControl1->addTab(TabSheet_Staff, QStringLiteral("  접수자등록관리  "));
  // This tab must stay the fourth one: its visibility is switched by the fixed position 3, here
  // and when the share agreement has been read.
  PageControl1->addTab(TabSheet_InOut, QStringLiteral("  기사출퇴근  "));
  // The clock-in/out tab only for companies sharing drivers; known once the agreement is read.
  PageControl1->setTabVisible(3, false);
  buildDriverTab();
  auto *staffLayout = new QVBoxLayout(TabSheet_Staff);
  staffLayout->setContentsMargins(0, 0, 0, 0);
  StaffTab::Context staff;
  staff.db = &db_;
  // Evaluated at each call, so the staff tab follows this window's selector as it stands then and
  // not as it was at construction.
  staff.scope = [this] {
    CompanyScope scope = App().companyScope();
    scope.viewIndex = FlatComboBox_Company->currentIndex();
    return scope;
  };
  // Lets the staff tab ask whether a driver is being edited or added without knowing the record
  // itself.
  staff.driverEditing = [this] { return record_.editing(); };
  staff.defaultPassword = settings_.defaultUserPassword;
  staffTab = new StaffTab(TabSheet_Staff, std::move(staff));
  staffLayout->addWidget(staffTab);
  buildRegisterParts();

  // The company selector: a copy of the main window's list, on the company selected there.
  for (const TCom_Info &c : App().ComInfoList)
    FlatComboBox_Company->addItem(c.ComRole == kRoleAllEntry ? QStringLiteral("--전체--") : c.ComLabel);
  FlatComboBox_Company->setCurrentIndex(App().CurComIndex);
  // One slot per selector entry, so the selector's index is also the index into groups_. The
  // resize has to follow the filling of the selector.
  groups_.resize(FlatComboBox_Company->count());
  applyRoleSwitches();
  connect(FlatComboBox_Company, &QComboBox::currentIndexChanged, this, [this] { applyRoleSwitches(); });

  connect(listReader_, &ListReader::busyChanged, this, [this](bool busy) { searchBar->XiButton11->setEnabled(!busy); });
  connect(listReader_, &ListReader::finished, this, &Tfrm_DRAV2_User::listRead);
  // A failed count leaves the old figures standing. The handler looks for a postponed count in
  // either case, because the request that was put off would otherwise be lost.
  connect(countReader_, &ListReader::finished, this, [this](bool ok) {
    if (ok) {
      DriverHeadCounts c;
      CountDriverRows(countReader_->rows(), Clock::now(), c);
      lbl_ValidPda->setText(ThousandsText(c.validPda));
      lbl_Normal->setText(ThousandsText(c.normal));
      lbl_Retired->setText(ThousandsText(c.retired));
      lbl_All->setText(ThousandsText(c.all));
    }
    countAgainIfAsked();
    emit readDone();
  });
  // Row i of the result goes to panel i, so the statement's row order must match the order in
  // which buildDriverTab creates the panels: the fifth row lands in lbl_CntDay. Surplus rows or
  // panels are left alone.
  connect(panelReader_, &ListReader::finished, this, [this](bool ok) {
    const ListRows &rows = panelReader_->rows();
    if (ok)
      for (int i = 0; i < rows.size() && i < countPanels.size(); ++i)
        countPanels[i]->setText(QString::number(rows.value(i, QStringLiteral("n")).toInt()) + QStringLiteral(" 명"));
    countAgainIfAsked();
    emit readDone();
  });
  // The selector may have moved while the groups were read. The result is therefore stored under
  // the index the read was started for, and the lists are filled only if that company is still
  // selected. After a failed read the slot stays as it was, so a later request reads again.
  connect(groupReader_, &ListReader::finished, this, [this](bool ok) {
    const int index = groupsReadingFor_;
    // Cleared before fillGroupLists runs, which otherwise takes this value for the company shown;
    // with -1 it uses the selector, equal to index at that point.
    groupsReadingFor_ = -1;
    if (ok && index >= 0 && index < groups_.size()) {
      groups_[index] = PackSettlementGroups(groupReader_->rows());
      if (FlatComboBox_Company->currentIndex() == index) fillGroupLists(groups_[index]);
    }
    emit readDone();
  });

  const int selected = FlatComboBox_Company->currentIndex();
  if (selected != 1) LoadSettlementGroups(selected);
  // The share agreement of the own company decides the clock-in/out tab.
  if (const TCom_Info *own = App().ComInfoList.isEmpty() ? nullptr : &App().ComInfoList.first()) {
    // Shared by both lambdas: the job writes the result and the completion reads it, whatever has
    // become of this constructor's locals by then. A kind of 1 or more shows the tab, 0 keeps it
    // hidden.
    auto kind = std::make_shared<int>(0);
    const QString comNo = own->f_com_no.str();
    // Raised before the job starts and lowered first thing in the completion, so reading() is true
    // for the whole time between and no longer counts this job when readDone is emitted.
    ++workerJobs_;
    worker_->run(
        {DbTarget::of(db_)},
        [kind, comNo](const QList<DbConnection *> &c) { *kind = GetCompanyShareKind(*c.first(), comNo); }, this,
        [this, kind] {
          --workerJobs_;
          PageControl1->setTabVisible(3, *kind >= 1);
          emit readDone();
        });
  }
  PageControl1->setCurrentIndex(0);
}

Tfrm_DRAV2_User::~Tfrm_DRAV2_User() {
  // An edit left with focus writes its text into the record as it loses it: that happens now, while
  // the record is still there, and not when the closing window hides its children.
  if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
}

// Builds search bar, record panel, buttons, list and counts from top to bottom. The signals are
// connected after the widgets exist, and buildAccountActions comes last because it connects the
// buttons and the panel made here.
void Tfrm_DRAV2_User::buildDriverTab() {
  auto *tab = new QVBoxLayout(TabSheet_Driver);
  tab->setContentsMargins(2, 2, 2, 2);
  searchBar = new DriverSearchBar(TabSheet_Driver);
  tab->addWidget(searchBar);
  // The panel is given record_ itself. Reads and saves therefore assign into that object, and each
  // of them calls showRecord afterwards to bring the panel up to date.
  recordPanel = new DriverRecordPanel(record_, TabSheet_Driver);
  recordPanel->setObjectName(QStringLiteral("pan_Record"));
  tab->addWidget(recordPanel);
  auto *bar = new QGridLayout;
  int c = 0;
  btn_Edit = ui::button("btn_Edit", QStringLiteral("수정"), TabSheet_Driver);
  btn_New = ui::button("btn_New", QStringLiteral("신규"), TabSheet_Driver);
  btn_Del = ui::button("btn_Del", QStringLiteral("삭제"), TabSheet_Driver);
  btn_CA = ui::button("btn_CA", QStringLiteral("취소"), TabSheet_Driver);
  btn_Save = ui::button("btn_Save", QStringLiteral("저장"), TabSheet_Driver);
  for (QPushButton *b : {btn_Edit, btn_New, btn_Del, btn_CA, btn_Save}) bar->addWidget(b, 0, c++);
  c = 0;
  btn_ReJoin = ui::button("btn_ReJoin", QStringLiteral("재입사처리"), TabSheet_Driver);
  btn_Retire = ui::button("btn_Retire", QStringLiteral("퇴사처리"), TabSheet_Driver);
  btn_VBankDel = ui::button("btn_VBankDel", QStringLiteral("가상계좌삭제"), TabSheet_Driver);
  btn_VBankNew = ui::button("btn_VBankNew", QStringLiteral("가상계좌생성"), TabSheet_Driver);
  btn_Charge = ui::button("btn_Charge", QStringLiteral("충전금입금"), TabSheet_Driver);
  for (QPushButton *b : {btn_ReJoin, btn_Retire, btn_VBankDel, btn_VBankNew, btn_Charge}) bar->addWidget(b, 1, c++);
  bar->setColumnStretch(5, 1);
  tab->addLayout(bar);

  DriverListContext ctx;
  ctx.codes = App().CodeArrays;
  ctx.allCompanies = App().AllCompanies;
  ctx.ownRole = App().ComInfoList.isEmpty() ? kRoleSystem : App().ComInfoList.first().ComRole;
  ctx.today = Clock::today();
  model_ = new ListModel(DriverListColumns(ctx), this);
  cxGrid1DBTableView1 = new ListGrid(TabSheet_Driver, kEmptyList, 17, kDriverSelectedRow);
  cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
  cxGrid1DBTableView1->setListModel(model_);
  tab->addWidget(cxGrid1DBTableView1, 1);

  // The head counts in two rows: the four small panels, then the eight "n 명" panels.
  auto *counts = new QHBoxLayout;
  auto *namedCounts = new QHBoxLayout;
  lbl_ValidPda =
      CountPanel("lbl_ValidPda", QStringLiteral("0"), QStringLiteral("유효 PDA 기사"), TabSheet_Driver, counts);
  lbl_Normal = CountPanel("lbl_Normal", QStringLiteral("0"), QStringLiteral("정상 기사"), TabSheet_Driver, counts);
  lbl_Retired = CountPanel("lbl_Retired", QStringLiteral("0"), QStringLiteral("퇴사 기사"), TabSheet_Driver, counts);
  lbl_All = CountPanel("lbl_All", QStringLiteral("0"), QStringLiteral("등록 기사"), TabSheet_Driver, counts);
  btn_Count = ui::button("btn_Count", QStringLiteral("…"), TabSheet_Driver, counts);
  btn_Count->setToolTip(QStringLiteral("기사에게 부여 가능한 번호 찾기"));
  // The array order is the order of countPanels, and the panel counts are matched by that
  // position. Moving an entry means moving the matching row of the statement too.
  const struct {
    const char *name, *caption, *hint;
  } panels[] = {{"lbl_CntAll", "전체", ""},
                {"lbl_CntMoto", "오토바이", ""},
                {"lbl_CntCar", "차량", ""},
                {"lbl_CntEtc", "기타", ""},
                {"lbl_CntDay", "당일/자", "당일배송"},
                {"lbl_CntBike", "당일/자", "자전거"},
                {"lbl_CntNew", "신입", ""},
                {"lbl_CntOut", "퇴사", ""}};
  for (const auto &p : panels) {
    ui::label("", QString::fromUtf8(p.caption), TabSheet_Driver, namedCounts);
    countPanels << CountPanel(p.name, QStringLiteral("0 명"), QString::fromUtf8(p.hint), TabSheet_Driver, namedCounts);
  }
  counts->addStretch(1);
  namedCounts->addStretch(1);
  tab->addLayout(counts);
  tab->addLayout(namedCounts);

  connect(searchBar, &DriverSearchBar::searchRequested, this, &Tfrm_DRAV2_User::XiButton11Click);
  connect(searchBar, &DriverSearchBar::dutyKindChanged, recordPanel, &DriverRecordPanel::setSalespeople);
  connect(cxGrid1DBTableView1, &ListGrid::rowClicked, this, &Tfrm_DRAV2_User::cxGrid1DBTableView1CellClick);
  connect(btn_Edit, &QPushButton::clicked, this, &Tfrm_DRAV2_User::btn_EditClick);
  connect(btn_CA, &QPushButton::clicked, this, &Tfrm_DRAV2_User::btn_CAClick);
  connect(btn_New, &QPushButton::clicked, this, &Tfrm_DRAV2_User::btn_APPClick);
  connect(btn_Save, &QPushButton::clicked, this, &Tfrm_DRAV2_User::btn_SVClick);
  connect(btn_Count, &QPushButton::clicked, this, &Tfrm_DRAV2_User::CountDrivers);
  // The area search uses the lists of the shown driver's company, not of the company in the
  // selector. Where that company has no entry in ComInitVals, both lists go in empty.
  connect(recordPanel, &DriverRecordPanel::startAreaEntered, this, [this] {
    const int i = shownCompanyIndex_;
    const bool known = i >= 0 && i < App().ComInitVals.size();
    recordPanel->searchStartArea(known ? App().ComInitVals[i].AreaSqlList : QString(),
                                 known ? App().ComInitVals[i].AreaStarList : QString());
  });
  // Nothing is shown yet, so there is nothing to act on. Only adding a driver is possible before
  // the first search, and that only with right 4.
  for (QPushButton *b :
       {btn_Edit, btn_Del, btn_CA, btn_Save, btn_ReJoin, btn_Retire, btn_VBankDel, btn_VBankNew, btn_Charge})
    b->setEnabled(false);
  btn_New->setEnabled(right(4));
  recordPanel->setEnabled(false);
  buildAccountActions();
}

// Hands the account work to DriverAccountActions, which gets the window itself to work through.
// Its buttons and recordPanel must exist before this runs.
void Tfrm_DRAV2_User::buildAccountActions() {
  accounts_ =
      new DriverAccountActions(*this, this, TabSheet_Driver, settings_.phoneLessorName, settings_.phoneLessorTel);
  connect(btn_VBankNew, &QPushButton::clicked, accounts_, &DriverAccountActions::XiButton1Click);
  connect(btn_VBankDel, &QPushButton::clicked, accounts_, &DriverAccountActions::XiButton2Click);
  connect(btn_Charge, &QPushButton::clicked, accounts_, &DriverAccountActions::btn_DrvAccClick);
  connect(btn_Retire, &QPushButton::clicked, accounts_, &DriverAccountActions::btn_UserOutClick);
  connect(btn_ReJoin, &QPushButton::clicked, accounts_, &DriverAccountActions::btn_RECClick);
  connect(recordPanel, &DriverRecordPanel::identityChecked, this, &Tfrm_DRAV2_User::btnJuminCompClick);
  // Leaving the driver-number edit: an ID that is no number is allowed, with a warning.
  connect(recordPanel, &DriverRecordPanel::idEntered, this, [this](const QString &id) {
    if (record_.editing() && !IsNumericDriverId(id)) ShowInfo(kDriverIdNotNumberText, QString(), this);
  });
}

// The system company may charge without right 6; the users of other companies need it.
bool Tfrm_DRAV2_User::chargeAllowed() const { return systemCompany() || right(6); }

void Tfrm_DRAV2_User::focusAccountList() { cxGrid1DBTableView1->setFocus(); }

void Tfrm_DRAV2_User::focusAccountPda() { recordPanel->field(DriverField::Pda)->setFocus(); }

// Switches the five account buttons together, without regard to the driver's state. Which of them
// really apply is worked out by showRecordButtons.
void Tfrm_DRAV2_User::setSubBar(bool enabled) {
  for (QPushButton *b : {btn_ReJoin, btn_Retire, btn_Charge, btn_VBankNew, btn_VBankDel}) b->setEnabled(enabled);
}

// Runs one account action on the worker, with the account buttons off so that no second one can be
// started by them meanwhile. The job must not touch widgets; that is left to done. Nothing here
// switches the buttons on again: a record read does so through showRecordButtons, for example by
// way of reloadAccountDriver.
void Tfrm_DRAV2_User::runAccountJob(std::function<void(DbConnection &)> job, std::function<void()> done) {
  setSubBar(false);
  ++workerJobs_;
  worker_->run(
      {DbTarget::of(db_)}, [job = std::move(job)](const QList<DbConnection *> &c) { job(*c.first()); }, this,
      [this, done = std::move(done)] {
        --workerJobs_;
        done();
        emit actionDone();
      });
}

// Looks the shown driver up by number, since the focus may have moved to another row since. Only
// when he is not in the list does the focused row get read instead.
void Tfrm_DRAV2_User::reloadAccountDriver() {
  int row = cxGrid1DBTableView1->focusedRow();
  for (int i = 0; i < model_->rowCount(); ++i)
    if (model_->rows().value(i, driver_list::kNumber).toInt() == shownDrvNo_) row = i;
  loadRecord(row, false);
}

// Stamps the time of the identity check into the record, where it waits for the save like every
// other change. Outside an edit there is nothing to stamp.
void Tfrm_DRAV2_User::btnJuminCompClick() {
  if (!record_.editing()) return;
  record_.setValue(kDriverPart, QUserExt::f_ssno_chk_date,
                   Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

// The user's own company is the first entry of ComInfoList, whatever the selector shows. With an
// empty list the answer is no.
bool Tfrm_DRAV2_User::systemCompany() const {
  return !App().ComInfoList.isEmpty() && App().ComInfoList.first().ComRole == kRoleSystem;
}

// The flags asked for here are 4, for adding, editing, retiring, rehiring and virtual accounts,
// and 6, for charging.
bool Tfrm_DRAV2_User::right(int n) const { return App().userRights().flag(n); }

// True while a read, a worker job or a save is still under way. A save has its own flag because it
// is not counted in workerJobs_.
bool Tfrm_DRAV2_User::reading() const {
  return listReader_->busy() || countReader_->busy() || panelReader_->busy() || groupReader_->busy() ||
         workerJobs_ > 0 || saving_;
}

// Two different companies decide here. The cargo fee column, the fee rows and the commission rows
// go by the user's own company, while the terminal number goes by the one in the selector. Only
// the latter can change while the window is open through the selector, which is why a change of
// selection calls this again.
void Tfrm_DRAV2_User::applyRoleSwitches() {
  const bool system = systemCompany();
  const int index = FlatComboBox_Company->currentIndex();
  // Stays null for an index outside ComInfoList, such as -1 with nothing selected. The terminal
  // column is then hidden, as it is when no key is configured.
  const TCom_Info *selected = index >= 0 && index < App().ComInfoList.size() ? &App().ComInfoList[index] : nullptr;
  const bool terminal =
      selected && !settings_.terminalNoCompanyKey.isEmpty() && selected->ComKey.str() == settings_.terminalNoCompanyKey;
  cxGrid1DBTableView1->setColumnHidden(model_->columnOf(driver_list::kCargoFee), !system);
  cxGrid1DBTableView1->setColumnHidden(model_->columnOf(driver_list::kTerminal), !terminal);
  recordPanel->setTerminalNo(terminal);
  // The management fees with their flags and end dates: the system company only. Commission
  // drivers: the system company, or a company configured for them.
  const QString ownNo = App().ComInfoList.isEmpty() ? QString() : App().ComInfoList.first().f_com_no.str();
  const bool commission = system || settings_.commissionDriverCompanies.contains(ownNo);
  recordPanel->setCompanyRows(system, commission);
}

// Takes the application's company scope but puts this window's own selection into it, because the
// selector here can be moved independently of the main window. The search bar then adds its
// conditions.
DriverSearchRequest Tfrm_DRAV2_User::searchRequest() const {
  DriverSearchRequest r;
  r.companies = App().companyScope();
  r.companies.viewIndex = FlatComboBox_Company->currentIndex();
  r.today = Clock::today();
  r.duty = duty_;
  searchBar->fill(r);
  return r;
}

// Closes what is open over one area: 1 is the driver tab, 2 the dispatch limits, 3 the login
// history. Other numbers only reset the cursor. The parts are tested for null because not each of
// them has to exist.
void Tfrm_DRAV2_User::HidePopups(int kind) {
  unsetCursor();
  if (kind == 1) {
    recordPanel->hidePopups();
    if (parts.groupPanel) parts.groupPanel->hidePopups();
    accounts_->hidePanels();
  } else if (kind == 2) {
    if (parts.denyTab) parts.denyTab->hidePopups();
  } else if (kind == 3) {
    if (parts.loginHistory) {
      parts.loginHistory->hideDatePresets();
      parts.loginHistory->hide();
    }
  }
}

// Starts a search unless a record is being edited or a list read is still running. Choosing the
// driver to return to must come before the start, since listRead looks for shownDrvNo_ in the new
// rows.
void Tfrm_DRAV2_User::XiButton11Click() {
  if (record_.editing()) {
    ShowInfo(kEditingMessage, QString(), this);
    return;
  }
  if (listReader_->busy()) return;
  HidePopups(1);
  // The driver history closes and the tab is usable again.
  parts.historyPanel->hide();
  setDriverTabEnabled(true);
  const DriverSearchRequest request = searchRequest();
  const int index = request.companies.viewIndex;
  // Groups and the last listed company make sense for a single company only. With all companies
  // selected both keep what they had.
  if (!request.companies.allSelected()) {
    LoadSettlementGroups(index);
    if (const TCom_Info *c = request.companies.viewed()) lastListedKey_ = c->ComKey.str();
  }
  searchBar->chk_Local->setEnabled(false);
  // Remembers the driver on display so that the new list opens on him. If driver 512 is shown and
  // again in the result, his row gets the focus; if not, the first row does.
  if (record_.found()) shownDrvNo_ = record_.value(kDriverPart, QUserExt::f_drv_no).toInt();
  listReader_->start(db_, DriverListStatement(request, db_.dialect()));
}

// A failed read empties the list rather than leaving old rows under new conditions. Otherwise the
// driver shownDrvNo_ is looked for and loaded as if his row had been clicked.
void Tfrm_DRAV2_User::listRead(bool ok, const QString &) {
  model_->setRows(ok ? listReader_->rows() : ListRows());
  const bool empty = model_->rowCount() == 0;
  // The mark holds for one read only and is cleared even if that read failed, so the next ordinary
  // search is not taken for the reread after a save.
  const bool afterSave = std::exchange(savedReread_, false);
  int focus = -1;
  for (int i = 0; i < model_->rowCount(); ++i)
    if (model_->rows().value(i, driver_list::kNumber).toInt() == shownDrvNo_) focus = i;
  // focus is -1 when the driver is not found, and max turns that into row 0. Found in the third
  // row, he gives 2 and keeps it.
  if (!empty) cxGrid1DBTableView1->focusRow(std::max(focus, 0));
  if (afterSave && focus < 0) {
    // The saved driver stays shown when the list's conditions leave him out.
    showRecordButtons();
  } else {
    // Sets the buttons for the time until the record is in. The click that follows starts the
    // read, and showRecordButtons then replaces this state with one that fits the driver.
    setBrowseButtons(empty);
    if (!empty) cxGrid1DBTableView1CellClick(std::max(focus, 0));
  }
  // The head counts follow what the list was read from.
  if (ok) CountDrivers();
  emit readDone();
}

void Tfrm_DRAV2_User::setBrowseButtons(bool listEmpty) {
  btn_Edit->setEnabled(right(4));
  btn_New->setEnabled(right(4));
  for (QPushButton *b : {btn_Del, btn_CA, btn_Save, btn_Retire, btn_ReJoin}) b->setEnabled(false);
  btn_Charge->setEnabled(!listEmpty && (systemCompany() || right(6)));
}

// A driver being added exists only in record_, so another row may not replace him. The test
// precedes loadRecord because the read would overwrite the record when it ends.
void Tfrm_DRAV2_User::cxGrid1DBTableView1CellClick(int row) {
  HidePopups(1);
  recordPanel->markNumberCaption();
  if (record_.state() == RecordState::Insert) {
    ShowInfo(kAddingMessage, QString(), this);
    return;
  }
  loadRecord(row, false);
}

// Reads the row's driver afresh from the database, as the list holds only its own columns. With
// thenEdit the record goes into editing once it has been read. A row outside the list reads
// nothing and leaves only the button for a new driver, given right 4.
void Tfrm_DRAV2_User::loadRecord(int row, bool thenEdit) {
  if (model_->rowCount() == 0 || row < 0 || row >= model_->rowCount()) {
    for (QPushButton *b : {btn_Retire, btn_ReJoin, btn_Edit, btn_Del, btn_CA, btn_Save}) b->setEnabled(false);
    btn_New->setEnabled(right(4));
    return;
  }
  // Locked until recordRead decides, so nothing can be typed into a record about to be replaced.
  recordPanel->setEnabled(false);
  const ListRows &rows = model_->rows();
  const int drvNo = rows.value(row, driver_list::kNumber).toInt();
  const QString comNo = rows.text(row, QUserExt::f_com_no.name).trimmed();
  const QString comsNo = rows.text(row, QUserExt::f_coms_no.name).trimmed();
  // Found from the row's own company numbers, because a list over all companies mixes them and the
  // selector would give the wrong settlement groups.
  const int companyIndex = companyIndexOf(comNo, comsNo);
  struct Read {
    RecordEditor record = MakeDriverRecord();
    bool ok = false;
    bool denied = false;
  };
  // The job fills a record of its own and record_ is assigned only in the completion, so the
  // window never shows a half-read driver.
  auto read = std::make_shared<Read>();
  const QVariantMap key = DriverRecordKey(drvNo, duty_);
  const QString comKey = comNo + comsNo;
  ++workerJobs_;
  worker_->run(
      {DbTarget::of(db_)},
      [read, key, drvNo, comKey](const QList<DbConnection *> &c) {
        read->ok = read->record.read(*c.first(), QStringLiteral("frm_DRAV_S8.set_QRY_per"), key);
        if (read->ok && read->record.found()) read->denied = IsDriverDenied(*c.first(), QString::number(drvNo), comKey);
      },
      this,
      [this, read, thenEdit, companyIndex] {
        --workerJobs_;
        recordRead(read->record, read->ok && read->denied, thenEdit, companyIndex);
        emit readDone();
      });
}

void Tfrm_DRAV2_User::recordRead(const RecordEditor &read, bool denied, bool thenEdit, int companyIndex) {
  // A choice while an existing driver is edited reads the chosen driver; the changes are dropped.
  record_ = read;
  // No such driver, so nothing is left to retire, save or cancel. shownDrvNo_, shownCompanyIndex_
  // and backup_ are not touched on this path.
  if (!record_.found()) {
    for (QPushButton *b : {btn_Retire, btn_ReJoin, btn_Del, btn_CA, btn_Save}) b->setEnabled(false);
    btn_Edit->setEnabled(right(4));
    btn_New->setEnabled(right(4));
    recordPanel->showRecord(App().ComInfoList.isEmpty() ? 0 : App().ComInfoList.first().ComRole, {}, false);
    recordPanel->setEditing(false);
    return;
  }
  shownCompanyIndex_ = companyIndex;
  shownDrvNo_ = record_.value(kDriverPart, QUserExt::f_drv_no).toInt();
  const TDrvSusuryoGrp groups =
      companyIndex >= 0 && companyIndex < groups_.size() ? groups_[companyIndex] : TDrvSusuryoGrp{};
  const int ownRole = App().ComInfoList.isEmpty() ? kRoleSystem : App().ComInfoList.first().ComRole;
  // The before-edit copy.
  const auto ext = [&](const ColumnDef &c) { return record_.text(kDriverPart, c).trimmed(); };
  // Holds the values and their display texts as they were read; btn_SVClick passes them to
  // SaveDriver. It is emptied first so that no field of the previous driver remains.
  backup_ = TDrvBackup{};
  backup_.drvNo = shownDrvNo_;
  backup_.drvId = record_.text(kPersonPart, QUser::f_user_ID).trimmed();
  backup_.pda = ext(QUserExt::f_pda);
  backup_.cardNo = record_.text(kPersonPart, QUser::f_sh_card_no).trimmed();
  backup_.bankAccount = ext(QUserExt::f_bank) + QLatin1Char('/') + ext(QUserExt::f_bank_no);
  backup_.permitText = CodeName(App().CodeArrays, 47, ext(QUserExt::f_permit_cd));
  backup_.settleText = CodeName(App().CodeArrays, 21, ext(QUserExt::f_settle_YN));
  backup_.stateText = CodeName(App().CodeArrays, 20, record_.text(kPersonPart, QUser::f_stat_cd).trimmed());
  backup_.carCd = ext(QUserExt::f_car_cd);
  backup_.carKindText = CodeName(App().CodeArrays, kCatVehicleKinds, backup_.carCd);
  backup_.carSubText = DriverVehicleName(backup_.carCd, ext(QUserExt::f_car_code), ext(QUserExt::f_car_name));

  // Comes after the copy above and before the lines below, which all ask record_.editing().
  // Started later, the panel would stay locked although an edit is running.
  if (thenEdit) record_.startEdit();
  recordPanel->setIdentityCheckEnabled(record_.editing());
  recordPanel->showRecord(ownRole, groups, denied);
  recordPanel->setEditing(record_.editing());
  recordPanel->setEnabled(record_.editing());
  showRecordButtons();
  // The tick mirrors grade 06 for display, even where the box is disabled. That is why the save
  // does not go by the tick alone.
  searchBar->chk_Local->setChecked(ext(QUserExt::f_grade_cd) == QLatin1String("06"));
}

// Works out every button from the record's state, the user's rights and what DriverPanelViewOf
// allows for this driver. While editing, only cancel and save are on; otherwise those two are off
// and the rest depend on right 4. Call it after each change of state, since the buttons do not
// follow record_ by themselves.
void Tfrm_DRAV2_User::showRecordButtons() {
  const DriverPanelView v =
      DriverPanelViewOf(record_, App().ComInfoList.isEmpty() ? 0 : App().ComInfoList.first().ComRole, Clock::today());
  const bool editing = record_.editing();
  const bool x4 = right(4);
  btn_ReJoin->setEnabled(!editing && x4 && v.rehire);
  btn_Retire->setEnabled(!editing && x4 && v.retire);
  btn_VBankDel->setEnabled(!editing && x4 && v.vbankDelete);
  btn_VBankNew->setEnabled(!editing && x4 && v.vbankCreate);
  // A driver of a company outside the user's list has no limits to check: his balance stays.
  const bool listedCompany = shownCompanyIndex_ >= 0 && shownCompanyIndex_ < App().ComInfoList.size();
  btn_Charge->setEnabled(!editing && x4 && listedCompany && model_->rowCount() > 0 && (systemCompany() || right(6)));
  btn_Edit->setEnabled(!editing && x4);
  btn_New->setEnabled(!editing && x4);
  // "삭제" has no action of its own: it stays disabled.
  btn_Del->setEnabled(false);
  btn_CA->setEnabled(editing);
  btn_Save->setEnabled(editing);
}

// Editing never starts on the values already on screen: the focused row is read again first, so
// the edit begins on current data. A new driver being entered is left alone.
void Tfrm_DRAV2_User::btn_EditClick() {
  HidePopups(1);
  if (record_.state() == RecordState::Insert) return;
  loadRecord(cxGrid1DBTableView1->focusedRow(), true);
}

void Tfrm_DRAV2_User::btn_CAClick() {
  HidePopups(1);
  // Goes first, so that showRecord draws the values after the cancel and the buttons see a record
  // that is no longer being edited.
  record_.cancel();
  recordPanel->setEditing(false);
  recordPanel->setEnabled(false);
  const int companyIndex = shownCompanyIndex_;
  recordPanel->showRecord(App().ComInfoList.isEmpty() ? 0 : App().ComInfoList.first().ComRole,
                          companyIndex >= 0 && companyIndex < groups_.size() ? groups_[companyIndex] : TDrvSusuryoGrp{},
                          recordPanel->deniedShown());
  // Cancelling an edit leaves the driver on display with his buttons. If the record holds no
  // driver afterwards, the buttons fall back to the state of the list alone.
  if (record_.found()) {
    showRecordButtons();
  } else {
    setBrowseButtons(model_->rowCount() == 0);
  }
}

// Needs one definite company, then asks for a share agreement before the form opens, because the
// fee defaults depend on it. The company the driver is entered for is the one in this window's
// selector, while the agreement is that of the main window's selection.
void Tfrm_DRAV2_User::btn_APPClick() {
  HidePopups(1);
  const int index = FlatComboBox_Company->currentIndex();
  // Position 1 is the entry for all companies, which cannot own a driver.
  if (index == 1 || index < 0 || index >= App().ComInfoList.size()) {
    ShowInfo(
        QStringLiteral("현재 등록할 회사가 선택되지 않았습니다.\r\r[전체] 선택 상태에서는 신규등록 할 수 없습니다."),
        QString(), this);
    return;
  }
  if (!groups_.value(index).loaded) LoadSettlementGroups(index);
  // The management fees follow the share agreement of the company selected in the main window.
  const int cur = App().CurComIndex;
  const QString comNo = cur >= 0 && cur < App().ComInfoList.size() ? App().ComInfoList[cur].f_com_no.str() : QString();
  auto kind = std::make_shared<int>(0);
  ++workerJobs_;
  worker_->run(
      {DbTarget::of(db_)},
      [kind, comNo](const QList<DbConnection *> &c) { *kind = GetCompanyShareKind(*c.first(), comNo); }, this,
      [this, kind, index] {
        --workerJobs_;
        // Asked again because an edit may have begun while the agreement was being read; starting
        // a new driver would wipe it out.
        if (!record_.editing()) startNewDriver(index, *kind);
        emit readDone();
      });
}

// Fills a new record with its defaults and opens it for typing. shareKind sets both management fee
// flags: 1 or more gives "00", 0 gives "01". The company columns go into both maps, as person and
// driver data are separate parts of the record.
void Tfrm_DRAV2_User::startNewDriver(int index, int shareKind) {
  const TCom_Info &c = App().ComInfoList[index];
  const QString today = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
  const QString comNo = c.f_com_no.str(), comsNo = c.f_coms_no.str();
  const QString fee = shareKind >= 1 ? QStringLiteral("00") : QStringLiteral("01");
  QVariantMap person{{QUser::f_grp_no.name, c.f_grp_no},
                     {QUser::f_com_no.name, comNo},
                     {QUser::f_coms_no.name, comsNo},
                     {QUser::f_duty_cd.name, kDriverDuty},
                     {QUser::f_stat_cd.name, QStringLiteral("00")},
                     {QUser::f_in_date.name, today},
                     {QUser::f_out_date.name, kNoText},
                     {QUser::f_now_cd.name, QStringLiteral("02")},
                     {QUser::f_marige_YN.name, QStringLiteral("00")},
                     {QUser::f_accpt_yn.name, QStringLiteral("00")}};
  if (!settings_.defaultUserPassword.isEmpty()) person.insert(QUser::f_user_PW.name, settings_.defaultUserPassword);
  const QVariantMap driver{{QUserExt::f_grp_no.name, c.f_grp_no},
                           {QUserExt::f_com_no.name, comNo},
                           {QUserExt::f_coms_no.name, comsNo},
                           {QUserExt::f_duty_cd.name, kDriverDuty},
                           {QUserExt::f_permit_cd.name, QStringLiteral("02")},
                           {QUserExt::f_dev_gubun.name, QStringLiteral("00")},
                           {QUserExt::f_ins1_YN.name, QStringLiteral("01")},
                           {QUserExt::f_ins2_YN.name, QStringLiteral("00")},
                           {QUserExt::f_ord_select.name, QStringLiteral("01")},
                           {QUserExt::f_car_cd.name, QStringLiteral("00")},
                           {QUserExt::f_settle_YN.name, QStringLiteral("01")},
                           {QUserExt::f_grade_cd.name, QStringLiteral("01")},
                           {QUserExt::f_pda_date.name, QStringLiteral("2030-01-01")},
                           {QUserExt::f_gps_X.name, 126.9782936},
                           {QUserExt::f_gps_Y.name, 37.6587978},
                           {QUserExt::f_gps_YN.name, QStringLiteral("01")},
                           {QUserExt::f_drv_group.name, QStringLiteral("00")},
                           {QUserExt::f_card_payment_YN.name, QStringLiteral("00")},
                           {QUserExt::f_DirectOrder_Allow.name, QStringLiteral("00")},
                           {QUserExt::f_2JOB_fee.name, QStringLiteral("00")},
                           {QUserExt::f_JasaOrder_YN.name, QStringLiteral("01")},
                           {QUserExt::f_drv_acc_out_YN.name, QStringLiteral("01")},
                           {QUserExt::f_auto_location.name, QStringLiteral("01")},
                           {QUserExt::f_empty_car_YN.name, QStringLiteral("00")},
                           {QUserExt::f_drv_receipt_YN.name, QStringLiteral("00")},
                           {QUserExt::f_alltatcard_charYN.name, QStringLiteral("00")},
                           {QUserExt::f_managementFee_1.name, fee},
                           {QUserExt::f_managementFee_2.name, fee},
                           {QUserExt::f_manFeeEndDate_1.name, QStringLiteral("2000-01-01")},
                           {QUserExt::f_manFeeEndDate_2.name, QStringLiteral("2000-01-01")},
                           {QUserExt::f_drv_level.name, 100}};
  // Must come before a settlement group is applied, which writes into this record, and before
  // showRecord, which displays the result.
  record_.startInsert({driver, person});
  shownCompanyIndex_ = index;
  // A new driver has no earlier values, and those of the driver shown before must not reach the
  // save.
  backup_ = TDrvBackup{};
  const TDrvSusuryoGrp groups = groups_.value(index);
  const int ownRole = App().ComInfoList.isEmpty() ? kRoleSystem : App().ComInfoList.first().ComRole;
  // Sharing companies start in their first settlement group.
  if (shareKind >= 1 && groups.count > 0) ApplySettlementGroup(record_, groups, 1);
  recordPanel->showRecord(ownRole, groups, false);
  recordPanel->setEditing(true);
  recordPanel->startNew(c.f_com_nm + QLatin1Char('-') + c.f_coms_nm);
  // Has to precede the setFocus at the end, because Qt gives no focus to a disabled widget.
  recordPanel->setEnabled(true);
  searchBar->chk_Local->setEnabled(true);
  searchBar->chk_Local->setChecked(false);
  showRecordButtons();
  recordPanel->field(DriverField::Id)->setFocus();
}

// Sends the record, the before-edit copy and the panel's extra inputs to the worker in one go.
// saving_ stops a second save until the first has ended, which a disabled button alone would not
// do for other callers.
void Tfrm_DRAV2_User::btn_SVClick() {
  HidePopups(1);
  if (!record_.editing() || saving_) return;
  // What the panel shows outside the record goes with it.
  DriverSaveInput in;
  in.backup = backup_;
  in.userName = App().CurUser.f_user_nm;
  in.ownRole = App().ComInfoList.isEmpty() ? kRoleSystem : App().ComInfoList.first().ComRole;
  in.now = Clock::now();
  // The box can be ticked while disabled, when recordRead shows a grade 06 driver. Such a tick is
  // display only, so both conditions are needed.
  in.localTicked = searchBar->chk_Local->isEnabled() && searchBar->chk_Local->isChecked();
  recordPanel->fillSaveInput(in);
  in.lessorName = settings_.phoneLessorName;
  in.lessorTel = settings_.phoneLessorTel;
  struct Save {
    RecordEditor record;
    DriverSaveResult result;
  };
  // The job works on a copy of the record. saveEnded takes that copy back, including whatever
  // SaveDriver changed in it.
  auto job = std::make_shared<Save>(Save{record_, {}});
  saving_ = true;
  btn_Save->setEnabled(false);
  // The order of the targets is the order of the connections in the job: at(0) is db_ and at(1) is
  // db2_.
  worker_->run(
      {DbTarget::of(db_), DbTarget::of(db2_)},
      [job, in](const QList<DbConnection *> &c) { job->result = SaveDriver(*c.at(0), *c.at(1), job->record, in); },
      this,
      [this, job] {
        saving_ = false;
        saveEnded(job->result, job->record);
        emit saveDone();
      });
}

// Takes over the job's record and shows the notices whether or not the save succeeded. After a
// failure the save button returns and the focus goes to the field named in the result, if there is
// one. After a success the panel is locked and the list is read again.
void Tfrm_DRAV2_User::saveEnded(const DriverSaveResult &r, const RecordEditor &after) {
  record_ = after;
  for (const QString &notice : r.notices) ShowInfo(notice, QString(), this);
  if (!r.outcome.ok()) {
    btn_Save->setEnabled(true);
    recordPanel->showRecord(App().ComInfoList.isEmpty() ? kRoleSystem : App().ComInfoList.first().ComRole,
                            groups_.value(shownCompanyIndex_), recordPanel->deniedShown());
    if (r.pdaHolder) accounts_->showDuplicate(*r.pdaHolder);
    if (r.unreachable) ShowDbConnectFailure();  // a check could not read: nothing written
    if (!r.outcome.message.isEmpty()) ShowInfo(r.outcome.message, QString(), this);
    if (QWidget *field = recordPanel->field(r.focus)) field->setFocus();
    return;
  }
  recordPanel->setEditing(false);
  recordPanel->setEnabled(false);
  searchBar->chk_Local->setEnabled(false);
  recordPanel->showRecord(App().ComInfoList.isEmpty() ? kRoleSystem : App().ComInfoList.first().ComRole,
                          groups_.value(shownCompanyIndex_), recordPanel->deniedShown());
  showRecordButtons();
  // The list read again with its conditions, on the saved driver.
  shownDrvNo_ = r.drvNo;
  // Without rows there is no list to refresh, and a read already running cannot be started twice.
  // In both cases only the counts are renewed here; otherwise listRead renews them after a good
  // read.
  if (model_->rowCount() > 0 && !listReader_->busy()) {
    searchBar->chk_Local->setEnabled(false);
    // Set before the start so that listRead can tell this read from a search. It then keeps the
    // saved driver on display if the conditions no longer match him.
    savedReread_ = true;
    listReader_->start(db_, DriverListStatement(searchRequest(), db_.dialect()));
  } else {
    CountDrivers();
  }
}

// Starts both count reads for the company in the selector. If either reader is busy the request is
// only noted, so three calls during one count lead to a single further count, made with the
// selection of that later moment.
void Tfrm_DRAV2_User::CountDrivers() {
  if (countReader_->busy() || panelReader_->busy()) {
    countAgain_ = true;
    return;
  }
  CompanyScope scope = App().companyScope();
  scope.viewIndex = FlatComboBox_Company->currentIndex();
  countReader_->start(db_, DriverCountRowsStatement(scope, duty_));
  panelReader_->start(db_, DriverPanelCountsStatement(scope, duty_, Clock::today()));
}

// Called as each count reader finishes. The first of the two still finds the other busy and does
// nothing; the second one starts the postponed count.
void Tfrm_DRAV2_User::countAgainIfAsked() {
  if (!countAgain_ || countReader_->busy() || panelReader_->busy()) return;
  // Cleared before the call, or the note would outlive the count it asked for and start another
  // one.
  countAgain_ = false;
  CountDrivers();
}

// Provides the settlement groups of one selector entry, from groups_ if they were read before,
// else by a read whose result arrives in the groupReader_ handler. The entry for all companies,
// position 1, has none. While another group read is running the request is dropped, not queued.
void Tfrm_DRAV2_User::LoadSettlementGroups(int index) {
  if (index < 0 || index >= groups_.size() || index == 1 || index >= App().ComInfoList.size()) return;
  if (groups_[index].loaded) {
    // Going back to a company read before refills both lists from the held groups.
    if (groupsShownFor_ != index) fillGroupLists(groups_[index]);
    // Set again because fillGroupLists notes the company being read while a read is under way. If
    // 3 is being read and 2 is refilled from memory, it notes 3 and this line puts 2 back.
    groupsShownFor_ = index;
    return;
  }
  if (groupReader_->busy()) return;
  const TCom_Info &c = App().ComInfoList[index];
  groupsReadingFor_ = index;
  groupReader_->start(db_, SettlementGroupsStatement(c.f_com_no.str(), c.f_coms_no.str()));
}

// Fills the search filter and the record panel's list from the same groups. This resets the filter
// to all groups, so it should run only when the company changes or its groups arrive.
void Tfrm_DRAV2_User::fillGroupLists(const TDrvSusuryoGrp &groups) {
  groupsShownFor_ = groupsReadingFor_ >= 0 ? groupsReadingFor_ : FlatComboBox_Company->currentIndex();
  QComboBox *filter = searchBar->cb_AccGrp;
  filter->clear();
  filter->addItem(QStringLiteral("--전체--"));
  // Group names start at 1 and entry 0 of the filter means all, so the filter's index is the
  // group's number. Three groups give four entries, and index 2 is the second group.
  for (int k = 1; k <= groups.count; ++k) filter->addItem(groups.names[k]);
  filter->setEnabled(groups.count > 0);
  filter->setCurrentIndex(0);
  recordPanel->fillGroupList(groups);
}

// Position of a company in the user's list, looked up by both numbers. Callers check the range
// before using it, since a driver's company need not be in that list.
int Tfrm_DRAV2_User::companyIndexOf(const QString &comNo, const QString &comsNo) const {
  CompanyScope scope = App().companyScope();
  return scope.indexOf(comNo, comsNo);
}

}  // namespace drav
