/*
 * Turns a telephone number into the company, driver, customer or order that belongs to it, with
 * one query per look-up on the connection passed in. The number and name outputs get their miss or
 * blank values before the query runs and real ones only once a row has been read. In the driver
 * and customer searches false covers two cases, told apart by the name: "*" for no row, empty for
 * a failed query.
 */
#include "partners/lookups/call_lookups.h"

#include "core/app_context.h"
#include "core/db/query.h"
#include "core/db/tables/call_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"

namespace drav {

QString GetDnisCompany(DbConnection &db, const QString &callComNo, const QString &dnis) {
  DbQuery q(db, QStringLiteral("GetDnisCompany"));
  const Dialect &d = q.dialect();
  // The row limit is asked for both before the columns and at the end, so the dialect can use
  // either place; the text from top() must bring its own trailing blank, as it stands right
  // against the column name.
  if (!q.exec(QStringLiteral("SELECT %1f_com_no FROM q_cid_dnis%2 WHERE f_call_com_no = ? AND f_dnis_num = ?%3")
                  .arg(d.top(1), d.noLock(), d.limit(1)),
              {callComNo, dnis}) ||
      !q.next())
    return QString();
  return q.str(QCidDnis::f_com_no.name).trimmed();
}

// drvId is not set before the procedure runs, so a caller that reads it after a failed query must
// have given it a value first.
bool FindDriverByCid(DbConnection &db, QString &drvNo, QString &drvId, QString &drvName, const QString &callerNo) {
  drvNo = QStringLiteral("0");
  drvName.clear();
  DbQuery q(db, QStringLiteral("FindDriverByCid"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_drv_cid_chek2"), 1), {callerNo})) return false;
  if (!q.next()) {
    drvId = QStringLiteral("0");
    drvName = QStringLiteral("*");
    return false;
  }
  drvNo = q.str(QUser::f_drv_no.name).trimmed();
  drvId = q.str(QUser::f_user_ID.name).trimmed();
  drvName = q.str(QUser::f_user_nm.name).trimmed();
  return true;
}

namespace {

// The customer with the highest number among the rows of table T (the customers or their telephone
// numbers) whose number column, as stored or without dashes, is the caller's number.
template <typename T>
bool findCustomer(DbConnection &db, const QString &label, const QStringList &phoneColumns, QString &custNo,
                  QString &custName, const QString &callerNo, const QString &comNo) {
  custNo = QStringLiteral("0");
  custName.clear();
  DbQuery q(db, label);
  const Dialect d = q.dialect();
  QStringList match;
  // Values are bound by position: company and branch, then the caller's number twice per column,
  // in step with the conditions below. Two columns make four conditions and six values.
  QVariantList values{comNo.left(4), QStringLiteral("100")};
  for (const QString &column : phoneColumns) {
    // Only the stored number loses its dashes: a caller's 021234567 finds 02-123-4567 and
    // 021234567, but 02-123-4567 finds only a number stored with the same dashes.
    match << QStringLiteral("REPLACE(%1, '-', '') = ?").arg(column) << QStringLiteral("%1 = ?").arg(column);
    values << callerNo << callerNo;
  }
  const QString sql = QStringLiteral(
                          "SELECT %1f_cust_no, f_cust_nm FROM %2%3 WHERE f_com_no = ? AND f_coms_no = ?"
                          " AND (%4) ORDER BY f_cust_no DESC%5")
                          .arg(d.top(1), T::def().table, d.noLock(), match.join(QStringLiteral(" OR ")), d.limit(1));
  if (!q.exec(sql, values)) return false;
  if (!q.next()) {
    custName = QStringLiteral("*");
    return false;
  }
  custNo = q.str(T::f_cust_no.name).trimmed();
  custName = q.str(T::f_cust_nm.name).trimmed();
  return true;
}

}  // namespace

bool FindCustomerByPhone(DbConnection &db, QString &custNo, QString &custName, const QString &callerNo,
                         const QString &comNo) {
  return findCustomer<QCustomer>(db, QStringLiteral("FindCustomerByPhone"),
                                 {QCustomer::f_cust_hp.name, QCustomer::f_cust_tel.name}, custNo, custName, callerNo,
                                 comNo);
}

bool FindCustomerByExtraTel(DbConnection &db, QString &custNo, QString &custName, QString &marker,
                            const QString &callerNo, const QString &comNo) {
  const bool found = findCustomer<QTelH>(db, QStringLiteral("FindCustomerByExtraTel"), {QTelH::f_tel.name}, custNo,
                                         custName, callerNo, comNo);
  // The marker follows the "*" name, not the false result, so a failed query leaves it untouched.
  if (!found && custName == QLatin1String("*")) marker = QStringLiteral("*");
  return found;
}

bool FindLastOrderByDriverTel(DbConnection &db, const QString &drvPhone, QString &drvNo, QString &drvId,
                              QString &drvName, int &orderNo) {
  drvNo = QStringLiteral("0");
  drvId = QStringLiteral("0");
  drvName.clear();
  orderNo = 0;
  // No company in view is a miss without a query; the statement would otherwise contain an empty
  // IN ().
  if (App().ShownKeys.isEmpty()) return false;
  DbQuery q(db, QStringLiteral("FindLastOrderByDriverTel"));
  const Dialect d = q.dialect();
  QVariantList values{drvPhone.trimmed()};
  // The keys must be company number and branch run together, as CONCAT builds them: "1234" and
  // "100" compare as "1234100".
  for (const QString &k : App().ShownKeys) values << k;
  const QString sql = QStringLiteral(
                          "SELECT %1f_drv_no, f_drv_id, f_drv_nm, f_no FROM q_process_h%2 WHERE f_drv_telnum = ?"
                          " AND CONCAT(f_icom_no, f_icoms_no) IN (%3) ORDER BY f_no DESC%4")
                          .arg(d.top(1), d.noLock(), d.placeholders(App().ShownKeys.size()), d.limit(1));
  if (!q.exec(sql, values) || !q.next()) return false;
  drvNo = q.str(QProcessH::f_drv_no.name).trimmed();
  drvId = q.str(QProcessH::f_drv_ID.name).trimmed();
  drvName = q.str(QProcessH::f_drv_nm.name).trimmed();
  orderNo = q.toInt(QProcessH::f_no.name);
  return true;
}

}  // namespace drav
