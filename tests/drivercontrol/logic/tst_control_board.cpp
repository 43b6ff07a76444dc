// The control board's rules: the driver list request from its filters, the grid rows of a reply,
// their sort and search, the drivers' markers, the grade-distance limit, the map page's calls (what
// the server, the database or the operator wrote stays inside its literal) and what the board takes
// from the page's inputs; the area boxes, the grade distances and the user points read from the
// database.
#include "drivercontrol/logic/control_board.h"
#include "drivercontrol/logic/control_map.h"
#include "support/code_entries.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Holds just the codes that replyRows looks up. Vehicle 02 has a name here and vehicle 06 has
// none, so a row showing 다마스 or 1.4톤 can only have taken that text from the reply's own field.
CodeTable testCodes() {
  CodeTable codes;
  AddCode(codes, 3, "01", "오토바이");
  AddCode(codes, 3, "02", "승용차");
  AddCode(codes, 3, "03", "지하철");
  AddCode(codes, 9, "00", "일반");
  AddCode(codes, 9, "01", "우수");
  return codes;
}

// A reply line of 19 fields, each ended by ";t".
QString replyLine(const QStringList &fields) {
  QString line;
  for (const QString &f : fields) line += f + QStringLiteral(";t");
  return line;
}

// The parameters are the fields replyRows varies; the rest are fixed. Position carries the
// meaning, counted from zero: 7 is the amount, 8 the charge, 9 the grade code, 11 the vehicle
// code, 12 the longitude, 13 the latitude, 15 the company key, 16 the position key, 17 the vehicle
// kind text and 18 the score. Moving an entry would put its value into another column.
QStringList driverFields(const QString &no, const QString &id, const QString &name, const QString &amount,
                         const QString &car, const QString &carSub) {
  return {no,
          id,
          name,
          QStringLiteral("2"),
          QStringLiteral("3"),
          QStringLiteral("강남구 역삼동"),
          QStringLiteral("010-1111-2222"),
          amount,
          QStringLiteral("25000"),
          QStringLiteral("01"),
          QStringLiteral("0101"),
          car,
          QStringLiteral("127.03"),
          QStringLiteral("37.5"),
          QStringLiteral("번개퀵"),
          QStringLiteral("1001100"),
          QStringLiteral("41"),
          carSub,
          QStringLiteral("98")};
}

// Fills the row to kCtlColumnCount first, because assigning through an index does not lengthen a
// QStringList. Tests can then set any further column on the result.
QStringList row(const QString &drvNo, const QString &id, const QString &name) {
  QStringList r;
  for (int i = 0; i < kCtlColumnCount; ++i) r << QString();
  r[kCtlDrvNo] = drvNo;
  r[kCtlDrvId] = id;
  r[kCtlName] = name;
  return r;
}

}  // namespace

// Each slot builds its own input, so the tests share no state and can run alone or in any order. A
// slot whose name ends in _data supplies the rows for the slot it is named after.
class TstControlBoard : public QObject {
  Q_OBJECT

 private slots:
  void requestLines_data() {
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("ownRole");
    QTest::addColumn<QString>("groups");  // "1" per selected group, in the order 00 … 10
    QTest::addColumn<QString>("startDong");
    QTest::addColumn<QString>("line");
    // One digit per group. requestLines indexes the string up to kControlGroupCount, so a shorter
    // value in this column would be read past its end.
    const QString all11 = QStringLiteral("11111111111");
    // Fields: 01, -, vehicle, 00, -, -, groups, order company, -, driver company, group, start, destination.
    QTest::newRow("own drivers, one company, every group") << 1 << false << 4 << all11 << ""
                                                           << "@5;01;;10;00;;;;;;1001100;;;;";
    // Selecting no group sends the same empty field as selecting all eleven, so neither case
    // narrows the list by group.
    QTest::newRow("no group selected") << 1 << false << 4 << "00000000000"
                                       << ""
                                       << "@5;01;;10;00;;;;;;1001100;;;;";
    // The ones stand at positions 0, 3 and 10, which become the two-digit codes 00, 03 and 10
    // joined by commas.
    QTest::newRow("some groups") << 1 << false << 4 << "10010000001"
                                 << ""
                                 << "@5;01;;10;00;;;00,03,10;;;1001100;;;;";
    // With all companies ticked, the driver company field carries the whole of allComKeys instead
    // of the chosen key.
    QTest::newRow("own drivers of every company") << 1 << true << 4 << all11 << ""
                                                  << "@5;01;;10;00;;;;;;1001100,1002100;;;;";
    // Scope 0 sends no company at all, although allComKeys and chosenKey are both filled in.
    QTest::newRow("group drivers") << 0 << true << 4 << all11 << ""
                                   << "@5;01;;10;00;;;;;;;;;;";
    // The next three rows differ in the role alone. Role 0 sends no restriction, role 1 sends its
    // group number 7 in the group field, and role 4 lists its company keys in the order company
    // field.
    QTest::newRow("own orders, system company, all") << 2 << true << 0 << all11 << ""
                                                     << "@5;01;;10;00;;;;;;;;;;";
    QTest::newRow("own orders, group master, all") << 2 << true << 1 << all11 << ""
                                                   << "@5;01;;10;00;;;;;;;7;;;";
    QTest::newRow("own orders, member") << 2 << true << 4 << all11 << ""
                                        << "@5;01;;10;00;;;;1001100,1002100;;;;;;";
    // Once a single company is chosen the role no longer matters: role 1 sends the chosen key as
    // the order company, and its group number stays out.
    QTest::newRow("own orders, one company") << 2 << false << 1 << all11 << ""
                                             << "@5;01;;10;00;;;;1001100;;;;;;";
    // The neighbourhood code 00000000 stands for the whole district, so the district code 11680
    // goes out by itself. In the next row 101 is appended to it, giving 11680101.
    QTest::newRow("start area, whole district") << 1 << false << 4 << all11 << "00000000"
                                                << "@5;01;;10;00;;;;;;1001100;;11680;;";
    QTest::newRow("start area, one neighbourhood") << 1 << false << 4 << all11 << "101"
                                                   << "@5;01;;10;00;;;;;;1001100;;11680101;;";
  }
  void requestLines() {
    QFETCH(int, scope);
    QFETCH(bool, all);
    QFETCH(int, ownRole);
    QFETCH(QString, groups);
    QFETCH(QString, startDong);
    QFETCH(QString, line);
    ControlListFilter f;
    f.vehicle = ControlVehicle::Moto;
    for (int i = 0; i < kControlGroupCount; ++i) f.groups[size_t(i)] = groups[i] == QLatin1Char('1');
    // The scope column holds the enum's numeric values, so renumbering ControlScope would change
    // which case each row tests.
    f.scope = ControlScope(scope);
    f.allSelected = all;
    f.chosenKey = QStringLiteral("1001100");
    f.ownRole = ownRole;
    // Set for every row but expected in one line only, that of the group master's own orders. This
    // also proves that the other cases leave the group number out.
    f.ownGroupNo = 7;
    f.allComKeys = {QStringLiteral("1001100"), QStringLiteral("1002100")};
    f.startArea = ControlAreaField(!startDong.isEmpty(), QStringLiteral("11680"), startDong);
    // The destination has a district but its flag is false. No expected line contains 11650, so an
    // area that is switched off must add nothing even when it holds a code.
    f.destArea = ControlAreaField(false, QStringLiteral("11650"), QString());
    QCOMPARE(ControlListRequest(f), line);
  }

  // A key or area that holds a field separator cannot add a field.
  void requestFieldsAreCleaned() {
    ControlListFilter f;
    // The semicolon and the line break are removed rather than replaced, so the digits around them
    // close up: 1001;9 becomes 10019, still within the driver company field.
    f.vehicle = ControlVehicle::Car;
    f.chosenKey = QStringLiteral("1001;9\r\n");
    QCOMPARE(ControlListRequest(f), QStringLiteral("@5;01;;02;00;;;;;;10019;;;;"));
  }

  // Three lines: three rows, the amounts with separators, the vehicle kind from field 17 for cars
  // and trucks and from the code table otherwise; a short line leaves its columns empty.
  void replyRows() {
    const QStringList lines = {replyLine(driverFields("1500", "A15", "오기사", "12000", "02", "다마스")),
                               replyLine(driverFields("1501", "A16", "김기사", "x", "06", "1.4톤")),
                               replyLine(driverFields("1502", "A17", "박기사", "1234567", "01", "무시")),
                               QStringLiteral("1503;tA18;t이기사;t")};
    const QVector<QStringList> rows = ControlRowsOf(lines, testCodes());
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0][kCtlAmount], QStringLiteral("12,000"));
    // An amount that is present but not a number reads as 0, whereas the short fourth line, which
    // has no amount field, keeps an empty cell.
    QCOMPARE(rows[1][kCtlAmount], QStringLiteral("0"));
    QCOMPARE(rows[2][kCtlAmount], QStringLiteral("1,234,567"));
    QCOMPARE(rows[0][kCtlCharge], QStringLiteral("25,000"));
    // The code table calls vehicle 02 승용차, so 다마스 shows that the reply's kind text wins for cars.
    // For the motorcycle in the third line it is the reverse: its text 무시 is dropped and the
    // table's name is used.
    QCOMPARE(rows[0][kCtlCarKind], QStringLiteral("다마스"));
    QCOMPARE(rows[1][kCtlCarKind], QStringLiteral("1.4톤"));
    QCOMPARE(rows[2][kCtlCarKind], QStringLiteral("오토바이"));
    QCOMPARE(rows[0][kCtlGrade], QStringLiteral("우수"));
    QCOMPARE(rows[0][kCtlGradeCode], QStringLiteral("01"));
    QCOMPARE(rows[0][kCtlCarCode], QStringLiteral("02"));
    QCOMPARE(rows[0][kCtlComKey], QStringLiteral("1001100"));
    QCOMPARE(rows[0][kCtlPosKey], QStringLiteral("41"));
    QCOMPARE(rows[0][kCtlScore], QStringLiteral("98"));
    // The reply gives the longitude before the latitude; swapping the two would put the driver's
    // marker in the wrong place.
    QCOMPARE(rows[0][kCtlLon], QStringLiteral("127.03"));
    QCOMPARE(rows[0][kCtlLat], QStringLiteral("37.5"));
    // Even a line of three fields yields a full-width row, so code that indexes a later column
    // stays within the list.
    QCOMPARE(rows[3].size(), int(kCtlColumnCount));
    QCOMPARE(rows[3][kCtlName], QStringLiteral("이기사"));
    QVERIFY(rows[3][kCtlAmount].isEmpty() && rows[3][kCtlCarKind].isEmpty() && rows[3][kCtlScore].isEmpty());
  }

  // "금액" with "내림차순" ticked lists the small amounts first (as numbers), unticked the large
  // ones; equal keys keep the reply's order; the tick flips when the panel is shown under a sort.
  void sortAndTick() {
    QVector<QStringList> rows;
    // The amounts carry their separators, as the grid shows them. Compared as text, 10,000 would
    // sort before 5,000 and give 2431 instead of 2413. Drivers 2 and 4 share an amount to check
    // that ties keep their order.
    for (const auto &[no, amount] : {std::pair{"1", "5,000"}, {"2", "1,000"}, {"3", "10,000"}, {"4", "1,000"}}) {
      QStringList r = row(QString::fromLatin1(no), QString(), QString());
      r[kCtlAmount] = QString::fromLatin1(amount);
      rows << r;
    }
    const auto order = [](const QVector<QStringList> &rs) {
      QString s;
      for (const QStringList &r : rs) s += r[kCtlDrvNo];
      return s;
    };
    SortControlRows(rows, ControlSort::Amount, true);
    QCOMPARE(order(rows), QStringLiteral("2413"));
    SortControlRows(rows, ControlSort::Amount, false);
    // Sorts the rows left by the first sort. Drivers 2 and 4 still come in that order; simply
    // reversing the ascending result would give 3142.
    QCOMPARE(order(rows), QStringLiteral("3124"));

    QCOMPARE(SortTickOnShow(ControlSort::Amount, true).ticked, false);
    QCOMPARE(SortTickOnShow(ControlSort::Amount, false).ticked, true);
    QVERIFY(SortTickOnShow(ControlSort::Amount, true).enabled);
    // The basic order has no direction, so the tick box is disabled and its tick is left as it was
    // instead of being flipped.
    QVERIFY(!SortTickOnShow(ControlSort::Basic, true).enabled);
    QCOMPARE(SortTickOnShow(ControlSort::Basic, true).ticked, true);
  }

  void search() {
    const QVector<QStringList> rows = {row("2100", "K21", "김철수"), row("1500", "김7", "이영희"),
                                       row("1501", "B2", "김민수")};
    // The blank before the text is ignored. The first row's name also begins with 김, yet the
    // second row is found, so the driver IDs of all rows are tried before any name.
    QCOMPARE(FindControlRow(rows, QStringLiteral(" 김")), 1);  // a 기사번호 before a name
    QCOMPARE(FindControlRow(rows, QStringLiteral("김민")), 2);
    // Both 1500 and 1501 begin with 150, and the first of them in grid order is taken.
    QCOMPARE(FindControlRow(rows, QStringLiteral("150")), 1);  // a driver number
    // Every driver number here contains a 0 but none begins with it, so the match is on the
    // beginning of the text and not on any part of it.
    QCOMPARE(FindControlRow(rows, QStringLiteral("0")), -1);
    QCOMPARE(FindControlRow(rows, QStringLiteral("없음")), -1);
    QCOMPARE(ControlRowOfDriver(rows, QStringLiteral("1501")), 2);
  }

  void icons_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("file");
    QTest::newRow("motorcycle") << "01"
                                << "오토바이" << 0 << "moto.png";
    // A car's icon depends on its kind text: with none it falls back to 11, while a text that
    // matches no known kind, such as 5톤, gives 15.
    QTest::newRow("car without kind") << "02"
                                      << "" << 11 << "damas.png";
    QTest::newRow("van") << "02"
                         << "승합밴" << 12 << "van.png";
    QTest::newRow("labo") << "02"
                          << "라보" << 13 << "truck_labo.png";
    QTest::newRow("car 1 ton") << "02"
                               << "1톤" << 14 << "truck1ton.png";
    QTest::newRow("car other") << "02"
                               << "5톤" << 15 << "truckbig.png";
    QTest::newRow("truck 1.4") << "06"
                               << "1.4톤" << 14 << "truck1ton.png";
    // A fragment such as .4톤 still selects the one-ton icon. The next row guards the edge of that
    // rule: empty text, which is contained in any string, must not count as a match and gives 15.
    QTest::newRow("truck part of the list") << "06"
                                            << ".4톤" << 14 << "truck1ton.png";
    QTest::newRow("truck empty") << "06"
                                 << "" << 15 << "truckbig.png";
    QTest::newRow("subway") << "03"
                            << "" << 2 << "train.png";
    QTest::newRow("bicycle") << "05"
                             << "" << 3 << "bike.png";
    QTest::newRow("same day") << "04"
                              << "" << 1 << "truck.png";
  }
  void icons() {
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(int, icon);
    QFETCH(QString, file);
    const DriverIcon i = DriverIconOf(code, kind);
    QCOMPARE(i.code, icon);
    QCOMPARE(i.file, file);
  }

  // One marker per driver; latitude "0" puts him on the default position with his units left 0;
  // the board's driver is marked selected.
  void markers() {
    QStringList a = row("1500", "A15", "오기사");
    a[kCtlLat] = QStringLiteral("37.5");
    a[kCtlLon] = QStringLiteral("127.25");
    a[kCtlRun] = QStringLiteral("2");
    a[kCtlCarCode] = QStringLiteral("02");
    a[kCtlPosKey] = QStringLiteral("41");
    QStringList b = row("1501", "A16", "김기사");
    b[kCtlLat] = QStringLiteral("0");
    b[kCtlLon] = QStringLiteral("0");
    const QVector<TCarInfo> cars = CarInfosOf({a, b}, QStringLiteral("1501"));
    QCOMPARE(cars.size(), 2);
    // The units are degrees times 360000: 37.5 gives 13500000 and 127.25 gives 45810000.
    QCOMPARE(cars[0].LatUnits, 13500000);
    QCOMPARE(cars[0].LonUnits, 45810000);
    // The row has vehicle code 02 and no kind text, so it gets the icon of a car without a kind,
    // the same 11 as in icons.
    QCOMPARE(cars[0].IconCode, 11);
    QCOMPARE(cars[0].PosKey, 41);
    QVERIFY(!cars[0].Selected && cars[1].Selected);
    QCOMPARE(cars[1].Lat, QStringLiteral("37.6587978"));
    QCOMPARE(cars[1].Lon, QStringLiteral("126.9782936"));
    QCOMPARE(cars[1].LatUnits, 0);
    QCOMPARE(AddDriverMarkerCall(cars[0]),
             QStringLiteral(R"(addPOI(37.5,127.25,"A15 오기사[2건]","damas.png","A15 오기사",1500,1);)"));
    QCOMPARE(AddDriverMarkerCall(cars[1]).left(30), QStringLiteral("addPOI(37.6587978,126.9782936,"));
    QCOMPARE(FocusDriverDegreesCall(cars[0]), QStringLiteral("DrvFocus(1500,37.5,127.25);"));
    // The two focus calls order their coordinates differently: the one in degrees passes latitude
    // then longitude, the one in units longitude then latitude.
    QCOMPARE(FocusDriverUnitsCall(cars[0]), QStringLiteral("DrvFocus(1500,45810000,13500000);"));
  }

  // Text from the server or a row goes into a call as one string literal; a coordinate that is no
  // plain number becomes 0.
  void callsKeepTheirArguments() {
    TCarInfo c;
    c.DriverNo = QStringLiteral("1500");
    c.DrvId = QStringLiteral("A15");
    c.DrvName = QStringLiteral("오\"기사</script>\\");
    c.IconFile = QStringLiteral("moto.png");
    // The text begins with a valid number, but the whole of it must be one. Keeping the leading
    // 37.5 is not enough; the argument becomes 0.
    c.Lat = QStringLiteral("37.5);alert(1");
    c.Lon = QStringLiteral("127");
    QCOMPARE(
        AddDriverMarkerCall(c),
        QStringLiteral(
            "addPOI(0,127,\"A15 오\\\"기사</script>\\\\[0건]\",\"moto.png\",\"A15 오\\\"기사</script>\\\\\",1500,1);"));
    MapUserPoint p;
    p.no = QStringLiteral("7");
    // The line break must come out as the two characters \n and the quotes escaped, since either
    // one left raw would break the string literal in the page's script.
    p.title = QStringLiteral("본사\n\"정문\"");
    p.description = QStringLiteral("설명");
    p.lat = 37.5;
    p.lon = 127.0;
    QCOMPARE(AddUserPointCall(p),
             QStringLiteral("addPOI6(37.500000,127.000000,7,\"01\",\"본사\\n\\\"정문\\\"\",\"설명\");"));
    QCOMPARE(MoveMapTextCall(QStringLiteral("37.1"), QStringLiteral("x")), QStringLiteral("MoveMap(37.1,0);"));
    QCOMPARE(SetDriverNumberCall(QStringLiteral("1500")), QStringLiteral("DrvNumberSet(1500);"));
    QCOMPARE(MapLevelCall(3), QStringLiteral("Map_SetLevel(3);"));
    QCOMPARE(IndexMapCall(true), QStringLiteral("ShowIndexMap(5,5);"));
    QList<int> states;
    // Feeds each state back in as the next input, so the expected list shows the full cycle from 1
    // to 2, to 3 and back to 1.
    for (int s = 1, i = 0; i < 3; ++i) states << (s = NextBuildingState(s));
    QCOMPARE(states, (QList<int>{2, 3, 1}));
  }

  // The page's inputs: the numbers only as whole numbers; a user point's page only on an exact
  // number and only when it is a web page.
  void pageInputs() {
    MapClick c = MapClickOf({{"DrvNo", "1500"}, {"OrdNo", ""}, {"LocalName", " 역삼동 "}, {"Data", ""}});
    QCOMPARE(c.drvNo.value_or(0), 1500);
    QVERIFY(!c.ordNo && !c.userPoint);
    QCOMPARE(c.localName, QStringLiteral("역삼동"));
    // Covers text after a number, a sign, a letter suffix, a second statement and a value too
    // large for an int. Each leaves drvNo without a value instead of a partly read number.
    for (const char *bad : {"1 or 1", "-5", "15a", "1500; DROP", "12345678901234567890"})
      QVERIFY2(!MapClickOf({{"DrvNo", bad}}).drvNo, bad);
    // Data 9 is what marks the click as one on a user point. POIID is kept as text but must still
    // be a number; otherwise it is emptied while the rest of the click is read.
    c = MapClickOf({{"Data", "9"}, {"POIID", "12"}});
    QVERIFY(c.userPoint);
    QCOMPARE(c.poiId, QStringLiteral("12"));
    QVERIFY(MapClickOf({{"Data", "9"}, {"POIID", "1' OR '1"}}).poiId.isEmpty());

    // The order matters: 120 stands before 12, so a lookup of 12 meets the longer number first.
    // The last two entries have addresses that are not http or https, which must not be opened.
    const QVector<MapUserPoint> points = {{"120", "a", "", "https://a.example/x", 0, 0},
                                          {"12", "b", "", "http://b.example/", 0, 0},
                                          {"9", "c", "", "file:///etc/passwd", 0, 0},
                                          {"8", "d", "", "cmd.exe /c calc", 0, 0}};
    QVERIFY(!UserPointAddress(points, QStringLiteral("12")));  // the first that begins with it is 120
    QCOMPARE(UserPointAddress(points, QStringLiteral("120")).value_or(QUrl()), QUrl("https://a.example/x"));
    QVERIFY(!UserPointAddress(points, QStringLiteral("9")));
    QVERIFY(!UserPointAddress(points, QStringLiteral("8")));
    QVERIFY(!UserPointAddress(points, QStringLiteral("7")));
  }

  void gradeDistance() {
    // The grade code is the index into the seven distances, so grade 0 reads the first and grade 6
    // the last.
    GradeDistanceRow r{QStringLiteral("1001100"), {"1", "2", "3", "4", "5", "6", "7"}};
    const QVector<GradeDistanceRow> rows = {r};
    QCOMPARE(GradeDistanceText(rows, QStringLiteral("1001100"), QStringLiteral("0")), QStringLiteral("1Km"));
    QCOMPARE(GradeDistanceText(rows, QStringLiteral("1001100"), QStringLiteral("6")), QStringLiteral("7Km"));
    QVERIFY(GradeDistanceText(rows, QStringLiteral("1001100"), QStringLiteral("9")).isEmpty());
    // A failed number conversion yields 0 in Qt, so without a check the grade x would show the
    // distance of grade 0, 1Km, instead of nothing.
    QVERIFY(GradeDistanceText(rows, QStringLiteral("1001100"), QStringLiteral("x")).isEmpty());
    QVERIFY(GradeDistanceText(rows, QStringLiteral("2002200"), QStringLiteral("0")).isEmpty());
  }

  void colours() {
    QStringList r = row("1", "A", "B");
    r[kCtlCarKind] = QStringLiteral("오토바이");
    r[kCtlRun] = QStringLiteral("3");
    r[kCtlScore] = QStringLiteral("99");
    QCOMPARE(ControlCellBackground(r, kCtlName, false), QColor(Qt::white));
    QCOMPARE(ControlCellBackground(r, kCtlRun, false), QColor(0xFF, 0xFF, 0xA6));
    QCOMPARE(ControlCellText(r, kCtlRun, false), QColor(Qt::red));
    QCOMPARE(ControlCellBackground(r, kCtlPhone, true), QColor(0xB6, 0xCA, 0xEA));
    QCOMPARE(ControlCellText(r, kCtlPhone, true), QColor(Qt::black));
    // The score keeps its own red with the last argument true, while the phone cell in the same
    // row turns black.
    QCOMPARE(ControlCellText(r, kCtlScore, true), QColor(Qt::red));
    r[kCtlScore] = QStringLiteral("-");
    QCOMPARE(ControlCellText(r, kCtlScore, false), QColor(Qt::blue));
    r[kCtlCarKind] = QStringLiteral("승용차");
    // The row's base background follows the vehicle kind: white for the motorcycle above, this
    // tint once the kind is 승용차.
    QCOMPARE(ControlCellBackground(r, kCtlName, false), QColor(0xEF, 0xEF, 0xE0));
  }

  // The area boxes, the grade distances and the user points as the database gives them.
  void databaseReads() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Two districts belong to 서울 and one to 경기, so the later count of two proves that the read is
    // limited to the province asked for.
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_add_code1 (f_add_code, f_add_sido, f_add_gugun) VALUES"
                       " ('11680', '서울', '강남구'), ('11650', '서울', '서초구'), ('41135', '경기', '분당구')")));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_add_code2 (f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2) VALUES"
                                " ('11680', '101', '역삼동', '09'), ('11680', '102', '개포동', '09')")));
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_init_val SET f_drv_g1_km = 3, f_drv_g7_km = 9"
                                " WHERE f_com_no = '1001' AND f_coms_no = '100'")));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_map_point (f_no, f_point_knd, f_point_title, f_url, f_lat, f_lon)"
                                " VALUES (1, '02', '본사', 'https://a.example/', 37.5, 127.0),"
                                " (2, '01', '다른 종류', '', 37.5, 127.0)")));
    DbConnection &db = tdb.db();
    const AreaChoices provinces = ReadProvinces(db);
    QVERIFY(provinces.size() >= 2);
    const int seoul = DefaultProvince(provinces);
    QCOMPARE(provinces[seoul].name, QStringLiteral("서울"));
    QCOMPARE(provinces[seoul].code, QStringLiteral("11"));
    const AreaChoices districts = ReadDistricts(db, QStringLiteral("11"));
    QCOMPARE(districts.size(), 2);
    // 11650 was inserted second and its name sorts after 강남구, so neither insertion order nor name
    // order would put it first. The opening lists rely on this, as they load the neighbourhoods of
    // the first district.
    QCOMPARE(districts[0].code, QStringLiteral("11650"));
    const AreaChoices dongs = ReadNeighbourhoods(db, QStringLiteral("11680"));
    // Two stored neighbourhoods plus the entry 전체 put in front of them. Its code 00000000 is the
    // value the list request reads as the whole district.
    QCOMPARE(dongs.size(), 3);
    QCOMPARE(dongs[0].name, QStringLiteral("전체"));
    QCOMPARE(dongs[0].code, QStringLiteral("00000000"));
    QCOMPARE(dongs[1].code, QStringLiteral("101"));
    QCOMPARE(ReadDistricts(db, QStringLiteral("%")).size(), 0);  // a code, never a pattern

    const QVector<GradeDistanceRow> grades = ReadGradeDistances(db);
    // The company key 1001100 is f_com_no 1001 followed by f_coms_no 100. The column for grade 1
    // answers index 0 and the one for grade 7 index 6.
    QCOMPARE(GradeDistanceText(grades, QStringLiteral("1001100"), QStringLiteral("0")), QStringLiteral("3Km"));
    QCOMPARE(GradeDistanceText(grades, QStringLiteral("1001100"), QStringLiteral("6")), QStringLiteral("9Km"));

    const MapUserPoints points = ReadMapUserPoints(db);
    // The ok flag tells a failed read from a table without points, which an empty list alone could
    // not. Of the two inserted points the one of kind 01 is left out.
    QVERIFY(points.ok);
    QCOMPARE(points.points.size(), 1);
    QCOMPARE(points.points[0].title, QStringLiteral("본사"));

    // The board's first lists in one read: the default province, its first district (서초구) and
    // that district's neighbourhoods, and the grades.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_add_code2 (f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2) VALUES "
                                "('11650', '201', '서초동', '09')")));
    // The result must agree with the separate reads above. The neighbourhood list has two entries,
    // 전체 and the 서초동 added just before; the two stored for 11680 must not appear.
    const ControlOpeningLists lists = ReadControlOpeningLists(db);
    QCOMPARE(lists.province, seoul);
    QCOMPARE(lists.provinces.size(), provinces.size());
    QCOMPARE(lists.districts.size(), 2);
    QCOMPARE(lists.districts[0].code, QStringLiteral("11650"));
    QCOMPARE(lists.neighbourhoods.size(), 2);
    QCOMPARE(lists.neighbourhoods[1].name, QStringLiteral("서초동"));
    QCOMPARE(GradeDistanceText(lists.grades, QStringLiteral("1001100"), QStringLiteral("6")), QStringLiteral("9Km"));
  }
};

// The moc output included below needs the complete class, because the Q_OBJECT class is defined in
// this source file and not in a header.
DRAV2_TEST_GUILESS_MAIN(TstControlBoard)
#include "tst_control_board.moc"
