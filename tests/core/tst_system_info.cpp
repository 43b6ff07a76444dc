// System information, processor brand, version text, input flushing and the board-idle wait.
#include "core/app_context.h"
#include "core/system/system_info.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSysInfo>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {
// Counts the key and mouse events that reach it.
class InputCounter : public QObject {
 public:
  int keys = 0;
  int mouse = 0;
  bool event(QEvent *e) override {
    // Counts only events that are delivered; a posted event that a flush takes off the queue never
    // gets here.
    if (e->type() == QEvent::KeyPress) ++keys;
    if (e->type() == QEvent::MouseButtonPress) ++mouse;
    return QObject::event(e);
  }
};

// Builds the 48 bytes of the three 16-byte CPUID brand leaves: the text, then zeros up to the end.
// "AMD EPYC 7B13" is 13 characters, so 35 zeros follow. A text over 48 characters would be cut.
QByteArray leaves(const char *text) {
  QByteArray b(text);
  b.resize(48, '\0');
  return b;
}
}  // namespace

// Qt Test runs a slot once for each row that its _data slot adds. Q_OBJECT in a .cpp file needs
// the .moc include at the end.
class TstSystemInfo : public QObject {
  Q_OBJECT
 private slots:
  void computerNameFromHost_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << "disp-07"
                           << "disp-07";
    QTest::newRow("exactly 15") << "abcdefghijklmno"
                                << "abcdefghijklmno";
    QTest::newRow("cut to 15") << "dispatch-workstation-12"
                               << "dispatch-workst";
    QTest::newRow("first label only") << "disp-07.office.local"
                                      << "disp-07";
    QTest::newRow("empty") << ""
                           << "";
  }
  void computerNameFromHost() {
    QFETCH(QString, host);
    QFETCH(QString, name);
    QCOMPARE(ComputerNameFromHost(host), name);
  }

  void versionAndPlatformTexts_data() {
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("text");
    // The first two numbers stand before the parentheses; inside come the third number, a dot and
    // what follows the first dash.
    QTest::newRow("debian") << "6.1.0-18-amd64"
                            << "6.1 (0.18-amd64)";
    // A fourth number is left out: the 1 after 153 does not reach the text.
    QTest::newRow("four numbers") << "5.15.153.1-microsoft-standard-WSL2"
                                  << "5.15 (153.microsoft-standard-WSL2)";
    // 70000 does not fit in 16 bits, so 70000 - 65536 = 4464 remains.
    QTest::newRow("build keeps 16 bits") << "10.0.70000"
                                         << "10.0 (4464.)";
    // Missing numbers count as 0, and the dot stays although no suffix follows it.
    QTest::newRow("major only") << "7"
                                << "7.0 (0.)";
    QTest::newRow("not a version") << "unknown"
                                   << "";
  }
  void versionAndPlatformTexts() {
    QFETCH(QString, release);
    QFETCH(QString, text);
    QCOMPARE(VersionTextFromRelease(release), text);
  }

  void platformNames() {
    QCOMPARE(PlatformNameOf(0), QStringLiteral("Windows 3.1"));
    QCOMPARE(PlatformNameOf(1), QStringLiteral("Windows 95"));
    QCOMPARE(PlatformNameOf(2), QStringLiteral("Windows NT"));
    QCOMPARE(PlatformNameOf(3), QStringLiteral("???"));
    QCOMPARE(PlatformNameOf(TSystemInfo::kPlatformIdNone), QStringLiteral("???"));
  }

  void collectFillsTheRecord() {
    // Emptied first, so that the name compared below must come from CollectSystemInfo, which both
    // returns the record and stores it here.
    App().SystemInfo = {};
    const TSystemInfo info = CollectSystemInfo();
    QCOMPARE(info.ComputerName, ComputerNameFromHost(QSysInfo::machineHostName()));
    QCOMPARE(App().SystemInfo.ComputerName, info.ComputerName);
    QCOMPARE(info.PlatformName, QSysInfo::kernelType());
    QVERIFY(!info.VersionText.isEmpty());
    // Kilobytes, as the kernel reports the total.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
      // simplified() reduces the run of blanks after the colon to one, so section 1 is the number:
      // "MemTotal:   16384 kB" gives 16384.
      const QString first = QString::fromLatin1(meminfo.readLine()).simplified();  // "MemTotal: N kB"
      QCOMPARE(info.TotalPhysicalKb, first.section(QLatin1Char(' '), 1, 1).toLongLong());
    }
  }

  void cpuBrandFromLeaves_data() {
    QTest::addColumn<quint32>("highest");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("brand");
    QTest::newRow("up to the zero") << 0x80000008u << leaves("       Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz")
                                    << "       Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz";
    // 0x80000004 is the last of the three brand leaves, so it is the smallest highest leaf that
    // gives a name; with 0x80000003 below the brand is empty although bytes are there.
    QTest::newRow("leaf 4 is the highest") << 0x80000004u << leaves("AMD EPYC 7B13") << "AMD EPYC 7B13";
    // No zero ends the text here, so its length must come from the 48 bytes.
    QTest::newRow("all 48 used") << 0x80000004u << QByteArray(48, 'x') << QString(48, QLatin1Char('x'));
    QTest::newRow("no brand leaves") << 0x80000003u << leaves("garbage") << "";
    QTest::newRow("no extended leaves") << 0x0000000du << leaves("garbage") << "";
    QTest::newRow("short read") << 0x80000008u << QByteArray("ABC") << "";
  }
  void cpuBrandFromLeaves() {
    QFETCH(quint32, highest);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, brand);
    QCOMPARE(CpuBrandFromLeaves(highest, bytes), brand);
  }

  void exeVersion_data() {
    QTest::addColumn<QString>("appVersion");
    QTest::addColumn<QString>("text");
    QTest::newRow("three parts") << "2.5.13"
                                 << "2.5.13.0";
    QTest::newRow("four parts") << "1.2.3.4"
                                << "1.2.3.4";
    QTest::newRow("extra parts dropped") << "1.2.3.4.5"
                                         << "1.2.3.4";
    // A part that is not a number becomes 0 and keeps its place, and the absent fourth part is 0
    // too.
    QTest::newRow("not a number") << "1.x.3"
                                  << "1.0.3.0";
  }
  void exeVersion() {
    QFETCH(QString, appVersion);
    QFETCH(QString, text);
    QCoreApplication::setApplicationVersion(appVersion);
    QCOMPARE(GetExeVersion(), text);
    // The application version is shared by the whole process, so it is cleared for the tests that
    // follow.
    QCoreApplication::setApplicationVersion(QString());
  }

  void exeVersionFallsBackToTheBuildVersion() {
    QCoreApplication::setApplicationVersion(QString());
    const QString v = GetExeVersion();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(v).hasMatch(), qPrintable(v));
    QVERIFY2(v != QLatin1String("0.0.0.0"), "the build's version did not reach the program");
  }

  void flushDropsOnlyItsOwnInput_data() {
    QTest::addColumn<bool>("keys");
    QTest::newRow("keys") << true;
    QTest::newRow("mouse") << false;
  }
  void flushDropsOnlyItsOwnInput() {
    QFETCH(bool, keys);
    InputCounter target;
    // Both events are queued before the flush, so the one of the other kind shows whether too much
    // was removed. The event queue owns posted events and deletes them, hence new without delete.
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    if (keys)
      FlushKeyMessages();
    else
      FlushMouseMessages();
    QCoreApplication::processEvents();
    QCOMPARE(target.keys, keys ? 0 : 1);
    QCOMPARE(target.mouse, keys ? 1 : 0);
    // Input that arrives after the flush is handled again.
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
    QCoreApplication::processEvents();
    // Keys row: 0 before plus 1 now. Mouse row: the earlier key was delivered, so 1 + 1 = 2.
    QCOMPARE(target.keys, keys ? 1 : 2);
  }

  void waitBoardIdle() {
    App().BoardBusy = false;
    QElapsedTimer t;
    t.start();
    QVERIFY(WaitBoardIdle());
    QVERIFY(t.elapsed() < 10);

    // Still busy after 12 waits of 10 ms.
    App().BoardBusy = true;
    t.restart();
    QVERIFY(!WaitBoardIdle());
    // 12 waits of 10 ms make 120 ms; the lower bound leaves 5 ms of tolerance, and the upper one
    // leaves room for a slow machine.
    QVERIFY2(t.elapsed() >= 115 && t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));

    // The board finishes while we wait: pending events are handled between the waits.
    QTimer::singleShot(30, [] { App().BoardBusy = false; });
    t.restart();
    // The flag is cleared by a timer on this thread, so it can change only if WaitBoardIdle
    // handles events while it waits. The 30 ms lie well inside the 120 ms after which it gives up.
    QVERIFY(WaitBoardIdle());
    QVERIFY(t.elapsed() >= 20);
    QVERIFY(!App().BoardBusy);
  }
};

DRAV2_TEST_MAIN(TstSystemInfo)
#include "tst_system_info.moc"
