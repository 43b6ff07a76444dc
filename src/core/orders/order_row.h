#pragma once
// An order row as a statement over the order tables (core/db/tables/order_tables.h) returns it,
// read by the catalogue's columns. The statement selects the same columns (ColumnList), so what is
// selected and what is read are named once. Every subsystem that reads an order row field by field
// reads it through this.
#include "core/db/column_list.h"

#include <QString>
#include <QVariant>

namespace drav {

class DbQuery;

// The current row of a query; it reads as the query helper reads: a null as "" or 0, a text that
// is no number as 0. A column the statement did not select reads as null.
class OrderRow {
 public:
  explicit OrderRow(const DbQuery &query) : query_(query) {}

  QVariant value(const ColumnDef &column) const;
  QString str(const ColumnDef &column) const;
  // A code column's text without the blanks its fixed width pads it with.
  QString code(const ColumnDef &column) const { return str(column).trimmed(); }
  int toInt(const ColumnDef &column) const;
  qint64 toInt64(const ColumnDef &column) const;
  double toDouble(const ColumnDef &column) const;
  // A two-character flag: true exactly when it reads "01".
  bool flag(const ColumnDef &column) const;

 private:
  const DbQuery &query_;
};

}  // namespace drav
