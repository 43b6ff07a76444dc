/*
 * Builds the driver sales page: one period row from the shared page base, held at the top by a
 * stretch.
 */
#include "accounting/settlement_tab_driver_sales.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace drav {

SettlementDriverSalesTab::SettlementDriverSalesTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_DriverSales"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  addPeriod(row, 3);
  row->addStretch(1);
  lay->addLayout(row);
  lay->addStretch(1);
}

}  // namespace drav
