/*
 * Holds the rows of one declared table as a Qt table model and writes to the table in two ways.
 * addRow, changeRow and deleteRow send their statement at once and leave the held rows as they
 * are, so a load is needed to show the result. setValue, appendNew and removeHeld change only the
 * held rows, until saveChanges writes them in one write action and loads again. Each loaded row
 * keeps the key it was read with, so an edited key column still finds its row on the server.
 */
#include "core/db/row_table.h"

#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/write_action.h"

namespace drav {

RowTableModel::RowTableModel(const TableDef &def, QObject *parent) : QAbstractTableModel(parent), def_(def) {
  // Maps the model's sections to declared columns: with the second of three columns hidden it
  // holds 0 and 2, so section 1 shows column 2.
  for (int i = 0; i < def_.columns.size(); ++i)
    if (!def_.columns[i].hidden) sections_ << i;
}

// Drops held edits and pending deletes before reading, so a failed load leaves the model empty.
// Both ways out end the reset, which attached views wait for.
bool RowTableModel::load(DbConnection &db, const QString &label, QString *error) {
  beginResetModel();
  rows_.clear();
  deleted_.clear();
  const BoundSql select = SelectRowsSql(def_, db.dialect(), scope_);
  DbQuery q(db, label);
  const bool ok = select.ok() && q.exec(select.sql, select.values);
  if (!ok) {
    if (error) *error = select.ok() ? q.errorText() : select.error;
    endResetModel();
    return false;
  }
  const int n = static_cast<int>(def_.columns.size());
  while (q.next()) {
    Row r;
    r.values.reserve(n);
    // Fields are taken by position, so the select has to return the columns in their declared
    // order.
    for (int i = 0; i < n; ++i) r.values << ColumnValue(def_.columns[i], q.value(i));
    // The key is a copy of the values as read; setValue does not touch it. Key names must be
    // declared columns, as their index is used without a check.
    for (const QString &k : def_.keys) r.key.insert(k, r.values[def_.columnIndex(k)]);
    rows_ << r;
  }
  endResetModel();
  return true;
}

QVariant RowTableModel::value(int row, const QString &column) const {
  const int c = def_.columnIndex(column);
  if (row < 0 || row >= rowCount() || c < 0) return QVariant();
  return rows_[row].values[c];
}

QVariantMap RowTableModel::values(int row) const {
  QVariantMap m;
  if (row < 0 || row >= rowCount()) return m;
  for (int i = 0; i < def_.columns.size(); ++i) m.insert(def_.columns[i].name, rows_[row].values[i]);
  return m;
}

QVariantMap RowTableModel::key(int row) const { return row >= 0 && row < rowCount() ? rows_[row].key : QVariantMap(); }

// Compares as text, so a key holding the number 5 matches one holding "5". Only the columns given
// are compared, and the first match wins. New rows are passed over because they have no key yet.
int RowTableModel::findRow(const QVariantMap &key) const {
  if (key.isEmpty()) return -1;
  for (int r = 0; r < rowCount(); ++r) {
    bool same = rows_[r].state != RowState::New;
    for (auto it = key.cbegin(); same && it != key.cend(); ++it)
      same = rows_[r].key.value(it.key()).toString() == it.value().toString();
    if (same) return r;
  }
  return -1;
}

int RowTableModel::columnOfSection(int section) const {
  return section >= 0 && section < sections_.size() ? sections_[section] : -1;
}

// A hidden or undeclared column gives -1, as neither is in the section list.
int RowTableModel::sectionOfColumn(const QString &column) const {
  return static_cast<int>(sections_.indexOf(def_.columnIndex(column)));
}

// Runs one statement outside a write action. A statement its builder rejected is reported without
// reaching the database. With `first` given, the first field of the first row is returned there,
// or a null value when no row came back.
bool RowTableModel::run(DbConnection &db, const QString &label, const BoundSql &statement, QString &error,
                        QVariant *first) {
  if (!statement.ok()) {
    error = statement.error;
    return false;
  }
  DbQuery q(db, label);
  if (!q.exec(statement.sql, statement.values)) {
    error = q.errorText();
    return false;
  }
  if (first) *first = q.next() ? q.value(0) : QVariant();
  return true;
}

// The identity is asked for only when the table returns one; for other tables *identity becomes a
// null value on success. On failure it is left untouched.
bool RowTableModel::addRow(DbConnection &db, const QString &label, const QVariantMap &values, QString &error,
                           QVariant *identity) {
  QVariant back;
  const bool ok =
      run(db, label, InsertRowSql(def_, db.dialect(), scope_, values), error, def_.returnsIdentity ? &back : nullptr);
  if (ok && identity) *identity = back;
  return ok;
}

// Finds the row by its key as read, even when a key column was edited since. The held row keeps
// its state and values.
bool RowTableModel::changeRow(DbConnection &db, const QString &label, int row, const QVariantMap &values,
                              QString &error) {
  return run(db, label, UpdateRowSql(def_, db.dialect(), scope_, key(row), values), error);
}

bool RowTableModel::deleteRow(DbConnection &db, const QString &label, int row, QString &error) {
  return run(db, label, DeleteRowSql(def_, db.dialect(), scope_, key(row)), error);
}

// Refuses the identity column. A column counts as changed once it is set, even to the value it
// had. A new row stays New, so that it is still saved by an insert and not by an update.
bool RowTableModel::setValue(int row, const QString &column, const QVariant &value) {
  const int c = def_.columnIndex(column);
  if (row < 0 || row >= rowCount() || c < 0 || column == def_.identity) return false;
  Row &r = rows_[row];
  r.values[c] = ColumnValue(def_.columns[c], value);
  r.changed.insert(c);
  if (r.state == RowState::Clean) r.state = RowState::Changed;
  const int section = static_cast<int>(sections_.indexOf(c));
  // A hidden column is changed too, but has no cell to repaint.
  if (section >= 0) emit dataChanged(index(row, section), index(row, section));
  return true;
}

// Adds a held row at the end and returns its index. Only the columns given count as changed and go
// into the insert; the others hold a null value passed through ColumnValue. An identity given here
// is shown but not written.
int RowTableModel::appendNew(const QVariantMap &values) {
  Row r;
  r.state = RowState::New;
  for (const ColumnDef &c : def_.columns) r.values << ColumnValue(c, values.value(c.name));
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const int c = def_.columnIndex(it.key());
    if (c >= 0 && it.key() != def_.identity) r.changed.insert(c);
  }
  const int row = rowCount();
  beginInsertRows(QModelIndex(), row, row);
  rows_ << r;
  endInsertRows();
  return row;
}

void RowTableModel::removeHeld(int row) {
  if (row < 0 || row >= rowCount()) return;
  // Keeps the key for the delete that saveChanges sends. A new row was never stored, so it just
  // disappears.
  if (rows_[row].state != RowState::New) deleted_ << rows_[row].key;
  beginRemoveRows(QModelIndex(), row, row);
  rows_.remove(row);
  endRemoveRows();
}

RowTableModel::RowState RowTableModel::state(int row) const {
  return row >= 0 && row < rowCount() ? rows_[row].state : RowState::Clean;
}

// Pending deletes are looked at first, because their rows are no longer held.
bool RowTableModel::hasChanges() const {
  if (!deleted_.isEmpty()) return true;
  for (const Row &r : rows_)
    if (r.state != RowState::Clean) return true;
  return false;
}

QVariantMap RowTableModel::changedValues(const Row &row) const {
  QVariantMap m;
  for (int c : row.changed) m.insert(def_.columns[c].name, row.values[c]);
  return m;
}

// Returns true when the changes are stored, even if the load afterwards failed. On false the held
// edits remain, so the save can be tried again.
bool RowTableModel::saveChanges(DbConnection &db, const QString &label, QString &error) {
  if (!hasChanges()) return true;
  const Dialect dialect = db.dialect();
  // Every statement first, so that one the declaration does not allow stops the save before anything is written.
  QVector<BoundSql> statements;
  // Deletes go first, so that a new row can take the key of a deleted one within the same save.
  for (const QVariantMap &key : deleted_) statements << DeleteRowSql(def_, dialect, scope_, key);
  for (const Row &r : rows_) {
    if (r.state == RowState::Changed)
      statements << UpdateRowSql(def_, dialect, scope_, r.key, changedValues(r));
    else if (r.state == RowState::New)
      statements << InsertRowSql(def_, dialect, scope_, changedValues(r));
  }
  for (const BoundSql &st : statements)
    if (!st.ok()) {
      error = st.error;
      return false;
    }
  // The first failing statement ends the attempt, so the statements stand or fall together.
  const WriteBody body = [&statements](WriteTransaction &tx) {
    for (const BoundSql &st : statements)
      if (!tx.exec(st.sql, st.values)) return false;
    return true;
  };
  // What the save leaves: the deleted rows gone, the changed and new rows holding their values.
  const WriteReadBack readBack = [&](DbConnection &c) {
    // 1 when a row with this key and these values exists, 0 when none does, -1 when the question
    // could not be answered. An empty next() needs ok() beside it, or a lost connection would pass
    // for a missing row.
    const auto holds = [&](const QVariantMap &key, const QVariantMap &values) -> int {
      const BoundSql sql = RowHoldingSql(def_, c.dialect(), scope_, key, values);
      DbQuery q(c, label);
      if (!sql.ok() || !q.exec(sql.sql, sql.values)) return -1;
      const bool found = q.next();
      return !found && !q.ok() ? -1 : found;
    };
    // A deleted key must find nothing: one that is still there means the save was not applied.
    for (const QVariantMap &key : deleted_)
      if (const int found = holds(key, {}); found != 0) return found < 0 ? ReadBack::Unknown : ReadBack::NotApplied;
    for (const Row &r : rows_) {
      if (r.state == RowState::Clean) continue;
      // A new row has no key, so it is looked for by the values it was given. Every changed or new
      // row has to be found before the save counts as applied.
      const int found = holds(r.state == RowState::Changed ? r.key : QVariantMap(), changedValues(r));
      if (found != 1) return found < 0 ? ReadBack::Unknown : ReadBack::NotApplied;
    }
    return ReadBack::Applied;
  };
  const WriteResult w = RunWriteAction(db, label, body, readBack);
  if (!w.applied()) {
    // An outage gets the general connection text, other failures their own reason, and an empty
    // reason falls back on the connection's last error.
    error = w.outcome == WriteOutcome::Unreachable ? kDbConnectFailText : w.reason;
    if (error.isEmpty()) error = db.lastError();
    return false;
  }
  QString loadError;
  // The load drops the edits just stored and brings in what the server filled, such as identities.
  // Its error goes to `error` while the save still counts as done.
  if (!load(db, label, &loadError)) error = loadError;
  return true;
}

int RowTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rowCount(); }

// Zero below a valid parent, as a table model has no child rows or columns.
int RowTableModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(sections_.size());
}

QVariant RowTableModel::data(const QModelIndex &index, int role) const {
  // An invalid index has column -1, which maps to -1, so the lookup is harmless before the
  // validity check.
  const int c = columnOfSection(index.column());
  if (!index.isValid() || index.row() >= rowCount() || c < 0) return QVariant();
  const QVariant &v = rows_[index.row()].values[c];
  // A check column answers only the check state, so no number is drawn beside the box; a value of
  // 0, or one that is not a number, shows unchecked.
  if (def_.columns[c].edit == EditKind::Check) {
    if (role == Qt::CheckStateRole) return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    return QVariant();
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole) return v;
  return QVariant();
}

QVariant RowTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const int c = columnOfSection(section);
  // Vertical headers and other roles go to the base class, which numbers the rows.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && c >= 0) return def_.columns[c].label;
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RowTableModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  const int c = columnOfSection(index.column());
  // Columns without an editor and the identity keep the base flags. setData reads these flags, so
  // this rule guards edits through the model as well.
  if (c < 0 || def_.columns[c].edit == EditKind::None || def_.columns[c].name == def_.identity) return f;
  return f | (def_.columns[c].edit == EditKind::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool RowTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  // Also rejects an invalid index, so the column lookup below cannot return -1.
  if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
  const ColumnDef &column = def_.columns[columnOfSection(index.column())];
  if (column.edit == EditKind::Check) {
    if (role != Qt::CheckStateRole) return false;
    // Stored as 1 or 0; a partly checked state becomes 0.
    return setValue(index.row(), column.name, value.toInt() == Qt::Checked ? 1 : 0);
  }
  if (role != Qt::EditRole) return false;
  return setValue(index.row(), column.name, value);
}

}  // namespace drav
