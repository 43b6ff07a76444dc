/*
 * Builds and parses the messenger's fixed-width lines. The builders pad fields to set byte widths,
 * and the parsers turn a line back into code page 949 bytes and cut it at matching offsets, so
 * both sides must change together. The worker thread classifies a received line first, then uses
 * the parser for its kind.
 */
#include "shell/logic/messenger/chat_protocol.h"

#include "core/settings.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

// Bytes pos..pos+len-1 of the line's code page 949 text, decoded and trimmed.
QString field(const QByteArray &bytes, int pos, int len) {
  // A line too short to reach pos yields an empty field, and one that ends inside the field yields
  // what is there.
  if (pos < 1 || pos > bytes.size()) return {};
  return FromCp949(bytes.mid(pos - 1, len)).trimmed();
}

// The fixed offsets need a group of 0 to 99: 7 becomes "07", but 100 would keep three digits and
// shift the fields after it.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QStringList MessengerAdminCompanies(const Settings &settings) {
  const QVariant v = settings.value(QStringLiteral("Messenger/AdminCompanies"));
  // The defaults stand in for an invalid value alone; a valid but blank one ends as an empty list.
  if (!v.isValid()) return {QStringLiteral("3867"), QStringLiteral("6141")};
  // An INI value with commas reads as a list.
  const QStringList parts =
      v.typeId() == QMetaType::QStringList ? v.toStringList() : v.toString().split(QLatin1Char(','));
  QStringList out;
  for (const QString &p : parts)
    if (!p.trimmed().isEmpty()) out << p.trimmed();
  return out;
}

QString ChatLoginKind(const QString &comNo, const QStringList &adminCompanies) {
  const QString com = comNo.trimmed();
  return com == QLatin1String("0000") || adminCompanies.contains(com) ? QStringLiteral("0") : QStringLiteral("2");
}

ChatLoginFields ChatLoginOf(const TUser_Info &user, const TCom_Info &own, const QStringList &adminCompanies) {
  ChatLoginFields f;
  f.kind = ChatLoginKind(own.f_com_no, adminCompanies);
  f.grpNo = user.GrpNo;
  f.userKey = MakeComKey(user.ComNo, user.ComsNo);
  f.transferKey = (own.CallComNo + own.CallComsNo).trimmed();
  if (f.transferKey.isEmpty()) f.transferKey = f.userKey;
  f.userNo = user.f_user_no;
  f.userId = user.f_user_ID;
  f.userName = user.f_user_nm;
  return f;
}

QString PadMbcs(const QString &text, int width) {
  // Adding width blanks first leaves enough to cut from, even for an empty text: "kim" at width 10
  // becomes 13 bytes and is cut to 10.
  return CopyMbcs(text + QString(width, QLatin1Char(' ')), 1, width, true);
}

QString CleanChatText(const QString &text) {
  QString out = text;
  out.remove(QLatin1Char('\r'));
  out.remove(QLatin1Char('\n'));
  return out;
}

QString BuildChatLoginLine(const ChatLoginFields &f) {
  const QString sep = QStringLiteral(";");
  // Unlike the padded fields, the name varies in length: 6 bytes become 16, while 14 bytes would
  // become 24 and are cut to 20.
  const QString name = CopyMbcs(CleanChatText(f.userName) + QString(10, QLatin1Char(' ')), 1, 20, true);
  return CleanChatText(kChatLogin + sep + f.kind + sep + twoDigits(f.grpNo) + sep + f.userKey + sep + f.transferKey +
                       sep + PadMbcs(f.userNo, 10) + sep + PadMbcs(f.userId, 10) + sep) +
         name;
}

QString BuildChatSendLine(int peerGrpNo, const QString &peerKey, const QString &peerId) {
  return CleanChatText(kChatMessage + QStringLiteral(";") + twoDigits(peerGrpNo) + QStringLiteral(";") + peerKey +
                       QStringLiteral(";") + PadMbcs(peerId, 10) + QStringLiteral(";"));
}

// The answers "@Ok" and "@Succ;" fall under Other, which lets the worker tell them from pushed
// lines.
ChatLineKind ClassifyChatLine(const QString &line) {
  if (line.startsWith(kChatMessage)) return ChatLineKind::Message;
  if (line.startsWith(kChatLogin)) return ChatLineKind::UserIn;
  if (line.startsWith(kChatUserOut)) return ChatLineKind::UserOut;
  return ChatLineKind::Other;
}

TChatUserList ParseChatUserLine(const QString &line) {
  const QByteArray b = ToCp949(line);
  TChatUserList u;
  bool ok = false;
  const int grp = field(b, 8, 2).toInt(&ok);
  // toInt gives 0 on failure, so -1 keeps an unreadable group apart from a real group 0.
  u.GrpNo = ok ? grp : -1;
  u.ComNo = field(b, 11, 4);
  u.ComsNo = field(b, 15, 3);
  u.UserNo = field(b, 27, 10);
  u.UserId = field(b, 38, 10);
  u.UserName = field(b, 49, 20);
  return u;
}

ChatPeerRef ParseChatOutLine(const QString &line) {
  const QByteArray b = ToCp949(line);
  return {field(b, 6, 7), field(b, 14, 10)};
}

ChatPeerRef ChatSendTarget(const QString &sendLine) {
  const QByteArray b = ToCp949(sendLine);
  return {field(b, 9, 7), field(b, 17, 10)};
}

ChatIncoming ParseChatMessageLine(const QString &line) {
  const QByteArray b = ToCp949(line);
  ChatIncoming m;
  m.senderKey = field(b, 9, 7);
  m.senderId = field(b, 17, 10);
  // mid counts from 0, so 27 is byte 28; unlike the ID, the text keeps its outer blanks.
  m.text = b.size() >= 28 ? FromCp949(b.mid(27)) : QString();
  return m;
}

bool IsSameChatUser(const TChatUserList &u, const QString &key, const QString &userId) {
  return ChatUserKey(u) == key.trimmed() && u.UserId.str().trimmed() == userId.trimmed();
}

int FindChatUser(const QVector<TChatUserList> &users, const QString &key, const QString &userId) {
  for (int i = 0; i < users.size(); ++i)
    if (IsSameChatUser(users[i], key, userId)) return i;
  return -1;
}

}  // namespace drav
