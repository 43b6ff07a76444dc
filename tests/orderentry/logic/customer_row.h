#pragma once
// A customer register row as an order record, read straight from the test database.
#include "core/db/query.h"
#include "orderentry/logic/order_record.h"

namespace drav::test {

inline OrderRecord customerRow(DbConnection &db, int custNo) {
  DbQuery q(db, QStringLiteral("test"));
  OrderRecord r;
  if (q.exec(QStringLiteral("SELECT * FROM q_customer WHERE f_cust_no = ?"), {custNo}) && q.next()) {
    const QVariantMap row = q.row();
    for (auto it = row.begin(); it != row.end(); ++it) r.setValue(it.key(), it.value());
  }
  return r;
}

}  // namespace drav::test
