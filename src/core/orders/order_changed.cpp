#include "core/orders/order_changed.h"

#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/ui/prompt.h"

namespace drav {

const QString kOrderChangedMessage =
    QStringLiteral("현재 오더의 상태가 이미 변경됐습니다.\r\r오더를 다시 조회 후 진행하십시오.");

namespace {

// One look at the row; `failure` tells how a read that gave Unknown failed.
OrderChange readChanged(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                        const QString &lastDate, int tableKind, DbFailure &failure) {
  DbQuery q(db, QStringLiteral("IsOrderChanged"));
  if (!q.exec(QStringLiteral("SELECT f_status, f_last_time, f_last_date FROM%1WHERE f_no = ?")
                  .arg(ProcessTableName(tableKind, true, q.dialect(), QStringLiteral(" q_process_h "))),
              {orderNo})) {
    failure = q.failure();
    return OrderChange::Unknown;
  }
  if (!q.next()) {
    if (q.ok()) return OrderChange::Changed;  // no such row
    failure = q.failure() == DbFailure::None ? DbFailure::Connection : q.failure();
    return OrderChange::Unknown;
  }
  if (q.str(QStringLiteral("f_status")) != status) return OrderChange::Changed;
  const bool moved = q.str(QStringLiteral("f_last_time")).trimmed() != lastTime.trimmed() ||
                     q.str(QStringLiteral("f_last_date")).trimmed() != lastDate.trimmed();
  return moved ? OrderChange::Changed : OrderChange::AsRead;
}

}  // namespace

OrderChange IsOrderChanged(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                           const QString &lastDate, bool show, int tableKind) {
  DbFailure failure = DbFailure::None;
  OrderChange found = readChanged(db, orderNo, status, lastTime, lastDate, tableKind, failure);
  // A connection the server or the network dropped reconnects on its next statement: one more look
  // answers the question. A database that does not answer is not asked again.
  if (found == OrderChange::Unknown && failure == DbFailure::Connection && !DatabaseUnreachable())
    found = readChanged(db, orderNo, status, lastTime, lastDate, tableKind, failure);
  if (found == OrderChange::Changed && show) ShowInfo(kOrderChangedMessage);
  return found;
}

}  // namespace drav
