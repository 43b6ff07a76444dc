// The messenger: its lines (byte widths and positions of code page 949 text), and the link end to end
// against a loopback line server — log-in, the user list, presence, messages both ways, the delivery
// answer, keep-alive, peers that are down or silent, and two clients meeting through a relay.
#include "core/db/profiles.h"
#include "core/app_context.h"
#include "core/settings.h"
#include "core/text/cp949.h"
#include "shell/messenger/chat_link.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/messenger/chat_registry.h"
#include "shell/messenger/chat_windows.h"
#include "support/line_server.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace drav;
using namespace drav::test;

namespace {

ChatTimings fastTimings() {
  ChatTimings t;
  t.startDelayMs = 0;
  t.turnMs = 10;
  t.attemptGapMs = 20;
  t.loginDelayMs = 0;
  t.replyTimeoutMs = 1000;
  return t;
}

// A user-in line as the server sends it.
QString userLine(int grp, const QString &key, const QString &no, const QString &id, const QString &name) {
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

QString outLine(const QString &key, const QString &id) {
  return QStringLiteral("@Out;") + key + QLatin1Char(';') + PadMbcs(id, 10);
}

// One messenger client: its owner window, its user list and its link.
struct Client {
  QWidget owner;
  QVector<TChatUserList> users;
  ChatLink link{&owner, users};
  QPushButton status;

  Client() { link.setStatusButton(&status); }
  bool start(quint16 port, const QString &loginLine, const ChatTimings &t = fastTimings()) {
    return link.Start(QStringLiteral("127.0.0.1"), port, loginLine, t);
  }
  bool lists(const QString &key, const QString &id) const { return FindChatUser(users, key, id) >= 0; }
  Tfrm_DRAV2_ChatMSG *conversation(const QString &key, const QString &id) {
    return dynamic_cast<Tfrm_DRAV2_ChatMSG *>(FindChatWindow(&owner, key, id));
  }
  Tfrm_DRAV2_ChatMSG *open(const QString &key, const QString &id) {
    bool created = false;
    return dynamic_cast<Tfrm_DRAV2_ChatMSG *>(OpenChatWindow(link, key, id, created));
  }
};

QString logOf(Tfrm_DRAV2_ChatMSG *w) { return w ? w->ChatLog->toPlainText() : QString(); }

int userNodes(QTreeWidget *tree) {
  int n = 0;
  for (int g = 0; g < tree->topLevelItemCount(); ++g)
    for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c) n += tree->topLevelItem(g)->child(c)->childCount();
  return n;
}

int userNodesNamed(QTreeWidget *tree, const QString &text) {
  return static_cast<int>(tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).size());
}

}  // namespace

class TstMessenger : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterChatWindows(); }
  void cleanup() { App().reset(); }

  // ---- lines ----------------------------------------------------------------------------------------

  void loginLine_data() {
    QTest::addColumn<QString>("ownCom");
    QTest::addColumn<QString>("callKey");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("head");  // up to the name
    QTest::addColumn<QString>("name");
    const QString member = QStringLiteral("@In_;2;05;1234001;1234001;17        ;kim       ;");
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    QTest::newRow("ascii name") << "1234" << "" << "kim" << "Kim" << member << "Kim" + blanks(10);
    QTest::newRow("4 Korean characters: 18 bytes") << "1234" << "" << "kim" << "김철수영" << member
                                                   << "김철수영" + blanks(10);
    QTest::newRow("12 bytes: cut to 20") << "1234" << "" << "kim" << "가나다라마바" << member
                                         << "가나다라마바" + blanks(8);
    QTest::newRow("22 bytes: cut to 20") << "1234" << "" << "kim" << "가나다라마바사아자차카" << member
                                         << "가나다라마바사아자차";
    QTest::newRow("cut inside a character: a blank for its half")
        << "1234" << "" << "kim" << "a가나다라마바사아자차" << member << "a가나다라마바사아자 ";
    QTest::newRow("long ID cut to 10") << "1234" << "" << "abcdefghijkl" << "Kim"
                                       << "@In_;2;05;1234001;1234001;17        ;abcdefghij;" << "Kim" + blanks(10);
    QTest::newRow("call-transfer company") << "1234" << "5555001" << "kim" << "Kim"
                                           << "@In_;2;05;1234001;5555001;17        ;kim       ;" << "Kim" + blanks(10);
    QTest::newRow("system company: administrator") << "0000" << "" << "kim" << "Kim"
                                                   << "@In_;0;05;1234001;1234001;17        ;kim       ;"
                                                   << "Kim" + blanks(10);
    QTest::newRow("administrator company") << "3867" << "" << "kim" << "Kim"
                                           << "@In_;0;05;1234001;1234001;17        ;kim       ;" << "Kim" + blanks(10);
  }
  void loginLine() {
    QFETCH(QString, ownCom);
    QFETCH(QString, callKey);
    QFETCH(QString, userId);
    QFETCH(QString, userName);
    QFETCH(QString, head);
    QFETCH(QString, name);
    TCom_Info own;
    own.f_com_no = ownCom;
    own.CallComNo = callKey.left(4);
    own.CallComsNo = callKey.mid(4);
    TUser_Info user;
    user.GrpNo = 5;
    user.ComNo = QStringLiteral("1234");
    user.ComsNo = QStringLiteral("001");
    user.f_user_no = QStringLiteral("17");
    user.f_user_ID = userId;
    user.f_user_nm = userName;
    const QString line = BuildChatLoginLine(ChatLoginOf(user, own, {QStringLiteral("3867"), QStringLiteral("6141")}));
    QCOMPARE(line, head + name);
    QVERIFY(Cp949Length(name) <= 20);
    // The fields the server reads back.
    const TChatUserList u = ParseChatUserLine(line);
    QCOMPARE(u.UserId.str(), userId.left(10));
    QCOMPARE(u.UserName.str(), name.trimmed());
  }

  void adminCompaniesAreASetting() {
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("m.conf"));
    QCOMPARE(MessengerAdminCompanies(Settings(conf)), QStringList({QStringLiteral("3867"), QStringLiteral("6141")}));
    QSettings(conf, QSettings::IniFormat)
        .setValue(QStringLiteral("Messenger/AdminCompanies"), QStringLiteral("1111, 2222"));
    QCOMPARE(MessengerAdminCompanies(Settings(conf)), QStringList({QStringLiteral("1111"), QStringLiteral("2222")}));
    QCOMPARE(ChatLoginKind(QStringLiteral("2222"), MessengerAdminCompanies(Settings(conf))), QStringLiteral("0"));
    QCOMPARE(ChatLoginKind(QStringLiteral("3867"), MessengerAdminCompanies(Settings(conf))), QStringLiteral("2"));
  }

  void userInLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("grp");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("Korean name") << userLine(12, "5555001", "901", "hong", "홍길동") << 12 << "5555001" << "901"
                                 << "hong" << "홍길동";
    QTest::newRow("name of 20 bytes") << userLine(3, "5555001", "1234567890", "abcdefghij", "가나다라마바사아자차")
                                      << 3 << "5555001" << "1234567890" << "abcdefghij" << "가나다라마바사아자차";
    QTest::newRow("group not a number") << QStringLiteral("@In_;2;xx;5555001;5555001;9         ;lee       ;이") << -1
                                        << "5555001" << "9" << "lee" << "이";
    QTest::newRow("short line") << QStringLiteral("@In_;2;07;55") << 7 << "55" << "" << "" << "";
  }
  void userInLine() {
    QFETCH(QString, line);
    QFETCH(int, grp);
    QFETCH(QString, key);
    QFETCH(QString, no);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(ClassifyChatLine(line), ChatLineKind::UserIn);
    const TChatUserList u = ParseChatUserLine(line);
    QCOMPARE(u.GrpNo, grp);
    QCOMPARE(ChatUserKey(u), key);
    QCOMPARE(u.UserNo.str(), no);
    QCOMPARE(u.UserId.str(), id);
    QCOMPARE(u.UserName.str(), name);
  }

  void outSendAndMessageLines() {
    const ChatPeerRef out = ParseChatOutLine(outLine(QStringLiteral("5555001"), QStringLiteral("hong")));
    QCOMPARE(out.key, QStringLiteral("5555001"));
    QCOMPARE(out.userId, QStringLiteral("hong"));
    QCOMPARE(ClassifyChatLine(QStringLiteral("@Ok")), ChatLineKind::Other);

    const QString send = BuildChatSendLine(5, QStringLiteral("5555001"), QStringLiteral("hong"));
    QCOMPARE(send, QStringLiteral("@SND;05;5555001;hong      ;"));
    QCOMPARE(BuildChatSendLine(5, QStringLiteral("5555001"), QStringLiteral("abcdefghijkl")),
             QStringLiteral("@SND;05;5555001;abcdefghij;"));
    QCOMPARE(ChatSendTarget(send).key, QStringLiteral("5555001"));
    QCOMPARE(ChatSendTarget(send).userId, QStringLiteral("hong"));

    // The server relays the line with the sender in place of the target; the text runs to the end,
    // a ";" in it included.
    const ChatIncoming m = ParseChatMessageLine(send + QStringLiteral("안녕하세요; 또 봐요"));
    QCOMPARE(m.senderKey, QStringLiteral("5555001"));
    QCOMPARE(m.senderId, QStringLiteral("hong"));
    QCOMPARE(m.text, QStringLiteral("안녕하세요; 또 봐요"));
    QCOMPARE(ParseChatMessageLine(QStringLiteral("@SND;05;55")).text, QString());

    // A line break would start a request of its own.
    QCOMPARE(CleanChatText(QStringLiteral("a\r\n@Out\nb\rc")), QStringLiteral("a@Outbc"));
  }

  // ---- the link end to end ------------------------------------------------------------------------

  void logInListAndPresence() {
    LineServer server;
    server.setResponder([](const QString &line) {
      if (line == kChatList)
        return LineServer::Reply{userLine(5, "5555001", "1", "hong", "홍길동") + "\r\n" +
                                 userLine(3, "6666001", "2", "lee", "이순신") + "\r\n@Ok\r\n"};
      return LineServer::Reply{};
    });
    Client c;
    const QString login = userLine(5, "1234001", "17", "kim", "김철수");
    QVERIFY(c.start(server.port(), login));
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 2, 5000);
    QCOMPARE(server.received().value(0), login);
    QCOMPARE(server.received().value(1), kChatList);
    QVERIFY(c.link.isOnline());
    QCOMPARE(c.status.text(), QStringLiteral("On"));
    QCOMPARE(c.status.property("Tag").toInt(), 1);
    QCOMPARE(c.users[0].UserName.str(), QStringLiteral("홍길동"));
    QCOMPARE(c.users[1].GrpNo, 3);

    auto *contacts = dynamic_cast<Tfrm_DRAV2_Chat *>(c.link.OpenContactWindow());
    QVERIFY(contacts);
    QCOMPARE(contacts->btn_Login->text(), QStringLiteral("MSG On"));
    QCOMPARE(userNodes(contacts->UserTree), 2);
    QCOMPARE(contacts->UserTree->topLevelItem(0)->text(0), QStringLiteral("5"));  // groups from the highest down
    Tfrm_DRAV2_ChatMSG *hong = c.open(QStringLiteral("5555001"), QStringLiteral("hong"));
    QVERIFY(hong);
    QCOMPARE(hong->PeerName(), QStringLiteral("홍길동"));

    // A listed user logging in again is not listed twice; a new one is added.
    server.broadcast(userLine(5, "5555001", "1", "hong", "홍길동") + "\r\n");
    server.broadcast(userLine(5, "7777001", "3", "park", "박") + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 3, 5000);
    QVERIFY(c.lists(QStringLiteral("7777001"), QStringLiteral("park")));
    QCOMPARE(userNodesNamed(contacts->UserTree, QStringLiteral("홍길동 (hong)")), 1);
    QCOMPARE(userNodes(contacts->UserTree), 3);

    // "@Out" removes the user from the list and the tree; the conversation shows it and stops input.
    server.broadcast(outLine(QStringLiteral("5555001"), QStringLiteral("hong")) + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!c.lists(QStringLiteral("5555001"), QStringLiteral("hong")), 5000);
    QCOMPARE(c.users.size(), 2);
    QCOMPARE(userNodesNamed(contacts->UserTree, QStringLiteral("홍길동 (hong)")), 0);
    QVERIFY(logOf(hong).contains(QStringLiteral("[홍길동]님이 접속을 종료했습니다. ")));
    QVERIFY(!hong->FlatEdit1->isEnabled() && !hong->FlatSpeedButton8->isEnabled());

    // An "@Out" for somebody not listed changes nothing; the peer coming back enables the input.
    server.broadcast(outLine(QStringLiteral("9999001"), QStringLiteral("ghost")) + "\r\n");
    server.broadcast(userLine(5, "5555001", "1", "hong", "홍길동") + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 3, 5000);
    QVERIFY(logOf(hong).contains(QStringLiteral("[홍길동]님이 접속했습니다. ")));
    QVERIFY(hong->FlatEdit1->isEnabled());
  }

  void messagesAndDeliveryAnswers() {
    LineServer server;
    server.setResponder([](const QString &line) {
      if (line == kChatList) return LineServer::Reply{userLine(5, "5555001", "1", "hong", "홍길동") + "\r\n@Ok\r\n"};
      if (!line.startsWith(kChatMessage)) return LineServer::Reply{};
      const QString text = ParseChatMessageLine(line).text;
      if (text == QLatin1String("silent")) return LineServer::Reply{};
      // A message pushed ahead of the answer is served, and the answer still counts.
      if (text == QLatin1String("ok")) return LineServer::Reply{line.left(27) + "먼저\r\n@Succ;\r\n"};
      return LineServer::Reply{QStringLiteral("@Fail;\r\n")};
    });
    ChatTimings t = fastTimings();
    t.replyTimeoutMs = 300;
    Client c;
    QSignalSpy beeps(&c.link, &ChatLink::playBeep);
    QSignalSpy blinks(&c.link, &ChatLink::startMessageBlink);
    QVERIFY(c.start(server.port(), userLine(5, "1234001", "17", "kim", "김철수"), t));
    QTRY_VERIFY_WITH_TIMEOUT(c.users.size() == 1, 5000);

    // A message opens the sender's conversation window, once.
    server.broadcast(BuildChatSendLine(5, "5555001", "hong") + QStringLiteral("안녕하세요; 반갑습니다\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(c.conversation(QStringLiteral("5555001"), QStringLiteral("hong")), 5000);
    Tfrm_DRAV2_ChatMSG *w = c.conversation(QStringLiteral("5555001"), QStringLiteral("hong"));
    QCOMPARE(w->objectName(), QStringLiteral("frm_DRAV2_ChatMSG"));
    QCOMPARE(w->windowTitle(), QStringLiteral("From : 홍길동 (hong/)"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral("안녕하세요; 반갑습니다")), 5000);
    server.broadcast(BuildChatSendLine(5, "5555001", "hong") + QStringLiteral("두번째\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral("두번째")), 5000);
    QCOMPARE(c.owner.findChildren<QWidget *>(kChatWindowName).size(), 1);
    QCOMPARE(beeps.size(), 1);
    QCOMPARE(beeps.at(0).at(0).toInt(), 0);
    QVERIFY(blinks.size() >= 2);

    // Sent through the window: delivered.
    w->FlatEdit1->setText(QStringLiteral("  ok "));
    w->FlatSpeedButton8->click();
    QVERIFY(w->FlatEdit1->text().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral("-> ok")), 5000);
    QVERIFY(server.received().contains(QStringLiteral("@SND;05;5555001;hong      ;ok")));
    QVERIFY(logOf(w).contains(QStringLiteral("먼저")));
    QVERIFY(!logOf(w).contains(QStringLiteral(" 전송실패-> ok")));

    // Refused, and unanswered: both marked failed. A line break in the text cannot start a request.
    c.link.SendMessage(BuildChatSendLine(5, "5555001", "hong"), QStringLiteral("bad\r\n@Out"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral(" 전송실패-> bad@Out")), 5000);
    QVERIFY(server.received().contains(QStringLiteral("@SND;05;5555001;hong      ;bad@Out")));
    QVERIFY(!server.received().contains(QStringLiteral("@Out")));
    c.link.SendMessage(BuildChatSendLine(5, "5555001", "hong"), QStringLiteral("silent"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(w).contains(QStringLiteral(" 전송실패-> silent")), 5000);
    QVERIFY(c.link.isOnline());
    QCOMPARE(server.connectionCount(), 1);

    // The log-out: "@Out", then the thread ends and the button shows "Off".
    c.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!c.link.thread(), 5000);
    // The server's thread reads the line on its own time.
    QTRY_COMPARE_WITH_TIMEOUT(server.received().last(), QStringLiteral("@Out"), 5000);
    QCOMPARE(c.status.text(), QStringLiteral("Off"));
    QCOMPARE(c.status.property("Tag").toInt(), 0);
    QVERIFY(!w->FlatEdit1->isEnabled());
  }

  void keepAliveAfterIdleTurns() {
    LineServer server;
    server.answerAll(QStringLiteral("@Ok\r\n"));
    Client c;
    QVERIFY(c.start(server.port(), userLine(5, "1234001", "17", "kim", "김철수")));
    QVERIFY(server.waitForLines(2));
    QElapsedTimer idle;
    idle.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.received().size() >= 3, 5000);
    QCOMPARE(server.received().at(2), QString());
    QVERIFY(idle.elapsed() >= 25 * fastTimings().turnMs);  // not before about 30 idle turns
  }

  void peersDownOrSilent() {
    // Nobody listens: the attempts run out, the thread ends, the button stays "Off".
    quint16 deadPort = 0;
    {
      QTcpServer probe;
      QVERIFY(probe.listen(QHostAddress::LocalHost));
      deadPort = probe.serverPort();
    }
    ChatTimings t = fastTimings();
    t.connectAttempts = 3;
    Client down;
    QVERIFY(down.start(deadPort, QStringLiteral("@In_"), t));
    QTRY_VERIFY_WITH_TIMEOUT(!down.link.thread(), 5000);
    QCOMPARE(down.status.text(), QStringLiteral("Off"));
    QVERIFY(!down.link.isOnline());

    // A peer that accepts and never answers: the list times out and the link connects again; a send
    // waits; the shut-down is not held up.
    LineServer silent;
    silent.setMode(LineServer::Mode::Silent);
    t.replyTimeoutMs = 100;
    Client c;
    QVERIFY(c.start(silent.port(), QStringLiteral("@In_"), t));
    c.link.SendMessage(BuildChatSendLine(5, "5555001", "hong"), QStringLiteral("waiting"));
    QTRY_VERIFY_WITH_TIMEOUT(silent.connectionCount() >= 2, 5000);
    QVERIFY(!silent.received().contains(QStringLiteral("@SND;05;5555001;hong      ;waiting")));
    QElapsedTimer shut;
    shut.start();
    c.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!c.link.thread(), 5000);
    QVERIFY(shut.elapsed() < 2000);
  }

  // A peer that trickles the user list without its end, or floods a line without a line end: the
  // list fails at its one deadline, or as soon as the line passes 64 KB, and the link connects again.
  void tricklingOrFloodingPeer_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("intervalMs");
    QTest::newRow("user lines, never the end") << ToCp949(userLine(5, "5555001", "1", "hong", "홍길동") + "\r\n") << 200
                                               << 20;
    QTest::newRow("10 MB without a line end") << QByteArray(64 * 1024, 'x') << 160 << 0;
  }
  void tricklingOrFloodingPeer() {
    QFETCH(QByteArray, chunk);
    QFETCH(int, count);
    QFETCH(int, intervalMs);
    LineServer server;
    server.setMode(LineServer::Mode::Stream);
    server.setStream(chunk, count, intervalMs);
    ChatTimings t = fastTimings();
    t.replyTimeoutMs = 300;
    Client c;
    QVERIFY(c.start(server.port(), QStringLiteral("@In_"), t));
    QVERIFY(server.waitForLines(1));
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.connectionCount() >= 2, 3000);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    c.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!c.link.thread(), 5000);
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
        r.pushes << LineServer::Push{-1, outLine(ChatUserKey(u), u.UserId) + "\r\n"};
      }
      return r;
    });

    Client a, b;
    QVERIFY(a.start(server.port(), userLine(5, "1234001", "17", "kim", "김철수")));
    QVERIFY(b.start(server.port(), userLine(7, "5555001", "1", "hong", "홍길동")));
    QTRY_VERIFY_WITH_TIMEOUT(a.lists("5555001", "hong") && b.lists("1234001", "kim"), 5000);

    Tfrm_DRAV2_ChatMSG *toB = a.open(QStringLiteral("5555001"), QStringLiteral("hong"));
    QVERIFY(toB);
    toB->FlatEdit1->setText(QStringLiteral("안녕하세요 홍길동님"));
    toB->FlatSpeedButton8->click();
    QTRY_VERIFY_WITH_TIMEOUT(b.conversation(QStringLiteral("1234001"), QStringLiteral("kim")), 5000);
    Tfrm_DRAV2_ChatMSG *fromA = b.conversation(QStringLiteral("1234001"), QStringLiteral("kim"));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(fromA).contains(QStringLiteral("안녕하세요 홍길동님")), 5000);
    QVERIFY(logOf(fromA).contains(QStringLiteral("김철수 (kim)")));
    QTRY_VERIFY_WITH_TIMEOUT(logOf(toB).contains(QStringLiteral("-> 안녕하세요 홍길동님")), 5000);
    QVERIFY(!logOf(toB).contains(kChatSendFailed));

    // The answer goes back the same way.
    fromA->FlatEdit1->setText(QStringLiteral("네"));
    fromA->FlatSpeedButton8->click();
    QTRY_VERIFY_WITH_TIMEOUT(logOf(toB).contains(QStringLiteral("\n네")), 5000);

    // B leaves: A sees it.
    b.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!a.lists("5555001", "hong"), 5000);
    QVERIFY(logOf(toB).contains(QStringLiteral("[홍길동]님이 접속을 종료했습니다. ")));
  }

  void peerDetailsFromTheUserRow() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, db);
    const std::optional<ChatPeerInfo> p = LoadChatPeerInfo(db, QStringLiteral("1001100"), QStringLiteral("bgmanager"));
    QVERIFY(p);
    QCOMPARE(p->grpNo, 1);
    QCOMPARE(p->name, QStringLiteral("김관리"));
    QCOMPARE(p->dutyName, QStringLiteral("관리자"));
    QCOMPARE(p->comName, QStringLiteral("번개퀵서비스"));
    QVERIFY(!LoadChatPeerInfo(db, QStringLiteral("1001100"), QStringLiteral("nobody")));

    Client c;
    c.link.setPeerDb([&db] { return &db; });
    Tfrm_DRAV2_ChatMSG *w = c.open(QStringLiteral("1001100"), QStringLiteral("bgmanager"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("From : 김관리 (bgmanager/번개퀵서비스)"));
    QCOMPARE(w->PeerGrpNo(), 1);
  }
};

QTEST_MAIN(TstMessenger)
#include "tst_messenger.moc"
