/*
 * Reads, adds and deletes rows of q_customer_etc_txt, where f_kind '1' marks a company note and
 * other rows belong to a customer. LoadStoredNotes is LoadStoredNoteRows reduced to the texts, so
 * both follow the same selection and order.
 */
#include "orderentry/logic/order_notes.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"

namespace drav {

namespace {

// A negative customer number is treated as 0, which stands for no customer.
int CustomerOf(const OrderRecord &order) { return qMax(0, order.toInt(QProcessH::f_cust_no.name)); }

}  // namespace

bool LoadStoredNoteRows(DbConnection &db, const OrderRecord &order, bool allScope, QVector<StoredNote> &notes) {
  DbQuery q(db, QStringLiteral("ADOQuery_cust_etc_txt"));
  // COALESCE keeps rows whose f_kind is NULL; a bare <> '1' would drop them.
  QString sql = QStringLiteral("SELECT f_no, f_text, f_com_no FROM q_customer_etc_txt") + q.dialect().noLock() +
                QStringLiteral(" WHERE (f_cust_no = ? AND COALESCE(f_kind, '') <> '1')");
  QVariantList values{CustomerOf(order)};
  if (allScope) {
    sql += QStringLiteral(" OR (f_com_no = ? AND f_coms_no = ? AND f_kind = '1')");
    // Placeholders are filled by position, so these two values must follow the customer number, in
    // the order in which the added condition names them.
    values << order.str(QProcessH::f_icom_no.name).trimmed() << order.str(QProcessH::f_icoms_no.name).trimmed();
  }
  sql += QStringLiteral(" ORDER BY f_no");
  if (!q.exec(sql, values)) return false;
  QVector<StoredNote> found;
  while (q.next())
    found.push_back({q.value(QStringLiteral("f_no")).toInt(), q.str(QStringLiteral("f_text")),
                     q.str(QStringLiteral("f_com_no")).trimmed()});
  // The caller's list is replaced only after the query has succeeded; on an error it keeps its
  // former content.
  notes = found;
  return true;
}

bool DeleteStoredNote(DbConnection &db, int noteNo) {
  DbQuery q(db, QStringLiteral("ADOQuery_cust_etc_txt"));
  return q.exec(QStringLiteral("DELETE FROM q_customer_etc_txt WHERE f_no = ?"), {noteNo});
}

bool LoadStoredNotes(DbConnection &db, const OrderRecord &order, bool allScope, QStringList &notes) {
  QVector<StoredNote> rows;
  if (!LoadStoredNoteRows(db, order, allScope, rows)) return false;
  notes.clear();
  for (const StoredNote &n : rows) notes << n.text;
  return true;
}

bool StoreCustomerNote(DbConnection &db, const OrderRecord &order, const QString &note) {
  const QString text = note.trimmed();
  // Without this check, notes of orders without a customer would be stored under customer 0 and
  // turn up for each such order.
  if (CustomerOf(order) <= 0 || text.isEmpty()) return false;
  DbQuery q(db, QStringLiteral("ADOQuery_cust_etc_txt"));
  return q.exec(QStringLiteral("INSERT INTO q_customer_etc_txt (f_cust_no, f_text) VALUES (?, ?)"),
                {CustomerOf(order), text});
}

bool StoreCompanyNote(DbConnection &db, const OrderRecord &order, const QString &note) {
  const QString text = note.trimmed();
  if (text.isEmpty()) return false;
  DbQuery q(db, QStringLiteral("ADOQuery_cust_etc_txt"));
  // Kind '1' keeps this row out of the customer half of the loading query, even when both carry
  // customer 0.
  return q.exec(QStringLiteral("INSERT INTO q_customer_etc_txt (f_cust_no, f_com_no, f_coms_no, f_text, f_kind)"
                               " VALUES (?, ?, ?, ?, '1')"),
                {CustomerOf(order), order.str(QProcessH::f_icom_no.name).trimmed(),
                 order.str(QProcessH::f_icoms_no.name).trimmed(), text});
}

}  // namespace drav
