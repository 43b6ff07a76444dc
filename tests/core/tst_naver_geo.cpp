// The geocoding library wrapper over fake libraries copied into a program folder.
#include "platform/naver_geo.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

using SetMetres = void (*)(int32_t, int32_t, int32_t);
using LastCall = int32_t (*)(char16_t *, int32_t);
using InitCount = int32_t (*)();

// A fake library in a program folder of its own, with its test controls.
struct FakeGeo {
  QTemporaryDir dir;
  QString name = QStringLiteral("NaverGeo.so");
  std::unique_ptr<QLibrary> controls;

  explicit FakeGeo(const char *built) {
    QFile::copy(QString::fromUtf8(built), dir.filePath(name));
    // The same file by the same path: the controls reach the instance the wrapper loads.
    controls = std::make_unique<QLibrary>(dir.filePath(name));
    controls->load();
  }
  void setMetres(int naver, int naverPos, int dawul) {
    reinterpret_cast<SetMetres>(controls->resolve("FakeGeoSetMetres"))(naver, naverPos, dawul);
  }
  QString lastCall() {
    char16_t buf[1024];
    const int n = reinterpret_cast<LastCall>(controls->resolve("FakeGeoLastCall"))(buf, 1024);
    return QString::fromUtf16(buf, n);
  }
  int inits() { return reinterpret_cast<InitCount>(controls->resolve("FakeGeoInitCount"))(); }
};

}  // namespace

class TstNaverGeo : public QObject {
  Q_OBJECT

 private slots:
  void searchGivesTheFirstHit() {
    FakeGeo fake(DRAV2_FAKE_GEO);
    const int before = fake.inits();
    TNaverGeo geo(fake.dir.path(), fake.name);
    QVERIFY2(geo.isLoaded(), qPrintable(geo.error()));
    QCOMPARE(fake.inits(), before + 1);  // ValuesInit once, at loading
    qint64 lon = 0;
    qint64 lat = 0;
    QVERIFY(geo.AddrSearchPos(QStringLiteral("서울 강남구 역삼동 737"), lon, lat));
    QCOMPARE(lon, qint64(1270276));
    QCOMPARE(lat, qint64(374979));
    QCOMPARE(fake.lastCall(), QStringLiteral("NaverAddrSearch|서울 강남구 역삼동 737|0|0|0"));
    qint64 lon2 = 0;
    qint64 lat2 = 0;
    QVERIFY(geo.AddrSearchPosEx(QStringLiteral("서울 강남구 역삼동 737"), lon2, lat2));
    QCOMPARE(lon2, lon);
    QCOMPARE(lat2, lat);
  }

  // No hit, or a coordinate text that is no number: nothing found, both 0.
  void searchFindsNothing_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("no hit") << QStringLiteral("없는 주소 1");
    QTest::newRow("coordinate no number") << QStringLiteral("숫자아님 1");
  }
  void searchFindsNothing() {
    QFETCH(QString, address);
    FakeGeo fake(DRAV2_FAKE_GEO);
    TNaverGeo geo(fake.dir.path(), fake.name);
    qint64 lon = 5;
    qint64 lat = 5;
    QVERIFY(!geo.AddrSearchPos(address, lon, lat));
    QCOMPARE(lon, qint64(0));
    QCOMPARE(lat, qint64(0));
  }

  // Every hit as a row; only the first parenthesised part is cut from the search text.
  void searchTable() {
    FakeGeo fake(DRAV2_FAKE_GEO);
    TNaverGeo geo(fake.dir.path(), fake.name);
    MemTable table;
    QCOMPARE(geo.AddrSearchTable(QStringLiteral(" 역삼동 737(역삼동) 1(별관) "), table), 2);
    QCOMPARE(fake.lastCall(), QStringLiteral("NaverAddrSearch|역삼동 737 1(별관)|0|0|0"));
    QCOMPARE(table.columns(), QStringList({"addr", "IsNew", "lat", "lon"}));
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.text(0, "addr"), QStringLiteral("역삼동 737 1(별관)"));
    QCOMPARE(table.text(0, "IsNew"), QStringLiteral("1"));
    QCOMPARE(table.text(0, "lon"), QStringLiteral("127.0276"));
    QCOMPARE(table.text(0, "lat"), QStringLiteral("37.4979"));
    QCOMPARE(table.text(1, "addr"), QStringLiteral("역삼동 737 1(별관) 별관"));
    // No hit leaves the table as it was.
    QCOMPARE(geo.AddrSearchTable(QStringLiteral("없는 주소"), table), 0);
    QCOMPARE(table.rowCount(), 2);
  }

  // Parenthesised parts are left out of the addresses of a distance; positions pass unchanged.
  void distances() {
    FakeGeo fake(DRAV2_FAKE_GEO);
    TNaverGeo geo(fake.dir.path(), fake.name);
    fake.setMetres(14500, 9000, 12000);
    QCOMPARE(geo.NaverDistance(QStringLiteral("역삼동 737(역삼동)"), QStringLiteral("서초동 (서초(2)동) 1"), 4), 14500);
    QCOMPARE(fake.lastCall(), QStringLiteral("NaverDistans|역삼동 737|서초동  1|4"));
    QCOMPARE(geo.NaverDistanceEx(QStringLiteral("a)b"), QStringLiteral("c(d"), 5), 14500);
    QCOMPARE(fake.lastCall(), QStringLiteral("NaverDistans|ab|c|5"));
    QCOMPARE(geo.DawulDistanceEx(QStringLiteral("역삼동 737(역삼동)"), QStringLiteral("서초동 1"), 3), 12000);
    QCOMPARE(fake.lastCall(), QStringLiteral("DawulDistans|역삼동 737|서초동 1|3"));
    QCOMPARE(geo.NaverDistancePosEx(QStringLiteral("127.0364,37.5006"), QStringLiteral("(127,37)"), 4), 9000);
    QCOMPARE(fake.lastCall(), QStringLiteral("NaverDistansPos|127.0364,37.5006|(127,37)|4"));
    fake.setMetres(-1, 0, 0);
    QCOMPARE(geo.NaverDistance(QStringLiteral("a"), QStringLiteral("b"), 4), 0);
  }

  void addressCheck() {
    FakeGeo fake(DRAV2_FAKE_GEO);
    TNaverGeo geo(fake.dir.path(), fake.name);
    QVERIFY(geo.CanCheckAddresses());
    QVERIFY(geo.AddrCheck(QStringLiteral("역삼동 737")));
    QVERIFY(!geo.AddrCheck(QStringLiteral("역삼동")));
  }

  // A library lacking an export answers that call with nothing and the others as usual.
  void missingExport() {
    FakeGeo fake(DRAV2_FAKE_GEO_PARTIAL);
    TNaverGeo geo(fake.dir.path(), fake.name);
    QVERIFY(geo.isLoaded());
    QVERIFY(!geo.CanCheckAddresses());
    QVERIFY(!geo.AddrCheck(QStringLiteral("역삼동 737")));
    fake.setMetres(3000, 0, 0);
    QCOMPARE(geo.NaverDistance(QStringLiteral("a 1"), QStringLiteral("b 2"), 4), 3000);
  }

  // Without the library every call finds nothing; so does the program's instance before loading.
  void noLibrary() {
    QTemporaryDir empty;
    TNaverGeo geo(empty.path(), QStringLiteral("NaverGeo.so"));
    QVERIFY(!geo.isLoaded());
    QVERIFY(!geo.error().isEmpty());
    for (Geocoding *g : {static_cast<Geocoding *>(&geo), &NaverGeoLib()}) {
      qint64 lon = 7;
      qint64 lat = 7;
      QVERIFY(!g->AddrSearchPos(QStringLiteral("역삼동 737"), lon, lat));
      QCOMPARE(lon, qint64(0));
      QCOMPARE(lat, qint64(0));
      MemTable table;
      QCOMPARE(g->AddrSearchTable(QStringLiteral("역삼동 737"), table), 0);
      QCOMPARE(g->NaverDistance(QStringLiteral("a"), QStringLiteral("b"), 4), 0);
      QCOMPARE(g->NaverDistancePos(QStringLiteral("a"), QStringLiteral("b"), 4), 0);
      QCOMPARE(g->DawulDistance(QStringLiteral("a"), QStringLiteral("b"), 4), 0);
      QVERIFY(!g->AddrCheck(QStringLiteral("역삼동 737")));
      QVERIFY(!g->CanCheckAddresses());
    }
  }

  // The program's instance loads from its folder by a bare name only.
  void programInstance() {
    FakeGeo fake(DRAV2_FAKE_GEO);
    QVERIFY(!LoadNaverGeoLib(fake.dir.path(), QStringLiteral("../NaverGeo.so")).isEmpty());
    QVERIFY(!NaverGeoLib().CanCheckAddresses());
    QVERIFY(LoadNaverGeoLib(fake.dir.path(), fake.name).isEmpty());
    QVERIFY(NaverGeoLib().CanCheckAddresses());
    SetNaverGeoLib(nullptr);
    QVERIFY(!NaverGeoLib().CanCheckAddresses());
  }

  void withoutParenthesised_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("one part") << "역삼동 737(역삼동)"
                              << "역삼동 737";
    QTest::newRow("nested") << "a(b(c)d)e"
                            << "ae";
    QTest::newRow("lone closing") << "a)b"
                                  << "ab";
    QTest::newRow("unclosed") << "a(b c"
                              << "a";
    QTest::newRow("none") << "서초동 1"
                          << "서초동 1";
  }
  void withoutParenthesised() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(WithoutParenthesised(in), out);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstNaverGeo)
#include "tst_naver_geo.moc"
