/*
 * Stores a driver's evaluation as one write action whose first statement, the guarded mark on the
 * order, decides whether the other two run. The memo row also serves as the evidence for the
 * read-back. Table, memo text, day and time are therefore fixed before the action starts, and the
 * writing and the checking use identical values.
 */
#include "core/orders/driver_evaluation.h"

#include "core/db/query.h"
#include "core/db/write_action.h"

namespace drav {

// Only a positive number needs its sign added, since QString::number writes the minus itself: 1
// gives "+1", -1 gives "-1" and 0 stays bare.
QString DriverEvaluationMemo(int points, const QString &reason) {
  return (points > 0 ? QStringLiteral("(기사평가:+") : QStringLiteral("(기사평가:")) + QString::number(points) +
         QStringLiteral(")-") + reason.trimmed();
}

DriverEvaluationOutcome RegisterDriverEvaluation(DbConnection &db, const DriverEvaluation &e) {
  const QString table = e.tableKind == 0 ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx");
  // Testing for 0 in the UPDATE itself makes check and mark one step, so a second evaluation of
  // the order matches no row.
  QString mark = QStringLiteral("UPDATE %1 SET f_drvno_eval = 1 WHERE f_no = ? AND f_drvno_eval = 0").arg(table);
  QVariantList markValues{e.orderNo};
  // The driver must stand in one of the two driver columns; his number is bound twice, once for
  // each placeholder.
  if (!e.anyDriver) {
    mark += QStringLiteral(" AND (f_drv_no = ? OR f_per_no = ?)");
    markValues << e.drvNo << e.drvNo;
  }
  const QString memo = DriverEvaluationMemo(e.points, e.reason);
  const QString day = e.now.date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString time = e.now.time().toString(QStringLiteral("hh:mm:ss"));
  // The mark, the level and the memo go together: a mark without its point would lose the
  // evaluation for good, as the order cannot be evaluated again.
  const WriteResult w = RunWriteAction(
      db, QStringLiteral("ADOQuery_1"),
      [&](WriteTransaction &tx) {
        int rows = 0;
        // The order of the chain matters: with no row marked it ends here, before the level or the
        // memo is touched.
        return tx.exec(mark, markValues, &rows) && rows > 0 &&
               tx.exec(
                   QStringLiteral(
                       "UPDATE q_user_ext SET f_drv_level = f_drv_level + ? WHERE f_drv_no = ? AND f_duty_cd = '03'"),
                   {e.points, e.drvNo}) &&
               tx.exec(
                   QStringLiteral("INSERT INTO q_drv_memo (f_GRP_NO, f_com_no, f_coms_no, f_drv_no, f_date, f_time,"
                                  " f_user, f_memo, f_R_Only) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                   {e.user.GrpNo, e.user.ComNo.str(), e.user.ComsNo.str(), e.drvNo, day, time, e.user.f_user_ID, memo});
      },
      [&](DbConnection &c) {
        // Stored when the memo of this evaluation is there.
        DbQuery q(c, QStringLiteral("ADOQuery_1.readBack"));
        if (!q.exec(QStringLiteral(
                        "SELECT 1 FROM q_drv_memo WHERE f_drv_no = ? AND f_date = ? AND f_time = ? AND f_memo = ?"),
                    {e.drvNo, day, time, memo}))
          return ReadBack::Unknown;
        // A false next() means either no row or a failed fetch; ok() tells them apart, so an error
        // is not taken for a missing memo.
        return q.next() ? ReadBack::Applied : (q.ok() ? ReadBack::NotApplied : ReadBack::Unknown);
      });
  if (w.applied()) return DriverEvaluationOutcome::Registered;
  if (w.outcome == WriteOutcome::NotApplied) return DriverEvaluationOutcome::AlreadyEvaluated;
  return DriverEvaluationOutcome::Failed;
}

}  // namespace drav
