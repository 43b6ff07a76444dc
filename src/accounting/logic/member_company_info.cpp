/*
 * Reads one company branch by its two-part key and turns the row into display texts, with nullopt
 * for anything that yields no row.
 */
#include "accounting/logic/member_company_info.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"

namespace drav {

std::optional<MemberCompanyInfo> ReadMemberCompanyInfo(DbConnection &db, const QString &comNo, const QString &comsNo) {
  // Only this test trims: a blank branch returns before any query is made, while the codes bound
  // below go in as given.
  if (comsNo.trimmed().isEmpty()) return std::nullopt;
  using C = QCompany;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_Account.ShowMemberCompanyInfo"));
  // The whole row: the fax number is read when the database has it.
  if (!q.exec(QStringLiteral("SELECT * FROM %1%2 WHERE %3 = ? AND %4 = ?")
                  .arg(C::def().table, q.dialect().noLock(), C::f_com_no.name, C::f_coms_no.name),
              {comNo, comsNo}) ||
      !q.next())
    return std::nullopt;
  MemberCompanyInfo i;
  // The dash is put in whatever the parts hold: "A " and "B" give "A-B", and an empty branch name
  // gives "A-".
  i.name = q.str(C::f_com_nm.name).trimmed() + QLatin1Char('-') + q.str(C::f_coms_nm.name).trimmed();
  i.area = q.str(C::f_area.name);
  i.boss = q.str(C::f_boss.name);
  i.tel = q.str(C::f_tel.name);
  i.fax = q.str(QStringLiteral("f_fax"));
  i.url = q.str(C::f_url.name).trimmed();
  return i;
}

}  // namespace drav
