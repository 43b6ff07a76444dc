#pragma once
// The frequent places of an order's customer for its start or arrival block: the customers
// registered under the ordering customer (or under any customer of its group), in the block's area,
// whose names begin with the search text.
#include "core/db/connection.h"
#include "orderentry/logic/order_record.h"

#include <QString>
#include <QVector>

namespace drav {

struct FrequentPlacesRequest {
  int custNo = 0;         // the ordering customer; nothing is listed without one
  QString comNo, comsNo;  // the order's company and branch (f_icom_no, f_icoms_no)
  int groupCode = 0;      // the customer's group (0 none): the places of the whole group
  QString areaCode;       // the block's area code; empty: every area
  QString text;           // beginning of a name; empty: every name
};

// The request for block 1 (start) or 2 (arrival); selfOnly ("고객 자신의 주요거래처만") leaves the
// group out.
FrequentPlacesRequest FrequentPlacesOf(const OrderRecord &order, int block, bool selfOnly, const QString &text);

// The places, ordered by name; false on a database error (rows left as they were) or without a
// customer (no rows, no statement).
bool LoadFrequentPlaces(DbConnection &db, const FrequentPlacesRequest &r, QVector<OrderRecord> &rows);

}  // namespace drav
