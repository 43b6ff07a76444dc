#pragma once
// The customer settlement's search on a connection: the two temporary tables of the search and
// the group list read from them, all in one transaction, so that a search cancelled or failed
// leaves the tables (and the lists read from them) of the search before it.
#include "accounting/logic/customer_settlement_search.h"
#include "core/db/connection.h"
#include "core/db/list_query.h"

#include <functional>

namespace drav {

// Fills the customers' table for the settlement company; false on a database error (the table is
// dropped again when no transaction holds it).
bool BuildTmpCustomer(DbConnection &connection, const SettlementContext &context);
// Fills the period's orders; false on a database error, as above.
bool BuildTmpOrder(DbConnection &connection, const SettlementContext &context, const QDate &start, const QDate &end,
                   bool detailAddress, OrderCopy copy = OrderCopy::Narrowed);

struct CustomerGroupsRequest {
  SettlementContext context;
  QDate start;
  QDate end;
  GroupListFilter filter;
  bool detailAddress = false;
  OrderCopy copy = OrderCopy::Narrowed;
  int attempts = 3;  // builds tried before the search gives up
};

enum class CustomerGroupsOutcome {
  Read,         // new tables, and the group list read from them
  Cancelled,    // the tables of the search before stay
  BuildFailed,  // every attempt failed to build the tables; those before stay
  ListFailed,   // the group list could not be read; the tables before stay
};

struct CustomerGroupsResult {
  CustomerGroupsOutcome outcome = CustomerGroupsOutcome::BuildFailed;
  ListRows groups;
  int attempts = 0;  // builds tried
};

// LoadCustomerGroups: builds both tables and reads the group list in one transaction; a failed
// build rolls back and is tried again, up to request.attempts times. `cancelled` is asked between
// the statements.
CustomerGroupsResult LoadCustomerGroups(DbConnection &connection, const CustomerGroupsRequest &request,
                                        const std::function<bool()> &cancelled);

}  // namespace drav
