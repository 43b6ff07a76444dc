// Connection profiles, the connection routine and the query helper against the test database,
// through the PostgreSQL driver and through ODBC.
#include "core/db/connection.h"
#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

#include <sys/stat.h>

using namespace drav;
using namespace drav::test;

namespace {
// Gives the permission bits with the file type masked off, so an ordinary file of type and mode
// 0100600 yields 0600. A failed stat gives -1, which no expected mode equals, so a missing file
// fails the comparison instead of passing by accident.
int fileMode(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
}  // namespace

// The tests share global state: the profiles, DbDrivers and TestBuild outlive a single test. Each
// test therefore sets up what it needs before SetDBConnection reads it, and puts switches such as
// TestBuild back before its first check that could end the test early.
class TstConnection : public QObject {
  Q_OBJECT
 private slots:
  // Profile 0 is the strict one: SetDBConnection itself returns false when the server cannot be
  // reached. The prompt guard has to exist before the attempt, so that a message box would be
  // recorded in `shown`.
  void unreachableMainProfileFailsQuietly() {
    PromptGuard prompts;
    PointProfileAtClosedPort(0);
    DbConnection conn(QStringLiteral("DRAVDB"));
    QElapsedTimer t;
    t.start();
    QVERIFY(!SetDBConnection(0, conn));
    QVERIFY(!conn.isOpen());
    // Catches an attempt that hangs on the closed port, with slack for a slow machine.
    QVERIFY(t.elapsed() < 5000);
    QVERIFY(prompts->shown.isEmpty());
  }

  // Unlike profile 0, profile 1 returns true even though nothing was opened, so callers must look
  // at isOpen() or at the first statement to learn the real state.
  void otherProfilesReportSuccessAndStayClosed() {
    PointProfileAtClosedPort(1);
    DbConnection conn(QStringLiteral("DRAVDB2"));
    QVERIFY(SetDBConnection(1, conn));
    QVERIFY(!conn.isOpen());
    // The failure shows on first use, as a failed statement, not as a crash.
    DbQuery q(conn, QStringLiteral("first use"));
    QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
    QVERIFY(!q.errorText().isEmpty());
    // The lenient result covers an unreachable server, not any profile number: 7 gives false.
    QVERIFY(!SetDBConnection(7, conn));
  }

  void queryAfterDatabaseErrorReconnects() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection conn(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, conn));
    // The backend pid identifies the server session. A failed query converts to 0, hence the check
    // for a positive number.
    const int pid = QueryScalar(conn, QStringLiteral("pid"), QStringLiteral("SELECT pg_backend_pid()")).toInt();
    QVERIFY(pid > 0);

    // The server drops the session under our feet.
    QVERIFY(tdb.exec(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}));
    // The client notices the drop only when it uses the session, so this statement is the one
    // lost. It is not repeated silently; it fails and closes the connection, and the next
    // statement logs in again.
    DbQuery broken(conn, QStringLiteral("after drop"));
    QVERIFY(!broken.exec(QStringLiteral("SELECT 1")));
    QVERIFY(!conn.isOpen());

    const int pid2 = QueryScalar(conn, QStringLiteral("pid"), QStringLiteral("SELECT pg_backend_pid()")).toInt();
    QVERIFY(pid2 > 0);
    // A different pid proves a new login on the same DbConnection object.
    QVERIFY(pid2 != pid);

    // A plain SQL error also closes the connection, and the next statement works again.
    DbQuery bad(conn, QStringLiteral("bad"));
    QVERIFY(!bad.exec(QStringLiteral("SELECT no_such_column FROM q_common")));
    QVERIFY(!conn.isOpen());
    QCOMPARE(QueryScalar(conn, QStringLiteral("ok"), QStringLiteral("SELECT 42")).toInt(), 42);
  }

  // How a statement failed decides whether a save tries again: a dropped session (outcome unknown)
  // and a taken key are worth another attempt, a value the column cannot hold never is.
  void failureKinds() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection conn(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, conn));
    // One query object serves every case, so failure() has to describe the latest exec and not
    // keep an earlier result.
    DbQuery q(conn, QStringLiteral("kinds"));
    QVERIFY(q.exec(QStringLiteral("SELECT 1")));
    QCOMPARE(q.failure(), DbFailure::None);
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_status) VALUES (?, ?)"),
                    {990001, QStringLiteral("abc")}));
    QCOMPARE(q.failure(), DbFailure::Refused);
    QVERIFY2(q.serverReason().contains(QStringLiteral("too long")), qPrintable(q.serverReason()));
    // Counts on 500001 already being a key in the test data.
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO q_process_h (f_no) VALUES (?)"), {500001}));
    QCOMPARE(q.failure(), DbFailure::DuplicateKey);
    // The pid is read only here because the failed statements above closed the connection; one
    // read at the start would name a session that is already gone.
    const int pid = QueryScalar(conn, QStringLiteral("pid"), QStringLiteral("SELECT pg_backend_pid()")).toInt();
    QVERIFY(tdb.exec(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}));
    QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
    QCOMPARE(q.failure(), DbFailure::Connection);
  }

  void typedTextTravelsOnlyAsBoundValues() {
    TestDatabase tdb;
    DbConnection conn(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, conn));
    // Holds a quote, a statement end, a comment mark and a question mark, which is also the
    // placeholder sign. Pasted into the SQL, it would end the literal and empty q_common; the row
    // count at the end shows that it did not.
    const QString nasty = QStringLiteral("홍'); DELETE FROM q_common;--?");
    QCOMPARE(ExecSql(conn, QStringLiteral("ins"),
                     QStringLiteral("INSERT INTO q_bank_code (f_bank_cd, f_bank_nm) VALUES (?, ?)"),
                     {QStringLiteral("999"), nasty}),
             1);
    DbQuery q(conn, QStringLiteral("read"));
    QVERIFY(q.exec(QStringLiteral("SELECT f_bank_nm FROM q_bank_code WHERE f_bank_cd = ?"), {QStringLiteral("999")}));
    QVERIFY(q.next());
    QCOMPARE(q.str(QStringLiteral("F_BANK_NM")), nasty);  // field names ignore case
    QVERIFY(q.value(QStringLiteral("no_such_field")).isNull());
    QVERIFY(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_common")).toInt() > 0);
  }

  void profilesAreReadFromTheConfigurationFileEncoded() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drav2.conf"));
    TDBDriver odbc;
    odbc.Driver = QStringLiteral("QODBC");
    odbc.OdbcOptions = QStringLiteral("TDS_Version=7.4");
    SaveConnectionProfile(path, 0, odbc, QStringLiteral("sql.example.local"), QStringLiteral("1433"),
                          QStringLiteral("DRAV"), QStringLiteral("dispatch"), QStringLiteral("s3cr;et}"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(!text.contains("sql.example.local"));
    QVERIFY(!text.contains("s3cr"));
    QCOMPARE(fileMode(path), 0600);  // the encoding is no encryption: the file is the user's alone

    LoadConnectionProfiles(path);
    ConnectionTarget t;
    QVERIFY(ProfileTarget(0, t));
    QCOMPARE(t.driver.Driver, QStringLiteral("QODBC"));
    QCOMPARE(t.server, QStringLiteral("sql.example.local"));
    QCOMPARE(t.password, QStringLiteral("s3cr;et}"));
    // The password contains a semicolon and a closing brace, both special in an ODBC string. It is
    // wrapped in braces and its own brace doubled: s3cr;et} becomes {s3cr;et}}}, where the last
    // brace closes the wrapping.
    QCOMPARE(OdbcConnectionString(t),
             QStringLiteral("DRIVER={FreeTDS};SERVER=sql.example.local;PORT=1433;DATABASE=DRAV;UID=dispatch;"
                            "PWD={s3cr;et}}};TDS_Version=7.4;"));
    QVERIFY(!ProfileTarget(4, t));
  }

  void rewritingAFileReadableByOthersMakesItUserOnly() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drav2.conf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Time]\nHost=clock.local\n");
    f.close();
    // Sets the mode to 0644 explicitly, so the starting point does not depend on the umask.
    QVERIFY(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(SaveConnectionProfile(path, 1, TDBDriver{}, QStringLiteral("db2"), QStringLiteral("5432"),
                                  QStringLiteral("old"), QStringLiteral("u"), QStringLiteral("p")));
    QCOMPARE(fileMode(path), 0600);
    // Saving a profile must leave unrelated sections of the file alone.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Time/Host")).toString(),
             QStringLiteral("clock.local"));
  }

  // A stored value that does not decode cleanly is named and never handed to a connection.
  void damagedStoredValuesAreNamedAndNeverUsed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drav2.conf"));
    // Real server values, so that a refusal below comes from the damaged entry and not from a
    // wrong address.
    const ConnectionTarget server = TestServer();
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The doubled server is damaged because QSettings reads an unquoted comma in an INI value as a
    // list, not as one string. The five-argument arg() replaces all markers in one pass, so a
    // percent sign in an encoded value is not substituted again.
    f.write(QStringLiteral("[Profile0]\nServer=%1\nPort=%2\nCatalog=%3\nUser=%4\nPassword=%5\n"
                           "[Profile1]\nServer=%1,%1\nPort=%2\nCatalog=%3\nUser=%4\nPassword=%5\n"
                           "[TestProfiles]\nServer=%1\nPort=%2\nUser=%4\nPassword=%5\nCatalog0=%3\nCatalog1=YR!!\n")
                .arg(EncodeStr(server.server), EncodeStr(server.port), EncodeStr(QStringLiteral("postgres")),
                     EncodeStr(server.user), EncodeStr(server.password).chopped(1))  // the last symbol lost
                .toLatin1());
    f.close();
    LoadConnectionProfiles(path);
    QCOMPARE(DamagedProfileKeys(0), QStringList{QStringLiteral("[Profile0] Password")});
    QCOMPARE(DamagedProfileKeys(1),
             (QStringList{QStringLiteral("[Profile1] Server"), QStringLiteral("[Profile1] Password")}));
    ConnectionTarget t;
    QVERIFY(!ProfileTarget(0, t));
    DbConnection conn(QStringLiteral("DRAVDB"));
    QVERIFY(!SetDBConnection(0, conn));
    QVERIFY(!conn.isOpen());

    TestBuild = 1;
    const QStringList testKeys = DamagedProfileKeys(1);
    // Reset before the comparison: a failing QCOMPARE returns at once and would leave later tests
    // in test-build mode.
    TestBuild = 0;
    QCOMPARE(testKeys,
             (QStringList{QStringLiteral("[TestProfiles] Password"), QStringLiteral("[TestProfiles] Catalog1")}));
  }

  // The test build uses one login for all profiles and picks the database by profile number from
  // TestCatalogs. These globals hold encoded text, as the configuration file does.
  void testBuildTakesTheTestProfiles() {
    TestDatabase tdb;
    const ConnectionTarget server = TestServer();
    TestBuild = 1;
    TestDriver = TDBDriver{};
    TestProfile.Server = EncodeStr(server.server);
    TestProfile.Port = EncodeStr(server.port);
    TestProfile.User = EncodeStr(server.user);
    TestProfile.Password = EncodeStr(server.password);
    TestCatalogs[0] = EncodeStr(tdb.name());
    TestCatalogs[1] = EncodeStr(QStringLiteral("postgres"));
    // With the production profile unreachable, a successful open can only have used the test
    // profile.
    PointProfileAtClosedPort(0);  // the production profile is not used
    DbConnection conn(QStringLiteral("DRAVDB"));
    const bool opened = SetDBConnection(0, conn);
    DbConnection second(QStringLiteral("DRAVDB2"));
    SetDBConnection(1, second);
    const QString secondDb =
        QueryScalar(second, QStringLiteral("db"), QStringLiteral("SELECT current_database()")).toString();
    TestBuild = 0;
    QVERIFY(opened);
    QCOMPARE(secondDb, QStringLiteral("postgres"));
  }

  void odbcPathRunsTheQueryLayer() {
    TestDatabase tdb;
    const ConnectionTarget t = tdb.target();
    TDBDriver odbc;
    odbc.Driver = QStringLiteral("QODBC");
    odbc.OdbcDriver = QStringLiteral("PostgreSQL Unicode");
    DbDrivers[0] = odbc;
    DbConnection conn(QStringLiteral("DRAVDB"));
    const bool opened = SetDBConnection(0, conn);
    // Comes before the first check so that a failure cannot leave the ODBC driver set for later
    // tests. The open connection stays on ODBC, as the driver name below confirms.
    tdb.useProfiles();
    QVERIFY2(opened, qPrintable(conn.lastError()));
    QCOMPARE(conn.database().driverName(), QStringLiteral("QODBC"));
    // The dialect follows the server engine and not the Qt driver, since QODBC can also lead to
    // other engines.
    QVERIFY(conn.dialect().engine() == SqlEngine::PostgreSQL);

    DbQuery q(conn, QStringLiteral("odbc"));
    QVERIFY2(q.exec(QStringLiteral("SELECT f_sub_cd, f_sub_notice FROM q_common WHERE f_cat_cd = ? AND f_sub_cd = ?"),
                    {QStringLiteral("23"), QStringLiteral("05")}),
             qPrintable(q.errorText()));
    QVERIFY(q.next());
    QCOMPARE(q.str(QStringLiteral("F_SUB_NOTICE")), QStringLiteral("미배차"));
    QVERIFY(!q.next());

    const QString nasty = QStringLiteral("강남 ' 역; --");
    QCOMPARE(ExecSql(conn, QStringLiteral("odbc ins"),
                     QStringLiteral("INSERT INTO q_bank_code (f_bank_cd, f_bank_nm) VALUES (?, ?)"),
                     {QStringLiteral("998"), nasty}),
             1);
    // Read back through the test's own connection: a conversion error made equally on writing and
    // reading over ODBC would otherwise cancel out.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_bank_nm FROM q_bank_code WHERE f_bank_cd = '998'")).toString(), nasty);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstConnection)
#include "tst_connection.moc"
