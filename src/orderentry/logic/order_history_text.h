#pragma once
// The order-history row the order frame writes after it saved, cancelled or released an order:
// a memo telling, field by field, what changed between the order as loaded and as saved, and,
// for member companies that take each order twice, the new total and payment pushed to the twin
// company's mirror order.
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/types/records.h"
#include "orderentry/logic/order_record.h"

#include <QString>

namespace drav {

// Twin companies (installation settings, by 4-character company number): the company in which
// each order of a member company has a mirror order with the same daily number, and the default
// twin for orders of companies without one while the own company runs the document-handling
// service. An empty twin removes the setting.
void SetTwinComNo(const QString &comNo, const QString &twinComNo);
QString TwinComNoOf(const QString &comNo);
void SetDocTwinComNo(const QString &twinComNo);
QString DocTwinComNo();
// The twin an order of the intake company is mirrored to; empty when none. ownDocumentDispatch: the
// own company runs the document-handling service (its MunseoSubal).
QString TwinTargetOf(const QString &intakeComNo, bool ownDocumentDispatch);

// What the frame passes besides the two order rows.
struct OrderHistoryInput {
  int tableKind = 0;                 // the window's order table (0 current, 1 older, 2 archive)
  QString text;                      // the caller's text; when not blank it is the memo instead of the change text
  TUser_Info user;                   // the operator the row is written for
  CodeTable codes;                   // the code tables the change text names codes by
  bool ownDocumentDispatch = false;  // the own company runs the document-handling service
};

// The change text between the order as loaded and as saved, trimmed; empty when nothing that the
// history tells changed. Code names come from the code tables `codes`.
QString OrderChangeText(const OrderRecord &loaded, const OrderRecord &saved, const CodeTable &codes);

// The text shown when the history row could not be written.
extern const QString kOrderHistoryFailedMessage;

// Mirrors the total and payment to the twin's order of the same date and daily number (on db, the
// frame's main connection; errors are ignored), then appends the history row of the saved order on
// historyDb (the frame's second-database connection). A history row is written on every call, also
// when nothing changed. False when the row could not be written; that is shown
// (kOrderHistoryFailedMessage) and leaves the saved order as it is.
bool WriteOrderHistory(DbConnection &db, DbConnection &historyDb, const OrderRecord &loaded, const OrderRecord &saved,
                       const OrderHistoryInput &input);

}  // namespace drav
