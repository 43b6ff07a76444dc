#pragma once
// Text messages to mobile phones through the message sender (short pieces, long messages with a
// subject), the log of pieces sent on a company's SMS quota (q_SMS_h, q_company.f_sms_cnt), notices
// to the drivers' handsets (q_vacant_h) and the text of an order SMS from the company's template.
//
// Receiver and sender numbers reach the library as digits only; every cut counts code page 949
// bytes and never splits a character. Database errors never raise: the routine answers false.
#include "core/codes/code_tables.h"
#include "core/db/table_def.h"
#include "core/db/write_action.h"
#include "core/types/records.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace drav {

class DbConnection;
class TMsgSender;

// The pieces of an SMS on the quota: at most 80 bytes each, a character that would straddle the
// cut moving whole to the next piece.
QStringList SmsQuotaPieces(const QString &message);
// The pieces of an SMS sent in parts: at most 90 bytes each. The part from the first occurrence of
// the sender number on is kept for the end: joined to the last piece with "\r\n" when both fit in
// 90 bytes, else sent as a piece of its own.
QStringList SmsPartPieces(const QString &message, const QString &sender);

struct SmsLogged {
  QString message;
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  int custNo = 0;
  int drvNo = 0;
  QString receiver;
  QString sender;
  int orderNo = 0;
  bool checkQuota = true;
};

// Sends the message in 80-byte pieces on the company's quota. Before anything goes out, one
// action counts the pieces off the quota and logs one q_SMS_h row per piece (the whole message's
// first 160 bytes): with checkQuota (and a company other than "0000") only when the quota holds
// every piece, in one guarded statement, else "사용가능한 SMS가 없습니다." is shown and nothing is
// sent; without the check the quota gives what it has, up to the pieces. The quota never goes
// below 0. The pieces go out only once that action is stored; a piece the library refuses ends the
// message there, and the pieces not sent are given back to the quota and taken out of the log (one
// action again). A database that does not answer sends nothing (its notice is the outage one).
// True when every piece went out.
bool SendSmsAndLog(DbConnection &db, TMsgSender &sender, const SmsLogged &sms);

// The company's remaining SMS count (q_company.f_sms_cnt); 0 when it cannot be read.
int GetSmsCount(DbConnection &db, const QString &comNo, const QString &comsNo);

// Sends the message in 90-byte pieces, 1 ms apart; the result of the last piece (true when the
// library answered 1).
bool SendSmsInParts(TMsgSender &sender, const QString &message, const QString &receiver, const QString &from);
// One long message; true when the library answered 1.
bool SendLmsMessage(TMsgSender &sender, const QString &subject, const QString &message, const QString &receiver,
                    const QString &from);

// Audience of a notice (f_up_cd).
inline const QString kNoticeCustomers = QStringLiteral("01");
inline const QString kNoticeOneDriver = QStringLiteral("02");
inline const QString kNoticeAllHandsets = QStringLiteral("03");
inline const QString kNoticeGroupCompanies = QStringLiteral("05");

struct DriverNotice {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  QString userNo;
  QString userName;
  int drvNo = 0;  // 99 or less: a notice to every driver (NULL)
  QString title;  // cut to 50 bytes
  QString text;   // cut to 999 bytes
  QString audience;
};
// Inserts one q_vacant_h row numbered from the locked counter (svr_get_vacant_no), as one write
// action: the number is taken before the row is written, so that a row whose COMMIT got no reply is
// looked up by it and never written twice. True when the row was stored.
bool AddDriverNotice(DbConnection &db, const DriverNotice &notice);
// A new notice number from the locked counter; 0 when the database gave none (`outcome` tells why:
// NotApplied no number, Refused, Unreachable). Taken again after a lost reply, a number is only
// skipped.
int TakeNoticeNumber(DbConnection &db, WriteOutcome *outcome = nullptr);
// The INSERT of the notice under `number`, dated now, for a caller that writes it in a transaction
// together with the change it tells of.
BoundSql DriverNoticeInsert(const DriverNotice &notice, int number);
// Whether the notice numbered `number` is stored (reading back a COMMIT whose reply was lost).
ReadBack ReadBackDriverNotice(DbConnection &db, int number);
// A notice of the signed-in user `user` of the own company `own` (the first of the company list) to
// one driver.
DriverNotice NoticeToDriver(int drvNo, const QString &title, const QString &text, const TUser_Info &user,
                            const TCom_Info &own);
// The notice telling a driver that an order he had is cancelled; `field` gives an order column's
// trimmed text.
QString OrderCancelNoticeText(const std::function<QString(const char *column)> &field);

// The parts of an order SMS built from the company's template (q_SMS_txt_define) of the order's
// type.
struct SmsTextParts {
  QString items;        // payment, amount, order type, box, vehicle, company name
  QString customer;     // "의)" ...
  QString start;        // "출)" ...
  QString destination;  // "도)" ...
  QString senderPhone;
  QString whole;
};
// The order columns an SMS template may name, as the order is read for it.
const QVector<ColumnDef> &SmsOrderColumns();
// Fills parts when the order and the template are found; otherwise parts stay as they were. Code
// names come from `codes`; the sender's phone is the order company's, else `ownTel` (the own
// company's phone).
void BuildSmsText(DbConnection &db, int orderNo, const QString &comNo, const QString &comsNo, bool withCustomer,
                  bool withStart, bool withDestination, const CodeTable &codes, const QString &ownTel,
                  SmsTextParts &parts);

}  // namespace drav
