// Text messages and driver notices: the pieces of a message, what is logged and counted off the
// company's quota (only what the library took), the notices' numbers under concurrent writers and
// their cuts, and the order SMS text from the company's template.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/messages/sms_notices.h"
#include "core/system/run_time_libraries.h"
#include "core/text/cp949.h"
#include "support/fake_library.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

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

}  // namespace

class TstSmsNotices : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  void cleanup() {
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
    QTest::newRow("straddling 80") << a79 + QStringLiteral("가나") << QString()
                                   << QStringList{a79, QStringLiteral("가나")}
                                   << QStringList{a79 + QStringLiteral("가나")};
    const QString a89 = QString(89, QLatin1Char('b'));
    QTest::newRow("straddling 90") << a89 + QStringLiteral("다") << QString()
                                   << QStringList{QString(80, QLatin1Char('b')),
                                                  QString(9, QLatin1Char('b')) + QStringLiteral("다")}
                                   << QStringList{a89, QStringLiteral("다")};
    QTest::newRow("sender number kept for the end")
        << QStringLiteral("배차되었습니다 문의 0215880000 번개") << QStringLiteral("0215880000")
        << QStringList{QStringLiteral("배차되었습니다 문의 0215880000 번개")}
        << QStringList{QStringLiteral("배차되었습니다 문의\r\n0215880000 번개")};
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
    QCOMPARE(Cp949Length(message), 170);
    QVERIFY(SendSmsAndLog(tdb.db(), sender, sms(message)));
    const QStringList log = fake.log();
    QCOMPARE(log.size(), 3);
    QList<int> sizes;
    for (const QString &line : log) {
      QVERIFY(line.startsWith(QStringLiteral("SMS|1|01012345678|0215880000|")));
      sizes << line.section(QLatin1Char('|'), 4).size();
    }
    QCOMPARE(sizes, (QList<int>{80, 80, 10}));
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
    QTest::newRow("quota 0") << 0 << true << 0 << 0 << 0 << true;
    QTest::newRow("no library") << 10 << false << 0 << 0 << 0 << false;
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
    if (library) {
      fake = std::make_unique<FakeLibrary>(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
      QVERIFY(fake->ready());
      fake->setResult("SMS.failAt", failAt);
    }
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(!SendSmsAndLog(tdb.db(), sender, sms(QString(170, QLatin1Char('x')))));
    if (fake) QTEST(static_cast<int>(fake->log().size()), "sent");
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_SMS_h")).toInt(), rows);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_sms_cnt FROM q_company WHERE f_com_no = '1001' AND f_coms_no = '100'"))
                 .toInt(),
             quota - rows);
    QFETCH(bool, noQuotaMessage);
    QCOMPARE(prompts->shown.size(), noQuotaMessage ? 1 : 0);
    if (noQuotaMessage) QCOMPARE(prompts->shown[0].text, QStringLiteral("사용가능한 SMS가 없습니다."));
  }

  void partsAndLongMessagesReportTheLibrary() {
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(fake.ready());
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(SendSmsInParts(sender, QString(100, QLatin1Char('y')), QStringLiteral("010-1111-2222"),
                           QStringLiteral("02-000")));
    QVERIFY(SendLmsMessage(sender, QStringLiteral("안내"), QStringLiteral("  본문  "), QStringLiteral("010-1111-2222"),
                           QStringLiteral("02-000")));
    QCOMPARE(fake.log(), (QStringList{QStringLiteral("SMS|1|01011112222|02000|") + QString(90, QLatin1Char('y')),
                                      QStringLiteral("SMS|1|01011112222|02000|") + QString(10, QLatin1Char('y')),
                                      QStringLiteral("LMS|1|01011112222|02000|안내|본문")}));
    fake.setResult("SMS", 0);
    QVERIFY(!SendSmsInParts(sender, QStringLiteral("짧은 문자"), QStringLiteral("010"), QStringLiteral("02")));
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
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(DISTINCT f_no) FROM q_vacant_h")).toInt(), 2 * perWriter);
  }

  void noticeRowsAndCuts() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const QString title = QString(30, QChar(0xAC00));  // 60 bytes of Hangul
    DriverNotice all{
        1,     QStringLiteral("1001"),      QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("이번개"), 99,
        title, QString(600, QChar(0xB098)), kNoticeAllHandsets};
    QVERIFY(AddDriverNotice(tdb.db(), all));
    DriverNotice one = all;
    one.drvNo = 100;
    one.title = QStringLiteral("it's \"quoted\"");
    QVERIFY(AddDriverNotice(tdb.db(), one));
    DbConnection &db = tdb.db();
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no IS NULL AND f_up_cd = '03'")).toInt(),
        1);
    const QString stored =
        tdb.scalar(QStringLiteral("SELECT f_title FROM q_vacant_h WHERE f_drv_no IS NULL")).toString();
    QCOMPARE(stored, QString(25, QChar(0xAC00)));
    QCOMPARE(Cp949Length(tdb.scalar(QStringLiteral("SELECT f_txt FROM q_vacant_h WHERE f_drv_no IS NULL")).toString()),
             998);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_title FROM q_vacant_h WHERE f_drv_no = 100")).toString(),
             QStringLiteral("it's \"quoted\""));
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
    QVERIFY(LoadCodeArrays(tdb.db()));
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_order_type, f_car, f_payment, f_DRV_add_amt, "
        "f_icom_nm,"
        " f_icom_tel, f_cust_nm, f_s_nm, f_s_tel, f_e_nm, f_status, f_in_date)"
        " VALUES (900001, '1001', '100', '01', '01', '00', 15000, ' 번개퀵 ', '', '홍길동', '김출발', '02-111-2222',"
        " '이도착', '01', '2026-12-14')")));
    SmsTextParts parts;
    parts.senderPhone = QStringLiteral("kept");
    BuildSmsText(tdb.db(), 900001, QStringLiteral("1001"), QStringLiteral("100"), true, true, true, parts);
    QCOMPARE(parts.senderPhone, QStringLiteral("kept"));  // no template yet
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_SMS_txt_define (f_GRP_NO, f_com_no, f_coms_no, f_gubun, f_t1, f_t2, f_t3, f_t4, f_t5, f_t6)"
        " VALUES (1, '1001', '100', '01', 'f01 {*}f_DRV_add_amt', 'f02 {*}f_icom_nm', 'f03 {*}f_cust_nm',"
        " 'f04 {*}f_s_nm', 'f05 {*}f_s_tel', 'x06 {*}f_e_nm')")));
    App().ComInfoList.resize(1);
    App().ComInfoList[0].f_tel = QStringLiteral("02-1588-0000");
    BuildSmsText(tdb.db(), 900001, QStringLiteral("1001"), QStringLiteral("100"), true, true, false, parts);
    QCOMPARE(parts.items, QStringLiteral("15,000원:번개퀵"));
    QCOMPARE(parts.customer, QStringLiteral("의)홍길동"));
    QCOMPARE(parts.start, QStringLiteral("출)김출발:02-111-2222"));
    QCOMPARE(parts.destination, QString());
    QCOMPARE(parts.whole, QStringLiteral("15,000원:번개퀵:의)홍길동:출)김출발:02-111-2222"));
    QCOMPARE(parts.senderPhone, QStringLiteral("02-1588-0000"));
  }
};

QTEST_GUILESS_MAIN(TstSmsNotices)
#include "tst_sms_notices.moc"
