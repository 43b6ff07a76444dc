/*
 * Answers small questions about customers, staff, phones, coupons and dispatch companies with one
 * statement or procedure call per function. The functions share no state: the caller passes the
 * connection, and the label names the query. Values are bound as parameters, while the dialect
 * supplies the parts of the SQL that differ between databases. Failures come back as an empty,
 * false or unchanged result, so in several functions a caller cannot tell an error from "nothing
 * found".
 */
#include "core/lookups/customer_lookups.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/text/text_helpers.h"

#include <QStringList>

namespace drav {

namespace {
// The number a numbering procedure handed out in its column "no"; 0 when none.
qint64 TakeNumber(DbConnection &db, const QString &label, const QString &procedure, const QVariantList &args) {
  DbQuery q(db, label);
  // The argument count sizes the procedure call, so args must hold exactly the procedure's
  // parameters in their order.
  if (!q.exec(q.dialect().procedureCall(procedure, static_cast<int>(args.size())), args) || !q.next()) return 0;
  bool ok = false;
  const qint64 n = q.value(QStringLiteral("no")).toString().trimmed().toLongLong(&ok);
  // No row, a failed call and text that is not a number all end as 0. That lies below both first
  // numbers, so the callers' range checks catch it.
  return ok ? n : 0;
}
}  // namespace

QString GetNewCustNo(DbConnection &db) {
  const qint64 n = TakeNumber(db, QStringLiteral("GetNewCustNo"), QStringLiteral("svr_get_new_custno"), {});
  // A number below 10000 counts as a failure: 9999 gives an empty string, 10000 is returned.
  return n >= kFirstCustNo ? QString::number(n) : QString();
}

void GetNewUserNo(DbConnection &db, const QString &comNo, const QString &comsNo, QString &userNo) {
  const qint64 n =
      TakeNumber(db, QStringLiteral("GetNewUserNo"), QStringLiteral("svr_get_new_userno"), {comNo, comsNo});
  // A caller that must notice a failure should clear userNo first, since an old value stays in
  // place.
  if (n >= kFirstUserNo) userNo = QString::number(n);
}

bool IsCustIdFree(DbConnection &db, const QString &custId, const QString &comNo, const QString &comsNo, int ownCustNo) {
  // Trimming serves this blank test alone; the query compares the ID as passed.
  if (custId.trimmed().isEmpty()) return true;
  DbQuery q(db, QStringLiteral("IsCustIdFree"));
  const Dialect &d = q.dialect();
  // ownCustNo leaves the customer's own row out, so saving an unchanged ID is not seen as a clash.
  // One matching row settles the answer, hence the row limit, which the dialect fills in at the
  // front and the end of the statement.
  if (!q.exec(QStringLiteral("SELECT %1f_cust_id FROM q_customer%2"
                             " WHERE f_com_no = ? AND f_coms_no = ? AND f_cust_id = ? AND f_cust_no <> ?%3")
                  .arg(d.top(1), d.noLock(), d.limit(1)),
              {comNo, comsNo, custId, ownCustNo}))
    return false;
  return !q.next();
}

bool HasTelHistory(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo, const QString &phone) {
  DbQuery q(db, QStringLiteral("HasTelHistory"));
  const Dialect &d = q.dialect();
  // The number is compared as text with f_tel, which AddExtraPhone stores in the FormatPhoneNo
  // form. A caller should pass that form, or a stored number is not found.
  if (!q.exec(QStringLiteral("SELECT %1f_tel FROM q_tel_h%2"
                             " WHERE f_com_no = ? AND f_coms_no = ? AND f_cust_no = ? AND f_tel = ?%3")
                  .arg(d.top(1), d.noLock(), d.limit(1)),
              {comNo, comsNo, custNo, phone}))
    return false;
  return q.next();
}

bool LoadCustomerPhones(DbConnection &db, const QString &comKey, int custNo, QStringList &phones,
                        const QString &label) {
  phones.clear();
  DbQuery q(db, label);
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Set_Tel_List"), 2), {comKey, custNo})) return false;
  while (q.next()) phones << q.str(QTelH::f_tel.name).trimmed();
  // The loop ends when next() returns false, whatever the cause, so the result is taken from ok().
  // A customer without numbers gives true and an empty list.
  return q.ok();
}

PhoneAddResult AddExtraPhone(DbConnection &db, const ExtraPhoneOwner &owner, const QString &typed, QString *formatted,
                             const QString &label) {
  const QString text = typed.trimmed();
  // The length counts typed characters, dashes included: "123456" is refused, while "12-3456" has
  // seven and goes on.
  if (text.size() <= 6) return PhoneAddResult::TooShort;
  const QString tel = FormatPhoneNo(OnlyDigits(text));
  // Set before the customer check and the insert, so the caller gets the formatted number even
  // when the result is Failed; after TooShort it is untouched.
  if (formatted) *formatted = tel;
  if (owner.custNo < 1) return PhoneAddResult::Failed;
  const PhoneSearchKeys keys = SplitPhoneSearchKeys(tel);
  const int n = ExecSql(db, label,
                        QStringLiteral("INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_cust_nm,"
                                       " f_cid_YN, f_tel, f_tel_1, f_tel_2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {owner.grpNo, owner.comNo.trimmed(), owner.comsNo.trimmed(), owner.custNo,
                         owner.custNm.trimmed(), QStringLiteral("00"), tel, keys.key1, keys.key2});
  return n > 0 ? PhoneAddResult::Stored : PhoneAddResult::Failed;
}

bool DeleteExtraPhone(DbConnection &db, const ExtraPhoneOwner &owner, const QString &tel, const QString &label) {
  // The codes are trimmed as in AddExtraPhone, so both address the same rows. tel is not
  // reformatted here and must be the stored text.
  return ExecSql(
             db, label,
             QStringLiteral("DELETE FROM q_tel_h WHERE f_com_no = ? AND f_coms_no = ? AND f_cust_no = ? AND f_tel = ?"),
             {owner.comNo.trimmed(), owner.comsNo.trimmed(), owner.custNo, tel}) > 0;
}

bool GetCouponOrderStats(DbConnection &db, int custNo, int minNet, int payKind, int scope, const QString &group,
                         const QString &fromDate, int &count, qint64 &amount) {
  count = 0;
  amount = 0;
  // COALESCE turns the NULL that SUM gives over no rows into 0. The last condition tests the net
  // total: 15000 with an extra payment of 3000 passes a minNet of 12000.
  QString sql = QStringLiteral(
      "SELECT COUNT(*) AS CCnt, COALESCE(SUM(f_cust_tot_amt), 0) AS CAmt FROM q_process_hx%1"
      " WHERE f_coupon_check <> ? AND f_status = ? AND f_in_date >= ? AND f_tot_amt - f_ex_pay >= ?");
  DbQuery q(db, QStringLiteral("Coupone amt"));
  sql = sql.arg(q.dialect().noLock());
  // Values are bound by position, so a condition appended to the SQL below needs its value
  // appended in the same step and order.
  QVariantList values{QStringLiteral("01"), QStringLiteral("03"), fromDate.trimmed(), minNet};
  if (scope == kCouponScopeCustomer) {
    sql += QStringLiteral(" AND f_cust_no = ?");
    values << custNo;
  } else if (scope == kCouponScopeGroupCode) {
    sql += QStringLiteral(" AND f_cust_group_code = ?");
    values << group;
  } else {
    bool isNumber = false;
    // The group number is bound as an integer: " 12 " becomes 12, while "A1" returns false before
    // a query runs, with count and amount at 0.
    const int groupNo = group.trimmed().toInt(&isNumber);
    if (!isNumber) return false;
    sql += QStringLiteral(" AND f_cust_group_cd = ?");
    values << groupNo;
  }
  QStringList payments;
  if (payKind == 1)
    payments = {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")};
  else if (payKind == 2)
    payments = {QStringLiteral("00"), QStringLiteral("02")};
  // Kinds other than 1 and 2 leave the list empty and add no payment condition. Kind 2 adds two
  // placeholders and two values.
  if (!payments.isEmpty()) {
    sql += QStringLiteral(" AND f_payment IN ") + Dialect::inList(static_cast<int>(payments.size()));
    for (const QString &p : payments) values << p;
  }
  if (!q.exec(sql, values) || !q.next()) return false;
  count = q.toInt(QStringLiteral("CCnt"));
  amount = q.toInt64(QStringLiteral("CAmt"));
  return true;
}

TDocDispatchCompany FindDocDispatchCompany(DbConnection &db, const QString &comNo, const QString &comsNo,
                                           const QString &docDispatchCode) {
  DbQuery q(db, QStringLiteral("FindDocDispatchCompany"));
  const Dialect &d = q.dialect();
  // The company's codes are bound twice, first to exclude the company itself and then to match the
  // call centre that calls go to. The row with codes "0000" and "000" is excluded as well. With
  // several matches the ordering makes the choice repeatable: the lowest company code, then the
  // lowest branch code.
  if (!q.exec(QStringLiteral("SELECT %1f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_MunseoSubal, f_MunseoSubal_cd"
                             " FROM q_company%2"
                             " WHERE NOT (f_com_no = ? AND f_coms_no = ?) AND f_stat = ?"
                             " AND NOT (f_com_no = ? AND f_coms_no = ?)"
                             " AND f_call_com_no = ? AND f_call_coms_no = ? AND f_call_Xfer_YN = ?"
                             " AND f_MunseoSubal_cd = ?"
                             " ORDER BY f_com_no, f_coms_no%3")
                  .arg(d.top(1), d.noLock(), d.limit(1)),
              {comNo, comsNo, QStringLiteral("01"), QStringLiteral("0000"), QStringLiteral("000"), comNo, comsNo,
               QStringLiteral("01"), docDispatchCode}) ||
      !q.next())
    return {};
  // The order follows the struct's members, not the SELECT list. All three are strings, so a swap
  // would still compile.
  return {q.str(QCompany::f_coms_no.name), q.str(QCompany::f_com_nm.name), q.str(QCompany::f_com_no.name)};
}

QString GetDocDispatchCustNo(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("GetDocDispatchCustNo"));
  const Dialect &d = q.dialect();
  // If several customers carry the mark, the first by f_cust_no is taken, so repeated calls agree
  // while the data is unchanged.
  if (!q.exec(QStringLiteral("SELECT %1f_cust_no FROM q_customer%2"
                             " WHERE f_com_no = ? AND f_coms_no = ? AND f_MunseoSubal = ?"
                             " ORDER BY f_cust_no%3")
                  .arg(d.top(1), d.noLock(), d.limit(1)),
              {comNo, comsNo, QStringLiteral("01")}) ||
      !q.next())
    return {};
  return q.str(QCustomer::f_cust_no.name);
}

}  // namespace drav
