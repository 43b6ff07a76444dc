/*
 * Translates between the text lines of the caller-ID link and the records used here. An incoming
 * line is split by CallLineFields and turned into a TCallData by CallDataFromLine; RecentCallLine
 * builds a line in the same format, so a reopened call can take the same path as a new one.
 */
#include "shell/logic/calls/call_line.h"

namespace drav {

namespace {

constexpr int kFieldsRead = 11;  // f0 .. f10; the rest is ignored

// Lets short lines be read by position without a length check at each use.
QString field(const QStringList &f, int i) { return i < f.size() ? f[i] : QString(); }

// Empty, non-numeric and overflowing text all give 0.
int toIntOrZero(const QString &text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

std::optional<QStringList> CallLineFields(const QString &line) {
  if (line.isEmpty()) return std::nullopt;
  const QChar kind = line.at(0);
  if (kind != QLatin1Char('C') && kind != QLatin1Char('A')) return std::nullopt;
  // The first field follows the kind letter directly: "C12;K1" gives "12" and "K1", and a bare "C"
  // gives one empty field.
  QStringList fields = line.mid(1).split(QLatin1Char(';'));
  if (fields.size() > kFieldsRead) fields = fields.mid(0, kFieldsRead);
  return fields;
}

std::optional<TCallData> CallDataFromLine(const QString &line, int source, const CallCompanies &companies) {
  const std::optional<QStringList> parsed = CallLineFields(line);
  if (!parsed) return std::nullopt;
  const QStringList &f = *parsed;

  int i = companies.scope.indexOf(field(f, 1), QStringLiteral("100"));
  // An unlisted company falls back to entry 0; the null check below then covers an entry that does
  // not exist.
  if (i < 0) i = 0;
  const TCom_Info *called = companies.scope.entry(i);
  if (!called) return std::nullopt;
  const TCom_Info &com = *called;

  const QString f9 = field(f, 9).trimmed();
  const int f7 = toIntOrZero(field(f, 7));
  // f7 decides how the call is read: 250 gives DrvNo 250, CustNo 0 and Mode 1, while 99 gives
  // DrvNo 0, Mode 0 and the customer number from f8.
  const bool driverCall = f7 >= 100;

  TCallData d;
  d.CallNo = toIntOrZero(field(f, 0));
  // Fewer than six characters do not count as an order number: "12345" gives 0, "123456" gives
  // 123456.
  d.OrderNo = f9.size() >= 6 ? toIntOrZero(f9) : 0;
  d.TableKind = 0;
  d.GrpNo = com.f_grp_no;
  d.ComNo = com.f_com_no.str();
  d.ComsNo = QStringLiteral("100");
  d.ComLabel = com.ComLabel;
  d.PassKind = 0;
  d.Foreign = false;
  d.ViewKind = 0;
  d.CallF2 = field(f, 2);
  d.CallerNo = field(f, 5);
  d.CallF4 = field(f, 4);
  d.CallF3 = field(f, 3);
  d.CallF6 = field(f, 6);
  d.IsDriverCall = driverCall;
  d.DrvNo = driverCall ? f7 : 0;
  d.DesignatedOnly = false;
  d.CustNo = driverCall ? 0 : toIntOrZero(field(f, 8));
  d.AskFirst = line.at(0) == QLatin1Char('A') ? 1 : 0;
  d.CallLine = line;
  d.ComIndex = i;
  d.Mode = driverCall ? 1 : 0;
  d.CopyMode = false;
  d.CopyFlag = false;
  // The settings rows are matched by position and may be fewer than the companies; the area lists
  // then keep their defaults.
  if (i < companies.settings.size()) {
    d.AreaSqlList = companies.settings[i].AreaSqlList;
    d.AreaStarList = companies.settings[i].AreaStarList;
  }
  d.Source = source;
  return d;
}

QString BuildCidLoginLine(const QString &ownComKey, const std::array<QString, 3> &lines, const TUser_Info &user,
                          const TCTI_Server &cti) {
  QString line = QStringLiteral("MCID:") + ownComKey;
  for (const QString &l : lines) line += QLatin1Char(';') + l;
  line += QLatin1Char(';') + user.f_user_no + QLatin1Char(';') + user.f_user_ID + QLatin1Char(';') + user.f_user_nm;
  // The optional field comes last, so the positions before it stay the same with or without it.
  if (cti.Type == 1 && cti.WithCid && !cti.UserId.trimmed().isEmpty()) line += QLatin1Char(';') + cti.UserId;
  return line;
}

QString RecentCallLine(const QString &callNo, const QString &comNo, const QString &telNo, int drvNo,
                       const QString &custNo) {
  const QString tel = telNo.trimmed();
  // Call 12, company K1, number 555 and driver 250 give "C12;K1;555;;;555;0;250;0". The line ends
  // at f8, so CallDataFromLine reads f9 as empty and sets OrderNo to 0.
  QStringList f{callNo.trimmed(), comNo.trimmed(), tel, QString(), QString(), tel, QStringLiteral("0")};
  if (drvNo >= 100)
    f << QString::number(drvNo) << QStringLiteral("0");
  else
    f << QStringLiteral("0") << custNo.trimmed();
  return QLatin1Char('C') + f.join(QLatin1Char(';'));
}

}  // namespace drav
