/*
 * Builds the driver ledger page with its period row and settlement-group combo. The constructor
 * puts in a single entry, and the owner replaces it through setSettleGroups once the groups are
 * read.
 */
#include "accounting/settlement_tab_driver_ledger.h"

#include "ui/widget_build.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace drav {

SettlementDriverLedgerTab::SettlementDriverLedgerTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_DriverLedger"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  addPeriod(row, 1);
  row->addSpacing(12);
  row->addWidget(new QLabel(QStringLiteral("정산그룹"), this));
  cb_DrvAccGrp = ui::make<QComboBox>("cb_DrvAccGrp", this);
  cb_DrvAccGrp->setMinimumContentsLength(10);
  row->addWidget(cb_DrvAccGrp);
  row->addStretch(1);
  lay->addLayout(row);
  lay->addStretch(1);
  setSettleGroups({QStringLiteral("전체")});
}

void SettlementDriverLedgerTab::setSettleGroups(const QStringList &items) {
  cb_DrvAccGrp->clear();
  cb_DrvAccGrp->addItems(items);
  // A single entry leaves nothing to choose, so the combo is disabled; a later call with two or
  // more enables it again.
  cb_DrvAccGrp->setEnabled(items.size() >= 2);
  cb_DrvAccGrp->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

}  // namespace drav
