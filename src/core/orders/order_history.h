#pragma once
// Rows of the order history (q_order_history): one row for each manual change of an order made
// outside the order window. The row's date and time are the workstation's when it is written.
//
// Every row of the history is written here; the order window's save writes its row through
// AddOrderHistory too. The standalone forms report nothing to the operator: a failed history write
// never stops the change that caused it (the order window tells its operator itself). On a database
// error the query helper has marked the connection closed, so that the next use reconnects. A change
// that must not be stored without its row writes the row inside its own write action instead.
#include "core/db/connection.h"
#include "core/db/table_def.h"
#include "core/db/write_action.h"
#include "core/types/records.h"

#include <QString>

namespace drav {

class WriteTransaction;

// Appends the row of a filled record (work group and user number are not written); false when
// the database refused it.
bool AddOrderHistory(DbConnection &db, TOrderHistory history);
// The same row as a statement of a write action, so that it is stored with the change it records
// or not at all; dated `date` ("yyyy-mm-dd") at `time` ("hh:mm:ss"), taken by the caller before the
// action's first attempt, so that every attempt writes the same row. False when the statement failed.
bool AddOrderHistory(WriteTransaction &tx, const TOrderHistory &history, const QString &date, const QString &time);
// The same, dated now.
bool AddOrderHistory(WriteTransaction &tx, const TOrderHistory &history);

// The read-back of a write action that wrote the order's history row dated `date` at `time` with
// `history`'s kind (f_etc) and text (f_memo): whether the row is stored.
ReadBack OrderHistoryStored(DbConnection &db, const QString &label, int orderNo, const TOrderHistory &history,
                            const QString &date, const QString &time);

// The INSERT of that row dated `date` ("yyyy-mm-dd") at `time` ("hh:mm:ss"), for a caller that
// writes it in a transaction of its own together with the change it records.
BoundSql OrderHistoryInsert(const TOrderHistory &history, const QString &date, const QString &time);

// A history record of the order, written for the own company (group, codes and names of `own`).
TOrderHistory OwnCompanyHistory(int orderNo, const TCom_Info &own);
// The own company's record of an order the operator put on a driver's direct standby by hand:
// driver `drvNo` with `driver`'s id and name, the operator `user`, waiting ("00").
TOrderHistory DirectStandbyHistory(int orderNo, const TCom_Info &own, int drvNo, const TDriver_Info &driver,
                                   const TUser_Info &user);

// Appends the row of a forced hand-over of an order to another company: comKey is the 7-character
// key of the company the row belongs to, time the row's time, orderNo the order number as text;
// the memo names the receiving company. The user is written as the operator, with the user number as
// its code.
void AddHandoverHistory(DbConnection &db, const TUser_Info &user, const QString &comKey, const QString &time,
                        const QString &orderNo, const QString &status, const QString &toComNo, const QString &toComsNo,
                        const QString &toComNm);

// The INSERT of that row dated `date` at `time`, for a caller that writes it in the transaction of
// the hand-over; comNm is the name of the company the row belongs to (looked up by the caller).
BoundSql HandoverHistoryInsert(const TUser_Info &user, const QString &comKey, const QString &comNm, const QString &date,
                               const QString &time, const QString &orderNo, const QString &status,
                               const QString &toComNo, const QString &toComsNo, const QString &toComNm);
// The memo of that row.
QString HandoverHistoryMemo(const QString &toComNo, const QString &toComsNo, const QString &toComNm);

}  // namespace drav
