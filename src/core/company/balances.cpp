/*
 * Reads company balances, limits and group masters from the database. GetCompanyBalanceAndLimit
 * and CheckCompanyBalance build their SELECT with companyWithSettingsSql, and isMaster then
 * decides which column of the row counts. A company's own balance, once read, goes through
 * SetComInfoBalance, so the entry in App().ComInfoList follows the database. Routines that take a
 * work-group number as text pass it through groupNumber and stop before the query when it is not a
 * number. Routines with a `read` out-value run inside ReadOnceMore, whose callback returns true
 * for an answer, a missing row included, and false for a failed read.
 */
#include "core/company/balances.h"

#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/customer_tables.h"

namespace drav {

namespace {

using C = QCompany;
using I = QInitVal;
using G = QGroup;

// The work-group number as the database holds it; false when the text is not a number.
bool groupNumber(const QString &grpNo, int &grp) {
  // Blanks around the number are accepted, so " 12 " gives 12, while an empty text or "12a" gives
  // false. Callers must test the result before they use grp.
  bool ok = false;
  grp = grpNo.trimmed().toInt(&ok);
  return ok;
}

// The code of a work group whose master is the company row aa (empty when it is master of none).
const QString kGrpComNo = QStringLiteral(
    "(SELECT MIN(g.f_com_no) FROM q_WORK_GROUP g WHERE g.f_com_no = aa.f_com_no AND g.f_coms_no = aa.f_coms_no)"
    " AS GrpComNo");

// The SELECT of `columns` of one company (the row aa of q_company, comNo and comsNo bound in that
// order) and its settings (bb, its q_init_val row), with its work group as master (GrpComNo).
QString companyWithSettingsSql(const Dialect &d, const QString &columns) {
  // The inner join means a company without a q_init_val row gives no row at all, just like an
  // unknown company. The three texts go into one arg call, which fills the places in a single
  // pass, so a percent sign inside the columns is not taken for a place marker.
  return QStringLiteral(
             "SELECT %2, %3 FROM q_company aa%1 INNER JOIN q_init_val bb%1"
             " ON bb.f_com_no = aa.f_com_no AND bb.f_coms_no = aa.f_coms_no"
             " WHERE aa.f_com_no = ? AND aa.f_coms_no = ?")
      .arg(d.noLock(), columns, kGrpComNo);
}

// Needs a row with a GrpComNo column. The subquery has already matched company and branch, so
// comparing the company code is enough here; a company that is master of no group has a null
// there, which reads as empty and gives false.
bool isMaster(const DbQuery &q, const QString &comNo) {
  const QString grpCom = q.str(QStringLiteral("GrpComNo")).trimmed();
  return !grpCom.isEmpty() && grpCom == comNo.trimmed();
}

// Amounts are read as 64-bit integers, so a balance beyond the int range keeps its value.
Currency won(const DbQuery &q, const QString &field) { return Currency::fromWon(q.toInt64(field)); }

}  // namespace

// The procedure's row must carry GrpComNo beside both amount columns, because isMaster reads it.
// Without a row the function leaves early and the ComInfoList entry keeps its earlier balance.
Currency GetCompanyBalance(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("GetCompanyBalance"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_com_cur_acc3"), 2), {comNo, comsNo}) || !q.next())
    return Currency();
  // With f_v_account 500000 and f_com_amount 20000, a work-group master gets 500000 and another
  // company 20000.
  const Currency balance = won(q, isMaster(q, comNo) ? C::f_v_account.name : C::f_com_amount.name);
  SetComInfoBalance(comNo, comsNo, balance);
  return balance;
}

Currency GetCompanyBalanceAndLimit(DbConnection &db, const QString &comNo, const QString &comsNo, int &limit,
                                   bool *read) {
  Currency balance;
  // The query object is created inside the callback, so a second attempt starts with a fresh one.
  const bool got = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("GetCompanyBalanceAndLimit"));
    const QString sql =
        companyWithSettingsSql(q.dialect(), QStringLiteral("aa.f_com_amount, bb.f_com_limit, aa.f_v_account"));
    bool row = false;
    if (!ReadFirstRow(q, sql, {comNo, comsNo}, failure, row)) return false;
    // A missing row is an answer and not a failure: the callback returns true, `read` becomes
    // true, and the -9999 pair is what tells the caller. The ComInfoList entry is not touched.
    if (!row) {
      limit = -9999;
      balance = Currency::fromWon(-9999);
      return true;
    }
    // A work-group master's limit is its virtual-account amount.
    limit = isMaster(q, comNo) ? q.toInt(C::f_v_account.name) : q.toInt(I::f_com_limit.name);
    // Here the balance is f_com_amount for a master too; the virtual account goes into `limit`
    // instead. This differs from GetCompanyBalance and CheckCompanyBalance, so the results are not
    // interchangeable for a master.
    balance = won(q, C::f_com_amount.name);
    SetComInfoBalance(comNo, comsNo, balance);
    return true;
  });
  if (read) *read = got;
  return balance;
}

bool CheckCompanyBalance(DbConnection &db, const QString &comNo, const QString &comsNo, Currency &balance,
                         Currency &shareLimit, bool *read) {
  bool passes = false;
  const bool got = ReadOnceMore([&](DbFailure &failure) {
    // Both out-values are cleared at the start of each attempt, so a failed read or a missing row
    // leaves zeros and not the caller's earlier amounts.
    balance = Currency();
    shareLimit = Currency();
    DbQuery q(db, QStringLiteral("CheckCompanyBalance"));
    const QString sql = companyWithSettingsSql(
        q.dialect(),
        QStringLiteral("aa.f_com_amount, bb.f_com_out_limit, bb.f_share_limit_amt, bb.f_com_limit, aa.f_v_account"));
    bool row = false;
    if (!ReadFirstRow(q, sql, {comNo, comsNo}, failure, row)) return false;
    if (!row) return true;  // no such company: it does not pass
    balance = won(q, isMaster(q, comNo) ? C::f_v_account.name : C::f_com_amount.name);
    // Reaching the limit exactly passes: with a limit of 30000, a balance of 30000 passes and
    // 29999 does not. A negative limit allows a debt, so -20000 passes against -50000.
    passes = balance.toWon() >= q.toInt64(I::f_com_limit.name);
    SetComInfoBalance(comNo, comsNo, balance);
    shareLimit = won(q, I::f_share_limit_amt.name);
    return true;
  });
  if (read) *read = got;
  // A failed read also gives false; a caller that must tell it from a real shortage has to look at
  // `read`.
  return got && passes;
}

bool CheckGroupShareLimit(DbConnection &db, const QString &grpNo, Currency &masterBalance, Currency &shareLimit,
                          bool *read) {
  masterBalance = Currency();
  shareLimit = Currency();
  // Set before the number is checked, so a group text that is not a number counts as an answered
  // "no" and not as a database error.
  if (read) *read = true;
  int grp = 0;
  if (!groupNumber(grpNo, grp)) return false;
  bool reaches = false;
  const bool got = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("CheckGroupShareLimit"));
    const QString nl = q.dialect().noLock();
    // The path runs from the group to its master company and on to that company's settings. Both
    // joins are inner, so a master without a settings row is treated as no master.
    const QString sql = QStringLiteral(
                            "SELECT aa.f_v_account, bb.f_share_limit_amt"
                            " FROM q_WORK_GROUP g%1"
                            " INNER JOIN q_company aa%1 ON aa.f_com_no = g.f_com_no AND aa.f_coms_no = g.f_coms_no"
                            " INNER JOIN q_init_val bb%1 ON bb.f_com_no = aa.f_com_no AND bb.f_coms_no = aa.f_coms_no"
                            " WHERE g.f_grp_no = ?")
                            .arg(nl);
    bool row = false;
    if (!ReadFirstRow(q, sql, {grp}, failure, row)) return false;
    if (!row) return true;  // no master: it does not reach
    masterBalance = won(q, C::f_v_account.name);
    shareLimit = won(q, I::f_share_limit_amt.name);
    // A limit of 0 switches the check off, even for a negative account. Otherwise equality is
    // enough: for a limit of 100000, an account of 100000 reaches it and 99999 does not.
    reaches = shareLimit.toWon() == 0 || masterBalance.toWon() >= shareLimit.toWon();
    return true;
  });
  if (read) *read = got;
  return got && reaches;
}

void SetComInfoBalance(const QString &comNo, const QString &comsNo, const Currency &amount) {
  const int i = IndexOfCompany(comNo, comsNo);
  // A negative index means the company is not in the list, and the amount is then dropped
  // silently.
  if (i >= 0) App().ComInfoList[i].Balance = amount;
}

int GetGroupVAccount(DbConnection &db, const QString &grpNo) {
  int grp = 0;
  if (!groupNumber(grpNo, grp)) return 0;
  DbQuery q(db, QStringLiteral("GetGroupVAccount"));
  const QString nl = q.dialect().noLock();
  // Settings are not joined here, so the amount is found even when the master has no q_init_val
  // row.
  const QString sql = QStringLiteral(
                          "SELECT aa.f_v_account FROM q_WORK_GROUP g%1"
                          " INNER JOIN q_company aa%1 ON aa.f_com_no = g.f_com_no AND aa.f_coms_no = g.f_coms_no"
                          " WHERE g.f_grp_no = ?")
                          .arg(nl);
  if (!q.exec(sql, {grp}) || !q.next()) return 0;
  return q.toInt(C::f_v_account.name);
}

int GetGroupVAccountLimit(DbConnection &db, const QString &grpNo, int &limit) {
  int grp = 0;
  if (!groupNumber(grpNo, grp)) return 0;
  DbQuery q(db, QStringLiteral("GetGroupVAccountLimit"));
  const QString nl = q.dialect().noLock();
  // The left join keeps a master without settings in the result, and COALESCE turns its missing
  // limit into 0. An inner join would lose the account amount as well.
  const QString sql = QStringLiteral(
                          "SELECT aa.f_v_account, COALESCE(bb.f_com_limit, 0) AS f_com_limit FROM q_WORK_GROUP g%1"
                          " INNER JOIN q_company aa%1 ON aa.f_com_no = g.f_com_no AND aa.f_coms_no = g.f_coms_no"
                          " LEFT JOIN q_init_val bb%1 ON bb.f_com_no = aa.f_com_no AND bb.f_coms_no = aa.f_coms_no"
                          " WHERE g.f_grp_no = ?")
                          .arg(nl);
  if (!q.exec(sql, {grp}) || !q.next()) return 0;
  limit = q.toInt(I::f_com_limit.name);
  return q.toInt(C::f_v_account.name);
}

void GetGroupMasterCom(DbConnection &db, const QString &grpNo, QString &key) {
  // Cleared before the number check, so every early return leaves an empty key and not the
  // caller's old one.
  key.clear();
  int grp = 0;
  if (!groupNumber(grpNo, grp)) return;
  DbQuery q(db, QStringLiteral("GetGroupMasterCom"));
  const QString sql = QStringLiteral(
                          "SELECT CONCAT(f_com_no, f_coms_no) AS grp_mst_com_cd FROM q_WORK_GROUP%1"
                          " WHERE f_grp_no = ?")
                          .arg(q.dialect().noLock());
  if (!q.exec(sql, {grp}) || !q.next()) return;
  key = q.str(QStringLiteral("grp_mst_com_cd"));
}

int GetGroupMasterNo(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &groupCode) {
  // An empty code is answered without a query.
  if (groupCode.isEmpty()) return -1;
  DbQuery q(db, QStringLiteral("GetGroupMasterNo"));
  const QString sql =
      QStringLiteral("SELECT f_mst_no FROM q_group%1 WHERE f_com_no = ? AND f_coms_no = ? AND f_group_code = ?")
          .arg(q.dialect().noLock());
  // A group whose f_mst_no is null is reported as -1 too, so the caller cannot mistake it for a
  // customer number.
  if (!q.exec(sql, {comNo, comsNo, groupCode}) || !q.next() || q.isNull(G::f_mst_no.name)) return -1;
  return q.toInt(G::f_mst_no.name);
}

bool IsGroupMaster(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo,
                   const QString &groupCode) {
  if (groupCode.isEmpty()) return false;
  DbQuery q(db, QStringLiteral("IsGroupMaster"));
  // The procedure answers by returning a row or none; the row's contents are not read. A failed
  // call therefore looks the same as "not the master".
  return q.exec(q.dialect().procedureCall(QStringLiteral("svr_Chk_Grp_Mst2"), 4), {comNo, comsNo, custNo, groupCode}) &&
         q.next();
}

void GetGroupMasterText(DbConnection &db, const QString &comKey, const QString &groupCode, QString &text) {
  text.clear();
  DbQuery q(db, QStringLiteral("GetGroupMasterText"));
  const QString sql = QStringLiteral(
                          "SELECT f_mst_no, f_mst_nm FROM q_group%1"
                          " WHERE f_com_no = ? AND f_coms_no = ? AND f_group_code = ?")
                          .arg(q.dialect().noLock());
  // The key is cut by position, four characters for the company and three for the branch:
  // "1234567" becomes "1234" and "567". A company code of another length would shift the branch
  // code.
  if (!q.exec(sql, {comKey.mid(0, 4), comKey.mid(4, 3), groupCode}) || !q.next()) return;
  text = q.str(G::f_mst_no.name) + QLatin1Char('-') + q.str(G::f_mst_nm.name).trimmed();
}

int GetGroupPayLimit(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &groupCode,
                     bool &hasLimit) {
  DbQuery q(db, QStringLiteral("GetGroupPayLimit"));
  const QString sql = QStringLiteral(
                          "SELECT COALESCE(f_lmt_amt_payment, 0) AS f_lmt_amt_payment,"
                          " COALESCE(f_lmt_amt_payment, 0) - COALESCE(f_lmt_sum_month, 0) AS rest_amt"
                          " FROM q_group%1 WHERE f_com_no = ? AND f_coms_no = ? AND f_group_code = ?")
                          .arg(q.dialect().noLock());
  if (!q.exec(sql, {comNo.trimmed(), comsNo.trimmed(), groupCode.trimmed()}) || !q.next()) return 0;
  // The flag is only raised, so the caller must set it to false before the call.
  if (q.toInt(G::f_lmt_amt_payment.name) > 0) hasLimit = true;
  // The rest can be negative: a limit of 300000 with 350000 used gives -50000. A group without a
  // limit but with a sum of 50000 gives -50000 as well, so the result means something only
  // together with hasLimit.
  return q.toInt(QStringLiteral("rest_amt"));
}

int GetMaxGroupLevel(DbConnection &db, const QString &comKey, int groupCd) {
  DbQuery q(db, QStringLiteral("GetMaxGroupLevel"));
  const QString sql = QStringLiteral(
                          "SELECT MAX(f_group_level) AS max_level FROM q_group%1"
                          " WHERE f_com_no = ? AND f_coms_no = ? AND f_group_cd = ?")
                          .arg(q.dialect().noLock());
  // MAX without GROUP BY returns one row even when no group matches, so the early return stands
  // for a failed query. The maximum is then null and the result 1; a highest level of 3 gives 4.
  if (!q.exec(sql, {comKey.mid(0, 4), comKey.mid(4, 3), groupCd}) || !q.next()) return 0;
  return q.toInt(QStringLiteral("max_level")) + 1;
}

}  // namespace drav
