/*
 * Records a received call through a stored procedure and reads the new number from the first
 * column of its first row.
 */
#include "ordercommands/logic/calls/inbound_call_log.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/text/text_helpers.h"

namespace drav {

int AppendInboundCall(DbConnection &db, const QString &company, const QString &line, const QString &callerNo,
                      const QString &dialled, const QString &dialled2, int customerNo, const QString &customerName,
                      int driverNo, const QString &driverId, const QString &driverName) {
  // Read once, so that date and time belong to the same moment even around midnight.
  const QDateTime now = Clock::now();
  const QString time = now.toString(QStringLiteral("hh:mm:ss"));
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_m_main.AppendInboundCall"));
  // The 16 must match the number of values in the list below.
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Append_InTelT2"), 16),
              {TruncateMbcs(line.trimmed(), 10), now.toString(QStringLiteral("yyyy-MM-dd")), time, 0, company,
               QStringLiteral("100"), TruncateMbcs(callerNo, 20), dialled, dialled2, customerNo, customerName, driverNo,
               driverId, driverName, time, 0}) ||
      !q.next())
    return 0;
  // A negative number is reported as 0 too.
  const int no = q.value(0).toInt();
  return no > 0 ? no : 0;
}

}  // namespace drav
