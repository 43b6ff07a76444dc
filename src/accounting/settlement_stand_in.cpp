#include "accounting/settlement_stand_in.h"

#include "core/db/query.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace drav {

QList<std::pair<int, QString>> ReadWorkGroups(DbConnection &db) {
  QList<std::pair<int, QString>> out;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_Account.LoadWorkGroups"));
  if (!q.exec(QStringLiteral("SELECT f_grp_no, f_grp_nm FROM q_work_group%1 WHERE f_active_YN = ? ORDER BY f_grp_no")
                  .arg(q.dialect().noLock()),
              {QStringLiteral("01")}))
    return out;
  while (q.next()) out.append({q.value(0).toInt(), q.str(QStringLiteral("f_grp_nm")).trimmed()});
  return out;
}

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
  RefreshOnReopen(company);
}

void Tfrm_DRAV2_Account::RefreshOnReopen(const SettlementCompany &company) {
  company_ = company;
  const TCom_Info &c = company_.company;
  lbl_Company->setText(c.ComLabel + (c.f_tel.trimmed().isEmpty() ? QString() : QStringLiteral("  ") + c.f_tel.trimmed()));
  LoadWorkGroups();
}

void Tfrm_DRAV2_Account::LoadWorkGroups() {
  cb_WorkGroup->clear();
  for (const auto &[no, name] : ReadWorkGroups(db_)) {
    cb_WorkGroup->addItem(QStringLiteral("%1 %2").arg(no).arg(name), no);
    if (no == company_.company.f_grp_no) cb_WorkGroup->setCurrentIndex(cb_WorkGroup->count() - 1);
  }
}

}  // namespace drav
