/*
 * Builds the company ledger page: a period row, a work-group combo, a company combo that depends
 * on the chosen group, and a search edit. The page reads no data itself. Its owner fills the
 * combos through setWorkGroups and setCompanies, hears a user's group change as workGroupChanged,
 * asks chosenGroup for the number and then hands in that group's companies. Row 0 of both combos
 * stands for no restriction.
 */
#include "accounting/settlement_tab_company_ledger.h"

#include "ui/widget_build.h"

#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace drav {

namespace {
const QColor kInactiveItemColour(128, 128, 128);
const QColor kOwnCompanyItemColour(Qt::blue);
}  // namespace

SettlementCompanyLedgerTab::SettlementCompanyLedgerTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_CompanyLedger"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  addPeriod(row, 2);
  row->addSpacing(12);
  FlatComboBox_Grp = ui::make<QComboBox>("FlatComboBox_Grp", this);
  FlatComboBox_Grp->setMinimumContentsLength(14);
  FlatComboBox_Grp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  row->addWidget(FlatComboBox_Grp);
  FlatComboBox_Com = ui::make<QComboBox>("FlatComboBox_Com", this);
  FlatComboBox_Com->setMinimumContentsLength(24);
  FlatComboBox_Com->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  row->addWidget(FlatComboBox_Com);
  FlatEdit1 = ui::make<QLineEdit>("FlatEdit1", this);
  FlatEdit1->setPlaceholderText(QStringLiteral("회사 검색"));
  FlatEdit1->setFixedWidth(110);
  row->addWidget(FlatEdit1);
  row->addStretch(1);
  lay->addLayout(row);
  lay->addStretch(1);
  // Both combos get their starting rows before the connect below, so building the page reports no
  // group change.
  setWorkGroups({}, 0);
  setCompanies(std::nullopt);
  connect(FlatComboBox_Grp, &QComboBox::currentIndexChanged, this, [this] { emit workGroupChanged(); });
}

void SettlementCompanyLedgerTab::setWorkGroups(const QList<WorkGroupItem> &groups, int index) {
  // Without the blocker, clearing and refilling would emit workGroupChanged and set off a read of
  // companies for a choice the user did not make.
  const QSignalBlocker quiet(FlatComboBox_Grp);
  FlatComboBox_Grp->clear();
  FlatComboBox_Grp->addItem(QStringLiteral("전체 내역"));
  for (const WorkGroupItem &g : groups) {
    // The group number travels as item data. Row 0 has none, so combo row n shows groups[n - 1].
    FlatComboBox_Grp->addItem(g.text(), g.no);
    if (!g.active)
      FlatComboBox_Grp->setItemData(FlatComboBox_Grp->count() - 1, kInactiveItemColour, Qt::ForegroundRole);
  }
  FlatComboBox_Grp->setCurrentIndex(index >= 0 && index < FlatComboBox_Grp->count() ? index : 0);
}

std::optional<int> SettlementCompanyLedgerTab::chosenGroup() const {
  // Row 0 and the empty state -1 both mean no group; their data must not be read as a number,
  // since toInt would turn it into 0.
  if (FlatComboBox_Grp->currentIndex() <= 0) return std::nullopt;
  return FlatComboBox_Grp->currentData().toInt();
}

void SettlementCompanyLedgerTab::setCompanies(const std::optional<QList<MemberCompanyItem>> &companies, int index) {
  FlatComboBox_Com->clear();
  FlatComboBox_Com->addItem(QStringLiteral("전체"));
  // A list that is present but empty still enables the combo, with row 0 alone; only nullopt
  // disables it.
  FlatComboBox_Com->setEnabled(companies.has_value());
  if (!companies) return;
  for (const MemberCompanyItem &c : *companies) {
    FlatComboBox_Com->addItem(c.text, QStringList{c.comNo, c.comsNo});
    const int i = FlatComboBox_Com->count() - 1;
    // The own company's colour is tested first, so an inactive own company is blue and not grey.
    if (c.own)
      FlatComboBox_Com->setItemData(i, kOwnCompanyItemColour, Qt::ForegroundRole);
    else if (!c.active)
      FlatComboBox_Com->setItemData(i, kInactiveItemColour, Qt::ForegroundRole);
  }
  // An index outside the rows falls back to row 0: with three companies there are four rows, so 3
  // is kept and 4 becomes 0.
  FlatComboBox_Com->setCurrentIndex(index >= 0 && index < FlatComboBox_Com->count() ? index : 0);
}

void SettlementCompanyLedgerTab::showFilters(bool workGroup, bool company) {
  FlatComboBox_Grp->setVisible(workGroup);
  FlatComboBox_Com->setVisible(company);
  FlatEdit1->setVisible(company);
}

}  // namespace drav
