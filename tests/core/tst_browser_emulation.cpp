// The embedded browser's emulation value in the user's registry store.
#include "core/system/browser_emulation.h"
#include "platform/registry.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Checks that a browser emulation mode is turned into a number and stored under a program's name
// in the user's registry store. Before each test the store is pointed at a temporary folder, and
// afterwards its file is deleted, so a test sees only the values it wrote itself.
class TstBrowserEmulation : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

  // Reads the store directly instead of trusting the setter's return value. The optional keeps a
  // missing entry (nullopt) apart from a stored 0.
  static std::optional<int> stored(const QString &name) {
    return UserRegistry().readInteger(kBrowserEmulationKey, name);
  }

 private slots:
  void init() { UserRegistry::setFolder(dir_.path()); }
  void cleanup() {
    // Remove the file while the test's folder is still set; once the folder is reset, the path of
    // that store can no longer be asked for here.
    QFile::remove(UserRegistry::storeFile());
    UserRegistry::setFolder(QString());
  }

  void writesTheValueOfTheMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("exeName");
    QTest::addColumn<QString>("storedAs");
    QTest::addColumn<int>("value");
    // The running program is the executable of the core's tests.
    QTest::newRow("mode 2, running program") << 2 << ""
                                             << "tests_core" << 8888;
    QTest::newRow("mode 1") << 1 << "drav2.exe"
                            << "drav2.exe" << 7000;
    QTest::newRow("mode 3") << 3 << "drav2.exe"
                            << "drav2.exe" << 9999;
    QTest::newRow("mode 7") << 7 << "drav2.exe"
                            << "drav2.exe" << 10001;
    // 255 is the largest mode a quint8 can carry. It gives 10001 just as mode 7 does, so large
    // modes share one value.
    QTest::newRow("mode 255") << 255 << "drav2.exe"
                              << "drav2.exe" << 10001;
  }
  void writesTheValueOfTheMode() {
    QFETCH(int, mode);
    QFETCH(QString, exeName);
    QFETCH(QString, storedAs);
    QFETCH(int, value);
    QCOMPARE(SetBrowserEmulation(static_cast<quint8>(mode), exeName), value);
    QCOMPARE(stored(storedAs), std::optional<int>(value));
  }

  void modeZeroWritesNothing() {
    QVERIFY(!EnableBrowserEmulation(0, QStringLiteral("drav2.exe")));
    QCOMPARE(stored(QStringLiteral("drav2.exe")), std::nullopt);
    // Mode 0 must not even create the store file, which a missing entry alone would not show.
    QVERIFY(!QFile::exists(UserRegistry::storeFile()));
  }

  void overwritesAndKeepsOtherPrograms() {
    QVERIFY(EnableBrowserEmulation(1, QStringLiteral("drav2.exe")));
    QVERIFY(EnableBrowserEmulation(2, QStringLiteral("other.exe")));
    // The second write for drav2.exe replaces the 7000 of mode 1 with 9999, while other.exe keeps
    // its 8888.
    QVERIFY(EnableBrowserEmulation(3, QStringLiteral("drav2.exe")));
    QCOMPARE(stored(QStringLiteral("drav2.exe")), std::optional<int>(9999));
    QCOMPARE(stored(QStringLiteral("other.exe")), std::optional<int>(8888));
  }

  void unwritableStoreGivesZero() {
    // The store's folder is a file: nothing can be written there.
    const QString blocker = dir_.filePath(QStringLiteral("not-a-folder"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    UserRegistry::setFolder(blocker);
    // 0 is the failure result here, since mode 3 would otherwise return 9999; the bool form
    // reports the same failure as false.
    QCOMPARE(SetBrowserEmulation(3, QStringLiteral("drav2.exe")), 0);
    QVERIFY(!EnableBrowserEmulation(3, QStringLiteral("drav2.exe")));
  }
};

DRAV2_TEST_MAIN(TstBrowserEmulation)
#include "tst_browser_emulation.moc"
