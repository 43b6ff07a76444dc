// Run-time libraries load from the program's folder by bare file name only.
#include "platform/program_library.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

class TstProgramLibrary : public QObject {
  Q_OBJECT
  using Probe = int (*)();

 private slots:
  void loadsFromTheProgramFolderAndResolvesExports() {
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(DRAV2_FAKE_PROBE), dir.filePath("probe.so")));
    ProgramLibrary lib(dir.path(), QStringLiteral("probe.so"));
    QVERIFY2(lib.isLoaded(), qPrintable(lib.error()));
    QCOMPARE(lib.path(), QFileInfo(dir.filePath("probe.so")).absoluteFilePath());
    auto answer = lib.resolve<Probe>("ProbeAnswer");
    QVERIFY(answer);
    QCOMPARE(answer(), 42);
    // A missing export is a null function, not an error to catch.
    QVERIFY(!lib.resolve<Probe>("NoSuchExport"));
  }

  // Names that would reach outside the folder, and a library that exists only elsewhere (in the
  // build folder, or on the system's search path) do not load.
  void refusesAnythingButAFileInTheFolder_data() {
    QTest::addColumn<QString>("name");
    const QString elsewhere = QStringLiteral(DRAV2_FAKE_PROBE);
    QTest::newRow("absolute path") << elsewhere;
    QTest::newRow("relative folder") << QStringLiteral("sub/probe.so");
    QTest::newRow("parent") << QStringLiteral("../") + QFileInfo(elsewhere).fileName();
    QTest::newRow("backslash") << QStringLiteral("..\\probe.so");
    QTest::newRow("drive") << QStringLiteral("C:probe.so");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("empty") << QString();
    QTest::newRow("padded") << QStringLiteral(" probe.so");
    QTest::newRow("not in the folder") << QFileInfo(elsewhere).fileName();
    QTest::newRow("system library by bare name") << QStringLiteral("libc.so.6");
  }
  void refusesAnythingButAFileInTheFolder() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(DRAV2_FAKE_PROBE), dir.filePath("probe.so")));
    QDir(dir.path()).mkdir("sub");
    QVERIFY(QFile::copy(QStringLiteral(DRAV2_FAKE_PROBE), dir.filePath("sub/probe.so")));
    ProgramLibrary lib(dir.path(), name);
    QVERIFY(!lib.isLoaded());
    QVERIFY(!lib.error().isEmpty());
    QVERIFY(!lib.resolve<Probe>("ProbeAnswer"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstProgramLibrary)
#include "tst_program_library.moc"
