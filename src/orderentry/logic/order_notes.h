#pragma once
// The stored delivery notes of the order window (q_customer_etc_txt): those of the order's
// customer and, in the scope "전체", those of the whole member company; a note stored for the
// customer or for the company.
#include "core/db/connection.h"
#include "orderentry/logic/order_record.h"

#include <QColor>
#include <QStringList>
#include <QVector>

namespace drav {

// The notes of the order's customer (f_kind other than "1") and, with allScope, the company notes
// of the order's company and branch. False on a database error.
bool LoadStoredNotes(DbConnection &db, const OrderRecord &order, bool allScope, QStringList &notes);
// One stored note with its row key; a company note (kind "1") carries its company.
struct StoredNote {
  int no = 0;
  QString text;
  QString company;
};
// The notes LoadStoredNotes finds, with their keys.
bool LoadStoredNoteRows(DbConnection &db, const OrderRecord &order, bool allScope, QVector<StoredNote> &notes);
// Deletes one note by its key; false on an error.
bool DeleteStoredNote(DbConnection &db, int noteNo);
// The list draws a company note light yellow with red text.
inline const QColor kCompanyNoteBackground(255, 255, 164);
// "고객용추가": the trimmed note for the order's customer; nothing without a customer or a note.
// False when nothing was stored.
bool StoreCustomerNote(DbConnection &db, const OrderRecord &order, const QString &note);
// "전체용추가": the trimmed note for the order's company (customer 0 when the order has none).
bool StoreCompanyNote(DbConnection &db, const OrderRecord &order, const QString &note);

}  // namespace drav
