// The automatic refreshes of the main window, tick by tick.
#include "shell/logic/board/refresh_timer.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

// A window as far as the timer sees it: applies each tick's action the way the main window does.
struct Window {
  RefreshCounters c;
  RefreshTickInput in;
  QString interval = QStringLiteral("수동");
  bool timerOn = true;
  QStringList log;  // what each tick did: "B" board, "D" drivers, "C" calls, "-" nothing

  void setInterval(const QString &item) {
    interval = item;
    in.manual = RefreshIntervalSeconds(item) == 0;
    in.sevenSeconds = item == kRefreshIntervalItems[1];
    c.boardTicks = 0;
    if (!in.manual) c.boardSeconds = RefreshIntervalSeconds(item);
  }
  void tick() {
    const RefreshTickAction a = RefreshTick(c, in);
    timerOn = a.enableTimer;
    if (a.switchToManual) setInterval(kRefreshIntervalItems[0]);
    if (a.switchToTen) setInterval(kRefreshIntervalItems[2]);
    QString done;
    if (a.refreshBoard) {
      done += QLatin1Char('B');
      c.boardTicks = 0;
    }
    if (a.loadDriverList) done += QLatin1Char('D');
    if (a.loadCallList) {
      done += QLatin1Char('C');
      c.callTicks = 0;
    }
    log << (done.isEmpty() ? QStringLiteral("-") : done);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
};

}  // namespace

class TstRefreshTimer : public QObject {
  Q_OBJECT

 private slots:
  void intervalItems() {
    QCOMPARE(RefreshIntervalSeconds(QStringLiteral(" 7초")), 7);
    QCOMPARE(RefreshIntervalSeconds(QStringLiteral("60초")), 60);
    QCOMPARE(RefreshIntervalSeconds(QStringLiteral("수동")), 0);
  }

  void boardTakesPrecedence() {
    Window w;
    w.setInterval(QStringLiteral("10초"));
    w.in.driverAuto = true;
    w.in.callAuto = true;
    w.ticks(12);
    // Calls every third tick, drivers every sixth, the board on the eleventh; a tick on which the
    // board is due refreshes the board alone and the driver list follows on the next tick.
    QCOMPARE(w.log.join(QLatin1Char(' ')), QStringLiteral("- - C - - D C - - C B D"));
  }

  void sevenSecondsOnlyForOwnOrders() {
    Window w;
    w.setInterval(QStringLiteral(" 7초"));
    w.in.ownOrdersView = false;
    w.ticks(8);
    QCOMPARE(w.log.last(), QStringLiteral("B"));
    QCOMPARE(w.interval, QStringLiteral("10초"));
    w.log.clear();
    w.ticks(11);
    QCOMPARE(w.log.indexOf(QStringLiteral("B")), 10);
  }

  void heldBackWhileTheOperatorWorks_data() {
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("atWork");
    QTest::newRow("an order window is open") << 1 << false << false;
    QTest::newRow("the board is busy") << 0 << true << false;
    QTest::newRow("typing a search or a list dropped down") << 0 << false << true;
  }
  void heldBackWhileTheOperatorWorks() {
    QFETCH(int, windows);
    QFETCH(bool, busy);
    QFETCH(bool, atWork);
    Window w;
    w.setInterval(QStringLiteral("10초"));
    w.in.orderWindows = windows;
    w.in.busy = busy;
    w.in.operatorAtWork = atWork;
    w.ticks(30);
    QVERIFY(!w.log.contains(QStringLiteral("B")));
    QVERIFY(w.timerOn);
    w.in = RefreshTickInput{};
    w.in.manual = false;
    w.ticks(11);
    QCOMPARE(w.log.last(), QStringLiteral("B"));
  }

  void anotherDayStopsTheBoard() {
    Window w;
    w.setInterval(QStringLiteral("15초"));
    w.in.rangeIsToday = false;
    w.tick();
    QCOMPARE(w.interval, QStringLiteral("수동"));
    QVERIFY(w.timerOn);
    // Manual with no automatic list: the next tick switches the timer off.
    w.tick();
    QVERIFY(!w.timerOn);
  }
};

DRAV2_TEST_MAIN(TstRefreshTimer)
#include "tst_refresh_timer.moc"
