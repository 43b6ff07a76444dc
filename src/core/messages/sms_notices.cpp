#include "core/messages/sms_notices.h"

#include "core/address/address_helpers.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/system/run_time_libraries.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QThread>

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

bool SendSmsAndLog(DbConnection &db, TMsgSender &sender, const SmsLogged &sms) {
  if (sms.checkQuota && sms.comNo != QLatin1String("0000")) {
    DbQuery q(db, QStringLiteral("GetSmsCount"));
    const bool read = q.exec(QStringLiteral("SELECT f_sms_cnt FROM q_company%1 WHERE f_com_no = ? AND f_coms_no = ?")
                                 .arg(q.dialect().noLock()),
                             {sms.comNo, sms.comsNo}) &&
                      q.next();
    if (!read || q.toInt(QStringLiteral("f_sms_cnt")) < 1) {
      ShowInfo(QStringLiteral("사용가능한 SMS가 없습니다."));
      return false;
    }
  }
  const QString receiver = OnlyDigits(sms.receiver);
  const QString from = OnlyDigits(sms.sender);
  const QString logged = TruncateMbcs(sms.message, 160);
  const QStringList pieces = SmsQuotaPieces(sms.message);
  if (pieces.isEmpty()) return false;
  for (const QString &piece : pieces) {
    // Only a piece the library took is logged and counted off the quota.
    if (sender.SendSms(TruncateMbcs(piece, 80), receiver, from) != 1) return false;
    if (!db.open()) return false;
    QSqlDatabase conn = db.database();
    const bool inTransaction = conn.transaction();
    DbQuery insert(db, QStringLiteral("SendSmsAndLog"));
    bool ok =
        insert.exec(QStringLiteral("INSERT INTO q_SMS_h (f_com_no, f_coms_no, f_GRP_NO, f_date, f_time, f_cust_no,"
                                   " f_drv_no, f_cust_hp, f_ord_no, f_msg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {sms.comNo, sms.comsNo, sms.grpNo, Clock::todayText(), Clock::timeText(), sms.custNo, sms.drvNo,
                     sms.receiver.trimmed(), sms.orderNo, logged});
    if (ok) {
      DbQuery count(db, QStringLiteral("SendSmsAndLog"));
      ok = count.exec(
          QStringLiteral("UPDATE q_company SET f_sms_cnt = f_sms_cnt - 1 WHERE f_com_no = ? AND f_coms_no = ?"),
          {sms.comNo, sms.comsNo});
    }
    if (!ok) {
      // A database error has closed the connection, which rolled the transaction back.
      if (inTransaction && db.isOpen()) conn.rollback();
      return false;
    }
    if (inTransaction && !conn.commit()) {
      db.close();
      return false;
    }
  }
  return true;
}

bool SendSmsAndLog(const SmsLogged &sms) {
  if (!App().DRAV2_m_DM) return false;
  return SendSmsAndLog(App().DRAV2_m_DM->DRAVDB_Func, MsgSenderLib(), sms);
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

DriverNotice NoticeToDriver(int drvNo, const QString &title, const QString &text) {
  const TCom_Info own = App().ComInfoList.value(0);
  DriverNotice n;
  n.grpNo = own.f_grp_no;
  n.comNo = own.f_com_no.str();
  n.comsNo = own.f_coms_no.str();
  n.userNo = App().CurUser.f_user_no;
  n.userName = App().CurUser.f_user_nm;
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
  s.values = {n.comNo, n.comsNo, n.grpNo, Clock::todayText(), Clock::timeText(), n.userNo, n.userName, driver,
              TruncateMbcs(n.title, 50), TruncateMbcs(n.text, 999), n.audience, QStringLiteral("00"), QString(""),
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

namespace {

// The order columns a template may name.
const char *const kSmsOrderColumns =
    "f_no, f_cust_nm, f_cust_part, f_cust_name, f_cust_tel, f_cust_hp, f_address, f_addr_x, f_spec, f_etc,"
    " f_s_cust_nm, f_s_part, f_s_nm, f_s_tel, f_s_addr, f_s_address, f_s_addr_x, f_s_spec,"
    " f_e_cust_nm, f_e_part, f_e_nm, f_e_tel, f_e_addr, f_e_address, f_e_addr_x, f_e_spec,"
    " f_s_pos_drv, f_e_pos_drv, f_DRV_add_amt, f_icom_nm, f_order_type, f_car, f_box, f_payment, f_icom_no, f_icom_tel";

}  // namespace

void BuildSmsText(DbConnection &db, int orderNo, const QString &comNo, const QString &comsNo, bool withCustomer,
                  bool withStart, bool withDestination, SmsTextParts &parts) {
  if (orderNo <= 0) return;
  DbQuery order(db, QStringLiteral("ADOQuery_SMS_Order"));
  if (!order.exec(QStringLiteral("SELECT %1 FROM q_process_h%2 WHERE f_no = ?")
                      .arg(QLatin1String(kSmsOrderColumns), order.dialect().noLock()),
                  {orderNo}) ||
      !order.next())
    return;
  DbQuery define(db, QStringLiteral("ADOQuery_SMS_Define"));
  if (!define.exec(
          QStringLiteral("SELECT * FROM q_SMS_txt_define%1 WHERE f_com_no = ? AND f_coms_no = ? AND f_gubun = ?")
              .arg(define.dialect().noLock()),
          {comNo, comsNo, order.str(QStringLiteral("f_order_type"))}) ||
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
    if (column.compare(QLatin1String("f_DRV_add_amt"), Qt::CaseInsensitive) == 0) {
      amount =
          QLocale(QLocale::English).toString(order.toInt64(QStringLiteral("f_DRV_add_amt"))) + QStringLiteral("원");
    } else if (column == QLatin1String("f_02")) {
      orderType = GetCodeName(2, order.str(QStringLiteral("f_order_type")));
    } else if (column == QLatin1String("f_03")) {
      vehicle = GetCodeName(3, order.str(QStringLiteral("f_car")));
    } else if (column == QLatin1String("f_04")) {
      box = GetCodeName(4, order.str(QStringLiteral("f_box")));
    } else if (column == QLatin1String("f_05")) {
      payment = GetCodeName(5, order.str(QStringLiteral("f_payment")));
    } else if (column == QLatin1String("f_icom_nm")) {
      companyName = order.str(column).trimmed();
    } else {
      QString value = order.str(column).trimmed();  // a column outside the query reads as empty
      if (column == QLatin1String("f_s_address") || column == QLatin1String("f_e_address") ||
          column == QLatin1String("f_address"))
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
  parts.senderPhone = order.str(QStringLiteral("f_icom_tel")).trimmed();
  if (parts.senderPhone.isEmpty() && !App().ComInfoList.isEmpty()) parts.senderPhone = App().ComInfoList[0].f_tel;
}

}  // namespace drav
