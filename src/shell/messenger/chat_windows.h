#pragma once
// The messenger's windows as the messenger link drives them: the contact window (Tfrm_DRAV2_Chat,
// caption "쪽지") and one conversation window per peer (Tfrm_DRAV2_ChatMSG, form name
// "frm_DRAV2_ChatMSG"). The link only talks to the two interfaces below and opens the windows by
// class name through the window registry (opened with the ChatLink *, not shown: the link sets them
// up and shows them), so that the driver-control subsystem can register its own windows in their
// place.
// The classes at the end are small working windows that serve until then.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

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
  // Rebuilds the contact tree from the list, work groups from the highest number down.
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

// Registers the working windows below (both created with the owner as parent: top-level windows
// owned by it).
void RegisterChatWindows();
// The messenger's windows for the link, made for its owner and not shown yet (the link sets them up
// and shows them); nullptr when none is registered.
ChatContactWindow *CreateChatContactWindow(QWidget *owner, ChatLink &link);
ChatConversationWindow *CreateChatConversationWindow(QWidget *owner, ChatLink &link);

// A peer as the conversation window shows it.
struct ChatPeerInfo {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  QString name;
  QString dutyName;
  QString comName;
};
// The peer's user row by company key and user ID; empty when none or on a database error.
std::optional<ChatPeerInfo> LoadChatPeerInfo(DbConnection &db, const QString &key, const QString &userId);

// The conversation window's heading and presence texts.
QString ChatCaption(const QString &name, const QString &userId, const QString &comName);
QString ChatPresenceText(const QString &time, const QString &name, bool left);

// ---- the working windows until the driver-control subsystem brings its own --------------------------

class Tfrm_DRAV2_Chat : public QWidget, public ChatContactWindow {
  Q_OBJECT
 public:
  Tfrm_DRAV2_Chat(QWidget *owner, ChatLink &link);

  QWidget *widget() override { return this; }
  void SetLoginButton(bool online, bool enabled) override;
  void ClearUserTree() override;
  void RebuildUserTree(const QVector<TChatUserList> &users) override;
  void AddUser(const TChatUserList &user) override;
  void RemoveUser(const TChatUserList &user) override;

  QPushButton *btn_Login = nullptr;
  QTreeWidget *UserTree = nullptr;

 private:
  QTreeWidgetItem *child(QTreeWidgetItem *parent, const QString &id) const;
  QTreeWidgetItem *userItem(const TChatUserList &user) const;
  void openConversation(QTreeWidgetItem *item);

  QPointer<ChatLink> link_;
};

class Tfrm_DRAV2_ChatMSG : public QWidget, public ChatConversationWindow {
  Q_OBJECT
 public:
  Tfrm_DRAV2_ChatMSG(QWidget *owner, ChatLink &link);

  QWidget *widget() override { return this; }
  QString PeerKey() const override { return peerKey_; }
  QString PeerUserId() const override { return peerUserId_; }
  void SetPeer(const QString &key, const QString &userId) override;
  void LoadPeerInfo() override;
  void AddReceivedLine(const QString &text) override;
  void AddSentLine(const QString &suffix, const QString &text) override;
  void ShowPeerPresence(bool left) override;
  void SetInputEnabled(bool enabled) override;
  void FocusInput() override;

  // "전송": hands the trimmed text of FlatEdit1 to the messenger thread.
  void FlatSpeedButton8Click();

  int PeerGrpNo() const { return peerGrpNo_; }
  QString PeerName() const { return peerName_; }

  QPlainTextEdit *ChatLog = nullptr;
  QLineEdit *FlatEdit1 = nullptr;
  QPushButton *FlatSpeedButton8 = nullptr;

 private:
  QPointer<ChatLink> link_;
  QString peerKey_;
  QString peerUserId_;
  int peerGrpNo_ = 0;
  QString peerName_;
};

}  // namespace drav
