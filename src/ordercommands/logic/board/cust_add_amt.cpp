/*
 * Changes the credit difference of an order while the customer's charge stays as it is. The
 * command checks and opens the panel; the text functions supply its opening amounts and choices,
 * and UpdateCustAddAmt applies what was typed. The new amounts are computed from the order as
 * read, so the write depends on the order's change stamp being unchanged. A partner platform is
 * told only after the write is known to be stored.
 */
#include "ordercommands/logic/board/cust_add_amt.h"

#include "core/codes/code_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/orders/partner_records.h"
#include "core/system/run_time_libraries.h"
#include "ordercommands/logic/board/command_views.h"
#include "orderentry/logic/order_extra_amounts.h"
#include "platform/open_order.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_rows.h"

#include <QLocale>

namespace drav {

namespace {

const QString kBadValueText = QStringLiteral("가중요금의 값이 적절치 않습니다.");

// The English locale is fixed so that the separator is a comma whatever the system's locale, as in
// the texts of CustAddAmtChoices.
QString grouped(qint64 v) { return QLocale(QLocale::English).toString(v); }

// A whole-won amount of the focused order (a money column read with decimals too); 0 when empty.
qint64 focusedAmount(const CommandSubject &s, const char *column) {
  const QString text = FocusedText(s, column);
  bool ok = false;
  const qint64 v = text.toLongLong(&ok);
  // "3000" parses directly; "3000.00" fails as an integer and is rounded from the double to 3000.
  // Empty text fails both ways and gives 0.
  return ok ? v : qRound64(text.toDouble());
}

}  // namespace

BoardMenuItem CustAddAmtCommand::item() const {
  return {QStringLiteral("mnCustAddAmt"), QStringLiteral("신용차액조정"), false, -1, {}};
}

bool CustAddAmtCommand::enabledFor(const CommandSubject &s) const {
  if (s.rows.isEmpty()) return false;
  const BoardRecord &r = s.rows.first();
  static const QStringList kOpen = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                    QStringLiteral("05")};
  return s.companies.isMember(r.value(7).toString(), r.value(8).toString()) &&
         kOpen.contains(r.value(kBoardFieldStatus).toString());
}

CommandOutcome CustAddAmtCommand::run(const CommandEnv &env, const CommandSubject &subject) {
  if (FocusedOrderNo(subject) <= 0) return {CommandOutcome::Refused, {}, false, false};
  if (BoardCommandViews *views = CommandViews()) views->OpenCustAddAmtPanel(env, subject);
  return {CommandOutcome::Done, {}, false, false};
}

QStringList CustAddAmtChoices() {
  return {QStringLiteral("-4,000"), QStringLiteral("-3,000"), QStringLiteral("-2,000"), QStringLiteral("-1,000"),
          QStringLiteral("-500"),   QStringLiteral("0"),      QStringLiteral("500"),    QStringLiteral("1,000"),
          QStringLiteral("2,000"),  QStringLiteral("3,000"),  QStringLiteral("4,000")};
}

QString CustAddAmtText(const CommandSubject &s) { return grouped(focusedAmount(s, "f_cust_add_amt")); }
QString CustTotAmtText(const CommandSubject &s) { return grouped(focusedAmount(s, "f_cust_tot_amt")); }

// The steps run from cheap to costly: parse, compare, compute, then write. Every return before
// RunWriteAction leaves the order and its stamp untouched.
CustAddAmtResult UpdateCustAddAmt(const CommandEnv &env, const CommandSubject &s, const QString &typed) {
  const int orderNo = FocusedOrderNo(s);
  if (!env.db || orderNo <= 0) return CustAddAmtResult::Failed;
  const std::optional<qint64> value = ExtraAmountOfText(typed);
  if (!value) {
    Tell(env, kBadValueText);
    return CustAddAmtResult::BadValue;
  }
  const qint64 next = *value;
  const qint64 old = focusedAmount(s, "f_cust_add_amt");
  if (next == old) return CustAddAmtResult::Unchanged;
  // Raising the difference lowers the fare by the same amount: with a fare of 10,000, old 1,000
  // and new 3,000, the fare becomes 8,000 and a driver's extra of 0 becomes -2,000. Only the fare
  // is tested against zero below; the extra may go negative.
  const qint64 fare = focusedAmount(s, "f_tot_amt") + old - next;
  const qint64 driverExtra = focusedAmount(s, "f_DRV_add_amt") + old - next;
  // A fare below zero is no fare: such a difference is refused like a text that is no number.
  if (fare < 0) {
    Tell(env, kBadValueText);
    return CustAddAmtResult::BadValue;
  }
  const int kind = s.rows.isEmpty() ? 0 : s.rows.first().value(kBoardColSource).toInt();
  const QString kmOrderId = FocusedText(s, "KMC_ORDID");
  const bool published = kmOrderId.size() > 5;
  const QString stamp = StampOf(env);
  // The name is joined straight between UPDATE and SET, so it has to bring its own blanks on both
  // sides.
  const QString table = ProcessTableName(kind, false, env.db->dialect());
  // The amounts were computed from the order as it was read: they go onto that order only.
  const WriteResult w = RunWriteAction(
      *env.db, QStringLiteral("btnCustAddAmtUpdateClick"),
      [&](WriteTransaction &tx) {
        // No row matched means the stamp differs from the one read or the order is not in this
        // table. Returning false here also keeps the payment change from being queued for amounts
        // that were not written.
        int rows = 0;
        if (!tx.exec(QStringLiteral("UPDATE") + table +
                         QStringLiteral("SET f_tot_amt = ?, f_DRV_add_amt = ?, f_cust_add_amt = ?, f_last_time = ?"
                                        " WHERE f_no = ? AND COALESCE(f_last_time, '') = ?"),
                     {fare, driverExtra, next, stamp, orderNo, FocusedRaw(s, "f_last_time")}, &rows) ||
            rows == 0)
          return false;
        if (!published) return true;
        const BoundSql queued = AddKmcPaymentModify(orderNo, kmOrderId);
        return tx.exec(queued.sql, queued.values);
      },
      [&](DbConnection &db) {
        // Reads the order back to settle whether the write took effect. Amount and stamp must both
        // match, as the amount alone could have been set by another change; a failed query leaves
        // the answer unknown.
        DbQuery q(db, QStringLiteral("btnCustAddAmtUpdateClick"));
        if (!q.exec(
                QStringLiteral("SELECT f_cust_add_amt, f_last_time FROM") + table + QStringLiteral("WHERE f_no = ?"),
                {orderNo}))
          return ReadBack::Unknown;
        if (!q.next()) return ReadBack::NotApplied;
        return q.value(0).toLongLong() == next && q.str(QProcessH::f_last_time.name) == stamp ? ReadBack::Applied
                                                                                              : ReadBack::NotApplied;
      });
  switch (w.outcome) {
    case WriteOutcome::Applied:
      // Announced only on Applied, so the platform is not told of a payment change that was not
      // stored.
      if (published) OpenOrderLib().OrderModify(orderNo);
      return CustAddAmtResult::Applied;
    case WriteOutcome::NotApplied: Tell(env, ErrorMessage(4, false)); return CustAddAmtResult::Stale;
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken: Tell(env, ErrorMessage(7, false)); return CustAddAmtResult::Failed;
    case WriteOutcome::Unreachable: break;  // the connection-failure notice speaks
  }
  return CustAddAmtResult::Failed;
}

}  // namespace drav
