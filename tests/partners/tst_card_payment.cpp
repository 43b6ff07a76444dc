// Card approval and cancellation through the card library (the scripted fake), with the rows the
// vendors' procedures record, and the card balance of an order: an unsaved order's rows under one
// key and given the order's number by the save, the cancellation marking its approval so that it is
// not offered again, a charge taken but not recorded told apart from a refusal, a refusal logged
// without the card, and no library at all; the record under faults, read back by its approval
// number when the procedure's answer was lost.
#include "core/app_context.h"
#include "core/db/connection.h"
#include "core/db/query.h"
#include "orderentry/logic/order_card.h"
#include "partners/card/card_payment.h"
#include "support/fake_library.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const CardStamp kStamp{"2026-12-14", "09:30:05"};

CardRequest approval(int orderNo, int amount) {
  CardRequest r;
  r.merchantId = "MID0001";
  r.orderNo = orderNo;
  r.orderGrpNo = 1;
  r.orderComNo = "1001";
  r.orderComsNo = "100";
  r.cardGrpNo = 1;
  r.cardComNo = "1001";
  r.cardComsNo = "100";
  r.userId = "bgorder";
  r.userNo = "101";
  r.userName = "김접수";
  r.cardNo = "1234567890123456";
  r.instalment = "00";
  r.expiryYear = "25";
  r.expiryMonth = "03";
  r.amount = amount;
  r.agencyFee = CardAgencyFee(amount, 3.3);
  return r;
}

}  // namespace

class TstCardPayment : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<DbConnection> db_;
  QTemporaryDir dir_;
  std::unique_ptr<FakeLibrary> fake_;
  std::unique_ptr<TCardLib> lib_;

  QString rows(const QString &where) {
    return tdb_
        ->scalar(
            "SELECT STRING_AGG(CONCAT_WS('|', f_order_no, TRIM(f_tmp_key), f_service_gubun, f_in_amt, "
            "f_out_amt, f_balance, TRIM(f_appr_no), f_card_fee, TRIM(f_vender)), ',' ORDER BY f_no) "
            "FROM q_credit_history_new WHERE " +
            where)
        .toString();
  }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    if (!tdb_->isValid()) QSKIP("no test database");
    db_ = std::make_unique<DbConnection>("card");
    QVERIFY(SetDBConnection(0, *db_));
    fake_ = std::make_unique<FakeLibrary>(QStringLiteral(DRAV2_FAKE_CARD), dir_.path(), kDefaultCardPayLibrary);
    QVERIFY(fake_->ready());
    lib_ = std::make_unique<TCardLib>(dir_.path(), kDefaultCardPayLibrary);
    QVERIFY(lib_->isLoaded());
  }
  void cleanup() {
    lib_.reset();
    fake_.reset();
    QFile::remove(dir_.path() + "/" + kDefaultCardPayLibrary);
    db_.reset();
    tdb_.reset();
  }

  // Two approvals of an unsaved order stay under the first one's key; the save's link gives them
  // the order's number; the balance reads by key before and by number after.
  void unsavedOrderRows() {
    CardResult first, second;
    QCOMPARE(CardPayment(*lib_, *db_, approval(-1, 11005), first, 3, kStamp), CardOutcome::Recorded);
    QCOMPARE(first.code, QString("0000"));
    QCOMPARE(first.amount, 11005);
    QCOMPARE(first.vat, 1000);
    QCOMPARE(CardPayment(*lib_, *db_, approval(-1, 5000), second, 3, kStamp, first.tranKey), CardOutcome::Recorded);
    int count = 0;
    QCOMPARE(GetCardBalance(*db_, 0, first.tranKey, &count), 16005);
    QCOMPARE(count, 2);
    QCOMPARE(GetCardBalance(*db_, 0, second.tranKey), 0);
    // The card reaches the library only: the log counts its digits, the rows never hold it.
    QVERIFY(fake_->log().first().endsWith("|16|2503"));
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_credit_history_new WHERE CONCAT(f_service_send_str, "
                          "f_service_recv_str, f_etc) LIKE '%1234%'")
                 .toInt(),
             0);
    QVERIFY(
        tdb_->exec("UPDATE q_credit_history_new SET f_order_no = 500036 WHERE f_tmp_key = ? AND f_com_no = "
                   "'1001' AND f_coms_no = '100'",
                   {first.tranKey}));
    QCOMPARE(rows("f_order_no = 500036"),
             QString("500036|%1|00|11005|0|0|%2|363|SMARTRO,500036|%1|00|5000|0|0|%3|165|SMARTRO")
                 .arg(first.tranKey, first.approvalNo, second.approvalNo));
    QCOMPARE(GetCardBalance(*db_, 500036, {}), 16005);
    QCOMPARE(GetCardBalance(*db_, 0, first.tranKey), 0);  // no rows without a number left
    QCOMPARE(GetCardBalance(*db_, 0, {}), 0);
  }

  // A cancellation adds its "02" row, brings the balance down and marks the approval, which is then
  // no longer offered "승인취소".
  void cancellation() {
    CardResult a;
    QCOMPARE(CardPayment(*lib_, *db_, approval(500036, 11005), a, 4, kStamp), CardOutcome::Recorded);
    CardRequest c = approval(500036, 11005);
    c.cancel = 1;
    c.cardNo.clear();
    c.expiryYear.clear();
    c.expiryMonth.clear();
    c.merchantId = "MID0001";
    c.approvalNo = a.approvalNo;
    CardResult done;
    QCOMPARE(CardPayment(*lib_, *db_, c, done, 4, kStamp), CardOutcome::Recorded);
    QCOMPARE(rows("f_order_no = 500036"),
             QString("500036|%1|00|11005|0|11005|%2|363|ONOFF,500036|%3|02|0|11005|0|%4|363|ONOFF")
                 .arg(a.tranKey, a.approvalNo, done.tranKey, done.approvalNo));
    QCOMPARE(GetCardBalance(*db_, 500036, {}), 0);
    CardRow approved;
    approved.kind = "00";
    approved.apprNo = a.approvalNo;
    approved.balance = tdb_->scalar("SELECT f_balance FROM q_credit_history_new WHERE f_service_gubun = '00'").toInt();
    QVERIFY(!CanCancelCardRow(approved));
  }

  // The vendor's refusal, a failed exchange, a charge the database did not take and no library.
  void outcomes() {
    CardResult r;
    fake_->setText("CardPay.code", "8035");
    fake_->setText("CardPay.message", "한도초과");
    QCOMPARE(CardPayment(*lib_, *db_, approval(-1, 11005), r, 3, kStamp), CardOutcome::Refused);
    QCOMPARE(r.message, QString("한도초과"));
    QCOMPARE(
        tdb_->scalar("SELECT CONCAT_WS('|', f_result_cd, f_result_msg, f_order_no) FROM q_card_err_log").toString(),
        QString("8035|한도초과|-1"));
    QCOMPARE(rows("true"), QString());

    fake_->clear();
    fake_->setResult("CardPay", 0);
    QCOMPARE(CardPayment(*lib_, *db_, approval(-1, 11005), r, 3, kStamp), CardOutcome::Failed);
    QCOMPARE(r.message, QString("통신 오류"));

    // Taken at the vendor, but the key does not fit its column: the approval number is still known.
    fake_->clear();
    fake_->setText("CardPay.key", QString(31, QLatin1Char('K')));
    QCOMPARE(CardPayment(*lib_, *db_, approval(-1, 11005), r, 3, kStamp), CardOutcome::NotRecorded);
    QCOMPARE(r.code, QString("0000"));
    QVERIFY(!r.approvalNo.isEmpty());

    TCardLib none(dir_.path(), "libnothere.so");
    QCOMPARE(CardPayment(none, *db_, approval(-1, 11005), r, 3, kStamp), CardOutcome::Failed);
    QCOMPARE(r.message, kCardLibraryMissingText);
  }

  // The record when the database fails around the procedure: an answer lost after the row was
  // stored, the look-up's answer lost too, the release of a prepared statement lost, a procedure
  // that dies or runs on past the read bound, a silent server, connects refused. The row is found
  // by its approval number and never recorded twice; "not recorded" only when it is absent, and
  // a look-up that cannot be made is RecordUnknown, never "not recorded".
  void recordUnderFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("rows");
    const int recorded = int(CardOutcome::Recorded), notRecorded = int(CardOutcome::NotRecorded),
              unknown = int(CardOutcome::RecordUnknown);
    QTest::newRow("no fault") << "" << recorded << 1;
    QTest::newRow("procedure's answer lost") << "procedure" << recorded << 1;
    QTest::newRow("procedure's and look-up's answers lost") << "procedure|look-up" << recorded << 1;
    QTest::newRow("procedure's answer lost, reconnect refused") << "procedure refusing" << unknown << 1;
    QTest::newRow("procedure's release lost") << "deallocate 0" << recorded << 1;
    QTest::newRow("procedure's answer and the next release lost") << "procedure|deallocate 0" << recorded << 1;
    QTest::newRow("procedure killed") << "killed" << notRecorded << 0;
    QTest::newRow("procedure slower than the read bound") << "slow" << recorded << 1;
    QTest::newRow("silent") << "silent" << unknown << 0;
    QTest::newRow("connects refused") << "refused" << unknown << 0;
  }
  void recordUnderFaults() {
    QFETCH(QString, fault);
    QFETCH(int, outcome);
    QFETCH(int, rows);
    const bool slow = fault == "slow";
    FaultTimeouts timeouts(slow ? WriteFault::SlowStatement : WriteFault::None);
    FaultProxy proxy(TestServer());
    DbConnection c("card through proxy");
    c.configure(0, proxy.target(tdb_->target()));
    QVERIFY(QueryScalar(c, "open", "SELECT 1").isValid());
    const QString procedure = "svr2_smartro_card_insert";
    const QString lookUp = "FROM q_credit_history_new";
    for (const QString &f : fault.split('|', Qt::SkipEmptyParts)) {
      if (f == "procedure") proxy.dropReply(procedure);
      if (f == "procedure refusing") proxy.dropReply(procedure, 1, 100);
      if (f == "look-up") proxy.dropReply(lookUp);
      if (f.startsWith("deallocate")) proxy.dropReply("^DEALLOCATE", 1, 0, f.section(' ', 1).toInt());
      if (f == "killed") QVERIFY(KillBackendOnce(*tdb_, "q_credit_history_new", "INSERT"));
      if (f == "slow") QVERIFY(SlowStatement(*tdb_, "q_credit_history_new", "INSERT", 3, 1));
      if (f == "silent") proxy.setSilent(true);
      if (f == "refused") {
        proxy.refuseConnects(100);
        proxy.closeAll();
      }
    }
    CardResult r;
    QElapsedTimer t;
    t.start();
    QCOMPARE(int(CardPayment(*lib_, c, approval(-1, 11005), r, 3, kStamp)), outcome);
    // Bounded: the read bound for the procedure, its session's end and the look-up, with a margin.
    QVERIFY2(t.elapsed() < (slow ? 7000 : 5000), qPrintable(QString::number(t.elapsed())));
    QCOMPARE(r.code, QString("0000"));
    QVERIFY(!r.approvalNo.isEmpty());
    proxy.setSilent(false);
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_credit_history_new WHERE f_appr_no = ?", {r.approvalNo}).toInt(),
             rows);
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_credit_history_new").toInt(), rows);
  }

  void vendorOfCompany() {
    QVERIFY(
        tdb_->exec("UPDATE q_init_val SET f_card_smilepay_id = ' SM001 ', f_vendor = 'SMARTRO', "
                   "f_card_app_fee = 3.3 WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    const CardVendor v = GetCardVendor(*db_, "1001", "100");
    QCOMPARE(v.terminalId, QString("SM001"));
    QCOMPARE(v.kind, 3);
    QCOMPARE(v.grpNo, 1);
    QCOMPARE(v.feeRate, 3.3);
    QVERIFY(tdb_->exec("UPDATE q_init_val SET f_card_smilepay_id = '' WHERE f_com_no = '1001'"));
    QCOMPARE(GetCardVendor(*db_, "1001", "100").terminalId, QString("-"));
    QCOMPARE(GetCardVendor(*db_, "1001", "100").kind, 0);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCardPayment)
#include "tst_card_payment.moc"
