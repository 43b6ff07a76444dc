#pragma once
// The order lock and the one way the program opens an existing order (or a new order without a
// call) in an order window.
//
// A row of q_chk_order_open marks an order as open in an order window: who opened it (company,
// branch, user number, login ID, name). Taking the lock replaces any row of the order, so the last
// opener holds it; opening an order only warns about another holder, it never refuses.
//
// The routines take the function connection (DRAVDB_Func) first. Lock-table errors are never
// reported: a failed look-up reads as "no holder"; the query helper has already marked the
// connection closed, so that the next use reconnects.
#include "core/db/connection.h"
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace drav {

// The holder of the order's lock, trimmed. True when a lock row exists; false otherwise or on error.
bool GetOrderOpenUser(DbConnection &db, int orderNo, QString &userNo, QString &userId, QString &userName);

// Is there a lock row for the order? False on error.
bool IsOrderLocked(DbConnection &db, int orderNo);

// Takes the order's lock for this user, replacing any row of the order in one transaction, so that
// two openers cannot both end up with a row: the last one holds it. True when the row was written.
bool LockOrderOpen(DbConnection &db, int orderNo, const QString &comNo, const QString &comsNo, const QString &userNo,
                   const QString &userId, const QString &userNm);

// Releases the lock rows of the order that this user of this company and branch holds. A row of
// another user, or of the same login ID under another branch, stays. Errors are not reported.
void UnlockOrderOpen(DbConnection &db, int orderNo, const QString &comNo, const QString &comsNo, const QString &userId);

// The warning shown before opening an order that another window holds.
QString OrderInUseText(const QString &userNo, const QString &userId, const QString &userName);

// A record with one field per entry of the map (names as given), for callers that hold an order
// row as field name -> value (DbQuery::row()).
QSqlRecord RecordFromRow(const QVariantMap &row);

// What the call record of an order window is made from: the order's row (or none), the company the
// caller works in, the order table, the record's source, the call record of a call, and the
// session's company list with its settings rows (area lists), as values.
struct OrderCallInput {
  const QSqlRecord *order = nullptr;
  int comIndex = 0;
  int tableKind = 0;
  int source = 0;
  TCallData callData;
  CompanyScope scope;
  QVector<TCom_Init_Val> settings;  // parallel to scope.companies
};

// The call record an order window opens with (see OpenOrderLocked for the three cases).
TCallData OrderCallRecord(const OrderCallInput &in);

// Opens an order in a new order window, or only builds the call record the window would get.
//
// `order`: the order's row (at least f_no, f_status, f_drv_no, f_wait_cd, f_per_no, f_igrp_no,
// f_icom_no, f_icoms_no, f_k_cd, f_kgrp_no, f_kcom_no, f_kcoms_no, f_xgrp_no, f_xcom_no,
// f_xcoms_no, f_cust_no; names read case-insensitively), or nullptr for a new order: then
// `callData` with order number -10 (NoCallData) asks for a fresh order of the company at
// `comIndex`, any other call record is taken over with its order and driver fields cleared.
// `comIndex`: the ComInfoList index of the company the caller works in. `tableKind`: the order
// table the row came from (0 current, 1 older, 2 archive). `copySource`: the row a copied order
// starts from (handed to the window with the copy mode set and the copy flag `copyFlag`).
// `source`: the call record's source byte. `owner`: the window's owner (the main window).
//
// With an order row, unless MultiOpenYN is set, another holder of the order's lock is named in a
// Yes/Cancel confirmation. Cancel aborts quietly: nothing opens, nothing is shown, and the result
// is false. Otherwise the result is true, `result` holds the call record, and with `showWindow`
// the window is opened through the window registry (ShowOrderWindow).
bool OpenOrderLocked(DbConnection &db, TCallData &result, const QSqlRecord *order, int comIndex, int tableKind,
                     bool showWindow, const QSqlRecord *copySource, bool copyFlag, int source,
                     const TCallData &callData, QWidget *owner);

}  // namespace drav
