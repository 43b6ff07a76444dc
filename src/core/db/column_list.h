#pragma once
// A statement's select list from catalogue columns (core/db/tables/), so that the columns a statement
// selects and the columns its reader reads are named by the same declarations.
#include "core/db/table_def.h"

#include <QString>
#include <QVector>

namespace drav {

// The column names, each behind `alias` and a dot when one is given: "f_no, f_status" or
// "h.f_no, h.f_status".
QString ColumnList(const QVector<ColumnDef> &columns, const QString &alias = {});

}  // namespace drav
