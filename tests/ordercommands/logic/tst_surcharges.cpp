// The surcharge items on one board row and on several, and the fare-support copy of the anchor
// order carrying the fares of the selected ones.
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "ordercommands/logic/board/surcharges.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const QDateTime kNow(QDate(2026, 12, 16), QTime(14, 5, 9));

// An order in q_process_h ("h") or q_process_hx ("hx") with its charge and start label.
bool seedOrder(TestDatabase &tdb, const QString &table, int no, int charge, const QString &label, int fare = 20000) {
  return tdb.exec(
      QStringLiteral("INSERT INTO q_process_") + table +
          QStringLiteral(" (f_no, f_icom_no, f_icoms_no, f_status, f_cust_tot_amt, f_cust_add_amt, f_add_amt,"
                         " f_tot_amt, f_s_pos_drv, f_last_date, f_last_time) VALUES (?, '1001', '100', '05', ?, 500,"
                         " 1000, ?, ?, '2026-12-01', '09:00:00')"),
      {no, charge, fare, label});
}

// A board row of the order from the table of its kind (0 current, 1 older).
BoardRecord boardRow(int no, int kind) {
  BoardRecord r(40);
  r[0] = no;
  r[31] = kind;
  return r;
}

CommandSubject subjectOf(const QList<BoardRecord> &rows, int focusedNo, const QString &focusedLabel) {
  CommandSubject s;
  s.rows = rows;
  s.focusedOrder = RecordFromRow({{QStringLiteral("f_no"), focusedNo}, {QStringLiteral("f_s_pos_drv"), focusedLabel}});
  return s;
}

struct Money {
  qint64 cust = 0, custAdd = 0, add = 0, fare = 0;
  QString label, stamp;
};

Money moneyOf(TestDatabase &tdb, const QString &table, int no) {
  Money m;
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT * FROM q_process_") + table + QStringLiteral(" WHERE f_no = ?"), {no}) ||
      !q.next())
    return m;
  m.cust = q.toInt64(QStringLiteral("f_cust_tot_amt"));
  m.custAdd = q.toInt64(QStringLiteral("f_cust_add_amt"));
  m.add = q.toInt64(QStringLiteral("f_add_amt"));
  m.fare = q.toInt64(QStringLiteral("f_tot_amt"));
  m.label = q.str(QStringLiteral("f_s_pos_drv")).trimmed();
  m.stamp = q.str(QStringLiteral("f_last_date")).trimmed() + QLatin1Char(' ') +
            q.str(QStringLiteral("f_last_time")).trimmed();
  return m;
}

// An order the fare-support copy reads: its arrival place, the driver's arrival text and fare.
bool seedTrip(TestDatabase &tdb, int no, const QString &place, const QString &driverPlace, int fare) {
  return tdb.exec(
      QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_cust_no, f_cust_nm,"
                     " f_e_pos, f_e_pos_drv, f_e_address, f_tot_amt, f_cust_tot_amt, f_add_amt, f_car,"
                     " f_drv_nm, f_per_no, f_last_time) VALUES (?, '1001', '100', '04', 77, '한빛상사', ?, ?,"
                     " '서울 강남구 역삼동 1 ', ?, ?, 3000, '01', '김기사', 9501, '10:00:00')"),
      {no, place, driverPlace, fare, fare});
}

}  // namespace

class TstSurcharges : public QObject {
  Q_OBJECT
 private slots:
  void surcharge_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QStringList>("orders");  // "table:number:label" of each selected row
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("suffixes");  // what the labels gain
    QTest::addColumn<int>("added");         // what each charge column gains
    // The focused row's kind says where it is, whatever day the board's picker shows.
    QTest::newRow("holiday, current") << 101 << QStringList{"h:600001:역삼역"} << 1 << "/휴일" << 7000;
    QTest::newRow("late night, older") << 104 << QStringList{"hx:600001:역삼역"} << 1 << "/심야" << 12000;
    QTest::newRow("label with apostrophe") << 103 << QStringList{"h:600001:한빛'2동"} << 1 << "/야간" << 7000;
    // A second run adds once more: 30,400 * 0.3 = 9,120 rounds to 9,000.
    QTest::newRow("twice") << 101 << QStringList{"h:600001:역삼역"} << 2 << "/휴일/휴일" << 16000;
    // Several rows: each order where it is, with its own label.
    QTest::newRow("several") << 102 << QStringList{"h:600001:역삼역", "hx:600002:한빛'2동"} << 1 << "/조조" << 12000;
    QTest::newRow("other tag") << 105 << QStringList{"h:600001:역삼역"} << 1 << "" << 0;
  }
  void surcharge() {
    QFETCH(int, tag);
    QFETCH(QStringList, orders);
    QFETCH(int, runs);
    QFETCH(QString, suffixes);
    QFETCH(int, added);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QList<BoardRecord> rows;
    for (const QString &o : orders) {
      const QStringList p = o.split(QLatin1Char(':'));
      QVERIFY(seedOrder(tdb, p[0], p[1].toInt(), 23400, p[2]));
      rows << boardRow(p[1].toInt(), p[0] == QLatin1String("h") ? 0 : 1);
    }
    // The same number among the other table's orders is left alone.
    const QStringList first = orders.first().split(QLatin1Char(':'));
    const QString other = first[0] == QLatin1String("h") ? QStringLiteral("hx") : QStringLiteral("h");
    if (orders.size() == 1) QVERIFY(seedOrder(tdb, other, first[1].toInt(), 23400, first[2]));

    CommandEnv env;
    env.db = &tdb.db();
    // Each run on a day of its own, the last one today: the database stamps the current date on an
    // update that leaves the date as it was, so two runs on one day would read the machine's clock.
    int run = 0;
    env.now = [&run, runs] { return kNow.addDays(run - (runs - 1)); };
    for (run = 0; run < runs; ++run) {
      const QString label = moneyOf(tdb, first[0], first[1].toInt()).label;
      const CommandOutcome o = mnAmtAdd1_1Click(env, subjectOf(rows, first[1].toInt(), label), tag);
      QCOMPARE(o.kind, tag == 105 ? CommandOutcome::Refused : CommandOutcome::Done);
      QCOMPARE(o.refreshRow || o.refreshBoard, tag != 105);
    }
    for (const QString &o : orders) {
      const QStringList p = o.split(QLatin1Char(':'));
      const Money m = moneyOf(tdb, p[0], p[1].toInt());
      QCOMPARE(m.cust, qint64(23400 + added));
      QCOMPARE(m.custAdd, qint64(500 + added));
      QCOMPARE(m.add, qint64(1000 + added));
      QCOMPARE(m.fare, qint64(20000));
      QCOMPARE(m.label, p[2] + suffixes);
      QCOMPARE(m.stamp, added ? QStringLiteral("2026-12-16 14:05:09") : QStringLiteral("2026-12-01 09:00:00"));
    }
    if (orders.size() == 1) {
      const Money untouched = moneyOf(tdb, other, first[1].toInt());
      QCOMPARE(untouched.cust, qint64(23400));
      QCOMPARE(untouched.label, first[2]);
    }
  }

  void findOrderTable() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, QStringLiteral("h"), 600001, 1000, QStringLiteral("a")));
    QVERIFY(seedOrder(tdb, QStringLiteral("hx"), 600002, 1000, QStringLiteral("b")));
    QCOMPARE(FindOrderTable(tdb.db(), 600001), 1);
    QCOMPARE(FindOrderTable(tdb.db(), 600002), 2);
    QCOMPARE(FindOrderTable(tdb.db(), 600003), 0);
  }

  void fareSupportCopy_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("etc");
    QTest::addColumn<qint64>("fare");
    QTest::addColumn<QList<int>>("queue");
    QTest::newRow("three, anchored on the second")
        << QList<int>{700001, 700002, 700003} << 700002 << "선릉역외2곳"
        << "서울 강남구 역삼동 1 / 총 3건"
        << "선릉/역삼/삼성" << qint64(10000 + 20000 + 30000) << QList<int>{700002, 700001, 700003};
    QTest::newRow("one row") << QList<int>{700002} << 700002 << "선릉"
                             << "서울 강남구 역삼동 1"
                             << "" << qint64(20000) << QList<int>{700002};
  }
  void fareSupportCopy() {
    QFETCH(QList<int>, selected);
    QFETCH(int, anchor);
    QFETCH(QString, place);
    QFETCH(QString, arrival);
    QFETCH(QString, etc);
    QFETCH(qint64, fare);
    QFETCH(QList<int>, queue);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedTrip(tdb, 700001, QStringLiteral("역삼역"), QStringLiteral("역삼"), 10000));
    QVERIFY(seedTrip(tdb, 700002, QStringLiteral("선릉역"), QStringLiteral("선릉"), 20000));
    QVERIFY(seedTrip(tdb, 700003, QStringLiteral("삼성역"), QStringLiteral("삼성"), 30000));
    FareSupportSettings f;
    f.customerNo = QStringLiteral("9001");
    f.contact = QStringLiteral("지원담당");
    f.phone = QStringLiteral("02-555-0101");
    f.address = QStringLiteral("서울 중구 을지로 1");
    f.addressDetail = QStringLiteral("3층");
    f.userNo = QStringLiteral("100");
    TUser_Info user;
    user.f_user_nm = QStringLiteral("이번개");

    const FareSupportCopy copy = BuildFareSupportCopy(tdb.db(), anchor, selected, f, user, kNow);
    QVERIFY(copy.error.isEmpty());
    const auto value = [&copy](const char *column) {
      return copy.values.value(QLatin1String(column)).toString().trimmed();
    };
    QCOMPARE(copy.queue, queue);
    // The anchor's order, addressed to the fare-support customer as a new, undispatched order.
    QCOMPARE(value("f_no"), QStringLiteral("-1"));
    QCOMPARE(value("f_car"), QStringLiteral("01"));
    QCOMPARE(value("f_cust_no"), QStringLiteral("9001"));
    QCOMPARE(value("f_cust_nm"), QStringLiteral("운임지원"));
    QCOMPARE(value("f_cust_group_cd"), QStringLiteral("11"));
    QCOMPARE(value("f_address") + value("f_addr_x"), QStringLiteral("서울 중구 을지로 13층"));
    QCOMPARE(value("f_status") + value("f_wait_cd") + value("f_payment") + value("f_order_type"),
             QStringLiteral("05000102"));
    QCOMPARE(value("f_in_date") + QLatin1Char(' ') + value("f_w_time"), QStringLiteral("2026-12-16 14:05:09"));
    QCOMPARE(value("f_drv_nm") + value("f_last_time"), QString());
    QVERIFY(copy.values.value(QStringLiteral("f_per_no")).isNull());
    QCOMPARE(value("f_accepter"), QStringLiteral("이번개"));
    QCOMPARE(value("f_add_amt"), QStringLiteral("0"));
    // The gathered places and fares.
    QCOMPARE(value("f_e_pos_drv"), place);
    QCOMPARE(value("f_e_address"), arrival);
    QCOMPARE(value("f_etc"), etc);
    QCOMPARE(copy.values.value(QStringLiteral("f_tot_amt")).toLongLong(), fare);
    QCOMPARE(copy.values.value(QStringLiteral("f_cust_tot_amt")).toLongLong(), fare);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstSurcharges)
#include "tst_surcharges.moc"
