#pragma once
// The received-call log as the shell's InboundCallLog service, installed once at start (src/app).
#include "core/services/services.h"

namespace drav {

// q_in_tel_hT through AppendInboundCall.
class DbInboundCallLog : public InboundCallLog {
 public:
  int AppendInboundCall(DbConnection &db, const QString &company, const QString &line, const QString &callerNo,
                        const QString &dialled, const QString &dialled2, int customerNo, const QString &customerName,
                        int driverNo, const QString &driverId, const QString &driverName) override;
};

void RegisterOrderCommandServices();

}  // namespace drav
