// The stand-ins of scripts/peers.sh (drav2-peers) against the program's own clients: the settings
// they write point the driver list, the caller-ID search and the web geocoders at them, the driver
// list, its counters and the geocoders' places come from the database, a ring sent through their
// control port reaches a logged-in caller-ID link, and SIGTERM ends them.
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/geo/web_geocoders.h"
#include "core/settings.h"
#include "shell/drivers/driver_list_panel.h"
#include "shell/logic/calls/call_line.h"
#include "shell/logic/calls/cid_discovery.h"
#include "shell/logic/calls/cid_link_thread.h"
#include "shell/logic/calls/cid_state.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "support/test_db.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstDemoPeers : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }
  void cleanup() { App().reset(); }

  void driverListAndRing() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The demo's driver: 한기사 of 번개퀵서비스 on a motorcycle, with one order under way.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 7001, f_now_cd = '00' WHERE f_user_ID = 'bgdriver'")));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd,"
                                " f_drv_area, f_pda, f_drv_account) VALUES"
                                " (1, 1, '1001', '100', 7001, '01', '역삼', '010-2000-1004', 125000)")));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_drv_no = 7001, f_status = '01' WHERE f_no = 500001")));

    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("drav2.conf")), ini = dir.filePath(QStringLiteral("DRAV2.ini"));
    const ConnectionTarget t = tdb.target();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), t.server);
    env.insert(QStringLiteral("PGPORT"), t.port);
    env.insert(QStringLiteral("PGUSER"), t.user);
    env.insert(QStringLiteral("PGPASSWORD"), t.password);
    QProcess peers;
    peers.setProcessEnvironment(env);
    peers.start(
        QStringLiteral(DRAV2_PEERS),
        {QStringLiteral("--config"), conf, QStringLiteral("--ini"), ini, QStringLiteral("--database"), t.catalog,
         QStringLiteral("--base-port"), QStringLiteral("0"), QStringLiteral("--discovery-port"), QStringLiteral("0"),
         QStringLiteral("--control-port"), QStringLiteral("0"), QStringLiteral("--road-port"), QStringLiteral("0"),
         QStringLiteral("--geocoder-port"), QStringLiteral("0"), QStringLiteral("--seconds"), QStringLiteral("120")});
    QString out;
    const QRegularExpression ringsOn(QStringLiteral("rings on (\\d+)"));
    QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromUtf8(peers.readAllStandardOutput()), ringsOn.match(out).hasMatch()),
                             10000);
    const QString controlPort = ringsOn.match(out).captured(1);

    // The dispatch hosts and ports as the program reads them, and the driver list from the database.
    const Settings settings(conf);
    LoadDispatchHosts(settings);
    QCOMPARE(DispatchHostName(0), QStringLiteral("127.0.0.1"));
    QCOMPARE(DispatchHostName(1), QStringLiteral("127.0.0.1"));
    App().CodeArrays = QVector<QVector<TCodeEntry>>(60);
    App().CodeArrays[kCatVehicleKinds] = {{"03", "01", "오토바이"}, {"03", "02", "다마스"}};
    App().ComInfoList.resize(2);
    App().ComInfoList[0].f_com_no = QStringLiteral("1001");
    App().ComInfoList[0].ComKey = QStringLiteral("1001100");
    App().ComInfoList[0].f_grp_no = 1;
    DriverListPanel panel(nullptr, nullptr);
    QSignalSpy loaded(&panel, &DriverListPanel::listLoaded);
    panel.LoadDriverList();
    QVERIFY(loaded.wait(5000));
    QCOMPARE(panel.model().rowCount(), 1);
    const QStringList &row = panel.model().row(0);
    QCOMPARE(row[kDrvNo], QStringLiteral("7001"));
    QCOMPARE(row[kDrvName], QStringLiteral("한기사"));
    QCOMPARE(row[kDrvRun], QStringLiteral("1"));
    QCOMPARE(row[kDrvCarName], QStringLiteral("오토바이"));
    QCOMPARE(row[kDrvCharge], QStringLiteral("125000"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("FlatPanel_CarS"))->text(), QStringLiteral("계 1"));
    // The counters under the list: 출근 the drivers it shows at work, 전체 every driver of the
    // company, 퇴근 the others.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
        " f_drv_no, f_now_cd) VALUES (1, '1001', '100', '109', 'bgoff', '박퇴근', '03', '00', 7009, '02')")));
    DriverCountsInput counts;
    counts.scope.groupNo = 1;
    counts.scope.comNo = QStringLiteral("1001");
    counts.scope.comsNo = QStringLiteral("100");
    QSignalSpy counted(panel.pan_DISP_Drv, &DriverCountsPanel::countsLoaded);
    panel.pan_DISP_Drv->LoadDriverCounts(counts);
    QVERIFY(counted.wait(5000));
    QCOMPARE(counted.at(0).at(0).toBool(), true);
    const int all = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_user WHERE f_drv_no > 0 AND f_com_no = '1001'"
                                              " AND f_coms_no = '100'"))
                        .toInt();
    QCOMPARE(all, 2);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("FlatPanel_DrvNowCnt"))->text(), QStringLiteral("1"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("FlatPanel_DrvAllCnt"))->text(), QString::number(all));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("FlatPanel_DrvOutCnt"))->text(), QString::number(all - 1));

    // The caller-ID settings: the search finds the stand-in, its link logs in and takes a ring.
    LoadIniInfo(ini);
    QCOMPARE(Shell().CidServer.TYPE, 2);
    QCOMPARE(Shell().CidServer.COM, QStringLiteral("1001"));
    TCID_Server found;
    QObject context;
    bool done = false;
    StartFindCidServer(Shell().CidServer, QStringLiteral("bgadmin"), CidSettings::fromSettings(settings), &context,
                       [&](const CidDiscovery &d) {
                         found = d.found;
                         done = true;
                       });
    QTRY_VERIFY(done);
    QCOMPARE(found.Host, QStringLiteral("127.0.0.1"));
    CidLinkTimings timings;
    timings.startDelayMs = 10;
    TCID_Thread link(found.Host, static_cast<quint16>(found.Port), QStringLiteral("MCID:1001100;;;;100;bgadmin;이번개"),
                     timings);
    QSignalSpy loggedIn(&link, &TCID_Thread::loggedIn);
    QSignalSpy lines(&link, &TCID_Thread::lineReceived);
    link.start();
    QVERIFY(loggedIn.wait(5000));
    QCOMPARE(QProcess::execute(QStringLiteral(DRAV2_PEERS), {QStringLiteral("--control-port"), controlPort,
                                                             QStringLiteral("--ring"), QStringLiteral("02-555-0101")}),
             0);
    QVERIFY(lines.count() > 0 || lines.wait(5000));
    const std::optional<TCallData> call =
        CallDataFromLine(lines.at(0).at(0).toString(), 1, {App().companyScope(), App().ComInitVals});
    QVERIFY(call);
    QCOMPARE(call->CallerNo, QStringLiteral("02-555-0101"));
    QCOMPARE(call->ComNo, QStringLiteral("1001"));
    // A number with anything but digits and dashes is refused.
    QCOMPARE(QProcess::execute(QStringLiteral(DRAV2_PEERS), {QStringLiteral("--control-port"), controlPort,
                                                             QStringLiteral("--ring"), QStringLiteral("0;1")}),
             2);

    // The web geocoders as the program configures them. A block's full address finds the building
    // of the register it names first, then the customer address that matches it (an address found
    // twice comes once); a parcel-number address finds its building; the map service gives the
    // first place; an unknown address finds nothing.
    WebGeocoders geo(LoadWebGeocoderSettings(settings));
    const auto addr2Coord = [&geo](const QString &address) {
      std::optional<TGeoList> out;
      geo.GeocodeByAddr2Coord(address, [&out](const TGeoList &l) { out = l; });
      if (!QTest::qWaitFor([&out] { return out.has_value(); }, 5000)) return std::optional<TGeoList>();
      return out;
    };
    const std::optional<TGeoList> block =
        addr2Coord(QStringLiteral("서울특별시 강남구 테헤란로 152 강남파이낸스센터 12층"));
    QVERIFY(block);
    QCOMPARE(block->size(), 2);
    QCOMPARE(block->at(0).Title, QStringLiteral("서울특별시 강남구 테헤란로 152"));
    QCOMPARE(block->at(0).Lat.raw(), qint64(375000));
    QCOMPARE(block->at(0).Lng.raw(), qint64(1270364));
    QCOMPARE(block->at(1).Title, QStringLiteral("서울특별시 강남구 테헤란로 152 강남파이낸스센터 12층"));
    const std::optional<TGeoList> parcel = addr2Coord(QStringLiteral("서초동 1303-22"));
    QVERIFY(parcel);
    QCOMPARE(parcel->size(), 1);
    QCOMPARE(parcel->at(0).Title, QStringLiteral("서울특별시 서초구 서초대로 396"));
    QCOMPARE(parcel->at(0).Lat.raw(), qint64(374877));
    QCOMPARE(parcel->at(0).Lng.raw(), qint64(1270174));
    const std::optional<TGeoList> unknown = addr2Coord(QStringLiteral("없는로 1"));
    QVERIFY(unknown);
    QVERIFY(unknown->isEmpty());
    std::optional<MapServiceAnswer> mapped;
    geo.GeocodeByMapService(QStringLiteral("판교역로 235"), [&mapped](const MapServiceAnswer &a) { mapped = a; });
    QTRY_VERIFY_WITH_TIMEOUT(mapped.has_value(), 5000);
    QVERIFY(mapped->found);
    QCOMPARE(mapped->lat, QStringLiteral("37.4006"));
    QCOMPARE(mapped->lng, QStringLiteral("127.1086"));

    peers.terminate();
    QVERIFY(peers.waitForFinished(5000));
    QCOMPARE(peers.exitStatus(), QProcess::NormalExit);
    if (peers.exitCode() != 0) qWarning("the stand-ins ended with: %s", peers.readAllStandardError().constData());
    QCOMPARE(peers.exitCode(), 0);
    QVERIFY(QString::fromUtf8(peers.readAllStandardOutput()).contains(QStringLiteral("stopped")));
  }
};

DRAV2_TEST_MAIN(TstDemoPeers)
#include "tst_demo_peers.moc"
