// The map panel of the order window, as the operator uses it, on the recording view: the start
// block's places, route and centring on the page; a search (against the geocoder double) that
// lists its hits and writes nothing; an apply that takes the hit picked and prices the route
// again (and the fee by it); the fixed point of an empty or failed search, never written; the customer card as host;
// the nearby drivers against the driver-service double, on a thread of their own. Runs on the demo
// session (번개퀵서비스 1001/100; 한국전자 10001).
#include "core/db/encoder.h"
#include "core/geo/geo_formulas.h"
#include "core/geo/web_geocoders.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderpanels/customer_card_panel.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/display_map_frame.h"
#include "orderpanels/order_block_addr_host.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/event_loop_gaps.h"
#include "support/http_double.h"
#include "support/line_server.h"
#include "support/order_window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The address-to-coordinate service's answer with these hits (title, lat, lng).
QByteArray hitsJson(const QList<std::tuple<QString, double, double>> &hits) {
  QStringList items;
  for (const auto &[title, lat, lng] : hits)
    items << QStringLiteral(R"({"title":"%1","lat":%2,"lng":%3})").arg(title).arg(lat, 0, 'f', 4).arg(lng, 0, 'f', 4);
  return QStringLiteral(R"({"channel":{"result":%1,"item":[%2]}})").arg(hits.size()).arg(items.join(',')).toUtf8();
}

// A nearby-driver line of 14 fields: number, name, vehicle, order count, amount, position.
QString driverLine(const QString &no, int orders, double lat, double lon) {
  QStringList f(14);
  f[0] = no;
  f[1] = QStringLiteral("기사") + no;
  f[3] = QStringLiteral("01");
  f[5] = QString::number(orders);
  f[7] = QStringLiteral("15000");
  f[9] = QString::number(lon, 'f', 6);
  f[10] = QString::number(lat, 'f', 6);
  return f.join(QStringLiteral(";t")) + QStringLiteral(";t");
}

}  // namespace

class TstMapPanel : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;
  HttpDouble geo_;
  OrderFramePanels *savedPanels_ = nullptr;

  // A new order of 한국전자 with the start at 37.5/127.03 (역삼동 737) and the arrival at
  // 37.56/126.97, priced by its route.
  QPointer<Tfrm_DRAV2_S2A> openOrder() {
    OrderWindowRequest request = OrderRequest(0);
    request.call.CustNo = 10001;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, request);
    if (!w || !w->orderFrame()) return w;
    OrderRecord &r = w->orderFrame()->session().order;
    FillReadyOrder(r);
    r.setValue("f_car", "01");
    r.setValue("f_s_lat", 37.5);
    r.setValue("f_s_lon", 127.03);
    r.setValue("f_e_lat", 37.56);
    r.setValue("f_e_lon", 126.97);
    r.setValue("f_s_address", "역삼동 737");
    r.setValue("f_e_address", "명동 1");
    w->orderFrame()->amounts().CalcOrderFee();
    w->orderFrame()->ShowRecord();
    return w;
  }
  static RecordingMapView *viewOf(Tframe_Display_Map *map) {
    return dynamic_cast<RecordingMapView *>(map->WebBrowser1);
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    SetMapViewKind(MapViewKind::Recording);
    savedPanels_ = FramePanels();
    InstallOrderFramePanels();
    InstallMapFrame();
    MapPanelEnv() = MapPanelSettings{};
    MapPanelEnv().defaultLat = 37.1;
    MapPanelEnv().defaultLon = 127.1;
    WebGeocoderSettings g;
    g.localSearchUrl = geo_.baseUrl();
    g.addr2CoordKeys = {QStringLiteral("test-key"), {}, {}, {}};
    InstallWebGeocoders(g);
    geo_.answerAll(hitsJson({{"대한민국 서울특별시 강남구 역삼동 737", 37.51, 127.035},
                             {"대한민국 서울특별시 강남구 역삼동 738", 37.52, 127.04}}));
    // 번개퀵서비스 prices by the route: 4.3 km from 역삼동 737, 12.4 km from elsewhere.
    EntryEnv().distance.DistancePricingCompanies = {"1001"};
    EntryEnv().fee.distance.DistancePricingCompanies = {"1001"};
    EntryEnv().services.routeByAddress = [](const QString &from, const QString &, int) {
      return from == QStringLiteral("역삼동 737") ? 4300 : 12400;
    };
    EntryEnv().services.straightKm = &CalcDistanceKm;
  }
  void cleanup() {
    WindowPanels().mapFrame = nullptr;
    WindowPanels().closeMap = nullptr;
    WindowPanels().customerPanel = nullptr;
    EntryEnv().services = {};
    EntryEnv().distance = {};
    EntryEnv().fee.distance = {};
    SetFramePanels(savedPanels_);
    fx_.tearDown();
  }

  // The start block's map: markers, centre and route at once; the search's hits later, listed, with
  // the order untouched; the second hit picked and applied with its address, the route measured
  // and priced again.
  void startBlockAppliesThePickedHit() {
    QPointer<Tfrm_DRAV2_S2A> w = openOrder();
    QVERIFY(w);
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    Named<QPushButton>(f.contacts().blockPanel(0, 1), "FlatButton40")->click();
    Tframe_Display_Map *map = MapFrameOf(*w);
    QVERIFY(map && map->Panel_Map->isVisible());
    QCOMPARE(map->FHostKind(), 1);
    RecordingMapView *view = viewOf(map);
    QVERIFY(view);
    QCOMPARE(view->loads(), 1);
    const QString line = "Draw_Line(37.500000,127.030000,37.560000,126.970000,3);";
    QCOMPARE(view->scripts(),
             QStringList({"RemovePOIs1();", R"(addPOI(37.500000,127.030000,"출발지","flagS.png","출발지",0);)",
                          R"(addPOI(37.560000,126.970000,"도착지","flagE.png","도착지",0);)",
                          "MoveMap(37.500000,127.030000);", line}));
    QVERIFY(!map->search.FlatButton1->isEnabled());  // no hit yet to apply
    QSignalSpy done(map, &Tframe_Display_Map::searchDone);
    QVERIFY(done.wait(5000));
    QVERIFY(geo_.targets().last().contains("q=%EC%97%AD%EC%82%BC%EB%8F%99%20737"));
    QCOMPARE(view->scripts().mid(5), QStringList({"MoveMap(37.510000,127.035000);", line}));
    QCOMPARE(map->hitList.ListBox1->count(), 2);
    QVERIFY(map->hitList.FlatPanel2->isVisible());
    QCOMPARE(map->search.FlatEdit2->text(), QStringLiteral("서울특별시 강남구 역삼동 737"));
    QCOMPARE(o.toDouble("f_s_lat"), 37.5);  // the search wrote nothing
    QCOMPARE(o.toDouble("f_distans"), 4.3);
    QCOMPARE(o.toInt64("f_aply_amt"), qint64(8000));
    QVERIFY(map->search.FlatButton1->isEnabled());

    map->ListBox1Click(1);
    QCOMPARE(view->scripts().mid(7), QStringList({"MoveMap(37.520000,127.040000);", line}));
    map->search.FlatButton1->click();  // 주소,좌표적용
    QVERIFY(!map->Panel_Map->isVisible());
    QCOMPARE(o.toDouble("f_s_lat"), 37.52);
    QCOMPARE(o.toDouble("f_s_lon"), 127.04);
    QCOMPARE(o.str("f_s_address"), QStringLiteral("서울특별시 강남구 역삼동 738"));
    QCOMPARE(o.toDouble("f_distans"), 12.4);
    QCOMPARE(o.toInt64("f_aply_amt"), qint64(16000));
    QCOMPARE(f.amounts().pan_amt_choice->DBText1->text(), QStringLiteral("12.4"));
    QVERIFY(Named<QPushButton>(f.contacts().blockPanel(0, 1), "FlatButton40")->styleSheet().contains("255, 255, 164"));
    w->close();
  }

  // An empty address: the fixed point, no route, no request, nothing applied. A search that finds
  // nothing for a block without a point: the fixed point again, nothing applied.
  void fixedPointIsNeverWritten() {
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    const qsizetype requests = geo_.targets().size();
    Named<QPushButton>(f.contacts().blockPanel(0, 0), "FlatButton36")->click();  // the orderer, no address, no point
    Tframe_Display_Map *map = MapFrameOf(*w);
    RecordingMapView *view = viewOf(map);
    QCOMPARE(view->scripts(), QStringList({"MoveMap(37.100000,127.100000);", "RemovePOIs1();"}));
    QCOMPARE(geo_.targets().size(), requests);
    QVERIFY(map->search.FlatButton2->isEnabled());
    map->search.FlatButton2->click();
    QVERIFY(!(o.toDouble("f_lat") > 0));

    geo_.answerAll(R"({"channel":{"result":0,"item":[]}})");
    Named<QPushButton>(f.contacts().blockPanel(0, 2), "FlatButton38")->click();  // the arrival, no point
    map->search.edtAddr->setText("없는 주소");
    QSignalSpy done(map, &Tframe_Display_Map::searchDone);
    map->search.FlatButton7->click();
    QVERIFY(done.wait(5000));
    QCOMPARE(view->scripts().last(), QStringLiteral("MoveMap(37.100000,127.100000);"));
    QVERIFY(!map->hitList.FlatPanel2->isVisible());
    map->search.FlatButton1->click();
    QVERIFY(!(o.toDouble("f_e_lat") > 0));
    QVERIFY(o.str("f_e_address").isEmpty());
    w->close();
  }

  // "지도" of the customer card being edited: the map without "주변기사찾기"; the apply writes the
  // card's point and address, which its save stores.
  void customerCardTakesThePoint() {
    InstallCustomerPanel();
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, OrderRequest(0));
    QVERIFY(w);
    QTRY_VERIFY(w->subFrame(2));
    auto *panel = dynamic_cast<Tframe_S2A2 *>(w->subFrame(2));
    QVERIFY(panel);
    panel->search.Edit_Search1->setText("한국전자");
    QVERIFY(panel->RunSearch());
    QVERIFY(!panel->list.rows().isEmpty());
    panel->LoadRowIntoCard(0);
    const int custNo = panel->cardRow.toInt("f_cust_no");
    panel->CardButtonClick(1);  // 수정
    Named<QPushButton>(panel->card, "FlatButton46")->click();
    Tframe_Display_Map *map = MapFrameOf(*w);
    QVERIFY(map->Panel_Map->isVisible());
    QCOMPARE(map->FHostKind(), int(kMapCustomerCard));
    QVERIFY(map->title.FlatButton8->isHidden());
    QSignalSpy done(map, &Tframe_Display_Map::searchDone);
    QVERIFY(done.wait(5000));
    map->search.FlatButton1->click();
    QCOMPARE(panel->cardRow.toDouble("f_lat"), 37.51);
    QCOMPARE(Named<QPlainTextEdit>(panel->card, "DBMemo5")->toPlainText(),
             QStringLiteral("서울특별시 강남구 역삼동 737"));
    panel->CardButtonClick(3);  // 저장
    QTRY_COMPARE(
        fx_.tdb
            ->scalar("SELECT CONCAT(f_lat, '|', f_lon, '|', f_address) FROM q_customer WHERE f_cust_no = ?", {custNo})
            .toString(),
        QStringLiteral("37.51|127.035|서울특별시 강남구 역삼동 737"));
    w->close();
  }

  // The drivers near the shown point: the request of the company scope, only those inside the
  // radius, nearest first with one decimal; a server that does not answer holds neither the window
  // nor the list, and the service moves to its other host.
  void nearbyDrivers() {
    LineServer server;
    Shell().DispatchHostsCfg.DispatchHosts = {EncodeStr("127.0.0.1"), EncodeStr("127.0.0.1")};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Drivers)] = server.port();
    Shell().DispatchIdx.fill(0);
    App().AllComKeys = {"1001100", "2001100"};
    server.answerAll(driverLine("21", 3, 37.52, 127.05) + "\r\n" + driverLine("22", 0, 37.511, 127.035) + "\r\n" +
                     driverLine("23", 1, 37.70, 127.03) + "\r\n" + driverLine("24", 6, 0, 0) + "\r\n@DataEnd\r\n");
    QPointer<Tfrm_DRAV2_S2A> w = openOrder();
    QVERIFY(w);
    Named<QPushButton>(Named(w->orderFrame(), "pan_Choice"), "FlatButton31")->click();  // "출발지주변기사찾기"
    Tframe_Display_Map *map = MapFrameOf(*w);
    QSignalSpy done(map, &Tframe_Display_Map::searchDone);
    QVERIFY(done.wait(5000));  // the point shown: 37.51/127.035
    QSignalSpy loaded(map, &Tframe_Display_Map::driversLoaded);
    map->title.FlatButton8->click();
    QCOMPARE(map->title.FlatButton8->text(), QStringLiteral("오더위치보기"));
    QVERIFY(loaded.wait(5000));
    QCOMPARE(server.received(), QStringList({"@6;;'1001100','2001100';;"}));
    const QList<QStringList> &rows = map->drivers->cxGridTableView1.rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(QStringList({rows[0][0], rows[0][3], rows[1][0], rows[1][3]}), QStringList({"22", "0.1", "21", "1.7"}));
    QCOMPARE(map->drivers->cxGridTableView1.data(map->drivers->cxGridTableView1.index(1, 5), Qt::BackgroundRole)
                 .value<QColor>(),
             QColor(0xFF, 0xFF, 0xA6));

    map->drivers->FlatComboBox1->setCurrentIndex(1);  // 그룹
    map->drivers->FlatEdit1->setText("기사;2");
    map->drivers->FlatButton4->click();
    QVERIFY(loaded.wait(5000));
    QCOMPARE(server.received().last(), QStringLiteral("@6;1;;기사2;"));

    server.setMode(LineServer::Mode::Silent);
    EventLoopGaps gaps;
    map->drivers->FlatButton4->click();
    QVERIFY(!map->drivers->FlatButton4->isEnabled());
    QVERIFY(loaded.wait(10000));
    QVERIFY(gaps.longest() < 500);
    QVERIFY(map->drivers->cxGridTableView1.rows().isEmpty());
    QVERIFY(map->drivers->cxGridEmpty->isVisible());
    QCOMPARE(Shell().DispatchIdx[size_t(HostIndexSlot(DispatchPort::Drivers))], 1);
    map->title.FlatButton8->click();
    QCOMPARE(map->title.FlatButton8->text(), QStringLiteral("주변기사찾기"));
    w->close();
  }
};

DRAV2_TEST_MAIN(TstMapPanel)
#include "tst_map_panel.moc"
