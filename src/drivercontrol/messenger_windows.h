#pragma once
// The messenger's windows, opened by the messenger link by name:
// - Tfrm_DRAV2_Chat "쪽지": the operators online as a tree of work groups, companies and users, with
//   the messenger's log-in/log-out button and a refresh button. One per link.
// - Tfrm_DRAV2_ChatMSG: one conversation per peer (company key and user ID): what was said, in five
//   text styles, and the input line that sends.
// The link's thread reaches both only through the link, on the main thread; a request to the thread
// that must wait for it to be ready is given by the link's timer, never by waiting here.
#include "shell/messenger/chat_windows.h"

#include <QHash>
#include <QPointer>
#include <QTextCharFormat>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace drav {

class ChatLink;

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

  // The log-in/log-out button: logs out a running messenger, else logs in again.
  void btn_LoginClick();
  // Asks the messenger for the users online; the answer rebuilds the tree.
  void btn_RefreshClick();
  // A user node opens (or brings up) the conversation with that user.
  void TreeList1DblClick(QTreeWidgetItem *item);

  QPushButton *btn_Login = nullptr;
  QPushButton *btn_Refresh = nullptr;
  QTreeWidget *TreeList1 = nullptr;  // columns "회원사" and "사용자"

 private:
  QTreeWidgetItem *groupNode(int grpNo) const;
  QTreeWidgetItem *companyNode(QTreeWidgetItem *group, const QString &key) const;
  QTreeWidgetItem *userNode(const TChatUserList &user) const;
  QString groupName(int grpNo);
  QString companyName(const QString &key);

  QPointer<ChatLink> link_;
  // Names read once per window: the tree is rebuilt at every list.
  QHash<int, QString> groupNames_;
  QHash<QString, QString> companyNames_;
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

  // "전송" (or Enter in the input): hands the trimmed input to the messenger.
  void FlatSpeedButton8Click();
  // "목록": opens or brings up the contact window and refreshes it.
  void btn_ListClick();

  int PeerGrpNo() const { return peerGrpNo_; }
  QString PeerName() const { return peerName_; }

  // The text styles of the conversation: 0 blank and presence lines, 2 received text, 3 sent text,
  // 4 heading of a received line, 5 heading of a sent line.
  enum Style { Plain = 0, Received = 2, Sent = 3, ReceivedHead = 4, SentHead = 5 };
  static QTextCharFormat StyleFormat(Style style);

  QTextEdit *RichEdit1 = nullptr;           // the conversation
  QLabel *lbl_PeerInfo = nullptr;           // the peer's group, company, role and name
  QLineEdit *FlatEdit1 = nullptr;           // the input
  QPushButton *FlatSpeedButton8 = nullptr;  // "전송"
  QPushButton *btn_List = nullptr;          // "목록"

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // A paragraph holding one blank, then one with the heading and the first line of the text; each
  // further line of the text is a paragraph of its own.
  void appendEntry(const QString &heading, Style headStyle, const QString &text, Style textStyle);
  void appendParagraph(const QString &text, Style style);
  void scrollToEnd();

  QPointer<ChatLink> link_;
  QString peerKey_;
  QString peerUserId_;
  int peerGrpNo_ = 0;
  QString peerName_;
};

// Registers both under the names the messenger link opens (replacing any earlier registration).
void RegisterMessengerWindows();

}  // namespace drav
