// Distance formulas, the Korea range, the point of a dong, and the two web geocoders against a
// loopback HTTP double.
#include "core/app_context.h"
#include "core/db/sql_trace.h"
#include "core/geo/geo_formulas.h"
#include "core/geo/web_geocoders.h"
#include "support/http_double.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include "support/test_main.h"

#include <QtTest>

#include <optional>

using namespace drav;
using namespace drav::test;

namespace {

// Currency counts in ten-thousandths: 127.0364 becomes 1270364. Rounding matters, since the
// product of a double can lie just under the whole number and cutting it off would lose one unit.
Currency Deg(double d) { return Currency::fromRaw(std::llround(d * 10000)); }

// Collects what the trace would show.
class TraceLines : public SqlTraceSink {
 public:
  // The members are set in the order of their declaration: text exists before the sink is
  // registered, and wasOn_ takes the flag's old value before the body turns it on.
  TraceLines() : previous_(SetSqlTraceSink(this)), wasOn_(App().SqlMonitorOn) { App().SqlMonitorOn = true; }
  // Puts back the sink and the flag. Without this the trace would keep a pointer to an object that
  // is gone.
  ~TraceLines() override {
    SetSqlTraceSink(previous_);
    App().SqlMonitorOn = wasOn_;
  }
  void AppendTraceLines(const QStringList &lines) override { text += lines.join(QLatin1Char('\n')); }
  QString text;

 private:
  SqlTraceSink *previous_;
  bool wasOn_;
};

// One address ends with an added slash and the other does not. The tests expect proper paths for
// both, so the geocoder has to join either form. The short time-out some tests pass keeps them
// quick.
WebGeocoderSettings SettingsFor(const HttpDouble &server, QStringList keys = {"KEY-A", "KEY-B"}, int timeoutMs = 3000) {
  WebGeocoderSettings s;
  s.mapServiceUrl = server.baseUrl() + QStringLiteral("/");
  s.localSearchUrl = server.baseUrl();
  s.addr2CoordKeys = keys;
  s.timeoutMs = timeoutMs;
  return s;
}

// Runs one map-service request to its answer.
std::optional<MapServiceAnswer> AskMap(WebGeocoders &geo, const QString &address) {
  std::optional<MapServiceAnswer> out;
  geo.GeocodeByMapService(address, [&out](const MapServiceAnswer &a) { out = a; });
  // The answer arrives through the event loop, which qWaitFor keeps running. Its ten seconds are
  // longer than the geocoder's default three here, so the geocoder's own time-out answers first
  // and nullopt means that the callback did not come.
  if (!QTest::qWaitFor([&out] { return out.has_value(); }, 10000)) return std::nullopt;
  return out;
}

// An empty list is an answer too; the optional keeps it apart from a callback that did not come.
std::optional<TGeoList> AskAddr2Coord(WebGeocoders &geo, const QString &address) {
  std::optional<TGeoList> out;
  geo.GeocodeByAddr2Coord(address, [&out](const TGeoList &l) { out = l; });
  if (!QTest::qWaitFor([&out] { return out.has_value(); }, 10000)) return std::nullopt;
  return out;
}

// The answer mixes its forms on purpose: the count is a string, one longitude is a string and the
// other a number, and the last latitude is text that cannot be read as a number.
const QByteArray kTwoItems = R"({"channel":{"result":"2","item":[
  {"title":"서울특별시 강남구 역삼동 737","lng":"127.0364","lat":"37.5006"},
  {"title":"서울특별시 강남구 역삼동 738","lng":127.1,"lat":"북위37"}]}})";

}  // namespace

class TstGeocoders : public QObject {
  Q_OBJECT

 private slots:
  void formulasOverOneDegreeOfLatitude() {
    // The two formulas take their arguments in different order: this one longitude before
    // latitude, CalcDistanceKm latitude before longitude. They also differ in result: one degree
    // gives 111.3171 km here and 111.18958 there, about 128 m apart, so distances from the two
    // should not be compared closely.
    QCOMPARE(CalcDistanceHaversine(Deg(127), Deg(37), Deg(127), Deg(38)).raw(), qint64(1113171));
    QCOMPARE(QString::number(CalcDistanceKm(37, 127, 38, 127), 'f', 5), QStringLiteral("111.18958"));
    // For equal points a formula with an arc cosine can get an argument rounded to just above 1
    // and return no number; exactly zero is wanted.
    QCOMPARE(CalcDistanceKm(37.5006, 127.0364, 37.5006, 127.0364), 0.0);
    QCOMPARE(CalcDistanceHaversine(Deg(127.0364), Deg(37.5006), Deg(127.0364), Deg(37.5006)).raw(), qint64(0));
  }

  void koreaRange_data() {
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<bool>("inside");
    QTest::newRow("Seoul") << 127.0 << 37.5 << true;
    // The limits themselves are outside: longitude must lie between 120 and 135 and latitude
    // between 30 and 45. "just inside" is one ten-thousandth, the smallest step of Currency,
    // within two of them.
    QTest::newRow("west edge") << 120.0 << 37.5 << false;
    QTest::newRow("east edge") << 135.0 << 37.5 << false;
    QTest::newRow("south edge") << 127.0 << 30.0 << false;
    QTest::newRow("north edge") << 127.0 << 45.0 << false;
    QTest::newRow("just inside") << 120.0001 << 44.9999 << true;
    // The two ranges do not overlap, so a point with longitude and latitude exchanged fails and is
    // not taken for another place.
    QTest::newRow("swapped") << 37.5 << 127.0 << false;
  }
  void koreaRange() {
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(bool, inside);
    QCOMPARE(IsKoreaCoord(Deg(lon), Deg(lat)), inside);
    // Four decimals are what Currency holds, so the text form must give the same verdict as the
    // number form for each row.
    QCOMPARE(IsKoreaCoordText(QString::number(lon, 'f', 4), QString::number(lat, 'f', 4)), inside);
  }

  void koreaRangeOfTexts_data() {
    QTest::addColumn<QString>("lon");
    QTest::addColumn<QString>("lat");
    QTest::addColumn<bool>("inside");
    QTest::newRow("blanks around") << " 127.0 "
                                   << "37.5" << true;
    QTest::newRow("empty") << ""
                           << "37.5" << false;
    QTest::newRow("no number") << "동경127"
                               << "37.5" << false;
    // 0, 0 is what GetDongLatLon gives when it finds no point; the range check turns it away.
    QTest::newRow("zero") << "0"
                          << "0" << false;
  }
  void koreaRangeOfTexts() {
    QFETCH(QString, lon);
    QFETCH(QString, lat);
    QFETCH(bool, inside);
    QCOMPARE(IsKoreaCoordText(lon, lat), inside);
  }

  // A row gives its point; no row, a short code or a database error give false with 0, 0.
  void pointOfADong() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Values that no look-up here returns show that both outputs are written.
    double lat = -1;
    double lon = -1;
    QVERIFY(GetDongLatLon(tdb.db(), QStringLiteral("09010001"), lat, lon));
    QCOMPARE(lat, 37.5006);
    QCOMPARE(lon, 127.0364);
    // Both variables still hold the point found before, so the zeros below prove that a miss
    // overwrites them. Otherwise a caller would go on with the place of the previous dong.
    QVERIFY(!GetDongLatLon(tdb.db(), QStringLiteral("09010999"), lat, lon));
    QCOMPARE(lat, 0.0);
    QCOMPARE(lon, 0.0);
    QVERIFY(!GetDongLatLon(tdb.db(), QStringLiteral("0901"), lat, lon));
    // Takes the table away so that the query itself fails; the error must end as false with zeros,
    // like a missing row.
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_add_code2 RENAME TO q_add_code2_gone")));
    lat = lon = -1;
    QVERIFY(!GetDongLatLon(tdb.db(), QStringLiteral("09010001"), lat, lon));
    QCOMPARE(lat, 0.0);
    QCOMPARE(lon, 0.0);
  }

  void mapServiceFirstHit() {
    HttpDouble server;
    // Two results are offered and the first is to be taken. The coordinates are numbers in the
    // JSON and texts in the answer.
    server.answerAll(R"({"status":"OK","results":[{"geometry":{"location":{"lat":37.5006,"lng":127.0364}}},
                         {"geometry":{"location":{"lat":1,"lng":2}}}]})");
    WebGeocoders geo(SettingsFor(server));
    const auto a = AskMap(geo, QStringLiteral("  서울 강남구 역삼동 737+1 "));
    QVERIFY(a);
    QVERIFY(a->found);
    QCOMPARE(a->address, QStringLiteral("서울 강남구 역삼동 737+1"));
    QCOMPARE(a->lng, QStringLiteral("127.0364"));
    QCOMPARE(a->lat, QStringLiteral("37.5006"));
    // Blanks as "+", the rest percent-encoded (a typed plus too).
    QCOMPARE(server.targets().size(), 1);
    const QByteArray target = server.targets().first();
    QVERIFY2(target.startsWith("/maps/api/geocode/json?address=%EC%84%9C%EC%9A%B8+"), target.constData());
    // Here "+" stands for a blank, so the plus that the operator typed goes out as %2B; sent as it
    // is, the service would read "737 1".
    QVERIFY2(target.endsWith("737%2B1&sensor=false"), target.constData());
  }

  void mapServiceFailures_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("other status") << 200 << QByteArray(R"({"status":"ZERO_RESULTS","results":[]})");
    QTest::newRow("OK without results") << 200 << QByteArray(R"({"status":"OK","results":[]})");
    QTest::newRow("empty answer") << 200 << QByteArray("  ");
    QTest::newRow("no JSON") << 200 << QByteArray("<html>busy</html>");
    // The body says OK but the HTTP status is 500: the status decides.
    QTest::newRow("HTTP error") << 500 << QByteArray(R"({"status":"OK"})");
  }
  void mapServiceFailures() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    HttpDouble server;
    // The lambda keeps copies of the row's values, as the server calls it later, while AskMap runs
    // the event loop.
    server.setResponder([status, body](const QByteArray &) { return HttpDouble::Reply{status, body, false}; });
    WebGeocoders geo(SettingsFor(server));
    const auto a = AskMap(geo, QStringLiteral("역삼동 737"));
    QVERIFY(a);
    QVERIFY(!a->found);
    QVERIFY(a->lng.isEmpty());
    QVERIFY(a->lat.isEmpty());
  }

  // No request for an empty address or without a host.
  void mapServiceAsksNothingForNothing() {
    HttpDouble server;
    WebGeocoders geo(SettingsFor(server));
    const auto a = AskMap(geo, QStringLiteral("   "));
    // The callback comes even though nothing is sent, so a caller that waits for it does not hang.
    // The empty list of targets at the end covers both cases.
    QVERIFY(a && !a->found);
    WebGeocoderSettings none = SettingsFor(server);
    none.mapServiceUrl.clear();
    WebGeocoders noHost(none);
    const auto b = AskMap(noHost, QStringLiteral("역삼동 737"));
    QVERIFY(b && !b->found);
    QVERIFY(server.targets().isEmpty());
  }

  void addr2CoordCandidates() {
    HttpDouble server;
    server.answerAll(kTwoItems);
    WebGeocoders geo(SettingsFor(server));
    // From here to the end of the test the trace lines land in this object, which is how the
    // masked key is checked.
    TraceLines trace;
    const auto list = AskAddr2Coord(geo, QStringLiteral(" 역삼동 737 "));
    QVERIFY(list);
    QCOMPARE(list->size(), 2);
    QCOMPARE(list->at(0).Index, 0);
    QCOMPARE(list->at(0).Title, QStringLiteral("서울특별시 강남구 역삼동 737"));
    // 127.0364 in ten-thousandths, read from a string; the second item gives its longitude as a
    // JSON number.
    QCOMPARE(list->at(0).Lng.raw(), qint64(1270364));
    QCOMPARE(list->at(0).Lat.raw(), qint64(375006));
    QCOMPARE(list->at(1).Index, 1);
    QCOMPARE(list->at(1).Lng.raw(), qint64(1271000));
    QCOMPARE(list->at(1).Lat.raw(), qint64(0));  // no number
    const QByteArray target = server.targets().first();
    QVERIFY2(target.startsWith("/local/geo/addr2coord?apikey=KEY-A&q=%EC%97%AD"), target.constData());
    // This service gets a blank as %20, where the map service gets "+".
    QVERIFY2(target.endsWith("%20737&output=json"), target.constData());
    // The trace shows the request, never the key.
    QVERIFY2(trace.text.contains(QStringLiteral("Map Query")), qPrintable(trace.text));
    QVERIFY2(trace.text.contains(QStringLiteral("apikey=****&q=역삼동 737&output=json")), qPrintable(trace.text));
    QVERIFY(!trace.text.contains(QStringLiteral("KEY-A")));
    QCOMPARE(geo.keyIndex(), 0);
  }

  // "result" 0 is an empty list and no error: the key stays.
  void addr2CoordNothingFound() {
    HttpDouble server;
    // The count is a number here and a string in kTwoItems; both forms are read.
    server.answerAll(R"({"channel":{"result":0,"item":[]}})");
    WebGeocoders geo(SettingsFor(server));
    const auto list = AskAddr2Coord(geo, QStringLiteral("없는 주소"));
    QVERIFY(list && list->isEmpty());
    QCOMPARE(geo.keyIndex(), 0);
    // The second request shows that the key really stays in use, beyond what keyIndex reports.
    QVERIFY(AskAddr2Coord(geo, QStringLiteral("없는 주소")));
    QVERIFY(server.targets().last().contains("apikey=KEY-A&"));
  }

  // An error gives what was read so far and the next request uses the other key.
  void addr2CoordErrorMovesToAnotherKey_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("read");
    QTest::newRow("HTTP error") << 500 << QByteArray() << 0;
    QTest::newRow("no JSON") << 200 << QByteArray("quota exceeded") << 0;
    // Three items are announced and one is there. That one is kept and handed over, yet the answer
    // counts as an error and the key changes.
    QTest::newRow("fewer items than announced")
        << 200 << QByteArray(R"({"channel":{"result":3,"item":[{"title":"a","lng":"127","lat":"37"}]}})") << 1;
  }
  void addr2CoordErrorMovesToAnotherKey() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, read);
    HttpDouble server;
    server.setResponder([status, body](const QByteArray &) { return HttpDouble::Reply{status, body, false}; });
    WebGeocoders geo(SettingsFor(server));
    const auto list = AskAddr2Coord(geo, QStringLiteral("역삼동 737"));
    QVERIFY(list);
    QCOMPARE(list->size(), read);
    QCOMPARE(geo.keyIndex(), 1);
    // The server now answers properly, so the next request can show in its target which key was
    // taken: KEY-B, the other one of the two.
    server.answerAll(kTwoItems);
    QVERIFY(AskAddr2Coord(geo, QStringLiteral("역삼동 737")));
    QVERIFY2(server.targets().last().contains("apikey=KEY-B&"), server.targets().last().constData());
  }

  // A server that accepts and never answers ends within the time-out, as an error.
  void silentServerEndsWithinTheTimeout() {
    HttpDouble server;
    // The last field is true here and false in the doubles that answer: the request is taken and
    // left without a reply.
    server.setResponder([](const QByteArray &) { return HttpDouble::Reply{200, {}, true}; });
    WebGeocoders geo(SettingsFor(server, {"KEY-A", "KEY-B"}, 300));
    QElapsedTimer t;
    t.start();
    const auto a = AskMap(geo, QStringLiteral("역삼동 737"));
    QVERIFY(a && !a->found);
    const auto list = AskAddr2Coord(geo, QStringLiteral("역삼동 737"));
    QVERIFY(list && list->isEmpty());
    // Two requests run one after the other with 300 ms each, so about 600 ms are expected; the
    // limit leaves room for a slow machine.
    QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
    // The time-out of the coordinate search counts as an error and moves the key on. The map
    // request carries no key and has no part in it.
    QCOMPARE(geo.keyIndex(), 1);
  }

  // A geocoder that goes while its requests run calls nobody back.
  void goneWhileAsking() {
    HttpDouble server;
    server.setResponder([](const QByteArray &) { return HttpDouble::Reply{200, {}, true}; });
    // Declared outside the block, so the counter outlives the geocoder and a late callback could
    // still be counted.
    int calls = 0;
    {
      WebGeocoders geo(SettingsFor(server, {"KEY-A"}, 200));
      geo.GeocodeByMapService(QStringLiteral("역삼동 737"), [&calls](const MapServiceAnswer &) { ++calls; });
      geo.GeocodeByAddr2Coord(QStringLiteral("역삼동 737"), [&calls](const TGeoList &) { ++calls; });
      // Waits until the server has seen both requests, so that the geocoder goes while they are
      // really under way and not before they were sent.
      QTRY_COMPARE(server.targets().size(), 2);
    }
    // Longer than the 200 ms time-out, so a timer that outlived the geocoder would have fired by
    // now.
    QTest::qWait(400);
    QCOMPARE(calls, 0);
  }

  // No key, no request; empty slots are skipped.
  void keys() {
    HttpDouble server;
    server.answerAll(kTwoItems);
    // A slot with just a blank counts as empty. With no key left the caller still gets its answer,
    // an empty list.
    WebGeocoders none(SettingsFor(server, {"", " ", "", ""}));
    const auto list = AskAddr2Coord(none, QStringLiteral("역삼동 737"));
    QVERIFY(list && list->isEmpty());
    QVERIFY(server.targets().isEmpty());
    // The first two slots are empty, so even the first request goes to the third; the blank after
    // the key is cut off before it is sent.
    WebGeocoders third(SettingsFor(server, {"", "", "KEY-C "}));
    QVERIFY(AskAddr2Coord(third, QStringLiteral("역삼동 737")));
    QVERIFY(server.targets().last().contains("apikey=KEY-C&"));
  }

  void settingsRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath("drav2.conf");
    {
      // The block ends before the file is read: the destructor of QSettings writes out what is
      // still pending.
      QSettings ini(path, QSettings::IniFormat);
      ini.setValue(kKeyMapServiceUrl, "https://maps.example.com");
      ini.setValue(kKeyLocalSearchUrl, "https://local.example.com/");
      ini.setValue(kKeyAddr2CoordKeyPrefix + "2", "ABC ");
      ini.setValue(kKeyGeocodingTimeoutMs, 1500);
    }
    const WebGeocoderSettings s = LoadWebGeocoderSettings(Settings(path));
    QCOMPARE(s.mapServiceUrl, QStringLiteral("https://maps.example.com"));
    QCOMPARE(s.localSearchUrl, QStringLiteral("https://local.example.com/"));
    // The keys are numbered from 1, so the one stored under "2" lands at index 1. Slots that are
    // not set stay in the list as empty texts, which keeps the positions, and the blank after the
    // key is gone.
    QCOMPARE(s.addr2CoordKeys, QStringList({"", "ABC", "", ""}));
    QCOMPARE(s.timeoutMs, 1500);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstGeocoders)
#include "tst_geocoders.moc"
