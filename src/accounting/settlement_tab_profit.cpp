/*
 * Builds the profit page's period row and company combo. The owner supplies the company texts
 * through FillProfitCompanyCombo, which replaces the earlier list and choice.
 */
#include "accounting/settlement_tab_profit.h"

#include "ui/widget_build.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace drav {

SettlementProfitTab::SettlementProfitTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_Profit"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  addPeriod(row, 4);
  row->addSpacing(12);
  row->addWidget(new QLabel(QStringLiteral("회사"), this));
  cb_ProfitCom = ui::make<QComboBox>("cb_ProfitCom", this);
  cb_ProfitCom->setMinimumContentsLength(18);
  cb_ProfitCom->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  row->addWidget(cb_ProfitCom);
  row->addStretch(1);
  lay->addLayout(row);
  lay->addStretch(1);
}

void SettlementProfitTab::FillProfitCompanyCombo(const QStringList &items) {
  cb_ProfitCom->clear();
  cb_ProfitCom->addItems(items);
  // A combo filled from empty already stands on row 0, so a single item stays chosen and an empty
  // list leaves no choice.
  if (items.size() > 1) cb_ProfitCom->setCurrentIndex(1);
}

}  // namespace drav
