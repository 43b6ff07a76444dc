// The register window's further parts: the restriction and clock-in/out tabs, the driver tab's
// history, group and transfer panels with the list's pop-up menu, the login history over the staff
// tab, and the window mode switch between docked in the main window's work area and floating.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/tables/user_tables.h"
#include "core/openers/accounting.h"
#include "core/openers/order_commands.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/services/services.h"
#include "people/deny_tab.h"
#include "people/driver_group_panel.h"
#include "people/driver_history_panel.h"
#include "people/driver_inout_tab.h"
#include "people/driver_record_panel.h"
#include "people/driver_register_window.h"
#include "people/driver_search_bar.h"
#include "people/driver_transfer_panel.h"
#include "people/logic/login_history.h"
#include "people/login_history_panel.h"
#include "people/staff_tab.h"
#include "registers/list_grid.h"
#include "ui/grid_export.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace drav {

// Expects the tab sheets, recordPanel, searchBar, staffTab and the driver grid to exist already,
// since it parents widgets to them and connects their signals. Panels that lock the driver tab are
// wired here to the signals that unlock it again, so a new panel of that kind needs both halves.
void Tfrm_DRAV2_User::buildRegisterParts() {
  // Evaluated at each call, not once: a tab that calls it gets the company chosen in the combo box
  // at that moment. Only the local copy's viewIndex is changed.
  const auto scope = [this] {
    CompanyScope s = App().companyScope();
    s.viewIndex = FlatComboBox_Company->currentIndex();
    return s;
  };
  // "  배차제한기사관리  ".
  auto *denyLayout = new QVBoxLayout(TabSheet_Deny);
  denyLayout->setContentsMargins(0, 0, 0, 0);
  parts.denyTab = new DenyTab(TabSheet_Deny, {&db_, scope});
  denyLayout->addWidget(parts.denyTab);
  // "  기사출퇴근  ".
  auto *inOutLayout = new QVBoxLayout(TabSheet_InOut);
  inOutLayout->setContentsMargins(0, 0, 0, 0);
  parts.inOutTab = new DriverInOutTab(TabSheet_InOut, db_, scope);
  inOutLayout->addWidget(parts.inOutTab);

  // The driver tab's pop-up panels.
  parts.historyPanel = new DriverHistoryPanel(TabSheet_Driver, db_);
  // Works on the same record_ as the window, so a group change lands in the record being edited;
  // groupsChanged then makes the record panel rebuild its group summary.
  parts.groupPanel = new DriverGroupPanel(TabSheet_Driver, record_, db_);
  parts.transferPanel = new DriverTransferPanel(TabSheet_Driver, db_);
  // Releases the lock N5Click sets before it shows the history; without this connection the search
  // bar and list would stay disabled.
  connect(parts.historyPanel, &DriverHistoryPanel::closed, this, [this] { setDriverTabEnabled(true); });
  connect(parts.groupPanel, &DriverGroupPanel::groupsChanged, recordPanel, &DriverRecordPanel::ShowDriverGroups);
  connect(recordPanel, &DriverRecordPanel::BitBtn48Click, this, &Tfrm_DRAV2_User::BitBtn48Click);
  connect(searchBar, &DriverSearchBar::Label1DblClick, this, &Tfrm_DRAV2_User::Label1DblClick);
  // Undoes both locks set by Label1DblClick, whether or not a driver was moved. XiButton11Click
  // runs only after a move, and after the controls are enabled again.
  connect(parts.transferPanel, &DriverTransferPanel::finished, this, [this](bool moved) {
    PageControl1->tabBar()->setEnabled(true);
    setDriverTabEnabled(true);
    if (moved) XiButton11Click();
  });
  parts.PopupMenu1 = ui::make<QMenu>("parts.PopupMenu1", this);
  parts.N1 = parts.PopupMenu1->addAction(QStringLiteral("목록을 엑셀로"));
  parts.N1->setObjectName(QStringLiteral("parts.N1"));
  parts.N5 = parts.PopupMenu1->addAction(QStringLiteral("기사 이력 관리"));
  parts.N5->setObjectName(QStringLiteral("parts.N5"));
  connect(parts.N1, &QAction::triggered, this, &Tfrm_DRAV2_User::N1Click);
  connect(parts.N5, &QAction::triggered, this, &Tfrm_DRAV2_User::N5Click);
  // Qt emits customContextMenuRequested only under this policy. For a scroll area the signal's
  // position is in viewport coordinates, hence the mapping through viewport() and not through the
  // grid itself.
  cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { parts.PopupMenu1->popup(cxGrid1DBTableView1->viewport()->mapToGlobal(at)); });

  // "사용자 접속 기록" over the staff tab, for the system company and the configured companies.
  parts.loginHistory = new LoginHistoryPanel(TabSheet_Staff, db_, [this] {
    // Built from the staff row focused when the panel asks. With no focused row, or an index past
    // the end of the rows, the request goes back with its default values.
    LoginHistoryRequest r;
    const int row = staffTab->focusedRow();
    const ListRows &rows = staffTab->listModel().rows();
    if (row >= 0 && row < rows.size()) {
      r.grpNo = rows.value(row, QUser::f_grp_no.name).toInt();
      r.comNo = rows.text(row, QUser::f_com_no.name);
      r.comsNo = rows.text(row, QUser::f_coms_no.name);
      r.userNo = rows.text(row, QUser::f_user_no.name);
    }
    return r;
  });
  // Null when the company list is empty; the check below then receives an empty company number.
  // The pointer is used only within this function, so later changes to the list do not matter.
  const TCom_Info *own = App().ComInfoList.isEmpty() ? nullptr : &App().ComInfoList.first();
  staffTab->setLoginStatusShown(LoginStatusShown(settings_.loginStatusCompanies, systemCompany(),
                                                 own ? own->f_com_no.str() : QString(), App().CurUser.f_duty_cd.str()));
  connect(staffTab, &StaffTab::loginStatusClicked, this, [this] { parts.loginHistory->XiButton14Click(staffTab); });
  // A staff search, row click or editing button hides the date presets.
  connect(staffTab, &StaffTab::userActed, parts.loginHistory, &LoginHistoryPanel::hideDatePresets);

  connect(XiButton12, &QPushButton::clicked, this, &Tfrm_DRAV2_User::XiButton12Click);
}

// Both tests are needed: a docked window sits inside a QMdiSubWindow, while isWindow() also rules
// out being embedded as a plain child of some other widget.
bool Tfrm_DRAV2_User::floating() const { return !qobject_cast<QMdiSubWindow *>(parentWidget()) && isWindow(); }

// The window holds two separate records, the driver's and the staff tab's; an edit in either one
// counts.
bool Tfrm_DRAV2_User::recordEditing() const { return record_.editing() || staffTab->record().editing(); }

// Covers only the search bar and the driver list. The tab bar is locked separately, as
// Label1DblClick does for a transfer.
void Tfrm_DRAV2_User::setDriverTabEnabled(bool enabled) {
  searchBar->setEnabled(enabled);
  cxGrid1DBTableView1->setEnabled(enabled);
}

void Tfrm_DRAV2_User::N1Click() { ExportGridXls(cxGrid1DBTableView1, QStringLiteral("기사리스트")); }

void Tfrm_DRAV2_User::N5Click() {
  const int row = cxGrid1DBTableView1->focusedRow();
  const ListRows &rows = model_->rows();
  // Leaves before the lock below, because without a shown panel no closed signal would come to
  // release it.
  if (row < 0 || row >= rows.size()) return;
  MemoDriver d;
  d.grpNo = rows.value(row, QUserExt::f_grp_no.name).toInt();
  d.comNo = rows.text(row, QUserExt::f_com_no.name).trimmed();
  d.comsNo = rows.text(row, QUserExt::f_coms_no.name).trimmed();
  d.drvNo = rows.value(row, driver_list::kNumber).toInt();
  setDriverTabEnabled(false);
  parts.historyPanel->showFor(d, rows.text(row, driver_list::kName));
}

void Tfrm_DRAV2_User::BitBtn48Click() { parts.groupPanel->showOver(TabSheet_Driver); }

// Unlike N5Click, this goes on without a focused row and passes a default driver. The tab bar is
// locked too, so the user cannot switch tabs until the transfer panel reports finished. The last
// argument tells whether the company combo is off its first entry: index 0 gives false, index 2
// gives true.
void Tfrm_DRAV2_User::Label1DblClick() {
  if (!systemCompany()) return;
  DriverTransferPanel::Driver driver;
  const int row = cxGrid1DBTableView1->focusedRow();
  const ListRows &rows = model_->rows();
  if (row >= 0 && row < rows.size()) {
    driver.drvNo = rows.value(row, driver_list::kNumber).toInt();
    driver.name = rows.text(row, driver_list::kName);
  }
  PageControl1->tabBar()->setEnabled(false);
  setDriverTabEnabled(false);
  parts.transferPanel->showFor(TabSheet_Driver, driver, lastListedKey_, FlatComboBox_Company->currentIndex() != 0);
}

void Tfrm_DRAV2_User::XiButton12Click() {
  // Docking again closes the other registers there first, unless one is editing.
  if (Workspace *ws = Services().workspace)
    ws->switchRegisterMode(this, kDriverRegisterClass, floating(), QStringLiteral(" 기사/직원 관리"));
}

}  // namespace drav
