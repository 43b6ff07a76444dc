// The customer groups' usage statistics without widgets: the payment-period texts as a table, the
// arrangement into group rows with numbered sub-groups and their sums, and the procedure over a
// small fixture (credit and cash split at the payment day).
#include "core/db/result_rows.h"
#include "people/logic/group_stats.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

ListRows statsRows(const QList<QVariantList> &rows) {
  ListRows out({QStringLiteral("f_group_cd"), QStringLiteral("f_group_code"), QStringLiteral("f_group_level"),
                QStringLiteral("f_group_nm"), QStringLiteral("f_group_txt"), QStringLiteral("f_acc_date"),
                QStringLiteral("Crdt_Cnt"), QStringLiteral("Crdt_Amt"), QStringLiteral("Cash_Cnt"),
                QStringLiteral("Cash_Amt"), QStringLiteral("Crdt_E_Cnt"), QStringLiteral("Crdt_E_Amt"),
                QStringLiteral("Cash_E_Cnt"), QStringLiteral("Cash_E_Amt")});
  for (const QVariantList &r : rows) out.append(r);
  return out;
}

}  // namespace

class TestGroupStats : public QObject {
  Q_OBJECT
 private slots:
  void periodTexts_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("15 May") << 15 << QDate(2024, 5, 1) << "2024-04-16~2024-05-15"
                            << "2024-05-16~2024-05-31";
    QTest::newRow("1 May") << 1 << QDate(2024, 5, 1) << "2024-04-02~2024-05-01"
                           << "2024-05-02~2024-05-31";
    // The 31st of a 30-day month is its last day, not a date that does not exist.
    QTest::newRow("31 April") << 31 << QDate(2024, 4, 1) << "2024-04-01~2024-04-30"
                              << "--";
    QTest::newRow("31 May") << 31 << QDate(2024, 5, 1) << "2024-05-01~2024-05-31"
                            << "--";
    QTest::newRow("30 February") << 30 << QDate(2024, 2, 1) << ""
                                 << "";
    QTest::newRow("0") << 0 << QDate(2024, 5, 1) << ""
                       << "";
    QTest::newRow("28 January, across the year") << 28 << QDate(2024, 1, 1) << "2023-12-29~2024-01-28"
                                                 << "2024-01-29~2024-01-31";
  }
  void periodTexts() {
    QFETCH(int, day);
    QFETCH(QDate, month);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const PaymentPeriods p = PaymentPeriodsOf(day, month);
    QCOMPARE(p.first, first);
    QCOMPARE(p.second, second);
    QCOMPARE(PaymentPeriodText(day, month),
             QStringLiteral("결제일") + QString::number(day) + "\r1: " + first + "\r2: " + second);
  }

  void groupsSumTheirSubGroups() {
    // Group 10 with three sub-groups, then group 20 with one.
    const ListRows rows = statsRows({
        {10, "A1", 1, "가", "가1", 15, 1, 1000.0, 2, 2000.0, 0, 0.0, 1, 500.0},
        {10, "A2", 2, "가", "가2", 15, 2, 3000.0, 0, 0.0, 1, 700.0, 0, 0.0},
        {10, "A3", 2, "가", "가3", 15, 0, 0.0, 1, 100.0, 0, 0.0, 0, 0.0},
        {20, "B1", 1, "나", "나1", 31, 4, 4000.4, 0, 0.0, 0, 0.0, 0, 0.0},
    });
    const GroupStats s = BuildGroupStats(rows, QDate(2024, 5, 1));
    QCOMPARE(s.groups.size(), 2);
    const GroupStatsGroup &g = s.groups[0];
    QCOMPARE(g.no, 0);
    QCOMPARE(g.groupCd, 10);
    QCOMPARE(g.children.size(), 3);
    QCOMPARE(g.children[2].no, 2);
    QCOMPARE(g.children[2].code, QStringLiteral("A3"));
    QCOMPARE(g.periodText, PaymentPeriodText(15, QDate(2024, 5, 1)));
    // Period 1 credit 3/4000, cash 3/2100, sum 6/6100; period 2 credit 1/700, cash 1/500, sum 2/1200;
    // totals credit 4/4700, cash 4/2600, all 8/7300.
    QCOMPARE(g.usage.block(),
             (QVector<qint64>{3, 4000, 3, 2100, 6, 6100, 1, 700, 1, 500, 2, 1200, 4, 4700, 4, 2600, 8, 7300}));
    QCOMPARE(s.groups[1].no, 3);
    QCOMPARE(s.groups[1].children[0].no, 0);
    QCOMPARE(s.groups[1].usage.crdtAmt, 4000);  // amounts as whole numbers
    QCOMPARE(s.list.size(), 4);
    QCOMPARE(s.list[3].no, 3);
    QCOMPARE(s.list[3].periodText, PaymentPeriodText(31, QDate(2024, 5, 1)));
    QCOMPARE(GroupStatsNumber(-1234567), QStringLiteral("-1,234,567"));
  }

  void monthsOffered() {
    QCOMPARE(GroupStatsMonths(QDate(2024, 2, 20)), (QStringList{"2023-11", "2023-12", "2024-01", "2024-02"}));
  }

  void procedureSplitsAtThePaymentDay() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection db{QStringLiteral("DRAVDB_stats")};
    QVERIFY(SetDBConnection(0, db));
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm, f_group_level, f_group_txt,"
        " f_acc_date) VALUES ('7001', '100', 30, 'S1', '통계', 1, '본사', '15'), ('7001', '100', 30, 'S2', '통계', 2,"
        " '지사', '15'), ('7002', '100', 40, 'X1', '남의', 1, '', '15')")));
    // Period 1 of May with day 15: 04-16..05-15; period 2: 05-16..05-31.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_status, f_payment, f_tot_amt,"
        " f_cust_group_code) VALUES"
        " (9001, '7001', '100', '2024-04-16', '03', '01', 1000, 'S1'),"
        " (9002, '7001', '100', '2024-05-15', '03', '00', 2000, 'S1'),"
        " (9003, '7001', '100', '2024-05-16', '03', '01', 4000, 'S1'),"
        " (9004, '7001', '100', '2024-05-31', '03', '02', 8000, 'S2'),"
        " (9005, '7001', '100', '2024-04-15', '03', '01', 16000, 'S1'),"     // before period 1
        " (9006, '7001', '100', '2024-05-10', '01', '01', 32000, 'S1'),"     // not completed
        " (9007, '7002', '100', '2024-05-10', '03', '01', 64000, 'S1')")));  // another company
    const ListStatement st = GroupStatsStatement(QDate(2024, 5, 20), QStringLiteral("7001"), db.dialect());
    QCOMPARE(st.values, (QVariantList{"2024-04", "2024-05", "7001"}));
    ListRows rows(st.fields);
    QVERIFY(ReadResultRows(db, st.label, st.sql, st.values, [&rows](const ResultRow &r) {
              rows.append(r.values());
              return true;
            }) >= 0);
    const GroupStats s = BuildGroupStats(rows, QDate(2024, 5, 1));
    QCOMPARE(s.groups.size(), 1);
    QCOMPARE(s.groups[0].children.size(), 2);
    QCOMPARE(s.groups[0].children[0].usage.block().mid(0, 12),
             (QVector<qint64>{1, 1000, 1, 2000, 2, 3000, 1, 4000, 0, 0, 1, 4000}));
    QCOMPARE(s.groups[0].children[1].usage.cashEAmt, 8000);
    QCOMPARE(s.list[0].periodText, PaymentPeriodText(15, QDate(2024, 5, 1)));
  }
};

DRAV2_TEST_GUILESS_MAIN(TestGroupStats)
#include "tst_group_stats.moc"
