#pragma once
// The received-call log: one row of q_in_tel_hT per call the caller-ID receivers took.
#include "core/db/connection.h"

#include <QString>

namespace drav {

// Appends a received call (svr_Append_InTelT2) for branch "100" of the company, dated with the
// clock's today and time. line is the channel (trimmed, cut to 10 bytes), callerNo the caller's
// number (cut to 20 bytes), dialled and dialled2 the extension and the trunk. Returns the new
// call number, 0 when the database gave none or on a database error (no message).
int AppendInboundCall(DbConnection &db, const QString &company, const QString &line, const QString &callerNo,
                      const QString &dialled, const QString &dialled2, int customerNo, const QString &customerName,
                      int driverNo, const QString &driverId, const QString &driverName);

}  // namespace drav
