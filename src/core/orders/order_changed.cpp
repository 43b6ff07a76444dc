#include "core/orders/order_changed.h"

#include "core/codes/code_tables.h"
#include "core/db/read_once_more.h"
#include "core/ui/prompt.h"

namespace drav {

const QString kOrderChangedMessage =
    QStringLiteral("현재 오더의 상태가 이미 변경됐습니다.\r\r오더를 다시 조회 후 진행하십시오.");

OrderChange IsOrderChanged(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                           const QString &lastDate, bool show, int tableKind) {
  OrderChange found = OrderChange::Unknown;
  // A connection merely dropped is looked at once more; a database that does not answer is not.
  ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, QStringLiteral("IsOrderChanged"));
    bool row = false;
    if (!ReadFirstRow(q,
                      QStringLiteral("SELECT f_status, f_last_time, f_last_date FROM%1WHERE f_no = ?")
                          .arg(ProcessTableName(tableKind, true, q.dialect(), QStringLiteral(" q_process_h "))),
                      {orderNo}, failure, row))
      return false;
    if (!row || q.str(QStringLiteral("f_status")) != status) {
      found = OrderChange::Changed;  // no such row, or another status
      return true;
    }
    const bool moved = q.str(QStringLiteral("f_last_time")).trimmed() != lastTime.trimmed() ||
                       q.str(QStringLiteral("f_last_date")).trimmed() != lastDate.trimmed();
    found = moved ? OrderChange::Changed : OrderChange::AsRead;
    return true;
  });
  if (found == OrderChange::Changed && show) ShowInfo(kOrderChangedMessage);
  return found;
}

}  // namespace drav
