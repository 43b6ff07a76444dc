/*
 * Shows the messenger's contact tree and its conversation windows, both working through a
 * ChatLink. The contact window logs in and out and requests the user list through the link, then
 * arranges the users under group and company nodes, which later updates find again by stored data
 * and key text. Double-clicking a user opens a conversation; it needs SetPeer() and then
 * LoadPeerInfo() before its headings and send lines are complete. Sent text goes to the link and
 * is shown once the answer comes back. The factories registered at the end create both windows
 * from the link in the window arguments.
 */
#include "drivercontrol/messenger_windows.h"

#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/ui/window_registry.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/messenger/chat_link.h"
#include "shell/messenger/chat_registry.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

// Data of the user nodes.
enum NodeRole { UserNoRole = Qt::UserRole, UserIdRole, GroupRole };

// The messenger's windows carry the main window's icon.
void TakeOwnerIcon(QWidget *window, QWidget *owner) {
  // Without an owner, or when the owner's window has no icon, the new window keeps its default
  // one.
  if (owner && !owner->window()->windowIcon().isNull()) window->setWindowIcon(owner->window()->windowIcon());
}

// User number 12 with ID "abc" and name "Name" gives "12 ID:abc; Name".
QString UserNodeText(const TChatUserList &u) {
  return u.UserNo.str().trimmed() + QStringLiteral(" ID:") + u.UserId.str().trimmed() + QStringLiteral("; ") +
         u.UserName.str().trimmed();
}

}  // namespace

// ---- contact window ---------------------------------------------------------------------------------

Tfrm_DRAV2_Chat::Tfrm_DRAV2_Chat(QWidget *owner, ChatLink &link) : QWidget(owner, Qt::Window), link_(&link) {
  setObjectName(kChatContactsName);
  // Closing destroys the window, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("쪽지"));
  TakeOwnerIcon(this, owner);

  btn_Login = new QPushButton(this);
  btn_Login->setObjectName(QStringLiteral("btn_Login"));
  btn_Refresh = new QPushButton(QStringLiteral("새로고침"), this);
  btn_Refresh->setObjectName(QStringLiteral("btn_Refresh"));
  TreeList1 = new QTreeWidget(this);
  TreeList1->setObjectName(QStringLiteral("TreeList1"));
  TreeList1->setColumnCount(2);
  TreeList1->setHeaderLabels({QStringLiteral("회원사"), QStringLiteral("사용자")});
  TreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Nodes put their text in column 0 only, so that column takes the spare width; the last
  // section's own stretching has to be off for this.
  TreeList1->header()->setStretchLastSection(false);
  TreeList1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  TreeList1->header()->resizeSection(1, 80);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(btn_Login);
  buttons->addWidget(btn_Refresh);
  buttons->addStretch(1);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(4, 4, 4, 4);
  lay->addLayout(buttons);
  lay->addWidget(TreeList1, 1);
  resize(400, 470);

  connect(btn_Login, &QPushButton::clicked, this, &Tfrm_DRAV2_Chat::btn_LoginClick);
  connect(btn_Refresh, &QPushButton::clicked, this, &Tfrm_DRAV2_Chat::btn_RefreshClick);
  connect(TreeList1, &QTreeWidget::itemDoubleClicked, this, &Tfrm_DRAV2_Chat::TreeList1DblClick);

  if (link.thread()) {
    // Running: the button logs out; the list comes with the thread's answer, which also enables the
    // refresh button again.
    btn_Login->setText(QStringLiteral("로그아웃"));
    // Tag holds the state shown, 1 for online and 0 for offline. btn_LoginClick() reads it when no
    // thread is running.
    btn_Login->setProperty("Tag", 1);
    btn_Refresh->setEnabled(false);
    link.RequestUserList();
  } else {
    btn_Login->setText(QStringLiteral("로그인"));
    btn_Login->setProperty("Tag", 0);
  }
}

// The caption set here names the state, whereas the constructor's captions name the action; Tag
// means the same in both cases.
void Tfrm_DRAV2_Chat::SetLoginButton(bool online, bool enabled) {
  btn_Login->setText(online ? QStringLiteral("MSG On") : QStringLiteral("MSG Off"));
  btn_Login->setProperty("Tag", online ? 1 : 0);
  btn_Login->setEnabled(enabled);
}

void Tfrm_DRAV2_Chat::ClearUserTree() { TreeList1->clear(); }

// Looks the name up once per group and keeps it for the window's life, even if the lookup leaves
// it empty. Without a database connection the result is empty but not kept, so a later call tries
// again.
QString Tfrm_DRAV2_Chat::groupName(int grpNo) {
  auto it = groupNames_.constFind(grpNo);
  if (it != groupNames_.constEnd()) return *it;
  QString comNo, comsNo, comNm, comsNm, grpNm;
  if (DbConnection *db = link_ ? link_->peerDb() : nullptr) {
    GetWorkGroupInfo(*db, grpNo, comNo, comsNo, comNm, comsNm, grpNm);
    groupNames_.insert(grpNo, grpNm);
  }
  return grpNm;
}

QString Tfrm_DRAV2_Chat::companyName(const QString &key) {
  auto it = companyNames_.constFind(key);
  if (it != companyNames_.constEnd()) return *it;
  QString name;
  if (DbConnection *db = link_ ? link_->peerDb() : nullptr) {
    // The key is two codes joined, four characters and then three: "1234567" is looked up as
    // "1234" and "567". As with groups, the result is kept only when a connection was there to
    // ask.
    GetCompanyNameDb(*db, key.left(4), key.mid(4, 3), name);
    companyNames_.insert(key, name);
  }
  return name;
}

// Compares the number stored under GroupRole, since the node's text also carries the name.
QTreeWidgetItem *Tfrm_DRAV2_Chat::groupNode(int grpNo) const {
  for (int i = 0; i < TreeList1->topLevelItemCount(); ++i)
    if (TreeList1->topLevelItem(i)->data(0, GroupRole).toInt() == grpNo) return TreeList1->topLevelItem(i);
  return nullptr;
}

// The comparison relies on keys of exactly seven characters, which AddUser() writes at the start
// of the text: "1234567 Name" is cut back to "1234567".
QTreeWidgetItem *Tfrm_DRAV2_Chat::companyNode(QTreeWidgetItem *group, const QString &key) const {
  // A company is found by the key its text begins with; without a group, under any group.
  for (int g = 0; g < TreeList1->topLevelItemCount(); ++g) {
    QTreeWidgetItem *grp = TreeList1->topLevelItem(g);
    if (group && grp != group) continue;
    for (int c = 0; c < grp->childCount(); ++c)
      if (grp->child(c)->text(0).left(7) == key) return grp->child(c);
  }
  return nullptr;
}

// A user is identified by company key and user number. The group is left out of the search, so the
// result does not depend on the GrpNo in the record passed in.
QTreeWidgetItem *Tfrm_DRAV2_Chat::userNode(const TChatUserList &user) const {
  QTreeWidgetItem *company = companyNode(nullptr, ChatUserKey(user));
  if (!company) return nullptr;
  const QString no = user.UserNo.str().trimmed();
  for (int i = 0; i < company->childCount(); ++i)
    if (company->child(i)->data(0, UserNoRole).toString() == no) return company->child(i);
  return nullptr;
}

void Tfrm_DRAV2_Chat::RebuildUserTree(const QVector<TChatUserList> &users) {
  TreeList1->clear();
  // Each group added goes first, so adding them from the highest number down lists them in
  // ascending order. Every group of the list is shown, whatever its number.
  QVector<int> groups;
  for (const TChatUserList &u : users)
    if (!groups.contains(u.GrpNo)) groups << u.GrpNo;
  // With groups 2, 3 and 1 the order here becomes 3, 2, 1; since AddUser() inserts each new group
  // at index 0, the tree reads 1, 2, 3.
  std::sort(groups.begin(), groups.end(), std::greater<int>());
  for (int g : groups)
    for (const TChatUserList &u : users)
      if (u.GrpNo == g) AddUser(u);
  TreeList1->expandAll();
  // The list has arrived, which ends the wait that btn_LoginClick(), btn_RefreshClick() or the
  // constructor began by disabling a button.
  btn_Login->setEnabled(true);
  btn_Refresh->setEnabled(true);
}

// Adds one user and creates the group and company nodes above it when they are missing; a user
// already in the tree is left as is. New companies go to the front of their group, so they end up
// in reverse order of first appearance, while users keep the order in which they were added.
void Tfrm_DRAV2_Chat::AddUser(const TChatUserList &user) {
  if (userNode(user)) return;
  QTreeWidgetItem *group = groupNode(user.GrpNo);
  if (!group) {
    group = new QTreeWidgetItem(QStringList{QString::number(user.GrpNo) + QLatin1Char(' ') + groupName(user.GrpNo)});
    group->setData(0, GroupRole, user.GrpNo);
    TreeList1->insertTopLevelItem(0, group);
  }
  const QString key = ChatUserKey(user);
  QTreeWidgetItem *company = companyNode(group, key);
  if (!company) {
    company = new QTreeWidgetItem(QStringList{key + QLatin1Char(' ') + companyName(key)});
    group->insertChild(0, company);
  }
  auto *item = new QTreeWidgetItem(company, QStringList{UserNodeText(user)});
  // Number and ID are stored beside the text so that userNode() and TreeList1DblClick() need not
  // take the text apart.
  item->setData(0, UserNoRole, user.UserNo.str().trimmed());
  item->setData(0, UserIdRole, user.UserId.str().trimmed());
  // Expanding works through the tree view, so it has to follow the insertion of both nodes. It
  // matters for users added singly; RebuildUserTree() expands everything itself.
  group->setExpanded(true);
  company->setExpanded(true);
}

// Deletes the highest node that would otherwise be left empty: a company's last user takes the
// company along, and a group's last company takes the group. Deleting a tree item also deletes its
// children and detaches it from its parent.
void Tfrm_DRAV2_Chat::RemoveUser(const TChatUserList &user) {
  QTreeWidgetItem *item = userNode(user);
  if (!item) return;
  QTreeWidgetItem *company = item->parent();
  QTreeWidgetItem *group = company->parent();
  if (company->childCount() > 1)
    delete item;
  else if (group && group->childCount() > 1)
    delete company;
  else
    delete group;
}

void Tfrm_DRAV2_Chat::btn_LoginClick() {
  if (!link_) return;
  // Disabled first, so that a second click cannot send another request while one is pending. The
  // branches below that have no report to wait for enable it again themselves.
  btn_Login->setEnabled(false);
  if (link_->thread()) {
    // The thread logs out and reports going offline, which enables the button again. When it is not
    // ready in time the button waits for its next report.
    link_->RequestLogOut();
  } else if (btn_Login->property("Tag").toInt() != 0) {
    // Shown as online although no thread runs any more: show it offline.
    SetLoginButton(false, true);
    ClearUserTree();
  } else if (!link_->Restart()) {
    // Nothing was started, so no later report would enable the button.
    btn_Login->setEnabled(true);
  }
}

void Tfrm_DRAV2_Chat::btn_RefreshClick() {
  // Without a thread no answer would come, and the button disabled below would stay that way;
  // RebuildUserTree() is what enables it.
  if (!link_ || !link_->thread()) return;
  btn_Refresh->setEnabled(false);
  link_->RequestUserList();
}

void Tfrm_DRAV2_Chat::TreeList1DblClick(QTreeWidgetItem *item) {
  // Only user nodes have a grandparent, so double clicks on a group or company end here.
  if (!link_ || !item || !item->parent() || !item->parent()->parent()) return;
  // The company node's text starts with the seven-character key, which together with the stored ID
  // names the peer.
  const QString key = item->parent()->text(0).left(7);
  bool created = false;
  OpenChatWindow(*link_, key, item->data(0, UserIdRole).toString(), created);
}

// ---- conversation window ----------------------------------------------------------------------------

QTextCharFormat Tfrm_DRAV2_ChatMSG::StyleFormat(Style style) {
  QTextCharFormat f;
  // "굴림" where it is installed, else the Korean font the program ships with.
  f.setFontFamilies(QStringList{QStringLiteral("굴림"), QStringLiteral("NanumGothic")});
  f.setFontPointSize(9);
  switch (style) {
    case Plain: f.setForeground(QApplication::palette().color(QPalette::WindowText)); break;
    case Received:
      f.setForeground(QColor(0x00, 0x00, 0x80));  // navy
      break;
    case Sent:
      f.setForeground(QColor(0x80, 0x00, 0x00));  // maroon
      break;
    case ReceivedHead:
      f.setForeground(QColor(0x00, 0x00, 0xFF));  // blue
      f.setFontItalic(true);
      f.setFontUnderline(true);
      break;
    case SentHead:
      f.setForeground(QColor(0x80, 0x00, 0x80));  // purple
      f.setFontItalic(true);
      f.setFontUnderline(true);
      break;
  }
  return f;
}

Tfrm_DRAV2_ChatMSG::Tfrm_DRAV2_ChatMSG(QWidget *owner, ChatLink &link) : QWidget(owner, Qt::Window), link_(&link) {
  setObjectName(kChatWindowName);
  setAttribute(Qt::WA_DeleteOnClose);
  TakeOwnerIcon(this, owner);
  setMinimumSize(200, 200);
  setMaximumSize(480, 600);

  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->document()->setDocumentMargin(5);
  lbl_PeerInfo = new QLabel(this);
  lbl_PeerInfo->setObjectName(QStringLiteral("lbl_PeerInfo"));
  lbl_PeerInfo->setWordWrap(true);
  FlatEdit1 = new QLineEdit(this);
  FlatEdit1->setObjectName(QStringLiteral("FlatEdit1"));
  // Lets eventFilter() see key presses before the input field does.
  FlatEdit1->installEventFilter(this);
  FlatSpeedButton8 = new QPushButton(QStringLiteral("전송"), this);
  FlatSpeedButton8->setObjectName(QStringLiteral("FlatSpeedButton8"));
  btn_List = new QPushButton(QStringLiteral("목록"), this);
  btn_List->setObjectName(QStringLiteral("btn_List"));

  auto *input = new QHBoxLayout;
  input->addWidget(FlatEdit1, 1);
  input->addWidget(FlatSpeedButton8);
  input->addWidget(btn_List);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(4, 4, 4, 4);
  lay->addWidget(RichEdit1, 1);
  lay->addWidget(lbl_PeerInfo);
  lay->addLayout(input);
  resize(380, 420);

  connect(FlatSpeedButton8, &QPushButton::clicked, this, &Tfrm_DRAV2_ChatMSG::FlatSpeedButton8Click);
  connect(FlatEdit1, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_ChatMSG::FlatSpeedButton8Click);
  connect(btn_List, &QPushButton::clicked, this, &Tfrm_DRAV2_ChatMSG::btn_ListClick);
}

// Escape empties the input. Returning true consumes the key, so neither the field nor a parent
// widget handles it further.
bool Tfrm_DRAV2_ChatMSG::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FlatEdit1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    FlatEdit1->clear();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Sets the identity used for the database lookup, the search among users online and the send line,
// so it has to be called before LoadPeerInfo().
void Tfrm_DRAV2_ChatMSG::SetPeer(const QString &key, const QString &userId) {
  peerKey_ = key.trimmed();
  peerUserId_ = userId.trimmed();
}

void Tfrm_DRAV2_ChatMSG::LoadPeerInfo() {
  DbConnection *db = link_ ? link_->peerDb() : nullptr;
  // A missing connection and a missing row both give nullopt here and lead to the fallback below.
  if (const std::optional<ChatPeerInfo> p = db ? LoadChatPeerInfo(*db, peerKey_, peerUserId_) : std::nullopt) {
    peerGrpNo_ = p->grpNo;
    peerName_ = p->name;
    setWindowTitle(ChatCaption(p->name, p->userId, p->comName));
    lbl_PeerInfo->setText(ChatPeerInfoLine(*p));
    return;
  }
  // Without the peer's row the list of users online still gives the name for the headings and the
  // work group the send line carries.
  if (!link_) return;
  // The fallback fills only the group and name; the window title and the info label stay as they
  // were. A peer found in neither place leaves all fields unchanged.
  const int i = FindChatUser(link_->users(), peerKey_, peerUserId_);
  if (i < 0) return;
  peerGrpNo_ = link_->users()[i].GrpNo;
  peerName_ = link_->users()[i].UserName.str().trimmed();
}

void Tfrm_DRAV2_ChatMSG::appendParagraph(const QString &text, Style style) {
  // A cursor of its own writes to the document directly, so the read-only setting, which only
  // holds back the user, does not matter and the view's own cursor and selection are not used.
  QTextCursor c(RichEdit1->document());
  c.movePosition(QTextCursor::End);
  const QTextCharFormat f = StyleFormat(style);
  // The document's first paragraph exists from the start; every later entry opens one.
  if (!RichEdit1->document()->isEmpty()) c.insertBlock(QTextBlockFormat(), f);
  // Needed for the first paragraph too, which no insertBlock() call has formatted.
  c.setBlockCharFormat(f);
  c.insertText(text, f);
}

// Writes a spacer, then the heading with the first line of text on the same paragraph, then one
// paragraph for each further line. The text "a\r\nb" gives the heading followed by "a", and "b"
// below it.
void Tfrm_DRAV2_ChatMSG::appendEntry(const QString &heading, Style headStyle, const QString &text, Style textStyle) {
  // The spacer is a blank and not an empty string: a document holding only an empty paragraph
  // still counts as empty, and the heading would then reuse that paragraph.
  appendParagraph(QStringLiteral(" "), Plain);
  QString body = text;
  // "\r\n" is replaced before the lone "\r"; the other way round each "\r\n" would become two line
  // breaks and add an empty line.
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = body.split(QLatin1Char('\n'));
  appendParagraph(heading, headStyle);
  QTextCursor c(RichEdit1->document());
  c.movePosition(QTextCursor::End);
  // Inserted without opening a block, so the text continues the heading's paragraph in its own
  // style. An empty text still splits into one empty line, which adds nothing.
  c.insertText(lines.value(0), StyleFormat(textStyle));
  for (int i = 1; i < lines.size(); ++i) appendParagraph(lines[i], textStyle);
}

void Tfrm_DRAV2_ChatMSG::scrollToEnd() {
  RichEdit1->moveCursor(QTextCursor::End);
  // Moving the cursor only brings it into view; setting the bar to its maximum also shows the
  // margin below the last line.
  RichEdit1->verticalScrollBar()->setValue(RichEdit1->verticalScrollBar()->maximum());
}

void Tfrm_DRAV2_ChatMSG::AddReceivedLine(const QString &text) {
  if (link_) emit link_->startMessageBlink();
  // peerName_ is filled by LoadPeerInfo(), which therefore has to run before the first entry is
  // added.
  appendEntry(Clock::timeText() + QLatin1Char(' ') + peerName_ + QLatin1Char(' '), ReceivedHead, text, Received);
  scrollToEnd();
  FlatEdit1->clear();
  FlatEdit1->setFocus();
}

// The suffix follows the time directly and "-> " follows the suffix, so any blank between time and
// suffix must come with the argument.
void Tfrm_DRAV2_ChatMSG::AddSentLine(const QString &suffix, const QString &text) {
  appendEntry(Clock::timeText() + suffix + QStringLiteral("-> "), SentHead, text, Sent);
  scrollToEnd();
  FlatEdit1->clear();
  FlatEdit1->setFocus();
}

// Reports in the conversation that the peer left or came back, and blocks or opens the input to
// match. The earlier conversation stays readable either way.
void Tfrm_DRAV2_ChatMSG::ShowPeerPresence(bool left) {
  if (link_) emit link_->startMessageBlink();
  appendParagraph(QStringLiteral(" "), Plain);
  appendParagraph(ChatPresenceText(Clock::timeText(), peerName_, left), Plain);
  // Comes before setFocus(), because a disabled field cannot take the focus.
  SetInputEnabled(!left);
  if (!left) FlatEdit1->setFocus();
  scrollToEnd();
  FlatEdit1->clear();
  if (link_) emit link_->playMessageSound();
}

// The list button is left out, so the contact window can still be opened after the peer has left.
void Tfrm_DRAV2_ChatMSG::SetInputEnabled(bool enabled) {
  FlatEdit1->setEnabled(enabled);
  FlatSpeedButton8->setEnabled(enabled);
}

void Tfrm_DRAV2_ChatMSG::FocusInput() { FlatEdit1->setFocus(); }

// Runs for the send button and for Return in the input field alike.
void Tfrm_DRAV2_ChatMSG::FlatSpeedButton8Click() {
  // Without a running messenger nothing is sent and the text stays in the input.
  if (!link_ || !link_->thread()) return;
  // Blanks around the text are not sent, and an input of blanks alone sends nothing.
  const QString text = FlatEdit1->text().trimmed();
  if (text.isEmpty()) return;
  // The link hands the line over when the thread is ready; the answer shows it in the conversation.
  link_->SendMessage(BuildChatSendLine(peerGrpNo_, peerKey_, peerUserId_), text);
  FlatEdit1->clear();
}

void Tfrm_DRAV2_ChatMSG::btn_ListClick() {
  if (!link_) return;
  // A contact window made here belongs to this conversation and closes with it; a new one asks for
  // the list itself, an open one is refreshed.
  const bool wasOpen = link_->contactWindow() != nullptr;
  // wasOpen is read before this call, since afterwards a window made just now could not be told
  // from one that was already open.
  ChatContactWindow *contacts = link_->OpenContactWindow(this);
  if (wasOpen)
    if (auto *c = dynamic_cast<Tfrm_DRAV2_Chat *>(contacts)) c->btn_RefreshClick();
}

// ---- registration -----------------------------------------------------------------------------------

void RegisterMessengerWindows() {
  // The contact window belongs to its link (one per link, kept by it), so both are per use here.
  RegisterWindowFactory({kChatContactsClass, QStringLiteral("쪽지"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &args) -> QObject * {
                           // get() returns a pointer to the stored link pointer, so two levels are
                           // checked: a missing argument and a null link both yield no window.
                           ChatLink *const *link = args.get<ChatLink *>();
                           return link && *link ? new Tfrm_DRAV2_Chat(owner, **link) : nullptr;
                         }});
  // The title is empty here because it depends on the peer; LoadPeerInfo() sets it when the peer's
  // row is found.
  RegisterWindowFactory(
      {kChatWindowClass, QString(), WindowUse::PerUse, [](QWidget *owner, const WindowArgs &args) -> QObject * {
         ChatLink *const *link = args.get<ChatLink *>();
         return link && *link ? new Tfrm_DRAV2_ChatMSG(owner, **link) : nullptr;
       }});
}

}  // namespace drav
