#pragma once
// The stored delivery notes of the order window (q_customer_etc_txt): those of the order's
// customer and, in the scope "전체", those of the whole member company; a note stored for the
// customer or for the company.
#include "core/db/connection.h"
#include "orderentry/order_record.h"

#include <QStringList>

namespace drav {

// The notes of the order's customer (f_kind other than "1") and, with allScope, the company notes
// of the order's company and branch. False on a database error.
bool LoadStoredNotes(DbConnection &db, const OrderRecord &order, bool allScope, QStringList &notes);
// "고객용추가": the trimmed note for the order's customer; nothing without a customer or a note.
// False when nothing was stored.
bool StoreCustomerNote(DbConnection &db, const OrderRecord &order, const QString &note);
// "전체용추가": the trimmed note for the order's company (customer 0 when the order has none).
bool StoreCompanyNote(DbConnection &db, const OrderRecord &order, const QString &note);

}  // namespace drav
