// The direct and SMS dispatch panel's rules: the name search's text rules, company clause, vehicle
// panels and what is never listed; the nearby search's request line and the rows of its reply
// (position, radius, distance, order); the SMS counters and the receiver buttons; the map page's
// calls; the dispatch of an order to a driver as a direct wait and its refusal.
#include "core/geo/geo_formulas.h"
#include "core/session/company_scope.h"
#include "core/system/run_time_libraries.h"
#include "drivercontrol/logic/direct_dispatch.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

TCom_Info Company(const QString &com, int role) {
  TCom_Info c;
  c.f_grp_no = 1;
  c.f_com_no = com;
  c.f_coms_no = QStringLiteral("100");
  c.ComKey = com + QStringLiteral("100");
  c.ComRole = role;
  return c;
}

// Drivers of 1001 (own), 3001 (member) and 3002 (another company), one of 4001 whose company has no
// balance, one whose direct dispatch is forbidden, one clocked out, one car.
bool SeedDrivers(TestDatabase &tdb) {
  if (!tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_stat,"
                               " f_com_amount) VALUES (1, '4001', '100', '빈잔고', '본사', '01', 0)")))
    return false;
  struct D {
    int no;
    const char *com, *id, *name, *now, *car, *allow;
  };
  const D drivers[] = {
      {1501, "1001", "123", "김하나", "00", "00", "00"},    {1502, "1001", "A1234", "이김둘", "00", "01", "00"},
      {1503, "1001", "B77", "박셋", "02", "00", "00"},      {1504, "1001", "C88", "최차량", "00", "02", "00"},
      {1505, "1001", "D99", "김금지", "00", "00", "09"},    {1601, "3001", "1601", "김회원", "00", "00", "00"},
      {1701, "3002", "1701", "남의기사", "00", "00", "00"}, {1801, "4001", "1801", "김잔고", "00", "00", "00"},
  };
  int n = 0;
  for (const D &d : drivers) {
    ++n;
    if (!tdb.exec(
            QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                           " f_duty_cd, f_stat_cd, f_now_cd, f_hp, f_drv_no) VALUES (1, ?, '100', ?, ?, ?, '03',"
                           " '00', ?, ?, ?)"),
            {d.com, QString::number(300 + n), d.id, d.name, d.now, QStringLiteral("010-9000-%1").arg(d.no), d.no}) ||
        !tdb.exec(
            QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                           " f_car_cd, f_pda, f_drv_account, f_drv_level, f_DirectOrder_Allow)"
                           " VALUES (?, 1, ?, '100', ?, ?, ?, ?, 25000, 97, ?)"),
            {900 + n, d.com, QString::number(300 + n), d.no, d.car, QStringLiteral("011-700-%1").arg(d.no), d.allow}))
      return false;
  }
  return tdb.exec(
             QStringLiteral("INSERT INTO mv002.q_drv_gps (f_drv_no, f_curr_address) VALUES (1501, '강남구 역삼동')")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status, f_drv_no, f_in_date, f_k_cd)"
             " VALUES (800001, 1, '1001', '100', '01', 1501, '2026-12-14', '00'),"
             " (800002, 1, '1001', '100', '02', 1501, '2026-12-14', '00'),"
             " (800003, 1, '1001', '100', '03', 1501, '2026-12-14', '00')"));
}

DirectDriverSearch Search(const QString &text, bool other = false) {
  CompanyScope scope = CompanyScope::FromCompanies({Company(QStringLiteral("1001"), kRoleGroupMaster)});
  DirectDriverSearch s = DirectDriverSearchOf(scope);
  s.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100"), QStringLiteral("4001100")};
  s.text = text;
  s.otherCompanies = other;
  return s;
}

QStringList Ids(const DirectDriverRows &rows) {
  QStringList ids;
  for (const QStringList &r : rows.rows) ids << r[kDdUserId];
  return ids;
}

// A reply line of 20 fields at a position (degrees as text).
QString NearbyLine(const QString &id, const QString &lon, const QString &lat, const QString &account = "12000") {
  QStringList f = {id,
                   id + QStringLiteral("기사"),
                   "x",
                   "y",
                   "1",
                   "3",
                   "010-1111-2222",
                   "5",
                   account,
                   "번개-본사",
                   "1",
                   "1001",
                   "100",
                   "20" + id,
                   "00",
                   "01",
                   "",
                   lon,
                   lat,
                   "011-222-3333"};
  return f.join(QStringLiteral(";t")) + QStringLiteral(";t");
}

}  // namespace

class TstDirectDispatch : public QObject {
  Q_OBJECT

 private slots:
  // The text rules, the company clause, the vehicle panels, clocked-in drivers only; a company
  // without balance and a driver barred from direct dispatch never appear.
  void nameSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("clockedIn");
    QTest::addColumn<int>("vehicles");  // bits: 오토, 차량, 지철, 기타
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("자사, empty") << "" << false << true << 15 << QStringList{"123", "1601", "A1234", "C88"};
    QTest::newRow("출근 off") << "" << false << false << 15 << QStringList{"123", "B77", "1601", "A1234", "C88"};
    QTest::newRow("contains") << "/김" << false << true << 15 << QStringList{"123", "1601", "A1234"};
    QTest::newRow("integer") << "123" << false << true << 15 << QStringList{"123", "A1234"};
    QTest::newRow("begins") << "김" << false << true << 15 << QStringList{"123", "1601"};
    QTest::newRow("letter and digits") << "x88" << false << true << 15 << QStringList{"C88"};
    QTest::newRow("pattern typed") << "/%" << false << true << 15 << QStringList{};
    QTest::newRow("all panels off") << "" << false << true << 0 << QStringList{"123", "1601", "A1234"};
    QTest::newRow("차량") << "" << false << true << 2 << QStringList{"C88"};
    QTest::newRow("타사") << "/기사" << true << true << 15 << QStringList{"1701"};
  }
  void nameSearch() {
    QFETCH(QString, text);
    QFETCH(bool, other);
    QFETCH(bool, clockedIn);
    QFETCH(int, vehicles);
    QFETCH(QStringList, ids);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDrivers(tdb));
    DirectDriverSearch s = Search(text, other);
    s.clockedInOnly = clockedIn;
    for (int i = 0; i < 4; ++i) s.vehicles[size_t(i)] = (vehicles >> i) & 1;
    const DirectDriverRows rows = SearchDirectDrivers(tdb.db(), s, CodeTable());
    QVERIFY(rows.ok);
    QCOMPARE(Ids(rows), ids);
  }

  // A row's columns: counts over the current orders, points, balance without separators, the
  // company, the PDA and the current address.
  void nameSearchRow() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDrivers(tdb));
    const DirectDriverRows rows = SearchDirectDrivers(tdb.db(), Search(QStringLiteral("123")), CodeTable());
    QVERIFY(rows.ok);
    const QStringList r = rows.rows.value(0);
    QCOMPARE(r.size(), kDirectDriverColumns);
    QCOMPARE(r[kDdRunning], QStringLiteral("2"));
    QCOMPARE(r[kDdToday], QStringLiteral("3"));
    QCOMPARE(r[kDdPoints], QStringLiteral("-3"));
    QCOMPARE(r[kDdAccount], QStringLiteral("25000"));
    QCOMPARE(r[kDdCompany], QStringLiteral("번개퀵서비스-본사"));
    QCOMPARE(r[kDdDrvNo], QStringLiteral("1501"));
    QCOMPARE(r[kDdPda], QStringLiteral("011-700-1501"));
    QCOMPARE(r[kDdAddress], QStringLiteral("강남구 역삼동"));
    // A database error is told apart from no rows.
    QVERIFY(tdb.exec(QStringLiteral("DROP TABLE mv002.q_drv_gps")));
    QVERIFY(!SearchDirectDrivers(tdb.db(), Search(QStringLiteral("123")), CodeTable()).ok);
  }

  // "자사" with only "오토": the own key and the motorcycles; a call centre sends every member key;
  // a typed ";" adds no field.
  void nearbyRequestLine() {
    const CompanyScope own = CompanyScope::FromCompanies({Company(QStringLiteral("1001"), kRoleMember)});
    QCOMPARE(NearbyRequestLine(false, own, QString(), VehicleCodesOf({true, false, false, false})),
             QStringLiteral("@9;0;1001100;;00,01;"));
    QCOMPARE(NearbyRequestLine(true, own, QStringLiteral(" 김;1;2 "), VehicleCodesOf({false, true, true, false})),
             QStringLiteral("@9;1;1001100;김12;02,06,03,04;"));
    CompanyScope centre = CompanyScope::FromCompanies({Company(QStringLiteral("2001"), kRoleCallCentre)});
    centre.allComKeys = {QStringLiteral("2001100"), QStringLiteral("3002100")};
    QCOMPARE(NearbyRequestLine(false, centre, QString(), {}), QStringLiteral("@9;0;2001100,3002100;;;"));
    VehiclePanels none{false, false, false, false};
    QVERIFY(KeepOneVehiclePanel(none));
    QCOMPARE(VehicleCodesOf(none), (QStringList{QStringLiteral("00"), QStringLiteral("01")}));
    VehiclePanels all{true, true, true, true};
    QVERIFY(!KeepOneVehiclePanel(all));
    QVERIFY(VehicleCodesOf(all).isEmpty());
  }

  // Four drivers: one at 0 coordinates, one exactly on the radius, two inside: two rows nearest
  // first, the distance truncated to one decimal, the balance with separators.
  void nearbyRows() {
    const qint64 lon0 = 1270000, lat0 = 375000;  // 127.0, 37.5
    // A point exactly 2 km away, as the distance routine counts it.
    qint64 edgeLon = 0, edgeLat = 0;
    for (qint64 dlat = 0; dlat <= 200 && !edgeLon; ++dlat)
      for (qint64 dlon = 0; dlon <= 260 && !edgeLon; ++dlon)
        if (CalcDistanceHaversine(Currency::fromRaw(lon0), Currency::fromRaw(lat0), Currency::fromRaw(lon0 + dlon),
                                  Currency::fromRaw(lat0 + dlat))
                .raw() == 20000) {
          edgeLon = lon0 + dlon;
          edgeLat = lat0 + dlat;
        }
    QVERIFY(edgeLon > 0);
    const auto deg = [](qint64 units) { return QString::number(double(units) / 10000, 'f', 4); };
    const QStringList lines = {NearbyLine("11", "0", "0"), NearbyLine("12", deg(edgeLon), deg(edgeLat)),
                               NearbyLine("13", "127.0100", "37.5050", "abc"), NearbyLine("14", "127.0010", "37.5010")};
    const QList<QStringList> rows = NearbyDriverRowsOf(lines, lon0, lat0, 2, CodeTable());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][kDdUserId], QStringLiteral("14"));
    QCOMPARE(rows[1][kDdUserId], QStringLiteral("13"));
    const qint64 d13 = CalcDistanceHaversine(Currency::fromRaw(lon0), Currency::fromRaw(lat0),
                                             Currency::fromRaw(1270100), Currency::fromRaw(375050))
                           .raw();
    QCOMPARE(rows[1][kDdDistance], QString::number(double(d13 / 1000) / 10, 'f', 1));
    QCOMPARE(rows[0][kDdAccount], QStringLiteral("12,000"));
    QCOMPARE(rows[1][kDdAccount], QStringLiteral("0"));
    QCOMPARE(rows[0][kDdDrvNo], QStringLiteral("2014"));
    QCOMPARE(rows[0][kDdLon], QStringLiteral("127.0010"));
    QCOMPARE(rows[0][kDdPda], QStringLiteral("011-222-3333"));
    // With a larger radius the driver on the edge is listed too.
    QCOMPARE(NearbyDriverRowsOf(lines, lon0, lat0, 3, CodeTable()).size(), 3);
  }

  // The counters count code page 949 bytes; the pages are the pieces the sender makes.
  void smsCounters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("pages");
    QTest::newRow("empty") << ""
                           << "0 Bytes"
                           << "1 Page";
    QTest::newRow("79") << QString(79, QLatin1Char('a')) << "79 Bytes"
                        << "1 Page";
    QTest::newRow("80") << QString(80, QLatin1Char('a')) << "80 Bytes"
                        << "1 Page";
    QTest::newRow("81") << QString(81, QLatin1Char('a')) << "81 Bytes"
                        << "2 Page";
    QTest::newRow("hangul 40") << QString(40, QChar(0xAE40)) << "80 Bytes"
                               << "1 Page";
    QTest::newRow("straddling") << QString(79, QLatin1Char('a')) + QChar(0xAE40) << "81 Bytes"
                                << "2 Page";
  }
  void smsCounters() {
    QFETCH(QString, text);
    QFETCH(QString, bytes);
    QFETCH(QString, pages);
    QCOMPARE(SmsByteCounter(text), bytes);
    QCOMPARE(SmsPageCounter(text), pages);
  }

  // The receiver buttons and "SMS전송"; the SMS goes to the mobile number when its button is on.
  void receivers() {
    ReceiverButtons b = ReceiverButtonsOf(QString(), QStringLiteral("011-700-1501"), false);
    QCOMPARE(b.hpCaption, QStringLiteral("HP: --          "));
    QVERIFY(!b.hpEnabled && !b.hpChosen);
    QVERIFY(b.pdaEnabled && b.pdaChosen && b.sendEnabled);
    QCOMPARE(SmsReceiverOf(b, QString(), QStringLiteral("011-700-1501")), QStringLiteral("011-700-1501"));
    b = ReceiverButtonsOf(QStringLiteral("010-1234-5678"), QStringLiteral("0117"), false);
    QCOMPARE(b.hpCaption, QStringLiteral("HP:010-1234-5678"));
    QVERIFY(b.hpChosen && !b.pdaChosen);
    QCOMPARE(SmsReceiverOf(b, QStringLiteral("010-1234-5678"), QStringLiteral("0117")),
             QStringLiteral("010-1234-5678"));
    b = ReceiverButtonsOf(QStringLiteral("010-1234-5678"), QStringLiteral("0117"), true);
    QVERIFY(!b.hpChosen && b.pdaChosen);
    QCOMPARE(b.pdaCaption, QStringLiteral("PDA:0117"));
    b = ReceiverButtonsOf(QStringLiteral("0101234"), QString(), false);  // 7 characters: too short
    QVERIFY(!b.sendEnabled);
    QCOMPARE(b.pdaCaption, QStringLiteral("PDA: --         "));
    QCOMPARE(SmsTextWithLabels(QStringLiteral("15,000원:현금"), QStringLiteral("의)가"), true, QString(), true,
                               QStringLiteral("도)나"), true),
             QStringLiteral("15,000원:현금:의)가:도)나"));
  }

  // "지도 보기": one addPOI per positioned driver (texts as string literals), the start and, with
  // an arrival longitude above 0, the arrival, the move and the circle of the radius.
  void mapCalls() {
    QStringList moto(kDirectDriverColumns), off(kDirectDriverColumns);
    moto[kDdUserId] = QStringLiteral("A1");
    moto[kDdName] = QStringLiteral("오\"기사");
    moto[kDdDrvNo] = QStringLiteral("1500");
    moto[kDdCar] = QStringLiteral("오토");
    moto[kDdCarCd] = QStringLiteral("01");
    moto[kDdLon] = QStringLiteral("127.0010");
    moto[kDdLat] = QStringLiteral("37.5010");
    off[kDdDrvNo] = QStringLiteral("1600");
    DispatchMapOrder o;
    o.orderNo = 900001;
    o.startLon = 1270000;
    o.startLat = 375000;
    o.endPos = QStringLiteral("서초");
    o.startContact = QStringLiteral("홍길동");
    const QStringList calls = DispatchMapCalls({moto, off}, o, 2);
    QCOMPARE(calls,
             (QStringList{QStringLiteral("addPOI(37.5010,127.0010,\"A1 오\\\"기사\",\"moto.png\",\"1500 오토\",1500);"),
                          QStringLiteral("addPOI2(37.500000,127.000000,\"홍길동\",\"->서초\",900001,2);"),
                          QStringLiteral("MoveMap(37.500000,127.000000);"),
                          QStringLiteral("DrawCircle(37.5000,127.0000,2000);")}));
    o.endLon = 1270300;
    o.endLat = 374900;
    const QStringList withEnd = DispatchMapCalls({}, o, 10);
    QCOMPARE(withEnd.size(), 4);
    QCOMPARE(withEnd[1], QStringLiteral("addPOI2(37.490000,127.030000,\"도착지\",\"->\",900001,3);"));
    QCOMPARE(withEnd[3], QStringLiteral("DrawCircle(37.5000,127.0000,10000);"));
    QCOMPARE(FocusDriverRowCall(moto), QStringLiteral("DrvFocus(1500,127.001000,37.501000);"));
    QVERIFY(FocusDriverRowCall(off).isEmpty());
    QCOMPARE(OrderPlaceCall(o), QStringLiteral("MoveMap(37.5000,127.0000);"));
    // The page's driver number counts only as a whole number, and finds the row it begins.
    QCOMPARE(RowOfPageDriver({off, moto}, QStringLiteral("1500")), 1);
    QCOMPARE(RowOfPageDriver({off, moto}, QStringLiteral("16")), 0);
    QCOMPARE(RowOfPageDriver({off, moto}, QStringLiteral("1500);x")), -1);
    QCOMPARE(RowOfPageDriver({off, moto}, QString()), -1);
  }

  // A direct wait: the row "00"/"00" "직권대기" for the driver and one history row; a member
  // company short of balance gets DirectDispatch's text and nothing changes.
  void dispatch() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDrivers(tdb));
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_sgroup_no, f_status, f_wait_cd,"
        " f_wait_text, f_DRV_add_amt, f_car, f_order_type, f_reserve, f_last_time, f_in_date, f_in_time, f_list_order,"
        " f_k_cd) VALUES (900101, 1, '1001', '100', '번개퀵서비스', 0, '05', '', '미배차', 15000, '01', '00', '00',"
        " '09:00:00', '2026-12-14', '09:00', '0', '00')")));
    PanelDispatch p;
    p.orderNo = 900101;
    p.drvNo = 1501;
    p.own.f_drv_limit_owner = 5000;
    p.own.f_drv_limit = 10000;
    p.companies = CompanyScope::FromCompanies({Company(QStringLiteral("1001"), kRoleGroupMaster)});
    p.user.f_user_ID = QStringLiteral("bgorder");

    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_com_amount = 1000 WHERE f_com_no = '1001'")));
    PanelDispatchOutcome out = DispatchFromPanel(tdb.db(), MsgSenderLib(), p);
    QVERIFY(!out.ok);
    QVERIFY(out.message.startsWith(QStringLiteral("회원사 충전금 부족으로 배차(대기)할 수 없습니다.")));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = 900101")).toString(),
             QStringLiteral("05"));

    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_com_amount = 6000000 WHERE f_com_no = '1001'")));
    out = DispatchFromPanel(tdb.db(), MsgSenderLib(), p);
    QVERIFY2(out.ok, qPrintable(out.message));
    QVERIFY(out.message.isEmpty());
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(f_status, '/', f_wait_cd, '/', f_wait_text, '/', f_per_no)"
                                       " FROM q_process_h WHERE f_no = 900101"))
                 .toString(),
             QStringLiteral("00/00/직권대기/1501"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900101")).toInt(), 1);
  }
};

DRAV2_TEST_MAIN(TstDirectDispatch)
#include "tst_direct_dispatch.moc"
