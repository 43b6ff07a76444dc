/*
 * Runs the search's statements on a connection and reads the group list from the tables they fill.
 * LoadCustomerGroups rebuilds both temporary tables and reads the list inside one transaction, so
 * a failed or cancelled search can roll back to the tables that stood before. A failed begin or
 * build is tried again, a failed read or commit is not. The two public build functions share the
 * helpers but start no transaction and cannot be cancelled.
 */
#include "accounting/logic/customer_settlement_tables.h"

#include "core/db/query.h"

namespace drav {

namespace {

bool RunStatements(DbConnection &connection, const QList<SettlementStatement> &statements, const QString &table,
                   const std::function<bool()> &cancelled) {
  for (const SettlementStatement &s : statements) {
    // Cancellation is asked before each statement, not during one, and a negative result from
    // ExecSql counts as failure.
    if ((cancelled && cancelled()) || ExecSql(connection, s.label, s.sql, s.values) < 0) {
      // Outside a transaction the half-filled table goes; inside one the rollback takes it.
      if (!connection.inTransaction())
        ExecSql(connection, s.label, QStringLiteral(" drop table %1 ").arg(connection.dialect().temporaryTable(table)));
      return false;
    }
  }
  return true;
}

bool BuildCustomers(DbConnection &c, const SettlementContext &context, const std::function<bool()> &cancelled) {
  return RunStatements(c, TmpCustomerStatements(c.dialect(), context), kTmpCustomer, cancelled);
}

bool BuildOrders(DbConnection &c, const CustomerGroupsRequest &r, const std::function<bool()> &cancelled) {
  return RunStatements(c, TmpOrderStatements(c.dialect(), r.context, r.start, r.end, r.detailAddress, r.copy),
                       kTmpOrder, cancelled);
}

void Rollback(DbConnection &c) {
  // Does nothing when the failure has already ended the transaction.
  if (c.inTransaction()) ExecSql(c, QStringLiteral("고객정산"), c.dialect().rollbackTransaction());
}

}  // namespace

bool BuildTmpCustomer(DbConnection &connection, const SettlementContext &context) {
  return BuildCustomers(connection, context, {});
}

bool BuildTmpOrder(DbConnection &connection, const SettlementContext &context, const QDate &start, const QDate &end,
                   bool detailAddress, OrderCopy copy) {
  // BuildOrders reads just the five fields set here, so the request's other fields keep their
  // defaults.
  CustomerGroupsRequest r;
  r.context = context;
  r.start = start;
  r.end = end;
  r.detailAddress = detailAddress;
  r.copy = copy;
  return BuildOrders(connection, r, {});
}

CustomerGroupsResult LoadCustomerGroups(DbConnection &c, const CustomerGroupsRequest &request,
                                        const std::function<bool()> &cancelled) {
  CustomerGroupsResult result;
  result.groups = ListRows(kGroupListFields);
  // A refused statement of a build leaves the session, so that the ROLLBACK gives the tables before
  // back.
  struct KeepSession {
    DbConnection &c;
    bool was;
    // Restores the former setting on every return below. The flag is saved in keep before it is
    // set to true.
    ~KeepSession() { c.setKeepSessionOnRefusal(was); }
  } keep{c, c.keepsSessionOnRefusal()};
  c.setKeepSessionOnRefusal(true);
  const auto stop = [&cancelled] { return cancelled && cancelled(); };
  const QString label = QStringLiteral("고객정산");
  // A request for 0 attempts still makes one. If the first build fails and the second succeeds,
  // result.attempts is 2.
  for (int attempt = 1; attempt <= qMax(1, request.attempts); ++attempt) {
    if (stop()) {
      result.outcome = CustomerGroupsOutcome::Cancelled;
      return result;
    }
    result.attempts = attempt;
    if (ExecSql(c, label, c.dialect().beginTransaction()) < 0) continue;
    if (!BuildCustomers(c, request.context, cancelled) || !BuildOrders(c, request, cancelled)) {
      Rollback(c);
      // A build also returns false when cancelled, so this is asked before another attempt is
      // spent.
      if (stop()) {
        result.outcome = CustomerGroupsOutcome::Cancelled;
        return result;
      }
      continue;
    }
    ListRows rows;
    const bool read =
        !stop() && ReadListRows(c, GroupListStatement(c.dialect(), request.context, request.filter), rows);
    // A cancellation that arrives during the read discards the rows even if the read succeeded.
    if (!read || stop()) {
      Rollback(c);
      result.outcome = stop() ? CustomerGroupsOutcome::Cancelled : CustomerGroupsOutcome::ListFailed;
      return result;
    }
    if (ExecSql(c, label, c.dialect().commitTransaction()) < 0) {
      // Not stored: the connection's tables are those before, or gone with the connection.
      result.outcome = CustomerGroupsOutcome::ListFailed;
      return result;
    }
    result.outcome = CustomerGroupsOutcome::Read;
    // Set after the commit, so the other outcomes leave groups as the empty list with its field
    // names.
    result.groups = rows;
    return result;
  }
  result.outcome = CustomerGroupsOutcome::BuildFailed;
  return result;
}

}  // namespace drav
