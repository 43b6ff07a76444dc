#include "partners/lookups/call_lookups.h"

#include "core/db/query.h"

namespace drav {

QString GetDnisCompany(DbConnection &db, const QString &callComNo, const QString &dnis) {
  DbQuery q(db, QStringLiteral("GetDnisCompany"));
  const Dialect &d = q.dialect();
  if (!q.exec(QStringLiteral("SELECT %1f_com_no FROM q_cid_dnis%2 WHERE f_call_com_no = ? AND f_dnis_num = ?%3")
                  .arg(d.top(1), d.noLock(), d.limit(1)),
              {callComNo, dnis}) ||
      !q.next())
    return QString();
  return q.str(QStringLiteral("f_com_no")).trimmed();
}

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
  drvNo = q.str(QStringLiteral("f_drv_no")).trimmed();
  drvId = q.str(QStringLiteral("f_user_id")).trimmed();
  drvName = q.str(QStringLiteral("f_user_nm")).trimmed();
  return true;
}

}  // namespace drav
