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

// A customer of company comNo (its first 4 characters, branch "100") whose mobile or telephone
// number, as stored or with its dashes removed, is the caller's number; the highest customer
// number wins. No row: "0", "*", false; a database error: "0", empty name, false.
bool FindCustomerByPhone(DbConnection &db, QString &custNo, QString &custName, const QString &callerNo,
                         const QString &comNo);

// The same search over the customers' extra numbers (q_tel_h). No row also sets the marker to "*";
// a hit leaves it as it was.
bool FindCustomerByExtraTel(DbConnection &db, QString &custNo, QString &custName, QString &marker,
                            const QString &callerNo, const QString &comNo);

// The latest current order (highest f_no) whose driver telephone is the phone, trimmed, taken in by
// one of the companies in view (ShownKeys): driver number, ID, name and order number. Miss or
// error: "0", "0", empty, 0 and false.
bool FindLastOrderByDriverTel(DbConnection &db, const QString &drvPhone, QString &drvNo, QString &drvId,
                              QString &drvName, int &orderNo);

}  // namespace drav
