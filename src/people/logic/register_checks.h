#pragma once
// The checks the register saves make before they write read the database: whether a number or a
// name is taken, whether a password is stored, whether a driver holds an order. Each tells three
// answers apart: no, yes, and not read (the database did not answer, or refused the read). A save
// whose check could not read stops as an outage, with the connection-failure notice: never with the
// check's refusal, which would tell the operator about his input what the database never said.
#include "core/db/connection.h"
#include "core/db/record_editor.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace drav {

class DbQuery;

enum class CheckAnswer { No, Yes, Unread };

// Runs the check's statement, once more after a dropped connection: Yes when it gives a row (read
// by `row` when given), No when it gives none, Unread when it could not be read.
CheckAnswer AskForRow(DbConnection &db, const QString &label, const QString &sql, const QVariantList &values,
                      const std::function<void(const DbQuery &)> &row = {});

// The outcome of a save stopped by a check or a number request that could not read: nothing
// written, no text of its own (the window shows the connection-failure notice).
inline SaveOutcome UnreadOutcome() { return {SaveResult::Unreachable, QString()}; }

// A register's save result whose record did not reach the database (not known whether it was
// written; the record's next save reads it back first): said by the connection-failure notice
// (`unreachable`), not by a text.
template <typename Result>
Result &SaidAsOutage(Result &r) {
  if (r.outcome.result == SaveResult::Unreachable) {
    r.unreachable = true;
    r.outcome.message.clear();
  }
  return r;
}

}  // namespace drav
