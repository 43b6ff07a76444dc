/*
 * Joins catalogue column names into a comma-separated select list, with an optional alias; no
 * columns give empty text.
 */
#include "core/db/column_list.h"

#include <QStringList>

namespace drav {

QString ColumnList(const QVector<ColumnDef> &columns, const QString &alias) {
  const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
  QStringList names;
  for (const ColumnDef &c : columns) names << prefix + c.name;
  return names.join(QStringLiteral(", "));
}

}  // namespace drav
