#pragma once
// A read that decides whether a write goes ahead must tell "the database said so" from "the
// database did not answer". A read that failed on a connection merely dropped (the server or the
// network closed it) is made once more on a fresh one; a database that does not answer (the outage
// notice tells the operator) or a read refused for good is not asked again.
#include "core/db/outage.h"
#include "core/db/query.h"

namespace drav {

// The failure of a query whose exec or next() failed (a next() that failed mid-rows counts as a
// lost connection).
inline DbFailure FailureOf(const DbQuery &q) {
  return q.failure() == DbFailure::None ? DbFailure::Connection : q.failure();
}

// Runs a statement and steps to its first row: true when it was read, `row` telling whether a row
// came; on a failure false, with `failure` set.
inline bool ReadFirstRow(DbQuery &q, const QString &sql, const QVariantList &values, DbFailure &failure, bool &row) {
  row = false;
  if (!q.exec(sql, values)) {
    failure = FailureOf(q);
    return false;
  }
  row = q.next();
  if (!row && !q.ok()) {
    failure = FailureOf(q);
    return false;
  }
  return true;
}

// Runs `read` (bool(DbFailure &failure): true when it read, a missing row included; on a failure it
// sets `failure`) and, after a dropped connection, once more. True when a look read.
template <typename Read>
bool ReadOnceMore(Read &&read) {
  DbFailure failure = DbFailure::None;
  if (read(failure)) return true;
  if (failure != DbFailure::Connection || DatabaseUnreachable()) return false;
  failure = DbFailure::None;
  return read(failure);
}

}  // namespace drav
