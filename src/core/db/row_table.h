#pragma once
// The rows of a declared table (TableDef) within one scope, as an item model a grid shows
// directly: one section per column that is not hidden, its label as header.
//
// Two ways to write: at once (addRow, changeRow, deleteRow: the add/change/delete buttons of a
// register window; the caller reloads), or held in the model (edits in the grid, appendNew,
// removeHeld) until saveChanges writes every dirty row in one transaction.
#include "core/db/connection.h"
#include "core/db/table_def.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QVariant>
#include <QVector>

namespace drav {

class RowTableModel : public QAbstractTableModel {
 public:
  enum class RowState { Clean, New, Changed };

  explicit RowTableModel(const TableDef &def, QObject *parent = nullptr);

  const TableDef &definition() const { return def_; }
  // One value per scope column of the definition, in order; applies from the next statement.
  void setScope(const QVariantList &scope) { scope_ = scope; }
  const QVariantList &scope() const { return scope_; }

  // Reads the rows in scope in one query; on a database error false with the error text, and no rows.
  bool load(DbConnection &db, const QString &label, QString *error = nullptr);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  // A declared column's value, typed as the column holds it; null when there is no such row or column.
  QVariant value(int row, const QString &column) const;
  QVariantMap values(int row) const;  // column name -> value
  // The key column values of a row as loaded (empty for a new row).
  QVariantMap key(int row) const;
  // The row whose key column values equal `key` (compared as text); -1 when none.
  int findRow(const QVariantMap &key) const;
  // The declared column a grid section shows, and back; -1 when none.
  int columnOfSection(int section) const;
  int sectionOfColumn(const QString &column) const;

  // Writes at once, rows in the model untouched. On a database error false with the error text.
  // addRow gives the number the database gave the identity column when the definition reads it back.
  bool addRow(DbConnection &db, const QString &label, const QVariantMap &values, QString &error,
              QVariant *identity = nullptr);
  bool changeRow(DbConnection &db, const QString &label, int row, const QVariantMap &values, QString &error);
  bool deleteRow(DbConnection &db, const QString &label, int row, QString &error);

  // Edits held in the model. setValue marks the row changed (a new row stays new); only declared
  // columns other than the identity take a value.
  bool setValue(int row, const QString &column, const QVariant &value);
  int appendNew(const QVariantMap &values = {});
  // A new row goes at once; a loaded one is deleted by the next save.
  void removeHeld(int row);
  RowState state(int row) const;
  bool isDirty(int row) const { return state(row) != RowState::Clean; }
  bool hasChanges() const;
  // Deletes, updates (only the changed columns) and inserts in one transaction, then reloads. On
  // an error nothing is written, the edits stay held and the error text is given.
  bool saveChanges(DbConnection &db, const QString &label, QString &error);

  // QAbstractTableModel
  int rowCount(const QModelIndex &parent) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

 private:
  struct Row {
    QVariantList values;  // one per declared column
    QVariantMap key;      // as loaded
    RowState state = RowState::Clean;
    QSet<int> changed;  // declared columns edited since the load
  };
  bool run(DbConnection &db, const QString &label, const BoundSql &statement, QString &error,
           QVariant *first = nullptr);
  QVariantMap changedValues(const Row &row) const;

  TableDef def_;
  QVariantList scope_;
  QVector<int> sections_;  // declared column of each grid section
  QVector<Row> rows_;
  QVector<QVariantMap> deleted_;  // keys of loaded rows removed since the load
};

}  // namespace drav
