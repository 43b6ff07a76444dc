// The set-up tool drav2-profile: the files it writes are the user's alone, and it refuses a value
// that the stored-value encoding would not give back unchanged.
#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "core/kw/tr_protocol_settings.h"
#include "core/settings.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/ini/ini_file.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

#include <sys/stat.h>

using namespace drav;

namespace {

// Returns the permission bits, or -1 when stat fails, so a missing file can never compare equal to
// an expected mode such as 0600. The mask 07777 drops the file type but keeps the setuid, setgid
// and sticky bits, so a stray one of those fails the comparison too.
int fileMode(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

struct Run {
  // Stays at -1 when the tool does not start, crashes or times out, so none of these passes for
  // the exit codes 0 and 2 that the tests expect.
  int code = -1;
  QString errors;
};

// Runs the tool with the password in DRAV2_TEST_PASSWORD and `input` on its standard input.
Run runTool(const QStringList &arguments, const QString &password = QStringLiteral("pw"),
            const QByteArray &input = {}) {
  QProcess p;
  // Starts from the test's own environment, because the set given to the child replaces the
  // inherited one: without the copy the tool would run with the password variable alone.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DRAV2_TEST_PASSWORD"), password);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(DRAV2_PROFILE_TOOL), arguments);
  p.write(input);
  // Sends end of file after the input. A tool that reads its standard input to the end would
  // otherwise wait until the timeout below.
  p.closeWriteChannel();
  // Also taken when the program could not be started. The QProcess destructor kills a tool that is
  // still running, so a hung run does not outlive its test.
  if (!p.waitForFinished(30000)) return {};
  // The exit code means nothing after a crash, hence the check of the exit status first.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// Arguments that write profile 0. The password is not among them: they carry just the name of the
// variable that runTool fills. The Korean catalog name makes each test that reads the profile back
// check the encoding as well.
QStringList profileArguments(const QString &conf, const QString &server = QStringLiteral("db.local")) {
  return {QStringLiteral("--config"),       conf,
          QStringLiteral("--profile"),      QStringLiteral("0"),
          QStringLiteral("--server"),       server,
          QStringLiteral("--port"),         QStringLiteral("5432"),
          QStringLiteral("--catalog"),      QStringLiteral("배차"),
          QStringLiteral("--user"),         QStringLiteral("dispatch"),
          QStringLiteral("--password-env"), QStringLiteral("DRAV2_TEST_PASSWORD")};
}

}  // namespace

// Each test runs the real tool as a child process on files in its own temporary directory, then
// reads them back with the program's own loaders, so the writing and the reading side must agree
// on keys and encoding. The profiles and dispatch hosts are loaded into state outside the test
// object, so a test has to load its own file before it asks for a value.
class TstProfileTool : public QObject {
  Q_OBJECT
 private slots:
  void writesFilesReadableByTheUserAlone() {
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("drav2.conf"));
    // The semicolon and the closing brace have to survive storage along with the Korean letters;
    // the loaded password is compared with the same text below.
    const Run made = runTool(profileArguments(conf), QStringLiteral("비밀;번호}"));
    QVERIFY2(made.code == 0, qPrintable(made.errors));
    QCOMPARE(fileMode(conf), 0600);
    LoadConnectionProfiles(conf);
    ConnectionTarget t;
    QVERIFY(ProfileTarget(0, t));
    QCOMPARE(t.catalog, QStringLiteral("배차"));
    QCOMPARE(t.password, QStringLiteral("비밀;번호}"));

    // A file that others could read loses their rights when the tool writes into it.
    QVERIFY(QFile::setPermissions(
        conf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The file stands at 0644 before this run, and another server name makes the tool write to it
    // again.
    QCOMPARE(runTool(profileArguments(conf, QStringLiteral("db2.local"))).code, 0);
    QCOMPARE(fileMode(conf), 0600);

    const QString ini = dir.filePath(QStringLiteral("DRAV2.ini"));
    QCOMPARE(runTool({QStringLiteral("--workstation"), ini, QStringLiteral("--group"), QStringLiteral("1"),
                      QStringLiteral("--company"), QStringLiteral("1001"), QStringLiteral("--branch"),
                      QStringLiteral("100")})
                 .code,
             0);
    QCOMPARE(fileMode(ini), 0600);
    IniFile f;
    QVERIFY(f.load(ini));
    // The value is stored encoded, so the raw text would not equal 1001. Comparing with a filled
    // optional also fails when decoding yields no value.
    QCOMPARE(DecodeStoredStr(f.readString(QStringLiteral("CompanyInfo"), QStringLiteral("ComNo"))),
             std::optional<QString>(QStringLiteral("1001")));

    // A workstation that already names a company keeps it, says so, and its file becomes its
    // user's alone.
    QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    // Group and company differ from the first run, so an overwrite would show up as 2001 when the
    // file is read again.
    const Run again = runTool({QStringLiteral("--workstation"), ini, QStringLiteral("--group"), QStringLiteral("2"),
                               QStringLiteral("--company"), QStringLiteral("2001"), QStringLiteral("--branch"),
                               QStringLiteral("100")});
    // Keeping the old company counts as success; the notice on standard error is the only sign of
    // it.
    QCOMPARE(again.code, 0);
    QVERIFY2(again.errors.contains(QStringLiteral("1001")) && again.errors.contains(QStringLiteral("kept")),
             qPrintable(again.errors));
    // The mode was 0604 before the run, so the rights are tightened even though the company stays
    // as it was.
    QCOMPARE(fileMode(ini), 0600);
    QVERIFY(f.load(ini));
    QCOMPARE(DecodeStoredStr(f.readString(QStringLiteral("CompanyInfo"), QStringLiteral("ComNo"))),
             std::optional<QString>(QStringLiteral("1001")));
  }

  // The dispatch server's hosts, encoded as the program reads them; the profiles already written
  // stay, and a host not given keeps its value.
  void writesTheDispatchHosts() {
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("drav2.conf"));
    QCOMPARE(runTool(profileArguments(conf)).code, 0);
    // Sets both hosts. The next run names host 0 alone, so disp2.local can only come from this
    // one.
    Run run = runTool({QStringLiteral("--config"), conf, QStringLiteral("--dispatch-host0"), QStringLiteral("10.1.1.5"),
                       QStringLiteral("--dispatch-host1"), QStringLiteral("disp2.local")});
    QVERIFY2(run.code == 0, qPrintable(run.errors));
    run =
        runTool({QStringLiteral("--config"), conf, QStringLiteral("--dispatch-host0"), QStringLiteral("disp1.local")});
    QVERIFY2(run.code == 0, qPrintable(run.errors));
    QCOMPARE(fileMode(conf), 0600);
    LoadDispatchHosts(Settings(conf));
    QCOMPARE(DispatchHostName(0), QStringLiteral("disp1.local"));
    QCOMPARE(DispatchHostName(1), QStringLiteral("disp2.local"));
    // Both host runs wrote to the file that already held profile 0; its catalog must still decode.
    LoadConnectionProfiles(conf);
    ConnectionTarget t;
    QVERIFY(ProfileTarget(0, t));
    QCOMPARE(t.catalog, QStringLiteral("배차"));
  }

  // The request/reply protocol's values from standard input, all nine or nothing; the profiles stay.
  void writesTheRequestReplyValues() {
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("drav2.conf"));
    QCOMPARE(runTool(profileArguments(conf)).code, 0);
    const QStringList args = {QStringLiteral("--config"), conf, QStringLiteral("--request-reply")};
    // Eight of the nine values, one name=value pair a line. The second run appends the ninth to
    // the same bytes, so that line is the only difference between refusal and success.
    const QByteArray values =
        "KeyClient=4951\nKeyServer=9320\nCheckClient=1515851316\nCheckServer=252658465\nHandshakeCode=7070\n"
        "HeaderFactor=31\nBodyFactor=57\nScrambleMultiplier=40503\n";
    Run run = runTool(args, QStringLiteral("pw"), values);  // the addend is missing
    QCOMPARE(run.code, 2);
    QVERIFY(run.errors.contains(QStringLiteral("ScrambleAddend")));
    // The eight values that did arrive must not leave a half-filled group that the program would
    // take as configured.
    QVERIFY(!LoadTRProtocolSettings(Settings(conf)).configured);
    run = runTool(args, QStringLiteral("pw"), values + "ScrambleAddend=12345\n");
    QVERIFY2(run.code == 0, qPrintable(run.errors));
    QCOMPARE(fileMode(conf), 0600);
    const TRProtocolSettings s = LoadTRProtocolSettings(Settings(conf));
    QVERIFY(s.configured);
    QCOMPARE(s.values.CheckServer, 252658465);
    // The addend is held in 16 bits, so the expected number is cast to the same type for QCOMPARE,
    // which needs equal types.
    QCOMPARE(s.values.Scrambler.Addend, quint16(12345));
    LoadConnectionProfiles(conf);
    ConnectionTarget t;
    QVERIFY(ProfileTarget(0, t));
    QCOMPARE(t.catalog, QStringLiteral("배차"));
  }

  // Characters without a code in code page 949 would come back as '?': nothing is written.
  void refusesAValueThatWouldNotComeBack_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("password");
    // Text that the error output must contain, so the user learns which value was refused.
    QTest::addColumn<QString>("named");
    const QString emoji = QStringLiteral("pw\U0001F511");
    // "@conf" and "@ini" hold the place of a path, because the rows are built before the test
    // function creates its temporary directory.
    QTest::newRow("password") << profileArguments(QStringLiteral("@conf")) << emoji << "the password";
    // Here the password is plain and the Thai letters in the server name are what cannot be
    // encoded, so the message has to name the option.
    QTest::newRow("server") << profileArguments(QStringLiteral("@conf"), QStringLiteral("ไทย.local"))
                            << QStringLiteral("pw") << "--server";
    QTest::newRow("company") << QStringList{QStringLiteral("--workstation"), QStringLiteral("@ini"),
                                            QStringLiteral("--company"), emoji}
                             << QStringLiteral("pw") << "--company";
  }
  void refusesAValueThatWouldNotComeBack() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, password);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out"));
    // The anchors restrict the replacement to arguments that are exactly "@conf" or "@ini". Both
    // turn into the same path, so one check at the end serves the profile rows and the workstation
    // row.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^@(conf|ini)$")), file);
    const Run run = runTool(arguments, password);
    QCOMPARE(run.code, 2);
    QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
    // The path did not exist before the run, so its absence shows that the refusal leaves not even
    // an empty file behind.
    QVERIFY(!QFile::exists(file));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstProfileTool)
#include "tst_profile_tool.moc"
