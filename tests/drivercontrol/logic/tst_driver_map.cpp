// The driver map's rules: the recent list (41 at most, a listed driver moved to the end), the
// position reply and its default point, the outside driver of an order (the platform's picker
// before the partner network's driver, a latitude of 0 drawn at the default point, a name with a
// quote kept as one text) and the calls that draw a driver's orders by their state.
#include "core/db/query.h"
#include "drivercontrol/logic/driver_map.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

TDriver_Info driver(int no) {
  TDriver_Info d;
  d.DrvNo = no;
  d.f_user_ID = QStringLiteral("D%1").arg(no);
  d.f_user_nm = QStringLiteral("기사%1").arg(no);
  return d;
}

// A row of the driver orders grid with the state, the points and the labels.
QStringList orderRow(const QString &state, const QString &sLon, const QString &sLat, const QString &eLon,
                     const QString &eLat) {
  QStringList r;
  for (int i = 0; i < 23; ++i) r << QString();
  r[1] = state;
  r[8] = QStringLiteral("역삼동");
  r[9] = QStringLiteral("서초동");
  r[17] = sLon;
  r[18] = sLat;
  r[19] = eLon;
  r[20] = eLat;
  r[22] = QStringLiteral("서초 \"본점\"");
  return r;
}

}  // namespace

class TstDriverMap : public QObject {
  Q_OBJECT

 private slots:
  void recentList() {
    QVector<TDriver_Info> list;
    int loads = 0;
    const auto load = [&loads](int no) {
      ++loads;
      return driver(no);
    };
    for (int no = 101; no <= 141; ++no) {
      const RecentPlacement p = PlaceRecentDriver(list, no, load);
      QCOMPARE(p.removedItem, -1);
      QCOMPARE(p.index, int(list.size()) - 1);
    }
    QCOMPARE(list.size(), 41);
    // A listed driver moves to the end without a new read; his list item goes.
    RecentPlacement p = PlaceRecentDriver(list, 105, load);
    QCOMPARE(p.removedItem, 4);
    QCOMPARE(list.last().DrvNo, 105);
    QCOMPARE(loads, 41);
    // The 42nd driver drops the oldest.
    p = PlaceRecentDriver(list, 142, load);
    QCOMPARE(p.removedItem, 0);
    QCOMPARE(p.index, 40);
    QCOMPARE(list.size(), 41);
    QCOMPARE(list.first().DrvNo, 102);
    QCOMPARE(list.last().DrvNo, 142);
    QCOMPARE(RecentDriverItem(list.last()), QStringLiteral("D142/기사142"));
    // A driver the database does not know keeps his number.
    PlaceRecentDriver(list, 999, [](int) { return TDriver_Info{}; });
    QCOMPARE(list.last().DrvNo, 999);
  }

  void positionReply_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("lon");
    QTest::newRow("position") << "7;t127.0276;t37.4979;t역삼동;t;t;t"
                              << "37.4979"
                              << "127.0276";
    QTest::newRow("not a number") << "abc"
                                  << "37.6587978"
                                  << "126.9782936";
    QTest::newRow("below 2") << "7;t1.5;t37.4979;t;t;t;t"
                             << "37.6587978"
                             << "126.9782936";
    QTest::newRow("script in a field") << "7;t127);alert(1;t37.4979;t;t;t;t"
                                       << "37.6587978"
                                       << "126.9782936";
    QTest::newRow("no data") << "@NODATA"
                             << "37.6587978"
                             << "126.9782936";
  }
  void positionReply() {
    QFETCH(QString, reply);
    QFETCH(QString, lat);
    QFETCH(QString, lon);
    const PositionTexts pos = DriverPositionOf(reply);
    QCOMPARE(pos.lat, lat);
    QCOMPARE(pos.lon, lon);
    QCOMPARE(DriverPositionLine(42), QStringLiteral("@1;42;"));
  }

  void ownMarker() {
    TDriver_Info d = driver(1501);
    d.f_car_cd = QStringLiteral("02");
    d.f_car_code = QStringLiteral("01");
    QCOMPARE(OwnDriverMarkerCall({QStringLiteral("37.5"), QStringLiteral("127.1")}, d),
             QStringLiteral("addPOI(37.5,127.1,\"D1501 기사1501\",\"truck_labo.png\",\"1501 D1501\",1501);"));
    QCOMPARE(MoveMapTextsCall({QStringLiteral("37.5"), QStringLiteral("127.1")}),
             QStringLiteral("MoveMap(37.5,127.1);"));
  }

  // "배차" with both points: two markers, the line to the pickup and the pickup to the arrival;
  // "픽업": the arrival only, and a line of kind 2 from the driver; a point at 0 is missing.
  void orderDrawing() {
    const PositionTexts at{QStringLiteral("37.5"), QStringLiteral("127.0")};
    QCOMPARE(DriverOrderCalls({orderRow("배차", "127.01", "37.51", "127.02", "37.52")}, at),
             QStringList({"addPOI2(37.510000,127.010000,\"역삼동\",\"역삼동\",0,0);",
                          "addPOI2(37.520000,127.020000,\"서초 \\\"본점\\\"\",\"서초 \\\"본점\\\"\",0,1);",
                          "Draw_Line(37.5,127.0,37.510000,127.010000,1);",
                          "Draw_Line(37.510000,127.010000,37.520000,127.020000,2);"}));
    QCOMPARE(DriverOrderCalls({orderRow("픽업", "127.01", "37.51", "127.02", "37.52")}, at),
             QStringList({"addPOI2(37.520000,127.020000,\"서초 \\\"본점\\\"\",\"서초 \\\"본점\\\"\",0,1);",
                          "Draw_Line(37.5,127.0,37.520000,127.020000,2);"}));
    QCOMPARE(DriverOrderCalls({orderRow("운행", "0", "37.51", "127.02", "37.52")}, at),
             QStringList({"addPOI2(37.520000,127.020000,\"서초 \\\"본점\\\"\",\"서초 \\\"본점\\\"\",0,1);",
                          "Draw_Line(37.5,127.0,37.520000,127.020000,3);"}));
    QCOMPARE(DriverOrderCalls({orderRow("완료", "127.01", "37.51", "127.02", "37.52")}, at), QStringList());
  }

  // The partner network's driver of an outside order; the platform's picker replaces him; a name
  // with a quote stays one text; a latitude of 0 is drawn at the default point.
  void partnerDriver() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_drv_telnum) VALUES (700001, '010-9999-88887'),"
                                " (700002, '1234')")));
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_datapass (f_no, s_time, drv_num, drv_name, drv_tel, drv_lat, drv_lon) VALUES"
                       " (700001, '2026-12-14 09:00:00', 'I1', '옛기사', '010', 37.1, 127.1),"
                       " (700001, '2026-12-14 10:00:00', 'I2', '인성\"기사', '011', 0, 127.2),"
                       " (700002, '2026-12-14 10:00:00', 'I3', '안보임', '012', 37.3, 127.3)")));
    PartnerDriver p = ReadPartnerDriver(tdb.db(), QStringLiteral("700001"));
    QVERIFY(p.shown);
    QCOMPARE(p.id, QStringLiteral("I2"));
    QVERIFY(p.platformOrderId.isEmpty());
    const PartnerMarker m = PartnerMarkerCalls(p, 1501, QStringLiteral("D1501"));
    QCOMPARE(m.markerCall,
             QStringLiteral("addPOI(37.658798,127.200000,\"외부/인성\\\"기사\",\"moto.png\",\"1501 D1501\",1501);"));
    QCOMPARE(m.moveCall, QStringLiteral("MoveMap(37.658798,127.200000);"));
    QVERIFY(!ReadPartnerDriver(tdb.db(), QStringLiteral("700002")).shown);  // an own driver's number

    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_picker_id, f_picker_name, f_picker_tel,"
                                " f_picker_lat, f_picker_lon, f_process) VALUES"
                                " (700001, 'K-1', 'PK1', '픽커', '013', 37.4, 127.4, 1)")));
    p = ReadPartnerDriver(tdb.db(), QStringLiteral("700001"));
    QVERIFY(p.shown);
    QCOMPARE(p.platformOrderId, QStringLiteral("K-1"));
    QCOMPARE(p.id, QStringLiteral("PK1"));
    QCOMPARE(p.lat, 37.4);
    // An order number that is no number is order 0.
    QVERIFY(!ReadPartnerDriver(tdb.db(), QStringLiteral("abc")).shown);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverMap)
#include "tst_driver_map.moc"
