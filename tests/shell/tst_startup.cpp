// Program start-up: the data modules, the connection-failure box and the main window.
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/ui/sql_monitor.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstStartup : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

 private slots:
  void init() { ResetGlobals(); }

  void unreachableMainDatabaseShowsTheBoxAndStops() {
    PromptGuard prompts;
    Program program;
    const QString conf = dir_.filePath(QStringLiteral("closed.conf"));
    PointProfileAtClosedPort(0);
    SaveConnectionProfile(conf, 0, TDBDriver{}, DecodeStr(DbProfiles[0].Server), DecodeStr(DbProfiles[0].Port),
                          QStringLiteral("nowhere"), QStringLiteral("x"), QStringLiteral("y"));
    QVERIFY(!StartProgram(Settings(conf), program));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("DB에 연결에 실패하였습니다.\r관리자에게 연락하세요"));
    QCOMPARE(prompts->shown[0].caption, QStringLiteral("연결오류"));
    QVERIFY(program.dm && program.dm->DBError);
    QVERIFY(!program.dm1);
    QVERIFY(!program.mainWindow);
  }

  void startsTheModulesAndTheMainWindow() {
    PromptGuard prompts;
    TestDatabase tdb;
    const QString conf = dir_.filePath(QStringLiteral("ok.conf"));
    const ConnectionTarget t = tdb.target();
    SaveConnectionProfile(conf, 0, t.driver, t.server, t.port, t.catalog, t.user, t.password);
    SaveConnectionProfile(conf, 1, t.driver, t.server, t.port, t.catalog, t.user, t.password);
    Program program;
    QVERIFY(StartProgram(Settings(conf), program));
    QVERIFY(prompts->shown.isEmpty());
    QVERIFY(program.mainWindow);
    QCOMPARE(DRAV2_m_DM1, program.dm1.get());
    QVERIFY(DRAV2_m_DM1->CodeDataSet(23)->rowCount() > 0);
    QVERIFY(!program.mainWindow->findChild<QLabel *>(QStringLiteral("pnTest"))->isVisibleTo(program.mainWindow.get()));
  }

  void monitorOnlyOnADeveloperWorkstation() {
    TestDatabase tdb;
    const QString conf = dir_.filePath(QStringLiteral("dev.conf"));
    const ConnectionTarget t = tdb.target();
    SaveConnectionProfile(conf, 0, t.driver, t.server, t.port, t.catalog, t.user, t.password);
    {
      QSettings s(conf, QSettings::IniFormat);
      s.setValue(kKeyDeveloperPrefix, QStringLiteral("DEVBOX1"));
    }
    ComputerName = QStringLiteral("DEVBOX1-PC");
    Program dev;
    QVERIFY(StartProgram(Settings(conf), dev));
    QVERIFY(dev.mainWindow->SqlMonitor);
    dev.mainWindow->AdvPanel_CLOCKDblClick();
    QVERIFY(SqlMonitorOn);
    dev.mainWindow->SqlMonitor->close();
    QVERIFY(!SqlMonitorOn);

    ComputerName = QStringLiteral("OFFICE-PC");
    Program office;
    QVERIFY(StartProgram(Settings(conf), office));
    QVERIFY(!office.mainWindow->SqlMonitor);
    office.mainWindow->AdvPanel_CLOCKDblClick();
    QVERIFY(!SqlMonitorOn);
  }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
