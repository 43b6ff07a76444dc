/*
 * Sets an order's radius with a compare-and-set update that succeeds only while the row still
 * carries the stamp the menu read. A second query can tell whether the write landed, and each
 * write result becomes a command outcome with its message. RadiusLimitItem only holds the
 * kilometres of its submenu entry and passes them on.
 */
#include "ordercommands/logic/board/radius_limit.h"

#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"

namespace drav {

// The distance makes both id and caption: 3 gives M_N_105_3 with "3Km", 0 gives M_N_105_0 with the
// no-limit caption.
RadiusLimitItem::RadiusLimitItem(int km)
    : FocusedOrderCommand({QStringLiteral("M_N_105_%1").arg(km),
                           km == 0 ? QStringLiteral("제한없음") : QStringLiteral("%1Km").arg(km),
                           false,
                           km,
                           {},
                           QStringLiteral("M_N_105"),
                           QStringLiteral("오더반경제한")}),
      km_(km) {}

CommandOutcome M_N_104_0Click(const CommandEnv &env, const CommandSubject &s, int km) {
  const int orderNo = FocusedOrderNo(s);
  // Leaves without a message, as nothing was tried.
  if (orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  const QString stamp = StampOf(env);
  // The order as the menu read it: a change made since then is not overwritten.
  const WriteResult w = RunWriteAction(
      *env.db, QStringLiteral("M_N_104_0Click"),
      [&](WriteTransaction &tx) {
        int rows = 0;
        // COALESCE lets an order that never had a stamp match an empty one; NULL = '' is not true
        // in SQL. Zero matched rows count as failure.
        return tx.exec(QStringLiteral("UPDATE q_process_h SET f_boundary = ?, f_last_time = ?"
                                      " WHERE f_no = ? AND COALESCE(f_last_time, '') = ?"),
                       {km, stamp, orderNo, FocusedRaw(s, "f_last_time")}, &rows) &&
               rows > 0;
      },
      [&](DbConnection &db) {
        DbQuery q(db, QStringLiteral("M_N_104_0Click"));
        if (!q.exec(QStringLiteral("SELECT f_boundary, f_last_time FROM q_process_h WHERE f_no = ?"), {orderNo}))
          return ReadBack::Unknown;
        if (!q.next()) return ReadBack::NotApplied;
        // The radius alone could be another user's identical choice; the new stamp ties it to this
        // write.
        return q.toInt(QProcessH::f_boundary.name) == km && q.str(QProcessH::f_last_time.name) == stamp
                   ? ReadBack::Applied
                   : ReadBack::NotApplied;
      });
  switch (w.outcome) {
    case WriteOutcome::Applied: return {CommandOutcome::Done, {}, true, false};
    case WriteOutcome::NotApplied: {
      const QString text = ErrorMessage(13, false);
      Tell(env, text);
      return {CommandOutcome::Refused, text, true, false};
    }
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken: {
      const QString text = ErrorMessage(9, false);
      Tell(env, text);
      return {CommandOutcome::Failed, text, true, false};
    }
    case WriteOutcome::Unreachable: break;  // the connection-failure notice speaks
  }
  return {CommandOutcome::Failed, {}, true, false};
}

}  // namespace drav
