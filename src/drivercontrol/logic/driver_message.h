#pragma once
// The rules of the driver message panel (Tframe_DrvSendMsg) without its widgets: the sender
// companies offered, the notice to drivers' handsets (one driver, every driver of the sender, the
// waiting drivers of one vehicle kind), the driver search and the stored message texts
// (q_PDA_MSG_bank). Typed text always reaches the database as bound values.
#include "core/db/table_def.h"
#include "core/types/records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

class DbConnection;
class Dialect;

// ---- senders -----------------------------------------------------------------------------------

// One item of the sender combo ("발신번호").
struct MessageSender {
  QString key;    // company code and branch code, 7 characters
  QString label;  // company name "-" branch name
  QString phone;  // f_tel
  int smsCount = 0;
};
// The companies of the list in order, the "--전체--" entry (element 1) left out: item k is element
// 0 for k = 0 and element k + 1 otherwise.
QList<MessageSender> MessageSenders(const QVector<TCom_Info> &companies);
// The item a company index of the main window's list selects: index - 1 for an index from 2 up to
// the number of items, the own company (0) otherwise ("--전체--" included).
int SenderItemOfCompanyIndex(int companyIndex, int itemCount);
// The text shown for an item: its phone, " :" and its label.
QString SenderItemText(const MessageSender &sender);
// "SMS 잔고가 부족합니다.[<label>]": the SMS balance of the sender is used up.
QString SmsBalanceMessage(const MessageSender &sender);

// The receiver number a panel opens with: the one given, else the driver's PDA number, else his
// mobile number.
QString DefaultReceiver(const QString &given, const QString &pda, const QString &hp);

// The title a notice is sent with: the trimmed title, or when it is empty the first 20 bytes
// (code page 949) of the trimmed text, never half a Korean character.
QString NoticeTitleOf(const QString &title, const QString &text);

// ---- notices to handsets -----------------------------------------------------------------------

// The vehicle kinds of the combo, in its order.
enum class NoticeVehicleKind { All = 0, Motorcycle, Car, Subway, Other };
// "--전체--", "오토바이", "차량", "지하철", "기타".
QStringList NoticeVehicleKindNames();

struct PdaNoticeRequest {
  int chosenDrvNo = 0;      // below 100: no driver
  bool allDrivers = false;  // "소속기사전체"
  NoticeVehicleKind kind = NoticeVehicleKind::All;
  bool allComSelected = false;  // "--전체--" chosen in the main window
  TCom_Info own;                // element 0 of the company list
  TCom_Info sender;             // the sender's entry of the company list
  QStringList shownKeys;        // own company and the members in view (7-character keys)
  QString userNo;
  QString userName;
  QString title;
  QString text;
};

struct PdaNoticeOutcome {
  enum class Result {
    NoDriver,  // "메시지를 전송할 기사가 선택되지 않았습니다." (the text takes the focus)
    NoText,    // "내용을 입력하세요." (the text takes the focus)
    Sent,      // every row stored: the panel closes
    Failed,    // a row not stored, or the drivers not read: the standard failure text, panel kept
  };
  Result result = Result::Failed;
  bool perKind = false;  // the waiting drivers of one kind were listed
  int listed = 0;        // drivers listed (per kind)
  int stored = 0;        // rows stored
  int drvNo = 0;         // the driver of the single row (0: none)
  QString upCd;          // "02" or "03"
};

// The notice kind of the row to every driver of the sender: "03" (every handset of the writer's
// scope) while "--전체--" is chosen and the sender is the system company, a work-group master or a
// call centre; "02" otherwise.
QString AllDriversNoticeKind(bool allComSelected, int senderRole);

// The sender's clocked-in working drivers of one kind (not All), scoped as the main window's choice
// and the own company's role say.
BoundSql WaitingDriversStatement(const PdaNoticeRequest &request, const Dialect &dialect);

// Checks the request and writes its rows through AddDriverNotice.
PdaNoticeOutcome SendPdaNotice(DbConnection &db, const PdaNoticeRequest &request);
// The text to show for an outcome: the check's message, the count of a kind's drivers written
// ("총 N명의 기사에게 메시지를 전송했습니다.", N the rows stored), the failure text; empty for a
// single row sent.
QString PdaNoticeMessage(const PdaNoticeOutcome &outcome);

// ---- the chosen driver -------------------------------------------------------------------------

struct MessageDriver {
  int drvNo = 0;  // 0: none
  QString name;
  QString userId;
  QString hp;
  QString pda;
};
// "ID / 이름 (번호)".
QString MessageDriverLine(const MessageDriver &driver);
// Reads the driver; a number below 100 or no such driver gives none. False on a database error.
bool ReadMessageDriver(DbConnection &db, int drvNo, MessageDriver &driver);

// ---- driver search -----------------------------------------------------------------------------

struct MessageDriverSearch {
  QString text;
  TCom_Info own;
  QStringList shownKeys;
};
// The active drivers of active companies within the own company's reach that the text finds: "/"
// and a name part, a name's beginning, a user ID's beginning, or an ID of one letter followed by
// the text's digits.
BoundSql MessageDriverSearchStatement(const MessageDriverSearch &search, const Dialect &dialect);

struct MessageDriverRow {
  int drvNo = 0;
  QString userId;
  QString name;
  QString carName;
  QString hp;
  QString pda;
  qint64 account = 0;  // f_drv_account
  QString nowCd;
};
struct MessageDriverRows {
  bool ok = false;
  QList<MessageDriverRow> rows;
};
MessageDriverRows SearchMessageDrivers(DbConnection &db, const MessageDriverSearch &search);

// ---- stored messages ---------------------------------------------------------------------------

struct BankMessage {
  int idx = 0;
  QString text;
};
struct BankMessages {
  bool ok = false;
  QList<BankMessage> rows;  // newest first
};
BankMessages LoadBankMessages(DbConnection &db, const QString &comNo, const QString &comsNo);
// Stores a text for the company; false on an empty text or a database error.
bool AddBankMessage(DbConnection &db, int grpNo, const QString &comNo, const QString &comsNo, const QString &text);
bool DeleteBankMessage(DbConnection &db, int idx);

}  // namespace drav
