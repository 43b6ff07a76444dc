#pragma once
// The messenger's windows as the messenger link drives them: the contact window (Tfrm_DRAV2_Chat,
// caption "쪽지") and one conversation window per peer (Tfrm_DRAV2_ChatMSG, form name
// "frm_DRAV2_ChatMSG"). The link only talks to the two interfaces below and opens the windows by
// class name through the window registry (opened with the ChatLink *, not shown: the link sets them
// up and shows them); the driver-control subsystem registers them. The shell itself registers none:
// without them a message finds no window and the contact button opens nothing.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <optional>

namespace drav {

class ChatLink;

inline const QString kChatWindowName = QStringLiteral("frm_DRAV2_ChatMSG");
inline const QString kChatContactsName = QStringLiteral("frm_DRAV2_Chat");
inline const QString kChatWindowClass = QStringLiteral("Tfrm_DRAV2_ChatMSG");
inline const QString kChatContactsClass = QStringLiteral("Tfrm_DRAV2_Chat");

// Tfrm_DRAV2_Chat.
class ChatContactWindow {
 public:
  virtual ~ChatContactWindow() = default;
  virtual QWidget *widget() = 0;
  // The log-in button: "MSG On" with Tag 1, or "MSG Off" with Tag 0.
  virtual void SetLoginButton(bool online, bool enabled) = 0;
  virtual void ClearUserTree() = 0;
  // Rebuilds the contact tree from the list, every work group of it.
  virtual void RebuildUserTree(const QVector<TChatUserList> &users) = 0;
  // Adds the user's node under its group and company nodes when it is absent, and expands it.
  virtual void AddUser(const TChatUserList &user) = 0;
  // Removes the user's node, and its parent nodes left empty.
  virtual void RemoveUser(const TChatUserList &user) = 0;
};

// Tfrm_DRAV2_ChatMSG.
class ChatConversationWindow {
 public:
  virtual ~ChatConversationWindow() = default;
  virtual QWidget *widget() = 0;
  virtual QString PeerKey() const = 0;     // company code and branch code (7)
  virtual QString PeerUserId() const = 0;  // trimmed
  virtual void SetPeer(const QString &key, const QString &userId) = 0;
  // Reads the peer's work group, company, name and role and sets the caption.
  virtual void LoadPeerInfo() = 0;
  // A heading with the time and the peer, then the text; starts the main window's message blink.
  virtual void AddReceivedLine(const QString &text) = 0;
  // "hh:mm:ss" + suffix + "-> " + text; suffix empty or " 전송실패".
  virtual void AddSentLine(const QString &suffix, const QString &text) = 0;
  // The peer joined (left false) or left; enables or disables the input.
  virtual void ShowPeerPresence(bool left) = 0;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual void FocusInput() = 0;
};

// The messenger's windows for the link, made for its owner and not shown yet (the link sets them up
// and shows them); nullptr when none is registered.
ChatContactWindow *CreateChatContactWindow(QWidget *owner, ChatLink &link);
ChatConversationWindow *CreateChatConversationWindow(QWidget *owner, ChatLink &link);

// A peer as the conversation window shows it.
struct ChatPeerInfo {
  int grpNo = 0;
  QString grpName;
  QString comNo;
  QString comsNo;
  QString comName;
  QString comsName;
  QString userId;
  QString name;
  QString dutyName;
};
// The peer's user row with its work group and company by company key and user ID; empty when any of
// them is missing or on a database error.
std::optional<ChatPeerInfo> LoadChatPeerInfo(DbConnection &db, const QString &key, const QString &userId);

// The conversation window's heading, information line and presence texts.
QString ChatCaption(const QString &name, const QString &userId, const QString &comName);
QString ChatPeerInfoLine(const ChatPeerInfo &peer);
QString ChatPresenceText(const QString &time, const QString &name, bool left);

}  // namespace drav
