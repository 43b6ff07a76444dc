#pragma once
// Passing a call on screen to another operator through the caller-ID server: the request for the
// operators of the own company who are logged in there, its reply, and the hand-over line. The
// server listens on the caller-ID link's host at that link's port plus one; every request is one
// short connection (the runner is the panel's, on a thread of its own).
#include "core/types/records.h"

#include <QList>
#include <QString>

namespace drav {

// One operator the server offers (its order kept): the user number as the server sends it and
// the two texts shown in the list.
struct TUserList {
  QString UserNo;
  QString ShownName;
  QString ShownInfo;
};

// "USER:" + the own company number (4 characters) + ";" + the operator's user number; with
// click-to-call of type 1, its caller-ID flag on and a CTI user ID, ";" and that ID without dashes
// follow.
QString HandoverUsersLine(const QString &ownComNo, const QString &userNo, const TCTI_Server &cti);

// The server's reply: records ended by ";n", each "user;tname;tinfo" (the info may hold further
// ";t"). A record without two ";t" is skipped, and so is the operator's own; text after the last
// ";n" is dropped.
QList<TUserList> ParseHandoverUsers(const QString &reply, const QString &ownUserNo);
// The list's item of an operator: name " : " info.
QString HandoverUserItem(const TUserList &user);

// "ORDER:" + the caller-ID company code (at most 4 characters) + the chosen operator's user number
// + ";" + the whole call line the window was opened with.
QString HandoverOrderLine(const QString &cidCom, const QString &userNo, const QString &callLine);

// Time-outs of the two requests (settings [CID] HandOverConnectTimeoutMs and
// HandOverReadTimeoutMs), in milliseconds.
struct HandoverTimeouts {
  int connectMs = 1000;
  int readMs = 3000;
};
inline const QString kKeyHandOverConnectTimeout = QStringLiteral("CID/HandOverConnectTimeoutMs");
inline const QString kKeyHandOverReadTimeout = QStringLiteral("CID/HandOverReadTimeoutMs");

}  // namespace drav
