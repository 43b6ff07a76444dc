/*
 * Counts the orders a coupon payout could cover and carries the payout out. CalculateCouponOrders
 * and PayCoupon take their WHERE clause from couponConditions, so both select by the same company,
 * date, payment and scope, and each adds its own amount test. PayCoupon picks the order numbers
 * once, then marks them and inserts one history row in a single write action; ReadBackPayout
 * settles a COMMIT that got no answer. An outcome that stays unknown goes back as `held`, and the
 * caller has to hand it to the next PayCoupon, which looks for it before paying anything.
 */
#include "orderpanels/logic/coupons.h"

#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/write_action.h"
#include "core/text/text_helpers.h"

#include <QVariantList>

namespace drav {

namespace {

// The payout row is written and looked up again with dates in this one form; two forms would make
// ReadBackPayout miss a stored row.
const QString kDate = QStringLiteral("yyyy-MM-dd");

// The conditions the calculation and the payout share: not couponed, the card's company as the
// intake company, completed, entered since the date, the payments and the scope.
QString couponConditions(const CouponFilter &f, QVariantList &values) {
  // The question marks and `values` must stay in step: company, branch and date here, then the one
  // value of the scope. Callers append their own condition and value only after these. A NULL
  // f_coupon_check fails the <> test by SQL rules, here as in the marking UPDATE.
  QString sql = QStringLiteral(
      " WHERE f_coupon_check <> '01' AND f_icom_no = ? AND f_icoms_no = ? AND f_status = '03'"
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
  // COALESCE turns the NULL that SUM gives for no rows into 0, so a filter without orders yields
  // {0, 0}, while nullopt is left for a failed query.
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
  // Both prefixes are removed wherever they stand, so switching the scope back and forth never
  // piles them up: "(소속그룹지급)A" becomes "(소속그룹전체지급)A" for GroupNumber and plain "A" for Customer.
  n.remove(kGroupAllPrefix).remove(kGroupPrefix);
  if (scope == CouponScope::GroupCode) return kGroupPrefix + n;
  if (scope == CouponScope::GroupNumber) return kGroupAllPrefix + n;
  return n;
}

namespace {

const QString kPayoutLabel = QStringLiteral("frm_DRAV_S9.ADOCommand1");

// Used both for the insert and for the read-back, so a name cut at the limit of 30 still compares
// equal to what was stored.
QString payoutUser(const CouponPayout &p) {
  return TruncateMbcs(p.userName + QLatin1Char('(') + p.userId + QLatin1Char(')'), 30);
}

QVariantList orderValues(const QList<int> &orders) {
  QVariantList values;
  for (int no : orders) values << no;
  return values;
}

// A payout is stored when every order it marks carries the coupon mark and its row is there, found
// by what the payout wrote: the customer and company, the applied and processed date and time, the
// operator, the count and both amounts.
ReadBack ReadBackPayout(DbConnection &db, const HeldCouponPayout &h) {
  const CouponPayout &p = h.payout;
  // The order numbers come first because their IN list stands first in the statement; the eleven
  // values after them follow the order of the second subselect.
  QVariantList values = orderValues(h.orders);
  values << h.filter.custNo << h.filter.comNo << h.filter.comsNo << p.applied.toString(kDate) << p.appliedTime.trimmed()
         << p.processed.toString(kDate) << p.processedTime.trimmed() << payoutUser(p) << h.marked.count << p.paid
         << h.marked.amount;
  const QString sql =
      QStringLiteral("SELECT (SELECT COUNT(*) FROM q_process_hx WHERE f_coupon_check = '01' AND f_no IN ") +
      Dialect::inList(int(h.orders.size())) +
      QStringLiteral("), (SELECT COUNT(*) FROM q_cust_acc_h WHERE f_cust_no = ? AND f_gubun = '01'") +
      // A text left empty may have gone in as NULL.
      QStringLiteral(
          " AND COALESCE(f_com_no, '') = COALESCE(?, '') AND COALESCE(f_coms_no, '') = COALESCE(?, '')"
          " AND COALESCE(f_date, '') = COALESCE(?, '') AND COALESCE(f_time, '') = COALESCE(?, '')"
          " AND COALESCE(f_date_e, '') = COALESCE(?, '') AND COALESCE(f_time_e, '') = COALESCE(?, '')"
          " AND COALESCE(f_user_nm, '') = COALESCE(?, '') AND f_process_count = ? AND f_process_amt = ?"
          " AND f_order_amt = ?)");
  bool stored = false;
  const bool read = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, kPayoutLabel);
    bool row = false;
    if (!ReadFirstRow(q, sql, values, failure, row)) return false;
    // Both halves must hold: for 3 orders the mark count must be 3 and at least one payout row
    // must match. Marks alone could come from another payout.
    stored = row && q.value(0).toInt() == h.orders.size() && q.value(1).toInt() > 0;
    return true;
  });
  // A failed read must not pass as NotApplied, since PayCoupon takes that as leave to pay again.
  if (!read) return ReadBack::Unknown;
  return stored ? ReadBack::Applied : ReadBack::NotApplied;
}

}  // namespace

CouponPayoutResult PayCoupon(DbConnection &db, const CouponFilter &filter, const CouponPayout &p,
                             const HeldCouponPayout *held) {
  CouponPayoutResult out;
  // An earlier payout whose outcome was left unknown: paid already, it is not paid again.
  if (held) {
    switch (ReadBackPayout(db, *held)) {
      // The held payout settles this call: the new filter and `p` are not paid, even when they
      // differ from it.
      case ReadBack::Applied:
        out.outcome = CouponPayoutOutcome::Stored;
        out.stored = true;
        out.marked = held->marked;
        return out;
      case ReadBack::Unknown:
        out.outcome = CouponPayoutOutcome::Unreachable;
        out.held = *held;
        return out;
      // Found absent, the held payout is dropped and the call goes on with the new arguments,
      // choosing its orders afresh.
      case ReadBack::NotApplied: break;
    }
  }
  if (p.orders < 1) {
    out.outcome = CouponPayoutOutcome::NothingToPay;
    return out;
  }
  // The covered orders, the oldest first, chosen once: every try marks these, and the guarded
  // marking refuses the payout when another payout marked one of them meanwhile.
  HeldCouponPayout payout{filter, p, {}, {}};
  QVariantList values;
  const Dialect d = db.dialect();
  const QString select = QStringLiteral("SELECT ") + d.top(p.orders) +
                         QStringLiteral("f_no, f_cust_tot_amt FROM q_process_hx") + couponConditions(filter, values) +
                         QStringLiteral(" AND COALESCE(f_tot_amt, 0) - COALESCE(f_ex_pay, 0) >= ?") +
                         QStringLiteral(" ORDER BY f_in_date, f_in_time, f_no") + d.limit(p.orders);
  // Bound last, as its question mark follows the shared conditions. The test uses f_tot_amt less
  // f_ex_pay while the sum uses f_cust_tot_amt: 5000 less 1200 is 3800, so with a least amount of
  // 4000 that order is left out.
  values << filter.minAmount;
  const bool read = ReadOnceMore([&](DbFailure &failure) {
    // The read may run a second time; without the reset the orders and amounts of a broken first
    // run would be counted twice.
    payout.orders.clear();
    payout.marked = {};
    DbQuery q(db, kPayoutLabel);
    if (!q.exec(select, values)) {
      failure = FailureOf(q);
      return false;
    }
    while (q.next()) {
      payout.orders << q.value(0).toInt();
      payout.marked.amount += q.value(1).toLongLong();
    }
    // next() also ends the loop on an error, so ok() is asked before the list is trusted to be
    // whole; half a list would pay too few orders.
    if (!q.ok()) {
      failure = FailureOf(q);
      return false;
    }
    // Taken from the list and not from p.orders: 10 asked for and 7 found records 7.
    payout.marked.count = int(payout.orders.size());
    return true;
  });
  if (!read) {
    // Nothing has been written yet, so `held` stays empty and the next press may start afresh.
    out.outcome = DatabaseUnreachable() ? CouponPayoutOutcome::Unreachable : CouponPayoutOutcome::Failed;
    return out;
  }
  if (payout.orders.isEmpty()) {
    out.outcome = CouponPayoutOutcome::NothingToPay;
    return out;
  }
  const QVariantList numbers = orderValues(payout.orders);
  // Set once an attempt went as far as its COMMIT: from then on the payout may be stored.
  bool committing = false;
  const WriteBody body = [&](WriteTransaction &tx) {
    int rows = 0;
    if (!tx.exec(
            QStringLiteral("UPDATE q_process_hx SET f_coupon_check = '01' WHERE f_coupon_check <> '01' AND f_no IN ") +
                Dialect::inList(int(numbers.size())),
            numbers, &rows))
      return false;
    if (rows != numbers.size()) return false;  // another payout marked one of them: nothing to pay
    // ReadBackPayout compares these columns except the group number, the note, the bank fields and
    // the customer name. A change to the trimming, cutting or date form of a compared value has to
    // be made there too, or a stored payout reads as absent and could be paid twice.
    if (!tx.exec(
            QStringLiteral("INSERT INTO q_cust_acc_h (f_cust_no, f_date, f_time, f_GRP_NO, f_com_no, f_coms_no, "
                           "f_gubun, f_etc, f_date_e, f_time_e, f_user_nm, f_bank_name, f_bank_no, f_bank_owner, "
                           "f_process_count, f_process_amt, f_cust_name, f_order_amt) VALUES (?, ?, ?, ?, ?, ?, "
                           "'01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {filter.custNo, p.applied.toString(kDate), p.appliedTime.trimmed(), p.grpNo, filter.comNo, filter.comsNo,
             TruncateMbcs(p.note, 249), p.processed.toString(kDate), p.processedTime.trimmed(), payoutUser(p),
             TruncateMbcs(p.bankName, 20), TruncateMbcs(p.bankNo, 30), TruncateMbcs(p.bankOwner, 30),
             payout.marked.count, p.paid, TruncateMbcs(p.custName.trimmed(), 20), payout.marked.amount}))
      return false;
    // A later try does not reset this, because an earlier one may already have reached its COMMIT.
    committing = true;
    return true;
  };
  const WriteResult r =
      RunWriteAction(db, kPayoutLabel, body, [&payout](DbConnection &c) { return ReadBackPayout(c, payout); });
  switch (r.outcome) {
    case WriteOutcome::Applied:
      out.outcome = CouponPayoutOutcome::Stored;
      out.stored = true;
      out.marked = payout.marked;
      break;
    case WriteOutcome::NotApplied: out.outcome = CouponPayoutOutcome::NothingToPay; break;
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken:
      out.outcome = CouponPayoutOutcome::Failed;
      out.reason = r.reason;
      break;
    case WriteOutcome::Unreachable:
      out.outcome = CouponPayoutOutcome::Unreachable;
      // Without a try that got this far no row can be stored, and an empty `held` tells the caller
      // so.
      if (committing) out.held = payout;
      break;
  }
  return out;
}

QDate CouponSinceDate(const QDate &today, int periodMonths) {
  // addMonths falls back to the last day of a shorter month: six months before 2024-08-31 is
  // 2024-02-29.
  return periodMonths > 0 ? today.addMonths(-periodMonths) : today.addYears(-1);
}

int CouponMinAmount(int amountLimit) { return amountLimit > 0 ? amountLimit : 4000; }

}  // namespace drav
