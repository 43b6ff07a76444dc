// The SQL monitor window: what it shows of the trace, its on/off switch, and who gets one.
#include "core/app_context.h"
#include "core/db/sql_trace.h"
#include "ui/sql_monitor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include "support/test_main.h"

#include <QtTest>

#include <memory>

using namespace drav;

// Monitoring depends on two global things, the SqlMonitorOn switch and the trace sink, so both are
// put back after each test. The tests send statements through SqlTrace and read the result from
// the window's widgets, which they find by object name.
class TstSqlMonitor : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().SqlMonitorOn = false; }
  void cleanup() {
    App().SqlMonitorOn = false;
    SetSqlTraceSink(nullptr);
  }

  // Constructing the window is not enough to start monitoring; that happens when it is shown. A
  // statement traced before then is dropped, not kept for later.
  void creationLeavesMonitoringOff() {
    Tfrm_QRY_chk monitor;
    QCOMPARE(monitor.windowTitle(), QString("SQL monitor"));
    QVERIFY(monitor.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(monitor.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    QVERIFY(!App().SqlMonitorOn);
    SqlTrace("S1", "SELECT 1");
    QCOMPARE(log(monitor), QString());
  }

  void traceWritesFourLinesWhileOn() {
    Tfrm_QRY_chk monitor;
    monitor.show();
    QVERIFY(App().SqlMonitorOn);
    SqlTrace("S2A_refresh", "SELECT f_status\r\nFROM q_process_h");
    SqlTrace("btn_save", "UPDATE q_process_h SET f_status = ?");
    // Each entry is a line with one space, the name line, another such line and the statement. The
    // "\r\n" inside the first statement becomes a single line break, so no empty line appears in
    // it.
    QCOMPARE(log(monitor), QString(" \n-------------S2A_refresh\n \nSELECT f_status\nFROM q_process_h\n"
                                   " \n-------------btn_save\n \nUPDATE q_process_h SET f_status = ?"));

    monitor.findChild<QToolButton *>("FlatSpeedButton1")->click();
    QCOMPARE(log(monitor), QString());
    QVERIFY(App().SqlMonitorOn);  // clearing does not stop monitoring
  }

  // Switch, status text and colour must change together, and the log stays empty for what is
  // traced while off.
  void toggleSwitchesMonitoringAndStatus() {
    Tfrm_QRY_chk monitor;
    monitor.show();
    auto *panel = monitor.findChild<QLabel *>("FlatPanel1");
    auto *toggle = monitor.findChild<QPushButton *>("Button1");
    QVERIFY(panel && toggle);
    QCOMPARE(panel->text(), QString("on printing..."));
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::blue));

    toggle->click();
    QVERIFY(!App().SqlMonitorOn);
    QCOMPARE(panel->text(), QString("stoped..."));
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0, 255, 255));
    SqlTrace("S1", "SELECT 1");
    QCOMPARE(log(monitor), QString());

    toggle->click();
    QVERIFY(App().SqlMonitorOn);
    QCOMPARE(panel->text(), QString("on printing..."));
    SqlTrace("S1", "SELECT 1");
    QVERIFY(log(monitor).endsWith("SELECT 1"));
  }

  void closeAndReopenStartsEmptyAndOn() {
    auto owner = std::make_unique<QWidget>();
    // The name starts with the developer prefix, so a monitor is created as a child of owner,
    // which frees it.
    Tfrm_QRY_chk *monitor = CreateSqlMonitorIfDeveloper("DIVEZAR-07", kDefaultDeveloperPrefix, owner.get());
    QVERIFY(monitor);
    monitor->show();
    SqlTrace("S1", "SELECT 1");
    QVERIFY(!log(*monitor).isEmpty());

    QVERIFY(monitor->close());
    QVERIFY(!App().SqlMonitorOn);
    QCOMPARE(log(*monitor), QString());
    QCOMPARE(monitor->findChild<QLabel *>("FlatPanel1")->text(), QString("stoped..."));
    SqlTrace("S1", "SELECT 2");
    QCOMPARE(log(*monitor), QString());
    QCOMPARE(owner->findChild<Tfrm_QRY_chk *>(), monitor);  // hidden, not freed

    // Switching on while hidden lets statements through again, yet showing the window must still
    // begin with an empty log.
    monitor->findChild<QPushButton *>("Button1")->click();  // off -> on while hidden
    SqlTrace("S1", "SELECT 3");
    monitor->show();
    QVERIFY(App().SqlMonitorOn);
    QCOMPARE(log(*monitor), QString());
    QCOMPARE(monitor->findChild<QLabel *>("FlatPanel1")->text(), QString("on printing..."));
  }

  // Destroying the window leaves SqlMonitorOn true, so the switch does not protect the next trace.
  // What does is that the window's sink is gone, which the last check confirms.
  void destroyedMonitorIsNoLongerWrittenTo() {
    auto monitor = std::make_unique<Tfrm_QRY_chk>();
    monitor->show();
    monitor.reset();
    QVERIFY(App().SqlMonitorOn);
    SqlTrace("S1", "SELECT 1");  // must not reach the freed window
    QCOMPARE(CurrentSqlTraceSink(), nullptr);
  }

  // The prefix must stand at the start of the name and be complete, so "DIVEZA" fails by one
  // letter. Case is ignored, and an empty name never matches.
  void developerWorkstation_data() {
    QTest::addColumn<QString>("computerName");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("developer");
    QTest::newRow("prefix match") << "DIVEZAR01" << kDefaultDeveloperPrefix << true;
    QTest::newRow("exactly the prefix") << "DIVEZAR" << kDefaultDeveloperPrefix << true;
    QTest::newRow("shorter name") << "DIVEZA" << kDefaultDeveloperPrefix << false;
    QTest::newRow("other name") << "COUNTER-3" << kDefaultDeveloperPrefix << false;
    QTest::newRow("prefix further in") << "X-DIVEZAR" << kDefaultDeveloperPrefix << false;
    QTest::newRow("lower case") << "divezar-laptop" << kDefaultDeveloperPrefix << true;
    QTest::newRow("other prefix setting") << "ACMEDEV2"
                                          << "ACMEDEV" << true;
    QTest::newRow("empty name") << "" << kDefaultDeveloperPrefix << false;
  }

  void developerWorkstation() {
    QFETCH(QString, computerName);
    QFETCH(QString, prefix);
    QFETCH(bool, developer);
    QCOMPARE(IsDeveloperWorkstation(computerName, prefix), developer);
    QWidget owner;
    Tfrm_QRY_chk *monitor = CreateSqlMonitorIfDeveloper(computerName, prefix, &owner);
    QCOMPARE(monitor != nullptr, developer);
    // The switch is forced on here to show that it has no effect by itself: without a monitor no
    // sink is set, so the statement goes nowhere.
    if (!developer) {  // an ordinary workstation never writes
      App().SqlMonitorOn = true;
      SqlTrace("S1", "SELECT 1");
      QCOMPARE(CurrentSqlTraceSink(), nullptr);
    }
  }

 private:
  // toPlainText separates lines with "\n", which is why the expected texts contain no "\r".
  static QString log(const Tfrm_QRY_chk &monitor) {
    return monitor.findChild<QPlainTextEdit *>("RichEdit1")->toPlainText();
  }
};

DRAV2_TEST_MAIN(TstSqlMonitor)
#include "tst_sql_monitor.moc"
