/*
 * Reads the rows behind the settlement combos and turns them into item texts, flags and positions.
 * Each reader runs one query on the caller's connection and gives nullopt on failure, so an empty
 * list means that no rows were found. The index functions work on the lists the readers return and
 * add one for the combo's leading item. The driver group names are read raw first and cleaned when
 * the items are made.
 */
#include "accounting/logic/settlement_combos.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/session/company_scope.h"

namespace drav {

std::optional<QList<WorkGroupItem>> ReadWorkGroupItems(DbConnection &db) {
  using G = QWorkGroup;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_Account.FormCreate"));
  if (!q.exec(QStringLiteral("SELECT %1, %2, %3 FROM %4%5 ORDER BY %1")
                  .arg(G::f_grp_no.name, G::f_grp_nm.name, G::f_active_YN.name, G::def().table, q.dialect().noLock())))
    return std::nullopt;
  QList<WorkGroupItem> out;
  while (q.next())
    out.append({q.toInt(G::f_grp_no.name), q.str(G::f_grp_nm.name).trimmed(),
                q.str(G::f_active_YN.name).trimmed() == QLatin1String("01")});
  // The loop also ends when a fetch fails; this check turns a list cut short into nullopt.
  if (!q.ok()) return std::nullopt;
  return out;
}

// Compared as text, so " 7 " finds group 7 but "07" does not.
int WorkGroupComboIndex(const QList<WorkGroupItem> &groups, const QString &grpNoText) {
  for (int i = 0; i < groups.size(); ++i)
    if (QString::number(groups[i].no) == grpNoText.trimmed()) return i + 1;
  return 0;
}

std::optional<QList<MemberCompanyItem>> ReadMemberCompanies(DbConnection &db, int grpNo, const QString &ownComNo) {
  using C = QCompany;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_Account.FlatComboBox_GrpChange"));
  // Names and the table are put into the text, while the group number is bound. Sorting by state
  // first keeps companies of one state together, and the branch name settles equal company names.
  if (!q.exec(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6%7 WHERE %8 = ? ORDER BY %5 DESC, %3, %4")
                  .arg(C::f_com_no.name, C::f_coms_no.name, C::f_com_nm.name, C::f_coms_nm.name, C::f_stat.name,
                       C::def().table, q.dialect().noLock(), C::f_grp_no.name),
              {grpNo}))
    return std::nullopt;
  QList<MemberCompanyItem> out;
  while (q.next()) {
    MemberCompanyItem c;
    c.comNo = q.str(C::f_com_no.name).trimmed();
    c.comsNo = q.str(C::f_coms_no.name).trimmed();
    // Codes "1234" and "001" with names "A" and "B" give "1234-001 A-B".
    c.text = c.comNo + QLatin1Char('-') + c.comsNo + QLatin1Char(' ') + q.str(C::f_com_nm.name).trimmed() +
             QLatin1Char('-') + q.str(C::f_coms_nm.name).trimmed();
    c.active = q.str(C::f_stat.name).trimmed() == QLatin1String("01");
    // An empty own code marks nothing; without that test a row with a blank code would count as
    // the own company. The row's code is trimmed, ownComNo is compared as it comes.
    c.own = !ownComNo.isEmpty() && c.comNo == ownComNo;
    out.append(c);
  }
  if (!q.ok()) return std::nullopt;
  return out;
}

// Branches share a company code, so the list's order decides which of them is found.
int MemberCompanyComboIndex(const QList<MemberCompanyItem> &companies, const QString &comNo) {
  for (int i = 0; i < companies.size(); ++i)
    if (companies[i].comNo == comNo) return i + 1;
  return 0;
}

// Dropping blanks closes the gaps: "A", "" and "B" give B position 2 although it was the third
// name, so a position here does not tell the column a name came from.
QStringList DriverSettleGroupItems(const QStringList &names) {
  QStringList out{QStringLiteral("전체")};
  for (const QString &n : names)
    if (!n.trimmed().isEmpty()) out << n.trimmed();
  return out;
}

std::optional<QStringList> ReadDriverSettleGroupNames(DbConnection &db, const QString &comKey) {
  using V = QInitVal;
  // The order of this array is the order of the names returned.
  const ColumnDef *columns[] = {&V::f_drv_acc_grp_nm1, &V::f_drv_acc_grp_nm2, &V::f_drv_acc_grp_nm3,
                                &V::f_drv_acc_grp_nm4, &V::f_drv_acc_grp_nm5, &V::f_drv_acc_grp_nm6,
                                &V::f_drv_acc_grp_nm7, &V::f_drv_acc_grp_nm8, &V::f_drv_acc_grp_nm9,
                                &V::f_drv_acc_grp_nm10};
  QStringList names;
  for (const ColumnDef *c : columns) names << c->name;
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_Account.LoadDriverSettleGroups"));
  // The key is cut by position: "1234567" binds company "1234" and branch "567".
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ? AND %5 = ?")
                  .arg(names.join(QStringLiteral(", ")), V::def().table, q.dialect().noLock(), V::f_com_no.name,
                       V::f_coms_no.name),
              {comKey.left(4), comKey.mid(4, 3)}) ||
      !q.next())
    return std::nullopt;
  // Blank names stay in, so a successful read has ten entries and entry 0 belongs to the first
  // column.
  QStringList out;
  for (const QString &n : names) out << q.str(n);
  return out;
}

// No company is skipped, so an item's index is also the company's index in the list passed in.
QStringList ProfitCompanyItems(const QVector<TCom_Info> &companies) {
  QStringList out;
  for (const TCom_Info &c : companies)
    out << (c.ComRole == kRoleAllEntry ? QStringLiteral("--전체--") : c.f_com_nm + QLatin1Char('-') + c.f_coms_nm);
  return out;
}

// The result is the first day of that month. addMonths shortens the day where needed, so 31 March
// goes through the end of February to 1 February, and January leads to December of the year
// before.
QDate TaxInvoiceMonth(const QDate &today) {
  const QDate d = today.addMonths(-1);
  return QDate(d.year(), d.month(), 1);
}

}  // namespace drav
