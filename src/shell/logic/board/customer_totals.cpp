/*
 * Counts orders and sums their charges over q_process_h and q_process_hx in one statement, and
 * formats the two results for display. The caller's WHERE fragment is reused for both tables, and
 * its values travel with the text so that marks and values stay in step.
 */
#include "shell/logic/board/customer_totals.h"

#include "core/db/connection.h"
#include "core/db/query.h"
#include "shell/logic/board/board_cells.h"

namespace drav {

std::optional<CustomerTotals> LoadCustomerTotals(DbConnection &db, const SqlFragment &where) {
  if (where.isEmpty()) return std::nullopt;
  const Dialect d = db.dialect();
  // One statement over both tables; the WHERE's values are bound once for each.
  auto part = [&](const QString &table) {
    // The fragment must bring its own WHERE keyword and leading blank, because it directly follows
    // the table name and is extended with AND. For values x, y the full binding order is x, y, 04,
    // x, y, 04.
    SqlFragment s{
        QStringLiteral("SELECT COUNT(f_no) AS cnt, SUM(f_cust_tot_amt) AS tot FROM %1%2").arg(table, d.noLock()), {}};
    s += where;
    s += SqlFragment{QStringLiteral(" AND f_status <> ?"), {QStringLiteral("04")}};
    return s;
  };
  SqlFragment st{QStringLiteral("SELECT SUM(cnt) AS cnt, SUM(tot) AS tot FROM ("), {}};
  st += part(QStringLiteral("q_process_h"));
  // Plain UNION would merge equal rows: two tables with 3 orders and 9000 each would total 3
  // instead of 6.
  st += QStringLiteral(" UNION ALL ");
  st += part(QStringLiteral("q_process_hx"));
  st += QStringLiteral(") a");
  DbQuery q(db, QStringLiteral("ShowCustomerTotals"));
  if (!q.exec(st.sql, st.values) || !q.next()) return std::nullopt;
  return CustomerTotals{q.toInt64(QStringLiteral("cnt")), q.toInt64(QStringLiteral("tot"))};
}

bool CustomerTotalsExcepted(const QString &ownComNo, const QStringList &exceptCompanies) {
  const QString own = ownComNo.trimmed();
  // Without this test a blank own number would match a blank list entry.
  if (own.isEmpty()) return false;
  for (const QString &c : exceptCompanies)
    if (c.trimmed() == own) return true;
  return false;
}

QString CustomerCountText(qint64 count) { return AmountWithSeparators(count) + QStringLiteral("건"); }

QString CustomerAmountText(qint64 amount) { return AmountWithSeparators(amount) + QStringLiteral("원"); }

}  // namespace drav
