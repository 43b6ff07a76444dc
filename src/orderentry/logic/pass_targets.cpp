/*
 * Reads the companies that can receive an order of one area by joining the area map with the
 * company table in a single query. Each row becomes a PassTarget with trimmed texts, and the
 * caller gets them in the query's order.
 */
#include "orderentry/logic/pass_targets.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"

namespace drav {

QVector<PassTarget> LoadPassTargetRows(DbConnection &db, const QString &areaCode, const QStringList &excludedKeys) {
  DbQuery q(db, QStringLiteral("frame_S2b1.set_list_tr2"));
  const QString nl = q.dialect().noLock();
  QString sql = QStringLiteral(
                    "SELECT aa.f_no, aa.f_grp_no, aa.f_com_no, aa.f_coms_no, bb.f_com_nm, bb.f_coms_nm, bb.f_tel,"
                    " aa.f_coms_nm AS area_name, aa.f_etc, bb.f_fee_file_YN"
                    " FROM q_addr_map aa%1, q_company bb%1"
                    " WHERE aa.f_addr_cd = ? AND aa.f_com_no = bb.f_com_no AND aa.f_coms_no = bb.f_coms_no"
                    " AND bb.f_stat = '01'")
                    .arg(nl);
  QVariantList values{areaCode};
  // An empty list would give an IN without members, which is no valid SQL, so the condition is
  // left out. Keys are company and branch number joined without a separator, and they are bound
  // after the area code to match the order of the placeholders.
  if (!excludedKeys.isEmpty()) {
    sql += QStringLiteral(" AND CONCAT(aa.f_com_no, aa.f_coms_no) NOT IN ") +
           Dialect::inList(static_cast<int>(excludedKeys.size()));
    for (const QString &k : excludedKeys) values << k;
  }
  sql += QStringLiteral(" ORDER BY aa.f_level DESC, aa.f_no");
  QVector<PassTarget> rows;
  // The caller can't tell a failed query from an area without companies.
  if (!q.exec(sql, values)) return rows;
  while (q.next()) {
    PassTarget t;
    t.no = q.toInt(QAddrMap::f_no.name);
    t.grpNo = q.toInt(QAddrMap::f_grp_no.name);
    t.comNo = q.str(QAddrMap::f_com_no.name).trimmed();
    t.comsNo = q.str(QAddrMap::f_coms_no.name).trimmed();
    t.name = q.str(QCompany::f_com_nm.name).trimmed() + QStringLiteral("-") + q.str(QCompany::f_coms_nm.name).trimmed();
    t.tel = q.str(QCompany::f_tel.name).trimmed();
    // Both tables have a column f_coms_nm; the alias keeps the area's own name apart from the
    // company's branch name.
    t.displayName = q.str(QStringLiteral("area_name")).trimmed();
    if (t.displayName.isEmpty()) t.displayName = t.name;
    t.remark = q.str(QAddrMap::f_etc.name).trimmed();
    t.feeFile = q.str(QCompany::f_fee_file_YN.name).trimmed() == QLatin1String("01");
    rows << t;
  }
  return rows;
}

}  // namespace drav
