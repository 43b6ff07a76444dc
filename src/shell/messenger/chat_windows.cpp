#include "shell/messenger/chat_windows.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/app_context.h"
#include "core/ui/window_registry.h"
#include "shell/messenger/chat_link.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/messenger/chat_registry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

void RegisterChatWindows() {
  // The contact window belongs to its link (one per link, kept by it), so both are per use here.
  RegisterWindowFactory({kChatContactsClass, QStringLiteral("쪽지"), WindowUse::PerUse,
                  [](QWidget *owner, const WindowArgs &args) -> QObject * {
                    ChatLink *const *link = args.get<ChatLink *>();
                    return link && *link ? new Tfrm_DRAV2_Chat(owner, **link) : nullptr;
                  }});
  RegisterWindowFactory({kChatWindowClass, QString(), WindowUse::PerUse,
                  [](QWidget *owner, const WindowArgs &args) -> QObject * {
                    ChatLink *const *link = args.get<ChatLink *>();
                    return link && *link ? new Tfrm_DRAV2_ChatMSG(owner, **link) : nullptr;
                  }});
}

ChatContactWindow *CreateChatContactWindow(QWidget *owner, ChatLink &link) {
  return dynamic_cast<ChatContactWindow *>(OpenWindow(kChatContactsClass, owner, &link));
}

ChatConversationWindow *CreateChatConversationWindow(QWidget *owner, ChatLink &link) {
  return dynamic_cast<ChatConversationWindow *>(OpenWindow(kChatWindowClass, owner, &link));
}

std::optional<ChatPeerInfo> LoadChatPeerInfo(DbConnection &db, const QString &key, const QString &userId) {
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_ChatMSG.LoadPeerInfo"));
  const Dialect &d = q.dialect();
  const QString sql =
      QStringLiteral(
          "SELECT %1u.f_grp_no, u.f_com_no, u.f_coms_no, u.f_user_nm,"
          " (SELECT %1c.f_sub_notice FROM q_common c%2 WHERE c.f_cat_cd = '19' AND c.f_sub_cd = u.f_duty_cd%3)"
          "   AS f_duty_nm,"
          " (SELECT %1m.f_com_nm FROM q_company m%2 WHERE m.f_com_no = u.f_com_no AND m.f_coms_no = u.f_coms_no%3)"
          "   AS f_com_nm"
          " FROM q_user u%2"
          " WHERE u.f_com_no = ? AND u.f_coms_no = ? AND u.f_user_ID = ?%3")
          .arg(d.top(1), d.noLock(), d.limit(1));
  const QString k = key.trimmed();
  if (!q.exec(sql, {k.left(4), k.mid(4, 3), userId.trimmed()}) || !q.next()) return std::nullopt;
  ChatPeerInfo p;
  p.grpNo = q.toInt(QStringLiteral("f_grp_no"));
  p.comNo = q.str(QStringLiteral("f_com_no")).trimmed();
  p.comsNo = q.str(QStringLiteral("f_coms_no")).trimmed();
  p.name = q.str(QStringLiteral("f_user_nm")).trimmed();
  p.dutyName = q.str(QStringLiteral("f_duty_nm")).trimmed();
  p.comName = q.str(QStringLiteral("f_com_nm")).trimmed();
  return p;
}

QString ChatCaption(const QString &name, const QString &userId, const QString &comName) {
  return QStringLiteral("From : ") + name + QStringLiteral(" (") + userId + QLatin1Char('/') + comName +
         QLatin1Char(')');
}

QString ChatPresenceText(const QString &time, const QString &name, bool left) {
  return time + QStringLiteral(" [") + name +
         (left ? QStringLiteral("]님이 접속을 종료했습니다. ") : QStringLiteral("]님이 접속했습니다. "));
}

// ---- contact window ---------------------------------------------------------------------------------

namespace {
enum NodeRole { IdRole = Qt::UserRole, GroupRole, KeyRole, UserIdRole };

QString groupId(int grp) { return QStringLiteral("G%1").arg(grp); }
QString companyId(const QString &key) { return QStringLiteral("C") + key; }
QString userId(const TChatUserList &u) {
  return QStringLiteral("U") + ChatUserKey(u) + QLatin1Char(';') + u.UserId.str().trimmed();
}

QString companyLabel(const QString &key) {
  for (const TAllComInfo &c : App().AllCompanies)
    if (c.ComKey == key && !c.ComLabel.isEmpty()) return c.ComLabel;
  return key;
}
}  // namespace

Tfrm_DRAV2_Chat::Tfrm_DRAV2_Chat(QWidget *owner, ChatLink &link) : QWidget(owner, Qt::Window), link_(&link) {
  setObjectName(kChatContactsName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("쪽지"));
  auto *lay = new QVBoxLayout(this);
  btn_Login = new QPushButton(QStringLiteral("MSG Off"), this);
  btn_Login->setObjectName(QStringLiteral("btn_Login"));
  btn_Login->setProperty("Tag", 0);
  UserTree = new QTreeWidget(this);
  UserTree->setObjectName(QStringLiteral("UserTree"));
  UserTree->setHeaderHidden(true);
  lay->addWidget(btn_Login);
  lay->addWidget(UserTree, 1);
  connect(UserTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { openConversation(item); });
  resize(240, 480);
}

void Tfrm_DRAV2_Chat::SetLoginButton(bool online, bool enabled) {
  btn_Login->setText(online ? QStringLiteral("MSG On") : QStringLiteral("MSG Off"));
  btn_Login->setProperty("Tag", online ? 1 : 0);
  btn_Login->setEnabled(enabled);
}

void Tfrm_DRAV2_Chat::ClearUserTree() { UserTree->clear(); }

QTreeWidgetItem *Tfrm_DRAV2_Chat::child(QTreeWidgetItem *parent, const QString &id) const {
  const int n = parent ? parent->childCount() : UserTree->topLevelItemCount();
  for (int i = 0; i < n; ++i) {
    QTreeWidgetItem *it = parent ? parent->child(i) : UserTree->topLevelItem(i);
    if (it->data(0, IdRole).toString() == id) return it;
  }
  return nullptr;
}

QTreeWidgetItem *Tfrm_DRAV2_Chat::userItem(const TChatUserList &user) const {
  QTreeWidgetItem *group = child(nullptr, groupId(user.GrpNo));
  QTreeWidgetItem *company = group ? child(group, companyId(ChatUserKey(user))) : nullptr;
  return company ? child(company, userId(user)) : nullptr;
}

void Tfrm_DRAV2_Chat::RebuildUserTree(const QVector<TChatUserList> &users) {
  UserTree->clear();
  QVector<int> groups;
  for (const TChatUserList &u : users)
    if (!groups.contains(u.GrpNo)) groups << u.GrpNo;
  std::sort(groups.begin(), groups.end(), std::greater<int>());
  for (int g : groups)
    for (const TChatUserList &u : users)
      if (u.GrpNo == g) AddUser(u);
}

void Tfrm_DRAV2_Chat::AddUser(const TChatUserList &user) {
  QTreeWidgetItem *group = child(nullptr, groupId(user.GrpNo));
  if (!group) {
    group = new QTreeWidgetItem(QStringList{QString::number(user.GrpNo)});
    group->setData(0, IdRole, groupId(user.GrpNo));
    group->setData(0, GroupRole, user.GrpNo);
    // Work groups from the highest number down.
    int at = 0;
    while (at < UserTree->topLevelItemCount() && UserTree->topLevelItem(at)->data(0, GroupRole).toInt() > user.GrpNo)
      ++at;
    UserTree->insertTopLevelItem(at, group);
  }
  const QString key = ChatUserKey(user);
  QTreeWidgetItem *company = child(group, companyId(key));
  if (!company) {
    company = new QTreeWidgetItem(group, QStringList{companyLabel(key)});
    company->setData(0, IdRole, companyId(key));
  }
  QTreeWidgetItem *item = child(company, userId(user));
  if (!item) {
    const QString id = user.UserId.str().trimmed();
    item = new QTreeWidgetItem(company, QStringList{user.UserName.str().trimmed() + QStringLiteral(" (") + id +
                                                    QLatin1Char(')')});
    item->setData(0, IdRole, userId(user));
    item->setData(0, KeyRole, key);
    item->setData(0, UserIdRole, id);
  }
  group->setExpanded(true);
  company->setExpanded(true);
}

void Tfrm_DRAV2_Chat::RemoveUser(const TChatUserList &user) {
  QTreeWidgetItem *item = userItem(user);
  if (!item) return;
  QTreeWidgetItem *company = item->parent();
  delete item;
  if (company && company->childCount() == 0) {
    QTreeWidgetItem *group = company->parent();
    delete company;
    if (group && group->childCount() == 0) delete group;
  }
}

void Tfrm_DRAV2_Chat::openConversation(QTreeWidgetItem *item) {
  if (!link_ || !item || item->data(0, UserIdRole).isNull()) return;
  bool created = false;
  OpenChatWindow(*link_, item->data(0, KeyRole).toString(), item->data(0, UserIdRole).toString(), created);
}

// ---- conversation window ----------------------------------------------------------------------------

Tfrm_DRAV2_ChatMSG::Tfrm_DRAV2_ChatMSG(QWidget *owner, ChatLink &link) : QWidget(owner, Qt::Window), link_(&link) {
  setObjectName(kChatWindowName);
  setAttribute(Qt::WA_DeleteOnClose);
  auto *lay = new QVBoxLayout(this);
  ChatLog = new QPlainTextEdit(this);
  ChatLog->setObjectName(QStringLiteral("ChatLog"));
  ChatLog->setReadOnly(true);
  FlatEdit1 = new QLineEdit(this);
  FlatEdit1->setObjectName(QStringLiteral("FlatEdit1"));
  FlatSpeedButton8 = new QPushButton(QStringLiteral("전송"), this);
  FlatSpeedButton8->setObjectName(QStringLiteral("FlatSpeedButton8"));
  auto *input = new QHBoxLayout;
  input->addWidget(FlatEdit1, 1);
  input->addWidget(FlatSpeedButton8);
  lay->addWidget(ChatLog, 1);
  lay->addLayout(input);
  connect(FlatSpeedButton8, &QPushButton::clicked, this, &Tfrm_DRAV2_ChatMSG::FlatSpeedButton8Click);
  resize(360, 300);
}

void Tfrm_DRAV2_ChatMSG::SetPeer(const QString &key, const QString &userId) {
  peerKey_ = key.trimmed();
  peerUserId_ = userId.trimmed();
}

void Tfrm_DRAV2_ChatMSG::LoadPeerInfo() {
  QString comName;
  DbConnection *db = link_ ? link_->peerDb() : nullptr;
  if (const std::optional<ChatPeerInfo> p = db ? LoadChatPeerInfo(*db, peerKey_, peerUserId_) : std::nullopt) {
    peerGrpNo_ = p->grpNo;
    peerName_ = p->name;
    comName = p->comName;
  } else if (link_) {
    const int i = FindChatUser(link_->users(), peerKey_, peerUserId_);
    if (i >= 0) {
      peerGrpNo_ = link_->users()[i].GrpNo;
      peerName_ = link_->users()[i].UserName.str().trimmed();
    }
  }
  setWindowTitle(ChatCaption(peerName_, peerUserId_, comName));
}

void Tfrm_DRAV2_ChatMSG::AddReceivedLine(const QString &text) {
  ChatLog->appendPlainText(Clock::timeText() + QLatin1Char(' ') + peerName_ + QStringLiteral(" (") + peerUserId_ +
                           QLatin1Char(')'));
  ChatLog->appendPlainText(text);
  if (link_) emit link_->startMessageBlink();
}

void Tfrm_DRAV2_ChatMSG::AddSentLine(const QString &suffix, const QString &text) {
  ChatLog->appendPlainText(Clock::timeText() + suffix + QStringLiteral("-> ") + text);
}

void Tfrm_DRAV2_ChatMSG::ShowPeerPresence(bool left) {
  ChatLog->appendPlainText(ChatPresenceText(Clock::timeText(), peerName_, left));
  SetInputEnabled(!left);
  if (link_) emit link_->playMessageSound();
}

void Tfrm_DRAV2_ChatMSG::SetInputEnabled(bool enabled) {
  FlatEdit1->setEnabled(enabled);
  FlatSpeedButton8->setEnabled(enabled);
}

void Tfrm_DRAV2_ChatMSG::FocusInput() { FlatEdit1->setFocus(); }

void Tfrm_DRAV2_ChatMSG::FlatSpeedButton8Click() {
  const QString text = FlatEdit1->text().trimmed();
  if (text.isEmpty() || !link_) return;
  link_->SendMessage(BuildChatSendLine(peerGrpNo_, peerKey_, peerUserId_), text);
  FlatEdit1->clear();
}

}  // namespace drav
