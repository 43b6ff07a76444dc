/*
 * Prepares the texts for the long-message panel and looks after the small order values that go
 * with them; only RequestSmsResend touches the database. The two draft functions read columns of
 * the order and return a filled LongMessageDraft, without sending anything. WaybillNumbers and
 * WaybillMemo work as a pair: the first splits the stored text into entries, the second joins
 * entries into a text the first can read back.
 */
#include "orderentry/logic/order_messages.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/text/text_helpers.h"

#include <algorithm>

namespace drav {

LongMessageDraft ReturnPickupNotice(const OrderRecord &order, const QString &userMobile, const QString &companyTel) {
  const QString mall = order.str(QProcessH::f_mallName.name);
  // A mobile number made only of blanks counts as missing. The number chosen here goes into the
  // text as well as the sender field, so the customer reads the same number the message comes
  // from.
  const QString sender = userMobile.trimmed().isEmpty() ? companyTel : userMobile;
  LongMessageDraft d;
  d.mode = 1;
  d.title = mall + QStringLiteral(" 반품(교환)상품 회수");
  d.text = mall + QStringLiteral("에서 구입하신[") + order.str(QProcessH::f_s_addr_x.name) +
           QStringLiteral("]상품 반품(교환) 수거 안내.") + sender +
           QStringLiteral(" 으로 연락주시면 바로 수거하겠습니다.") + QLatin1Char('[') +
           order.str(QProcessH::f_track_memo.name).right(4) + QLatin1Char(']');
  d.receiver = order.str(QProcessH::f_s_tel.name).trimmed();
  d.sender = sender;
  return d;
}

LongMessageDraft DeliveryNote(const OrderRecord &order, const QString &companyTel) {
  static const QString kEol = QStringLiteral("\r\n");
  QString t;
  auto line = [&t](const QString &s) { t += s + kEol; };
  // An empty number leaves no line at all, while the name and address lines are written even when
  // they are empty.
  auto phone = [&](const char *column) {
    const QString v = order.str(QLatin1String(column)).trimmed();
    if (!v.isEmpty()) line(FormatPhoneDash(v));
  };
  line(QStringLiteral("[전달사항] "));
  line(order.str(QProcessH::f_etc.name));
  line(QString());
  line(QStringLiteral("[출 발]"));
  line(order.str(QProcessH::f_s_cust_nm.name));
  phone("f_s_tel");
  phone("f_s_addr");
  line(order.str(QProcessH::f_s_address.name));
  line(QString());
  line(QStringLiteral("[도 착]"));
  line(order.str(QProcessH::f_e_cust_nm.name));
  phone("f_e_tel");
  phone("f_e_addr");
  line(order.str(QProcessH::f_e_address.name));
  line(QString());
  LongMessageDraft d;
  d.mode = 2;
  d.text = t;
  d.sender = companyTel;
  return d;
}

int NextSentMessageCount(const QVariant &stored) {
  bool ok = false;
  const int n = stored.toString().trimmed().toInt(&ok);
  // A stored "3" gives 4; NULL, "abc" and "-2" all give 1.
  return (ok && n > 0 ? n : 0) + 1;
}

// Scans once from left to right, for example 12, "3 4",5 gives the entries 12, 3 4 and 5.
QStringList WaybillNumbers(const QString &trackMemo) {
  QStringList out;
  const QString &s = trackMemo;
  const int n = s.size();
  auto blank = [&s](int i) { return s.at(i) <= QLatin1Char(' '); };
  int i = 0;
  while (i < n && blank(i)) ++i;
  while (i < n) {
    QString entry;
    if (s.at(i) == QLatin1Char('"')) {
      // A quoted entry: up to the closing quote, a doubled quote standing for one.
      for (++i; i < n; ++i) {
        if (s.at(i) == QLatin1Char('"')) {
          if (i + 1 < n && s.at(i + 1) == QLatin1Char('"')) {
            entry += QLatin1Char('"');
            ++i;
            continue;
          }
          ++i;
          break;
        }
        entry += s.at(i);
      }
      // Whatever follows the closing quote up to the next separator belongs to no entry.
      while (i < n && !blank(i) && s.at(i) != QLatin1Char(',')) ++i;
    } else {
      const int from = i;
      while (i < n && !blank(i) && s.at(i) != QLatin1Char(',')) ++i;
      entry = s.mid(from, i - from);
    }
    out << entry;
    while (i < n && blank(i)) ++i;
    // Blanks around a comma belong to the same separator, so "1 , 2" gives two entries, while
    // "1,,2" gives an empty one in between.
    if (i < n && s.at(i) == QLatin1Char(',')) {
      ++i;
      if (i == n) out << QString();  // a trailing comma ends with an empty entry
      while (i < n && blank(i)) ++i;
    }
  }
  return out;
}

QString WaybillMemo(const QStringList &numbers) {
  QStringList parts;
  for (const QString &raw : numbers) {
    if (raw.trimmed().isEmpty()) continue;
    QString e = raw;
    const bool quote = std::any_of(e.cbegin(), e.cend(), [](QChar c) {
      return c <= QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('"');
    });
    // Inner quotes are doubled before the outer ones are added: a"b is written as "a""b", which
    // WaybillNumbers turns back into a"b.
    if (quote) e = QLatin1Char('"') + e.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    parts << e;
  }
  return parts.join(QLatin1Char(','));
}

bool RequestSmsResend(DbConnection &db, int tableKind, int orderNo, SmsResend kind) {
  DbQuery q(db, QStringLiteral("ADOQuery_Tmp"));
  const char *column = kind == SmsResend::Dispatch ? "F_SMS_B" : kind == SmsResend::Pickup ? "F_SMS_P" : "F_SMS";
  // The literals have no blank beside the table name, so ProcessTableName has to supply the blanks
  // on both sides.
  const QString sql = QStringLiteral("UPDATE") + ProcessTableName(tableKind, false, q.dialect()) +
                      QStringLiteral("SET ") + QLatin1String(column) + QStringLiteral(" = '01' WHERE f_no = ?");
  return q.exec(sql, {orderNo});
}

}  // namespace drav
