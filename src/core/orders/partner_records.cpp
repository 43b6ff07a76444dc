/*
 * Reads and changes an order's rows in q_kmc_order, q_kmc_modify and q_datapass by order number.
 * The readers run their query at once and fold a missing row and a failed query into the same
 * fallback number; only GetKmcOrderState can tell the two apart. The q_kmc_ writers execute
 * nothing: they return a statement with its bound values for the caller to run, whereas
 * CancelDatapass runs its UPDATE itself.
 */
#include "core/orders/partner_records.h"

#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/tables/order_record_tables.h"

namespace drav {

namespace {

// The platform's records live in the main database's q_kmc_order.
QString kmcTable(const Dialect &d) { return QStringLiteral(" q_kmc_order") + d.noLock() + QStringLiteral(" "); }

}  // namespace

int GetKmcOrderState(DbConnection &db, int orderNo, QString &kmOrderId, bool &pickedUp, bool *read) {
  int process = kNoKmcRecord;
  const bool got = ReadOnceMore([&](DbFailure &failure) {
    // The read may be repeated, so both outputs are cleared on each attempt and also end up empty
    // and false when there is no row.
    kmOrderId.clear();
    pickedUp = false;
    DbQuery q(db, QStringLiteral("GetKmcOrderState"));
    bool row = false;
    if (!ReadFirstRow(q,
                      QStringLiteral("SELECT f_process, f_kmc_no, f_ord_state FROM") + kmcTable(q.dialect()) +
                          QStringLiteral("WHERE f_no = ?"),
                      {orderNo}, failure, row))
      return false;
    if (!row) return true;  // no platform record
    kmOrderId = q.str(QKmcOrder::f_kmc_no.name).trimmed();
    const QString state = q.str(QKmcOrder::f_ord_state.name).trimmed();
    pickedUp = state == QLatin1String("pickupStart") || state == QLatin1String("dropStart") ||
               state == QLatin1String("pickup_completed");
    process = q.toInt(QKmcOrder::f_process.name);
    return true;
  });
  // A missing row gives got = true with process still 9, a failed read gives got = false and the
  // same 9, so only this flag separates them.
  if (read) *read = got;
  return got ? process : kNoKmcRecord;
}

int GetKmcProcess(DbConnection &db, int orderNo) {
  QString id;
  bool picked = false;
  return GetKmcOrderState(db, orderNo, id, picked);
}

int GetKmcSignKind(DbConnection &db, int orderNo) {
  DbQuery q(db, QStringLiteral("GetKmcSignKind"));
  if (!q.exec(QStringLiteral("SELECT f_process, f_kmc_no, f_sign_img, f_photo_img FROM") + kmcTable(q.dialect()) +
                  QStringLiteral("WHERE f_no = ?"),
              {orderNo}) ||
      !q.next())
    return -1;
  if (q.toInt(QKmcOrder::f_process.name) != 4) return 0;
  if (q.str(QKmcOrder::f_sign_img.name).contains(QLatin1String("https"))) return 1;
  if (q.str(QKmcOrder::f_photo_img.name).contains(QLatin1String("https"))) return 2;
  return 0;
}

BoundSql KmcOrderInsert(int orderNo) {
  // Test and insert are one statement: for an order that has a record it adds nothing and leaves
  // the stored state and process alone. The number is bound twice, for the new row and for the
  // test.
  return {QStringLiteral("INSERT INTO q_kmc_order (f_no, f_ord_state, f_process) SELECT ?, 'wait ', 0"
                         " WHERE NOT EXISTS (SELECT 1 FROM q_kmc_order WHERE f_no = ?)"),
          {orderNo, orderNo},
          {}};
}

BoundSql KmcOrderDelete(int orderNo) {
  return {QStringLiteral("DELETE FROM q_kmc_order WHERE f_no = ?"), {orderNo}, {}};
}

BoundSql AddKmcPaymentModify(int orderNo, const QString &kmOrderId) {
  return {QStringLiteral("INSERT INTO q_kmc_modify (f_no, f_kmc_no, f_payment, f_process) VALUES (?, ?, 1, 0)"),
          {orderNo, kmOrderId},
          {}};
}

int GetDatapassState(DbConnection &db, int orderNo) {
  DbQuery q(db, QStringLiteral("GetDatapassState"));
  const Dialect &d = q.dialect();
  if (!q.exec(QStringLiteral("SELECT ") + d.top(1) +
                  QStringLiteral("COALESCE(pass_yn, 0) AS pass_yn, COALESCE(ins_ordno, '') AS ins_ordno,"
                                 " COALESCE(ins_state, '') AS ins_state FROM q_datapass") +
                  d.noLock() + QStringLiteral(" WHERE f_no = ? ORDER BY s_time DESC") + d.limit(1),
              {orderNo}) ||
      !q.next())
    return 0;
  // Blanks count as no partner number: pass_yn 1 with an ins_ordno of spaces still gives 0.
  if (q.toInt(QStringLiteral("pass_yn")) != 1 || q.str(QStringLiteral("ins_ordno")).trimmed().isEmpty()) return 0;
  const QString state = q.str(QStringLiteral("ins_state")).trimmed();
  if (state.isEmpty() || state == QStringLiteral("대기") || state == QStringLiteral("접수") ||
      state == QStringLiteral("배차"))
    return 1;
  if (state == QStringLiteral("운행")) return -101;
  if (state == QStringLiteral("완료")) return -102;
  return -103;
}

// Flags all of the order's rows, not just the latest that GetDatapassState reads; matching no row
// is no error in SQL.
bool CancelDatapass(DbConnection &db, int orderNo) {
  DbQuery q(db, QStringLiteral("CancelDatapass"));
  return q.exec(QStringLiteral("UPDATE q_datapass SET cancel = 1 WHERE f_no = ?"), {orderNo});
}

}  // namespace drav
