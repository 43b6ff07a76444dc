// Coupons of the customer panel against the test database: which older orders count, the payout
// marking the oldest ones with the payout row recording what it marked, a payout that cannot be
// recorded marking nothing, the payout under faults (read back, never paid twice), and the note's
// scope prefix.
#include "core/db/query.h"
#include "orderpanels/logic/coupons.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kCust = 77001;

// Completed older orders of customer 77001 at 1001/100 (f_no, date, time, customer total, extra
// payment, payment), and orders that never count: another company's, one not completed, one
// already couponed, one before the since-date.
bool seed(TestDatabase &tdb) {
  struct Row {
    int no;
    const char *date, *time;
    int total, extra;
    const char *payment, *com, *status, *coupon;
  };
  const Row rows[] = {
      {9101, "2026-11-01", "10:00", 10000, 0, "00", "1001", "03", "00"},
      {9102, "2026-11-01", "09:00", 12000, 0, "01", "1001", "03", "00"},
      {9103, "2026-11-02", "08:00", 3000, 0, "00", "1001", "03", "00"},
      {9104, "2026-11-03", "08:00", 20000, 0, "00", "1001", "03", "00"},
      {9105, "2026-11-03", "08:00", 15000, 0, "01", "1001", "03", "00"},
      {9106, "2026-11-04", "11:00", 8000, 0, "00", "1001", "03", "00"},
      {9107, "2026-11-05", "11:00", 9000, 0, "00", "1001", "03", "00"},
      {9108, "2026-11-06", "11:00", 11000, 0, "00", "1001", "03", "00"},
      {9201, "2026-11-02", "08:00", 50000, 0, "00", "2001", "03", "00"},
      {9202, "2026-11-02", "08:00", 50000, 0, "00", "1001", "01", "00"},
      {9203, "2026-11-02", "08:00", 50000, 0, "00", "1001", "03", "01"},
      {9204, "2026-09-02", "08:00", 50000, 0, "00", "1001", "03", "00"},
  };
  for (const Row &r : rows)
    if (!tdb.exec("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_in_time, f_status, f_cust_no, "
                  "f_cust_tot_amt, f_tot_amt, f_ex_pay, f_payment, f_coupon_check, f_cust_group_cd, f_cust_group_code) "
                  "VALUES (?, ?, '100', ?, ?, ?, ?, ?, ?, ?, ?, ?, 5, 'G005')",
                  {r.no, r.com, r.date, r.time, r.status, kCust, r.total, r.total, r.extra, r.payment, r.coupon}))
      return false;
  return true;
}

CouponFilter filter() {
  CouponFilter f;
  f.custNo = kCust;
  f.groupCode = QStringLiteral("G005");
  f.groupNo = 5;
  f.comNo = QStringLiteral("1001");
  f.comsNo = QStringLiteral("100");
  f.since = QDate(2026, 10, 1);
  f.minAmount = 0;
  return f;
}

}  // namespace

class TstCoupons : public QObject {
  Q_OBJECT

 private slots:
  void calculation_data() {
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("payments");
    QTest::addColumn<int>("minAmount");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("amount");
    QTest::newRow("all eight") << 0 << 0 << 0 << 8 << qint64(88000);
    QTest::newRow("above 9,000 only") << 0 << 0 << 9000 << 5 << qint64(68000);
    QTest::newRow("not credit") << 0 << 1 << 0 << 6 << qint64(61000);
    QTest::newRow("credit") << 0 << 2 << 0 << 2 << qint64(27000);
    QTest::newRow("the group code") << 1 << 0 << 0 << 8 << qint64(88000);
    QTest::newRow("the group number") << 2 << 0 << 0 << 8 << qint64(88000);
  }
  void calculation() {
    QFETCH(int, scope);
    QFETCH(int, payments);
    QFETCH(int, minAmount);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seed(tdb));
    CouponFilter f = filter();
    f.scope = static_cast<CouponScope>(scope);
    f.payments = static_cast<CouponPayments>(payments);
    f.minAmount = minAmount;
    const std::optional<CouponOrders> o = CalculateCouponOrders(tdb.db(), f);
    QVERIFY(o);
    QTEST(o->count, "count");
    QTEST(o->amount, "amount");
  }

  // Paying 5 of the 8 marks the 5 oldest by date, time and number, and the payout row records
  // those 5 and their sum (not the 8 counted); a second payout takes the rest.
  void payoutMarksTheOldest() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seed(tdb));
    CouponPayout p;
    p.orders = 5;
    p.applied = p.processed = QDate(2026, 12, 14);
    p.appliedTime = QStringLiteral(" 09:30 ");
    p.processedTime = QStringLiteral("09:31");
    p.note = QStringLiteral("(소속그룹지급)계좌이체");
    p.paid = 5000;
    p.custName = QStringLiteral("김민수");
    p.userName = QStringLiteral("이번개");
    p.userId = QStringLiteral("bgadmin");
    const CouponPayoutResult r = PayCoupon(tdb.db(), filter(), p);
    QVERIFY(r.stored);
    QCOMPARE(r.marked.count, 5);
    QCOMPARE(
        tdb.scalar("SELECT STRING_AGG(f_no::text, ',' ORDER BY f_no) FROM q_process_hx WHERE f_coupon_check = '01' "
                   "AND f_no BETWEEN 9101 AND 9108")
            .toString(),
        QStringLiteral("9101,9102,9103,9104,9105"));
    QCOMPARE(
        tdb.scalar("SELECT CONCAT_WS('|', f_process_count, f_order_amt, f_process_amt, f_time, f_user_nm, f_gubun) "
                   "FROM q_cust_acc_h WHERE f_cust_no = ?",
                   {kCust})
            .toString(),
        QStringLiteral("5|60000|5000|09:30|이번개(bgadmin)|01"));
    p.orders = 10;
    QCOMPARE(PayCoupon(tdb.db(), filter(), p).marked.count, 3);
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_cust_acc_h WHERE f_cust_no = ?", {kCust}).toInt(), 2);
  }

  // A payout row that cannot be written leaves every order as it was.
  void failedPayoutMarksNothing() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seed(tdb));
    QVERIFY(tdb.exec("ALTER TABLE q_cust_acc_h ADD CONSTRAINT no_payouts CHECK (f_process_amt < 0)"));
    CouponPayout p;
    p.orders = 3;
    p.paid = 1000;
    QVERIFY(!PayCoupon(tdb.db(), filter(), p).stored);
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_process_hx WHERE f_coupon_check = '01'").toInt(), 1);  // 9203 only
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_cust_acc_h").toInt(), 0);
  }

  // The payout of the 3 oldest orders under each fault: the reply of its marking, of its row or of
  // its COMMIT lost, the release of each prepared statement lost, the COMMIT slower than the read
  // bound, a silent server, connects refused. What is stored and what is reported agree; a payout
  // left unknown is looked up by the next press and never paid a second time.
  void payoutUnderFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("stored");  // the 3 orders marked with one payout row
    const int stored = int(CouponPayoutOutcome::Stored), unreachable = int(CouponPayoutOutcome::Unreachable);
    QTest::newRow("no fault") << "" << stored << true;
    QTest::newRow("marking's reply lost") << "UPDATE q_process_hx" << stored << true;
    QTest::newRow("row's reply lost") << "INSERT INTO q_cust_acc_h" << stored << true;
    QTest::newRow("commit's reply lost") << "^COMMIT" << stored << true;
    QTest::newRow("commit's reply lost, no reconnect") << "^COMMIT refusing" << unreachable << true;
    // The prepared statements are released in this order: the choice of the orders, the marking, the row.
    QTest::newRow("choice's release lost") << "deallocate 0" << stored << true;
    QTest::newRow("marking's release lost") << "deallocate 1" << stored << true;
    QTest::newRow("row's release lost") << "deallocate 2" << stored << true;
    QTest::newRow("slow commit") << "slow commit" << stored << true;
    QTest::newRow("silent") << "silent" << unreachable << false;
    QTest::newRow("connects refused") << "refused" << unreachable << false;
  }
  void payoutUnderFaults() {
    QFETCH(QString, fault);
    QFETCH(int, outcome);
    QFETCH(bool, stored);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seed(tdb));
    const bool slow = fault == "slow commit";
    FaultTimeouts timeouts(slow ? WriteFault::SlowCommit : WriteFault::None);
    FaultProxy proxy(TestServer());
    DbConnection c("coupons through proxy");
    c.configure(0, proxy.target(tdb.target()));
    QVERIFY(QueryScalar(c, "open", "SELECT 1").isValid());
    if (fault == "^COMMIT refusing")
      proxy.dropReply("^COMMIT", 1, 1);
    else if (fault.startsWith("deallocate"))
      proxy.dropReply("^DEALLOCATE", 1, 0, fault.section(' ', 1).toInt());
    else if (slow)
      QVERIFY(SlowCommitOnce(tdb, "q_cust_acc_h", kSlowCommitSeconds));
    else if (fault == "silent")
      proxy.setSilent(true);
    else if (fault == "refused") {
      proxy.refuseConnects(100);
      proxy.closeAll();
    } else if (!fault.isEmpty())
      proxy.dropReply(fault);
    CouponPayout p;
    p.orders = 3;
    p.applied = p.processed = QDate(2026, 12, 14);
    p.appliedTime = QStringLiteral("09:30");
    p.processedTime = QStringLiteral("09:31");
    p.paid = 3000;
    p.userName = QStringLiteral("이번개");
    p.userId = QStringLiteral("bgadmin");
    QElapsedTimer t;
    t.start();
    const CouponPayoutResult r = PayCoupon(c, filter(), p);
    QVERIFY2(t.elapsed() < (slow ? 8000 : 6000), qPrintable(QString::number(t.elapsed())));
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.stored, outcome == int(CouponPayoutOutcome::Stored));
    if (r.stored) QCOMPARE(r.marked.count, 3);
    const QString marked =
        "SELECT STRING_AGG(f_no::text, ',' ORDER BY f_no) FROM q_process_hx WHERE "
        "f_coupon_check = '01' AND f_no BETWEEN 9101 AND 9108";
    const QString payouts = "SELECT STRING_AGG(CONCAT_WS('|', f_process_count, f_order_amt), ',') FROM q_cust_acc_h";
    const auto checkStored = [&] {
      QCOMPARE(tdb.scalar(marked).toString(), stored ? QString("9101,9102,9103") : QString());
      QCOMPARE(tdb.scalar(payouts).toString(), stored ? QString("3|25000") : QString());
    };
    checkStored();
    // Unknown only when its COMMIT went out: then it is held for the next press.
    QCOMPARE(r.held.has_value(), outcome == int(CouponPayoutOutcome::Unreachable) && stored);

    if (r.stored) return;
    // Pressed again once the database answers: the held payout is found stored and not paid again;
    // one that stored nothing is paid now.
    proxy.setSilent(false);
    proxy.refuseConnects(0);
    const CouponPayoutResult again = PayCoupon(c, filter(), p, r.held ? &*r.held : nullptr);
    QCOMPARE(int(again.outcome), int(CouponPayoutOutcome::Stored));
    QCOMPARE(again.marked.count, 3);
    stored = true;
    checkStored();
  }

  // A held payout found not stored is paid as the operator asks now; one found stored after the
  // orders were paid meanwhile is not paid again.
  void heldPayoutNotStored() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seed(tdb));
    CouponPayout p;
    p.orders = 2;
    p.paid = 2000;
    HeldCouponPayout held{filter(), p, {9102, 9101}, {2, 22000}};
    const CouponPayoutResult r = PayCoupon(tdb.db(), filter(), p, &held);
    QCOMPARE(int(r.outcome), int(CouponPayoutOutcome::Stored));
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_cust_acc_h").toInt(), 1);
    // The same payout held once more (as if its answer had been lost): found, not paid again.
    const CouponPayoutResult again = PayCoupon(tdb.db(), filter(), p, &held);
    QCOMPARE(int(again.outcome), int(CouponPayoutOutcome::Stored));
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_cust_acc_h").toInt(), 1);
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_process_hx WHERE f_coupon_check = '01'").toInt(), 3);  // 9203 too
    // Every order paid: nothing to pay.
    QVERIFY(tdb.exec("UPDATE q_process_hx SET f_coupon_check = '01'"));
    QCOMPARE(int(PayCoupon(tdb.db(), filter(), p).outcome), int(CouponPayoutOutcome::NothingToPay));
  }

  void notePrefix_data() {
    QTest::addColumn<QStringList>("scopes");
    QTest::addColumn<QString>("note");
    QTest::newRow("group") << QStringList{"1"} << "(소속그룹지급)이체";
    QTest::newRow("group, then all, then group: one prefix") << QStringList{"1", "2", "1"} << "(소속그룹지급)이체";
    QTest::newRow("group then all") << QStringList{"1", "2"} << "(소속그룹전체지급)이체";
    QTest::newRow("back to the customer") << QStringList{"2", "0"} << "이체";
  }
  void notePrefix() {
    QFETCH(QStringList, scopes);
    QString note = QStringLiteral("이체");
    for (const QString &s : scopes) note = CouponNoteForScope(note, static_cast<CouponScope>(s.toInt()));
    QTEST(note, "note");
  }

  void defaults() {
    QCOMPARE(CouponSinceDate(QDate(2026, 12, 14), 0), QDate(2025, 12, 14));
    QCOMPARE(CouponSinceDate(QDate(2026, 12, 14), 3), QDate(2026, 9, 14));
    QCOMPARE(CouponMinAmount(0), 4000);
    QCOMPARE(CouponMinAmount(5000), 5000);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCoupons)
#include "tst_coupons.moc"
