/*
 * Each accessor passes the column definition's name to query_, which does the look-up; only flag
 * adds a rule of its own.
 */
#include "core/orders/order_row.h"

#include "core/db/query.h"

namespace drav {

QVariant OrderRow::value(const ColumnDef &column) const { return query_.value(column.name); }

QString OrderRow::str(const ColumnDef &column) const { return query_.str(column.name); }

int OrderRow::toInt(const ColumnDef &column) const { return query_.toInt(column.name); }

qint64 OrderRow::toInt64(const ColumnDef &column) const { return query_.toInt64(column.name); }

double OrderRow::toDouble(const ColumnDef &column) const { return query_.toDouble(column.name); }

// Only the text "01" is true; "1", "00" and empty text are false.
bool OrderRow::flag(const ColumnDef &column) const { return str(column) == QLatin1String("01"); }

}  // namespace drav
