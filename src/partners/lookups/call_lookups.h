#pragma once
// Look-ups that turn an incoming call into the member company it was dialled for and the driver
// who is calling. Both run on the function connection; a database error closes it (the next use
// reconnects) and gives the miss values. Neither shows a message.
#include "core/db/connection.h"

#include <QString>

namespace drav {

// The member company a call centre's dialled number belongs to (q_cid_dnis, by the call centre's
// company code and the dialled number as stored): its f_com_no, trimmed. Empty when there is no
// such row or on a database error.
QString GetDnisCompany(DbConnection &db, const QString &callComNo, const QString &dnis);

// The registered driver calling from the number (svr_drv_cid_chek2): the first row's driver
// number, trimmed user ID and trimmed name, true. No row: "0", "0", "*", false. A database error:
// number "0", name empty (the ID as passed in) and false.
bool FindDriverByCid(DbConnection &db, QString &drvNo, QString &drvId, QString &drvName, const QString &callerNo);

}  // namespace drav
