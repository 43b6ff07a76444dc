// Text messages and driver notices: the pieces of a message, what is logged and counted off the
// company's quota (only what the library took, never below 0, once whatever the database does),
// the notices' numbers under concurrent writers and their cuts, and the order SMS text from the
// company's template.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/messages/sms_notices.h"
#include "core/system/run_time_libraries.h"
#include "core/text/cp949.h"
#include "support/fake_library.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include "support/test_main.h"

#include <QtTest>

#include <atomic>
#include <latch>

using namespace drav;
using namespace drav::test;

namespace {

// Checks SMS sending and driver notices against a PostgreSQL test database and a fake message
// library, with a proxy in between where replies have to get lost. SendSmsAndLog is judged by
// three things that must agree: the calls in the fake's log, the rows in q_SMS_h and the quota
// f_sms_cnt of company 1001, branch 100. The record built here belongs to that company, so the
// quota helpers below must name the same one. Clock, prompts and DbTimeouts are shared by the
// process and are put back after use. The remaining tests cover notice numbers, cut lengths and
// the text built from a template.
SmsLogged sms(const QString &message) {
  SmsLogged s;
  s.message = message;
  s.grpNo = 1;
  s.comNo = QStringLiteral("1001");
  s.comsNo = QStringLiteral("100");
  s.custNo = 77;
  s.drvNo = 7001;
  s.receiver = QStringLiteral("010-1234-5678");
  s.sender = QStringLiteral("02-1588-0000");
  s.orderNo = 500001;
  return s;
}

// A 170-byte message: three pieces on the quota.
QString threePieceMessage() {
  QString message;
  // Seventeen runs of ten characters. The digit in front changes from run to run, so the pieces
  // start differently: the second, at byte 80, with "8" and the third, at byte 160, with "6".
  for (int i = 0; i < 17; ++i) message += QStringLiteral("%1abcdefghi").arg(i % 10);
  return message;
}

// Reads over the test database's own connection, so a fault put on the sender's connection does
// not touch the check.
int quotaOf1001(TestDatabase &tdb) {
  return tdb.scalar(QStringLiteral("SELECT f_sms_cnt FROM q_company WHERE f_com_no = '1001' AND f_coms_no = '100'"))
      .toInt();
}

bool setQuotaOf1001(TestDatabase &tdb, int quota) {
  return tdb.exec(QStringLiteral("UPDATE q_company SET f_sms_cnt = ? WHERE f_com_no = '1001' AND f_coms_no = '100'"),
                  {quota});
}

// Boxes shown from several threads at once.
class LockedPrompts : public PromptService {
 public:
  // Station threads call this at the same time, so the list is changed under the lock. The answer
  // comes at once, so no thread waits for a user.
  PromptAnswer ask(PromptKind, const QString &text, const QString &, QWidget *) override {
    QMutexLocker hold(&mutex_);
    shown_ << text;
    return PromptAnswer::Ok;
  }
  QString openFileName(const QString &, const QString &, const QString &, QWidget *) override { return {}; }
  QString saveFileName(const QString &, const QString &, const QString &, QWidget *) override { return {}; }
  // Returns a copy made under the lock, which stays valid while other threads add to the list.
  QStringList shown() {
    QMutexLocker hold(&mutex_);
    return shown_;
  }

 private:
  QMutex mutex_;
  QStringList shown_;
};

}  // namespace

class TstSmsNotices : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    // The date 2026-12-14 and time 09:30:05 that later checks look for in stored rows come from
    // this fixed moment.
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  void cleanup() {
    // Runs even after a failed check, so a frozen clock does not reach the next test.
    Clock::unfreeze();
    App().reset();
  }

  // Pieces never split a character: one that would straddle the cut moves whole to the next piece.
  void piecesCutAtWholeCharacters_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QStringList>("quotaPieces");
    QTest::addColumn<QStringList>("partPieces");
    const QString a79 = QString(79, QLatin1Char('a'));
    // 79 letters leave one byte before the 80-byte cut, too little for a two-byte syllable, so
    // "가나" moves on whole. The part pieces hold up to 90 bytes, and the 83 bytes here fit into
    // one.
    QTest::newRow("straddling 80") << a79 + QStringLiteral("가나") << QString()
                                   << QStringList{a79, QStringLiteral("가나")}
                                   << QStringList{a79 + QStringLiteral("가나")};
    const QString a89 = QString(89, QLatin1Char('b'));
    // 89 letters and a syllable are 91 bytes. The quota pieces cut at 80 and leave 11 bytes; the
    // part pieces cut at 89, since the syllable would end past 90.
    QTest::newRow("straddling 90") << a89 + QStringLiteral("다") << QString()
                                   << QStringList{QString(80, QLatin1Char('b')),
                                                  QString(9, QLatin1Char('b')) + QStringLiteral("다")}
                                   << QStringList{a89, QStringLiteral("다")};
    // Only the part pieces know the sender number: the space in front of it becomes a line break.
    // The quota pieces leave the text as it was.
    QTest::newRow("sender number kept for the end")
        << QStringLiteral("배차되었습니다 문의 0215880000 번개") << QStringLiteral("0215880000")
        << QStringList{QStringLiteral("배차되었습니다 문의 0215880000 번개")}
        << QStringList{QStringLiteral("배차되었습니다 문의\r\n0215880000 번개")};
    // A message of blanks gives no piece at all, so there is nothing to send or to count.
    QTest::newRow("blank") << QStringLiteral("   ") << QString() << QStringList() << QStringList();
  }
  void piecesCutAtWholeCharacters() {
    QFETCH(QString, message);
    QFETCH(QString, sender);
    QTEST(SmsQuotaPieces(message), "quotaPieces");
    QTEST(SmsPartPieces(message, sender), "partPieces");
  }

  // A 170-byte message: three pieces of 80, 80 and 10 bytes, three rows holding the first 160
  // bytes, the quota three lower. Numbers reach the library as digits.
  void sentPiecesAreLoggedAndCounted() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_sms_cnt = 10 WHERE f_com_no = '1001' AND f_coms_no = '100'")));
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(fake.ready());
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    QString message;
    for (int i = 0; i < 17; ++i) message += QStringLiteral("%1abcdefghi").arg(i % 10);
    // The piece sizes expected below rest on this length, so it is checked first.
    QCOMPARE(Cp949Length(message), 170);
    QVERIFY(SendSmsAndLog(tdb.db(), sender, sms(message)));
    const QStringList log = fake.log();
    QCOMPARE(log.size(), 3);
    QList<int> sizes;
    for (const QString &line : log) {
      QVERIFY(line.startsWith(QStringLiteral("SMS|1|01012345678|0215880000|")));
      // Field 4 onwards is the message text, after the two phone numbers. The text is plain ASCII,
      // so its character count is its byte count.
      sizes << line.section(QLatin1Char('|'), 4).size();
    }
    QCOMPARE(sizes, (QList<int>{80, 80, 10}));
    // The rows hold the start of the whole message, not their own piece, which is why one text
    // finds all three. The stored receiver keeps its hyphens, while the library was given digits
    // only.
    QCOMPARE(tdb.scalar(QStringLiteral(
                            "SELECT COUNT(*) FROM q_SMS_h WHERE f_msg = ? AND f_ord_no = 500001 AND f_drv_no = 7001"
                            " AND f_date = '2026-12-14' AND f_cust_hp = '010-1234-5678'"),
                        {message.left(160)})
                 .toInt(),
             3);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_sms_cnt FROM q_company WHERE f_com_no = '1001' AND f_coms_no = '100'"))
                 .toInt(),
             7);
    QVERIFY(prompts->shown.isEmpty());
  }

  // Nothing is spent on what was not sent: no quota, no library, a piece the library refused.
  void unsentPiecesCostNothing_data() {
    QTest::addColumn<int>("quota");
    QTest::addColumn<bool>("library");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("noQuotaMessage");
    // Stopped before the library is called, and the only row here that shows a box.
    QTest::newRow("quota 0") << 0 << true << 0 << 0 << 0 << true;
    QTest::newRow("no library") << 10 << false << 0 << 0 << 0 << false;
    // The first piece is taken, the second refused and the third never tried: two calls, one row,
    // and the quota goes from 10 to 9.
    QTest::newRow("second piece refused") << 10 << true << 2 << 2 << 1 << false;
  }
  void unsentPiecesCostNothing() {
    QFETCH(int, quota);
    QFETCH(bool, library);
    QFETCH(int, failAt);
    QFETCH(int, rows);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_sms_cnt = ? WHERE f_com_no = '1001' AND f_coms_no = '100'"),
                     {quota}));
    QTemporaryDir dir;
    std::unique_ptr<FakeLibrary> fake;
    // Planted only for the rows that have a library; otherwise the folder stays empty and the
    // sender finds nothing to load.
    if (library) {
      fake = std::make_unique<FakeLibrary>(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
      QVERIFY(fake->ready());
      fake->setResult("SMS.failAt", failAt);
    }
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    // 170 single-byte characters make three pieces. The answer is false even in the row where the
    // first piece did go out.
    QVERIFY(!SendSmsAndLog(tdb.db(), sender, sms(QString(170, QLatin1Char('x')))));
    if (fake) QTEST(static_cast<int>(fake->log().size()), "sent");
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_SMS_h")).toInt(), rows);
    // One off the quota for each row written, so the two can be checked against each other.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_sms_cnt FROM q_company WHERE f_com_no = '1001' AND f_coms_no = '100'"))
                 .toInt(),
             quota - rows);
    QFETCH(bool, noQuotaMessage);
    QCOMPARE(prompts->shown.size(), noQuotaMessage ? 1 : 0);
    if (noQuotaMessage) QCOMPARE(prompts->shown[0].text, QStringLiteral("사용가능한 SMS가 없습니다."));
  }

  // A three-piece message (on a quota of 10 mostly) under each fault: the pieces go out only when the quota
  // and the log rows are stored, and both are stored once; what the library refused is given back.
  // No fault is taken for a lack of quota, and none holds the sender past a few seconds.
  void faults_data() {
    QTest::addColumn<QString>("drop");  // statements whose reply is lost, "|" between them
    QTest::addColumn<int>("refuse");    // connects refused after each lost reply
    QTest::addColumn<QString>("slow");  // a statement that passes the read bound the first time
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("failAt");  // the piece the library refuses (0: none)
    QTest::addColumn<int>("calls");   // pieces handed to the library
    QTest::addColumn<int>("rows");    // log rows afterwards
    QTest::addColumn<int>("quota");   // the quota afterwards
    QTest::addColumn<bool>("sent");   // the result
    QTest::addColumn<bool>("check");  // the quota checked (else it gives what it has)
    QTest::addColumn<int>("start");   // the quota before
    // Part of the text of the quota statement, by which the proxy picks the reply to lose. It has
    // to follow the wording of the SQL in the sending code, as do the other statement texts in
    // this table.
    const QString take = QStringLiteral("f_sms_cnt = f_sms_cnt - ");
    const QString log = QStringLiteral("INSERT INTO q_SMS_h");
    QTest::newRow("no fault") << "" << 0 << "" << false << 0 << 3 << 3 << 7 << true << true << 10;
    // The first attempt was never committed, so running it again takes three from 10 only once.
    QTest::newRow("quota statement reply lost: runs again")
        << take << 0 << "" << false << 0 << 3 << 3 << 7 << true << true << 10;
    QTest::newRow("log row reply lost: runs again")
        << log << 0 << "" << false << 0 << 3 << 3 << 7 << true << true << 10;
    // The COMMIT took effect although its reply did not arrive. Only reading back tells this; a
    // blind repeat would take the quota twice, leaving 4.
    QTest::newRow("COMMIT reply lost: read back")
        << "COMMIT" << 0 << "" << false << 0 << 3 << 3 << 7 << true << true << 10;
    // The database has stored the rows and the lower quota, but the client cannot learn it. It
    // hands nothing to the library and answers false, so here the quota is spent without a
    // message.
    QTest::newRow("COMMIT and read-back lost: unknown, not sent")
        << "COMMIT|f_sms_cnt = f_sms_cnt WHERE" << 0 << "" << false << 0 << 0 << 3 << 7 << false << true << 10;
    QTest::newRow("backend killed on the quota, back after a refused connect")
        << take << 1 << "" << false << 0 << 3 << 3 << 7 << true << true << 10;
    // Twenty refused connects outlast the attempts. The open transaction is lost with its
    // connection, so no row stays and the quota is still 10.
    QTest::newRow("backend killed on the log row, database gone")
        << log << 20 << "" << false << 0 << 0 << 0 << 10 << false << true << 10;
    // The statement sleeps longer than the client waits, so the first attempt is dropped; the
    // second does not sleep.
    QTest::newRow("slow log row: given up, runs again")
        << "" << 0 << "insert" << false << 0 << 3 << 3 << 7 << true << true << 10;
    QTest::newRow("slow COMMIT: read back once it ended")
        << "" << 0 << "commit" << false << 0 << 3 << 3 << 7 << true << true << 10;
    QTest::newRow("silent server") << "" << 0 << "" << true << 0 << 0 << 0 << 10 << false << true << 10;
    QTest::newRow("library refuses the first piece")
        << "" << 0 << "" << false << 1 << 1 << 0 << 10 << false << true << 10;
    // Three are taken before sending and one is given back for the refused piece: 10 - 3 + 1 = 8,
    // with two rows left.
    QTest::newRow("library refuses the third piece")
        << "" << 0 << "" << false << 3 << 3 << 2 << 8 << false << true << 10;
    // The fault hits the second transaction, the one that gives back. All three pieces must still
    // return to the quota exactly once: 10 and no rows.
    QTest::newRow("library refuses, give-back's row reply lost")
        << "DELETE FROM q_SMS_h" << 0 << "" << false << 1 << 1 << 0 << 10 << false << true << 10;
    QTest::newRow("library refuses, give-back's COMMIT slow: read back")
        << "" << 0 << "give-back commit" << false << 1 << 1 << 0 << 10 << false << true << 10;
    QTest::newRow("unchecked, COMMIT reply lost: read back")
        << "COMMIT" << 0 << "" << false << 0 << 3 << 3 << 7 << true << false << 10;
    // With the check off and nothing left, the message still goes and is logged, and the quota
    // stays at 0 instead of falling to -3.
    QTest::newRow("unchecked, none left, slow COMMIT: read back once it ended")
        << "" << 0 << "commit" << false << 0 << 3 << 3 << 0 << true << false << 0;
  }
  void faults() {
    QFETCH(QString, drop);
    QFETCH(int, refuse);
    QFETCH(QString, slow);
    QFETCH(bool, silent);
    QFETCH(int, failAt);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    QFETCH(int, start);
    QVERIFY(setQuotaOf1001(tdb, start));
    if (!slow.isEmpty()) {
      // Sleeps past the read bound the first time it fires (a sequence is not undone with the
      // transaction that moved it).
      QVERIFY(tdb.exec(QStringLiteral("CREATE SEQUENCE slow_once")));
      QVERIFY(tdb.exec(
          QStringLiteral("CREATE FUNCTION slow_once() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                         " IF nextval('slow_once') = 1 THEN PERFORM pg_sleep(1.4); END IF; RETURN NULL; END $$")));
      // A plain trigger delays the INSERT itself. A deferred constraint trigger runs at COMMIT, so
      // the statements answer quickly and only the COMMIT is late. For the give-back it hangs on
      // DELETE, which leaves the sending transaction undisturbed.
      const QString trigger =
          slow == QLatin1String("insert")
              ? QStringLiteral("CREATE TRIGGER slow_once AFTER INSERT ON q_SMS_h FOR EACH ROW")
              : QStringLiteral(
                    "CREATE CONSTRAINT TRIGGER slow_once AFTER %1 ON q_SMS_h DEFERRABLE INITIALLY DEFERRED"
                    " FOR EACH ROW")
                    .arg(slow == QLatin1String("commit") ? QStringLiteral("INSERT") : QStringLiteral("DELETE"));
      QVERIFY(tdb.exec(trigger + QStringLiteral(" EXECUTE FUNCTION slow_once()")));
    }
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(fake.ready());
    // Without this call the fake refuses nothing, which is what 0 means in the table.
    if (failAt > 0) fake.setResult("SMS.failAt", failAt);
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);

    // Kept because the bounds apply to the whole process. They are put back straight after the
    // call, ahead of the checks, since a failed check leaves the test at once.
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    // Shorter than the 1.4 seconds the trigger sleeps, so the slow statement does run past it.
    DbTimeouts.readTimeout = 1;
    // Only the sender's connection goes through the proxy; the checks use the database directly.
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    QVERIFY(c.open());  // the workstation's connection is open when the fault comes
    // Armed after the connection is open, so the faults meet the sending and not the connecting.
    // Each listed reply is lost once, followed by the given number of refused connects.
    for (const QString &f : drop.split(QLatin1Char('|'), Qt::SkipEmptyParts)) proxy.dropReply(f, 1, refuse);
    if (silent) proxy.setSilent(true);
    QElapsedTimer t;
    t.start();
    QFETCH(bool, check);
    SmsLogged s = sms(threePieceMessage());
    s.checkQuota = check;
    const bool result = SendSmsAndLog(c, sender, s);
    const qint64 took = t.elapsed();
    DbTimeouts = saved;
    if (silent) {
      // A server that accepts the connection but never answers has to be noted as an outage, too.
      QVERIFY(DatabaseUnreachable());
      proxy.setSilent(false);
    }
    // Twice the connect and read bounds together, 2 × (2 + 1) seconds, with 1.5 seconds to spare:
    // 7.5 seconds.
    QVERIFY2(took < 2 * (2 + 1) * 1000 + 1500, qPrintable(QString::number(took)));
    // A statement the client gave up on may still run on the server: the counts are read once it ended.
    QTRY_COMPARE_WITH_TIMEOUT(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname ="
                                                        " current_database() AND pid <> pg_backend_pid() AND state"
                                                        " <> 'idle'"))
                                  .toInt(),
                              0, 5000);
    // Proves that the planned faults took place. If the SQL wording changed, the proxy would match
    // nothing and the row would pass without having tested its fault.
    QCOMPARE(proxy.repliesDropped(), static_cast<int>(drop.split(QLatin1Char('|'), Qt::SkipEmptyParts).size()));
    QTEST(result, "sent");
    QTEST(static_cast<int>(fake.log().size()), "calls");
    QTEST(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_SMS_h WHERE f_msg = ?"), {threePieceMessage().left(160)})
              .toInt(),
          "rows");
    QTEST(quotaOf1001(tdb), "quota");
    // All log rows carry the frozen time, including those written by a second attempt, so the time
    // comes from the program's clock and not from the server.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_SMS_h")).toInt(),
             tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_SMS_h WHERE f_time = '09:30:05'")).toInt());
    QVERIFY(prompts->shown.isEmpty());  // never "no SMS left" for a database fault
  }

  // The quota holds the whole message or nothing goes: a three-piece message on a quota of two is
  // refused as a quota of none is. Without the check the message goes and the quota gives what it
  // has, down to 0 and no lower; what the library refused is given back as far as it was taken.
  void quotaForTheWholeMessage_data() {
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("quota");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("quotaAfter");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("noQuotaMessage");
    QTest::newRow("checked, 3 left") << true << 3 << 0 << 3 << 0 << true << false;
    // Three pieces against two left: nothing is taken, the quota stays at 2 and the user is told.
    QTest::newRow("checked, 2 left") << true << 2 << 0 << 0 << 2 << false << true;
    QTest::newRow("unchecked, 5 left") << false << 5 << 0 << 3 << 2 << true << false;
    QTest::newRow("unchecked, 2 left") << false << 2 << 0 << 3 << 0 << true << false;
    // A quota already below 0 is neither lowered further nor lifted to 0.
    QTest::newRow("unchecked, below 0 already") << false << -4 << 0 << 3 << -4 << true << false;
    // The quota could give only 2 of the 3. One piece went out, so one of the two comes back: 1
    // left.
    QTest::newRow("unchecked, 2 left, second piece refused") << false << 2 << 2 << 1 << 1 << false << false;
    // The single unit taken is used up by the piece that went out, so nothing is given back,
    // although two pieces were not sent.
    QTest::newRow("unchecked, 1 left, second piece refused") << false << 1 << 2 << 1 << 0 << false << false;
  }
  void quotaForTheWholeMessage() {
    QFETCH(bool, check);
    QFETCH(int, quota);
    QFETCH(int, failAt);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    QVERIFY(setQuotaOf1001(tdb, quota));
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(fake.ready());
    if (failAt > 0) fake.setResult("SMS.failAt", failAt);
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    SmsLogged s = sms(threePieceMessage());
    s.checkQuota = check;
    QTEST(SendSmsAndLog(tdb.db(), sender, s), "sent");
    QTEST(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_SMS_h")).toInt(), "rows");
    QTEST(quotaOf1001(tdb), "quotaAfter");
    QFETCH(bool, noQuotaMessage);
    QCOMPARE(prompts->shown.size(), noQuotaMessage ? 1 : 0);
    if (noQuotaMessage) QCOMPARE(prompts->shown[0].text, QStringLiteral("사용가능한 SMS가 없습니다."));
  }

  // Twelve workstations send one message each at the same moment on a quota of three: exactly
  // three go out and are logged, the quota ends at 0, the others are told there is no SMS left.
  void concurrentSendersShareTheQuota() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(setQuotaOf1001(tdb, 3));
    auto prompts = std::make_unique<LockedPrompts>();
    // Ownership passes to InstallPrompts on the next line, so this plain pointer is the way to
    // read the list afterwards.
    LockedPrompts *shown = prompts.get();
    std::unique_ptr<PromptService> previous = InstallPrompts(std::move(prompts));
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(fake.ready());
    constexpr int kStations = 12;
    // Holds the threads until all twelve have arrived, so that connecting and loading are done and
    // the sends really overlap.
    std::latch start(kStations);
    std::atomic<int> sent{0};
    std::atomic<int> notConnected{0};
    QList<QThread *> threads;
    for (int i = 0; i < kStations; ++i) {
      // The number and the folder are copied into the thread. The latch and counters are shared by
      // reference, which holds because the threads are waited for before the test ends.
      threads << QThread::create([i, &start, &sent, &notConnected, folder = dir.path()] {
        // Created inside the thread, since a Qt database connection may be used only in the thread
        // that made it.
        DbConnection conn(QStringLiteral("Station%1").arg(i));
        const bool connected = SetDBConnection(0, conn) && conn.open();
        // Counted, not returned on: a station that left early would never reach the latch and the
        // others would wait forever.
        if (!connected) ++notConnected;
        TMsgSender sender(folder, kDefaultMsgSenderLibrary);
        SmsLogged s = sms(QStringLiteral("배차 안내 %1").arg(i));
        // A receiver of its own for each station, so that counting distinct numbers shows the
        // three rows came from three stations.
        s.receiver = QStringLiteral("010-2000-%1").arg(1000 + i);
        start.arrive_and_wait();
        if (connected && SendSmsAndLog(conn, sender, s)) ++sent;
      });
    }
    for (QThread *th : threads) th->start();
    for (QThread *th : threads) {
      // The results are complete only once the threads have ended; the limit keeps a hanging
      // sender from blocking the run.
      QVERIFY(th->wait(30000));
      delete th;
    }
    // Puts the earlier prompts back before the checks and takes ours in return. Holding them here
    // keeps the object behind "shown" alive until the last check.
    const std::unique_ptr<PromptService> ours = InstallPrompts(std::move(previous));
    QCOMPARE(notConnected.load(), 0);
    QCOMPARE(sent.load(), 3);
    QCOMPARE(fake.log().size(), 3);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_SMS_h")).toInt(), 3);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(DISTINCT f_cust_hp) FROM q_SMS_h")).toInt(), 3);
    QCOMPARE(quotaOf1001(tdb), 0);
    // Nine of the twelve are refused, each with one box of the same text.
    QCOMPARE(shown->shown(), QStringList(kStations - 3, QStringLiteral("사용가능한 SMS가 없습니다.")));
  }

  void partsAndLongMessagesReportTheLibrary() {
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(fake.ready());
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    // 100 bytes make parts of 90 and 10, and both phone numbers lose their hyphens. No database is
    // involved on this path, so nothing is logged or counted.
    QVERIFY(SendSmsInParts(sender, QString(100, QLatin1Char('y')), QStringLiteral("010-1111-2222"),
                           QStringLiteral("02-000")));
    // The blanks around the body are gone in the logged line.
    QVERIFY(SendLmsMessage(sender, QStringLiteral("안내"), QStringLiteral("  본문  "), QStringLiteral("010-1111-2222"),
                           QStringLiteral("02-000")));
    QCOMPARE(fake.log(), (QStringList{QStringLiteral("SMS|1|01011112222|02000|") + QString(90, QLatin1Char('y')),
                                      QStringLiteral("SMS|1|01011112222|02000|") + QString(10, QLatin1Char('y')),
                                      QStringLiteral("LMS|1|01011112222|02000|안내|본문")}));
    fake.setResult("SMS", 0);
    QVERIFY(!SendSmsInParts(sender, QStringLiteral("짧은 문자"), QStringLiteral("010"), QStringLiteral("02")));
    // A library that is not there is reported like a refusal, with false.
    TMsgSender missing(dir.path(), QStringLiteral("nothing-here.so"));
    QVERIFY(!SendLmsMessage(missing, QStringLiteral("안내"), QStringLiteral("본문"), QStringLiteral("010"),
                            QStringLiteral("02")));
  }

  // Notices written at the same time from two connections get distinct numbers.
  void concurrentNoticesGetDistinctNumbers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    constexpr int perWriter = 15;
    std::atomic<int> failures{0};
    auto writer = [&failures](int drv) {
      DbConnection conn(QStringLiteral("NoticeWriter%1").arg(drv));
      if (!SetDBConnection(0, conn)) {
        // A writer that cannot connect counts its whole share as failed, so the test cannot pass
        // with one writer missing.
        failures += perWriter;
        return;
      }
      for (int i = 0; i < perWriter; ++i) {
        DriverNotice n{
            1,   QStringLiteral("1001"), QStringLiteral("100"),  QStringLiteral("100"), QStringLiteral("이번개"),
            drv, QStringLiteral("공지"), QStringLiteral("내용"), kNoticeOneDriver};
        if (!AddDriverNotice(conn, n)) ++failures;
      }
    };
    QThread *a = QThread::create(writer, 7001);
    QThread *b = QThread::create(writer, 7002);
    a->start();
    b->start();
    QVERIFY(a->wait(30000) && b->wait(30000));
    delete a;
    delete b;
    QCOMPARE(failures.load(), 0);
    // Two writers with 15 notices each must leave 30 different numbers; two that took the same
    // number would lower the count.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(DISTINCT f_no) FROM q_vacant_h")).toInt(), 2 * perWriter);
  }

  // A notice whose COMMIT outlasts the read bound is still running when the client reads back
  // and tries again: the retry meets the number taken and the notice is stored once.
  void slowNoticeCommitStoredOnce() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec(QStringLiteral("CREATE SEQUENCE slow_once")));
    QVERIFY(tdb.exec(
        QStringLiteral("CREATE FUNCTION slow_once() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                       " IF nextval('slow_once') = 1 THEN PERFORM pg_sleep(1.4); END IF; RETURN NULL; END $$")));
    // Deferred to the end of the transaction, so the INSERT answers in time and it is the COMMIT
    // that sleeps for 1.4 seconds.
    QVERIFY(
        tdb.exec(QStringLiteral("CREATE CONSTRAINT TRIGGER slow_once AFTER INSERT ON q_vacant_h DEFERRABLE"
                                " INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION slow_once()")));
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    // One second, so the client gives up on the first COMMIT while the server is still busy with
    // it.
    DbTimeouts.readTimeout = 1;
    DbConnection c(QStringLiteral("slow notice"));
    c.configure(0, tdb.target());
    DriverNotice n{
        1,    QStringLiteral("1001"), QStringLiteral("100"),  QStringLiteral("100"), QStringLiteral("이번개"),
        7001, QStringLiteral("공지"), QStringLiteral("내용"), kNoticeOneDriver};
    const bool stored = AddDriverNotice(c, n);
    // Put back before the checks, because a failed check would leave the short bounds to later
    // tests.
    DbTimeouts = saved;
    QVERIFY(stored);
    // Counted once the first COMMIT, left running by the client, has ended.
    QTRY_COMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                                           " AND pid <> pg_backend_pid() AND state = 'active'"))
                     .toInt(),
                 0);
    // Two rows here would mean that the retry stored the notice again under another number.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no = 7001")).toInt(), 1);
  }

  void noticeRowsAndCuts() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const QString title = QString(30, QChar(0xAC00));  // 60 bytes of Hangul
    // Both texts are too long: the title has 60 bytes of CP949 and the body 600 syllables, 1,200
    // bytes. The driver number is 99.
    DriverNotice all{
        1,     QStringLiteral("1001"),      QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("이번개"), 99,
        title, QString(600, QChar(0xB098)), kNoticeAllHandsets};
    QVERIFY(AddDriverNotice(tdb.db(), all));
    // The copy keeps the notice kind and changes only number and title, yet it is stored for
    // driver 100. So NULL in f_drv_no comes from the number 99, not from the kind.
    DriverNotice one = all;
    one.drvNo = 100;
    // Both sorts of quote have to come back unchanged, so the title must not be able to end the
    // SQL text it travels in.
    one.title = QStringLiteral("it's \"quoted\"");
    QVERIFY(AddDriverNotice(tdb.db(), one));
    DbConnection &db = tdb.db();
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no IS NULL AND f_up_cd = '03'")).toInt(),
        1);
    const QString stored =
        tdb.scalar(QStringLiteral("SELECT f_title FROM q_vacant_h WHERE f_drv_no IS NULL")).toString();
    // 25 syllables, 50 bytes, are left of the title. The body keeps 998 bytes, 499 syllables, so
    // neither ends in half a character.
    QCOMPARE(stored, QString(25, QChar(0xAC00)));
    QCOMPARE(Cp949Length(tdb.scalar(QStringLiteral("SELECT f_txt FROM q_vacant_h WHERE f_drv_no IS NULL")).toString()),
             998);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_title FROM q_vacant_h WHERE f_drv_no = 100")).toString(),
             QStringLiteral("it's \"quoted\""));
    // Date and time are those of the frozen clock.
    QCOMPARE(
        tdb.scalar(QStringLiteral(
                       "SELECT f_up_date || ' ' || f_up_Time || ' ' || f_file_YN FROM q_vacant_h WHERE f_drv_no = 100"))
            .toString(),
        QStringLiteral("2026-12-14 09:30:05 00"));
    (void)db;
  }

  // The order SMS text from the template; without a template the parts stay as they were.
  void orderSmsTextFromTheTemplate() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    CodeTable codes;
    QVERIFY(LoadCodeArrays(tdb.db(), codes));
    // The company name has blanks around it and its phone is empty, which lets the texts below
    // show how both are handled.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_order_type, f_car, f_payment, f_DRV_add_amt, "
        "f_icom_nm,"
        " f_icom_tel, f_cust_nm, f_s_nm, f_s_tel, f_e_nm, f_status, f_in_date)"
        " VALUES (900001, '1001', '100', '01', '01', '00', 15000, ' 번개퀵 ', '', '홍길동', '김출발', '02-111-2222',"
        " '이도착', '01', '2026-12-14')")));
    SmsTextParts parts;
    // A marker that shows whether the call touches the parts at all: without a template it must
    // still be there.
    parts.senderPhone = QStringLiteral("kept");
    BuildSmsText(tdb.db(), 900001, QStringLiteral("1001"), QStringLiteral("100"), true, true, true, codes,
                 QStringLiteral("02-1588-0000"), parts);
    QCOMPARE(parts.senderPhone, QStringLiteral("kept"));  // no template yet
    // Each of the six template fields names the order column it is filled from; the sixth begins
    // with "x" where the others begin with "f".
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_SMS_txt_define (f_GRP_NO, f_com_no, f_coms_no, f_gubun, f_t1, f_t2, f_t3, f_t4, f_t5, f_t6)"
        " VALUES (1, '1001', '100', '01', 'f01 {*}f_DRV_add_amt', 'f02 {*}f_icom_nm', 'f03 {*}f_cust_nm',"
        " 'f04 {*}f_s_nm', 'f05 {*}f_s_tel', 'x06 {*}f_e_nm')")));
    // The last of the three flags is now false, and the destination comes out empty although the
    // order has one.
    BuildSmsText(tdb.db(), 900001, QStringLiteral("1001"), QStringLiteral("100"), true, true, false, codes,
                 QStringLiteral("02-1588-0000"), parts);
    // The amount gets its separator and unit, the name loses its blanks, and ":" joins the two.
    QCOMPARE(parts.items, QStringLiteral("15,000원:번개퀵"));
    QCOMPARE(parts.customer, QStringLiteral("의)홍길동"));
    QCOMPARE(parts.start, QStringLiteral("출)김출발:02-111-2222"));
    QCOMPARE(parts.destination, QString());
    // The filled parts are joined with ":"; the empty destination leaves no colon at the end.
    QCOMPARE(parts.whole, QStringLiteral("15,000원:번개퀵:의)홍길동:출)김출발:02-111-2222"));
    // With a template in place the marker gives way to the number passed in, hyphens included.
    QCOMPARE(parts.senderPhone, QStringLiteral("02-1588-0000"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstSmsNotices)
#include "tst_sms_notices.moc"
