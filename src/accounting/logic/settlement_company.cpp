/*
 * Makes the company's label text, reads the active work groups and finds a group's place in the
 * list read.
 */
#include "accounting/logic/settlement_company.h"

#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"

namespace drav {

QString SettlementCompanyLabel(const TCom_Info &company) {
  // Trimmed before the test, so a telephone of blanks adds no separator.
  const QString tel = company.f_tel.trimmed();
  return company.ComLabel + (tel.isEmpty() ? QString() : QStringLiteral("  ") + tel);
}

QList<std::pair<int, QString>> ReadWorkGroups(DbConnection &db) {
  QList<std::pair<int, QString>> out;
  using G = QWorkGroup;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_Account.LoadWorkGroups"));
  // A failed query returns the list still empty, which a caller cannot tell from having no active
  // groups.
  if (!q.exec(QStringLiteral("SELECT %1, %2 FROM %3%4 WHERE %5 = ? ORDER BY %1")
                  .arg(G::f_grp_no.name, G::f_grp_nm.name, G::def().table, q.dialect().noLock(), G::f_active_YN.name),
              {QStringLiteral("01")}))
    return out;
  while (q.next()) out.append({q.value(0).toInt(), q.str(G::f_grp_nm.name).trimmed()});
  return out;
}

// Counts from 0 with no leading item, unlike WorkGroupComboIndex.
int WorkGroupIndexOf(const QList<std::pair<int, QString>> &groups, int grpNo) {
  for (int i = 0; i < groups.size(); ++i)
    if (groups[i].first == grpNo) return i;
  return -1;
}

}  // namespace drav
