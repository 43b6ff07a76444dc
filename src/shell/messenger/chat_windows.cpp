/*
 * Opens the messenger's two windows through the window registry, reads a peer's details from the
 * database and composes the texts a conversation window shows. The text functions only join what
 * they are given, so they need neither a window nor a connection.
 */
#include "shell/messenger/chat_windows.h"

#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/ui/window_registry.h"

namespace drav {

ChatContactWindow *CreateChatContactWindow(QWidget *owner, ChatLink &link) {
  return OpenWindowAs<ChatContactWindow>(kChatContactsClass, owner, &link);
}

ChatConversationWindow *CreateChatConversationWindow(QWidget *owner, ChatLink &link) {
  return OpenWindowAs<ChatConversationWindow>(kChatWindowClass, owner, &link);
}

std::optional<ChatPeerInfo> LoadChatPeerInfo(DbConnection &db, const QString &key, const QString &userId) {
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_ChatMSG.LoadPeerInfo"));
  const Dialect &d = q.dialect();
  // The work group and the company are inner joins, so a user lacking either gives no row at all.
  // The role name comes from a subselect instead: an unknown duty code leaves it empty and keeps
  // the user.
  const QString sql =
      QStringLiteral(
          "SELECT %1aa.f_grp_no, bb.f_grp_nm, cc.f_com_nm, cc.f_coms_nm, aa.f_user_ID, aa.f_user_nm,"
          " (SELECT %1c.f_sub_notice FROM q_common c%2 WHERE c.f_cat_cd = '19' AND c.f_sub_cd = aa.f_duty_cd%3)"
          "   AS duty_nm"
          " FROM q_user aa%2, q_WORK_GROUP bb%2, q_company cc%2"
          " WHERE aa.f_com_no = ? AND aa.f_coms_no = ? AND cc.f_com_no = aa.f_com_no"
          "   AND cc.f_coms_no = aa.f_coms_no AND aa.f_user_ID = ? AND bb.f_grp_no = aa.f_grp_no%3")
          .arg(d.top(1), d.noLock(), d.limit(1));
  // Four characters of company code, then three of branch code: "1234001" gives "1234" and "001".
  const QString k = key.trimmed();
  if (!q.exec(sql, {k.left(4), k.mid(4, 3), userId.trimmed()}) || !q.next()) return std::nullopt;
  ChatPeerInfo p;
  p.grpNo = q.toInt(QUser::f_grp_no.name);
  p.grpName = q.str(QWorkGroup::f_grp_nm.name).trimmed();
  p.comNo = k.left(4);
  p.comsNo = k.mid(4, 3);
  p.comName = q.str(QCompany::f_com_nm.name).trimmed();
  p.comsName = q.str(QCompany::f_coms_nm.name).trimmed();
  p.userId = q.str(QUser::f_user_ID.name).trimmed();
  p.name = q.str(QUser::f_user_nm.name).trimmed();
  p.dutyName = q.str(QStringLiteral("duty_nm")).trimmed();
  return p;
}

// Gives, for example, "From : Name (id7/Alpha)".
QString ChatCaption(const QString &name, const QString &userId, const QString &comName) {
  return QStringLiteral("From : ") + name + QStringLiteral(" (") + userId + QLatin1Char('/') + comName +
         QLatin1Char(')');
}

QString ChatPeerInfoLine(const ChatPeerInfo &p) {
  // Group 12 "North", company "Alpha", branch "East" and key 1234/001 give "North(12)
  // Alpha-East(1234-001) Role Name (id7)".
  return p.grpName + QLatin1Char('(') + QString::number(p.grpNo) + QStringLiteral(") ") + p.comName + QLatin1Char('-') +
         p.comsName + QLatin1Char('(') + p.comNo + QLatin1Char('-') + p.comsNo + QStringLiteral(") ") + p.dutyName +
         QLatin1Char(' ') + p.name + QStringLiteral(" (") + p.userId + QLatin1Char(')');
}

QString ChatPresenceText(const QString &time, const QString &name, bool left) {
  return time + QStringLiteral(" [") + name +
         (left ? QStringLiteral("]님이 접속을 종료했습니다. ") : QStringLiteral("]님이 접속했습니다. "));
}

}  // namespace drav
