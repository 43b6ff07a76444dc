// The late-order board's rules: the bound texts of the bucket buttons at a fixed time of day, the
// lists they select from the database (scope, vehicle, the driver's own company), the delay shades
// at the table's ends, the rows a bulk notice goes to and the panel's texts.
#include "core/text/bgr_color.h"
#include "drivercontrol/logic/late_orders.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The 30 seconds are deliberate input: 15 minutes before 10:00:30 must give "09:45", so seconds
// are dropped and not rounded up. The time is handed to each function, which is why this test
// freezes no clock.
const QTime kNow(10, 0, 30);
const QString kToday = QStringLiteral("2026-12-14");

// Drivers 1501 (own company 1001, motorcycle) and 1701 (3002, car); dispatched and picked-up orders.
bool Seed(TestDatabase &tdb) {
  // pda is the handset number. Driver 1701's has only 7 digits, which panelReads() expects back
  // just as it is stored.
  struct D {
    int no;
    const char *com, *car, *pda;
  };
  for (const D &d : {D{1501, "1001", "01", "01012345678"}, D{1701, "3002", "02", "0101234"}}) {
    if (!tdb.exec(
            QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                           " f_duty_cd, f_stat_cd, f_hp, f_drv_no) VALUES (1, ?, '100', ?, ?, '김기사', '03', '00',"
                           " '010-1111-2222', ?)"),
            {d.com, QString::number(d.no), QStringLiteral("A%1").arg(d.no), d.no}) ||
        !tdb.exec(
            QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_car_cd,"
                           " f_pda) VALUES (?, 1, ?, '100', ?, ?, ?, ?)"),
            {d.no + 90000, d.com, QString::number(d.no), d.no, d.car, d.pda}))
      return false;
  }
  struct O {
    int no;
    const char *status, *sTime, *pTime;
    int drv;
  };
  // sTime is the time a pickup delay counts from, pTime the time a delivery delay counts from.
  // Only 810004 has been picked up.
  const O orders[] = {{810001, "01", "09:45", "", 1501},  // 15 minutes ago
                      {810002, "01", "09:30", "", 1501},  // 30 minutes ago
                      {810003, "01", "09:31", "", 1701},  // 29 minutes ago, another company's driver
                      {810004, "02", "08:00", "09:00", 1501},
                      {810005, "01", "09:55", "", 1501}};
  // The last value stores the order number less 810000 as the day's number, 1 to 5, and Listed()
  // adds it back. Every order has f_car 01, also the one of driver 1701, whose own record says 02,
  // so the vehicle filter can only pass by reading the driver's record.
  for (const O &o : orders)
    if (!tdb.exec(QStringLiteral(
                      "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status, f_drv_no,"
                      " f_drv_nm, f_in_date, f_s_time, f_p_time, f_car, f_order_type, f_cust_nm, f_k_cd, f_today_no)"
                      " VALUES (?, 1, '1001', '100', ?, ?, '김기사', ?, ?, ?, '01', '00', '홍길동', '00', ?)"),
                  {o.no, o.status, o.drv, kToday, o.sTime, o.pTime, o.no - 810000}))
      return false;
  return true;
}

// Runs one bucket button as the board would: the button's bound at kNow goes into a request with
// the scope and the filters. In filters the first number is the vehicle and the second the
// driver's company, and 0 leaves either open. With all set to false, the scope is held to the key
// 1001100. The result is sorted, so the tests compare which orders are listed and not their order.
QList<int> Listed(TestDatabase &tdb, LateList list, int kind, LateFilters filters = {}, bool all = true) {
  LateRequest r;
  r.list = list;
  r.today = kToday;
  r.scope.all = all;
  r.scope.keys = {QStringLiteral("1001100")};
  r.scope.comNo = QStringLiteral("1001");
  r.scope.comsNo = QStringLiteral("100");
  r.bound = LateBucketBound(list, kind, kNow);
  r.filters = filters;
  const LateRows rows = ReadLateOrders(tdb.db(), r);
  QList<int> out;
  for (const LateRow &row : rows.rows) out << 810000 + row.todayNo;
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

class TstLateOrders : public QObject {
  Q_OBJECT

 private slots:
  // The texts are compared as strings, which works because "HH:mm" has a fixed width and sorts as
  // the time does.
  void timeMinusMinutes() {
    QCOMPARE(TimeMinusMinutes(15, kNow), QStringLiteral("09:45"));
    QCOMPARE(TimeMinusMinutes(0, QTime(0, 5)), QStringLiteral("00:05"));
    // No wrap to the day before: a text before every time of the day.
    for (int m : {11, 30, 100}) QVERIFY(TimeMinusMinutes(m, QTime(0, 10)) < QStringLiteral("00:00"));
    QCOMPARE(TimeMinusMinutes(10, QTime(0, 10)), QStringLiteral("00:00"));
    // Both ends belong to the bucket. At 10:00, "09:30" is 30 minutes ago and "09:01" is 59, so an
    // order of exactly 60 minutes falls to the next button.
    const LateBound b = LateBucketBound(LateList::Pickup, 2, kNow);
    QCOMPARE(b.upper, QStringLiteral("09:30"));
    QCOMPARE(b.lower, QStringLiteral("09:01"));
    QCOMPARE(b.spin, 30);
  }

  // Exactly 15 minutes: "15분~" and "15~30분"; 30 minutes: "30~60분", not "15~30분".
  void bucketsSelect() {
    TestDatabase tdb;
    QVERIFY(Seed(tdb));
    // Kind 0 has no lower end: everything from 15 minutes on, which leaves out 810005 at 5
    // minutes.
    QCOMPARE(Listed(tdb, LateList::Pickup, 0), QList<int>({810001, 810002, 810003}));
    QCOMPARE(Listed(tdb, LateList::Pickup, 1), QList<int>({810001, 810003}));
    QCOMPARE(Listed(tdb, LateList::Pickup, 2), QList<int>({810002}));
    QCOMPARE(Listed(tdb, LateList::Pickup, 3), QList<int>());
    // 810004 was picked up 60 minutes ago. The pickup list's bucket 2 ends at 59 minutes, so the
    // delivery list has limits of its own.
    QCOMPARE(Listed(tdb, LateList::Delivery, 2), QList<int>({810004}));
    // The driver's own company: "자사" and "타사", for all companies and for one.
    for (bool all : {true, false}) {
      // All the orders belong to company 1001. 810003 counts as "타사" because its driver is with
      // 3002, so the filter goes by the driver and not by the order.
      QCOMPARE(Listed(tdb, LateList::Pickup, 0, {0, 1}, all), QList<int>({810001, 810002}));
      QCOMPARE(Listed(tdb, LateList::Pickup, 0, {0, 2}, all), QList<int>({810003}));
    }
    // Vehicles of the driver record.
    QCOMPARE(Listed(tdb, LateList::Pickup, 0, {2, 0}), QList<int>({810003}));
    QCOMPARE(Listed(tdb, LateList::Pickup, 0, {1, 0}), QList<int>({810001, 810002}));
  }

  // Steps of 16, starting at 1 and held between 0 and 15: 15 / 16 + 1 = 1, 16 / 16 + 1 = 2, 223 /
  // 16 + 1 = 14, 224 / 16 + 1 = 15. Negative values reach entry 0, as -16 / 16 + 1 = 0.
  void shades() {
    QCOMPARE(LateShadeIndex(0), 1);
    QCOMPARE(LateShadeIndex(15), 1);
    QCOMPARE(LateShadeIndex(16), 2);
    QCOMPARE(LateShadeIndex(223), 14);
    QCOMPARE(LateShadeIndex(224), 15);
    QCOMPARE(LateShadeIndex(100000), 15);
    QCOMPARE(LateShadeIndex(-16), 0);
    // Far below the table: its first entry, not a colour before it.
    QCOMPARE(LateShadeIndex(-40), 0);
    // The colours are written blue, green, red, so 0x0000E3 is a strong red for the longest delay
    // and 0xECECFF a pale one.
    QCOMPARE(LateShade(224), BgrColor(0x0000E3));
    QCOMPARE(LateShade(-40), BgrColor(0xECECFF));
  }

  void bulkRowsAndTexts() {
    LateRow a, b, c;
    a.sTime = QStringLiteral("09:20");
    a.pda = QStringLiteral("01012345678");
    b.sTime = QStringLiteral("09:20");
    b.pda = QStringLiteral("0101234");  // 7 digits
    c.sTime = QStringLiteral("09:50");  // 10 minutes
    c.pda = QStringLiteral("01012345678");
    // The result holds positions in the list passed in. At 10:00, a and b are 40 minutes late and
    // c is 10. A limit of 30 drops c, and b is dropped for its short handset number.
    QCOMPARE(BulkNoticeRows({a, b, c}, LateList::Pickup, 30, kNow), QVector<int>({0}));
    // The limit is inclusive: exactly 10 minutes late is enough for c.
    QCOMPARE(BulkNoticeRows({a, b, c}, LateList::Pickup, 10, kNow), QVector<int>({0, 2}));
    // Surrounding blanks must not help a short number to reach the required length.
    QVERIFY(!HandsetNumberUsable(QStringLiteral(" 0101234 ")));
    a.drvId = QStringLiteral("A1");
    a.drvName = QStringLiteral("김기사");
    a.drvNo = 1501;
    a.custName = QStringLiteral("홍길동");
    a.start = QStringLiteral("역삼동");
    a.arrival = QStringLiteral("삼성동");
    a.pTime = QStringLiteral("09:40");
    QCOMPARE(
        LatePanelMessage(a, LateList::Pickup, kNow),
        QStringLiteral("A1 / 김기사 기사님, [홍길동] 고객님의 오더 [역삼동<->삼성동] 픽업이 40분 지연되고 있습니다. "
                       "\r\r빠른 픽업 부탁드립니다. - Mirel soft."));
    // The delivery text starts with the driver's number where the pickup text has his ID, and
    // counts from pTime: 09:40 to 10:00 is 20 minutes, against 40 from sTime.
    QVERIFY(LatePanelMessage(a, LateList::Delivery, kNow).startsWith(QStringLiteral("1501/ 김기사 기사님")));
    QVERIFY(LatePanelMessage(a, LateList::Delivery, kNow).contains(QStringLiteral("배송이 20분 지연")));
    QCOMPARE(LatePanelTitle(a), QStringLiteral("김기사 기사님, 이동 바랍니다."));
  }

  void panelReads() {
    TestDatabase tdb;
    QVERIFY(Seed(tdb));
    const PanelDriver d = LoadPanelDriver(tdb.db(), 1701);
    QVERIFY(d.found);
    QCOMPARE(d.pda, QStringLiteral("0101234"));
    const DriverDayOrders o = LoadDriverDayOrders(tdb.db(), 1501, kToday);
    QVERIFY(o.ok);
    // The driver's day takes in his dispatched and his picked-up orders, late or not; of the five
    // seeded, only 810003 belongs to someone else.
    QCOMPARE(o.rows.size(), 4);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstLateOrders)
#include "tst_late_orders.moc"
