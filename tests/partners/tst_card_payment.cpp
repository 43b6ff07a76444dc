// Card approval and cancellation through the two vendors' libraries (the scripted fakes), with the
// rows the vendors' procedures record, and the card balance of an order: an unsaved order's rows
// under one key and given the order's number by the save, the 27 values of the recording procedure
// in their order, the cancellation marking its approval so that it is not offered again, refusals,
// failed exchanges (no library, no reply in time) and the ONOFF failure log with the card masked;
// the record under faults, read back by its approval number and transaction id when the
// procedure's answer was lost and recorded once more when absent; no card digit in the trace.
#include "core/app_context.h"
#include "core/db/connection.h"
#include "core/db/query.h"
#include "core/db/sql_trace.h"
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
const int kSmartro = 3, kOnoff = 4;

CardRequest approval(int orderNo, int amount) {
  CardRequest r;
  r.merchantId = "MID0001234567";
  r.orderNo = orderNo;
  r.orderGrpNo = 1;
  r.orderComNo = "1001";
  r.orderComsNo = "100";
  r.cardGrpNo = 1;
  r.cardComNo = "1002";
  r.cardComsNo = "100";
  r.ownGrpNo = 1;
  r.ownComNo = "1001";
  r.ownComsNo = "100";
  r.userId = "bgorder";
  r.userNo = "101";
  r.userName = "김접수";
  r.cardNo = "1234567890123456";
  r.instalment = "00";
  r.expiryYear = "25";
  r.expiryMonth = "03";
  r.amount = amount;
  r.buyerName = "홍길동";
  r.buyerPhone = "01012345678";
  r.agencyFee = CardAgencyFee(amount, 3.3);
  return r;
}

CardRequest cancellationOf(const CardResult &a, int orderNo, int amount) {
  CardRequest c = approval(orderNo, amount);
  c.cancel = 1;
  c.cardNo.clear();
  c.expiryYear.clear();
  c.expiryMonth.clear();
  c.approvalNo = a.approvalNo;
  c.terminalId = a.tid;
  c.seqNo = a.tranKey;
  c.cancelDate = "20261214";
  return c;
}

// Every traced statement's text.
class TraceLines : public SqlTraceSink {
 public:
  TraceLines() : previous_(SetSqlTraceSink(this)) { App().SqlMonitorOn = true; }
  ~TraceLines() override {
    SetSqlTraceSink(previous_);
    App().SqlMonitorOn = false;
  }
  void AppendTraceLines(const QStringList &lines) override { text += lines.join('\n') + '\n'; }
  QString text;

 private:
  SqlTraceSink *previous_;
};

}  // namespace

class TstCardPayment : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<DbConnection> db_;
  QTemporaryDir dir_;
  std::unique_ptr<FakeLibrary> smartro_, onoff_;

  QString rows(const QString &where) {
    return tdb_
        ->scalar(
            "SELECT STRING_AGG(CONCAT_WS('|', f_order_no, TRIM(f_tmp_key), f_service_gubun, f_in_amt, "
            "f_out_amt, f_balance, TRIM(f_appr_no), f_card_fee, TRIM(f_vender)), ',' ORDER BY f_no) "
            "FROM q_credit_history_new WHERE " +
            where)
        .toString();
  }
  CardOutcome pay(CardRequest r, CardResult &result, int kind, const QString &rowKey = {}) {
    return CardPayment(dir_.path(), *db_, r, result, kind, kStamp, rowKey);
  }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    if (!tdb_->isValid()) QSKIP("no test database");
    db_ = std::make_unique<DbConnection>("card");
    QVERIFY(SetDBConnection(0, *db_));
    CardVendorConfig() = CardVendorSettings{};
    CardVendorConfig().smartroAddress = "127.0.0.1";
    smartro_ = std::make_unique<FakeLibrary>(QStringLiteral(DRAV2_FAKE_SMARTRO), dir_.path(), kDefaultSmartroLibrary);
    onoff_ = std::make_unique<FakeLibrary>(QStringLiteral(DRAV2_FAKE_ONOFF), dir_.path(), kDefaultOnoffLibrary);
    QVERIFY(smartro_->ready());
    QVERIFY(onoff_->ready());
  }
  void cleanup() {
    smartro_.reset();
    onoff_.reset();
    QFile::remove(dir_.path() + "/" + kDefaultSmartroLibrary);
    QFile::remove(dir_.path() + "/" + kDefaultOnoffLibrary);
    CardVendorConfig() = CardVendorSettings{};
    db_.reset();
    tdb_.reset();
  }

  // Two SMARTRO approvals of an unsaved order stay under the first one's transaction key; the save's
  // link gives them the order's number; the balance reads by key before and by number after. A
  // saved order's payment has no card key. The card number and expiry are wiped from the request.
  void unsavedOrderRows() {
    CardResult first, second;
    CardRequest r = approval(-1, 11005);
    QCOMPARE(CardPayment(dir_.path(), *db_, r, first, kSmartro, kStamp), CardOutcome::Recorded);
    QVERIFY(r.cardNo.isEmpty() && r.expiryYear.isEmpty() && r.expiryMonth.isEmpty());
    QCOMPARE(first.code, QString("0000"));
    QCOMPARE(first.amount, 11005);
    QCOMPARE(first.vat, 1000);
    QCOMPARE(first.tranKey.size(), 30);
    QVERIFY(first.tranKey.endsWith("1001101000000"));
    QCOMPARE(first.date, QString("2026-12-14"));
    QCOMPARE(first.time, QString("09:30:05"));
    QCOMPARE(pay(approval(-1, 5000), second, kSmartro, first.tranKey), CardOutcome::Recorded);
    QCOMPARE(second.tranKey, first.tranKey);
    int count = 0;
    QCOMPARE(GetCardBalance(*db_, 0, first.tranKey, &count), 16005);
    QCOMPARE(count, 2);
    QVERIFY(
        tdb_->exec("UPDATE q_credit_history_new SET f_order_no = 500036 WHERE f_tmp_key = ? AND f_com_no = "
                   "'1001' AND f_coms_no = '100'",
                   {first.tranKey}));
    QCOMPARE(rows("f_order_no = 500036"),
             QString("500036|%1|00|11005|0|0|%2|363|SMARTRO,500036|%1|00|5000|0|0|%3|165|SMARTRO")
                 .arg(first.tranKey, first.approvalNo, second.approvalNo));
    QCOMPARE(GetCardBalance(*db_, 500036, {}), 16005);
    QCOMPARE(GetCardBalance(*db_, 0, first.tranKey), 0);  // no rows without a number left

    CardResult saved;
    QCOMPARE(pay(approval(500036, 1000), saved, kSmartro), CardOutcome::Recorded);
    QCOMPARE(saved.tranKey, QString());
  }

  // The recording procedure gets the 27 values in its order: an approval of an unsaved order through
  // SMARTRO (key cut to 10, temporary-key flag 1, fee flag 1 for another company's terminal) and a
  // cancellation of a saved one through ONOFF.
  void procedureValues() {
    QVERIFY(tdb_->exec("CREATE TABLE card_args (f_proc varchar(40), f_args text)"));
    const QString params =
        "a1 integer, a2 integer, a3 varchar, a4 varchar, a5 integer, a6 varchar, a7 varchar, a8 integer, "
        "a9 varchar, a10 varchar, a11 varchar, a12 varchar, a13 varchar, a14 %1, a15 integer, a16 %2, "
        "a17 varchar, a18 varchar, a19 varchar, a20 varchar, a21 varchar, a22 integer, a23 integer, "
        "a24 integer, a25 integer, a26 integer, a27 varchar";
    const QString body =
        "RETURNS TABLE (f_no integer) LANGUAGE sql AS $$ INSERT INTO card_args VALUES ('%1', CONCAT_WS('|', a1, "
        "a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, "
        "a24, a25, a26, a27)) RETURNING 1 $$";
    QVERIFY(tdb_->exec("DROP FUNCTION svr2_smartro_card_insert"));
    QVERIFY(tdb_->exec("DROP FUNCTION svr2_onoff_card_insert_cancel"));
    QVERIFY(tdb_->exec("CREATE FUNCTION svr2_smartro_card_insert(" + params.arg("varchar", "integer") + ") " +
                       body.arg("smartro")));
    QVERIFY(tdb_->exec("CREATE FUNCTION svr2_onoff_card_insert_cancel(" + params.arg("integer", "varchar") + ") " +
                       body.arg("onoff cancel")));
    CardResult a, c;
    QCOMPARE(pay(approval(-1, 10000), a, kSmartro), CardOutcome::Recorded);
    // The history text is cut to 50 bytes of code page 949.
    const QString text = "[카드승인]카드결제금액(1001-100->1002-100)수수료33";
    QCOMPARE(tdb_->scalar("SELECT f_args FROM card_args WHERE f_proc = 'smartro'").toString(),
             QString("-1|1|1001|100|1|1002|100|1|1001|100|101|bgorder|김접수|MID0001234|1|1|20261214093005|%1|%2|"
                     "%3|%3|0|10000|0|330|9670|%4")
                 .arg(a.approvalNo, a.tid, a.tranKey, text));
    CardResult approved;
    approved.approvalNo = "B0000009";
    approved.tid = "MID0001234567";
    approved.tranKey = "SEQ00000009";
    CardRequest cancel = cancellationOf(approved, 500036, 10000);
    cancel.cardComNo = "1001";  // own terminal: no fee flag
    QCOMPARE(CardPayment(dir_.path(), *db_, cancel, c, kOnoff, kStamp), CardOutcome::Recorded);
    QCOMPARE(tdb_->scalar("SELECT f_args FROM card_args WHERE f_proc = 'onoff cancel'").toString(),
             QString("500036|1|1001|100|1|1001|100|1|1001|100|101|bgorder|김접수|0|0|20261214093005|B0000009|"
                     "B0000009|MID0001234567|SEQ00000009|SEQ00000009|1|0|10000|330|9670|"
                     "[카드승인취소]카드결제금액(1001-100->1001-100)수수"));
    QVERIFY(onoff_->log().contains("ApprovalCancel|MID0001234567|1|10000|SEQ00000009|B0000009|20261214"));
  }

  // A cancellation adds its "02" row under the order, brings the balance down and marks the
  // approval, which is then no longer offered "승인취소"; the SMARTRO request is a "6400" with the
  // approval's transaction id.
  void cancellation_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("SMARTRO") << kSmartro;
    QTest::newRow("ONOFF") << kOnoff;
  }
  void cancellation() {
    QFETCH(int, kind);
    CardResult a, done;
    QCOMPARE(pay(approval(500036, 11005), a, kind), CardOutcome::Recorded);
    QCOMPARE(pay(cancellationOf(a, 500036, 11005), done, kind), CardOutcome::Recorded);
    const QString vendor = kind == kSmartro ? "SMARTRO" : "ONOFF";
    const QString cancelledNo = kind == kSmartro ? done.approvalNo : a.approvalNo;
    const QString key = kind == kSmartro ? QString() : a.tranKey;
    QCOMPARE(rows("f_order_no = 500036"),
             QString("500036|%1|00|11005|0|11005|%2|363|%3,500036|%1|02|0|11005|0|%4|363|%3")
                 .arg(key, a.approvalNo, vendor, cancelledNo));
    QCOMPARE(GetCardBalance(*db_, 500036, {}), 0);
    CardRow approved;
    approved.kind = "00";
    approved.apprNo = a.approvalNo;
    approved.balance = tdb_->scalar("SELECT f_balance FROM q_credit_history_new WHERE f_service_gubun = '00'").toInt();
    QVERIFY(!CanCancelCardRow(approved));
    if (kind == kSmartro) {
      const QString request = smartro_->log().last().section('|', 4);
      QVERIFY(request.startsWith("06986400"));
      QCOMPARE(request.mid(4 + 4 + 4 + 100 + 10 + 10 + 6 + 14 + 30 + 20 + 48 + 2 + 40 + 2 + 3 + 12 + 12 + 12 + 1 + 13 +
                               16 + 12 + 15 + 8 + 12,
                           30),
               a.tid.leftJustified(30, ' '));
    }
  }

  // Refusals, failed exchanges and a charge the database did not take.
  void outcomes() {
    CardResult r;
    smartro_->setText("Smartro.code", "1001");
    smartro_->setText("Smartro.message", "한도초과");
    QCOMPARE(pay(approval(-1, 11005), r, kSmartro), CardOutcome::Refused);
    QCOMPARE(r.message, QString("한도초과"));
    QCOMPARE(rows("true"), QString());

    smartro_->clear();
    smartro_->setResult("Exchange", 0);
    QCOMPARE(pay(approval(-1, 11005), r, kSmartro), CardOutcome::Failed);
    QCOMPARE(r.message, QString("VAN사와 통신실패"));

    // A library that never answers: the gateway's time-out and its grace, not longer.
    smartro_->clear();
    smartro_->setResult("Exchange.delayMs", 3000);
    CardVendorConfig().smartroTimeoutMs = 200;
    QElapsedTimer t;
    t.start();
    QCOMPARE(pay(approval(-1, 11005), r, kSmartro), CardOutcome::Failed);
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(r.message, QString("VAN사와 통신실패"));
    QVERIFY(smartro_->log().first().startsWith("Exchange|127.0.0.1|50101|200|0698"));
    smartro_->setResult("Exchange.delayMs", 0);  // the abandoned exchange ends
    QTest::qWait(100);

    // A vendor kind of neither: nothing is called.
    QCOMPARE(pay(approval(-1, 11005), r, 0), CardOutcome::Failed);

    // Taken at the vendor, but the approval number does not fit its column: the row is refused.
    onoff_->setText("Onoff.approval", QString(20, QLatin1Char('9')));
    QCOMPARE(pay(approval(-1, 11005), r, kOnoff), CardOutcome::NotRecorded);
    QCOMPARE(r.code, QString("0000"));
    QCOMPARE(rows("true"), QString());
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_card_err_log").toInt(), 0);
  }

  void missingLibraries() {
    CardResult r;
    const QDir dir(dir_.path());
    for (const QString &name : {kDefaultSmartroLibrary, kDefaultOnoffLibrary})
      QVERIFY(QFile::rename(dir.filePath(name), dir.filePath(name + ".away")));
    QCOMPARE(pay(approval(-1, 11005), r, kSmartro), CardOutcome::Failed);
    QCOMPARE(r.message, QString("VAN사와 통신실패"));
    QCOMPARE(pay(approval(-1, 11005), r, kOnoff), CardOutcome::Refused);
    QVERIFY(r.message.startsWith("카드승인실패\r\n"));
    QVERIFY(!SendCardReceiptMail(dir_.path(), "보낸이", "SEQ1", "a@b.kr"));
    QCOMPARE(rows("true"), QString());
    for (const QString &name : {kDefaultSmartroLibrary, kDefaultOnoffLibrary})
      QVERIFY(QFile::rename(dir.filePath(name + ".away"), dir.filePath(name)));
  }

  // ONOFF: the supply value and VAT of the amount, the receipt mail once for an address with "@",
  // and a failed call logged with the card masked.
  void onoffCalls() {
    CardResult r;
    CardRequest a = approval(-1, 10000);
    a.email = "kim@example.kr";
    a.orderComName = "접수회사";
    QCOMPARE(pay(a, r, kOnoff), CardOutcome::Recorded);
    QCOMPARE(r.vat, 910);
    QCOMPARE(r.tid, QString("MID0001234567"));
    QCOMPARE(onoff_->log(), QStringList({"CardApproval|MID0001234567|16|4|10000|9090|0|910|00|홍길동|01012345678|",
                                         "SendMail|접수회사|" + r.tranKey + "|kim@example.kr"}));
    onoff_->clear();
    QCOMPARE(pay(approval(-1, 10000), r, kOnoff), CardOutcome::Recorded);
    QCOMPARE(onoff_->log().filter("SendMail").size(), 0);

    onoff_->setResult("CardApproval", 0);
    onoff_->setText("Onoff.code", "E101");
    onoff_->setText("Onoff.message", "카드번호 오류");
    QCOMPARE(pay(approval(-1, 10000), r, kOnoff), CardOutcome::Failed);
    QCOMPARE(r.message, QString("카드승인실패\r\n카드번호 오류"));
    QCOMPARE(
        tdb_->scalar(
                "SELECT CONCAT_WS('|', TRIM(f_com_no), TRIM(f_coms_no), TRIM(f_in_date), TRIM(f_in_time), f_cardnum, "
                "f_user_nm, f_user_hp, f_cancel, f_err_code, f_err_msg) FROM q_card_err_log")
            .toString(),
        QString("1001|100|2026-12-14|09:30:05|1234-****-****-3456|홍길동|01012345678|0|E101|카드번호 오류"));
    onoff_->setResult("ApprovalCancel", 0);
    QCOMPARE(pay(cancellationOf(r, 500036, 10000), r, kOnoff), CardOutcome::Failed);
    QVERIFY(r.message.startsWith("카드취소실패\r\n"));
  }

  // The trace shows the SMARTRO exchange with the card masked, and nothing of the card elsewhere.
  void traceHoldsNoCard() {
    TraceLines trace;
    CardResult r;
    QCOMPARE(pay(approval(-1, 10000), r, kSmartro), CardOutcome::Recorded);
    onoff_->setResult("CardApproval", 0);
    QCOMPARE(pay(approval(-1, 10000), r, kOnoff), CardOutcome::Failed);
    QVERIFY(trace.text.contains("Card Receive"));
    QVERIFY(trace.text.contains("1234-****-****-3456"));
    QVERIFY(trace.text.contains("Card Insert"));
    for (const char *secret : {"567890", "=2503", "12345678"}) QVERIFY2(!trace.text.contains(secret), secret);
  }

  // The record when the database fails around the procedure: an answer lost after the row was
  // stored, the look-up's answer lost too, the release of a prepared statement lost, a procedure
  // that dies (recorded once more) or runs on past the read bound, a silent server, connects
  // refused. The row is found by its approval number and transaction id and never recorded twice;
  // a look-up that cannot be made is RecordUnknown, never "not recorded".
  void recordUnderFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("rows");
    const int recorded = int(CardOutcome::Recorded), unknown = int(CardOutcome::RecordUnknown);
    QTest::newRow("no fault") << "" << recorded << 1;
    QTest::newRow("procedure's answer lost") << "procedure" << recorded << 1;
    QTest::newRow("procedure's and look-up's answers lost") << "procedure|look-up" << recorded << 1;
    QTest::newRow("procedure's answer lost, reconnect refused") << "procedure refusing" << unknown << 1;
    QTest::newRow("procedure's release lost") << "deallocate 0" << recorded << 1;
    QTest::newRow("procedure's answer and the next release lost") << "procedure|deallocate 0" << recorded << 1;
    QTest::newRow("procedure killed: recorded once more") << "killed" << recorded << 1;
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
    CardRequest request = approval(-1, 11005);
    QElapsedTimer t;
    t.start();
    QCOMPARE(int(CardPayment(dir_.path(), c, request, r, kSmartro, kStamp)), outcome);
    // Bounded: the read bound for the procedure, its session's end, the look-up and the second
    // recording, with a margin.
    QVERIFY2(t.elapsed() < (slow ? 7000 : 6000), qPrintable(QString::number(t.elapsed())));
    QCOMPARE(r.code, QString("0000"));
    QVERIFY(!r.approvalNo.isEmpty());
    proxy.setSilent(false);
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_credit_history_new WHERE f_appr_no = ?", {r.approvalNo}).toInt(),
             rows);
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_credit_history_new").toInt(), rows);
  }

  // The vendor kind from the company's settings row; the balance without order or key reads nothing.
  void vendorOfCompany_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("terminalId");
    QTest::newRow("SMARTRO") << " SM001 "
                             << "SMARTRO" << 3 << "SM001";
    QTest::newRow("lower case is ONOFF") << "SM001"
                                         << "smartro" << 4 << "SM001";
    QTest::newRow("ONOFF") << "ON001"
                           << "ONOFF" << 4 << "ON001";
    QTest::newRow("blank key") << "  "
                               << "SMARTRO" << 0 << "-";
  }
  void vendorOfCompany() {
    QFETCH(QString, key);
    QFETCH(QString, vendor);
    QFETCH(int, kind);
    QFETCH(QString, terminalId);
    QVERIFY(
        tdb_->exec("UPDATE q_init_val SET f_card_smilepay_id = ?, f_vendor = ?, f_card_app_fee = 3.3 "
                   "WHERE f_com_no = '1001' AND f_coms_no = '100'",
                   {key, vendor}));
    const CardVendor v = GetCardVendor(*db_, "1001", "100");
    QCOMPARE(v.terminalId, terminalId);
    QCOMPARE(v.kind, kind);
    QCOMPARE(v.feeRate, kind ? 3.3 : 0.0);
    TraceLines trace;
    int count = 5;
    QCOMPARE(GetCardBalance(*db_, 0, "", &count), 0);
    QCOMPARE(count, 0);
    QCOMPARE(trace.text, QString());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCardPayment)
#include "tst_card_payment.moc"
