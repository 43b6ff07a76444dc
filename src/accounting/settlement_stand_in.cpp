/*
 * Shows a company's label and a combo of work groups in a simple window. The constructor builds
 * the widgets and then fills them through RefreshOnReopen, the same path a later change of company
 * takes. Each refresh reads the groups again from the database.
 */
#include "accounting/settlement_stand_in.h"

#include "accounting/logic/settlement_company.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace drav {

// The connection is kept as a reference and used on each refresh, so it must outlive the window.
Tfrm_DRAV2_Account::Tfrm_DRAV2_Account(QWidget *owner, DbConnection &db, const SettlementCompany &company)
    : StandInWindow(owner, QStringLiteral("정산")), db_(db), company_(company) {
  setObjectName(QStringLiteral("frm_DRAV2_Account"));
  auto *row = new QHBoxLayout;
  lbl_Company = ui::label("lbl_Company", QString(), this, row);
  row->addSpacing(16);
  row->addWidget(new QLabel(QStringLiteral("작업그룹"), this));
  cb_WorkGroup = ui::make<QComboBox>("cb_WorkGroup", this);
  cb_WorkGroup->setMinimumContentsLength(16);
  row->addWidget(cb_WorkGroup);
  row->addStretch(1);
  body()->addLayout(row);
  // Has to come last, as it writes to the label and the combo made above.
  RefreshOnReopen(company);
}

void Tfrm_DRAV2_Account::RefreshOnReopen(const SettlementCompany &company) {
  // Stored first, because the label and LoadWorkGroups both read company_.
  company_ = company;
  lbl_Company->setText(SettlementCompanyLabel(company_.company));
  LoadWorkGroups();
}

void Tfrm_DRAV2_Account::LoadWorkGroups() {
  cb_WorkGroup->clear();
  const QList<std::pair<int, QString>> groups = ReadWorkGroups(db_);
  for (const auto &[no, name] : groups) cb_WorkGroup->addItem(QStringLiteral("%1 %2").arg(no).arg(name), no);
  // Items were added in list order with none in front, so the list index is also the combo index.
  const int own = WorkGroupIndexOf(groups, company_.company.f_grp_no);
  // When the company's group is not among the active ones, the combo stays on its first item,
  // which Qt selects when an empty combo is filled.
  if (own >= 0) cb_WorkGroup->setCurrentIndex(own);
}

}  // namespace drav
