#include "core/messages/sms_notices.h"

#include "core/address/address_helpers.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/orders/order_row.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "platform/msg_sender.h"

#include <QLocale>
#include <QThread>

#include <algorithm>

namespace drav {

namespace {

// Cuts text into pieces of at most maxBytes, whole characters only.
QStringList cutPieces(QString rest, int maxBytes) {
  QStringList pieces;
  while (!rest.trimmed().isEmpty()) {
    if (Cp949Length(rest) <= maxBytes) {
      pieces << rest;
      break;
    }
    const QString piece = TruncateMbcs(rest, maxBytes);
    if (piece.isEmpty()) break;  // cannot happen with maxBytes >= 2
    pieces << piece;
    rest = rest.mid(piece.size());
  }
  return pieces;
}

}  // namespace

QStringList SmsQuotaPieces(const QString &message) { return cutPieces(message.trimmed(), 80); }

QStringList SmsPartPieces(const QString &message, const QString &sender) {
  QString head = message;
  QString tail;
  const QString number = sender.trimmed();
  if (!number.isEmpty()) {
    const qsizetype at = message.indexOf(number);
    if (at >= 0) {
      head = message.left(at);
      tail = message.mid(at);
    }
  }
  QStringList pieces = cutPieces(head.trimmed(), 90);
  if (tail.isEmpty()) return pieces;
  if (!pieces.isEmpty() && Cp949Length(pieces.last()) + 2 + Cp949Length(tail) <= 90)
    pieces.last() += QStringLiteral("\r\n") + tail;
  else
    pieces << TruncateMbcs(tail, 90);
  return pieces;
}

namespace {

const QString kSmsLabel = QStringLiteral("SendSmsAndLog");

// The log rows of one message: one per piece, all alike (each holds the message's first 160
// bytes), told from the rows of other messages by their columns, the time to the second included.
// The date and time are taken once, before the first try, so that every try writes the same rows.
struct SmsLogRows {
  QVariantList values;  // the columns of kLogColumns, in order
  QString comNo;
  QString comsNo;
};

const QString kLogColumns =
    QStringLiteral("f_com_no, f_coms_no, f_GRP_NO, f_date, f_time, f_cust_no, f_drv_no, f_cust_hp, f_ord_no, f_msg");
const QString kLogMatch = QStringLiteral(
    "f_com_no = ? AND f_coms_no = ? AND f_GRP_NO = ? AND f_date = ? AND f_time = ? AND f_cust_no = ?"
    " AND f_drv_no = ? AND f_cust_hp = ? AND f_ord_no = ? AND f_msg = ?");

// Takes the company's row (and waits for whoever holds it) without changing it.
const QString kHoldCompany =
    QStringLiteral("UPDATE q_company SET f_sms_cnt = f_sms_cnt WHERE f_com_no = ? AND f_coms_no = ?");

bool insertLogRows(WriteTransaction &tx, const SmsLogRows &log, int count) {
  const QString sql = QStringLiteral("INSERT INTO q_SMS_h (%1) VALUES (%2)")
                          .arg(kLogColumns, Dialect::placeholders(static_cast<int>(log.values.size())));
  for (int i = 0; i < count; ++i)
    if (!tx.exec(sql, log.values)) return false;
  return true;
}

// Reads back an action on the quota whose COMMIT got no reply: the rows of the message in the
// log, or -1 when the database did not answer. It first waits for the company's row: the action
// holds that row until it ends, so an action still committing on a connection the client gave up
// on is stored or undone before its rows are counted.
int countLogRowsAfterAction(DbConnection &db, const SmsLogRows &log) {
  if (ExecSql(db, kSmsLabel, kHoldCompany, {log.comNo, log.comsNo}) < 0) return -1;
  DbQuery q(db, kSmsLabel);
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_SMS_h WHERE ") + kLogMatch, log.values) || !q.next())
    return -1;
  return q.toInt(QStringLiteral("n"));
}

}  // namespace

int GetSmsCount(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("GetSmsCount"));
  if (!q.exec(QStringLiteral("SELECT f_sms_cnt FROM q_company%1 WHERE f_com_no = ? AND f_coms_no = ?")
                  .arg(q.dialect().noLock()),
              {comNo, comsNo}) ||
      !q.next())
    return 0;
  return q.toInt(QCompany::f_sms_cnt.name);
}

bool SendSmsAndLog(DbConnection &db, TMsgSender &sender, const SmsLogged &sms) {
  const QStringList pieces = SmsQuotaPieces(sms.message);
  if (pieces.isEmpty()) return false;
  const int n = static_cast<int>(pieces.size());
  const bool checked = sms.checkQuota && sms.comNo != QLatin1String("0000");
  SmsLogRows log;
  log.comNo = sms.comNo;
  log.comsNo = sms.comsNo;
  log.values << sms.comNo << sms.comsNo << sms.grpNo << Clock::todayText() << Clock::timeText() << sms.custNo
             << sms.drvNo << sms.receiver.trimmed() << sms.orderNo << TruncateMbcs(sms.message, 160);
  const QString takeSql = QStringLiteral(
      "UPDATE q_company SET f_sms_cnt = f_sms_cnt - ? WHERE f_com_no = ? AND f_coms_no = ? AND f_sms_cnt >= ?");

  // The quota is taken and the pieces logged in one action before anything goes out; the guard
  // on the count keeps it from going below 0 whatever other workstations send at the same time.
  int taken = 0;  // pieces counted off the quota by the try that was stored
  const WriteBody take = [&](WriteTransaction &tx) {
    taken = 0;
    if (checked) {
      int rows = 0;
      if (!tx.exec(takeSql, {n, sms.comNo, sms.comsNo, n}, &rows)) return false;
      if (rows == 0) return false;  // not enough left for the whole message
      taken = n;
    } else {
      // Sent without the check: the quota gives what it has, up to the pieces sent. The company's
      // row is held from here to the end of the action, so the count read is the one changed, and
      // so reading back waits for this action also when it takes nothing.
      int held = 0;
      if (!tx.exec(kHoldCompany, {sms.comNo, sms.comsNo}, &held)) return false;
      if (held == 1) {
        const QVariant left =
            tx.scalar(QStringLiteral("SELECT f_sms_cnt FROM q_company WHERE f_com_no = ? AND f_coms_no = ?"),
                      {sms.comNo, sms.comsNo});
        if (tx.failure() != DbFailure::None) return false;
        const int part = std::clamp(left.toInt(), 0, n);
        int rows = 0;
        if (part > 0 && !tx.exec(takeSql, {part, sms.comNo, sms.comsNo, part}, &rows)) return false;
        taken = rows == 1 ? part : 0;
      }
    }
    return insertLogRows(tx, log, n);
  };
  const WriteReadBack takenBack = [&log, n](DbConnection &conn) {
    const int rows = countLogRowsAfterAction(conn, log);
    if (rows < 0) return ReadBack::Unknown;
    return rows >= n ? ReadBack::Applied : ReadBack::NotApplied;
  };
  const WriteResult result = RunWriteAction(db, kSmsLabel, take, takenBack);
  if (result.outcome == WriteOutcome::NotApplied) {
    ShowInfo(QStringLiteral("사용가능한 SMS가 없습니다."));
    return false;
  }
  // Refused or unreachable: nothing was sent (an unreachable database has its own notice).
  if (!result.applied()) return false;

  const QString receiver = OnlyDigits(sms.receiver);
  const QString from = OnlyDigits(sms.sender);
  int sent = 0;
  for (const QString &piece : pieces) {
    if (sender.SendSms(TruncateMbcs(piece, 80), receiver, from) != 1) break;  // the rest is not sent
    ++sent;
  }
  if (sent == n) return true;

  // The library refused a piece: the pieces not sent are given back to the quota and their rows
  // taken out of the log, again as one action. The rows are alike, so the message's rows are
  // deleted and as many written back as stay (those of the pieces sent, and any alike rows of
  // another message sent in the same second).
  const int unsent = n - sent;
  const int giveBack = std::max(0, taken - sent);
  int found = -1;  // the message's rows before the action
  const WriteBody restore = [&](WriteTransaction &tx) {
    if (!tx.exec(QStringLiteral("UPDATE q_company SET f_sms_cnt = f_sms_cnt + ? WHERE f_com_no = ? AND f_coms_no = ?"),
                 {giveBack, sms.comNo, sms.comsNo}))
      return false;
    int rows = 0;
    if (!tx.exec(QStringLiteral("DELETE FROM q_SMS_h WHERE ") + kLogMatch, log.values, &rows)) return false;
    found = rows;
    return insertLogRows(tx, log, std::max(0, rows - unsent));
  };
  const WriteReadBack restoredBack = [&log, &found, unsent](DbConnection &conn) {
    const int rows = countLogRowsAfterAction(conn, log);
    if (rows < 0) return ReadBack::Unknown;
    if (rows == std::max(0, found - unsent)) return ReadBack::Applied;
    return rows == found ? ReadBack::NotApplied : ReadBack::Unknown;
  };
  RunWriteAction(db, kSmsLabel, restore, restoredBack);
  return false;
}

bool SendSmsInParts(TMsgSender &sender, const QString &message, const QString &receiver, const QString &from) {
  const QString to = OnlyDigits(receiver), number = OnlyDigits(from);
  const QStringList pieces = SmsPartPieces(message, from);
  bool sent = false;
  for (int i = 0; i < pieces.size(); ++i) {
    if (i > 0) QThread::msleep(1);
    sent = sender.SendSms(TruncateMbcs(pieces[i], 90), to, number) == 1;
  }
  return sent;
}

bool SendLmsMessage(TMsgSender &sender, const QString &subject, const QString &message, const QString &receiver,
                    const QString &from) {
  return sender.SendLms(subject, message.trimmed(), OnlyDigits(receiver), OnlyDigits(from)) == 1;
}

DriverNotice NoticeToDriver(int drvNo, const QString &title, const QString &text, const TUser_Info &user,
                            const TCom_Info &own) {
  DriverNotice n;
  n.grpNo = own.f_grp_no;
  n.comNo = own.f_com_no.str();
  n.comsNo = own.f_coms_no.str();
  n.userNo = user.f_user_no;
  n.userName = user.f_user_nm;
  n.drvNo = drvNo;
  n.title = title;
  n.text = text;
  n.audience = kNoticeOneDriver;
  return n;
}

QString OrderCancelNoticeText(const std::function<QString(const char *column)> &field) {
  return QStringLiteral("오더 취소 안내 >> ") + field("f_cust_nm") + QLatin1Char(':') + field("f_cust_name") +
         QLatin1Char('[') + field("f_s_pos") + QStringLiteral("<->") + field("f_e_pos") +
         QStringLiteral("] 오더가 취소됐습니다. (상황실전화:") + field("f_icom_tel") + QStringLiteral(") from ") +
         field("f_icom_nm");
}

int TakeNoticeNumber(DbConnection &db, WriteOutcome *outcome) {
  // One statement, a transaction of its own. Taken again after a lost reply, a number is only
  // skipped; two tries that find the database not answering end it.
  const auto answer = [outcome](WriteOutcome o, int no) {
    if (outcome) *outcome = o;
    return no;
  };
  int silentSteps = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    DbQuery q(db, QStringLiteral("AddDriverNotice"));
    if (q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_vacant_no"), 0))) {
      if (q.next()) {
        const int no = q.toInt(QStringLiteral("no"));
        return no > 0 ? answer(WriteOutcome::Applied, no) : answer(WriteOutcome::NotApplied, 0);
      }
      if (q.ok()) return answer(WriteOutcome::NotApplied, 0);
    } else if (q.failure() == DbFailure::Refused || q.failure() == DbFailure::DuplicateKey) {
      return answer(WriteOutcome::Refused, 0);
    }
    silentSteps = DatabaseUnreachable() ? silentSteps + 1 : 0;
    if (silentSteps >= 2) break;
  }
  return answer(WriteOutcome::Unreachable, 0);
}

BoundSql DriverNoticeInsert(const DriverNotice &n, int number) {
  BoundSql s;
  s.sql = QStringLiteral(
      "INSERT INTO q_vacant_h (f_com_no, f_coms_no, f_GRP_NO, f_up_date, f_up_Time, f_user_no,"
      " f_user_nm, f_drv_no, f_title, f_txt, f_up_cd, f_file_YN, f_file_loc, f_no)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  const QVariant driver = n.drvNo > 99 ? QVariant(n.drvNo) : QVariant(QMetaType(QMetaType::Int));
  s.values = {n.comNo,
              n.comsNo,
              n.grpNo,
              Clock::todayText(),
              Clock::timeText(),
              n.userNo,
              n.userName,
              driver,
              TruncateMbcs(n.title, 50),
              TruncateMbcs(n.text, 999),
              n.audience,
              QStringLiteral("00"),
              QString(""),
              number};
  return s;
}

ReadBack ReadBackDriverNotice(DbConnection &db, int number) {
  DbQuery q(db, QStringLiteral("AddDriverNotice"));
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_vacant_h WHERE f_no = ?"), {number}) || !q.next())
    return ReadBack::Unknown;
  return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
}

bool AddDriverNotice(DbConnection &db, const DriverNotice &n) {
  const int no = TakeNoticeNumber(db);
  if (no < 1) return false;
  const BoundSql insert = DriverNoticeInsert(n, no);
  return RunWriteAction(
             db, QStringLiteral("AddDriverNotice"),
             [&insert](WriteTransaction &tx) { return tx.exec(insert.sql, insert.values); },
             [no](DbConnection &c) { return ReadBackDriverNotice(c, no); })
      .applied();
}

const QVector<ColumnDef> &SmsOrderColumns() {
  using H = QProcessH;
  static const QVector<ColumnDef> columns = {
      H::f_no,         H::f_cust_nm, H::f_cust_part, H::f_cust_name, H::f_cust_tel,    H::f_cust_hp,
      H::f_address,    H::f_addr_x,  H::f_spec,      H::f_etc,       H::f_s_cust_nm,   H::f_s_part,
      H::f_s_nm,       H::f_s_tel,   H::f_s_addr,    H::f_s_address, H::f_s_addr_x,    H::f_s_spec,
      H::f_e_cust_nm,  H::f_e_part,  H::f_e_nm,      H::f_e_tel,     H::f_e_addr,      H::f_e_address,
      H::f_e_addr_x,   H::f_e_spec,  H::f_s_pos_drv, H::f_e_pos_drv, H::f_DRV_add_amt, H::f_icom_nm,
      H::f_order_type, H::f_car,     H::f_box,       H::f_payment,   H::f_icom_no,     H::f_icom_tel};
  return columns;
}

void BuildSmsText(DbConnection &db, int orderNo, const QString &comNo, const QString &comsNo, bool withCustomer,
                  bool withStart, bool withDestination, const CodeTable &codes, const QString &ownTel,
                  SmsTextParts &parts) {
  using H = QProcessH;
  if (orderNo <= 0) return;
  DbQuery order(db, QStringLiteral("ADOQuery_SMS_Order"));
  if (!order.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?")
                      .arg(ColumnList(SmsOrderColumns()), H::def().table, order.dialect().noLock(), H::f_no.name),
                  {orderNo}) ||
      !order.next())
    return;
  const OrderRow row(order);
  DbQuery define(db, QStringLiteral("ADOQuery_SMS_Define"));
  if (!define.exec(
          QStringLiteral("SELECT * FROM q_SMS_txt_define%1 WHERE f_com_no = ? AND f_coms_no = ? AND f_gubun = ?")
              .arg(define.dialect().noLock()),
          {comNo, comsNo, row.str(H::f_order_type)}) ||
      !define.next())
    return;

  QString payment, amount, orderType, box, vehicle, companyName, customer, start, destination;
  for (int i = 1; i <= 20; ++i) {
    const QString item = define.str(QStringLiteral("f_t%1").arg(i)).trimmed();
    if (item.isEmpty() || !item.startsWith(QLatin1Char('f'))) continue;
    QString column = item.mid(4);
    const qsizetype marker = column.indexOf(QStringLiteral("{*}"));
    if (marker >= 0) column = column.mid(marker + 3);
    column = column.left(20).trimmed();
    if (column.compare(H::f_DRV_add_amt.name, Qt::CaseInsensitive) == 0) {
      amount = QLocale(QLocale::English).toString(row.toInt64(H::f_DRV_add_amt)) + QStringLiteral("원");
    } else if (column == QLatin1String("f_02")) {
      orderType = CodeName(codes, 2, row.str(H::f_order_type));
    } else if (column == QLatin1String("f_03")) {
      vehicle = CodeName(codes, 3, row.str(H::f_car));
    } else if (column == QLatin1String("f_04")) {
      box = CodeName(codes, 4, row.str(H::f_box));
    } else if (column == QLatin1String("f_05")) {
      payment = CodeName(codes, 5, row.str(H::f_payment));
    } else if (column == H::f_icom_nm.name) {
      companyName = order.str(column).trimmed();
    } else {
      QString value = order.str(column).trimmed();  // a column outside the query reads as empty
      if (column == H::f_s_address.name || column == H::f_e_address.name || column == H::f_address.name)
        value = StripSeoulDistrict(value);
      QString &part = column.startsWith(QLatin1String("f_s_"))   ? start
                      : column.startsWith(QLatin1String("f_e_")) ? destination
                                                                 : customer;
      part = AppendWithSep(QStringLiteral(":"), value, part);
    }
  }
  QStringList items;
  for (const QString &v : {payment, amount, orderType, box, vehicle, companyName})
    if (!v.trimmed().isEmpty()) items << v;
  parts = SmsTextParts();
  parts.items = items.join(QLatin1Char(':'));
  parts.customer = customer.isEmpty() ? customer : QStringLiteral("의)") + customer;
  parts.start = start.isEmpty() ? start : QStringLiteral("출)") + start;
  parts.destination = destination.isEmpty() ? destination : QStringLiteral("도)") + destination;
  parts.whole = parts.items.trimmed();
  if (withCustomer) parts.whole = AppendWithSep(QStringLiteral(":"), parts.customer, parts.whole);
  if (withStart) parts.whole = AppendWithSep(QStringLiteral(":"), parts.start, parts.whole);
  if (withDestination) parts.whole = AppendWithSep(QStringLiteral(":"), parts.destination, parts.whole);
  parts.senderPhone = row.code(H::f_icom_tel);
  if (parts.senderPhone.isEmpty()) parts.senderPhone = ownTel;
}

}  // namespace drav
