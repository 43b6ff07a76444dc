/*
 * Runs a query through ReadOnceMore and keeps a failed read apart from a missing row in its
 * answer.
 */
#include "people/logic/register_checks.h"

#include "core/db/read_once_more.h"

namespace drav {

CheckAnswer AskForRow(DbConnection &db, const QString &label, const QString &sql, const QVariantList &values,
                      const std::function<void(const DbQuery &)> &row) {
  bool found = false;
  const bool read = ReadOnceMore([&](DbFailure &failure) {
    DbQuery q(db, label);
    if (!ReadFirstRow(q, sql, values, failure, found)) return false;
    // The callback may be empty; it runs only for a found row.
    if (found && row) row(q);
    return true;
  });
  if (!read) return CheckAnswer::Unread;
  return found ? CheckAnswer::Yes : CheckAnswer::No;
}

}  // namespace drav
