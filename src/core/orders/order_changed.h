#pragma once
// Has an order moved on since a caller read it?
#include "core/db/connection.h"

#include <QString>

namespace drav {

// The text shown by IsOrderChanged when the show flag is set.
extern const QString kOrderChangedMessage;

// Reads the order's status and change stamp from the order table of the table kind (0 current,
// 1 older, 2 archive) and compares them with what the caller read: changed when the status
// differs, or when the trimmed change time f_last_time or the trimmed change date f_last_date
// differs (the date makes a change on another day at the same clock time count). A missing row or
// a database error counts as changed. With show set, a change is also shown (kOrderChangedMessage).
bool IsOrderChanged(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                    const QString &lastDate, bool show, int tableKind);

// The same comparison, telling a database error from a change.
enum class OrderChange {
  Unchanged,
  Changed,  // the status or the stamp differs, or the row is gone
  Unknown,  // the row could not be read
};
OrderChange ReadOrderChange(DbConnection &db, int orderNo, const QString &status, const QString &lastTime,
                            const QString &lastDate, int tableKind);

}  // namespace drav
