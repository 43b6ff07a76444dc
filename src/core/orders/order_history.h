#pragma once
// Rows of the order history (q_order_history): one row for each manual change of an order made
// outside the order window. The row's date and time are the workstation's when it is written.
//
// Every row of the history is written here; the order window's save writes its row through
// AddOrderHistory too. Neither routine reports anything: a failed history write never stops the
// change that caused it (the order window tells its operator itself). On a database error the
// query helper has marked the connection closed, so that the next use reconnects.
#include "core/db/connection.h"
#include "core/db/table_def.h"
#include "core/types/records.h"

#include <QString>

namespace drav {

// Appends the row of a filled record (work group and user number are not written); false when
// the database refused it.
bool AddOrderHistory(DbConnection &db, TOrderHistory history);

// The INSERT of that row dated `date` ("yyyy-mm-dd") at `time` ("hh:mm:ss"), for a caller that
// writes it in a transaction of its own together with the change it records.
BoundSql OrderHistoryInsert(const TOrderHistory &history, const QString &date, const QString &time);

// A history record of the order, written for the own company (group, codes and names of `own`).
TOrderHistory OwnCompanyHistory(int orderNo, const TCom_Info &own);

// Appends the row of a forced hand-over of an order to another company: comKey is the 7-character
// key of the company the row belongs to, time the row's time, orderNo the order number as text;
// the memo names the receiving company. The logged-in user (CurUser) is written as the operator,
// with the user number as its code.
void AddHandoverHistory(DbConnection &db, const QString &comKey, const QString &time, const QString &orderNo,
                        const QString &status, const QString &toComNo, const QString &toComsNo,
                        const QString &toComNm);

}  // namespace drav
