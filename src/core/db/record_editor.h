#pragma once
// One record of a register window over one or two declared tables (a person's q_user row and a
// driver's q_user_ext row), read together and written together in one transaction.
//
// The record is shown (Browse), changed (Edit) or made (Insert). A save runs the window's step
// before the writes (checks, numbering) and the one after them, each returning an outcome; the
// buttons follow the state. An UPDATE applies only while the row still holds, in the columns it
// writes and in the part's stamp columns, what was read: a row another user changed meanwhile is
// refused and reported, and nothing of the record is written. A write-only column (a password) is
// never read and written only when a value was typed.
//
// The writes are one write action (core/db/write_action.h): when the outcome is unknown (a lost
// COMMIT reply) the rows are read back for what this save wrote, and a save found stored is
// reported saved. A save whose outcome stays unknown (the database did not answer) is remembered:
// the next save reads it back first, so that a record stored meanwhile leaves insert state and is
// never stored twice, and a stored edit is never reported changed by another user.
#include "core/db/connection.h"
#include "core/db/table_def.h"
#include "core/db/write_action.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>

namespace drav {

// One table of a record.
struct RecordPart {
  const TableDef *table = nullptr;
  // Columns compared with their values as read by every update of this part, beside the columns
  // the update writes (a change stamp).
  QStringList stamps{};
};

enum class RecordState { Browse, Edit, Insert };

enum class SaveResult {
  Saved,
  Refused,      // a step refused: nothing written, the record stays in edit
  Changed,      // another user changed a row meanwhile: nothing written
  Failed,       // a database error: nothing written
  Unreachable,  // the database did not answer: whether it was written is not known yet (the next
                // save reads it back first); the record stays in edit; the message is the outage's
};

struct SaveOutcome {
  SaveResult result = SaveResult::Saved;
  QString message;  // for the operator (Refused, Changed) or the database's error (Failed)
  bool ok() const { return result == SaveResult::Saved; }
  static SaveOutcome saved() { return {}; }
  static SaveOutcome refused(const QString &message) { return {SaveResult::Refused, message}; }
};

class RecordEditor {
 public:
  // A step run by save(): before the writes (refusing stops the save) and after the commit.
  using Step = std::function<SaveOutcome(RecordEditor &)>;
  static inline const QString kChangedMessage =
      QStringLiteral("다른 사용자에 의해 데이터가 변경되어 저장할 수 없습니다.");

  explicit RecordEditor(QVector<RecordPart> parts);

  int partCount() const { return static_cast<int>(parts_.size()); }
  const TableDef &table(int part) const { return *parts_[part].table; }
  RecordState state() const { return state_; }
  bool found() const { return found_; }
  bool editing() const { return state_ != RecordState::Browse; }

  // Reads the row of every part whose columns equal `where` (the same columns in each table, e.g.
  // the driver number and the duty). Found when every part has a row; on a database error false
  // with the error, and the record empty. Leaves an edit.
  bool read(DbConnection &db, const QString &label, const QVariantMap &where, QString *error = nullptr);
  // Empties the record (nothing shown).
  void clear();

  // A column's value in the record: as read, or as changed since.
  QVariant value(int part, const ColumnDef &column) const;
  QString text(int part, const ColumnDef &column) const { return value(part, column).toString(); }
  // Changes a column while editing or inserting; false in browse or for an undeclared column.
  bool setValue(int part, const ColumnDef &column, const QVariant &value);
  bool isChanged(int part, const ColumnDef &column) const;

  // Browse -> Edit for a record found; false otherwise.
  bool startEdit();
  // Any state -> Insert with the given values for each part (missing parts: none).
  void startInsert(const QVector<QVariantMap> &values);
  // Back to browse, the changes dropped (an insert leaves an empty record).
  void cancel();

  // Runs `before` (checks; the numbers of a new record are drawn there, once, so that every attempt
  // writes under the same key), writes every changed part in one write action, then `after`.
  // `inside` runs within each attempt's transaction before the writes (rows that belong with the
  // record, such as its change log): what it did is rolled back with the writes, and its refusal
  // rolls the transaction back. Saved: the record holds what was written and is in browse.
  // Otherwise nothing was written, or (Unreachable) it is not known yet, and the edit stays.
  SaveOutcome save(DbConnection &db, const QString &label, const Step &before = {}, const Step &after = {},
                   const Step &inside = {});
  // A save whose outcome is not known yet waits to be read back by the next save.
  bool outcomeUnknown() const { return pending_.state != RecordState::Browse; }

 private:
  struct Part {
    QVariantMap read;     // as read (write-only columns absent)
    QVariantMap current;  // as shown and changed
    QSet<QString> changed;
  };
  // What one attempt wrote: per part the columns and values, and for an edit the key as read.
  struct Written {
    RecordState state = RecordState::Browse;
    QVector<QVariantMap> values;
    QVector<QVariantMap> keys;
    qint64 session = 0;  // the server session the attempt ran on
  };
  bool declares(int part, const ColumnDef &column) const;
  Written attempt() const;
  // Whether the rows hold what `w` wrote; an inserted part's identity is taken into `w`.
  ReadBack readBack(DbConnection &db, const QString &label, Written &w) const;
  // The rows hold what `w` wrote: the record shows them as read, changes made since stay changes.
  void markStored(const Written &w);

  QVector<RecordPart> parts_;
  QVector<Part> rows_;
  Written pending_;
  RecordState state_ = RecordState::Browse;
  bool found_ = false;
};

}  // namespace drav
