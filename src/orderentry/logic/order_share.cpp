/*
 * Lays out the bottom bars for an order's share state and carries queued orders to the share's
 * pseudo driver. An order enters the queue with the change stamp read from its row, and the
 * hand-over updates the row only where that stamp still stands. The queue belongs to the caller
 * and is emptied by each hand-over, whether or not a driver is configured.
 */
#include "orderentry/logic/order_share.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_row.h"
#include "orderentry/logic/order_record.h"

namespace drav {

ShareBarLayout InsungBarLayout(bool existingOrder, int insungSync, bool listed) {
  ShareBarLayout l;
  l.releaseShown = existingOrder && insungSync == 1;
  l.cancelShown = listed;
  if (l.releaseShown) {
    l.acceptPanelWidth = 453;
    l.saveButtonWidth = 54;
    l.driverPanelWidth = 493;
    l.confirmWidth = 37;
  }
  l.closeStacked = l.cancelShown;
  return l;
}

SharePseudoDriver LoadSharePseudoDriver(const Settings &settings) {
  const QStringList parts = settings.list(kKeySharePseudoDriver);
  SharePseudoDriver d;
  // With fewer than three parts the number stays 0, so configured() is false and the hand-over
  // writes nothing. A number that is not numeric ends the same way, as toInt gives 0.
  if (parts.size() < 3) return d;
  d.no = parts[0].toInt();
  d.id = parts[1];
  d.name = parts[2];
  return d;
}

bool QueueSharedOrder(DbConnection &db, QList<QueuedShareOrder> &queue, int orderNo) {
  if (orderNo < 1) return false;
  DbQuery q(db, QStringLiteral("Tframe_S2A1.QueueSharedOrder"));
  using H = QProcessH;
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                  .arg(ColumnList({H::f_last_date, H::f_last_time}), H::def().table, H::f_no.name),
              {orderNo}) ||
      !q.next())
    return false;
  const OrderRow row(q);
  queue.append({orderNo, row.code(H::f_last_date), row.code(H::f_last_time)});
  return true;
}

int AssignSharePseudoDriver(DbConnection &db, QList<QueuedShareOrder> &queue, const SharePseudoDriver &driver) {
  int handed = 0;
  if (driver.configured()) {
    const QString date = Clock::todayText();
    const QString time = Clock::time().toString(QStringLiteral("hh:mm:ss"));
    for (const QueuedShareOrder &o : queue) {
      // An order changed since it was queued matches no row and is not counted. COALESCE is needed
      // because a NULL stamp would never equal a bound value. Of an order queued twice, the second
      // entry finds the stamp already replaced, unless both stamps are equal.
      const int n = ExecSql(
          db, QStringLiteral("Tframe_S2A1.AssignSharePseudoDriver"),
          QStringLiteral("UPDATE q_process_h SET f_drv_ID = ?, f_per_ID = ?, f_drv_no = ?, f_drv_nm = ?, "
                         "f_wait_cd = '00', f_list_order = '1', f_wait_text = '직권대기', f_status = '00', "
                         "f_last_date = ?, f_last_time = ? WHERE f_no = ? AND COALESCE(f_last_date, '') = ? AND "
                         "COALESCE(f_last_time, '') = ?"),
          {driver.id, driver.id, driver.no, driver.name, date, time, o.orderNo, o.lastDate, o.lastTime});
      if (n > 0) ++handed;
    }
  }
  queue.clear();
  return handed;
}

void StampOrderNow(OrderRecord &r) {
  r.setValue(QProcessH::f_last_date.name, Clock::todayText());
  r.setValue(QProcessH::f_last_time.name, Clock::time().toString(QStringLiteral("hh:mm:ss")));
}

}  // namespace drav
