/*
 * Builds the request lines for handing a call over and takes the server's reply apart, as string
 * functions without connection or state. The users line asks for the operators, the parsed reply
 * fills the list, and the chosen operator's UserNo goes into the order line.
 */
#include "orderpanels/logic/call_handover.h"

namespace drav {

QString HandoverUsersLine(const QString &ownComNo, const QString &userNo, const TCTI_Server &cti) {
  // The head is fixed width on the server's side: "USER:" and four characters, then ";".
  QString line = (QStringLiteral("USER:") + ownComNo.left(4)).left(9);
  line = (line + QLatin1Char(';')).left(10) + userNo;
  if (cti.Type == 1 && cti.WithCid && !cti.UserId.trimmed().isEmpty())
    line += QLatin1Char(';') + QString(cti.UserId).remove(QLatin1Char('-'));
  return line;
}

QList<TUserList> ParseHandoverUsers(const QString &reply, const QString &ownUserNo) {
  static const QString kRecordEnd = QStringLiteral(";n");
  static const QString kFieldEnd = QStringLiteral(";t");
  QList<TUserList> users;
  QString rest = reply;
  // With own number 8, "7;tA;tB;tC;n8;tD;tE;n" gives one operator: UserNo 7, name "A", info
  // "B;tC". rest moves past a record before it is checked, so skipping one cannot stall the loop.
  for (;;) {
    const int end = rest.indexOf(kRecordEnd);
    if (end < 0) break;
    const QString record = rest.left(end);
    rest = rest.mid(end + kRecordEnd.size());
    const int first = record.indexOf(kFieldEnd);
    if (first < 0) continue;
    TUserList u;
    u.UserNo = record.left(first);
    if (u.UserNo == ownUserNo) continue;
    const QString fields = record.mid(first + kFieldEnd.size());
    const int second = fields.indexOf(kFieldEnd);
    if (second < 0) continue;
    u.ShownName = fields.left(second);
    u.ShownInfo = fields.mid(second + kFieldEnd.size());
    users.append(u);
  }
  return users;
}

QString HandoverUserItem(const TUserList &user) { return user.ShownName + QStringLiteral(" : ") + user.ShownInfo; }

QString HandoverOrderLine(const QString &cidCom, const QString &userNo, const QString &callLine) {
  // Company code "1234", user 7 and call line "X" give "ORDER:12347;X"; no separator stands
  // between code and user number.
  return (QStringLiteral("ORDER:") + cidCom.left(4)).left(10) + userNo + QLatin1Char(';') + callLine;
}

}  // namespace drav
