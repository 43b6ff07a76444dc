#pragma once
// The text lines of the operators' messenger (dispatch server, port 2541). Every line is one line
// of code page 949 text; positions and widths below are 1-based BYTE positions of that text, so a
// Korean character counts twice.
//
//   login      "@In_;" kind ";" group(2) ";" user key(7) ";" transfer key(7) ";" user no(10) ";"
//              user ID(10) ";" user name + 10 blanks, cut to 20
//   user in    same layout, from the server: group 8-9, company 11-14, branch 15-17, user no 27-36,
//              user ID 38-47, user name 49-68
//   user out   "@Out" line: key 6-12, user ID 14-23
//   list       "@Lis"; answered by one user-in line per user and "@Ok"
//   send       "@SND;" group(2) ";" peer key(7) ";" peer ID(10) ";" text; answered "@Succ;" when delivered
//   message    "@SND" line from the server: sender key 9-15, sender ID 17-26, text from 28
//   log out    "@Out";  keep-alive: an empty line
#include "core/types/records.h"

#include <QString>
#include <QStringList>

namespace drav {

class Settings;

inline const QString kChatLogin = QStringLiteral("@In_");
inline const QString kChatUserOut = QStringLiteral("@Out");
inline const QString kChatMessage = QStringLiteral("@SND");
inline const QString kChatList = QStringLiteral("@Lis");
inline const QString kChatListEnd = QStringLiteral("@Ok");
inline const QString kChatDelivered = QStringLiteral("@Succ;");
// Suffix of a sent line whose delivery the server did not confirm.
inline const QString kChatSendFailed = QStringLiteral(" 전송실패");

// Companies whose operators log in to the messenger as administrators: [Messenger] AdminCompanies,
// a comma-separated list of company codes (as shipped "3867,6141").
QStringList MessengerAdminCompanies(const Settings &settings);

// "0" for the system company "0000" and the administrator companies, "2" for everybody else.
QString ChatLoginKind(const QString &comNo, const QStringList &adminCompanies);

struct ChatLoginFields {
  QString kind;
  int grpNo = 0;
  QString userKey;      // the user's company code and branch code
  QString transferKey;  // the own company's call-transfer company key, else the user's key
  QString userNo;
  QString userId;
  QString userName;
};

// The login fields of the logged-in user and the own company (the session's CurUser and
// ComInfoList[0]; an empty company when the list is empty).
ChatLoginFields ChatLoginOf(const TUser_Info &user, const TCom_Info &own, const QStringList &adminCompanies);

QString BuildChatLoginLine(const ChatLoginFields &fields);

// The part of a send line before the message text.
QString BuildChatSendLine(int peerGrpNo, const QString &peerKey, const QString &peerId);

// Text that goes last on a request line: a line break would end the line early and start another
// request, so CR and LF are removed.
QString CleanChatText(const QString &text);

// text left-aligned in exactly `width` bytes: padded with blanks or cut (never inside a character).
QString PadMbcs(const QString &text, int width);

enum class ChatLineKind { Other, UserIn, UserOut, Message };
ChatLineKind ClassifyChatLine(const QString &line);

// A user-in line (work-group number -1 when it is not a number; texts trimmed).
TChatUserList ParseChatUserLine(const QString &line);

struct ChatPeerRef {
  QString key;
  QString userId;
};
// A user-out line: the key and user ID of the user who left (trimmed).
ChatPeerRef ParseChatOutLine(const QString &line);
// Target key (9-15) and user ID (17-26, trimmed) of a send line.
ChatPeerRef ChatSendTarget(const QString &sendLine);

struct ChatIncoming {
  QString senderKey;
  QString senderId;  // trimmed
  QString text;
};
ChatIncoming ParseChatMessageLine(const QString &line);

inline QString ChatUserKey(const TChatUserList &u) { return MakeComKey(u.ComNo, u.ComsNo); }
bool IsSameChatUser(const TChatUserList &u, const QString &key, const QString &userId);
// Index of the first entry for key and user ID; -1 when none.
int FindChatUser(const QVector<TChatUserList> &users, const QString &key, const QString &userId);

}  // namespace drav
