#include "core/db/record_editor.h"

#include "core/db/query.h"

#include <QSqlError>

namespace drav {

RecordEditor::RecordEditor(QVector<RecordPart> parts) : parts_(std::move(parts)), rows_(parts_.size()) {}

bool RecordEditor::declares(int part, const ColumnDef &column) const {
  return part >= 0 && part < partCount() && parts_[part].table->columnIndex(column.name) >= 0;
}

void RecordEditor::clear() {
  rows_ = QVector<Part>(parts_.size());
  state_ = RecordState::Browse;
  found_ = false;
}

bool RecordEditor::read(DbConnection &db, const QString &label, const QVariantMap &where, QString *error) {
  clear();
  QVector<Part> rows(parts_.size());
  bool all = true;
  for (int p = 0; p < partCount(); ++p) {
    const TableDef &def = *parts_[p].table;
    QStringList names;
    for (const ColumnDef &c : def.columns) names << (c.writeOnly ? QStringLiteral("NULL AS ") + c.name : c.name);
    QStringList terms;
    QVariantList values;
    for (auto it = where.cbegin(); it != where.cend(); ++it) {
      const int i = def.columnIndex(it.key());
      if (i < 0) {
        if (error) *error = QStringLiteral("%1: no column %2").arg(def.table, it.key());
        return false;
      }
      terms << it.key() + QStringLiteral(" = ?");
      values << ColumnValue(def.columns[i], it.value());
    }
    const Dialect dialect = db.dialect();
    const QString sql = QStringLiteral("SELECT %1%2 FROM %3%4%5%6")
                            .arg(dialect.top(1), names.join(QStringLiteral(", ")), def.table, dialect.noLock(),
                                 terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")),
                                 dialect.limit(1));
    DbQuery q(db, label);
    if (!q.exec(sql, values)) {
      if (error) *error = q.errorText();
      return false;
    }
    if (!q.next()) {
      all = false;
      continue;
    }
    for (int i = 0; i < def.columns.size(); ++i) {
      const ColumnDef &c = def.columns[i];
      if (c.writeOnly) continue;
      rows[p].read.insert(c.name, ColumnValue(c, q.value(i)));
    }
    rows[p].current = rows[p].read;
  }
  found_ = all && partCount() > 0;
  if (found_) rows_ = rows;
  return true;
}

QVariant RecordEditor::value(int part, const ColumnDef &column) const {
  if (!declares(part, column)) return QVariant();
  return rows_[part].current.value(column.name);
}

bool RecordEditor::setValue(int part, const ColumnDef &column, const QVariant &value) {
  if (!editing() || !declares(part, column)) return false;
  const ColumnDef &declared = parts_[part].table->columns[parts_[part].table->columnIndex(column.name)];
  Part &row = rows_[part];
  row.current.insert(column.name, ColumnValue(declared, value));
  row.changed.insert(column.name);
  return true;
}

bool RecordEditor::isChanged(int part, const ColumnDef &column) const {
  return declares(part, column) && rows_[part].changed.contains(column.name);
}

bool RecordEditor::startEdit() {
  if (state_ != RecordState::Browse || !found_) return false;
  state_ = RecordState::Edit;
  return true;
}

void RecordEditor::startInsert(const QVector<QVariantMap> &values) {
  clear();
  state_ = RecordState::Insert;
  for (int p = 0; p < partCount(); ++p) {
    if (p >= values.size()) continue;
    const TableDef &def = *parts_[p].table;
    for (auto it = values[p].cbegin(); it != values[p].cend(); ++it) {
      const int i = def.columnIndex(it.key());
      if (i < 0) continue;
      rows_[p].current.insert(it.key(), ColumnValue(def.columns[i], it.value()));
      rows_[p].changed.insert(it.key());
    }
  }
}

void RecordEditor::cancel() {
  if (state_ == RecordState::Insert) {
    clear();
    return;
  }
  for (Part &row : rows_) {
    row.current = row.read;
    row.changed.clear();
  }
  state_ = RecordState::Browse;
}

SaveOutcome RecordEditor::save(DbConnection &db, const QString &label, const Step &before, const Step &after,
                               const Step &inside) {
  if (!editing()) return SaveOutcome::refused(QString());
  if (before) {
    const SaveOutcome checked = before(*this);
    if (!checked.ok()) return checked;
  }
  if (!db.open()) return {SaveResult::Failed, db.lastError()};
  const Dialect dialect = db.dialect();
  QSqlDatabase conn = db.database();
  if (!conn.transaction()) {
    const QString error = conn.lastError().text();
    db.close();
    return {SaveResult::Failed, error};
  }
  SaveOutcome outcome = inside ? inside(*this) : SaveOutcome::saved();
  for (int p = 0; outcome.ok() && p < partCount(); ++p) {
    const TableDef &def = *parts_[p].table;
    const Part &row = rows_[p];
    if (row.changed.isEmpty()) continue;
    QVariantMap values;
    for (const QString &c : row.changed) values.insert(c, row.current.value(c));
    BoundSql statement;
    if (state_ == RecordState::Insert) {
      statement = InsertRowSql(def, dialect, {}, values);
    } else {
      QVariantMap key, asRead;
      for (const QString &k : def.keys) key.insert(k, row.read.value(k));
      for (const QString &c : row.changed)
        if (row.read.contains(c)) asRead.insert(c, row.read.value(c));
      for (const QString &s : parts_[p].stamps) asRead.insert(s, row.read.value(s));
      statement = UpdateRowAsReadSql(def, dialect, {}, key, values, asRead);
    }
    if (!statement.ok()) {
      outcome = {SaveResult::Failed, statement.error};
      break;
    }
    DbQuery q(db, label);
    if (!q.exec(statement.sql, statement.values))
      outcome = {SaveResult::Failed, q.errorText()};
    else if (state_ == RecordState::Edit && q.numRowsAffected() != 1)
      outcome = {SaveResult::Changed, kChangedMessage};
  }
  // A database error has closed the connection, which rolled the transaction back.
  if (!outcome.ok()) {
    if (db.isOpen()) conn.rollback();
    return outcome;
  }
  if (!conn.commit()) {
    const QString error = conn.lastError().text();
    db.close();
    return {SaveResult::Failed, error};
  }
  for (int p = 0; p < partCount(); ++p) {
    Part &row = rows_[p];
    for (const QString &c : row.changed)
      if (!parts_[p].table->columns[parts_[p].table->columnIndex(c)].writeOnly) row.read.insert(c, row.current.value(c));
    for (const QString &c : row.changed)
      if (parts_[p].table->columns[parts_[p].table->columnIndex(c)].writeOnly) row.current.remove(c);
    row.changed.clear();
  }
  found_ = true;
  state_ = RecordState::Browse;
  return after ? after(*this) : SaveOutcome::saved();
}

}  // namespace drav
