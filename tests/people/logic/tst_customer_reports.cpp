// The customer window's reports without widgets, over one branch's customers and completed orders:
// the discount figures (a rate and a fixed amount, the per-order discount), "일반" leaving out the
// members of a managed group and dormant customers, "그룹" counting the manager's whole group code,
// the payment filter, a typed name bound as a prefix; the new customers with their totals by
// payment kind; the orders whose discount rate differs from the customer's current one.
#include "core/db/result_rows.h"
#include "people/logic/customer_reports.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const QDate kFrom(2024, 5, 1), kTo(2024, 5, 31);

struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_reports")};
  Fixture() {
    SetDBConnection(0, db);
    tdb.exec(QStringLiteral(
        "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_name, f_group_code,"
        " f_group_cd, f_group_level, f_groups_cd, f_live, f_in_date, F_payment_cd, F_int_YN, F_dc_rate, F_dc_min_amt,"
        " F_dc_amt, F_coupon_min, f_coupon_unit) VALUES"
        " (7, '7001', '100', 30001, '할인상사', '김', '', 0, 0, 0, '1', '2024-05-02', '00', '00', 10, 20000, 1000, 0, "
        "0),"
        " (7, '7001', '100', 30002, '정액상사', '이', '', 0, 0, 0, '1', '2024-04-01', '01', '01', 3000, 0, 0, 0, 0),"
        " (7, '7001', '100', 30003, '그룹원', '박', 'G1', 11, 2, 1, '1', '2024-05-03', '01', '00', 5, 0, 0, 0, 0),"
        " (7, '7001', '100', 30004, '그룹장', '최', 'G1', 11, 1, 1, '1', '2024-04-01', '01', '00', 5, 0, 0, 0, 0),"
        " (7, '7001', '100', 30005, '할인없음', '정', '', 0, 0, 0, '1', '2024-05-04', '01', '00', 0, 0, 0, 0, 0),"
        " (7, '7001', '100', 30006, '휴면상사', '강', '', 0, 0, 0, '0', '2024-04-01', '00', '00', 7, 0, 0, 0, 0),"
        " (7, '7001', '100', 30007, '쿠폰상사', '조', 'G2', 12, 1, 1, '1', '2024-04-01', '00', '00', 0, 0, 0, 0, "
        "500)"));
    tdb.exec(
        QStringLiteral("INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm, f_group_level,"
                       " f_groups_cd, f_mst_no, f_mst_nm) VALUES"
                       " ('7001', '100', 11, 'G1', '관리그룹', 1, 1, 30004, '그룹장'),"
                       " ('7001', '100', 12, 'G2', '무관리그룹', 1, 1, 0, '')"));
    // 30001: five orders, 200,000 won, three of them at 20,000 or more; one cash order in April
    // outside the period; one recorded at rate 5 (the customer is at 10 now).
    tdb.exec(QStringLiteral(
        "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_e_time, f_status, f_cust_no, f_cust_nm,"
        " f_payment, f_tot_amt, f_cust_tot_amt, f_ext_amt, f_cust_group_code) VALUES"
        " (8001, '7001', '100', '2024-05-02', '10:00', '03', 30001, '할인상사', '01', 100000, 100000, 10, ''),"
        " (8002, '7001', '100', '2024-05-03', '10:00', '03', 30001, '할인상사', '01', 50000, 50000, 10, ''),"
        " (8003, '7001', '100', '2024-05-04', '10:00', '03', 30001, '할인상사', '00', 20000, 20000, 5, ''),"
        " (8004, '7001', '100', '2024-05-05', '10:00', '03', 30001, '할인상사', '01', 15000, 15000, 10, ''),"
        " (8005, '7001', '100', '2024-05-06', '10:00', '03', 30001, '할인상사', '01', 15000, 15000, 10, ''),"
        " (8006, '7001', '100', '2024-04-30', '10:00', '03', 30001, '할인상사', '00', 99000, 99000, 10, ''),"
        " (8007, '7001', '100', '2024-05-07', '10:00', '01', 30001, '할인상사', '01', 7000, 7000, 10, ''),"
        " (8011, '7001', '100', '2024-05-02', '10:00', '03', 30002, '정액상사', '01', 5000, 5000, 3000, ''),"
        " (8021, '7001', '100', '2024-05-02', '10:00', '03', 30003, '그룹원', '01', 10000, 10000, 5, 'G1'),"
        " (8022, '7001', '100', '2024-05-03', '10:00', '03', 30003, '그룹원', '01', 10000, 10000, 5, 'G1'),"
        " (8023, '7001', '100', '2024-05-03', '10:00', '03', 30004, '그룹장', '01', 10000, 10000, 5, 'G1'),"
        " (8031, '7001', '100', '2024-05-03', '10:00', '03', 30005, '할인없음', '01', 3000, 3000, 0, '')"));
  }
  ListRows read(const ListStatement &s) {
    ListRows rows(s.fields);
    const int n = ReadResultRows(db, s.label, s.sql, s.values, [&rows](const ResultRow &r) {
      rows.append(r.values());
      return true;
    });
    if (n < 0) qWarning() << "statement failed:" << s.sql;
    return rows;
  }
  QStringList custNos(const ListRows &rows) {
    QStringList out;
    for (int i = 0; i < rows.size(); ++i) out << rows.text(i, QStringLiteral("f_cust_no"));
    return out;
  }
  ReportScope scope(const QString &name = {}) {
    return {QStringLiteral("7001"), QStringLiteral("100"), kFrom, kTo, name};
  }
};

}  // namespace

class TestCustomerReports : public QObject {
  Q_OBJECT
 private slots:
  void discountFigures() {
    const DiscountFigures rate = DiscountFiguresOf(200000, 10, 3, 1000);
    QCOMPARE(rate.dcAmount, 20000.0);
    QCOMPARE(rate.dcTotal, 180000.0);
    QCOMPARE(rate.perOrder, 3000.0);
    QCOMPARE(rate.discount, 23000.0);
    QCOMPARE(DiscountFiguresOf(200000, 3000, 0, 0).dcAmount, 3000.0);
    QCOMPARE(DiscountFiguresOf(0, 3000, 0, 0).dcAmount, 3000.0);
    QCOMPARE(DiscountFiguresOf(12345, 299, 0, 0).dcAmount, 12345 * 2.99);
  }

  void discountCustomers() {
    Fixture f;
    DiscountReportRequest r{.scope = f.scope()};
    ListRows rows = f.read(DiscountReportStatement(r, f.db.dialect()));
    // Not 30003 (a managed group's member), 30004 (a manager), 30005 (no terms), 30006 (dormant);
    // 30007 is in a group without a manager. Sorted by company name.
    QCOMPARE(f.custNos(rows), (QStringList{"30002", "30007", "30001"}));
    const int a = 2;
    QCOMPARE(rows.value(a, "f_01").toInt(), 5);
    QCOMPARE(qRound64(rows.value(a, "f_02").toDouble()), 200000);
    QCOMPARE(rows.value(a, "f_03").toInt(), 3);
    const DiscountFigures fa = DiscountFiguresOf(rows, a);
    QCOMPARE(fa.dcAmount, 20000.0);
    QCOMPARE(fa.perOrder, 3000.0);
    QCOMPARE(DiscountFiguresOf(rows, 0).dcAmount, 3000.0);
    const DiscountTotals t = DiscountTotalsOf(rows);
    QCOMPARE(t.rows, 3);
    QCOMPARE(t.orders, 6.0);
    QCOMPARE(t.used, 205000.0);
    QCOMPARE(t.figures.dcAmount, 23000.0);
    QCOMPARE(t.figures.discount, 26000.0);
    const DiscountTotals one = DiscountRowTotals(rows, a, t.rows);
    QCOMPARE(one.rows, 3);
    QCOMPARE(one.used, 200000.0);

    // Cash orders only: one of 30001's.
    r.payment = DiscountPayment::Cash;
    rows = f.read(DiscountReportStatement(r, f.db.dialect()));
    QCOMPARE(rows.value(2, "f_01").toInt(), 1);
    // By amount, then a typed name that begins the company name (a wildcard typed is literal).
    r.payment = DiscountPayment::All;
    r.sort = DiscountSort::Amount;
    QCOMPARE(f.custNos(f.read(DiscountReportStatement(r, f.db.dialect()))), (QStringList{"30001", "30002", "30007"}));
    r.scope.name = QStringLiteral(" 정액 ");
    QCOMPARE(f.custNos(f.read(DiscountReportStatement(r, f.db.dialect()))), QStringList{"30002"});
    r.scope.name = QStringLiteral("%");
    QCOMPARE(f.custNos(f.read(DiscountReportStatement(r, f.db.dialect()))), QStringList{});
  }

  void groupManagersCountTheirWholeGroup() {
    Fixture f;
    DiscountReportRequest r{.scope = f.scope(), .groups = true};
    const ListRows rows = f.read(DiscountReportStatement(r, f.db.dialect()));
    QCOMPARE(f.custNos(rows), QStringList{"30004"});
    QCOMPARE(rows.value(0, "f_01").toInt(), 3);
    QCOMPARE(qRound64(rows.value(0, "f_02").toDouble()), 30000);
  }

  void newCustomers() {
    Fixture f;
    NewCustomerRequest r{.scope = f.scope()};
    ListRows rows = f.read(NewCustomerStatement(r, f.db.dialect()));
    // Registered in May: 30001, 30003, 30005.
    QCOMPARE(f.custNos(rows), (QStringList{"30003", "30001", "30005"}));
    QCOMPARE(rows.value(1, "f_01").toInt(), 5);
    NewCustomerTotals t = NewCustomerTotalsOf(rows);
    // The rows' completed orders: 30001's five (cash, 200,000; its waiting order of May and its
    // April order not counted), 30003's two and 30005's one (credit, 23,000).
    QCOMPARE(t.cashCount, 5);
    QCOMPARE(t.cashAmount, 200000);
    QCOMPARE(t.creditCount, 3);
    QCOMPARE(t.creditAmount, 23000);
    QCOMPARE(t.count, 8);
    QCOMPARE(t.amount, 223000);

    r.payment = PaymentFilter::Cash;
    rows = f.read(NewCustomerStatement(r, f.db.dialect()));
    QCOMPARE(f.custNos(rows), QStringList{"30001"});
    t = NewCustomerTotalsOf(rows);
    QCOMPARE(CountText(t.creditCount), QStringLiteral("0 건"));
    QCOMPARE(WonText(t.creditAmount), QStringLiteral("0 원"));
    QCOMPARE(WonText(t.cashAmount), QStringLiteral("200,000 원"));

    r.payment = PaymentFilter::All;
    r.kind = OrderKindFilter::Internet;
    QCOMPARE(f.custNos(f.read(NewCustomerStatement(r, f.db.dialect()))), QStringList{});
    r.kind = OrderKindFilter::All;
    r.sort = NewCustomerSort::Count;
    QCOMPARE(f.custNos(f.read(NewCustomerStatement(r, f.db.dialect()))), (QStringList{"30001", "30003", "30005"}));
  }

  void missedDiscounts() {
    Fixture f;
    const ListRows customers = f.read(MissedDiscountCustomersStatement(f.scope(), f.db.dialect()));
    // 30001 at 10 has one order at 5; 30002 at 3000 and the group at 5 match their orders.
    QCOMPARE(f.custNos(customers), QStringList{"30001"});
    QCOMPARE(customers.value(0, "cnt01").toInt(), 1);
    const ListRows orders = f.read(MissedDiscountOrdersStatement(f.scope(), 30001, 10, f.db.dialect()));
    QCOMPARE(orders.size(), 1);
    QCOMPARE(orders.value(0, "f_no").toInt(), 8003);
    QCOMPARE(orders.value(0, "f_ext_amt").toInt(), 5);
  }

  // The current rate written over the completed orders of the period: a percentage as the share of
  // each order's fee (rounded to whole won), an amount as itself; other states and days untouched.
  void currentRateReapplied() {
    Fixture f;
    QVERIFY(f.tdb.exec(QStringLiteral("UPDATE q_process_hx SET f_tot_amt = 20005, f_halin_amt = 0 WHERE f_no = 8003")));
    QVERIFY(ReapplyCurrentDiscount(f.db, f.scope(), 30001));
    QVERIFY(ReapplyCurrentDiscount(f.db, f.scope(), 30002));
    const auto order = [&f](int no) {
      return f.tdb
          .scalar(QStringLiteral("SELECT coalesce(f_ext_amt, -1) || '/' || coalesce(f_halin_amt, -1) FROM q_process_hx"
                                 " WHERE f_no = %1")
                      .arg(no))
          .toString();
    };
    QCOMPARE(order(8003), QStringLiteral("10/2001"));   // 20,005 x 10% = 2,000.5
    QCOMPARE(order(8001), QStringLiteral("10/10000"));  // already at 10: its discount written
    QCOMPARE(order(8006).section('/', 0, 0), "10");     // April: outside the period
    QCOMPARE(order(8006).section('/', 1), "-1");
    QCOMPARE(order(8007).section('/', 1), "-1");         // not completed
    QCOMPARE(order(8011), QStringLiteral("3000/3000"));  // an amount
    QCOMPARE(f.custNos(f.read(MissedDiscountCustomersStatement(f.scope(), f.db.dialect()))), QStringList{});
    QVERIFY(!ReapplyCurrentDiscount(f.db, f.scope(), 99999));  // no such customer
    QCOMPARE(ReapplyDiscountQuestion(3), QStringLiteral("총 3건의 자료를 \r\r현재 할인율로 전환하시겠습니까?\r\r"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TestCustomerReports)
#include "tst_customer_reports.moc"
