// The driver list of the main window's left panel against a line-server double, and the driver
// requests of the look-ups: what is asked, how replies become rows and counters, and that a server
// that does not answer switches host without holding the window.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/encoder.h"
#include "core/geo/geo_formulas.h"
#include "shell/drivers/driver_counts_panel.h"
#include "shell/drivers/driver_list_panel.h"
#include "shell/logic/dispatch/driver_requests.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/event_loop_gaps.h"
#include "support/line_server.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

#include <cmath>

using namespace drav;
using namespace drav::test;

namespace {

void pointAt(quint16 port) {
  const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
  Shell().DispatchHostsCfg.DispatchHosts = {here, EncodeStr(QStringLiteral("127.0.0.1"))};
  Shell().DispatchHostsCfg.Ports[int(DispatchPort::Drivers)] = port;
  Shell().DispatchHostsCfg.Ports[int(DispatchPort::DriverOrders)] = port;
}

// A driver line of 22 fields: number, name, RUN, state, company key and vehicle code.
QString driverLine(const QString &no, const QString &name, int run, const QString &now, const QString &car) {
  QStringList f(22);
  f[kDrvNo] = no;
  f[kDrvIdx] = no;
  f[kDrvName] = name;
  f[kDrvRun] = QString::number(run);
  f[kDrvNow] = now;
  f[kDrvComKey] = QStringLiteral("1001100");
  f[kDrvCar] = car;
  QString line;
  for (const QString &v : f) line += v + QStringLiteral(";t");
  return line;
}

// A nearby-driver line of 14 fields with the position in fields 9 (lon) and 10 (lat).
QString nearbyLine(const QString &no, double lon, double lat) {
  QStringList f(14);
  f[0] = no;
  f[2] = QStringLiteral("기사") + no;
  f[3] = QStringLiteral("01");
  f[7] = QStringLiteral("12000");
  f[9] = QString::number(lon, 'f', 6);
  f[10] = QString::number(lat, 'f', 6);
  return f.join(QStringLiteral(";t")) + QStringLiteral(";t");
}

// The vehicle-kind counter FlatPanel_Car1 .. FlatPanel_Car5 above the list (index 0 to 4), "계" at 5.
QLabel *kindCounter(const DriverListPanel &panel, int index) {
  return panel.findChild<QLabel *>(index < 5 ? QStringLiteral("FlatPanel_Car%1").arg(index + 1)
                                             : QStringLiteral("FlatPanel_CarS"));
}

}  // namespace

class TstDriverList : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    App().CodeArrays = QVector<QVector<TCodeEntry>>(60);
    App().CodeArrays[3] = {{"03", "00", "짐받이"}, {"03", "01", "오토바이"}, {"03", "02", "다마스"},
                           {"03", "03", "지하철"}, {"03", "04", "당일"},     {"03", "05", "자전거"},
                           {"03", "06", "트럭"},   {"03", "07", "밴"}};
    App().ComInfoList.resize(2);
    App().ComInfoList[0].f_com_no = QStringLiteral("1001");
    App().ComInfoList[0].ComKey = QStringLiteral("1001100");
    App().ComInfoList[0].f_grp_no = 1;
    App().CurComIndex = 0;
  }
  void cleanup() {
    Clock::unfreeze();
    App().reset();
  }

  // The search text goes to the name, number or third field.
  void searchFields_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("fields");  // name;number;third
    QTest::newRow("slash name") << QStringLiteral("/김") << QStringLiteral("김;;");
    QTest::newRow("double slash") << QStringLiteral("//abc") << QStringLiteral(";;abc");
    QTest::newRow("number") << QStringLiteral("1234") << QStringLiteral(";1234;");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0;;");
    QTest::newRow("text") << QStringLiteral(" 한기사 ") << QStringLiteral("한기사;;");
    QTest::newRow("field separator typed") << QStringLiteral("/a;b") << QStringLiteral("ab;;");
  }
  void searchFields() {
    QFETCH(QString, search);
    DriverListFilter f;
    f.search = search;
    f.kinds = {true, false, false, false, false};
    DriverListScope scope;
    scope.comKey = QStringLiteral("1001100");
    scope.groupNo = 1;
    VehicleKinds kinds;
    const QString line = DriverListRequest(f, scope, kinds);
    QVERIFY(line.startsWith(QStringLiteral("@8;")));
    QTEST(line.mid(3).section(QLatin1Char(';'), 0, 2), "fields");
    QCOMPARE(line.mid(3).section(QLatin1Char(';'), 3), QStringLiteral("1001100;00;;1;00,01;1;2;"));
  }

  void companyAndKindFields_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("tail");  // company;state;group;groupNo;vehicles;own;kind;
    QTest::newRow("one company") << false << 0 << QStringLiteral("1001100;00;;7;02,06,05;1;2;");
    QTest::newRow("all, role 0") << true << 0 << QStringLiteral("*;00;;7;02,06,05;1;0;");
    QTest::newRow("all, role 1") << true << 1 << QStringLiteral("-7;00;;7;02,06,05;1;1;");
    QTest::newRow("all, role 3") << true << 3 << QStringLiteral("1001100,2001100;00;;7;02,06,05;1;2;");
    QTest::newRow("all, role 2") << true << 2 << QStringLiteral(";00;;7;02,06,05;1;2;");
  }
  void companyAndKindFields() {
    QFETCH(bool, all);
    QFETCH(int, role);
    DriverListFilter f;
    f.kinds = {false, true, false, false, true};
    DriverListScope s{all, role, 7, QStringLiteral("1001100"), {QStringLiteral("1001100"), QStringLiteral("2001100")}};
    VehicleKinds kinds;
    QTEST(DriverListRequest(f, s, kinds).section(QLatin1Char(';'), 4), "tail");
  }

  // Against the double: the request, the rows in kind and number order, the counters; a bare
  // "@DataEnd" empties the grid and changes only the total.
  void listFromTheServer() {
    LineServer server;
    QVERIFY(server.isListening());
    pointAt(server.port());
    QString reply =
        driverLine(QStringLiteral("120"), QStringLiteral("나자전"), 0, QStringLiteral("00"), QStringLiteral("05")) +
        QStringLiteral("\r\n") +
        driverLine(QStringLiteral("7"), QStringLiteral("가오토"), 3, QStringLiteral("00"), QStringLiteral("01")) +
        QStringLiteral("\r\n\r\n") +
        driverLine(QStringLiteral("25"), QStringLiteral("다오토"), 0, QStringLiteral("01"), QStringLiteral("01")) +
        QStringLiteral("\r\n") +
        driverLine(QStringLiteral("X9"), QStringLiteral("라트럭"), 0, QStringLiteral("00"), QStringLiteral("07")) +
        QStringLiteral("\r\n@DataEnd\r\n");
    server.answerAll(reply);
    DriverListPanel panel(nullptr, nullptr);
    panel.findChild<QLineEdit *>(QStringLiteral("Edit_DrvLst_Search"))->setText(QStringLiteral("/김"));
    QSignalSpy loaded(&panel, &DriverListPanel::listLoaded);
    panel.LoadDriverList();
    QVERIFY(App().BoardBusy);
    QVERIFY(loaded.wait(5000));
    QVERIFY(!App().BoardBusy);
    QCOMPARE(server.received(), QStringList{QStringLiteral("@8;김;;;1001100;00;;1;00,01;1;2;")});
    QCOMPARE(kindCounter(panel, 0)->property("Tag").toInt(), 1);  // no kind chosen: 오토 selected
    DriverListModel &m = panel.model();
    QStringList order;
    for (int r = 0; r < m.rowCount(); ++r) order << m.row(r)[kDrvNo] + QLatin1Char('/') + m.row(r)[kDrvSortKey];
    QCOMPARE(order, (QStringList{"7/100000007", "25/100000025", "X9/2X9", "120/500000120"}));
    QCOMPARE(m.row(0)[kDrvCarName], QStringLiteral("오토바이"));
    QCOMPARE(kindCounter(panel, 0)->text(), QStringLiteral("오토 2"));
    QCOMPARE(kindCounter(panel, 1)->text(), QStringLiteral("차량 1"));
    QCOMPARE(kindCounter(panel, 2)->text(), QStringLiteral("지하철 0"));
    QCOMPARE(kindCounter(panel, 4)->text(), QStringLiteral("자전거 1"));
    QCOMPARE(kindCounter(panel, 5)->text(), QStringLiteral("계 4"));
    // Colours: a working driver with runs in colour 2, without in colour 3; others colour 1.
    QCOMPARE(m.data(m.index(0, kDrvName), Qt::ForegroundRole).value<QColor>(), m.colours.text[1]);
    QCOMPARE(m.data(m.index(1, kDrvName), Qt::ForegroundRole).value<QColor>(), m.colours.text[0]);
    QCOMPARE(m.data(m.index(3, kDrvName), Qt::ForegroundRole).value<QColor>(), m.colours.text[2]);
    QCOMPARE(m.data(m.index(0, kDrvRun), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xA6));

    // Header clicks: ascending, descending, back to the default order.
    panel.cxGrid_Drv0TableView1ColumnHeaderClick(kDrvName);
    QCOMPARE(m.row(0)[kDrvName], QStringLiteral("가오토"));
    panel.cxGrid_Drv0TableView1ColumnHeaderClick(kDrvName);
    QCOMPARE(m.row(0)[kDrvName], QStringLiteral("라트럭"));
    panel.cxGrid_Drv0TableView1ColumnHeaderClick(kDrvName);
    QCOMPARE(m.row(0)[kDrvNo], QStringLiteral("7"));
    QCOMPARE(panel.sortColumn(), -1);

    server.answerAll(QStringLiteral("@DataEnd\r\n"));
    QTRY_VERIFY(panel.findChild<QPushButton *>(QStringLiteral("FlatButton_DrvSearch"))->isEnabled());
    panel.LoadDriverList();
    QVERIFY(loaded.wait(5000));
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(kindCounter(panel, 0)->text(), QStringLiteral("오토 2"));
    QCOMPARE(kindCounter(panel, 4)->text(), QStringLiteral("자전거 1"));
    QCOMPARE(kindCounter(panel, 5)->text(), QStringLiteral("계 0"));
  }

  // A server that accepts and never answers: the request ends at its read bound, the service
  // moves to its other host, and the window's event loop runs all the while.
  void silentServerSwitchesHost() {
    LineServer server;
    server.setMode(LineServer::Mode::Silent);
    pointAt(server.port());
    Shell().DispatchIdx.fill(0);
    DriverListPanel panel(nullptr, nullptr);
    panel.readTimeoutMs = 400;
    QSignalSpy loaded(&panel, &DriverListPanel::listLoaded);
    EventLoopGaps gaps;
    panel.LoadDriverList();
    QVERIFY(loaded.wait(5000));
    QVERIFY2(gaps.longest() < 250, qPrintable(QString::number(gaps.longest())));
    QCOMPARE(Shell().DispatchIdx[HostIndexSlot(DispatchPort::Drivers)], 1);
    QCOMPARE(panel.model().rowCount(), 0);
    QVERIFY(!App().BoardBusy);
    // The empty list says why; a list that arrives takes the note away.
    QVERIFY(!panel.lbl_DrvNoServer->isHidden());
    QVERIFY(panel.lbl_DrvNoServer->text().contains(QStringLiteral("배차서버")));
    server.setMode(LineServer::Mode::Script);
    server.answerAll(QStringLiteral("@DataEnd\r\n"));
    pointAt(server.port());
    Shell().DispatchIdx.fill(0);
    panel.LoadDriverList();
    QVERIFY(loaded.wait(5000));
    QVERIFY(panel.lbl_DrvNoServer->isHidden());
  }

  // "기타 선택" of the panel: 196 and 477 pixels in turn, taken from the areas to its right; the
  // hide and show buttons keep the width.
  void panelWidthAndHiding() {
    QWidget window;
    window.resize(1200, 600);
    auto *layout = new QHBoxLayout(&window);
    auto *split = new QSplitter(&window);
    layout->addWidget(split);
    auto *panel = new DriverListPanel(split, &window);
    auto *board = new QWidget(split);
    board->setMinimumWidth(300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    split->setSizes({196, 1000});
    QCOMPARE(panel->panelWidth(), 196);
    panel->FlatButton57Click();
    QCOMPARE(panel->panelWidth(), 477);
    panel->FlatButton57Click();
    QCOMPARE(panel->panelWidth(), 196);
    split->setSizes({300, 900});
    panel->FlatButton57Click();
    QCOMPARE(panel->panelWidth(), 196);
    panel->FlatButton57Click();
    panel->FlatButton6Click();
    QVERIFY(panel->isHidden());
    QVERIFY(!panel->FlatButton6Show->isHidden());
    panel->FlatButton6ShowClick();
    QVERIFY(!panel->isHidden());
    QVERIFY(panel->FlatButton6Show->isHidden());
    QCOMPARE(panel->panelWidth(), 477);
  }

  // The settings file's column widths: a width above 0 reaches its column, 0 keeps the default, a
  // hidden column stays hidden; the widths outlast a reload of the list, and a column the operator
  // resizes is stored for the settings file, while hiding a column stores nothing.
  void columnWidthsFromAndToTheSettings() {
    LineServer server;
    pointAt(server.port());
    server.answerAll(
        driverLine(QStringLiteral("7"), QStringLiteral("가오토"), 0, QStringLiteral("00"), QStringLiteral("01")) +
        QStringLiteral("\r\n@DataEnd\r\n"));
    DriverListPanel panel(nullptr, nullptr);
    QTableView *grid = panel.cxGrid_Drv0TableView1;
    const int defaultWidth = grid->columnWidth(kDrvName);
    std::array<int, 16> widths{};
    widths[kDrvNo] = 41;
    widths[kDrvIdx] = 77;  // a hidden column
    widths[kDrvRun] = 33;
    widths[kDrvCompany] = 123;
    Shell().IniOpts.DrvGridWidths = widths;
    panel.applyColumnWidths(Shell().IniOpts.DrvGridWidths);
    QSignalSpy loaded(&panel, &DriverListPanel::listLoaded);
    panel.LoadDriverList();
    QVERIFY(loaded.wait(5000));
    QCOMPARE(panel.model().rowCount(), 1);
    QCOMPARE(grid->columnWidth(kDrvNo), 41);
    QCOMPARE(grid->columnWidth(kDrvRun), 33);
    QCOMPARE(grid->columnWidth(kDrvCompany), 123);
    QCOMPARE(grid->columnWidth(kDrvName), defaultWidth);
    QVERIFY(grid->isColumnHidden(kDrvIdx));
    QCOMPARE(Shell().IniOpts.DrvGridWidths, widths);

    grid->horizontalHeader()->resizeSection(kDrvName, 150);  // as a drag of the header's edge does
    grid->setColumnHidden(kDrvPhone, true);
    widths[kDrvName] = 150;
    QCOMPARE(Shell().IniOpts.DrvGridWidths, widths);
  }

  // A driver's orders: "@NODATA" keeps the counters; a header keeps at most ten values.
  void driverOrders() {
    LineServer server;
    pointAt(server.port());
    server.answerAll(QStringLiteral("@S;1;2;3;4;5;6;7;8;9;10;11;12\r\n@NODATA\r\n"));
    const DriverOrders none = QueryDriverOrders(QStringLiteral("7001"));
    QVERIFY(none.answered && none.noData);
    QVERIFY(none.rows.isEmpty());
    QCOMPARE(server.received(), QStringList{QStringLiteral("@7;0;7001;")});

    server.answerAll(
        QStringLiteral("@S;1;2;3;4;5;6;7;8;9;10;11;12\r\n"
                       "500001;t1001;t홍길동;t09:00;t09:10;t09:20;t09:50;t강남;t서초;t15000;t01;t비고;t;n\r\n"));
    const DriverOrders some = QueryDriverOrders(QStringLiteral("7001"));
    QCOMPARE(some.counts, (DriverOrderCounts{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(some.rows.size(), 1);
    const QStringList &r = some.rows[0];
    QCOMPARE(r[0], QStringLiteral("500001"));
    QCOMPARE(r[6], QStringLiteral("09:50"));
    QCOMPARE(r[7], QStringLiteral("40분"));
    QCOMPARE(r[8], QStringLiteral("강남"));
    QCOMPARE(r[10], QStringLiteral("15,000"));
    QCOMPARE(r[12], QStringLiteral("비고"));
    QCOMPARE(ParseDriverCountsHeader(QStringLiteral("@X")),
             (DriverOrderCounts{"0", "0", "0", "0", "0", "0", "0", "0"}));

    server.answerAll(QStringLiteral("@S;9;8;7;6;5;4;3;2\r\n"));
    const auto counts = QueryDriverOrderCounts(QStringLiteral("7001"));
    QVERIFY(counts);
    QCOMPARE((*counts)[0], QStringLiteral("9"));
    QCOMPARE(server.received().last(), QStringLiteral("@4;7001;"));
  }

  // Nearby drivers: a position of 0 and a driver exactly on the radius are left out.
  void nearbyDrivers() {
    const double lat = 37.5, lon = 127.0;
    // 0.01 degree of latitude: 1.1132 km on the sphere of 12756 km diameter.
    const Currency km = CalcDistanceHaversine(Currency::fromRaw(1270000), Currency::fromRaw(375000),
                                              Currency::fromRaw(1270000), Currency::fromRaw(375100));
    QCOMPARE(km.raw(), 11132);
    const double onRadius = 1.1132;
    const QStringList lines = {nearbyLine(QStringLiteral("1"), 127.0, 37.505), nearbyLine(QStringLiteral("2"), 0, 0),
                               nearbyLine(QStringLiteral("3"), 127.0, 37.51)};
    const QList<QStringList> rows = NearbyDriverRows(lines, lat, lon, onRadius, {});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0], QStringLiteral("1"));
    QCOMPARE(rows[0][3], QStringLiteral("0.6"));
    QCOMPARE(rows[0][7], QStringLiteral("12,000"));
    QCOMPARE(rows[0][14], QStringLiteral("01"));
    QVERIFY(NearbyDriverRows(lines, lat, lon, 1000, {}).size() == 2);

    LineServer server;
    pointAt(server.port());
    server.answerAll(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n@DataEnd\r\n"));
    const NearbyDrivers near =
        FillNearbyDrivers(ServiceEndpoint(DispatchPort::Drivers), QStringLiteral("1"),
                          QStringLiteral("1001100,2001100"), QStringLiteral("a;b"), lat, lon, 5, {});
    QVERIFY(!near.failed);
    QCOMPARE(near.rows.size(), 2);
    QCOMPARE(server.received(), QStringList{QStringLiteral("@6;1;1001100,2001100;ab;")});
  }

  // The three driver counters against the double: the request of the company in view, one reply
  // line after blank ones, the scale for "--전체--" of the scale company; a host that does not
  // answer leaves the counters as they were and moves the service to its other host.
  void driverCountersFromTheServer() {
    LineServer server;
    pointAt(server.port());
    Shell().DispatchIdx.fill(0);
    server.answerAll(QStringLiteral("\r\n\r\n@12;30\r\n"));
    TCom_Info own;
    own.f_grp_no = 1;
    own.f_com_no = QStringLiteral("2222");
    own.f_coms_no = QStringLiteral("100");
    own.ComKey = QStringLiteral("2222100");
    own.ComRole = 0;
    TCom_Info all;
    all.f_com_no = QStringLiteral("-");
    all.ComRole = -1;
    App().ComInfoList = {own, all};
    App().CurComIndex = 0;
    DriverCountsPanel panel;
    QSignalSpy loaded(&panel, &DriverCountsPanel::countsLoaded);
    auto counters = [&panel] {
      return QStringList{panel.FlatPanel_DrvAllCnt->text(), panel.FlatPanel_DrvNowCnt->text(),
                         panel.FlatPanel_DrvOutCnt->text()};
    };
    panel.LoadDriverCounts(CurrentDriverCountsInput(QStringLiteral("2222100"), true));
    QVERIFY(loaded.wait(5000));
    QCOMPARE(server.received(), QStringList{QStringLiteral("@4;1;2222100;")});
    QCOMPARE(counters(), (QStringList{"42", "12", "30"}));
    // "--전체--" of the scale company: four times with the status filter on 전체, else twice.
    App().CurComIndex = 1;
    panel.LoadDriverCounts(CurrentDriverCountsInput(QStringLiteral("2222100"), true));
    QVERIFY(loaded.wait(5000));
    QCOMPARE(server.received().last(), QStringLiteral("@4;;*;"));
    QCOMPARE(counters(), (QStringList{"168", "48", "120"}));
    panel.LoadDriverCounts(CurrentDriverCountsInput(QStringLiteral("2222100"), false));
    QVERIFY(loaded.wait(5000));
    QCOMPARE(counters(), (QStringList{"84", "24", "60"}));
    // A host that does not answer.
    server.setMode(LineServer::Mode::Silent);
    panel.readTimeoutMs = 300;
    const int slot = HostIndexSlot(DispatchPort::Drivers);
    const int before = Shell().DispatchIdx[slot];
    panel.LoadDriverCounts(CurrentDriverCountsInput(QStringLiteral("2222100"), false));
    QVERIFY(loaded.wait(5000));
    QCOMPARE(loaded.last().at(0).toBool(), false);
    QCOMPARE(counters(), (QStringList{"84", "24", "60"}));
    QCOMPARE(Shell().DispatchIdx[slot], 1 - before);
  }
};

DRAV2_TEST_MAIN(TstDriverList)
#include "tst_driver_list.moc"
