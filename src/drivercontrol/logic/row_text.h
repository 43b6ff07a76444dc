#pragma once
// A text field of the row a query stands on, without the blanks its CHAR column pads it with.
#include "core/db/query.h"
#include "core/db/table_def.h"

#include <QString>

namespace drav {

inline QString TrimmedField(const DbQuery &q, const char *field) { return q.str(QLatin1String(field)).trimmed(); }
inline QString TrimmedField(const DbQuery &q, const ColumnDef &column) { return q.str(column.name).trimmed(); }

}  // namespace drav
