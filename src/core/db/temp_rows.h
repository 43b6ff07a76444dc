#pragma once
// Rows a statement fills for one search and reads back in the same batch: on SQL Server a
// temporary table filled first and dropped at the end of the batch, on PostgreSQL a common table
// expression of the one statement. The fill's values come first in both forms.
#include "core/db/dialect.h"

#include <QString>

namespace drav {

// `fill` is a SELECT of the rows; `query` reads them as the table `name`.
QString WithTemporaryRows(const Dialect &dialect, const QString &name, const QString &fill, const QString &query);

}  // namespace drav
