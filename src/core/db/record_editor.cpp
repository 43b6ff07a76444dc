/*
 * Holds one record whose columns may be spread over several tables, and reads, edits, inserts and
 * saves it as a whole. Each part keeps the values as read, the current values and the names of
 * changed columns; a save writes the changed columns of all parts in one transaction and then
 * folds them into the values as read. The state goes from Browse to Edit or Insert and back once
 * everything is stored. A save whose outcome stayed unknown is kept in pending_, and the next save
 * settles it before writing again.
 */
#include "core/db/record_editor.h"

#include "core/db/outage.h"
#include "core/db/query.h"

namespace drav {

// rows_ is sized from the member because the parameter has been moved from by then, which requires
// parts_ to be declared before rows_ in the class.
RecordEditor::RecordEditor(QVector<RecordPart> parts) : parts_(std::move(parts)), rows_(parts_.size()) {}

// Matches by column name within the part's own table; the other fields of the passed definition
// play no role.
bool RecordEditor::declares(int part, const ColumnDef &column) const {
  return part >= 0 && part < partCount() && parts_[part].table->columnIndex(column.name) >= 0;
}

void RecordEditor::clear() {
  rows_ = QVector<Part>(parts_.size());
  state_ = RecordState::Browse;
  found_ = false;
}

bool RecordEditor::read(DbConnection &db, const QString &label, const QVariantMap &where, QString *error) {
  // Clearing first means that a failed read leaves no earlier record on show; unsaved changes are
  // dropped too.
  clear();
  QVector<Part> rows(parts_.size());
  bool all = true;
  for (int p = 0; p < partCount(); ++p) {
    const TableDef &def = *parts_[p].table;
    QStringList names;
    // A write-only column is selected as NULL under its own name: its content stays in the
    // database, yet result index i still matches def.columns[i].
    for (const ColumnDef &c : def.columns) names << (c.writeOnly ? QStringLiteral("NULL AS ") + c.name : c.name);
    QStringList terms;
    QVariantList values;
    for (auto it = where.cbegin(); it != where.cend(); ++it) {
      // Every key of `where` must be a column in the table of every part. The check also comes
      // before the name is put into the SQL text; the value itself is bound.
      const int i = def.columnIndex(it.key());
      if (i < 0) {
        if (error) *error = QStringLiteral("%1: no column %2").arg(def.table, it.key());
        return false;
      }
      terms << it.key() + QStringLiteral(" = ?");
      values << ColumnValue(def.columns[i], it.value());
    }
    const Dialect dialect = db.dialect();
    const QString sql =
        QStringLiteral("SELECT %1%2 FROM %3%4%5%6")
            .arg(dialect.top(1), names.join(QStringLiteral(", ")), def.table, dialect.noLock(),
                 terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")),
                 dialect.limit(1));
    DbQuery q(db, label);
    if (!q.exec(sql, values)) {
      if (error) *error = q.errorText();
      return false;
    }
    // A missing row is no error: the read returns true, but found_ stays false and none of the
    // parts is taken over.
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

// Marks the column as changed even when the new value equals the old one, so it will be written.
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

// Entry p of `values` prefills part p; names its table lacks are skipped. Prefilled columns count
// as changed and are therefore written. With two parts and one map, the second part starts empty
// and is not inserted unless a value is set in it.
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

// An insert is dropped entirely, while an edit returns to the values as read, which after a save
// are the stored ones.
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

// Takes a copy of what is to be written. Keys come from the values as read, so a key read as 5 and
// changed to 7 gives 5 in keys and 7 in values.
RecordEditor::Written RecordEditor::attempt() const {
  Written w;
  w.state = state_;
  w.values.resize(partCount());
  w.keys.resize(partCount());
  for (int p = 0; p < partCount(); ++p) {
    const Part &row = rows_[p];
    for (const QString &c : row.changed) w.values[p].insert(c, row.current.value(c));
    if (state_ == RecordState::Edit)
      for (const QString &k : parts_[p].table->keys) w.keys[p].insert(k, row.read.value(k));
  }
  return w;
}

// Looks in the database for the rows an attempt would have left, skipping parts it did not write.
// With two written parts, both found means Applied, neither NotApplied, and just one Unknown. For
// an insert, the identity found is added to `w` so that markStored can take it over.
ReadBack RecordEditor::readBack(DbConnection &db, const QString &label, Written &w) const {
  bool any = false, all = true;
  for (int p = 0; p < partCount(); ++p) {
    if (w.values[p].isEmpty()) continue;
    const TableDef &def = *parts_[p].table;
    const QString identity = w.state == RecordState::Insert ? def.identity : QString();
    const BoundSql sql = RowHoldingSql(def, db.dialect(), {}, w.keys[p], w.values[p], identity);
    if (!sql.ok()) return ReadBack::Unknown;
    DbQuery q(db, label);
    if (!q.exec(sql.sql, sql.values)) return ReadBack::Unknown;
    const bool found = q.next();
    // next() is also false after an error, so ok() has to tell a missing row from a failed look.
    if (!found && !q.ok()) return ReadBack::Unknown;
    if (found && !identity.isEmpty()) w.values[p].insert(identity, q.value(0));
    any = any || found;
    all = all && found;
  }
  // The parts are written in one transaction: all of them or none.
  if (any && all) return ReadBack::Applied;
  return any ? ReadBack::Unknown : ReadBack::NotApplied;
}

// Compares what was written with the current values, which may have moved on. If "A" was written
// and the field now holds "B", "A" becomes the value as read, "B" stays marked as changed and the
// state is Edit.
void RecordEditor::markStored(const Written &w) {
  bool changedSince = false;
  for (int p = 0; p < partCount(); ++p) {
    const TableDef &def = *parts_[p].table;
    Part &row = rows_[p];
    for (auto it = w.values[p].cbegin(); it != w.values[p].cend(); ++it) {
      const int i = def.columnIndex(it.key());
      if (i >= 0 && def.columns[i].writeOnly) continue;
      row.read.insert(it.key(), it.value());
    }
    QSet<QString> still;
    for (const QString &c : row.changed) {
      const int i = def.columnIndex(c);
      const bool written = w.values[p].contains(c) && w.values[p].value(c) == row.current.value(c);
      if (written) {
        // The entered value of a write-only column is forgotten once stored, as a fresh read would
        // not return it either.
        if (i >= 0 && def.columns[i].writeOnly) row.current.remove(c);
        continue;
      }
      still.insert(c);
    }
    // The identity the database gave an inserted row.
    if (!def.identity.isEmpty() && w.values[p].contains(def.identity))
      row.current.insert(def.identity, w.values[p].value(def.identity));
    row.changed = still;
    changedSince = changedSince || !still.isEmpty();
  }
  found_ = true;
  state_ = changedSince ? RecordState::Edit : RecordState::Browse;
}

// Runs in a fixed order: settle a pending save, `before` outside the transaction, `inside` and the
// statements within it, then markStored and `after`. A step that refuses ends the save with its
// own outcome.
SaveOutcome RecordEditor::save(DbConnection &db, const QString &label, const Step &before, const Step &after,
                               const Step &inside) {
  if (!editing()) return SaveOutcome::refused(QString());
  // An earlier save whose outcome was not known: what it wrote may be stored.
  if (pending_.state != RecordState::Browse) {
    // The look may add an identity, so it works on a copy; pending_ stays as it was until the
    // outcome is known.
    Written earlier = pending_;
    ReadBack found = readBack(db, label, earlier);
    if (found == ReadBack::NotApplied) {
      // Not there yet: while the session it went on lasts, its COMMIT may still be carried out.
      if (ServerSessionState(db, earlier.session) != ServerSession::Gone)
        return {SaveResult::Unreachable, kDbConnectFailText};
      // The COMMIT may have landed between the first look and the end of the session, so only a
      // look made after that end can settle it.
      found = readBack(db, label, earlier);
    }
    switch (found) {
      case ReadBack::Unknown: return {SaveResult::Unreachable, kDbConnectFailText};
      case ReadBack::Applied:
        pending_ = {};
        markStored(earlier);
        // Nothing has changed since the earlier attempt, so this save is complete without another
        // write, and `before` is not run.
        if (!editing()) return after ? after(*this) : SaveOutcome::saved();
        break;  // changed since: saved as an edit of what is stored
      case ReadBack::NotApplied: pending_ = {}; break;
    }
  }
  if (before) {
    const SaveOutcome checked = before(*this);
    if (!checked.ok()) return checked;
  }
  Written w;
  SaveOutcome stepOutcome = SaveOutcome::saved();
  bool changed = false;
  QString statementError;
  const WriteBody body = [&](WriteTransaction &tx) {
    // Resets what a previous run of the body may have left, so that the outcome below speaks of
    // the last run.
    changed = false;
    statementError.clear();
    stepOutcome = inside ? inside(*this) : SaveOutcome::saved();
    if (!stepOutcome.ok()) return false;
    // The copy is taken after `inside`, so values that step sets in the editor are written as
    // well.
    w = attempt();
    w.session = tx.db().serverSessionId();
    for (int p = 0; p < partCount(); ++p) {
      if (w.values[p].isEmpty()) continue;
      const TableDef &def = *parts_[p].table;
      const Part &row = rows_[p];
      BoundSql statement;
      if (w.state == RecordState::Insert) {
        statement = InsertRowSql(def, tx.dialect(), {}, w.values[p]);
      } else {
        QVariantMap asRead;
        // Collects the old values of the changed columns and the stamps, to detect a row altered
        // by someone else. If a name read as "A" is set to "B" but the table now holds "C", no row
        // matches and the save ends as Changed. Write-only columns have no value as read and are
        // left out.
        for (const QString &c : row.changed)
          if (row.read.contains(c)) asRead.insert(c, row.read.value(c));
        for (const QString &st : parts_[p].stamps) asRead.insert(st, row.read.value(st));
        statement = UpdateRowAsReadSql(def, tx.dialect(), {}, w.keys[p], w.values[p], asRead);
      }
      if (!statement.ok()) {
        statementError = statement.error;
        return false;
      }
      int rows = 0;
      if (!tx.exec(statement.sql, statement.values, &rows)) return false;
      if (w.state == RecordState::Edit && rows != 1) {
        changed = true;
        return false;
      }
    }
    return true;
  };
  // The look receives `w` itself, so an identity it finds reaches markStored below.
  const WriteResult result = RunWriteAction(db, label, body, [&](DbConnection &c) { return readBack(c, label, w); });
  switch (result.outcome) {
    case WriteOutcome::Applied: break;
    case WriteOutcome::NotApplied:
      // The most specific cause goes first: a refusing step, then a statement that could not be
      // built, then a row changed meanwhile.
      if (!stepOutcome.ok()) return stepOutcome;
      if (!statementError.isEmpty()) return {SaveResult::Failed, statementError};
      return changed ? SaveOutcome{SaveResult::Changed, kChangedMessage} : SaveOutcome{SaveResult::Failed, QString()};
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken: return {SaveResult::Failed, result.reason};
    case WriteOutcome::Unreachable:
      // The rows may hold this attempt: the next save looks before it writes again.
      if (w.state != RecordState::Browse) pending_ = w;
      return {SaveResult::Unreachable, kDbConnectFailText};
  }
  // Comes before `after`, so that step already sees the stored values and the new state.
  markStored(w);
  return after ? after(*this) : SaveOutcome::saved();
}

}  // namespace drav
