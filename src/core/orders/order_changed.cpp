/*
 * Compares an order's stored status and change stamp with the values the caller holds. The lambda
 * does one look and leaves its verdict in `found`; ReadOnceMore decides on a second look from the
 * failure it is handed.
 */
#include "core/orders/order_changed.h"

#include "core/codes/code_tables.h"
#include "core/db/read_once_more.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_row.h"
#include "core/ui/prompt.h"

namespace drav {

const QString kOrderChangedMessage =
    QStringLiteral("현재 오더의 상태가 이미 변경됐습니다.\r\r오더를 다시 조회 후 진행하십시오.");

OrderChange IsOrderChanged(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                           const QString &lastDate, bool show, int tableKind) {
  // Stays Unknown unless a look succeeds.
  OrderChange found = OrderChange::Unknown;
  // A connection merely dropped is looked at once more; a database that does not answer is not.
  ReadOnceMore([&](DbFailure &failure) {
    using H = QProcessH;
    DbQuery q(db, QStringLiteral("IsOrderChanged"));
    const OrderRow order(q);
    bool row = false;
    if (!ReadFirstRow(
            q,
            QStringLiteral("SELECT %1 FROM%2WHERE %3 = ?")
                .arg(ColumnList({H::f_status, H::f_last_time, H::f_last_date}),
                     ProcessTableName(tableKind, true, q.dialect(), QStringLiteral(" q_process_h ")), H::f_no.name),
            {orderNo}, failure, row))
      return false;
    // The missing row is tested first, so no field is read without one. The status is compared as
    // given, while the caller's time and date are trimmed below.
    if (!row || order.str(H::f_status) != status) {
      found = OrderChange::Changed;  // no such row, or another status
      return true;
    }
    const bool moved =
        order.code(H::f_last_time) != lastTime.trimmed() || order.code(H::f_last_date) != lastDate.trimmed();
    found = moved ? OrderChange::Changed : OrderChange::AsRead;
    return true;
  });
  // Placed after the reading, so the message appears once at most.
  if (found == OrderChange::Changed && show) ShowInfo(kOrderChangedMessage);
  return found;
}

}  // namespace drav
