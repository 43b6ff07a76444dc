/*
 * Turns a table declaration into SELECT, INSERT, UPDATE and DELETE statements with "?"
 * placeholders and a list of values in the same order. Each builder first has the declaration and
 * the number of scope values checked, then assembles the text and appends each value as its
 * placeholder is written. Whatever does not fit comes back as a BoundSql with an error and no SQL,
 * so a caller has to look at ok() before running it. Nothing here touches the database; the
 * differences between engines come from the Dialect passed in.
 */
#include "core/db/table_def.h"

#include <QRegularExpression>
#include <QSet>

namespace drav {

namespace {

// Names go into the SQL text unquoted, so one with a space, a quote or a dot has to fail here.
bool IsName(const QString &name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(name).hasMatch();
}

// A table may carry its schema ("dbo.fn_x", "mv002.q_order").
bool IsTableName(const QString &name) {
  // One schema prefix at most: "a.b" matches, "a.b.c" does not.
  static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(name).hasMatch();
}

// The separators are exact: "name DESC, id" matches, while "name,id" (no space after the comma)
// does not. ASC and DESC may be in either case.
bool IsOrderBy(const QString &orderBy) {
  static const QRegularExpression re(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*( (ASC|DESC))?(, [A-Za-z_][A-Za-z0-9_]*( (ASC|DESC))?)*$"),
      QRegularExpression::CaseInsensitiveOption);
  return re.match(orderBy).hasMatch();
}

BoundSql Refused(const QString &error) {
  BoundSql s;
  s.error = error;
  return s;
}

// The checks every statement makes first: a usable declaration and one value per scope column.
QString Usable(const TableDef &def, const QVariantList &scope) {
  // check() comes first because the builders rely on it: once it passes, each key is a declared
  // column and its index can be used without a test.
  const QString wrong = def.check();
  if (!wrong.isEmpty()) return wrong;
  if (scope.size() != def.scope.size())
    return QStringLiteral("%1: %2 scope values for %3 scope columns")
        .arg(def.table)
        .arg(scope.size())
        .arg(def.scope.size());
  return QString();
}

// Names in `values` that are not declared columns: a misspelt name would silently not be saved.
QString Undeclared(const TableDef &def, const QVariantMap &values) {
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (def.columnIndex(it.key()) < 0) return QStringLiteral("%1: no column %2").arg(def.table, it.key());
  return QString();
}

// " WHERE k1 = ? AND ... AND s1 = ? ..." for the key (when given) and the scope; appends the values.
// Every key column needs a value: a condition left out would reach other rows.
QString Where(const TableDef &def, const QVariantList &scope, const QVariantMap *key, QVariantList &values,
              QString &error) {
  QStringList terms;
  // Without a key the condition covers the whole scope, as the load needs.
  if (key) {
    for (const QString &k : def.keys) {
      const QVariant v = key->value(k);
      if (!key->contains(k) || v.isNull()) {
        // Values of earlier keys may already have been appended at this point; the callers drop
        // the whole statement on an error, so they are never bound.
        error = QStringLiteral("%1: key column %2 has no value").arg(def.table, k);
        return QString();
      }
      terms << k + QStringLiteral(" = ?");
      values << ColumnValue(def.columns[def.columnIndex(k)], v);
    }
  }
  // With key id and scope column cc the result is " WHERE id = ? AND cc = ?", the values being the
  // id and then the scope value. Scope values are bound as given, since a scope column has no
  // ColumnDef to take a type from.
  for (int i = 0; i < def.scope.size(); ++i) {
    terms << def.scope[i] + QStringLiteral(" = ?");
    values << scope[i];
  }
  return terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

// A value the database driver binds as NULL: a null variant, or a null text (a QString() that came
// from trimming or reading an empty edit), which compares as NULL, not as "".
bool BindsNull(const QVariant &v) {
  return v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isNull());
}

// The placeholder of a written value: "?", or the column's function around it.
QString Placeholder(const ColumnDef &c, const Dialect &dialect) {
  return c.writeFunction.isEmpty() ? QStringLiteral("?") : dialect.scalarFunction(c.writeFunction, 1);
}

}  // namespace

// Works on a copy, so the catalogue's own column keeps its label and width and can be shown
// differently elsewhere.
ColumnDef Shown(ColumnDef column, const QString &label, int width) {
  column.label = label;
  column.width = width;
  return column;
}

ColumnDef Hidden(ColumnDef column) {
  column.hidden = true;
  return column;
}

int TableDef::columnIndex(const QString &name) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].name == name) return i;
  return -1;
}

// Stops at the first thing wrong. Column names are compared with case, so "Id" and "id" pass as
// two columns.
QString TableDef::check() const {
  if (!IsTableName(table)) return QStringLiteral("table name \"%1\"").arg(table);
  if (columns.isEmpty()) return QStringLiteral("%1: no columns").arg(table);
  QSet<QString> seen;
  for (const ColumnDef &c : columns) {
    if (!IsName(c.name)) return QStringLiteral("%1: column name \"%2\"").arg(table, c.name);
    if (seen.contains(c.name)) return QStringLiteral("%1: column %2 declared twice").arg(table, c.name);
    seen.insert(c.name);
    if (!c.writeFunction.isEmpty() && !IsName(c.writeFunction))
      return QStringLiteral("%1: function \"%2\" of %3").arg(table, c.writeFunction, c.name);
  }
  if (keys.isEmpty()) return QStringLiteral("%1: no key").arg(table);
  for (const QString &k : keys)
    if (columnIndex(k) < 0) return QStringLiteral("%1: key %2 is not a column").arg(table, k);
  // The keys were found among the columns just above, so an identity that is a key is also a
  // declared column.
  if (!identity.isEmpty() && !keys.contains(identity))
    return QStringLiteral("%1: identity %2 is not a key").arg(table, identity);
  if (returnsIdentity && identity.isEmpty()) return QStringLiteral("%1: no identity to return").arg(table);
  for (const QString &s : scope) {
    if (!IsName(s)) return QStringLiteral("%1: scope column name \"%2\"").arg(table, s);
    // A column in both lists could be named twice by an insert.
    if (columnIndex(s) >= 0) return QStringLiteral("%1: scope column %2 is also a column").arg(table, s);
  }
  if (!orderBy.isEmpty() && !IsOrderBy(orderBy)) return QStringLiteral("%1: order \"%2\"").arg(table, orderBy);
  return QString();
}

// The null carries the column's type, so an empty Int column holds a null int and not 0. Text that
// is no number, such as "abc" for an Int column, converts to 0 without an error.
QVariant ColumnValue(const ColumnDef &column, const QVariant &value) {
  switch (column.type) {
    case ColumnType::Text:
      return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value.toString());
    case ColumnType::Int: return value.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(value.toInt());
    case ColumnType::Int64:
      return value.isNull() ? QVariant(QMetaType::fromType<qint64>()) : QVariant(value.toLongLong());
    case ColumnType::Double:
      return value.isNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(value.toDouble());
  }
  return value;
}

BoundSql SelectRowsSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope) {
  const QString wrong = Usable(def, scope);
  if (!wrong.isEmpty()) return Refused(wrong);
  QStringList names;
  // A write-only column keeps its place in the list, so result column i is still declared column
  // i.
  for (const ColumnDef &c : def.columns) names << (c.writeOnly ? QStringLiteral("NULL AS ") + c.name : c.name);
  BoundSql s;
  QString error;
  // The error needs no look here: only a key without a value sets it, and no key is passed.
  const QString where = Where(def, scope, nullptr, s.values, error);
  s.sql =
      QStringLiteral("SELECT %1 FROM %2%3%4").arg(names.join(QStringLiteral(", ")), def.table, dialect.noLock(), where);
  if (!def.orderBy.isEmpty()) s.sql += QStringLiteral(" ORDER BY ") + def.orderBy;
  return s;
}

BoundSql InsertRowSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope,
                      const QVariantMap &values) {
  QString wrong = Usable(def, scope);
  if (wrong.isEmpty()) wrong = Undeclared(def, values);
  if (!wrong.isEmpty()) return Refused(wrong);
  BoundSql s;
  // Names, marks and values grow in step, scope first. Scope cc and a given column name make "(cc,
  // name)" with "(?, ?)" and the values in that order.
  QStringList names = def.scope;
  QStringList marks;
  for (int i = 0; i < def.scope.size(); ++i) marks << QStringLiteral("?");
  s.values = scope;
  for (const ColumnDef &c : def.columns) {
    // A column that is not in the map is left out of the statement, which lets the database apply
    // its default; one given as null is written as NULL.
    if (c.name == def.identity || !values.contains(c.name)) continue;
    names << c.name;
    marks << Placeholder(c, dialect);
    s.values << ColumnValue(c, values.value(c.name));
  }
  if (names.isEmpty()) return Refused(QStringLiteral("%1: nothing to insert").arg(def.table));
  const bool back = def.returnsIdentity;
  // The identity can be read back by a clause before VALUES or one at the end. Both places stay
  // empty unless the definition asks for the number.
  s.sql = QStringLiteral("INSERT INTO %1 (%2)%3 VALUES (%4)%5")
              .arg(def.table, names.join(QStringLiteral(", ")), back ? dialect.outputInserted(def.identity) : QString(),
                   marks.join(QStringLiteral(", ")), back ? dialect.returning(def.identity) : QString());
  return s;
}

// UPDATE and DELETE are the same text on both engines.
BoundSql UpdateRowSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope, const QVariantMap &key,
                      const QVariantMap &values) {
  // With nothing in asRead no condition is added beyond key and scope.
  return UpdateRowAsReadSql(def, dialect, scope, key, values, {});
}

BoundSql UpdateRowAsReadSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope,
                            const QVariantMap &key, const QVariantMap &values, const QVariantMap &asRead) {
  QString wrong = Usable(def, scope);
  if (wrong.isEmpty()) wrong = Undeclared(def, values);
  if (!wrong.isEmpty()) return Refused(wrong);
  BoundSql s;
  QStringList sets;
  for (const ColumnDef &c : def.columns) {
    if (c.name == def.identity || !values.contains(c.name)) continue;
    sets << c.name + QStringLiteral(" = ") + Placeholder(c, dialect);
    s.values << ColumnValue(c, values.value(c.name));
  }
  // Also reached when the identity is the only value given, since the loop passes over it.
  if (sets.isEmpty()) return Refused(QStringLiteral("%1: nothing to update").arg(def.table));
  wrong = Undeclared(def, asRead);
  if (!wrong.isEmpty()) return Refused(wrong);
  QString error;
  // Must follow the SET loop: values are bound by position, and SET stands before WHERE. For a
  // changed name the order is new name, id, scope value, then the name as read.
  QString where = Where(def, scope, &key, s.values, error);
  if (!error.isEmpty()) return Refused(error);
  for (const ColumnDef &c : def.columns) {
    // A write-only column was loaded as NULL whatever it holds, so comparing it would miss a row
    // that has a value there.
    if (!asRead.contains(c.name) || c.writeOnly) continue;
    const QVariant v = asRead.value(c.name);
    // In SQL "= NULL" is never true, so a null needs IS NULL, which takes no placeholder and no
    // value.
    if (BindsNull(v)) {
      where += QStringLiteral(" AND ") + c.name + QStringLiteral(" IS NULL");
    } else {
      where += QStringLiteral(" AND ") + c.name + QStringLiteral(" = ?");
      s.values << ColumnValue(c, v);
    }
  }
  s.sql = QStringLiteral("UPDATE %1 SET %2%3").arg(def.table, sets.join(QStringLiteral(", ")), where);
  return s;
}

BoundSql RowHoldingSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope, const QVariantMap &key,
                       const QVariantMap &values, const QString &select) {
  QString wrong = Usable(def, scope);
  if (wrong.isEmpty()) wrong = Undeclared(def, values);
  // The selected name goes into the text like any other, so it too has to be declared.
  if (wrong.isEmpty() && !select.isEmpty() && def.columnIndex(select) < 0)
    wrong = QStringLiteral("%1: no column %2").arg(def.table, select);
  if (!wrong.isEmpty()) return Refused(wrong);
  BoundSql s;
  QString error;
  // An empty key is allowed here, unlike in an update or a delete: a row whose number is not known
  // yet is looked for by its written values alone.
  QString where = Where(def, scope, key.isEmpty() ? nullptr : &key, s.values, error);
  if (!error.isEmpty()) return Refused(error);
  QStringList terms;
  for (const ColumnDef &c : def.columns) {
    // A function stores something other than the value given, so comparing the two would miss the
    // row. Each column left out loosens the match; with no key and none left to compare, any row
    // in scope is found.
    if (!values.contains(c.name) || c.writeOnly || !c.writeFunction.isEmpty() || c.type == ColumnType::Double) continue;
    const QVariant v = values.value(c.name);
    if (BindsNull(v)) {
      terms << c.name + QStringLiteral(" IS NULL");
    } else {
      terms << c.name + QStringLiteral(" = ?");
      s.values << ColumnValue(c, v);
    }
  }
  // Without key and scope there is no WHERE yet, so the first term has to open it.
  if (!terms.isEmpty())
    where +=
        (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + terms.join(QStringLiteral(" AND "));
  // The row limit has two places, after SELECT and at the end of the statement, each filled by the
  // dialect.
  s.sql = QStringLiteral("SELECT %1%2 FROM %3%4%5")
              .arg(dialect.top(1), select.isEmpty() ? QStringLiteral("1 AS found") : select, def.table, where,
                   dialect.limit(1));
  return s;
}

BoundSql DeleteRowSql(const TableDef &def, const Dialect &, const QVariantList &scope, const QVariantMap &key) {
  const QString wrong = Usable(def, scope);
  if (!wrong.isEmpty()) return Refused(wrong);
  BoundSql s;
  QString error;
  // check() demands at least one key column, so an empty map is refused here and never becomes a
  // delete of the whole scope.
  const QString where = Where(def, scope, &key, s.values, error);
  if (!error.isEmpty()) return Refused(error);
  s.sql = QStringLiteral("DELETE FROM %1%2").arg(def.table, where);
  return s;
}

}  // namespace drav
