#include "core/orders/order_changed.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/ui/prompt.h"

namespace drav {

const QString kOrderChangedMessage =
    QStringLiteral("현재 오더의 상태가 이미 변경됐습니다.\r\r오더를 다시 조회 후 진행하십시오.");

OrderChange ReadOrderChange(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                            const QString &lastDate, int tableKind) {
  DbQuery q(db, QStringLiteral("IsOrderChanged"));
  if (!q.exec(QStringLiteral("SELECT f_status, f_last_time, f_last_date FROM%1WHERE f_no = ?")
                  .arg(ProcessTableName(tableKind, true, q.dialect(), QStringLiteral(" q_process_h "))),
              {orderNo}))
    return OrderChange::Unknown;
  if (!q.next()) return q.ok() ? OrderChange::Changed : OrderChange::Unknown;
  if (q.str(QStringLiteral("f_status")) != status) return OrderChange::Changed;
  return q.str(QStringLiteral("f_last_time")).trimmed() != lastTime.trimmed() ||
                 q.str(QStringLiteral("f_last_date")).trimmed() != lastDate.trimmed()
             ? OrderChange::Changed
             : OrderChange::Unchanged;
}

bool IsOrderChanged(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                    const QString &lastDate, bool show, int tableKind) {
  const bool changed = ReadOrderChange(db, orderNo, status, lastTime, lastDate, tableKind) != OrderChange::Unchanged;
  if (changed && show) ShowInfo(kOrderChangedMessage);
  return changed;
}

}  // namespace drav
