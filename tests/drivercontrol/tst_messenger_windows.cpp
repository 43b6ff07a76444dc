// The messenger's windows driven by the link against a loopback line server: the user list and
// presence in the contact tree and the conversation, messages both ways with the delivery answer and
// the text styles, Escape and Enter in the input, log-out and log-in from the contact window, two
// clients through a relay; the tree's nodes without a server; the peer's details and the tree's
// names from the demo database; a contact window that goes with the conversation owning it.
#include "core/app_context.h"
#include "core/db/profiles.h"
#include "drivercontrol/messenger_windows.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/messenger/chat_link.h"
#include "shell/messenger/chat_registry.h"
#include "support/chat_lines.h"
#include "support/line_server.h"
#include "support/test_db.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include "support/test_main.h"

#include <QtTest>

#include <memory>

using namespace drav;
using namespace drav::test;

namespace {

TChatUserList user(int grp, const QString &key, const QString &no, const QString &id, const QString &name) {
  return ParseChatUserLine(chatUserInLine(grp, key, no, id, name));
}

// One messenger client: its owner window, its user list and its link.
struct Client {
  QWidget owner;
  QVector<TChatUserList> users;
  ChatLink link{&owner, users};
  QPushButton status;

  Client() { link.setStatusButton(&status); }
  bool start(quint16 port, const QString &loginLine, const ChatTimings &t = fastChatTimings()) {
    return link.Start(QStringLiteral("127.0.0.1"), port, loginLine, t);
  }
  bool lists(const QString &key, const QString &id) const { return FindChatUser(users, key, id) >= 0; }
  Tfrm_DRAV2_Chat *contacts() { return dynamic_cast<Tfrm_DRAV2_Chat *>(link.OpenContactWindow()); }
  Tfrm_DRAV2_ChatMSG *conversation(const QString &key, const QString &id) {
    return dynamic_cast<Tfrm_DRAV2_ChatMSG *>(FindChatWindow(&owner, key, id));
  }
  Tfrm_DRAV2_ChatMSG *open(const QString &key, const QString &id) {
    bool created = false;
    return dynamic_cast<Tfrm_DRAV2_ChatMSG *>(OpenChatWindow(link, key, id, created));
  }
};

QString logOf(Tfrm_DRAV2_ChatMSG *w) { return w ? w->RichEdit1->toPlainText() : QString(); }

// The character format of the first character of `text` in the conversation.
QTextCharFormat formatOf(Tfrm_DRAV2_ChatMSG *w, const QString &text) {
  QTextCursor c = w->RichEdit1->document()->find(text);
  if (c.isNull()) return {};
  c.setPosition(c.selectionStart() + 1);
  return c.charFormat();
}

QStringList topNodes(QTreeWidget *tree) {
  QStringList out;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
  return out;
}

int userNodes(QTreeWidget *tree) {
  int n = 0;
  for (int g = 0; g < tree->topLevelItemCount(); ++g)
    for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c) n += tree->topLevelItem(g)->child(c)->childCount();
  return n;
}

QTreeWidgetItem *node(QTreeWidget *tree, const QString &text) {
  const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.size() == 1 ? found.first() : nullptr;
}

}  // namespace

class TstMessengerWindows : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterMessengerWindows(); }
  void cleanup() { App().reset(); }

  void logInListAndPresence() {
    LineServer server;
    server.setResponder([](const QString &line) {
      if (line == kChatList)
        return LineServer::Reply{chatUserInLine(5, "5555001", "1", "hong", "홍길동") + "\r\n" +
                                 chatUserInLine(3, "6666001", "2", "lee", "이순신") + "\r\n@Ok\r\n"};
      return LineServer::Reply{};
    });
    Client c;
    QVERIFY(c.start(server.port(), chatUserInLine(5, "1234001", "17", "kim", "김철수")));
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 2, 5000);

    // A new contact window asks for the list itself; its answer fills the tree, groups ascending.
    const int lists = static_cast<int>(server.received().count(kChatList));
    Tfrm_DRAV2_Chat *contacts = c.contacts();
    QVERIFY(contacts);
    QCOMPARE(contacts->btn_Login->text(), QStringLiteral("로그아웃"));
    QTRY_COMPARE_WITH_TIMEOUT(server.received().count(kChatList), lists + 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(userNodes(contacts->TreeList1), 2, 5000);
    QVERIFY(contacts->btn_Refresh->isEnabled());
    QCOMPARE(topNodes(contacts->TreeList1), QStringList({QStringLiteral("3 "), QStringLiteral("5 ")}));
    QVERIFY(node(contacts->TreeList1, QStringLiteral("1 ID:hong; 홍길동")));
    Tfrm_DRAV2_ChatMSG *hong = c.open(QStringLiteral("5555001"), QStringLiteral("hong"));
    QVERIFY(hong);
    QCOMPARE(hong->PeerName(), QStringLiteral("홍길동"));
    QCOMPARE(hong->PeerGrpNo(), 5);

    // A listed user logging in again is not listed twice; a new one is added.
    server.broadcast(chatUserInLine(5, "5555001", "1", "hong", "홍길동") + "\r\n");
    server.broadcast(chatUserInLine(5, "7777001", "3", "park", "박") + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 3, 5000);
    QCOMPARE(userNodes(contacts->TreeList1), 3);

    // "@Out" removes the user from the list and the tree; the conversation shows it and stops input.
    server.broadcast(chatUserOutLine(QStringLiteral("5555001"), QStringLiteral("hong")) + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!c.lists(QStringLiteral("5555001"), QStringLiteral("hong")), 5000);
    QVERIFY(!node(contacts->TreeList1, QStringLiteral("1 ID:hong; 홍길동")));
    QVERIFY(logOf(hong).contains(QStringLiteral("[홍길동]님이 접속을 종료했습니다. ")));
    QVERIFY(!hong->FlatEdit1->isEnabled() && !hong->FlatSpeedButton8->isEnabled());

    // The peer coming back enables the input.
    server.broadcast(chatUserInLine(5, "5555001", "1", "hong", "홍길동") + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 3, 5000);
    QVERIFY(logOf(hong).contains(QStringLiteral("[홍길동]님이 접속했습니다. ")));
    QVERIFY(hong->FlatEdit1->isEnabled());

    // A double click on a user node opens that user's conversation; on a company node nothing.
    QTreeWidgetItem *park = node(contacts->TreeList1, QStringLiteral("3 ID:park; 박"));
    QVERIFY(park);
    contacts->TreeList1DblClick(park->parent());
    QVERIFY(!c.conversation(QStringLiteral("7777001"), QStringLiteral("park")));
    contacts->TreeList1DblClick(park);
    QVERIFY(c.conversation(QStringLiteral("7777001"), QStringLiteral("park")));
  }

  void messagesAndDeliveryAnswers() {
    LineServer server;
    server.setResponder([](const QString &line) {
      if (line == kChatList)
        return LineServer::Reply{chatUserInLine(5, "5555001", "1", "hong", "홍길동") + "\r\n@Ok\r\n"};
      if (!line.startsWith(kChatMessage)) return LineServer::Reply{};
      const QString text = ParseChatMessageLine(line).text;
      if (text == QLatin1String("silent")) return LineServer::Reply{};
      // A message pushed ahead of the answer is served, and the answer still counts.
      if (text == QLatin1String("ok")) return LineServer::Reply{line.left(27) + "먼저\r\n@Succ;\r\n"};
      return LineServer::Reply{QStringLiteral("@Fail;\r\n")};
    });
    ChatTimings t = fastChatTimings();
    t.replyTimeoutMs = 300;
    Client c;
    QSignalSpy beeps(&c.link, &ChatLink::playBeep);
    QSignalSpy blinks(&c.link, &ChatLink::startMessageBlink);
    QVERIFY(c.start(server.port(), chatUserInLine(5, "1234001", "17", "kim", "김철수"), t));
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 1, 5000);

    // A message opens the sender's conversation window, once; a second line of the text is a
    // paragraph of its own.
    server.broadcast(BuildChatSendLine(5, "5555001", "hong") + QStringLiteral("안녕하세요; 반갑습니다\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(c.conversation(QStringLiteral("5555001"), QStringLiteral("hong")), 5000);
    Tfrm_DRAV2_ChatMSG *w = c.conversation(QStringLiteral("5555001"), QStringLiteral("hong"));
    QCOMPARE(w->objectName(), QStringLiteral("frm_DRAV2_ChatMSG"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral(" 홍길동 안녕하세요; 반갑습니다")), 5000);
    server.broadcast(BuildChatSendLine(5, "5555001", "hong") + QStringLiteral("두번째\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral("두번째")), 5000);
    QCOMPARE(c.owner.findChildren<QWidget *>(kChatWindowName).size(), 1);
    QCOMPARE(beeps.size(), 1);
    QCOMPARE(beeps.at(0).at(0).toInt(), 0);
    QVERIFY(blinks.size() >= 2);

    // Escape clears the input and sends nothing; Enter sends, and "@Succ;" shows the line plain.
    const int before = static_cast<int>(server.received().size());
    w->FlatEdit1->setText(QStringLiteral("지워질 글"));
    QTest::keyClick(w->FlatEdit1, Qt::Key_Escape);
    QVERIFY(w->FlatEdit1->text().isEmpty());
    w->FlatEdit1->setText(QStringLiteral("  ok "));
    QTest::keyClick(w->FlatEdit1, Qt::Key_Return);
    QVERIFY(w->FlatEdit1->text().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral("-> ok")), 5000);
    const QStringList sent = server.received().mid(before).filter(kChatMessage);
    QCOMPARE(sent, QStringList({QStringLiteral("@SND;05;5555001;hong      ;ok")}));
    QVERIFY(logOf(w).contains(QStringLiteral("먼저")));
    QVERIFY(!logOf(w).contains(kChatSendFailed));

    // The styles: received text navy under a blue italic underlined heading, sent text maroon under
    // a purple one.
    QCOMPARE(formatOf(w, QStringLiteral("두번째")).foreground().color(), QColor(0x00, 0x00, 0x80));
    QTextCharFormat head = formatOf(w, QStringLiteral(" 홍길동 두번째"));
    QCOMPARE(head.foreground().color(), QColor(0x00, 0x00, 0xFF));
    QVERIFY(head.fontItalic() && head.fontUnderline());
    QCOMPARE(formatOf(w, QStringLiteral("ok")).foreground().color(), QColor(0x80, 0x00, 0x00));
    head = formatOf(w, QStringLiteral("-> ok"));
    QCOMPARE(head.foreground().color(), QColor(0x80, 0x00, 0x80));
    QVERIFY(head.fontItalic() && head.fontUnderline());

    // Refused, and unanswered: both marked failed.
    w->FlatEdit1->setText(QStringLiteral("bad"));
    w->FlatSpeedButton8->click();
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral(" 전송실패-> bad")), 5000);
    w->FlatEdit1->setText(QStringLiteral("silent"));
    w->FlatSpeedButton8->click();
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral(" 전송실패-> silent")), 5000);
    QVERIFY(c.link.isOnline());

    // Once the messenger has stopped nothing is sent and the text stays.
    c.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!c.link.thread(), 5000);
    QVERIFY(!w->FlatEdit1->isEnabled());
    w->FlatEdit1->setText(QStringLiteral("늦음"));
    w->FlatSpeedButton8Click();
    QCOMPARE(w->FlatEdit1->text(), QStringLiteral("늦음"));
  }

  // The contact window's button logs out (the thread says "@Out" and ends) and logs in again.
  void logOutAndInFromTheContactWindow() {
    LineServer server;
    server.setResponder([](const QString &line) {
      if (line == kChatList) return LineServer::Reply{QStringLiteral("@Ok\r\n")};
      return LineServer::Reply{};
    });
    Client c;
    const QString login = chatUserInLine(5, "1234001", "17", "kim", "김철수");
    QVERIFY(c.start(server.port(), login));
    QTRY_VERIFY_WITH_TIMEOUT(c.link.isOnline(), 5000);
    Tfrm_DRAV2_Chat *contacts = c.contacts();
    QVERIFY(contacts);
    contacts->btn_Login->click();
    QVERIFY(!contacts->btn_Login->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!c.link.thread(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(server.received().contains(kChatUserOut), 5000);
    QCOMPARE(contacts->btn_Login->text(), QStringLiteral("MSG Off"));
    QVERIFY(contacts->btn_Login->isEnabled());
    QCOMPARE(c.status.text(), QStringLiteral("Off"));

    contacts->btn_Login->click();
    QTRY_VERIFY_WITH_TIMEOUT(c.link.isOnline(), 5000);
    // The log-in is not answered: the link is on line once it has written it, which can be before
    // the server has read it.
    QTRY_COMPARE_WITH_TIMEOUT(server.received().count(login), 2, 5000);
    QCOMPARE(contacts->btn_Login->text(), QStringLiteral("MSG On"));
    QCOMPARE(c.status.text(), QStringLiteral("On"));
  }

  void twoClientsSeeEachOtherThroughARelay() {
    // The relay: log-ins are pushed to the others, "@Lis" lists everybody, a message goes to its
    // target with the sender in place of the target, "@Out" is pushed to the others.
    LineServer server;
    auto logins = std::make_shared<QMap<int, QString>>();
    server.setClientResponder([logins](int client, const QString &line) {
      LineServer::ClientReply r;
      if (line.startsWith(QStringLiteral("@In_;"))) {
        logins->insert(client, line);
        r.pushes << LineServer::Push{-1, line + "\r\n"};
      } else if (line == kChatList) {
        for (const QString &l : *logins) r.text += l + "\r\n";
        r.text += QStringLiteral("@Ok\r\n");
      } else if (line.startsWith(QStringLiteral("@SND;"))) {
        const ChatPeerRef to = ChatSendTarget(line);
        const TChatUserList from = ParseChatUserLine(logins->value(client));
        r.text = QStringLiteral("@Fail;\r\n");
        for (auto it = logins->cbegin(); it != logins->cend(); ++it) {
          if (!IsSameChatUser(ParseChatUserLine(it.value()), to.key, to.userId)) continue;
          r.pushes << LineServer::Push{it.key(), BuildChatSendLine(from.GrpNo, ChatUserKey(from), from.UserId) +
                                                     ParseChatMessageLine(line).text + "\r\n"};
          r.text = QStringLiteral("@Succ;\r\n");
        }
      } else if (line == kChatUserOut) {
        const TChatUserList u = ParseChatUserLine(logins->take(client));
        r.pushes << LineServer::Push{-1, chatUserOutLine(ChatUserKey(u), u.UserId) + "\r\n"};
      }
      return r;
    });

    Client a, b;
    QVERIFY(a.start(server.port(), chatUserInLine(5, "1234001", "17", "kim", "김철수")));
    QVERIFY(b.start(server.port(), chatUserInLine(7, "5555001", "1", "hong", "홍길동")));
    QTRY_VERIFY_WITH_TIMEOUT(a.lists("5555001", "hong") && b.lists("1234001", "kim"), 5000);

    Tfrm_DRAV2_ChatMSG *toB = a.open(QStringLiteral("5555001"), QStringLiteral("hong"));
    QVERIFY(toB);
    toB->FlatEdit1->setText(QStringLiteral("안녕하세요 홍길동님"));
    toB->FlatSpeedButton8->click();
    QTRY_VERIFY_WITH_TIMEOUT(b.conversation(QStringLiteral("1234001"), QStringLiteral("kim")), 5000);
    Tfrm_DRAV2_ChatMSG *fromA = b.conversation(QStringLiteral("1234001"), QStringLiteral("kim"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(fromA).contains(QStringLiteral(" 김철수 안녕하세요 홍길동님")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(logOf(toB).contains(QStringLiteral("-> 안녕하세요 홍길동님")), 5000);
    QVERIFY(!logOf(toB).contains(kChatSendFailed));

    // The answer goes back the same way.
    fromA->FlatEdit1->setText(QStringLiteral("네"));
    fromA->FlatSpeedButton8->click();
    QTRY_VERIFY_WITH_TIMEOUT(logOf(toB).contains(QStringLiteral(" 홍길동 네")), 5000);

    // B leaves: A sees it.
    b.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!a.lists("5555001", "hong"), 5000);
    QVERIFY(logOf(toB).contains(QStringLiteral("[홍길동]님이 접속을 종료했습니다. ")));
  }

  // The tree without a server: a company goes with its last user and a group with its last company;
  // a rebuild shows every group of the list, in ascending order.
  void contactTree() {
    Client c;
    Tfrm_DRAV2_Chat *contacts = c.contacts();
    QVERIFY(contacts);
    QCOMPARE(contacts->btn_Login->text(), QStringLiteral("로그인"));
    QTreeWidget *tree = contacts->TreeList1;
    const TChatUserList kim = user(5, "1234001", "17", "kim", "김철수");
    const TChatUserList lee = user(5, "1234001", "18", "lee", "이영희");
    const TChatUserList hong = user(5, "5555001", "1", "hong", "홍길동");
    for (const TChatUserList &u : {kim, lee, hong, kim}) contacts->AddUser(u);
    QCOMPARE(userNodes(tree), 3);
    QCOMPARE(topNodes(tree), QStringList({QStringLiteral("5 ")}));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("5555001 "));  // the newest company first
    QTreeWidgetItem *company = node(tree, QStringLiteral("1234001 "));
    QVERIFY(company);
    QCOMPARE(company->child(0)->text(0), QStringLiteral("17 ID:kim; 김철수"));
    QCOMPARE(company->child(1)->text(0), QStringLiteral("18 ID:lee; 이영희"));

    contacts->RemoveUser(kim);
    QVERIFY(node(tree, QStringLiteral("1234001 ")));
    QVERIFY(!node(tree, QStringLiteral("17 ID:kim; 김철수")));
    contacts->RemoveUser(lee);
    QVERIFY(!node(tree, QStringLiteral("1234001 ")));
    QCOMPARE(topNodes(tree), QStringList({QStringLiteral("5 ")}));
    contacts->RemoveUser(lee);  // not listed any more: nothing happens
    contacts->RemoveUser(hong);
    QCOMPARE(tree->topLevelItemCount(), 0);

    contacts->RebuildUserTree({user(30, "3333001", "1", "a", "가"), user(3, "1234001", "17", "kim", "김철수"),
                               user(25, "2525001", "2", "b", "나"), user(30, "3333001", "2", "c", "다")});
    QCOMPARE(topNodes(tree), QStringList({QStringLiteral("3 "), QStringLiteral("25 "), QStringLiteral("30 ")}));
    QCOMPARE(userNodes(tree), 4);
    QVERIFY(tree->topLevelItem(2)->isExpanded());
    // A new group goes first.
    contacts->AddUser(user(40, "4040001", "1", "d", "라"));
    QCOMPARE(topNodes(tree).first(), QStringLiteral("40 "));
  }

  // With the database: the conversation's caption and information line, the tree's names.
  void peerDetailsAndNames() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, db);
    Client c;
    c.link.setPeerDb([&db] { return &db; });
    Tfrm_DRAV2_ChatMSG *w = c.open(QStringLiteral("1001100"), QStringLiteral("bgmanager"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("From : 김관리 (bgmanager/번개퀵서비스)"));
    QCOMPARE(w->lbl_PeerInfo->text(),
             QStringLiteral("서울퀵그룹(1) 번개퀵서비스-본사(1001-100) 관리자 김관리 (bgmanager)"));
    QCOMPARE(w->PeerGrpNo(), 1);
    // Unknown: caption and information line stay empty.
    Tfrm_DRAV2_ChatMSG *nobody = c.open(QStringLiteral("1001100"), QStringLiteral("nobody"));
    QVERIFY(nobody && nobody != w);
    QVERIFY(nobody->windowTitle().isEmpty() && nobody->lbl_PeerInfo->text().isEmpty());

    Tfrm_DRAV2_Chat *contacts = c.contacts();
    contacts->AddUser(user(1, "1001100", "101", "bgmanager", "김관리"));
    QVERIFY(node(contacts->TreeList1, QStringLiteral("1 서울퀵그룹")));
    QVERIFY(node(contacts->TreeList1, QStringLiteral("1001100 번개퀵서비스-본사")));
  }

  // "목록" makes the contact window for its conversation; closing the conversation takes it along,
  // and the link forgets it instead of keeping a pointer to a destroyed window.
  void contactWindowGoesWithItsConversation() {
    Client c;
    Tfrm_DRAV2_ChatMSG *w = c.open(QStringLiteral("5555001"), QStringLiteral("hong"));
    QVERIFY(w);
    w->btn_List->click();
    ChatContactWindow *contacts = c.link.contactWindow();
    QVERIFY(contacts);
    QCOMPARE(contacts->widget()->parentWidget(), static_cast<QWidget *>(w));
    QPointer<QWidget> gone = contacts->widget();
    delete w;
    QVERIFY(!gone);
    QVERIFY(!c.link.contactWindow());
    // The next one belongs to the link's owner.
    QVERIFY(c.link.OpenContactWindow());
    QCOMPARE(c.link.contactWindow()->widget()->parentWidget(), &c.owner);
  }
};

DRAV2_TEST_MAIN(TstMessengerWindows)
#include "tst_messenger_windows.moc"
