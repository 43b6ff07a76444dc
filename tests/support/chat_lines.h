#pragma once
// Messenger test helpers: fast link timings and the server's user-in and user-out lines.
#include "core/text/cp949.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/messenger/chat_link.h"

#include <QString>

namespace drav::test {

inline ChatTimings fastChatTimings() {
  ChatTimings t;
  t.startDelayMs = 0;
  t.turnMs = 10;
  t.attemptGapMs = 20;
  t.loginDelayMs = 0;
  t.replyTimeoutMs = 1000;
  return t;
}

// A user-in line as the server sends it.
inline QString chatUserInLine(int grp, const QString &key, const QString &no, const QString &id, const QString &name) {
  ChatLoginFields f;
  f.kind = QStringLiteral("2");
  f.grpNo = grp;
  f.userKey = key;
  f.transferKey = key;
  f.userNo = no;
  f.userId = id;
  f.userName = name;
  return BuildChatLoginLine(f);
}

// A user-out line as the server sends it.
inline QString chatUserOutLine(const QString &key, const QString &id) {
  return QStringLiteral("@Out;") + key + QLatin1Char(';') + PadMbcs(id, 10);
}

}  // namespace drav::test
