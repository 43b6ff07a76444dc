// The poll threads and their handlers: new-order alerts, the account check, the duplicate-login
// check and the forced exit, against loopback services and the test database.
#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "core/settings.h"
#include "shell/logic/dispatch/account_check.h"
#include "shell/logic/dispatch/alert_sound.h"
#include "shell/logic/dispatch/duplicate_login.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/dispatch/new_order_alerts.h"
#include "shell/logic/dispatch/poll_threads.h"
#include "shell/logic/dispatch/scheduler.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/login/login_flow.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"
#include "shell/main/main_window.h"
#include "shell/startup.h"
#include "support/line_server.h"
#include "support/login_as.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Qt Test keeps table cells as QVariant, so the enum has to be a metatype before addColumn and
// QFETCH can use it for the "verdict" column.
Q_DECLARE_METATYPE(drav::DupLoginVerdict)

namespace {

// Takes the place of real sound output: each play() appends its index, so a test can compare which
// sounds were asked for, how often and in which order.
struct RecordingSound : AlertSound {
  QList<int> played;
  void play(int index) override { played << index; }
};

// Sends the new-order, account and login polls to one loopback server. Hosts are held encoded,
// hence EncodeStr. Both dispatch hosts get the same address, so a service that has moved to its
// other host after a failure still reaches this server.
void pointServicesAt(const LineServer &server) {
  const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
  Shell().DispatchHostsCfg.DispatchHosts = {here, here};
  Shell().DispatchHostsCfg.ServiceHosts[1] = here;
  for (const DispatchPort p : {DispatchPort::NewOrder, DispatchPort::Account, DispatchPort::Login})
    Shell().DispatchHostsCfg.Ports[int(p)] = server.port();
}

// The alarm of one handled reply as text: "-" none, "N0"/"N1" new-order lamp with its sound file,
// "P1" pass-cancel lamp.
QString alarmText(const NewOrderAlarm &a) {
  switch (a.lamp) {
    case NewOrderAlarm::Lamp::NewOrder: return QStringLiteral("N%1").arg(a.beepFile);
    case NewOrderAlarm::Lamp::PassCancel: return QStringLiteral("P%1").arg(a.beepFile);
    default: return QStringLiteral("-");
  }
}

// The company list as loaded: the own company 1001/100, "--전체--" and a member, each with its
// settings row.
struct OwnCompany {
  // Entry 0 is the own company, entry 1 the "all" line and entry 2 the member; only entry 0 is
  // filled in. Both lists are equally long at first, and accountReplies() makes them differ on
  // purpose.
  QVector<TCom_Info> companies = QVector<TCom_Info>(3);
  QVector<TCom_Init_Val> settings = QVector<TCom_Init_Val>(3);
  OwnCompany() {
    companies[0].f_grp_no = 1;
    companies[0].f_com_no = QStringLiteral("1001");
    companies[0].f_coms_no = QStringLiteral("100");
  }
};

// The user 100 of the own company 1001/100 under a login number, as the check is handed it.
DupLoginSubject ownLogin(int sessionRndNo) {
  // The three keys name the same row that dupLoginHandler() changes in its UPDATE, so the check
  // meets exactly the values the test has just written.
  TUser_Info user;
  user.ComNo = QStringLiteral("1001");
  user.ComsNo = QStringLiteral("100");
  user.f_user_no = QStringLiteral("100");
  return DupLoginSubject::Of(user, {}, sessionRndNo);
}

}  // namespace

// The tests work on three levels: the reply handlers fed with plain strings, the poll threads
// talking to a LineServer, and last the main window with scheduler, thread, handler and exit timer
// together.
class TstPolls : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Made by the first row of dupLoginHandler() and kept for the later ones. A row therefore finds
  // what the row before it wrote, and has to set every column it depends on.
  std::unique_ptr<TestDatabase> rowsDb_;  // shared by the rows of the user-row table

 private slots:
  // Qt Test calls this before each test function and also before each data row, so App() starts
  // fresh for every row of a table, while the members of this object live on.
  void init() { App().reset(); }

  // Replies handled one after the other, the switches as given; what each one raised.
  void newOrderAlarms_data() {
    // An item reads key-kind-count, so "1234100-0-3;" is count 3 of kind 0 for key 1234100.
    // "alarms" holds one entry for each reply, "-" where it stays silent.
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<bool>("newOn");
    QTest::addColumn<bool>("passOn");
    QTest::addColumn<QStringList>("alarms");
    // The count goes 0, 3, 3, 5, 2. The first value is only learned, the repeated 3 is silent, and
    // the fall from 5 to 2 alarms just as a rise does: any difference counts.
    QTest::newRow("first poll learns, a change alarms once")
        << QStringList{"1234100-0-0;", "1234100-0-3;", "1234100-0-3;", "1234100-0-5;", "1234100-0-2;"} << true << true
        << QStringList{"-", "N0", "-", "N0", "N0"};
    QTest::newRow("first poll: companies never seen are silent")
        << QStringList{"1234100-0-3;3001100-1-2;", "1234100-0-3;3001100-1-2;"} << true << true << QStringList{"-", "-"};
    // 3001100 is absent from the first poll, so its count of 1 in the second is a change and not
    // something to learn silently.
    QTest::newRow("a company first reported later alarms")
        << QStringList{"1234100-0-3;", "1234100-0-3;3001100-0-1;"} << true << true << QStringList{"-", "N0"};
    // Kind 1 going from 0 to 2 rings sound file 1, while kind 2 going from 0 to 1 rings file 0;
    // both use the new-order lamp.
    QTest::newRow("kinds 1 and 2") << QStringList{"1234100-1-0;1234100-2-0;", "1234100-1-2;", "1234100-2-1;"} << true
                                   << true << QStringList{"-", "N1", "N0"};
    // For kind 9 the direction matters: the rise from 0 to 1 lights the pass-cancel lamp with file
    // 1, the fall back to 0 lights the new-order lamp with file 0.
    QTest::newRow("cancelled pass") << QStringList{"1234100-9-0;", "1234100-9-1;", "1234100-9-0;"} << true << true
                                    << QStringList{"-", "P1", "N0"};
    // Both kinds change in the second reply, but the first change ends the parse, so kind 1 keeps
    // its old count of 0. The third reply is identical and now raises the waiting change as N1. No
    // change is lost, only put off by a poll.
    QTest::newRow("one change per poll") << QStringList{"1234100-0-0;1234100-1-0;", "1234100-0-1;1234100-1-1;",
                                                        "1234100-0-1;1234100-1-1;"}
                                         << true << true << QStringList{"-", "N0", "N1"};
    // With newOn off the change of kind 0 to 3 is silent, yet the pass-cancel lamp still answers
    // to kind 9. The next row shows the same the other way round.
    QTest::newRow("new-order lamp off") << QStringList{"1234100-0-0;", "1234100-0-3;", "1234100-9-2;"} << false << true
                                        << QStringList{"-", "-", "P1"};
    QTest::newRow("pass-cancel lamp off")
        << QStringList{"1234100-9-0;", "1234100-9-2;", "1234100-0-1;"} << true << false << QStringList{"-", "-", "N0"};
    // "1234100-0" has no count, so the valid "1234100-0-5" behind it is not read, and "x" is no
    // count either. The last reply proves it: 5 still differs from the stored 0 and alarms. Had
    // the second reply stored 5, the last one would be silent.
    QTest::newRow("malformed item ends the parse")
        << QStringList{"1234100-0-0;", "1234100-0;1234100-0-5;", "1234100-0-x;", "1234100-0-5;"} << true << true
        << QStringList{"-", "-", "-", "N0"};
  }
  void newOrderAlarms() {
    QFETCH(QStringList, replies);
    QFETCH(bool, newOn);
    QFETCH(bool, passOn);
    QFETCH(QStringList, alarms);
    // One object handles all replies of a row because it carries the counts from poll to poll. A
    // new one for each row brings back the first-poll rule, under which counts are learned
    // silently.
    NewOrderAlerts alerts;
    RecordingSound sound;
    QStringList seen;
    QList<int> expectedSounds;
    for (const QString &reply : replies) {
      // Cleared before each reply, or the 3 left by an earlier alarm would hide whether this reply
      // has set the blink count.
      alerts.AlarmBlinkNew = alerts.AlarmBlinkPassCancel = 0;
      const NewOrderAlarm a = alerts.handleReply(reply, newOn, passOn, sound);
      seen << alarmText(a);
      if (a.lamp != NewOrderAlarm::Lamp::None) expectedSounds << a.beepFile;
      QCOMPARE(alerts.AlarmBlinkNew, a.lamp == NewOrderAlarm::Lamp::NewOrder ? 3 : 0);
      QCOMPARE(alerts.AlarmBlinkPassCancel, a.lamp == NewOrderAlarm::Lamp::PassCancel ? 3 : 0);
    }
    QCOMPARE(seen, alarms);
    QCOMPARE(sound.played, expectedSounds);
  }

  void newOrderCountersPerKind() {
    QVector<TNewOrderCount> counters;
    // The last argument turns on the first-poll rule: every item is taken in and no change ends
    // the parse, so all four items reach the counters in one call.
    ApplyNewOrderReply(counters, QStringLiteral("1234100-0-3;1234100-1-2;1234100-2-1;1234100-7-4;"), true);
    QCOMPARE(counters.size(), 1);
    QCOMPARE(counters[0].key, QStringLiteral("1234100"));
    // Kinds 0, 1 and 2 have a slot of their own, and kind 7 lands in the fourth: the counts 3, 2,
    // 1 and 4 fill the array in that order.
    QCOMPARE(counters[0].counts, (std::array<int, 4>{3, 2, 1, 4}));
    // Without the first-poll rule a new key stops the parse at once: the next item waits.
    counters.clear();
    // The unknown key with count 2 is itself the change that ends the parse. "3001100-1-5" stays
    // unread, so its slot is still 0 and a later poll can report it.
    const NewOrderChange c = ApplyNewOrderReply(counters, QStringLiteral("3001100-0-2;3001100-1-5;"));
    QVERIFY(c.changed);
    QCOMPARE(counters[0].counts, (std::array<int, 4>{2, 0, 0, 0}));
  }

  // Account replies: which fields land where, for the own company and for a member in turn.
  void accountReplies_data() {
    // The test fills the entry with -1 and "keep" beforehand. Where a row expects these values,
    // the reply must leave the field alone; 0 or an empty text means it was written.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("updated");
    QTest::addColumn<qint64>("balance");  // won
    QTest::addColumn<int>("sms");
    QTest::addColumn<int>("allat");
    QTest::addColumn<int>("login");
    QTest::addColumn<int>("acpt");
    QTest::addColumn<QString>("url");
    // Counting from 0 after the "@": field 0 is the balance, 2 the sms count, 3 the allat amount,
    // 5 the login amount, 7 the acpt amount and 9 the url, here 150000, 1200, 30, 7, 9 and the
    // address.
    QTest::newRow("own company") << "@150000;0;1200;30;5;7;8;9;01;http://n.kr/x" << 1 << 0 << 4 << true
                                 << qint64(150000) << 1200 << 30 << 7 << 9 << "http://n.kr/x";
    // With role 1 the balance comes from field 1, so 880000 is stored and the 150000 in field 0 is
    // passed over.
    QTest::newRow("work-group master: second field")
        << "@150000;880000;1;0" << 1 << 0 << 1 << true << qint64(880000) << 1 << 0 << 0 << 0 << "";
    // Fields that are missing at the end still overwrite: they read as 0 or empty text and do not
    // keep the old value.
    QTest::newRow("short reply, rest empty")
        << "@5000;;12" << 1 << 0 << 4 << true << qint64(5000) << 12 << 0 << 0 << 0 << "";
    QTest::newRow("not numbers read 0") << "@abc;;x;y;;z" << 1 << 0 << 4 << true << qint64(0) << 0 << 0 << 0 << 0 << "";
    // Mode 2 writes only balance, sms and allat (fields 0, 2 and 3). Login amount, acpt amount and
    // url stay as they were, although the reply carries values for them.
    QTest::newRow("member in turn: own fields untouched")
        << "@7000;0;3;4;5;6;7;8;01;u" << 2 << 2 << 4 << true << qint64(7000) << 3 << 4 << -1 << -1 << "keep";
    QTest::newRow("no @: ignored") << "7000;1;2" << 1 << 0 << 4 << false << qint64(-1) << -1 << -1 << -1 << -1
                                   << "keep";
    QTest::newRow("empty: ignored") << "" << 1 << 0 << 4 << false << qint64(-1) << -1 << -1 << -1 << -1 << "keep";
    // Index 3 exists in the companies list, which the test extends to four entries, but not among
    // the three settings rows. The update is refused, so both lists bound the index.
    QTest::newRow("outside the loaded list")
        << "@7000;1;2" << 2 << 3 << 4 << false << qint64(-1) << -1 << -1 << -1 << -1 << "keep";
  }
  void accountReplies() {
    QFETCH(QString, reply);
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(int, role);
    OwnCompany own;
    own.companies.resize(4);  // one entry beyond the company list as loaded (its settings rows)
    TCom_Info before;
    before.Balance = Currency::fromWon(-1);
    before.f_sms_cnt = before.f_allatcard_restamt = before.f_login_amt = before.f_acpt_amt = -1;
    before.f_url = QStringLiteral("keep");
    before.ComRole = role;
    own.companies[index] = before;
    // Larger than fields 3 and 4 of every row above, which also serve as notice keys, so no row
    // brings a new notice into this test.
    QString lastKey = QStringLiteral("999999");
    const AccountCheckResult r = ApplyAccountReply(reply, index, mode, own.companies, own.settings, lastKey);
    QTEST(r.updated, "updated");
    const TCom_Info &c = own.companies[index];
    QTEST(c.Balance.toWon(), "balance");
    QTEST(c.f_sms_cnt, "sms");
    QTEST(c.f_allatcard_restamt, "allat");
    QTEST(c.f_login_amt, "login");
    QTEST(c.f_acpt_amt, "acpt");
    QTEST(c.f_url, "url");
    // A reply that is empty or lacks the "@" is ignored, but it is no host failure and must not
    // move the service to its other host.
    QVERIFY(!r.hostFailure);
  }

  void ownCompanyFlags() {
    OwnCompany own;
    QString lastKey;
    // Field 6 goes to AccountField6 (77) and field 8 is the flag, "01" for on. The second call
    // sends "00" to show that the flag is also cleared, not only set.
    ApplyAccountReply(QStringLiteral("@1;2;3;4;5;6;77;8;01;u"), 0, 1, own.companies, own.settings, lastKey);
    QVERIFY(own.companies[0].IntAccptYN);
    QCOMPARE(own.companies[0].AccountField6, 77);
    ApplyAccountReply(QStringLiteral("@1;2;3;4;5;6;77;8;00;u"), 0, 1, own.companies, own.settings, lastKey);
    QVERIFY(!own.companies[0].IntAccptYN);
  }

  // Notice keys compare as numbers: "9" is not newer than "10".
  void noticeKeys_data() {
    // f3 and f4 go into fields 3 and 4 of the reply, counted from 0; "stored" is the key
    // remembered afterwards.
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("f3");
    QTest::addColumn<QString>("f4");
    QTest::addColumn<bool>("newNotice");
    QTest::addColumn<QString>("stored");
    QTest::newRow("first notice of the run") << ""
                                             << ""
                                             << "3" << true << "3";
    QTest::newRow("9 after 10") << "10"
                                << ""
                                << "9" << false << "10";
    QTest::newRow("11 after 10") << "10"
                                 << ""
                                 << "11" << true << "11";
    // Field 3 holds 100 and field 4 holds 12. Both are newer than 10, and the larger number is
    // kept; compared as text, "12" would win over "100".
    QTest::newRow("the larger of the two") << "10"
                                           << "100"
                                           << "12" << true << "100";
    QTest::newRow("same key") << "12"
                              << ""
                              << "12" << false << "12";
    // 0012 equals 12 as a number, so there is no new notice and the stored text keeps its form
    // without zeros.
    QTest::newRow("leading zeros") << "12"
                                   << ""
                                   << "0012" << false << "12";
    // Keys of 20 and 21 digits do not fit into 64 bits, so the comparison has to work on the
    // digits and not through an integer conversion.
    QTest::newRow("longer than any integer") << "99999999999999999999"
                                             << ""
                                             << "100000000000000000000" << true << "100000000000000000000";
    QTest::newRow("neither field") << "10"
                                   << ""
                                   << "" << false << "10";
  }
  void noticeKeys() {
    QFETCH(QString, last);
    QFETCH(QString, f3);
    QFETCH(QString, f4);
    OwnCompany own;
    AccountCheck check;
    check.LastNoticeKey = last;
    RecordingSound sound;
    int shown = 0;
    // Index 0 with mode 1 is the own company. A new notice plays sound 3 and calls the callback
    // once; an old one does neither.
    check.handleReply(QStringLiteral("@1;0;0;%1;%2;0;0;0;00;").arg(f3, f4), 0, 1, own.companies, own.settings, sound,
                      [&] { ++shown; });
    QFETCH(bool, newNotice);
    QCOMPARE(shown, newNotice ? 1 : 0);
    QCOMPARE(sound.played, newNotice ? QList<int>{3} : QList<int>{});
    QTEST(check.LastNoticeKey, "stored");
    // A member company's check never looks at notices.
    check.handleReply(QStringLiteral("@1;0;0;%1;999999999;").arg(f3), 2, 2, own.companies, own.settings, sound,
                      [&] { ++shown; });
    // The member reply carries 999999999, above the stored key in every row but the very long one,
    // so it is mode 2 that keeps the notice from showing.
    QCOMPARE(shown, newNotice ? 1 : 0);
  }

  // The new-order thread against a loopback alert service, handed to the alerts as the main
  // window does.
  void newOrderPollEndToEnd() {
    LineServer server;
    pointServicesAt(server);
    PollThreads polls;
    NewOrderAlerts alerts;
    RecordingSound sound;
    QStringList alarms;
    connect(&polls, &PollThreads::newOrderReplied, this,
            [&](const QString &r) { alarms << alarmText(alerts.handleReply(r, true, true, sound)); });
    // Runs one whole poll: sets the answer, starts the thread, waits until its flag falls and
    // checks that exactly one request with the key list arrived. Waiting here keeps the polls in
    // order, which the alarms depend on because each reply is compared with the one before.
    auto poll = [&](const QString &answer) {
      server.answerAll(answer);
      const int before = int(server.received().size());
      QVERIFY(polls.startNewOrderPoll(QStringLiteral("1234100,3001100")));
      QVERIFY(NewOrderThread);
      QTRY_VERIFY(!NewOrderThread);
      QCOMPARE(server.received().size(), before + 1);
      QCOMPARE(server.received().last(), QStringLiteral("1234100,3001100"));
    };
    poll(QStringLiteral("1234100-0-0;*"));  // the first poll after start
    poll(QStringLiteral("1234100-0-3;*"));
    poll(QStringLiteral("1234100-0-3;*"));
    // The line end after the "*" must not disturb the parse: 3 to 4 alarms like any other change.
    poll(QStringLiteral("1234100-0-4;*\r\n"));
    poll(QStringLiteral("*"));  // an empty reply is not handed on
    // Five polls give four entries, since the bare "*" never reaches the handler. The wait leaves
    // time for the last reply to be handled.
    QTRY_COMPARE(alarms, (QStringList{"-", "N0", "-", "N0"}));
    QCOMPARE(sound.played, (QList<int>{0, 0}));
    QCOMPARE(alerts.AlarmBlinkNew, 3);
  }

  // A service that accepts and never answers: the poll gives up within its read time-out, the main
  // thread keeps running meanwhile, the account service moves to its other host, and the next
  // poll runs.
  void silentServiceNeitherHangsNorBlocks() {
    LineServer server;
    server.setMode(LineServer::Mode::Silent);
    pointServicesAt(server);
    OwnCompany own;
    PollThreads polls;
    // Set before the first start, so that this poll gives up after 0.4 seconds.
    polls.timeouts.readMs = 400;
    AccountCheck check;
    RecordingSound sound;
    QStringList replies;
    connect(&polls, &PollThreads::accountReplied, this, [&](const QString &r, int index, int mode) {
      replies << r;
      check.handleReply(r, index, mode, own.companies, own.settings, sound, {});
    });
    int beats = 0;
    QTimer beat;
    // A beat every 10 ms makes about 40 during the 400 ms time-out. At least 15 are asked for,
    // which leaves room for a slow machine but fails if the main thread waits for the socket.
    beat.setInterval(10);
    connect(&beat, &QTimer::timeout, this, [&] { ++beats; });
    beat.start();

    // The numbers are mode 1 and index 0, the reverse of the order in which accountReplied hands
    // them on.
    QVERIFY(polls.startAccountCheck(QStringLiteral("@1;1;1001;100;100;1001;100;"), 1, 0));
    QVERIFY(!polls.startAccountCheck(QStringLiteral("@2;1;3001;100;"), 2, 2));  // one at a time
    QVERIFY(PollThreads::anyRunning());
    // A time-out arrives through the same signal as a real reply, as the text "Fail", and it is
    // the handler that then moves the host.
    QTRY_COMPARE(replies, QStringList{QStringLiteral("Fail")});
    QVERIFY2(beats >= 15, qPrintable(QString::number(beats)));
    QCOMPARE(Shell().DispatchIdx[4], 1);
    // A start is refused while a thread runs, so the next poll has to wait for this one to end.
    QTRY_VERIFY(!PollThreads::anyRunning());

    server.setMode(LineServer::Mode::Script);
    server.answerAll(QStringLiteral("@25000;0;40;0\r\n"));
    QVERIFY(polls.startAccountCheck(QStringLiteral("@1;1;1001;100;100;1001;100;"), 1, 0));
    QTRY_COMPARE(replies.size(), 2);
    QCOMPARE(own.companies[0].Balance.toWon(), 25000);
    QCOMPARE(own.companies[0].f_sms_cnt, 40);
    // Success does not move the service back: it stays on the host that answered.
    QCOMPARE(Shell().DispatchIdx[4], 1);
  }

  // The duplicate-login thread: "@Ok" is not handed on; a failure moves the account service (and
  // only it) to its other host.
  void dupLoginThread() {
    LineServer server;
    pointServicesAt(server);
    PollThreads polls;
    QSignalSpy spy(&polls, &PollThreads::dupLoginReplied);
    server.answerAll(QStringLiteral("@Ok\r\n"));
    QVERIFY(polls.startDupLoginCheck(QStringLiteral("@1;1001;100;100;4321;-1;")));
    QTRY_VERIFY(!AmiKillThread);
    // A signal that must not come cannot be waited for, so the event loop gets a moment to deliver
    // a stray one before the count is checked.
    QTest::qWait(20);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(server.received(), QStringList{QStringLiteral("@1;1001;100;100;4321;-1;")});

    server.answerAll(QStringLiteral("@NO\r\n"));
    QVERIFY(polls.startDupLoginCheck(QStringLiteral("@1;")));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("@NO"));

    Shell().DispatchHostsCfg.DispatchHosts[0] = EncodeStr(QStringLiteral("127.0.0.2"));  // the login host is down
    // Mixed values, so that a change to any entry would show. After the failure only the last one,
    // the account service, has gone from 0 to 1.
    Shell().DispatchIdx = {1, 0, 1, 0, 0};
    QVERIFY(polls.startDupLoginCheck(QStringLiteral("@1;")));
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Fail"));
    DbConnection unused(QStringLiteral("unused"));
    // A failure is settled without reading the row, so an unused connection, an empty subject and
    // no timer are enough here.
    QCOMPARE(HandleDupLoginReply(unused, QStringLiteral("Fail"), {}, nullptr), DupLoginVerdict::HostFailure);
    QCOMPARE(Shell().DispatchIdx, (std::array<int, 5>{1, 0, 1, 0, 1}));
    QVERIFY(!Shell().ForcedExit);
  }

  // The handler against the user row: only another login number or the state "02"/"04" ends the
  // program.
  void dupLoginHandler_data() {
    // The session number is 4321 in every row; rowRndNo and rowState are what the database holds
    // when the reply is handled.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("rowRndNo");
    QTest::addColumn<QString>("rowState");
    QTest::addColumn<DupLoginVerdict>("verdict");
    QTest::newRow("same login") << "@NO" << 4321 << "00" << DupLoginVerdict::StillValid;
    QTest::newRow("empty line: row checked") << "" << 4321 << "00" << DupLoginVerdict::StillValid;
    QTest::newRow("other login number") << "@NO" << 777 << "00" << DupLoginVerdict::TakenOver;
    QTest::newRow("logged out") << "@NO" << 4321 << "02" << DupLoginVerdict::TakenOver;
    QTest::newRow("state 04") << "@NO" << 4321 << "04" << DupLoginVerdict::TakenOver;
    QTest::newRow("other state kept") << "@NO" << 4321 << "01" << DupLoginVerdict::StillValid;
    // The row itself would mean a takeover, with number 777 and state "02". The verdict is still
    // HostFailure, so a network fault alone cannot end the program.
    QTest::newRow("failure: no row read") << "Fail" << 777 << "02" << DupLoginVerdict::HostFailure;
  }
  void dupLoginHandler() {
    QFETCH(QString, reply);
    QFETCH(int, rowRndNo);
    QFETCH(QString, rowState);
    QFETCH(DupLoginVerdict, verdict);
    if (!rowsDb_) rowsDb_ = std::make_unique<TestDatabase>();
    TestDatabase &tdb = *rowsDb_;
    tdb.useProfiles();
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user SET f_rnd_no = ?, f_now_cd = ? WHERE f_com_no = '1001' AND "
                                    "f_coms_no = '100' AND f_user_no = '100'"),
                     {rowRndNo, rowState}));
    DbConnection c(QStringLiteral("DRAVDB_Tmp"));
    SetDBConnection(0, c);
    QTimer timerOut;
    // Deliberately not 3000, so the interval check below proves that the handler sets the delay
    // itself.
    timerOut.setInterval(20000);
    QCOMPARE(HandleDupLoginReply(c, reply, ownLogin(4321), &timerOut), verdict);
    const bool exits = verdict == DupLoginVerdict::TakenOver;
    QCOMPARE(Shell().ForcedExit, exits);
    QCOMPARE(timerOut.isActive(), exits);
    if (exits) QCOMPARE(timerOut.interval(), 3000);
  }

  void dupLoginDatabaseErrorIsIgnored() {
    // The row cannot be read through a closed port. The verdict is then Unchecked and nothing is
    // armed: a database that is down must not throw the user out.
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Tmp"));
    SetDBConnection(0, c);
    QTimer timerOut;
    QCOMPARE(HandleDupLoginReply(c, QStringLiteral("@NO"), ownLogin(4321), &timerOut), DupLoginVerdict::Unchecked);
    QVERIFY(!Shell().ForcedExit && !timerOut.isActive());
  }

  // The main window after a login: "@Ok" keeps it running whatever the row says; another reply
  // checks the row; another login number ends the program with the message after the delay,
  // without logging the user row out.
  void mainWindowForcedExit() {
    PromptGuard prompts;
    TestDatabase tdb;
    LineServer server;
    const QString conf = dir_.filePath(QStringLiteral("run.conf"));
    tdb.writeProfiles(conf);
    {
      // The block matters: QSettings writes its values out at the latest when it is destroyed,
      // which has to happen before Settings reads the file.
      QSettings s(conf, QSettings::IniFormat);
      s.setValue(QStringLiteral("Dispatch/Host0"), EncodeStr(QStringLiteral("127.0.0.1")));
      s.setValue(QStringLiteral("Dispatch/Host1"), EncodeStr(QStringLiteral("127.0.0.1")));
      s.setValue(QStringLiteral("Ports/Login"), server.port());
      s.setValue(QStringLiteral("Ports/Account"), server.port());
    }
    App().ExeDir = dir_.path() + QLatin1Char('/');
    // Declared before the program, so it is destroyed after it and the window's reference stays
    // valid to the end.
    const Settings settings(conf);  // the main window keeps a reference
    Program program;
    QVERIFY(StartProgram(settings, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;

    // Six status panels with their widths and first texts.
    const QList<QLabel *> panels = main.statusBar()->findChildren<QLabel *>();
    QCOMPARE(panels.size(), 6);
    const int widths[] = {110, 100, 100, 130, 220, 320};
    for (int i = 0; i < 6; ++i) QCOMPARE(main.parts.StatusBar1->StatusBar_Panel[i]->width(), widths[i]);
    QCOMPARE(main.parts.StatusBar1->StatusBar_Panel[2]->text(), QStringLiteral("인터넷접수"));
    QCOMPARE(main.parts.StatusBar1->StatusBar_Panel[5]->text(), QStringLiteral("잔액 : 0 원"));
    QCOMPARE(main.parts.StatusBar1->StatusBar_Panel[0]->text(), Shell().Today);

    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    App().BgndThreadInfo.DupLoginLine = QStringLiteral("@1;1001;100;100;%1;-1;").arg(App().SessionRndNo);
    bool quit = false;
    // Replaces the real quit, which would end the test run, with a flag the test can wait for.
    main.quitApplication = [&] { quit = true; };
    const QString row = QStringLiteral("f_com_no = '1001' AND f_coms_no = '100' AND f_user_no = '100'");

    struct Turn {
      QString answer;
      bool otherLogin;
      bool exits;
    };
    // The order matters, since the last turn arms the exit. First the row shows another login but
    // "@Ok" skips the check, then "@NO" meets a matching row, and only "@NO" with another number
    // forces the exit.
    for (const Turn &turn :
         {Turn{"@Ok\r\n", true, false}, Turn{"@NO\r\n", false, false}, Turn{"@NO\r\n", true, true}}) {
      server.clear();
      server.answerAll(turn.answer);
      // Another login is played by the number 1. Otherwise the row gets the session number without
      // its sign, which the check must accept as the same login.
      QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user SET f_rnd_no = ? WHERE ") + row,
                       {turn.otherLogin ? 1 : std::abs(App().SessionRndNo)}));
      App().BgndThreadInfo.DupLoginTime = QDateTime();  // the check is due
      // Called directly, so the test does not depend on when the scheduler's own timer fires.
      main.scheduler().tick();
      QTRY_VERIFY(!PollThreads::anyRunning());
      QCOMPARE(server.received(), QStringList{App().BgndThreadInfo.DupLoginLine});
      QTest::qWait(50);  // the handler has run
      QCOMPARE(Shell().ForcedExit, turn.exits);
      QCOMPARE(main.findChild<QTimer *>(QStringLiteral("Timer_Out"))->isActive(), turn.exits);
      // Holds for the turn that forces the exit too: the message belongs to the timer, not to the
      // reply handler.
      QVERIFY(prompts->shown.isEmpty());
    }

    // Armed for three seconds: nothing yet; when it fires, the message, then the end.
    QCOMPARE(main.findChild<QTimer *>(QStringLiteral("Timer_Out"))->interval(), 3000);
    QTest::qWait(200);
    QVERIFY(!quit);
    // Shortens the wait to 1 ms. start() with a value also changes the interval, so the check for
    // 3000 has to come before it.
    main.findChild<QTimer *>(QStringLiteral("Timer_Out"))->start(1);
    QTRY_VERIFY(quit);
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].kind, PromptKind::Information);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("다른 사용자의 로그인에 의해 프로그램이 종료됩니다."));
    // Both timers are stopped by the exit, so no further poll starts and the message cannot appear
    // a second time.
    QVERIFY(!main.findChild<QTimer *>(QStringLiteral("Timer_ComInfoSck"))->isActive() &&
            !main.findChild<QTimer *>(QStringLiteral("Timer_Out"))->isActive());
    QVERIFY(!main.scheduler().pausing());

    main.close();
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_accpt_yn FROM q_user WHERE ") + row).toString(), QStringLiteral("01"));
    // Shell() outlives this test while the program is destroyed at its end, so the login mark is
    // taken back first.
    Shell().LoggedIn = false;
  }
};

DRAV2_TEST_MAIN(TstPolls)
#include "tst_polls.moc"
