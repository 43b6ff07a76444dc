// The telephony program's link: call datagrams received on the loopback address become a row of the
// received-call log and a call line for the order window; click-to-call for the CTI kinds; the
// board's phone menu.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/query.h"
#include "ordercommands/logic/calls/call_log_service.h"
#include "partners/registration.h"
#include "shell/calls/make_call.h"
#include "shell/logic/calls/telephony_receiver.h"
#include "support/event_loop_gaps.h"
#include "support/scripted_prompts.h"
#include "support/telephony_peers.h"
#include "support/test_db.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The look-ups of the database (the seeded customer 홍길동 (10007) of 다온퀵 (3001) calls from
// 010-9876-5432), with a stand-in for the driver's latest order: a driver of another company that
// drives order 500123 calls from 010-5555-0001.
struct TestLookups : DbCallerLookups {
  // Compares against digits alone, although the data row sends 010-5555-0001, so the receiver has
  // to strip the dashes before this look-up. For another number it returns false and leaves the
  // output arguments as they were.
  bool FindLastOrderByDriverTel(DbConnection &, const QString &phone, QString &drvNo, QString &drvId, QString &drvName,
                                int &orderNo) override {
    if (phone != QLatin1String("01055550001")) return false;
    drvNo = QStringLiteral("1207");
    drvId = QStringLiteral("ext7");
    drvName = QStringLiteral("외부기사");
    orderNo = 500123;
    return true;
  }
};
// Receivers get these two by address, so they stand at namespace scope and outlast the receivers
// made in the tests.
TestLookups testLookups;
DbInboundCallLog testCallLog;

// Member order matters: the test database is created before the connections, and the receiver,
// declared last, is destroyed before the connections it was built from.
struct Fixture {
  TestDatabase tdb;
  DbConnection func{QStringLiteral("DRAVDB_Func")};
  DbConnection log{QStringLiteral("DRAVDB")};
  TelephonyReceiver receiver{func, log};
  Fixture() {
    SetDBConnection(0, func);
    SetDBConnection(0, log);
    receiver.setServices(&testLookups, &testCallLog);
    // 2001 differs from the companies the data rows expect. The row with an unknown dialled number
    // expects an empty company, which shows that this value does not end up in the call line or
    // the log.
    receiver.setCidCompany([] { return QStringLiteral("2001"); });
  }
  // Counts the whole table, which may already hold seeded calls, so a test has to compare with a
  // count taken beforehand.
  int callRows() { return tdb.scalar(QStringLiteral("SELECT count(*) FROM q_in_tel_hT")).toInt(); }
};

}  // namespace

class TstTelephony : public QObject {
  Q_OBJECT
 private slots:
  // QtTest runs this before each test function and again for each data row, so application state
  // such as the company list set by phoneMenuCall does not carry over. The frozen time is what the
  // log row's date and time are compared with.
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 11, 27), QTime(10, 15, 30)));
  }
  // Runs after a failed test as well, so the frozen time does not leak into the next one.
  void cleanup() { Clock::unfreeze(); }

  void datagramIsLoggedAndHandedOn_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("caller");  // f2 and f5 of the line, f_tel_no of the log
    QTest::addColumn<QString>("tail");    // driver;customer;order;
    QTest::addColumn<QString>("custName");
    QTest::addColumn<QString>("drvId");
    QTest::addColumn<QString>("drvName");

    // The extension 7000021 is longer than the others, yet the test expects 0021 in the line and
    // the log: its last four digits are kept.
    QTest::newRow("customer by mobile, dashes and padding")
        << TelephonyCallFrame("010-9876-5432", "0215885002", "7000021") << "3001"
        << "010-9876-5432"
        << "0;10007;0;"
        << "홍길동"
        << "0"
        << "*";
    // The last argument lengthens the frame: the plain one has 77 characters, and 5 more give 82,
    // a length that is accepted. The ignored datagrams include the lengths 76 and 78.
    QTest::newRow("82 characters") << TelephonyCallFrame("01098765432", "0215885002", "0021", 5) << "3001"
                                   << "010-9876-5432"
                                   << "0;10007;0;"
                                   << "홍길동"
                                   << "0"
                                   << "*";
    // Depends on the test giving bgdriver the number 1103 before the datagram is sent. A caller
    // found as a registered driver is logged with an empty customer name, whereas the rows that
    // find neither a customer nor a registered driver expect "*".
    QTest::newRow("registered driver") << TelephonyCallFrame("01020001004", "0215885001", "0021") << "1001"
                                       << "010-2000-1004"
                                       << "1103;0;0;"
                                       << ""
                                       << "bgdriver"
                                       << "한기사";
    QTest::newRow("driver of a current order") << TelephonyCallFrame("010-5555-0001", "0215885001", "0021") << "1001"
                                               << "010-5555-0001"
                                               << "1207;0;500123;"
                                               << "*"
                                               << "ext7"
                                               << "외부기사";
    // A call that matches nothing is still logged and handed on, with an empty company, zeros for
    // the three numbers and "*" for the customer and driver names. The caller's number is still
    // formatted, from 0312345678 to 031-234-5678.
    QTest::newRow("unknown dialled number and caller") << TelephonyCallFrame("0312345678", "0299990000", "0021") << ""
                                                       << "031-234-5678"
                                                       << "0;0;0;"
                                                       << "*"
                                                       << "0"
                                                       << "*";
  }
  // Sends one datagram through a real socket, then checks the result twice: the emitted line
  // against the expected text, and the log row found through the call number in that line.
  void datagramIsLoggedAndHandedOn() {
    QFETCH(QByteArray, datagram);
    QFETCH(QString, company);
    QFETCH(QString, caller);
    QFETCH(QString, tail);
    QFETCH(QString, custName);
    QFETCH(QString, drvId);
    QFETCH(QString, drvName);
    Fixture f;
    QVERIFY(f.tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 1103 WHERE f_user_ID = 'bgdriver'")));
    // Port 0 lets the system pick a free port, so the sender has to ask for boundPort afterwards.
    QVERIFY(f.receiver.start(0));
    QSignalSpy lines(&f.receiver, &TelephonyReceiver::callLine);

    QVERIFY(SendTelephonyDatagram(f.receiver.boundPort(), datagram));
    // The datagram is read from the event loop, so the check has to keep the loop turning until
    // the signal comes.
    QTRY_COMPARE(lines.size(), 1);

    const QString line = lines.at(0).at(0).toString();
    const QStringList fields = line.split(QLatin1Char(';'));
    QVERIFY(fields.at(0).startsWith(QLatin1Char('C')));
    const int callNo = fields.at(0).mid(1).toInt();
    QVERIFY(callNo >= 1000);  // numbers of new calls follow the seeded ones
    // The dialled number fills the 15 characters from offset 46, padded with blanks. For
    // 0215885002 the trimmed field ends in 5002, the part that both the line and the log carry.
    const QString dialled4 = QString::fromLatin1(datagram.mid(46, 15)).trimmed().right(4);
    // The caller and the extension each stand in the line twice. The tail brings its own closing
    // ";", so splitting the line gives eleven pieces with an empty last one. Passing the texts in
    // one arg call keeps a "%" in a value from being taken for a place marker.
    QCOMPARE(
        line,
        QStringLiteral("C%1;%2;%3;%4;0021;%3;0021;%5").arg(QString::number(callNo), company, caller, dialled4, tail));

    DbQuery q(f.tdb.db(), QStringLiteral("check"));
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM q_in_tel_hT WHERE f_no = ?"), {callNo}));
    QVERIFY(q.next());
    QCOMPARE(q.str("f_in_date"), QStringLiteral("2026-11-27"));
    QCOMPARE(q.str("f_in_time"), QStringLiteral("10:15:30"));
    QCOMPARE(q.str("f_com_no"), company);
    QCOMPARE(q.str("f_coms_no"), QStringLiteral("100"));
    // The group number follows the company: 0 when the dialled number belongs to none, otherwise 1
    // for the companies used here.
    QCOMPARE(q.toInt("f_grp_no"), company.isEmpty() ? 0 : 1);
    QCOMPARE(q.str("f_tel_no"), caller);
    QCOMPARE(q.str("f_ch_no"), dialled4);
    QCOMPARE(q.str("f_in_telno"), QStringLiteral("0021"));
    const QStringList ids = tail.split(QLatin1Char(';'));
    QCOMPARE(q.toInt("f_drv_no"), ids.at(0).toInt());
    QCOMPARE(q.toInt("f_cust_no"), ids.at(1).toInt());
    QCOMPARE(q.str("f_cust_nm"), custName);
    QCOMPARE(q.str("f_drv_ID"), drvId);
    QCOMPARE(q.str("f_drv_nm"), drvName);
    QCOMPARE(q.str("f_acpt_YN"), QStringLiteral("00"));
  }

  // The first rows break the frame itself, by length or by end marks; the later ones keep a valid
  // frame and put a forbidden character into one of the number fields.
  void otherDatagramsAreIgnored_data() {
    QTest::addColumn<QByteArray>("datagram");
    const QByteArray frame = TelephonyCallFrame("01098765432", "0215885002", "0021");
    QTest::newRow("78 characters") << TelephonyCallFrame("01098765432", "0215885002", "0021", 1);
    // Taking out one caller digit shortens the frame to 76 characters and moves the closing $ from
    // index 76 to 75.
    QTest::newRow("76 characters") << QByteArray(frame).remove(40, 1);
    QTest::newRow("no # first") << QByteArray(frame).replace(0, 1, "*");
    QTest::newRow("no $ last") << QByteArray(frame).replace(76, 1, " ");
    QTest::newRow("empty") << QByteArray();
    // The number fields go into a ";"-separated call line and into the call log.
    QTest::newRow("; in the caller") << TelephonyCallFrame("010;5;5;5", "0215885002", "0021");
    QTest::newRow("; ending the caller") << TelephonyCallFrame("01098765432;", "0215885002", "0021");
    QTest::newRow("letters in the caller") << TelephonyCallFrame("0109876abcd", "0215885002", "0021");
    QTest::newRow("blank inside the caller") << TelephonyCallFrame("010 9876 5432", "0215885002", "0021");
    QTest::newRow("8-bit byte in the caller") << QByteArray(frame).replace(40, 1, "\xb2");
    QTest::newRow("; in the dialled number") << TelephonyCallFrame("01098765432", "02;1588;5002", "0021");
    QTest::newRow("letters in the dialled number") << TelephonyCallFrame("01098765432", "02-1588-ABCD", "0021");
    QTest::newRow("; in the extension") << TelephonyCallFrame("01098765432", "0215885002", "00;21");
  }
  // Silence alone would prove little, since the bad datagram might simply not have been read yet.
  // A good frame is therefore sent behind it as a marker: one line and one new log row mean that
  // the first datagram was dropped.
  void otherDatagramsAreIgnored() {
    QFETCH(QByteArray, datagram);
    Fixture f;
    const int before = f.callRows();
    QVERIFY(f.receiver.start(0));
    QSignalSpy lines(&f.receiver, &TelephonyReceiver::callLine);
    QVERIFY(SendTelephonyDatagram(f.receiver.boundPort(), datagram));
    // A good frame sent after it is the only one handed on.
    QVERIFY(SendTelephonyDatagram(f.receiver.boundPort(), TelephonyCallFrame("01098765432", "0215885002", "0021")));
    QTRY_COMPARE(lines.size(), 1);
    // Gives a late second line time to turn up before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).at(0).toString().contains(QStringLiteral(";010-9876-5432;")));
    QCOMPARE(f.callRows(), before + 1);
  }

  // Whatever the look-ups return, the line keeps its eleven fields.
  void callLineKeepsItsFields() {
    TelephonyCaller who;
    who.drvNo = QStringLiteral("0;9");
    who.custNo = QStringLiteral("1;2");
    const QString line = BuildTelephonyCallLine(7, QStringLiteral("30;01"), QStringLiteral("010-1;2"),
                                                QStringLiteral("5;02"), QStringLiteral("2;1"), who);
    QCOMPARE(line, QStringLiteral("C7;3001;010-12;502;21;010-12;21;09;12;0;"));
  }

  void listensOnLoopbackOnly() {
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    // No datagram is sent here, so one connection can serve for both arguments and no test
    // database is needed.
    TelephonyReceiver receiver(db, db);
    QVERIFY(!receiver.isListening());
    QVERIFY(receiver.start(0));
    QVERIFY(receiver.isListening());
    QCOMPARE(receiver.boundAddress(), QHostAddress(QHostAddress::LocalHost));
    QVERIFY(receiver.boundPort() != 0);

    // A second receiver cannot take the same port.
    TelephonyReceiver second(db, db);
    QVERIFY(!second.start(receiver.boundPort()));
    QVERIFY(!second.isListening());

    receiver.stop();
    QVERIFY(!receiver.isListening());
  }

  void databaseDownStillHandsTheCallOn() {
    PromptGuard prompts;
    // The profile has to point at the closed port before the connection is set up from it.
    PointProfileAtClosedPort(0);
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, db);
    TelephonyReceiver receiver(db, db);
    receiver.setServices(&testLookups, &testCallLog);
    QSignalSpy lines(&receiver, &TelephonyReceiver::callLine);
    // Calls the read handler directly, without a socket, so the signal has already been emitted
    // when it returns and the next check need not wait.
    receiver.MasulUDPSvrUDPRead(TelephonyCallFrame("0212345678", "0215885001", "0021"));
    QCOMPARE(lines.size(), 1);
    // Without a database the call number is 0 and the company is empty, while the parts taken from
    // the datagram itself remain: the formatted caller, the last four dialled digits and the
    // extension.
    QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("C0;;02-1234-5678;5001;0021;02-1234-5678;0021;0;0;0;"));
    QVERIFY(prompts->shown.isEmpty());
  }

  // ---- click-to-call -----------------------------------------------------------------------------

  void makeCall_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withCid");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<QByteArray>("frame");      // what the telephony program receives
    QTest::addColumn<QStringList>("cidLines");  // what reaches the caller-ID link

    // One mark, eight digits and 22 blanks make 31 characters; three fields of 15 for the number
    // to call, the outer number and the extension bring it to 76, and the closing $ makes 77.
    const QByteArray frame =
        "#25015001" + QByteArray(22, ' ') + "01098765432    " + "0215885001     " + "0021           " + "$";
    QTest::newRow("kind 3: the frame to the program") << 3 << false << "" << false << frame << QStringList();
    QTest::newRow("kind 2: nothing") << 2 << true << "u1" << true << QByteArray() << QStringList();
    QTest::newRow("kind 0: nothing") << 0 << true << "u1" << true << QByteArray() << QStringList();
    QTest::newRow("kind 1 on the link") << 1 << true << "u1" << true << QByteArray()
                                        << QStringList{"CALL:u1;01098765432"};
    // The line is handed over once even when the link reports failure, and the call does not fall
    // back to the telephony program.
    QTest::newRow("kind 1, no link") << 1 << true << "u1" << false << QByteArray()
                                     << QStringList{"CALL:u1;01098765432"};
    QTest::newRow("kind 1 without caller ID") << 1 << false << "u1" << true << QByteArray() << QStringList();
    // The user ID is a single blank, which has to count as no user.
    QTest::newRow("kind 1 without user") << 1 << true << " " << true << QByteArray() << QStringList();
  }
  void makeCall() {
    QFETCH(int, kind);
    QFETCH(bool, withCid);
    QFETCH(QString, userId);
    QFETCH(bool, linkUp);
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, cidLines);
    PromptGuard prompts;
    ClickToCallReceiver program;
    TCTI_Server cti;
    cti.Type = kind;
    cti.WithCid = withCid;
    cti.UserId = userId;
    cti.OuterNum = QStringLiteral("0215885001");
    cti.ExtNum = QStringLiteral("0021");
    QStringList written;
    // Stands for the caller-ID link: it records the line first and then reports whether the link
    // is up, so an attempt on a dead link is visible too.
    ClickToCall calls(cti, program.port(), [&](const QString &line) {
      written << line;
      return linkUp;
    });

    QSignalSpy finished(&calls, &ClickToCall::callFinished);

    calls.MakeCall(QStringLiteral("01098765432"));

    // Checked without waiting, so the caller-ID line has to be written before MakeCall returns.
    QCOMPARE(written, cidLines);
    if (!frame.isEmpty()) {
      QCOMPARE(frame.size(), 77);
      QVERIFY(program.waitForBytes(frame.size()));
      QTRY_COMPARE(finished.size(), 1);
      QCOMPARE(finished.at(0).at(0).toBool(), true);
      QCOMPARE(calls.pendingCalls(), 0);
    } else {
      // Leaves time for an unwanted connection or result to show up before their absence is
      // checked.
      QTest::qWait(50);
      QCOMPARE(finished.size(), 0);
    }
    QCOMPARE(program.received(), frame);
    QCOMPARE(program.connectionCount(), frame.isEmpty() ? 0 : 1);
    QVERIFY(prompts->shown.isEmpty());
  }

  void makeCallWithoutTheProgramReturnsQuietly() {
    PromptGuard prompts;
    quint16 closedPort = 0;
    {
      // The inner block destroys the listener at its end, which leaves a port number that was just
      // in use and now has nobody listening.
      ClickToCallReceiver gone;
      closedPort = gone.port();
    }
    TCTI_Server cti;
    cti.Type = 3;
    ClickToCall calls(cti, closedPort, {});
    QSignalSpy finished(&calls, &ClickToCall::callFinished);
    calls.MakeCall(QStringLiteral("01098765432"));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(prompts->shown.isEmpty());
  }

  // A program that never takes the connection, and one that takes the frame and never answers: the
  // call returns at once, the main thread keeps turning, and the result comes within the bounds.
  void makeCallHoldsNoThread_data() {
    QTest::addColumn<bool>("accepts");
    QTest::newRow("connection never accepted") << false;
    QTest::newRow("frame taken, no answer") << true;
  }
  // Measures the same call in three ways: how long MakeCall itself takes, how long until the
  // result arrives, and the longest pause of the main thread in between.
  void makeCallHoldsNoThread() {
    QFETCH(bool, accepts);
    PromptGuard prompts;
    ClickToCallReceiver program;
    UnacceptedPort unaccepted;
    if (!accepts && !unaccepted.ok()) QSKIP("a full connection queue cannot be set up here");
    TCTI_Server cti;
    cti.Type = 3;
    cti.OuterNum = QStringLiteral("0215885001");
    cti.ExtNum = QStringLiteral("0021");
    ClickToCall calls(cti, accepts ? program.port() : unaccepted.port(), {});
    QSignalSpy finished(&calls, &ClickToCall::callFinished);

    EventLoopGaps gaps;
    QElapsedTimer clock;
    clock.start();
    calls.MakeCall(QStringLiteral("01098765432"));
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    // The result is delivered through the event loop, so right after the call it still has to be
    // pending.
    QCOMPARE(calls.pendingCalls(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    const qint64 took = clock.elapsed();
    qInfo("call %s after %lld ms, longest main-thread gap %lld ms", accepts ? "sent" : "failed", took, gaps.longest());
    QCOMPARE(finished.at(0).at(0).toBool(), accepts);
    QCOMPARE(calls.pendingCalls(), 0);
    QVERIFY2(gaps.longest() < 250, qPrintable(QString::number(gaps.longest())));
    if (accepts) {
      QVERIFY(took >= ClickToCall::kAfterSendMs * 9 / 10);  // the program was given its time (timers may fire 5% early)
      QCOMPARE(program.received(), BuildCallRequestFrame(QStringLiteral("01098765432"), cti.OuterNum, cti.ExtNum));
    } else {
      // A result well before the limit would mean that the connection was refused, not left
      // waiting. The tenth allowed below it covers timers that fire early.
      QVERIFY(took >= ClickToCall::kConnectTimeoutMs * 9 / 10);
      QVERIFY(took < ClickToCall::kConnectTimeoutMs + 1000);
    }
    QVERIFY(prompts->shown.isEmpty());
  }

  // ---- the board's phone menu --------------------------------------------------------------------

  void phoneMenuCall_data() {
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("orderNo");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("called");
    QTest::addColumn<int>("sheet");

    QTest::newRow("8 characters") << "02123456" << 0 << "1001" << QStringList{"02123456"} << 0;
    // Nine characters with the blanks but seven without them: the length is judged after trimming,
    // and fewer than eight characters place no call and open no sheet.
    QTest::newRow("7 characters with blanks") << " 1234567 " << 500001 << "6116" << QStringList() << 0;
    // The order sheet opens when the current company equals the code given to the menu and an
    // order is selected; the next two rows take away one of these conditions each, and the call is
    // still placed.
    QTest::newRow("phone-order company") << "01098765432" << 500001 << "6116" << QStringList{"01098765432"} << 500001;
    QTest::newRow("phone-order company, no order") << "01098765432" << 0 << "6116" << QStringList{"01098765432"} << 0;
    QTest::newRow("other company") << "01098765432" << 500001 << "1001" << QStringList{"01098765432"} << 0;
  }
  void phoneMenuCall() {
    QFETCH(QString, phone);
    QFETCH(int, orderNo);
    QFETCH(QString, company);
    QFETCH(QStringList, called);
    QFETCH(int, sheet);
    // The company sits at index 2, behind two blank entries, so a menu that read the first entry
    // instead of the current one would fail the phone-order row.
    App().ComInfoList.resize(3);
    App().ComInfoList[2].f_com_no = company;
    App().CurComIndex = 2;
    QStringList calls;
    int opened = 0;
    PhoneCallMenu menu(
        nullptr, QStringLiteral("6116"), [&](const QString &n) { calls << n; }, [&](int no) { opened = no; });
    QCOMPARE(menu.ppMenuTel->objectName(), QStringLiteral("ppMenuTel"));
    menu.SelectedPhone = phone;
    menu.SelectedPhoneOrderNo = orderNo;
    // Hanging up must not place a call, so it is triggered first, while the list of calls is still
    // empty.
    menu.actHangUp->trigger();
    QVERIFY(calls.isEmpty());
    menu.actCall->trigger();
    QCOMPARE(calls, called);
    QCOMPARE(opened, sheet);
  }
};

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class for the test to link.
DRAV2_TEST_MAIN(TstTelephony)
#include "tst_telephony.moc"
