#pragma once
// Has an order moved on since a caller read it?
#include "core/db/connection.h"

#include <QString>

namespace drav {

// The text shown by IsOrderChanged when the show flag is set.
extern const QString kOrderChangedMessage;

// What a look at the order found.
enum class OrderChange {
  AsRead,   // the status and the change stamp are still those the caller read
  Changed,  // someone changed the order (or it is gone)
  Unknown,  // the order could not be read: a database error says nothing about a change
};

// Reads the order's status and change stamp from the order table of the table kind (0 current,
// 1 older, 2 archive) and compares them with what the caller read: changed when the status
// differs, or when the trimmed change time f_last_time or the trimmed change date f_last_date
// differs (the date makes a change on another day at the same clock time count). A missing row
// counts as changed. A read that fails on a connection merely dropped is made once more on a fresh
// one; a database that does not answer (the outage notice tells the operator) or a second failure
// gives Unknown. With show set, a change is also shown (kOrderChangedMessage); Unknown shows nothing.
OrderChange IsOrderChanged(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                           const QString &lastDate, bool show, int tableKind);

}  // namespace drav
