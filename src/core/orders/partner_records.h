#pragma once
// The partner records an order may have: its record on the partner order platform (q_kmc_order:
// the platform's order id, its state and how far the platform has processed it) and its hand-overs
// to the partner network (q_datapass). The board's menus and the status commands read them, the
// status commands and the order window's save write the platform's record (in the transaction of
// the order's change); every value is bound, and a database error reads as "no record".
#include "core/db/table_def.h"

#include <QString>

namespace drav {

class DbConnection;

// What GetKmcOrderState and GetKmcProcess answer when the order has no platform record (or the
// record cannot be read).
constexpr int kNoKmcRecord = 9;

// f_process of the order's platform record, kNoKmcRecord without one. kmOrderId: the platform's
// order id; pickedUp: the picker has started (f_ord_state "pickupStart", "dropStart" or
// "pickup_completed"). `read` (when given) tells "no record" from a database error (a read that
// failed on a dropped connection is made once more): a caller that writes on the answer stops.
int GetKmcOrderState(DbConnection &db, int orderNo, QString &kmOrderId, bool &pickedUp, bool *read = nullptr);
int GetKmcProcess(DbConnection &db, int orderNo);

// What the platform keeps to show of a delivered order (f_process 4): 1 a signature image, 2 a
// photo (an "https" address in f_sign_img, else in f_photo_img), 0 none (also before f_process 4);
// -1 when the order has no platform record or it cannot be read.
int GetKmcSignKind(DbConnection &db, int orderNo);

// The statement that registers the order for the platform (state "wait", process 0) unless it has
// a record already; run in the transaction that stores the order's share, for a company taking
// part in partner sharing (GetCompanyShareKind above 0).
BoundSql KmcOrderInsert(int orderNo);
// The statement that drops the order's platform record (none there: nothing).
BoundSql KmcOrderDelete(int orderNo);
// The statement that queues a payment-change request of a published order for the platform (a
// q_kmc_modify row with its platform order id and only the payment flag set); run in the
// transaction that changes the order's amounts.
BoundSql AddKmcPaymentModify(int orderNo, const QString &kmOrderId);

// The state of the order's latest hand-over to the partner network (newest s_time first):
// 1 passed with a partner order number and still "대기", "접수", "배차" or without state;
// -101 "운행", -102 "완료", -103 any other state; 0 without a hand-over, one not passed, or on a
// database error.
int GetDatapassState(DbConnection &db, int orderNo);
// Marks the order's hand-overs cancelled; false on a database error.
bool CancelDatapass(DbConnection &db, int orderNo);

}  // namespace drav
