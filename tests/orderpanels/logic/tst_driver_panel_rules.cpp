// The driver panel's rules: elapsed minutes on the order's date (across midnight too), the totals'
// texts, which orders the list reads by period, the period's totals from the database (both order
// tables for a period that reaches today; own, other, cash and credit) and the age the database
// works out of the resident number.
#include "core/db/query.h"
#include "orderpanels/logic/driver_panel_rules.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kDriver = 7301;
const QDate kToday(2026, 12, 14);

// Orders of the driver: `count` of them on `date` in `table`, numbered from `first`, with the
// payment, the receiving company and the amount given.
bool addOrders(TestDatabase &tdb, const QString &table, int first, int count, const QString &date,
               const QString &payment = QStringLiteral("00"), const QString &icom = QStringLiteral("1001"),
               qint64 amount = 10000, const QString &driverColumn = QStringLiteral("f_drv_no")) {
  for (int i = 0; i < count; ++i) {
    DbQuery q(tdb.db(), QStringLiteral("test"));
    if (!q.exec(QStringLiteral("INSERT INTO %1 (f_no, f_in_date, f_in_time, f_last_time, %2, f_status, f_payment,"
                               " f_tot_amt, f_icom_no, f_icoms_no, f_xcom_no, f_xcoms_no, f_k_cd)"
                               " VALUES (?, ?, '09:00:00', ?, ?, '03', ?, ?, ?, '100', '1001', '100', '00')")
                    .arg(table, driverColumn),
                {first + i, date, QTime(8, 0).addSecs(60 * i).toString(QStringLiteral("hh:mm:ss")), kDriver, payment,
                 amount, icom})) {
      qWarning() << q.errorText();
      return false;
    }
  }
  return true;
}

QList<int> listed(TestDatabase &tdb, const DriverOrdersRequest &r) {
  const ListStatement s = DriverOrdersStatement(r, tdb.db().dialect());
  if (s.sql.isEmpty()) return {};
  DbQuery q(tdb.db(), s.label);
  QList<int> out;
  if (!q.exec(s.sql, s.values)) {
    qWarning() << q.errorText();
    return {-1};
  }
  while (q.next()) out << q.toInt(QStringLiteral("f_no")) * (q.toInt(QStringLiteral("db_knd")) ? -1 : 1);
  return out;
}

}  // namespace

class TstDriverPanelRules : public QObject {
  Q_OBJECT
 private slots:
  void elapsedMinutes_data() {
    QTest::addColumn<QString>("inDate");
    QTest::addColumn<QStringList>("times");  // entry, dispatch, pickup, completion
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("shown");
    const QDateTime morning(kToday, QTime(11, 0, 30));
    QTest::newRow("completed: dispatch to completion")
        << "2026-12-14" << QStringList{"10:00", "10:05", "10:20", "10:50:40"} << morning << "45분";
    QTest::newRow("picked up: pickup to now")
        << "2026-12-14" << QStringList{"10:00", "10:05", "10:20", ""} << morning << "40분";
    QTest::newRow("not dispatched: entry to now")
        << "2026-12-14" << QStringList{"10:00:00", "", "", ""} << morning << "60분";
    QTest::newRow("completed after midnight")
        << "2026-12-13" << QStringList{"23:40", "23:50", "00:05", "00:30"} << morning << "40분";
    QTest::newRow("running across midnight")
        << "2026-12-13" << QStringList{"23:50", "23:55", "", ""} << QDateTime(kToday, QTime(0, 10)) << "15분";
    QTest::newRow("yesterday's order, earlier clock time")
        << "2026-12-13" << QStringList{"09:00", "09:10", "09:20", ""} << QDateTime(kToday, QTime(9, 30)) << "1450분";
    QTest::newRow("no date: today") << "" << QStringList{"10:00", "10:05", "", ""} << morning << "55분";
    QTest::newRow("unreadable time") << "2026-12-14" << QStringList{"10:00", "1o:05", "", ""} << morning << "";
  }
  void elapsedMinutes() {
    QFETCH(QString, inDate);
    QFETCH(QStringList, times);
    QFETCH(QDateTime, now);
    QFETCH(QString, shown);
    QCOMPARE(OrderElapsedText(OrderElapsedMinutes(inDate, times[0], times[1], times[2], times[3], now)), shown);
  }

  // The server's eight values fill own, other, cash and credit; the total is cash plus credit. A
  // step read from the database that failed leaves its labels (and with cash/credit the total's).
  void totalsText() {
    const DriverTotalsText all =
        DriverTotalsTexts(DriverTotalsOfCounts({"2", "25000", "1", "8000", "1", "13000", "2", "1250000"}));
    QStringList texts;
    for (const auto &l : all.labels) texts << l.value_or(QStringLiteral("-"));
    QCOMPARE(texts, (QStringList{"2 건", "25,000", "1 건", "8,000", "1 건", "13,000", "2 건", "1,250,000", "3 건",
                                 "1,263,000"}));
    DriverTotals partial;
    partial.other = DriverTotals::Pair{0, 0};
    texts.clear();
    for (const auto &l : DriverTotalsTexts(partial).labels) texts << l.value_or(QStringLiteral("-"));
    QCOMPARE(texts, (QStringList{"-", "-", "0 건", "0", "-", "-", "-", "-", "-", "-"}));
  }

  // The latest 20 or all; the table by period (both for a period that spans today).
  void orderList() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_h"), 900001, 21, QStringLiteral("2026-12-14")));
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_h"), 900100, 1, QStringLiteral("2026-12-14"), QStringLiteral("00"),
                      QStringLiteral("1001"), 10000, QStringLiteral("f_per_no")));  // designated only
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_hx"), 800001, 2, QStringLiteral("2026-12-13")));
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_hx"), 800010, 1, QStringLiteral("2026-12-01")));
    DriverOrdersRequest r{.drvNo = kDriver, .from = kToday, .to = kToday, .today = kToday};
    QList<int> rows = listed(tdb, r);
    QCOMPARE(rows.size(), 20);
    QCOMPARE(rows.first(), 900021);  // the latest change first
    r.all = true;
    rows = listed(tdb, r);
    QCOMPARE(rows.size(), 22);
    QVERIFY(rows.contains(900100));
    r.from = r.to = kToday.addDays(-1);  // yesterday alone: the older table
    QCOMPARE(listed(tdb, r), (QList<int>{-800002, -800001}));
    r.to = kToday;  // from yesterday to today: both tables, today's first
    rows = listed(tdb, r);
    QCOMPARE(rows.size(), 24);
    QCOMPARE(rows.mid(22), (QList<int>{-800002, -800001}));
    r.drvNo = 99;  // no driver: nothing is read
    QVERIFY(DriverOrdersStatement(r, tdb.db().dialect()).sql.isEmpty());
  }

  // Own, other, cash and credit of a period; a period from yesterday counts today's orders too.
  void totalsFromDatabase() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_h"), 900001, 2, QStringLiteral("2026-12-14")));  // own cash
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_h"), 900010, 1, QStringLiteral("2026-12-14"), QStringLiteral("01"),
                      QStringLiteral("2001"), 7000));  // other credit
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_hx"), 800001, 1, QStringLiteral("2026-12-13"),
                      QStringLiteral("02"), QStringLiteral("1001"), 5000));  // own, paid otherwise: cash
    QVERIFY(addOrders(tdb, QStringLiteral("q_process_hx"), 800002, 1, QStringLiteral("2026-12-13"),
                      QStringLiteral("01"), QStringLiteral("3001"), 3000));  // other credit
    const auto texts = [](const DriverTotals &t) {
      QStringList out;
      for (const auto &l : DriverTotalsTexts(t).labels) out << l.value_or(QStringLiteral("-"));
      return out;
    };
    DriverTotalsRequest r{
        .drvNo = kDriver, .comNo = "1001", .comsNo = "100", .from = kToday.addDays(-1), .to = kToday, .today = kToday};
    QVERIFY(!DriverTotalsFromServer(r));
    QCOMPARE(texts(LoadDriverTotals(tdb.db(), r)),
             (QStringList{"3 건", "25,000", "2 건", "10,000", "3 건", "25,000", "2 건", "10,000", "5 건", "35,000"}));
    r.to = r.from;  // yesterday alone: the older orders
    QCOMPARE(texts(LoadDriverTotals(tdb.db(), r)),
             (QStringList{"1 건", "5,000", "1 건", "3,000", "1 건", "5,000", "1 건", "3,000", "2 건", "8,000"}));
    r.from = r.to = kToday.addDays(1);  // a period without orders
    QCOMPARE(texts(LoadDriverTotals(tdb.db(), r)),
             (QStringList{"0 건", "0", "0 건", "0", "0 건", "0", "0 건", "0", "0 건", "0"}));
    r.from = r.to = kToday;
    QVERIFY(DriverTotalsFromServer(r));
  }

  // The age comes from the database; a birth year outside 1900..2011 or not a number gives none.
  void age_data() {
    QTest::addColumn<QString>("ssno");
    QTest::addColumn<int>("age");  // -1: none
    QTest::newRow("1980") << "19800101" << 47;
    QTest::newRow("1900") << "1900" << 127;
    QTest::newRow("2011") << "2011-05" << 16;
    QTest::newRow("2015") << "20150101" << -1;
    QTest::newRow("1899") << "18991231" << -1;
    QTest::newRow("letters") << "19a0" << -1;
    QTest::newRow("short") << "198" << -1;
    QTest::newRow("empty") << "" << -1;
  }
  void age() {
    QFETCH(QString, ssno);
    QFETCH(int, age);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                                " f_duty_cd, f_stat_cd, f_hp, f_drv_no, f_ssno) VALUES (1, '1001', '100', '7301',"
                                " 'd7301', '나기사', '03', '00', '010-7301-0000', 7301, '%1')")
                     .arg(ssno)));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_duty_cd,"
                                " f_drv_level) VALUES (97301, 1, '1001', '100', 7301, '03', 103)")));
    DriverRecord rec;
    QVERIFY(LoadDriverRecord(tdb.db(), kDriver, QDate(2026, 3, 1), rec));
    QVERIFY(rec.found);
    QCOMPARE(rec.age.value_or(-1), age);
    QCOMPARE(rec.comKey(), QStringLiteral("1001100"));
    QCOMPARE(rec.drvLevel, 103);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverPanelRules)
#include "tst_driver_panel_rules.moc"
