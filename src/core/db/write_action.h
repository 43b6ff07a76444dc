#pragma once
// The one rule for writing: every operator action that changes the database runs as one
// transaction through RunWriteAction, and its outcome is reported as it really is.
//
// - The action's statements run between BEGIN and COMMIT. A statement that fails before the
//   COMMIT leaves nothing stored (the failed connection, or the ROLLBACK, undoes the transaction),
//   so the whole action may run again.
// - The transaction runs on one connection from BEGIN to COMMIT: when that connection is lost on
//   the way (a statement, the release of a prepared statement, a watch that cut it), the server
//   has rolled the transaction back and the query helper does not reconnect under it; the attempt
//   ends with nothing stored, even when the body did not notice.
// - A COMMIT whose reply is lost (the connection cut, the server slow past the read bound) leaves
//   the outcome unknown: the action's read-back looks at what it wrote (the stamp it set, the key
//   it chose, the row it inserted) once the database answers, and the action counts as stored
//   when it finds it. A COMMIT not found stored may still be running on the server: while the
//   server still holds the session it was sent on (looked at for a short grace), the outcome stays
//   unknown and is reported so, never tried again; once that session is gone, reading back tells
//   for good, and only then is the action tried again. A retry therefore never stores an action
//   twice. (A session the server does not name, as through ODBC, counts as gone: a retry then
//   meets the earlier COMMIT's locks, and when it finds nothing to change or its key taken, the
//   action is read back once more before that is reported.)
// - A database that does not answer ends the action after two silent steps in a row, each bounded
//   by the connection's read bound: the operator is told it is unreachable, not held.
// - Whatever goes outside the database (a signal to the dispatch server, a message, a notice on a
//   handset) is sent by the caller after an Applied outcome, never before the COMMIT.
#include "core/db/connection.h"
#include "core/db/query.h"
#include "core/db/server_session.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace drav {

enum class WriteOutcome {
  Applied,      // stored: the COMMIT answered, or reading back found the action stored
  NotApplied,   // the action found nothing to change (a guard matched no row): nothing stored
  Refused,      // the database refused a statement for good: nothing stored (the reason given)
  KeyTaken,     // a row the action inserts has a key another row holds: nothing stored
  Unreachable,  // the database did not answer, or the outcome could not be read back
};

struct WriteResult {
  WriteOutcome outcome = WriteOutcome::Unreachable;
  QString reason;  // the database's words for Refused and KeyTaken
  bool applied() const { return outcome == WriteOutcome::Applied; }
};

// What reading back an action whose COMMIT got no reply found.
enum class ReadBack {
  Applied,     // what the action writes is there
  NotApplied,  // it is not: the action may run again
  Unknown,     // the read failed
};

// The statements of one action, inside its transaction.
class WriteTransaction {
 public:
  WriteTransaction(DbConnection &db, const QString &label) : db_(db), label_(label) {}
  DbConnection &db() { return db_; }
  const Dialect dialect() const { return db_.dialect(); }

  // Runs one statement; false when it failed (the action then stops). rowsAffected, when given,
  // receives the rows the statement changed.
  bool exec(const QString &sql, const QVariantList &values = {}, int *rowsAffected = nullptr);
  // Runs a statement that returns one value (a key the server takes, a count); an invalid
  // QVariant when it failed or returned no row (ok() tells which).
  QVariant scalar(const QString &sql, const QVariantList &values = {});

  // The failure of the statement that stopped the action (None while every statement ran).
  DbFailure failure() const { return failure_; }
  const QString &reason() const { return reason_; }

 private:
  DbConnection &db_;
  QString label_;
  DbFailure failure_ = DbFailure::None;
  QString reason_;
};

// The body runs the action's statements through the transaction. It returns false to stop the
// action without storing anything: either a statement failed (the transaction's failure() tells
// how), or a guard found nothing to change (NotApplied).
using WriteBody = std::function<bool(WriteTransaction &)>;
using WriteReadBack = std::function<ReadBack(DbConnection &)>;

// Ends an open transaction without storing it. A connection that failed has already let go of it
// (the server rolls back what a lost connection left open).
void RollBackTransaction(DbConnection &db, const QString &label);

// Runs the action as above, trying again after a failure that left nothing stored, at most
// `attempts` times. The read-back may be empty for an action whose repetition does no harm.
WriteResult RunWriteAction(DbConnection &db, const QString &label, const WriteBody &body, const WriteReadBack &readBack,
                           int attempts = 3);

}  // namespace drav
