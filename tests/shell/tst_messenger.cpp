// The messenger: its lines (byte widths and positions of code page 949 text), the link against a
// loopback line server — keep-alive, peers that are down, silent, trickling or flooding — and the
// peer's details the conversation window shows. The link with its windows (the user list, presence,
// messages both ways, the delivery answer, two clients through a relay) is tested with the windows,
// in tests/drivercontrol.
#include "core/app_context.h"
#include "core/db/profiles.h"
#include "core/settings.h"
#include "core/text/cp949.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/messenger/chat_link.h"
#include "shell/messenger/chat_windows.h"
#include "support/chat_lines.h"
#include "support/line_server.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// One messenger client: its owner window, its user list and its link.
struct Client {
  // The owner and the user list are declared before the link because its initialiser refers to
  // both. Members are destroyed in reverse order, so both are still there when the link goes.
  QWidget owner;
  QVector<TChatUserList> users;
  ChatLink link{&owner, users};
  QPushButton status;

  // The link shows its state as the text of this button, which is where the tests read "Off".
  Client() { link.setStatusButton(&status); }
  // Connects over loopback with the shortened timings unless a test passes its own. The result
  // only says that the link was started; whether it reached the peer shows later, in the button,
  // the thread and the server's counts.
  bool start(quint16 port, const QString &loginLine, const ChatTimings &t = fastChatTimings()) {
    return link.Start(QStringLiteral("127.0.0.1"), port, loginLine, t);
  }
};

}  // namespace

// The first half tests the line functions alone, as text in and text out. The second runs a real
// link on a loopback socket and waits with QTRY macros, which keep the event loop turning while
// the link works. The last test reads the peer's details from the database.
class TstMessenger : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function and each data row, so what one row leaves in App() does not
  // reach the next.
  void cleanup() { App().reset(); }

  // ---- lines ----------------------------------------------------------------------------------------

  void loginLine_data() {
    // The head has fixed widths: the kind, the group in two digits, two company keys, then number
    // and ID padded to 10 bytes each. Group 5 becomes "05" and "17" gets eight blanks. The name
    // comes last, with no ";" after it.
    QTest::addColumn<QString>("ownCom");
    QTest::addColumn<QString>("callKey");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("head");  // up to the name
    QTest::addColumn<QString>("name");
    const QString member = QStringLiteral("@In_;2;05;1234001;1234001;17        ;kim       ;");
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    // The name gets ten blanks and is then cut to 20 bytes of code page 949, where a Korean
    // character takes two. "Kim" ends at 13 bytes. Six Korean characters are 12 bytes, 22 with the
    // blanks, so eight blanks remain.
    QTest::newRow("ascii name") << "1234"
                                << ""
                                << "kim"
                                << "Kim" << member << "Kim" + blanks(10);
    QTest::newRow("4 Korean characters: 18 bytes") << "1234"
                                                   << ""
                                                   << "kim"
                                                   << "김철수영" << member << "김철수영" + blanks(10);
    QTest::newRow("12 bytes: cut to 20") << "1234"
                                         << ""
                                         << "kim"
                                         << "가나다라마바" << member << "가나다라마바" + blanks(8);
    // Eleven characters are 22 bytes. The cut at 20 falls between two characters, so ten remain
    // and no blank follows.
    QTest::newRow("22 bytes: cut to 20") << "1234"
                                         << ""
                                         << "kim"
                                         << "가나다라마바사아자차카" << member << "가나다라마바사아자차";
    // The "a" shifts each character by one byte: "a" and nine characters fill 19 bytes, and byte
    // 20 would be the first half of the tenth. A blank takes its place, so the line stays valid
    // text.
    QTest::newRow("cut inside a character: a blank for its half")
        << "1234"
        << ""
        << "kim"
        << "a가나다라마바사아자차" << member << "a가나다라마바사아자 ";
    QTest::newRow("long ID cut to 10") << "1234"
                                       << ""
                                       << "abcdefghijkl"
                                       << "Kim"
                                       << "@In_;2;05;1234001;1234001;17        ;abcdefghij;"
                                       << "Kim" + blanks(10);
    // A call-transfer key replaces only the second company key; the first stays the user's own.
    // Without one, as in the rows above, the own key stands in both places.
    QTest::newRow("call-transfer company") << "1234"
                                           << "5555001"
                                           << "kim"
                                           << "Kim"
                                           << "@In_;2;05;1234001;5555001;17        ;kim       ;"
                                           << "Kim" + blanks(10);
    // The kind after "@In_" changes from 2 to 0. It follows the company passed as own, while both
    // keys still come from the user's 1234 and 001.
    QTest::newRow("system company: administrator") << "0000"
                                                   << ""
                                                   << "kim"
                                                   << "Kim"
                                                   << "@In_;0;05;1234001;1234001;17        ;kim       ;"
                                                   << "Kim" + blanks(10);
    QTest::newRow("administrator company") << "3867"
                                           << ""
                                           << "kim"
                                           << "Kim"
                                           << "@In_;0;05;1234001;1234001;17        ;kim       ;"
                                           << "Kim" + blanks(10);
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
    // Splits the key after four characters: "5555001" gives "5555" and "001". An empty key gives
    // two empty parts, which means no call-transfer company.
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
    // Checks the table itself: an expected name over 20 bytes would be a wrong row.
    QVERIFY(Cp949Length(name) <= 20);
    // The fields the server reads back.
    const TChatUserList u = ParseChatUserLine(line);
    // Reading the line back drops the padding, so the ID returns as typed, up to its first ten
    // characters, and the name without its trailing blanks.
    QCOMPARE(u.UserId.str(), userId.left(10));
    QCOMPARE(u.UserName.str(), name.trimmed());
  }

  void adminCompaniesAreASetting() {
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("m.conf"));
    // The file does not exist yet, so this is the built-in list.
    QCOMPARE(MessengerAdminCompanies(Settings(conf)), QStringList({QStringLiteral("3867"), QStringLiteral("6141")}));
    // The temporary QSettings object writes the file when it is destroyed at the end of the
    // statement, so the value is on disk for the next read.
    QSettings(conf, QSettings::IniFormat)
        .setValue(QStringLiteral("Messenger/AdminCompanies"), QStringLiteral("1111, 2222"));
    QCOMPARE(MessengerAdminCompanies(Settings(conf)), QStringList({QStringLiteral("1111"), QStringLiteral("2222")}));
    // The setting replaces the built-in list and does not add to it: 2222 is now an administrator,
    // and 3867 has become an ordinary company of kind 2. The blank after the comma is no part of
    // the number.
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
    QTest::newRow("Korean name") << chatUserInLine(12, "5555001", "901", "hong", "홍길동") << 12 << "5555001"
                                 << "901"
                                 << "hong"
                                 << "홍길동";
    // Number, ID and name each fill their field completely, so there is no padding to hide a
    // position that is off by one.
    QTest::newRow("name of 20 bytes") << chatUserInLine(3, "5555001", "1234567890", "abcdefghij",
                                                        "가나다라마바사아자차")
                                      << 3 << "5555001"
                                      << "1234567890"
                                      << "abcdefghij"
                                      << "가나다라마바사아자차";
    // A group that cannot be read becomes -1, and the fields after it are still taken from their
    // places.
    QTest::newRow("group not a number") << QStringLiteral("@In_;2;xx;5555001;5555001;9         ;lee       ;이") << -1
                                        << "5555001"
                                        << "9"
                                        << "lee"
                                        << "이";
    // The line ends inside the company key. What is there is returned, "55", and the fields beyond
    // the end are empty instead of being read past it.
    QTest::newRow("short line") << QStringLiteral("@In_;2;07;55") << 7 << "55"
                                << ""
                                << ""
                                << "";
  }
  void userInLine() {
    QFETCH(QString, line);
    QFETCH(int, grp);
    QFETCH(QString, key);
    QFETCH(QString, no);
    QFETCH(QString, id);
    QFETCH(QString, name);
    // The kind is told by the start of the line, so even the cut-off line counts as a user coming
    // in.
    QCOMPARE(ClassifyChatLine(line), ChatLineKind::UserIn);
    const TChatUserList u = ParseChatUserLine(line);
    QCOMPARE(u.GrpNo, grp);
    QCOMPARE(ChatUserKey(u), key);
    QCOMPARE(u.UserNo.str(), no);
    QCOMPARE(u.UserId.str(), id);
    QCOMPARE(u.UserName.str(), name);
  }

  void outSendAndMessageLines() {
    const ChatPeerRef out = ParseChatOutLine(chatUserOutLine(QStringLiteral("5555001"), QStringLiteral("hong")));
    QCOMPARE(out.key, QStringLiteral("5555001"));
    QCOMPARE(out.userId, QStringLiteral("hong"));
    QCOMPARE(ClassifyChatLine(QStringLiteral("@Ok")), ChatLineKind::Other);

    // The line ends with the ";" after the padded ID, and the message text is appended straight to
    // it. The fixed width tells the reader where the text starts, so a longer ID is cut to ten.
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
    // A line that ends before the text position gives an empty text.
    QCOMPARE(ParseChatMessageLine(QStringLiteral("@SND;05;55")).text, QString());

    // A line break would start a request of its own.
    QCOMPARE(CleanChatText(QStringLiteral("a\r\n@Out\nb\rc")), QStringLiteral("a@Outbc"));
  }

  // ---- the link end to end ------------------------------------------------------------------------

  void keepAliveAfterIdleTurns() {
    LineServer server;
    // Each request is answered at once, so after the start-up exchange the link has nothing left
    // to do and its idle turns begin.
    server.answerAll(QStringLiteral("@Ok\r\n"));
    Client c;
    QVERIFY(c.start(server.port(), chatUserInLine(5, "1234001", "17", "kim", "김철수")));
    QVERIFY(server.waitForLines(2));
    QElapsedTimer idle;
    idle.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.received().size() >= 3, 5000);
    // The keep-alive is an empty line, the third that the server receives.
    QCOMPARE(server.received().at(2), QString());
    // The bound is 25 turns and not 30, because the clock starts only after the second line was
    // seen, when some idle turns may already have passed.
    QVERIFY(idle.elapsed() >= 25 * fastChatTimings().turnMs);  // not before about 30 idle turns
  }

  void peersDownOrSilent() {
    // Nobody listens: the attempts run out, the thread ends, the button stays "Off".
    quint16 deadPort = 0;
    {
      // Listening without a port number lets the system choose a free one. The inner block closes
      // the probe again, so the port is known and nobody listens on it.
      QTcpServer probe;
      QVERIFY(probe.listen(QHostAddress::LocalHost));
      deadPort = probe.serverPort();
    }
    ChatTimings t = fastChatTimings();
    // Three attempts let the link give up well within the wait below.
    t.connectAttempts = 3;
    Client down;
    QVERIFY(down.start(deadPort, QStringLiteral("@In_"), t));
    // The link's thread() turns null once the thread has ended, which is the sign used here and
    // after each ShutDown.
    QTRY_VERIFY_WITH_TIMEOUT(!down.link.thread(), 5000);
    QCOMPARE(down.status.text(), QStringLiteral("Off"));
    QVERIFY(!down.link.isOnline());

    // A peer that accepts and never answers: the list times out and the link connects again; a send
    // waits; the shut-down is not held up.
    LineServer silent;
    silent.setMode(LineServer::Mode::Silent);
    // Down from the default, so the list times out and the second connection comes soon. The copy
    // t also keeps the three attempts set above.
    t.replyTimeoutMs = 100;
    Client c;
    QVERIFY(c.start(silent.port(), QStringLiteral("@In_"), t));
    // Handed over before the list is complete, so it has to wait. After the second connection the
    // line must still not have reached the server.
    c.link.SendMessage(BuildChatSendLine(5, "5555001", "hong"), QStringLiteral("waiting"));
    QTRY_VERIFY_WITH_TIMEOUT(silent.connectionCount() >= 2, 5000);
    QVERIFY(!silent.received().contains(QStringLiteral("@SND;05;5555001;hong      ;waiting")));
    QElapsedTimer shut;
    shut.start();
    // The time is taken until the thread is really gone, not only until ShutDown returns. An
    // unanswered read must not keep it past 2 seconds.
    c.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!c.link.thread(), 5000);
    QVERIFY(shut.elapsed() < 2000);
  }

  // A peer that trickles the user list without its end, or floods a line without a line end: the
  // list fails at its one deadline, or as soon as the line passes 64 KB, and the link connects again.
  void tricklingOrFloodingPeer_data() {
    // The server sends the chunk count times, with intervalMs between two of them.
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("intervalMs");
    // 200 lines at 20 ms last about 4 seconds, and a new line always arrives within the 300 ms
    // limit. A limit that started again with each line would never run out, so the row passes only
    // with one deadline for the whole list.
    QTest::newRow("user lines, never the end")
        << ToCp949(chatUserInLine(5, "5555001", "1", "hong", "홍길동") + "\r\n") << 200 << 20;
    // 160 chunks of 64 KB are 10 MB. The second chunk already takes the line past 64 KB, so the
    // link need not read the rest.
    QTest::newRow("10 MB without a line end") << QByteArray(64 * 1024, 'x') << 160 << 0;
  }
  void tricklingOrFloodingPeer() {
    QFETCH(QByteArray, chunk);
    QFETCH(int, count);
    QFETCH(int, intervalMs);
    LineServer server;
    server.setMode(LineServer::Mode::Stream);
    server.setStream(chunk, count, intervalMs);
    ChatTimings t = fastChatTimings();
    t.replyTimeoutMs = 300;
    Client c;
    QVERIFY(c.start(server.port(), QStringLiteral("@In_"), t));
    // The clock starts once the login line has arrived, so the time for connecting is not counted.
    QVERIFY(server.waitForLines(1));
    QElapsedTimer clock;
    clock.start();
    // A second connection is the visible sign that the list failed and the link began again. The 2
    // seconds below lie well under the 4 that the slow stream lasts, so its end cannot be the
    // cause.
    QTRY_VERIFY_WITH_TIMEOUT(server.connectionCount() >= 2, 3000);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    c.link.ShutDown(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!c.link.thread(), 5000);
  }

  void peerDetailsFromTheUserRow() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, db);
    // The key is company and branch in one: "1001100" stands for 1001 and 100, which the info line
    // below shows as (1001-100).
    const std::optional<ChatPeerInfo> p = LoadChatPeerInfo(db, QStringLiteral("1001100"), QStringLiteral("bgmanager"));
    QVERIFY(p);
    QCOMPARE(p->grpNo, 1);
    QCOMPARE(p->name, QStringLiteral("김관리"));
    QCOMPARE(ChatCaption(p->name, p->userId, p->comName), QStringLiteral("From : 김관리 (bgmanager/번개퀵서비스)"));
    QCOMPARE(ChatPeerInfoLine(*p),
             QStringLiteral("서울퀵그룹(1) 번개퀵서비스-본사(1001-100) 관리자 김관리 (bgmanager)"));
    // An unknown ID gives an empty optional, not a record with blank fields.
    QVERIFY(!LoadChatPeerInfo(db, QStringLiteral("1001100"), QStringLiteral("nobody")));
    // A user whose company row is missing is not found either.
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_company WHERE f_com_no = '1001' AND f_coms_no = '100'")));
    QVERIFY(!LoadChatPeerInfo(db, QStringLiteral("1001100"), QStringLiteral("bgmanager")));
  }
};

// Supplies main() for the test class; the moc output follows because the Q_OBJECT class is defined
// in this .cpp file.
DRAV2_TEST_MAIN(TstMessenger)
#include "tst_messenger.moc"
