#include "orderpanels/logic/coupons.h"

#include "core/db/query.h"
#include "core/db/write_action.h"
#include "core/text/text_helpers.h"

#include <QVariantList>

namespace drav {

namespace {

const QString kDate = QStringLiteral("yyyy-MM-dd");

// The conditions the calculation and the payout share: not couponed, the card's company as the
// intake company, completed, entered since the date, the payments and the scope.
QString couponConditions(const CouponFilter &f, QVariantList &values) {
  QString sql = QStringLiteral(" WHERE f_coupon_check <> '01' AND f_icom_no = ? AND f_icoms_no = ? AND f_status = '03'"
                               " AND f_in_date >= ?");
  values << f.comNo << f.comsNo << f.since.toString(kDate);
  if (f.payments == CouponPayments::NotCredit) sql += QStringLiteral(" AND f_payment <> '01'");
  if (f.payments == CouponPayments::Credit) sql += QStringLiteral(" AND f_payment = '01'");
  switch (f.scope) {
    case CouponScope::Customer:
      sql += QStringLiteral(" AND f_cust_no = ?");
      values << f.custNo;
      break;
    case CouponScope::GroupCode:
      sql += QStringLiteral(" AND f_cust_group_code = ?");
      values << f.groupCode;
      break;
    case CouponScope::GroupNumber:
      sql += QStringLiteral(" AND f_cust_group_cd = ?");
      values << f.groupNo;
      break;
  }
  return sql;
}

const QString kGroupPrefix = QStringLiteral("(소속그룹지급)");
const QString kGroupAllPrefix = QStringLiteral("(소속그룹전체지급)");

}  // namespace

std::optional<CouponOrders> CalculateCouponOrders(DbConnection &db, const CouponFilter &filter) {
  DbQuery q(db, QStringLiteral("ADOQuery1---- "));
  QVariantList values;
  QString sql = QStringLiteral("SELECT COUNT(f_cust_tot_amt), COALESCE(SUM(f_cust_tot_amt), 0) FROM q_process_hx") +
                q.dialect().noLock() + couponConditions(filter, values);
  if (filter.minAmount > 0) {
    sql += QStringLiteral(" AND f_cust_tot_amt > ?");
    values << filter.minAmount;
  }
  if (!q.exec(sql, values) || !q.next()) return std::nullopt;
  return CouponOrders{q.value(0).toInt(), q.value(1).toLongLong()};
}

QString CouponNoteForScope(const QString &note, CouponScope scope) {
  QString n = note;
  n.remove(kGroupAllPrefix).remove(kGroupPrefix);
  if (scope == CouponScope::GroupCode) return kGroupPrefix + n;
  if (scope == CouponScope::GroupNumber) return kGroupAllPrefix + n;
  return n;
}

CouponPayoutResult PayCoupon(DbConnection &db, const CouponFilter &filter, const CouponPayout &p) {
  CouponPayoutResult out;
  if (p.orders < 1) return out;
  CouponOrders marked;
  const WriteBody body = [&](WriteTransaction &tx) {
    marked = {};
    // The covered orders, the oldest first; the guarded marking below refuses the payout when
    // another payout marked one of them meanwhile.
    QVariantList values;
    const Dialect d = tx.dialect();
    QString select = QStringLiteral("SELECT ") + d.top(p.orders) + QStringLiteral("f_no, f_cust_tot_amt FROM q_process_hx") +
                     couponConditions(filter, values) + QStringLiteral(" AND COALESCE(f_tot_amt, 0) - COALESCE(f_ex_pay, 0) >= ?");
    values << filter.minAmount;
    select += QStringLiteral(" ORDER BY f_in_date, f_in_time, f_no") + d.limit(p.orders);
    DbQuery q(tx.db(), QStringLiteral("frm_DRAV_S9.ADOCommand1"));
    if (!q.exec(select, values)) return false;
    QVariantList numbers;
    while (q.next()) {
      numbers << q.value(0).toInt();
      marked.amount += q.value(1).toLongLong();
    }
    marked.count = int(numbers.size());
    if (numbers.isEmpty()) return false;  // nothing to pay for
    int rows = 0;
    if (!tx.exec(QStringLiteral("UPDATE q_process_hx SET f_coupon_check = '01' WHERE f_coupon_check <> '01' AND f_no IN ") +
                     Dialect::inList(int(numbers.size())),
                 numbers, &rows) ||
        rows != numbers.size())
      return false;
    const QString user = TruncateMbcs(p.userName + QLatin1Char('(') + p.userId + QLatin1Char(')'), 30);
    return tx.exec(
        QStringLiteral("INSERT INTO q_cust_acc_h (f_cust_no, f_date, f_time, f_GRP_NO, f_com_no, f_coms_no, f_gubun, f_etc, "
                       "f_date_e, f_time_e, f_user_nm, f_bank_name, f_bank_no, f_bank_owner, f_process_count, "
                       "f_process_amt, f_cust_name, f_order_amt) VALUES (?, ?, ?, ?, ?, ?, '01', ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?)"),
        {filter.custNo, p.applied.toString(kDate), p.appliedTime.trimmed(), p.grpNo, filter.comNo, filter.comsNo,
         TruncateMbcs(p.note, 249), p.processed.toString(kDate), p.processedTime.trimmed(), user,
         TruncateMbcs(p.bankName, 20), TruncateMbcs(p.bankNo, 30), TruncateMbcs(p.bankOwner, 30), marked.count, p.paid,
         TruncateMbcs(p.custName.trimmed(), 20), marked.amount});
  };
  // Repeating the payout after an unknown outcome could pay twice: no read-back, one attempt.
  out.stored = RunWriteAction(db, QStringLiteral("frm_DRAV_S9.ADOCommand1"), body, {}, 1).applied();
  if (out.stored) out.marked = marked;
  return out;
}

QDate CouponSinceDate(const QDate &today, int periodMonths) {
  return periodMonths > 0 ? today.addMonths(-periodMonths) : today.addYears(-1);
}

int CouponMinAmount(int amountLimit) { return amountLimit > 0 ? amountLimit : 4000; }

}  // namespace drav
