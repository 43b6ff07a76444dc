#pragma once
// The database scripts of db/ read as text: the files of a folder, a SQL Server script's batches and
// the columns its tables are created with or given.
#include <QList>
#include <QString>
#include <QStringList>

namespace drav::test {

// The .sql files of one folder of db/ (not its sub-folders) in name order, comments and brackets
// around names removed. The folder is found under DRAV2_SOURCE_DIR.
QString ReadSqlScripts(const QString &folder);

// The batches of a SQL Server script, split at its "GO" lines.
QStringList SqlServerBatches(const QString &tsql);

// A column a SQL Server script creates a table with or adds to one. Names as written; the type in
// lower case without its size ("varchar", "int").
struct SqlServerColumn {
  QString database;  // another database's table ("mv002"); empty: the script's own
  QString table;     // without database and schema
  QString name;
  QString type;
  int length = 0;  // the size of a character type; 0 without one, -1 for "max"
};

// The columns of the script's CREATE TABLE bodies and of its ALTER TABLE ... ADD clauses (a clause
// may add several), in script order; constraints and computed columns are left out.
QList<SqlServerColumn> SqlServerColumns(const QString &tsql);

}  // namespace drav::test
