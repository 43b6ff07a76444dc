// The customer window's mode switch and its lists' CSV exports.
#include "core/app_context.h"
#include "core/db/tables/customer_tables.h"
#include "core/openers/accounting.h"
#include "core/openers/order_commands.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/services/services.h"
#include "people/customer_bulk_actions.h"
#include "people/customer_contacts_panel.h"
#include "people/customer_csv_export.h"
#include "people/customer_group_tab.h"
#include "people/customer_record_panel.h"
#include "people/customer_register_window.h"
#include "people/customer_report_tabs.h"
#include "registers/list_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace drav {

// Every panel, tab and button used here is dereferenced at once, so all of them must have been
// built before this runs. The lambdas capture `this` and look up the grids when they fire, not
// when they are connected.
void Tfrm_DRAV2_Customer::buildWindowHandlers() {
  connect(XiButton19, &QPushButton::clicked, this, &Tfrm_DRAV2_Customer::XiButton19Click);

  csvExport = new CustomerCsvExport(this);
  QAction *listExport = bulkActions->PopupMenu->addAction(QStringLiteral("검색된 고객목록 엑셀로"));
  listExport->setObjectName(QStringLiteral("N_CustomerListCsv"));
  connect(listExport, &QAction::triggered, this, [this] {
    // The record editor hides while the customer list is written.
    const bool shown = recordPanel->isVisible();
    // `shown` is taken before the hide, so a record panel that was already hidden stays hidden
    // after the export instead of popping up.
    recordPanel->hide();
    csvExport->ExportCustomerListCsv(CustomerCsvList::Customers, DBAdvGrid5);
    recordPanel->setVisible(shown);
  });
  connect(discountTab->btn_Excel, &QPushButton::clicked, this,
          [this] { csvExport->ExportCustomerListCsv(CustomerCsvList::Discounts, discountTab->grid); });
  connect(newCustomersTab->btn_Excel, &QPushButton::clicked, this,
          [this] { csvExport->ExportCustomerListCsv(CustomerCsvList::NewCustomers, newCustomersTab->grid); });
  // The group tab names both the list and the view in its signal, so one connection serves
  // whichever list it asks to export.
  connect(groupTab, &CustomerGroupTab::exportList, this,
          [this](CustomerCsvList list, QTableView *view) { csvExport->ExportCustomerListCsv(list, view); });
  connect(contactsPanel->btn_ContactExcel, &QPushButton::clicked, this, [this] {
    HidePopupPanels(1);
    csvExport->ExportCustomerListCsv(CustomerCsvList::MainContacts, contactsPanel->grid_Contacts);
  });
}

// Both tests must hold: a register inside an MDI sub-window counts as docked, and so does one
// embedded as a plain child of some other widget.
bool Tfrm_DRAV2_Customer::floating() const { return !qobject_cast<QMdiSubWindow *>(parentWidget()) && isWindow(); }

// The mode handed over is the one at the moment of the click. With no workspace service the click
// does nothing.
void Tfrm_DRAV2_Customer::XiButton19Click() {
  // Docking again closes the other registers there first, unless one is editing.
  if (Workspace *ws = Services().workspace)
    ws->switchRegisterMode(this, kCustomerRegisterClass, floating(), QStringLiteral(" 고객관리"));
}

}  // namespace drav
