#pragma once
// One record of a register window over one or two declared tables (a person's q_user row and a
// driver's q_user_ext row), read together and written together in one transaction.
//
// The record is shown (Browse), changed (Edit) or made (Insert). A save runs the window's step
// before the writes (checks, numbering) and the one after them (history), each returning an
// outcome; the buttons follow the state. An UPDATE applies only while the row still holds, in the
// columns it writes and in the part's stamp columns, what was read: a row another user changed
// meanwhile is refused and reported, and nothing of the record is written. A write-only column (a
// password) is never read and written only when a value was typed.
#include "core/db/connection.h"
#include "core/db/table_def.h"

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
  Refused,  // a step refused: nothing written, the record stays in edit
  Changed,  // another user changed a row meanwhile: nothing written
  Failed,   // a database error: nothing written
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

  // Runs `before`, writes every changed part in one transaction, then `after`. `inside` runs within
  // the transaction before the writes (numbers drawn from counters, set into the record): what it
  // did is rolled back with the writes, and its refusal rolls the transaction back. Saved: the
  // record holds what was written and is in browse. Otherwise nothing was written and the edit
  // stays (values `inside` set remain in the record, unsaved).
  SaveOutcome save(DbConnection &db, const QString &label, const Step &before = {}, const Step &after = {},
                   const Step &inside = {});

 private:
  struct Part {
    QVariantMap read;     // as read (write-only columns absent)
    QVariantMap current;  // as shown and changed
    QSet<QString> changed;
  };
  bool declares(int part, const ColumnDef &column) const;

  QVector<RecordPart> parts_;
  QVector<Part> rows_;
  RecordState state_ = RecordState::Browse;
  bool found_ = false;
};

}  // namespace drav
