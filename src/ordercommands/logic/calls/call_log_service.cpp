/*
 * Forwards the service's append to the free function and installs the one object that does so.
 */
#include "ordercommands/logic/calls/call_log_service.h"

#include "ordercommands/logic/calls/inbound_call_log.h"

namespace drav {

int DbInboundCallLog::AppendInboundCall(DbConnection &db, const QString &company, const QString &line,
                                        const QString &callerNo, const QString &dialled, const QString &dialled2,
                                        int customerNo, const QString &customerName, int driverNo,
                                        const QString &driverId, const QString &driverName) {
  // The qualifier reaches the free function; without it the member would call itself.
  return drav::AppendInboundCall(db, company, line, callerNo, dialled, dialled2, customerNo, customerName, driverNo,
                                 driverId, driverName);
}

void RegisterOrderCommandServices() {
  // Static, so the installed pointer stays valid after this returns.
  static DbInboundCallLog log;
  Services().callLog = &log;
}

}  // namespace drav
