#include "accounting/logic/settlement_company.h"

#include "core/db/query.h"

namespace drav {

QString SettlementCompanyLabel(const TCom_Info &company) {
  const QString tel = company.f_tel.trimmed();
  return company.ComLabel + (tel.isEmpty() ? QString() : QStringLiteral("  ") + tel);
}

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

int WorkGroupIndexOf(const QList<std::pair<int, QString>> &groups, int grpNo) {
  for (int i = 0; i < groups.size(); ++i)
    if (groups[i].first == grpNo) return i;
  return -1;
}

}  // namespace drav
