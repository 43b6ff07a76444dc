// The self-updater against a loopback update server: the listing read, what counts as out of
// date, what is refused (names leaving the program's folder, files without a valid signature), the
// server down or silent, and the restart through the copy of a new program file.
#include "core/settings.h"
#include "shell/logic/update/update_listing.h"
#include "shell/logic/update/update_signature.h"
#include "shell/update/self_updater.h"
#include "support/scripted_prompts.h"
#include "support/update_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const QDateTime kListed(QDate(2026, 12, 1), QTime(15, 5));

bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {}) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) return false;
  if (modified.isValid()) return f.setFileTime(modified, QFileDevice::FileModificationTime);
  return true;
}

QByteArray readFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

UpdateSettings settingsFor(const UpdateServerDouble &server) {
  UpdateSettings s;
  s.baseUrl = server.baseUrl();
  s.publicKey = server.publicKeyBase64();
  s.timeoutMs = 2000;
  return s;
}

}  // namespace

class TstSelfUpdater : public QObject {
  Q_OBJECT

 private slots:
  void stampsOfTheListing_data() {
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<qint64>("stamp");
    QTest::newRow("afternoon") << "2026-12-01 일 오후  3:05" << 202612011505LL;
    QTest::newRow("morning") << "2026-12-01 오전 11:40" << 202612011140LL;
    QTest::newRow("noon") << "2026-12-01 오후 12:10" << 202612011210LL;
    QTest::newRow("midnight") << "2026-12-01 오전 12:10" << 202612010010LL;
    QTest::newRow("24 hours") << "2026-12-01 17:30" << 202612011730LL;
    QTest::newRow("PM") << "2026-12-01 3:05 PM" << 202612011505LL;
    QTest::newRow("unreadable") << "2026-13-01 3:05" << 0LL;
  }
  void stampsOfTheListing() {
    QFETCH(QString, dateTime);
    QFETCH(qint64, stamp);
    QCOMPARE(ListingStamp(dateTime), stamp);
  }

  void namesThatLeaveTheFolderAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << "drav2" << true;
    QTest::newRow("in a folder") << "media/beep.wav" << true;
    QTest::newRow("parent") << "../x" << false;
    QTest::newRow("inner parent") << "media/../../x" << false;
    QTest::newRow("dot") << "./x" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("back slash") << "..\\x" << false;
    QTest::newRow("drive") << "C:x" << false;
    QTest::newRow("empty part") << "media//x" << false;
    QTest::newRow("control") << QStringLiteral("a\nb") << false;
  }
  void namesThatLeaveTheFolderAreRefused() {
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    QCOMPARE(!SafeUpdatePath(QStringLiteral("/opt/drav2/"), name).isEmpty(), allowed);
  }

  // The listing page as the server writes it, and which files are out of date: the same size and an
  // older or equal stamp stays; another size is fetched even when the local file is newer; a
  // missing one is fetched; the program file goes to the restart copy; names outside are refused.
  void outOfDateFiles() {
    UpdateServerDouble server;
    server.addFile(QStringLiteral("same.txt"), "12345", kListed);
    server.addFile(QStringLiteral("older.txt"), "12345", kListed);
    server.addFile(QStringLiteral("resized.txt"), "123456", kListed);
    server.addFile(QStringLiteral("missing.txt"), "1", kListed);
    server.addFile(QStringLiteral("drav2"), "new program v2", kListed);
    server.listOnly(QString(), QStringLiteral("../x"), 3, kListed);
    server.addDir(QStringLiteral("media"));
    const UpdateListing root =
        ParseUpdateListing(QString::fromUtf8(server.listing(QString())), QStringLiteral("/main4/"), QString());
    QCOMPARE(root.dirs, QStringList{QStringLiteral("media")});
    QCOMPARE(root.files.size(), 6);
    QCOMPARE(root.files[0].path, QStringLiteral("same.txt"));
    QCOMPARE(root.files[0].sizeText, QStringLiteral("5"));
    QCOMPARE(ListingStamp(root.files[0].dateTime), 202612011505LL);

    QTemporaryDir dir;
    const QString app = dir.path() + QLatin1Char('/');
    QVERIFY(writeFile(app + "same.txt", "abcde", kListed));                // equal stamp
    QVERIFY(writeFile(app + "older.txt", "abcde", kListed.addSecs(-60)));  // older: fetched
    QVERIFY(writeFile(app + "resized.txt", "abcde", kListed.addDays(3)));  // newer, other size
    QVERIFY(writeFile(app + "drav2", "old program", kListed.addDays(3)));
    int refused = 0;
    const QList<UpdateDownload> list =
        BuildUpdateList(app, root.files, QStringLiteral("drav2"), QStringLiteral("_drav2"), &refused);
    QStringList paths;
    for (const UpdateDownload &d : list) paths << d.path;
    QCOMPARE(paths, (QStringList{"older.txt", "resized.txt", "missing.txt", "drav2"}));
    QCOMPARE(list.last().target, QDir::cleanPath(app + "_drav2"));
    QCOMPARE(list[1].size, 6);
    QCOMPARE(refused, 1);
  }

  // The whole update against the server: folders of the root read once each, signed files
  // installed (also in a folder), a file without or with a wrong signature and a name outside the
  // folder not installed, each failure reported and the start going on; the new program saved as
  // the restart copy and started with the old program's id.
  void updateAgainstTheServer() {
    PromptGuard prompts;
    UpdateServerDouble server;
    server.addDir(QStringLiteral("media"));
    server.addDir(QStringLiteral("docs"));
    server.addFile(QStringLiteral("media/beep.wav"), "RIFF-beep", kListed);
    server.addFile(QStringLiteral("docs/readme.txt"), "read me", kListed);
    server.addFile(QStringLiteral("drav2"), "new program v2", kListed);
    server.addFile(QStringLiteral("unsigned.dat"), "no signature", kListed);
    server.setSignature(QStringLiteral("unsigned.dat"), {});
    server.addFile(QStringLiteral("tampered.dat"), "tampered body", kListed);
    server.setSignature(QStringLiteral("tampered.dat"), server.sign("the body that was signed"));
    server.listOnly(QStringLiteral("media/"), QStringLiteral("../../escape.txt"), 3, kListed);

    QTemporaryDir dir;
    const QString app = dir.path() + QStringLiteral("/app/");
    QVERIFY(writeFile(app + "drav2", "old program"));
    QFile::setPermissions(app + "drav2", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SelfUpdater updater(settingsFor(server), app);
    QList<QStringList> started;
    updater.startProgram = [&started](const QString &program, const QStringList &args) {
      started << (QStringList{program} + args);
      return true;
    };
    const UpdateOutcome out = updater.UpdateProgram(QStringLiteral("drav2"), 4242, {}, false);
    QVERIFY(out.NewExeFetched && out.RestartPending);
    QCOMPARE(readFile(app + "media/beep.wav"), QByteArray("RIFF-beep"));
    QCOMPARE(readFile(app + "docs/readme.txt"), QByteArray("read me"));
    QCOMPARE(readFile(app + "drav2"), QByteArray("old program"));
    QCOMPARE(readFile(app + "_drav2"), QByteArray("new program v2"));
    QVERIFY(QFileInfo(app + "_drav2").isExecutable());
    QVERIFY(!QFileInfo::exists(app + "unsigned.dat") && !QFileInfo::exists(app + "tampered.dat"));
    QVERIFY(!QFileInfo::exists(dir.path() + "/escape.txt") && !QFileInfo::exists(app + "escape.txt"));
    QCOMPARE(started, (QList<QStringList>{{app + "_drav2", kReplacePidArg, "4242"}}));
    QCOMPARE(server.http().targets().count("/media/"), 1);
    QCOMPARE(server.http().targets().count("/docs/"), 1);
    QCOMPARE(prompts->shown.size(), 2);
    for (const PromptRecord &p : prompts->shown) QVERIFY(p.text.startsWith(kUpdateFileFailedText));
    // No temporary file left behind.
    QCOMPARE(QDir(app).entryList(QDir::Files).size(), 2);

    // The next start finds the copy: no check at all, until the login window removes it.
    const int requests = server.http().targets().size();
    QCOMPARE(updater.UpdateProgram(QStringLiteral("drav2"), 4243, {}, false).RestartPending, false);
    QCOMPARE(server.http().targets().size(), requests);
  }

  // The copy started by the old program: waits for that program's id to end, takes the program
  // file's place and starts it; the new program then runs its own version.
  void restartCopyTakesTheProgramsPlace() {
    QTemporaryDir dir;
    const QString app = dir.path() + QLatin1Char('/');
    QVERIFY(writeFile(app + "drav2", "old program"));
    QVERIFY(writeFile(app + "_drav2", "new program"));
    UpdateSettings s;
    s.baseUrl = QStringLiteral("http://127.0.0.1:9");
    SelfUpdater updater(s, app);
    int looks = 0;
    updater.processRunning = [&looks](qint64 pid) { return pid == 777 && ++looks < 3; };
    QStringList started;
    updater.startProgram = [&started](const QString &program, const QStringList &) {
      started << program;
      return true;
    };
    const UpdateOutcome out = updater.UpdateProgram(QStringLiteral("_drav2"), 778, {kReplacePidArg, "777"}, false);
    QVERIFY(out.RestartPending);
    QCOMPARE(looks, 3);
    QCOMPARE(readFile(app + "drav2"), QByteArray("new program"));
    QCOMPARE(started, QStringList{app + "drav2"});
    // The login window of the new program removes the copy.
    QTemporaryDir confDir;
    RemoveRestartCopy(Settings(confDir.filePath(QStringLiteral("none.conf"))), app);
    QVERIFY(!QFileInfo::exists(app + "_drav2"));
  }

  // A server that cannot be reached, or that goes silent, gives the message and the start goes
  // on; nothing is updated without a base address, under a debugger or with SkipUpdate.
  void serverDownOrSilent() {
    PromptGuard prompts;
    QTemporaryDir dir;
    const QString app = dir.path() + QLatin1Char('/');
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    UpdateSettings s;
    s.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
    s.timeoutMs = 300;
    SelfUpdater down(s, app);
    UpdateOutcome out = down.UpdateProgram(QStringLiteral("drav2"), 1, {}, false);
    QVERIFY(!out.NewExeFetched && !out.RestartPending);
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, kUpdateUnreachableText);

    HttpDouble silent;
    silent.setResponder([](const QByteArray &) { return HttpDouble::Reply{200, {}, true}; });
    s.baseUrl = silent.baseUrl();
    SelfUpdater quiet(s, app);
    QElapsedTimer t;
    t.start();
    out = quiet.UpdateProgram(QStringLiteral("drav2"), 1, {}, false);
    QVERIFY(t.elapsed() < 3000);
    QVERIFY(!out.RestartPending);
    QCOMPARE(prompts->shown.size(), 2);

    for (int c = 0; c < 3; ++c) {
      UpdateSettings off = s;
      if (c == 0) off.baseUrl.clear();
      if (c == 2) off.skipUpdate = 1;
      SelfUpdater none(off, app);
      const int before = int(silent.targets().size());
      none.UpdateProgram(QStringLiteral("drav2"), 1, {}, c == 1);
      QCOMPARE(int(silent.targets().size()), before);
    }
    QCOMPARE(prompts->shown.size(), 2);
  }

  void signatureCheck() {
    UpdateServerDouble server;
    const QByteArray key = server.publicKeyBase64();
    QVERIFY(VerifyUpdateSignature("data", server.sign("data"), key));
    QVERIFY(!VerifyUpdateSignature("date", server.sign("data"), key));
    QVERIFY(!VerifyUpdateSignature("data", {}, key));
    QVERIFY(!VerifyUpdateSignature("data", server.sign("data"), "not a key"));
    UpdateServerDouble other;
    QVERIFY(!VerifyUpdateSignature("data", server.sign("data"), other.publicKeyBase64()));
  }
};

DRAV2_TEST_MAIN(TstSelfUpdater)
#include "tst_self_updater.moc"
