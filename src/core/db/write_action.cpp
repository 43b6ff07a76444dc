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

void RollBackTransaction(DbConnection &db, const QString &label) {
  if (!db.isOpen()) {
    // The connection went, and with it the transaction.
    db.setInTransaction(false);
    return;
  }
  DbQuery q(db, label);
  q.exec(db.dialect().rollbackTransaction());
}

namespace {

// How long an unanswered COMMIT's session is waited for to end before the outcome is reported
// unknown.
constexpr int kCommitGraceMs = 700;

// The outcome of an attempt that found nothing to change or its key taken, after an earlier
// attempt whose COMMIT is in doubt was read back once more.
WriteOutcome afterAll(ReadBack earlier, WriteOutcome otherwise) {
  if (earlier == ReadBack::Applied) return WriteOutcome::Applied;
  if (earlier == ReadBack::Unknown) return WriteOutcome::Unreachable;
  return otherwise;
}

}  // namespace

WriteResult RunWriteAction(DbConnection &db, const QString &label, const WriteBody &body, const WriteReadBack &readBack,
                           int attempts) {
  WriteResult result;
  // Failed steps in a row that found the database not answering; two end the action.
  int silentSteps = 0;
  const auto databaseDown = [&silentSteps] {
    silentSteps = DatabaseUnreachable() ? silentSteps + 1 : 0;
    return silentSteps >= 2;
  };
  // An earlier attempt's COMMIT went unanswered and was not found stored: it may still have been
  // running on the server (a slow server carries on after the client gave up). An attempt that then
  // finds nothing to change or its key taken has waited on that transaction's locks, so reading
  // back once more tells whether the earlier attempt was stored after all.
  bool commitInDoubt = false;
  const auto storedAfterAll = [&] { return commitInDoubt && readBack ? readBack(db) : ReadBack::NotApplied; };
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
    bool done = body(tx);
    DbFailure failure = tx.failure();
    // A connection lost inside the transaction took it along, whether or not the body saw it (a
    // statement that failed keeps its own account of the failure).
    if (db.transactionLost() && (done || failure == DbFailure::None)) {
      done = false;
      failure = DbFailure::Connection;
    }
    if (!done) {
      switch (failure) {
        case DbFailure::None:
          RollBackTransaction(db, label);
          result.outcome = afterAll(storedAfterAll(), WriteOutcome::NotApplied);
          return result;
        case DbFailure::Refused:
          RollBackTransaction(db, label);
          result.outcome = WriteOutcome::Refused;
          result.reason = tx.reason();
          return result;
        case DbFailure::DuplicateKey:
          RollBackTransaction(db, label);
          result.outcome = afterAll(storedAfterAll(), WriteOutcome::KeyTaken);
          if (result.outcome == WriteOutcome::KeyTaken) result.reason = tx.reason();
          return result;
        case DbFailure::Connection:
          // The transaction went with the connection: nothing of it is stored.
          RollBackTransaction(db, label);
          if (databaseDown()) {
            result.outcome = WriteOutcome::Unreachable;
            return result;
          }
          continue;
      }
    }
    const qint64 session = db.serverSessionId();
    DbQuery commit(db, label);
    if (commit.exec(db.dialect().commitTransaction())) {
      result.outcome = WriteOutcome::Applied;
      return result;
    }
    if (commit.failure() == DbFailure::Refused) {  // a deferred check or a serialization refusal
      RollBackTransaction(db, label);
      result.outcome = WriteOutcome::Refused;
      result.reason = commit.serverReason();
      return result;
    }
    // The COMMIT may have been carried out before its reply was lost: read back before anything
    // is reported or tried again.
    commitInDoubt = true;
    if (!readBack) {
      if (databaseDown()) break;
      continue;
    }
    ReadBack found = readBack(db);
    if (found == ReadBack::NotApplied) {
      // Not there yet. The COMMIT may still be carried out while its session lasts; once that is
      // over, what it stored is there to read.
      if (AwaitSessionEnd(db, session, kCommitGraceMs) != ServerSession::Gone) {
        result.outcome = WriteOutcome::Unreachable;
        return result;
      }
      found = readBack(db);
    }
    if (found == ReadBack::Applied) {
      result.outcome = WriteOutcome::Applied;
      return result;
    }
    if (found == ReadBack::Unknown) {
      // Not knowing, the action is not run again: it might be stored twice.
      result.outcome = WriteOutcome::Unreachable;
      return result;
    }
    if (databaseDown()) break;
  }
  result.outcome = WriteOutcome::Unreachable;
  return result;
}

}  // namespace drav
