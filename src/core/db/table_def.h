#pragma once
// A table that a register or settings window keeps rows of, declared once: its name, its columns
// with their types and how a window shows and edits them, the key that identifies a row, and the
// scope columns a window works within (a call centre, a company). The statements that read and
// write its rows are generated from the declaration; every value is bound, and table and column
// names come only from the declaration, which is code.
#include "core/db/dialect.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

namespace drav {

// How a value is held and bound. Dates and times travel as text ("yyyy-mm-dd", "hh:mm:ss"), money
// as whole won (Int64).
enum class ColumnType { Text, Int, Int64, Double };

// The edit a register window builds for a column: none (grid only), a line edit, an editable
// combo box whose text is the value, or a check box (1 checked, 0 not).
enum class EditKind { None, Line, Combo, Check };

struct ColumnDef {
  QString name{};  // the database column
  ColumnType type = ColumnType::Text;
  QString label{};  // grid header and edit label
  int width = 0;    // grid width in pixels; 0: the view's default
  EditKind edit = EditKind::None;
  int maxLength = 0;    // longest entry of a line edit; 0: no limit
  QString editName{};   // object name of the edit built for it
  bool hidden = false;  // read and kept, not shown in the grid
  // Never read (selected as null) and written only when a value is given: a password.
  bool writeOnly = false;
  // A scalar function of schema dbo the value passes through when written ("fnHashUserPw").
  QString writeFunction{};
};

// A catalogue column as a window's table shows it: with its label (and grid width), or hidden.
ColumnDef Shown(ColumnDef column, const QString &label, int width = 0);
ColumnDef Hidden(ColumnDef column);

struct TableDef {
  QString table{};
  QVector<ColumnDef> columns{};
  // Identify a row in UPDATE and DELETE; each is a declared column.
  QStringList keys{};
  // A key column the database numbers: never inserted or set.
  QString identity{};
  // Columns fixed for a window's lifetime: written by an insert and part of every WHERE, so that
  // a window never reads or changes rows outside its scope. Not among the declared columns.
  QStringList scope{};
  // ORDER BY of the load: column names, each optionally followed by ASC or DESC.
  QString orderBy{};
  // An insert reads back the number the database gave the identity column (SQL Server: OUTPUT
  // INSERTED, which a table with triggers refuses).
  bool returnsIdentity = false;

  int columnIndex(const QString &name) const;  // exact name; -1 when not declared
  // What is wrong with the declaration, "" when it is usable: names that are not plain
  // identifiers, keys or identity not declared, no key, scope columns declared as columns.
  QString check() const;
};

// A generated statement and its bound values in the order of its "?"; when the declaration or the
// values do not allow a statement, no SQL and the reason.
struct BoundSql {
  QString sql;
  QVariantList values;
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// The value as the column binds and holds it; null stays null (typed).
QVariant ColumnValue(const ColumnDef &column, const QVariant &value);

// SELECT of every declared column of the rows in scope (one value per scope column, in order).
BoundSql SelectRowsSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope);
// INSERT of the scope and the given columns (name -> value; the identity is never written).
BoundSql InsertRowSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope,
                      const QVariantMap &values);
// UPDATE of the given columns of the row whose key columns have the values in `key`.
BoundSql UpdateRowSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope, const QVariantMap &key,
                      const QVariantMap &values);
// As UpdateRowSql, applied only while the row still holds `asRead` (column name -> value as read;
// a null as read must still be null): a row another user changed meanwhile is left as it is and
// the statement reaches no row.
BoundSql UpdateRowAsReadSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope,
                            const QVariantMap &key, const QVariantMap &values, const QVariantMap &asRead);
// SELECT of the row in scope that holds what a write put there: the key columns' values in `key`
// (none: any row) and the written `values`, as far as they can be compared (a write-only or
// function-written column and a floating value the column may have rounded are left out). It
// returns the column `select` (empty: a constant), at most one row.
BoundSql RowHoldingSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope, const QVariantMap &key,
                       const QVariantMap &values, const QString &select = {});
// DELETE of the row whose key columns have the values in `key`.
BoundSql DeleteRowSql(const TableDef &def, const Dialect &dialect, const QVariantList &scope, const QVariantMap &key);

}  // namespace drav
