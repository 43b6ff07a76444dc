// The map panel's and the road-address search's rules without widgets: the page calls a showing
// makes, the fallback of a search, what an apply writes, the nearby drivers' request; the regions,
// the request text and the reconnect pauses of the road-address search.
#include "orderpanels/logic/map_panel_rules.h"
#include "orderpanels/logic/road_address_search.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

// Fills the three blocks from one flat list, where block b takes its latitude from entry 2b and
// its longitude from entry 2b + 1. Missing entries become "0", which is no point, so a list of
// four leaves the arrival unset.
MapPlaces places(int kind, const QStringList &points) {
  MapPlaces p;
  p.hostKind = kind;
  for (size_t b = 0; b < 3; ++b) {
    p.lat[b] = points.value(int(2 * b), "0");
    p.lon[b] = points.value(int(2 * b + 1), "0");
  }
  return p;
}

// Coordinates are given as raw Currency values in ten-thousandths of a degree: 375200 stands for
// 37.52.
TGeo geo(const QString &title, qint64 lat, qint64 lon) {
  TGeo g;
  g.Title = title;
  g.Lat = Currency::fromRaw(lat);
  g.Lng = Currency::fromRaw(lon);
  return g;
}

}  // namespace

// The rules are plain functions that return texts, colours and small records, so the slots compare
// results directly and share no state. Only showingScripts is driven by a data table; the other
// slots hold their cases inline.
class TstAddressToolRules : public QObject {
  Q_OBJECT

 private slots:
  // The markers, the centring and the route of a showing: a point counts only above 20.
  void showingScripts_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("points");  // orderer, start, arrival: lat, lon each
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QString>("route");
    const QString start = R"(addPOI(37.500000,127.030000,"출발지","flagS.png","출발지",0);)";
    const QString arrival = R"(addPOI(37.560000,126.970000,"도착지","flagE.png","도착지",0);)";
    const QString line = "Draw_Line(37.500000,127.030000,37.560000,126.970000,3);";
    // Kind 1 marks the start before the arrival and centres on the start. The scripts are compared
    // as an ordered list, so the old markers have to be removed before new ones are added.
    QTest::newRow("start, both points") << 1 << QStringList{"0", "0", "37.5", "127.03", "37.56", "126.97"}
                                        << QStringList{"RemovePOIs1();", start, arrival,
                                                       "MoveMap(37.500000,127.030000);"}
                                        << line;
    // The arrival's latitude is exactly 20 and the limit is exclusive, so its good longitude does
    // not help: it gets no marker and there is no route.
    QTest::newRow("orderer marked, centred on it, no arrival")
        << 0 << QStringList{"37.4", "127.1", "37.5", "127.03", "20", "126.97"}
        << QStringList{"RemovePOIs1();", R"(addPOI(37.400000,127.100000,"주문지","flag03.png","주문",0);)", start,
                       "MoveMap(37.400000,127.100000);"}
        << "";
    // The start loses its marker and the map centres on the arrival, yet the route is still drawn
    // from longitude 20 because both latitudes, 37.5 and 37.56, are above the limit.
    QTest::newRow("a longitude of 20 is no point, the line needs latitudes only")
        << 2 << QStringList{"0", "0", "37.5", "20", "37.56", "126.97"}
        << QStringList{"RemovePOIs1();", arrival, "MoveMap(37.560000,126.970000);"}
        << "Draw_Line(37.500000,20.000000,37.560000,126.970000,3);";
    // Coordinates that are not numbers, "x" and "y", count as no point: no arrival marker and no
    // route.
    QTest::newRow("customer card: markers, no centring")
        << 3 << QStringList{"0", "0", "37.5", "127.03", "x", "y"} << QStringList{"RemovePOIs1();", start} << "";
    QTest::newRow("customer register: its customer marked and centred")
        << 5 << QStringList{"37.4", "127.1", "0", "0", "0", "0"}
        << QStringList{"RemovePOIs1();", R"(addPOI(37.400000,127.100000,"주문지","flag03.png","주문",0);)",
                       "MoveMap(37.400000,127.100000);"}
        << "";
  }
  void showingScripts() {
    QFETCH(int, kind);
    QFETCH(QStringList, points);
    QFETCH(QStringList, scripts);
    QFETCH(QString, route);
    const MapPlaces p = places(kind, points);
    QCOMPARE(ShowingScripts(p), scripts);
    QCOMPARE(RouteScript(p), route);
  }

  // Texts reach the page as one string literal whatever they hold.
  void scriptLiterals() {
    // Quotes, backslashes and line breaks in an address would end or break the literal inside the
    // call, so each has to arrive escaped.
    QCOMPARE(JsText(QStringLiteral("역삼 \"본점\" C:\\길\n2층")),
             QStringLiteral("\"역삼 \\\"본점\\\" C:\\\\길\\n2층\""));
    // U+2028 counts as a line end in older JavaScript string literals, so it is escaped like a
    // control character.
    QCOMPARE(JsText(QString(QChar(0x2028)) + QChar(1)), QStringLiteral("\"\\u2028\\u0001\""));
    // A value that is not a number is written as zero, since the page could not read "nan" as a
    // numeric argument.
    QCOMPARE(JsNumber(std::nan("")), QStringLiteral("0.000000"));
    QCOMPARE(MapCall("f", {JsText("a"), JsInt(-3)}), QStringLiteral("f(\"a\",-3);"));
    QCOMPARE(WithoutCountryName("대한민국 서울특별시 중구"), QStringLiteral("서울특별시 중구"));
    // The part in brackets is dropped and the outer spaces are trimmed, while the text after the
    // bracket stays.
    QCOMPARE(MapSearchAddress(" 역삼동 737(테헤란로 152) 1층 "), QStringLiteral("역삼동 737 1층"));
  }

  // A search's hits; without one the block's stored point (it may be applied), else the fixed point
  // (it may not). An apply takes the picked hit and never a point of 20 or less.
  void searchFallbackAndApply() {
    // The fixed point differs from the start's 37.5 and 127.03, so the coordinates of a result
    // show which fallback produced it.
    MapPanelSettings s;
    s.defaultLat = 37.1;
    s.defaultLon = 127.1;
    const MapPlaces start = places(1, {"0", "0", "37.5", "127.03"});
    // The hits are numbered by their position in the list, so the second one gets index 1.
    const MapSearchHits found = MapHitsOf({geo("a", 375100, 1270300), geo("b", 375200, 1270400)}, start, s);
    QVERIFY(found.found);
    QCOMPARE(found.hits[1].Index, 1);
    // The third argument decides whether the address is taken over: with true it is written
    // trimmed, with false it stays empty while the point is still applied.
    const auto picked = MapApplyOf(found.hits[1], found.found, true, " 역삼동 2 ");
    QVERIFY(picked);
    QCOMPARE(QStringList({picked->lat, picked->lon, picked->address}),
             QStringList({"37.520000", "127.040000", "역삼동 2"}));
    QVERIFY(MapApplyOf(found.hits[0], true, false, "x")->address.isEmpty());

    // The block's address becomes the title of the stored hit, which stands in for a search
    // without results.
    MapPlaces withAddress = start;
    withAddress.address = "역삼동";
    const MapSearchHits stored = MapHitsOf({}, withAddress, s);
    QVERIFY(stored.found);
    QCOMPARE(stored.hits[0].Title, QStringLiteral("역삼동"));
    QCOMPARE(MapDegreeText(stored.hits[0].Lat), QStringLiteral("37.500000"));

    // Both cases carry a start point but still get the fixed point. Its 37.1 and 127.1 would pass
    // the limit of 20, so it is the false found flag alone that keeps it from being applied.
    for (const MapPlaces &p : {places(2, {"0", "0", "37.5", "127.03"}), places(3, {"0", "0", "37.5", "127.03"})}) {
      const MapSearchHits fixed = MapHitsOf({}, p, s);
      QVERIFY(!fixed.found);
      QCOMPARE(MapDegreeText(fixed.hits[0].Lng), QStringLiteral("127.100000"));
      QVERIFY(!MapApplyOf(fixed.hits[0], fixed.found, true, "x"));
    }
    // Here found is true and the longitude is 127, so the zero latitude alone has to stop the
    // apply.
    QVERIFY(!MapApplyOf(geo("zero", 0, 1270000), true, false, ""));
  }

  void nearbyDriverRequest() {
    // The first argument picks the scope: 0 sends the quoted company keys, 1 sends the group
    // number, and 2 sends neither. The field that is not used must stay empty.
    QCOMPARE(NearbyScopeOf(0, 7, {"1001100", "2001100"}).keys, QStringLiteral("'1001100','2001100'"));
    QVERIFY(NearbyScopeOf(0, 7, {"1001100"}).group.isEmpty());
    QCOMPARE(NearbyScopeOf(1, 7, {"1001100"}).group, QStringLiteral("7"));
    QVERIFY(NearbyScopeOf(1, 7, {"1001100"}).keys.isEmpty());
    const NearbyDriverScope all = NearbyScopeOf(2, 7, {"1001100"});
    QVERIFY(all.group.isEmpty() && all.keys.isEmpty());
    QCOMPARE(NearbyRadiusKm(0), 1.0);
    QCOMPARE(NearbyRadiusKm(4), 10.0);
    // The distance is text in the fourth column but has to be compared as a number, because as
    // text "10.0" would come before "2.5". The equal rows a and d keep their order.
    QList<QStringList> rows = {{"a", "", "", "2.5"}, {"b", "", "", "10.0"}, {"c", "", "", "0.4"}, {"d", "", "", "2.5"}};
    SortByDistance(rows);
    QStringList order;
    for (const QStringList &r : rows) order << r[0];
    QCOMPARE(order, QStringList({"c", "a", "d", "b"}));
    QCOMPARE(NearbyCountBackground(0), QColor(Qt::white));
    QCOMPARE(NearbyCountBackground(2), QColor(0xBB, 0xFF, 0xBB));
    // Counts of 4 and 5 lie on either side of a colour limit.
    QCOMPARE(NearbyCountBackground(4), QColor(0xFF, 0xFF, 0xA6));
    QCOMPARE(NearbyCountBackground(5), QColor(0xFF, 0xC8, 0xB0));
    QCOMPARE(NearbyCountText(0), QColor(Qt::blue));
    QCOMPARE(NearbyVehicleBackground("02"), QColor(0xEF, 0xEF, 0xE0));
  }

  void roadAddressRequest() {
    QCOMPARE(JusoRegions().size(), kJusoRegionCount);
    QCOMPARE(JusoRegions()[9].code, QStringLiteral("41"));
    QCOMPARE(JusoRegions()[17].name, QStringLiteral("제주도"));
    // Entry 0 stands for the whole country and overrides the other ticks: the codes stay empty and
    // the text is 전체, although entry 1 is ticked too.
    std::array<bool, kJusoRegionCount> ticked{};
    ticked[0] = ticked[1] = true;
    QCOMPARE(BuildRegionList(ticked).codes, QString());
    QCOMPARE(BuildRegionList(ticked).text, QStringLiteral("전체"));
    ticked[0] = false;
    ticked[9] = true;
    QCOMPARE(BuildRegionList(ticked).codes, QStringLiteral("'11','41'"));
    QCOMPARE(BuildRegionList(ticked).text, QStringLiteral("서울특별시,경기도"));
    // With nothing ticked the text is empty, which tells this case apart from the whole country.
    QCOMPARE(BuildRegionList({}).text, QString());
    // Characters 1, 2 and 6 are removed from typed text. Character 2 ends each field of the
    // request, so one left in the text would split the field.
    const QString typed = QStringLiteral(" 테헤란") + QChar(2) + QStringLiteral("로") + QChar(1) + QChar(6) + " ";
    QCOMPARE(JusoSearchText(typed), QStringLiteral("테헤란로"));
    const QChar e(2);
    // The request is the flag, the region codes and the search text, and each of them, the last
    // included, is closed by character 2.
    QCOMPARE(JusoRequestText(true, "'11'", "역삼"), QStringLiteral("1") + e + "'11'" + e + "역삼" + e);
    QCOMPARE(JusoResultCaption(1234), QStringLiteral("검색 결과 : (1,234) 건"));
    QCOMPARE(JusoResultCaption(0), QStringLiteral("검색 결과 : (0) 건"));
    QList<int> pauses;
    // The pause doubles with each failure from 100 ms; the seventh would be 6400 ms and is held at
    // 5000.
    for (int f = 1; f <= 8; ++f) pauses << JusoReconnectDelayMs(f);
    QCOMPARE(pauses, QList<int>({100, 200, 400, 800, 1600, 3200, 5000, 5000}));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstAddressToolRules)
#include "tst_address_tool_rules.moc"
