// The background scheduler: what a tick starts and when it runs again, the member companies'
// turn, and the status line's texts.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/encoder.h"
#include "shell/dispatch/status_line.h"
#include "shell/logic/dispatch/blinks.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/dispatch/poll_threads.h"
#include "shell/logic/dispatch/scheduler.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"
#include "support/line_server.h"

#include <QLabel>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Lets TickPoll travel in a QVariant, as a column of the test data needs. It stands at global
// scope, outside any namespace, and before the first use of the type.
Q_DECLARE_METATYPE(drav::TickPoll)

namespace {

const QDateTime kNow(QDate(2026, 11, 2), QTime(10, 0, 0));

// A negative number gives a null time, the stamp of something that never ran; 0 gives kNow itself
// and 240 gives 09:56:00.
QDateTime ago(int seconds) { return seconds < 0 ? QDateTime() : kNow.addSecs(-seconds); }

TCom_Info company(int grp, const QString &com, const QString &coms) {
  TCom_Info c;
  c.f_grp_no = grp;
  c.f_com_no = com;
  c.f_coms_no = coms;
  c.ComKey = com + coms;
  return c;
}

// Company numbers count up from 3000, so the entry at index 2 is 3002 with the key "3002100".
QVector<TCom_Info> companyList(int count) {
  QVector<TCom_Info> list;
  for (int i = 0; i < count; ++i) list << company(1, QStringLiteral("%1").arg(3000 + i), QStringLiteral("100"));
  return list;
}

// The session's company list, for the status line, which reads the session.
void companies(int count) {
  App().ComInfoList = companyList(count);
  App().ComInitVals.resize(count);
}

}  // namespace

// The tables check the deciding functions on hand-made states, where nothing runs. Two further
// tests put BackgroundScheduler on a timer with real poll threads and a loopback LineServer, and
// the rest cover the status line and the blinking. The clock is frozen, so stamps age only when a
// test moves it, while timers, pauses and socket timeouts run in real time.
class TstScheduler : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    Shell().NotLoggedIn = false;
    Clock::freeze(kNow);
  }
  void cleanup() { Clock::unfreeze(); }

  void tickStart_data() {
    QTest::addColumn<bool>("notLoggedIn");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("newOn");
    QTest::addColumn<bool>("passOn");
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("newOrderPoll");
    // Both alerts are on, yet no poll starts: the missing login is decided before the alerts are
    // looked at.
    QTest::newRow("not logged in") << true << false << true << true << false << 3000 << false;
    QTest::newRow("a poll still runs") << false << true << true << false << false << 1000 << false;
    // The 0 is a filler, since the interval is not compared for a tick that proceeds.
    QTest::newRow("both alerts off") << false << false << false << false << true << 0 << false;
    QTest::newRow("new-order alert on") << false << false << true << false << true << 0 << true;
    QTest::newRow("pass-cancel alert on") << false << false << false << true << true << 0 << true;
  }
  void tickStart() {
    SchedulerState s;
    QFETCH(bool, notLoggedIn);
    QFETCH(bool, running);
    QFETCH(bool, newOn);
    QFETCH(bool, passOn);
    s.notLoggedIn = notLoggedIn;
    s.pollRunning = running;
    s.newOrderAlertOn = newOn;
    s.passCancelAlertOn = passOn;
    const TickStart t = DecideTickStart(s);
    QTEST(t.proceed, "proceed");
    // A tick that proceeds gets its interval from DecideTickRest later, so there is nothing to
    // compare here.
    if (!t.proceed) QTEST(t.intervalMs, "interval");
    QTEST(t.startNewOrderPoll, "newOrderPoll");
  }

  // Seconds since each stamp (-1: never), and what the second step of the tick does.
  void tickRest_data() {
    QTest::addColumn<int>("dupAgo");
    QTest::addColumn<int>("ownAgo");
    QTest::addColumn<int>("accountAgo");
    QTest::addColumn<int>("statusAgo");
    QTest::addColumn<bool>("alertsOn");
    QTest::addColumn<TickPoll>("poll");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<int>("interval");
    // With no stamp at all every check is due; the duplicate login check goes first, and a tick
    // starts one of these polls at most.
    QTest::newRow("first tick: duplicate login") << -1 << -1 << -1 << -1 << true << TickPoll::DupLogin << true << 3000;
    QTest::newRow("second tick: own company") << 3 << -1 << -1 << 3 << true << TickPoll::OwnAccount << false << 3000;
    // The round robin is due after more than 30 s, so 31 is enough here and 30 in the next row is
    // not. With the alerts off the next tick comes after 10 s instead of 3.
    QTest::newRow("then the round robin") << 6 << 3 << 31 << 6 << false << TickPoll::RoundRobin << false << 10000;
    // The status line is refreshed after more than 20 s: 21 does it here, while 20 in the last row
    // does not.
    QTest::newRow("30 s: not yet") << 6 << 3 << 30 << 21 << false << TickPoll::None << true << 10000;
    QTest::newRow("3 min 59 s: no check yet") << 239 << 100 << 10 << 0 << true << TickPoll::None << false << 3000;
    // The 4 minutes are inclusive, unlike the 30 s. Own account and round robin are due as well,
    // but have to wait for a later tick.
    QTest::newRow("4 min: duplicate login") << 240 << 300 << 31 << 0 << true << TickPoll::DupLogin << false << 3000;
    // One second short of 5 minutes the own account is passed over, and the round robin gets the
    // tick.
    QTest::newRow("4 min 59 s: own not yet") << 10 << 299 << 31 << 0 << true << TickPoll::RoundRobin << false << 3000;
    QTest::newRow("5 min: own before round robin")
        << 10 << 300 << 31 << 20 << true << TickPoll::OwnAccount << false << 3000;
  }
  void tickRest() {
    QFETCH(int, dupAgo);
    QFETCH(int, ownAgo);
    QFETCH(int, accountAgo);
    QFETCH(int, statusAgo);
    QFETCH(bool, alertsOn);
    SchedulerState s;
    s.dupLoginTime = ago(dupAgo);
    s.ownCheckTime = ago(ownAgo);
    s.accountCheckTime = ago(accountAgo);
    s.statusLineTime = ago(statusAgo);
    s.newOrderAlertOn = alertsOn;
    // The same for all rows, so that just the stamps and the alert flag decide the outcome.
    s.companyCount = 5;
    const TickRest r = DecideTickRest(s, kNow);
    QTEST(r.poll, "poll");
    QTEST(r.refreshStatusLine, "refresh");
    QTEST(r.intervalMs, "interval");
  }

  void roundRobinOrder_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("order");
    // Index 1 is skipped because the all-companies entry sits there, so the turn goes from 0 to 2
    // and wraps from 4 to 0.
    QTest::newRow("5 entries") << 5 << 0 << QList<int>{2, 3, 4, 0, 2, 3, 4, 0};
    QTest::newRow("3 entries") << 3 << 0 << QList<int>{2, 0, 2};
    QTest::newRow("own and all-companies only") << 2 << 0 << QList<int>{0, 0};
    QTest::newRow("own only") << 1 << 0 << QList<int>{0};
    // The old index 7 lies beyond the 4 entries; the turn starts over at the own company and goes
    // on to 2.
    QTest::newRow("list grew shorter") << 4 << 7 << QList<int>{0, 2};
  }
  void roundRobinOrder() {
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QList<int>, order);
    int index = start;
    QList<int> seen;
    // Each result is the start of the next call, the way the scheduler carries its RoundRobinIndex
    // from tick to tick.
    for (int i = 0; i < order.size(); ++i) seen << (index = NextRoundRobinIndex(index, count));
    QCOMPARE(seen, order);
  }

  // The scheduler on its timer against a loopback account service: the round robin's lines, the
  // stamps, and the re-arming.
  void schedulerRunsTheRoundRobin() {
    LineServer server;
    server.answerAll(QStringLiteral("@1000;0;5;0\r\n"));
    // Hosts are held in their stored, encoded form, so a plain address would not be read
    // correctly.
    Shell().DispatchHostsCfg.DispatchHosts = {EncodeStr(QStringLiteral("127.0.0.1")),
                                              EncodeStr(QStringLiteral("127.0.0.1"))};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Account)] = server.port();
    QVector<TCom_Info> list = companyList(5);
    list[1] = company(1, QStringLiteral("0000"), QStringLiteral("000"));  // "--전체--"
    const CompanyScope scope = CompanyScope::FromCompanies(list);
    TBgndThreadInfo info;
    // Keeps the two other checks from coming due: the five ticks cover 5 x 31 = 155 s, less than
    // the 4 and the 5 minutes. The account stamp is left unset.
    info.DupLoginTime = info.OwnCheckTime = kNow;
    info.StatusLineTime = kNow;

    QTimer timer;
    timer.setSingleShot(true);
    PollThreads polls;
    int statusRefreshes = 0;
    // The callbacks supply the new-order alert flag, the other alert flag, the status line refresh
    // and the company scope. The scope lambda refers to the local variable, so that has to outlive
    // the scheduler.
    BackgroundScheduler scheduler(
        &timer, polls, info,
        {[] { return false; }, [] { return false; }, [&] { ++statusRefreshes; }, [&] { return scope; }});
    QStringList expected;
    for (const int index : {2, 3, 4, 0, 2}) {
      // 31 s is just over the round robin's limit, so each tick polls exactly one company. The
      // clock moves before the tick because the stamps are compared with it.
      Clock::freeze(Clock::now().addSecs(31));
      scheduler.tick();
      // A poll that still runs would make the next tick stop early and ask again after a second,
      // without moving the index.
      QTRY_VERIFY(!PollThreads::anyRunning());
      QCOMPARE(info.RoundRobinIndex, index);
      QCOMPARE(info.AccountCheckTime, Clock::now());
      const TCom_Info &c = list[index];
      // For index 2 the line is "@2;1;3002;100;".
      expected << QStringLiteral("@2;1;%1;%2;").arg(c.f_com_no.str(), c.f_coms_no.str());
      QCOMPARE(timer.interval(), 10000);
      QVERIFY(timer.isActive());
    }
    QTRY_COMPARE(server.received(), expected);
    QCOMPARE(statusRefreshes, 5);  // 31 s apart: each tick refreshes (refresh stamps come from the hook)
  }

  // With both alerts off nothing polls for new orders and the next tick comes after 10 s; with one
  // on, the new-order poll runs, the second step follows a pause, and the next tick after 3 s.
  void alertsDecideTheNewOrderPoll() {
    LineServer alerts;
    alerts.answerAll(QStringLiteral("1234100-0-0;*"));
    Shell().DispatchHostsCfg.ServiceHosts[1] = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::NewOrder)] = alerts.port();
    CompanyScope scope = CompanyScope::FromCompanies(companyList(3));
    // The key 1234100 belongs to no company in the list, so the request line checked below shows
    // that the poll sends the shown keys and not the list.
    scope.shownKeys = QStringList{QStringLiteral("1234100"), QStringLiteral("3002100")};
    TBgndThreadInfo info;
    // With every stamp at the frozen time no other check is due, so a running poll can only be the
    // one for new orders.
    info.DupLoginTime = info.OwnCheckTime = info.AccountCheckTime = kNow;
    info.StatusLineTime = kNow;

    QTimer timer;
    timer.setSingleShot(true);
    PollThreads polls;
    bool newOn = false;
    BackgroundScheduler scheduler(&timer, polls, info,
                                  {[&] { return newOn; }, [] { return false; }, [] {}, [&] { return scope; }});
    // Shortens the wait between the two steps of a tick; it must stay well below the read timeout
    // set further down.
    scheduler.pauseMs = 50;

    scheduler.tick();
    // Without a new-order poll there is no pause: the second step and the re-arming are done
    // before tick returns.
    QVERIFY(!PollThreads::anyRunning());
    QVERIFY(!scheduler.pausing());
    QCOMPARE(timer.interval(), 10000);
    QVERIFY(timer.isActive());
    // Gives a poll started by mistake the time to connect before the connections are counted.
    QTest::qWait(100);
    QCOMPARE(alerts.connectionCount(), 0);

    newOn = true;
    scheduler.tick();
    QVERIFY(NewOrderThread);
    QVERIFY(scheduler.pausing());
    QVERIFY(!timer.isActive());  // off during the pause
    // The second step, which re-arms the timer, comes only when the pause is over.
    QTRY_VERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 3000);
    QVERIFY(alerts.waitForLines(1));
    QCOMPARE(alerts.received().at(0), QStringLiteral("1234100,3002100"));

    // A tick while the poll still runs only waits a second.
    alerts.setMode(LineServer::Mode::Silent);
    // The silent server holds the poll until this timeout. 300 ms outlasts the 50 ms pause, so the
    // next tick still meets a running poll, yet the test soon ends. It is set before the tick that
    // starts the thread.
    polls.timeouts.readMs = 300;
    QTRY_VERIFY(!PollThreads::anyRunning());
    scheduler.tick();
    // The pause must be over first, so that the coming tick is held back by the running poll
    // alone.
    QTRY_VERIFY(!scheduler.pausing());
    QVERIFY(NewOrderThread);
    scheduler.tick();
    QCOMPARE(timer.interval(), 1000);
    QTRY_VERIFY(!PollThreads::anyRunning());

    // Before the login every tick waits 3 s.
    Shell().NotLoggedIn = true;
    scheduler.tick();
    // The new-order alert is still on, so only the missing login keeps the poll from starting.
    QCOMPARE(timer.interval(), 3000);
    QVERIFY(!PollThreads::anyRunning());
  }

  void statusLineTexts_data() {
    QTest::addColumn<qint64>("balanceRaw");
    QTest::addColumn<int>("sms");
    QTest::addColumn<int>("allat");
    QTest::addColumn<QString>("callCom");
    QTest::addColumn<QString>("tmpCallCom");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");
    QTest::addColumn<QString>("panel5");
    // The raw balance counts ten-thousandths, hence the factor 10000 for 1,234,567 won.
    QTest::newRow("plain") << qint64(1234567) * 10000 << 1500 << 0 << ""
                           << ""
                           << "Log / 3 : Acpt / 12"
                           << "오더 접수"
                           << "1,234,567원 / SMS:1,500 / Allat:0원";
    QTest::newRow("call transfer") << qint64(0) << 0 << 25000 << "2001"
                                   << ""
                                   << "Log / 3 : Acpt / 12"
                                   << "오더 접수 - 위탁중"
                                   << "0원 / SMS:0 / Allat:25,000원";
    // With both companies set the temporary transfer decides the text. The negative balance keeps
    // its sign before the grouped digits.
    QTest::newRow("temporary transfer first") << qint64(-5000) * 10000 << 7 << 999 << "2001"
                                              << "2002"
                                              << "Log / 3 : Acpt / 12"
                                              << "오더 접수 - 임시위탁중"
                                              << "-5,000원 / SMS:7 / Allat:999원";
    // The raw value 9995 is 0.9995 won and shows as 1. Company numbers made of blanks count as
    // none, so no transfer is shown.
    QTest::newRow("fraction rounds") << qint64(9995) << 0 << 0 << " "
                                     << "   "
                                     << "Log / 3 : Acpt / 12"
                                     << "오더 접수"
                                     << "1원 / SMS:0 / Allat:0원";
  }
  void statusLineTexts() {
    QFETCH(qint64, balanceRaw);
    QFETCH(int, sms);
    QFETCH(int, allat);
    QFETCH(QString, callCom);
    QFETCH(QString, tmpCallCom);
    TCom_Info c;
    c.Balance = Currency::fromRaw(balanceRaw);
    c.f_sms_cnt = sms;
    c.f_allatcard_restamt = allat;
    c.f_login_amt = 3;
    c.f_acpt_amt = 12;
    c.CallComNo = callCom;
    c.TmpCallComNo = tmpCallCom;
    const StatusLineTexts t = ComposeStatusLine(c);
    QTEST(t.panel1, "panel1");
    QTEST(t.panel2, "panel2");
    QTEST(t.panel5, "panel5");
  }

  // With "--전체--" selected the own company's values show; the refresh is stamped.
  void statusLineOfTheSelectedCompany() {
    companies(3);
    App().ComInfoList[0].f_login_amt = 1;
    App().ComInfoList[2].f_login_amt = 2;
    std::array<QLabel *, 6> panels{};
    std::array<QLabel, 6> labels;
    for (int i = 0; i < 6; ++i) panels[i] = &labels[i];
    // Pairs of the selected index and the expected login count. Index 1, all companies, shows the
    // own company's 1, as index 0 does; index 2 shows its own 2.
    for (const auto &[selected, shown] : {std::pair{1, 1}, std::pair{0, 1}, std::pair{2, 2}}) {
      App().CurComIndex = selected;
      RefreshStatusLine(panels);
      QCOMPARE(labels[1].text(), QStringLiteral("Log / %1 : Acpt / 0").arg(shown));
    }
    QCOMPARE(App().BgndThreadInfo.StatusLineTime, kNow);
    // The refresh must leave these three panels alone.
    QVERIFY(labels[0].text().isEmpty() && labels[3].text().isEmpty() && labels[4].text().isEmpty());
  }

  // The messenger button: red and yellow for five ticks, then its resting colour and the blink ends.
  void messengerButtonBlink() {
    for (const bool online : {true, false}) {
      int tag = 0;
      bool rearm = true;
      QList<QColor> colours;
      QList<int> intervals;
      // Plays the timer: each step's nextTag goes into the next call until a step no longer asks
      // to be re-armed, which takes six steps.
      while (rearm) {
        const MsgBlinkStep s = MessengerBlinkStep(tag, online);
        colours << s.color;
        intervals << s.intervalMs;
        tag = s.nextTag;
        rearm = s.rearm;
      }
      const QColor red(255, 0, 0), yellow(255, 255, 0);
      const QColor rest = online ? QColor(0, 255, 0) : QColor(0xFF, 0xCB, 0xB3);
      QCOMPARE(colours, (QList<QColor>{red, yellow, red, yellow, red, rest}));
      // The 10 comes with the resting colour, where rearm is false and the loop ends.
      QCOMPARE(intervals, (QList<int>{700, 600, 700, 600, 700, 10}));
      // Back at 0, so the next blink starts with red again.
      QCOMPARE(tag, 0);
    }
  }

  // An alert lamp with 3 blinks flashes red three times and ends grey; the pass-cancel lamp turns
  // grey once nothing is left, the new-order lamp is left as it is.
  void alarmLampFlashesThreeTimes() {
    LampBlink lamp{3, false, false};
    int reds = 0, ticks = 0;
    // Each blink takes a red and a grey step, so 3 blinks make 6 ticks, and the count reaches 0 on
    // a grey one.
    while (lamp.blinks > 0) {
      lamp = AlarmLampStep(lamp, false);
      QVERIFY(lamp.enable);
      reds += lamp.red ? 1 : 0;
      ++ticks;
    }
    QCOMPARE(reds, 3);
    QCOMPARE(ticks, 6);
    QVERIFY(!lamp.red);
    // Both lamps start red with no blinks left. The second argument tells them apart: true turns
    // the lamp grey, false leaves it red.
    QVERIFY(!AlarmLampStep({0, true, false}, true).red);
    QVERIFY(AlarmLampStep({0, true, false}, false).red);
  }
};

DRAV2_TEST_MAIN(TstScheduler)
#include "tst_scheduler.moc"
