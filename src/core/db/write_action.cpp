#include "core/db/write_action.h"

#include "core/db/outage.h"

namespace drav {

bool WriteTransaction::exec(const QString &sql, const QVariantList &values, int *rowsAffected) {
  DbQuery q(db_, label_);
  if (!q.exec(sql, values)) {
    failure_ = q.failure();
    reason_ = q.serverReason().isEmpty() ? q.errorText() : q.serverReason();
    return false;
  }
  if (rowsAffected) *rowsAffected = q.numRowsAffected();
  return true;
}

QVariant WriteTransaction::scalar(const QString &sql, const QVariantList &values) {
  DbQuery q(db_, label_);
  if (!q.exec(sql, values)) {
    failure_ = q.failure();
    reason_ = q.serverReason().isEmpty() ? q.errorText() : q.serverReason();
    return QVariant();
  }
  if (!q.next()) {
    if (!q.ok()) {
      failure_ = q.failure() == DbFailure::None ? DbFailure::Connection : q.failure();
      reason_ = q.errorText();
    }
    return QVariant();
  }
  return q.value(0);
}

namespace {

// Ends the transaction without storing it. A connection that failed has already let go of it
// (the server rolls back what a lost connection left open).
void rollBack(DbConnection &db, const QString &label) {
  if (!db.isOpen()) return;
  DbQuery q(db, label);
  q.exec(db.dialect().rollbackTransaction());
}

}  // namespace

WriteResult RunWriteAction(DbConnection &db, const QString &label, const WriteBody &body,
                           const WriteReadBack &readBack, int attempts) {
  WriteResult result;
  // Failed steps in a row that found the database not answering; two end the action.
  int silentSteps = 0;
  const auto databaseDown = [&silentSteps] {
    silentSteps = DatabaseUnreachable() ? silentSteps + 1 : 0;
    return silentSteps >= 2;
  };
  // A COMMIT got no reply and reading back did not find the action: a COMMIT the server was still
  // carrying out (a slow server) may have finished since. When the next try then finds its guard
  // matching nothing or its key taken, that may be this action's own earlier try: read back again
  // before saying so.
  bool commitUnknown = false;
  const auto ownEarlierTry = [&](WriteOutcome outcome) {
    if (!commitUnknown || !readBack) return outcome;
    switch (readBack(db)) {
      case ReadBack::Applied: return WriteOutcome::Applied;
      case ReadBack::Unknown: return WriteOutcome::Unreachable;
      case ReadBack::NotApplied: break;
    }
    return outcome;
  };
  for (int attempt = 0; attempt < attempts; ++attempt) {
    {
      DbQuery begin(db, label);
      if (!begin.exec(db.dialect().beginTransaction())) {
        if (begin.failure() == DbFailure::Refused) {
          result.outcome = WriteOutcome::Refused;
          result.reason = begin.serverReason();
          return result;
        }
        if (databaseDown()) break;
        continue;
      }
    }
    WriteTransaction tx(db, label);
    const bool done = body(tx);
    if (!done) {
      switch (tx.failure()) {
        case DbFailure::None:
          rollBack(db, label);
          result.outcome = ownEarlierTry(WriteOutcome::NotApplied);
          return result;
        case DbFailure::Refused:
          rollBack(db, label);
          result.outcome = WriteOutcome::Refused;
          result.reason = tx.reason();
          return result;
        case DbFailure::DuplicateKey:
          rollBack(db, label);
          result.outcome = ownEarlierTry(WriteOutcome::KeyTaken);
          if (result.outcome == WriteOutcome::KeyTaken) result.reason = tx.reason();
          return result;
        case DbFailure::Connection:
          // The transaction went with the connection: nothing of it is stored.
          rollBack(db, label);
          if (databaseDown()) {
            result.outcome = WriteOutcome::Unreachable;
            return result;
          }
          continue;
      }
    }
    DbQuery commit(db, label);
    if (commit.exec(db.dialect().commitTransaction())) {
      result.outcome = WriteOutcome::Applied;
      return result;
    }
    if (commit.failure() == DbFailure::Refused) {  // a deferred check or a serialization refusal
      rollBack(db, label);
      result.outcome = WriteOutcome::Refused;
      result.reason = commit.serverReason();
      return result;
    }
    // The COMMIT may have been carried out before its reply was lost: read back before anything
    // is reported or tried again.
    if (!readBack) {
      if (databaseDown()) break;
      continue;
    }
    const ReadBack found = readBack(db);
    if (found == ReadBack::Applied) {
      result.outcome = WriteOutcome::Applied;
      return result;
    }
    if (found == ReadBack::Unknown) {
      // Not knowing, the action is not run again: it might be stored twice.
      result.outcome = WriteOutcome::Unreachable;
      return result;
    }
    commitUnknown = true;
    if (databaseDown()) break;
  }
  result.outcome = WriteOutcome::Unreachable;
  return result;
}

}  // namespace drav
