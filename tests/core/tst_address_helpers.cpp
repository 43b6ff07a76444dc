// Address helpers: road address to parcel address, neighbourhood look-up, address cuts.
#include "core/address/address_helpers.h"
#include "core/db/connection.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Checks the helpers that cut address texts and those that look addresses up in the database. The
// cutting helpers and the region code work on the text alone, so their tests are plain tables of
// input and result. The look-ups need a TestDatabase first and then a connection: ConvertRoadAddr
// is tested on index 1 and FindDongAddress on index 0. Their outputs are preset to recognisable
// values, so the tests can tell an output that was left alone from one that was cleared.
class TstAddressHelpers : public QObject {
  Q_OBJECT
 private slots:
  // The expected rule: the third word, then the fourth, is tested for an ending such as 동, 읍, 면 or
  // 리, and the text up to that word is returned. Without such a word the result is empty.
  void splitAddrAtDong_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("result");
    QTest::newRow("city district neighbourhood parcel") << "서울특별시 강남구 역삼동 737"
                                                        << "서울특별시 강남구 역삼동";
    QTest::newRow("neighbourhood as fourth word") << "경기도 성남시 분당구 정자동 10"
                                                  << "경기도 성남시 분당구 정자동";
    // The words are 경기도, 화성시, 동탄, 신도시, 장지동: the third and fourth do not qualify, and the search
    // stops before the fifth.
    QTest::newRow("fifth word is not looked at") << "경기도 화성시 동탄 신도시 장지동 5"
                                                 << "";
    // 봉담읍 is the third word and 와우리 the fourth; both endings qualify, and the earlier one ends the
    // cut.
    QTest::newRow("town") << "경기도 화성시 봉담읍 와우리 12"
                          << "경기도 화성시 봉담읍";
    QTest::newRow("township") << "강원도 평창군 대관령면 횡계리 3"
                              << "강원도 평창군 대관령면";
    QTest::newRow("village") << "제주 서귀포 하례리 1"
                             << "제주 서귀포 하례리";
    QTest::newRow("road address") << "서울특별시 강남구 테헤란로 152"
                                  << "";
    // 역삼동 would qualify by its ending, but with only two words there is no third word to test.
    QTest::newRow("fewer than three words") << "역삼동 737"
                                            << "";
    // Leading blanks are dropped and runs of blanks become one, so the result is rebuilt from the
    // words rather than cut out of the input.
    QTest::newRow("runs of blanks") << "  서울   강남구  역삼동   1 "
                                    << "서울 강남구 역삼동";
    // Once the parenthesis is gone the third word is 테헤란로, so the dong named inside it does not
    // count.
    QTest::newRow("parenthesis dropped first") << "서울특별시 강남구 (역삼동) 테헤란로 152"
                                               << "";
    // The removed part contains a blank. Dropping it before the split leaves 강남구 as the second
    // word and 역삼동 as the third; splitting first would shift the count.
    QTest::newRow("parenthesis inside a word") << "서울특별시 강남구(테헤란로 152) 역삼동 737"
                                               << "서울특별시 강남구 역삼동";
    // The closing sign comes first, so there is no pair to remove and )강남구( stays as an ordinary
    // second word.
    QTest::newRow("closing before opening is kept") << "서울 )강남구( 역삼동 1"
                                                    << "서울 )강남구( 역삼동";
  }
  void splitAddrAtDong() {
    QFETCH(QString, address);
    QFETCH(QString, result);
    QCOMPARE(SplitAddrAtDong(address), result);
  }

  void stripSeoulDistrict_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("result");
    QTest::newRow("special city") << "서울특별시 강남구 역삼동 737"
                                  << "역삼동 737";
    QTest::newRow("short form 서울시") << "서울시 서초구 서초동 1303-22"
                                       << "서초동 1303-22";
    QTest::newRow("short form 서울") << "서울 송파구 문정동 645"
                                     << "문정동 645";
    // Nothing follows the district, so only the city is removed; otherwise the result would be
    // empty.
    QTest::newRow("city and district alone") << "서울특별시 강남구"
                                             << "강남구";
    // 역삼동 is no district, so the cut ends after the city.
    QTest::newRow("no district") << "서울특별시 역삼동 737"
                                 << "역삼동 737";
    QTest::newRow("outside Seoul unchanged") << "경기도 성남시 분당구 정자동 10"
                                             << "경기도 성남시 분당구 정자동 10";
    // The blank between city and district is optional: both go here as well.
    QTest::newRow("no blank after the city") << "서울특별시강남구 역삼동 1"
                                             << "역삼동 1";
    QTest::newRow("empty") << ""
                           << "";
  }
  void stripSeoulDistrict() {
    QFETCH(QString, address);
    QFETCH(QString, result);
    QCOMPARE(StripSeoulDistrict(address), result);
  }

  void regionCode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("seoul") << "서울특별시"
                           << "09";
    QTest::newRow("gyeonggi") << "경기도 성남시"
                              << "02";
    // This text contains 경기 and 광주. The province has to be tested first, or the city 광주시 in
    // Gyeonggi would get 05, the code of 광주광역시.
    QTest::newRow("gyeonggi before gwangju") << "경기도 광주시"
                                             << "02";
    QTest::newRow("gwangju") << "광주광역시 서구"
                             << "05";
    QTest::newRow("incheon") << "인천"
                             << "11";
    QTest::newRow("busan") << "부산광역시"
                           << "08";
    QTest::newRow("daegu") << "대구"
                           << "06";
    QTest::newRow("daejeon") << "대전광역시"
                             << "07";
    QTest::newRow("gyeongnam short") << "경남 창원시"
                                     << "03";
    // 경남 is not a part of 경상남도, so the short and the long spelling each need their own match.
    QTest::newRow("gyeongnam long") << "경상남도 창원시"
                                    << "03";
    QTest::newRow("gyeongbuk") << "경상북도 포항시"
                               << "04";
    QTest::newRow("chungnam") << "충청남도"
                              << "15";
    QTest::newRow("chungbuk") << "충북 청주시"
                              << "16";
    QTest::newRow("jeonnam") << "전라남도"
                             << "12";
    QTest::newRow("jeonbuk") << "전북 전주시"
                             << "13";
    QTest::newRow("gangwon") << "강원도"
                             << "01";
    QTest::newRow("ulsan") << "울산"
                           << "10";
    QTest::newRow("jeju") << "제주특별자치도"
                          << "14";
    // A region without a code gives an empty string, the same as an empty text; FindDongAddress
    // then searches without a region.
    QTest::newRow("none") << "세종특별자치시"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
  }
  void regionCode() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(RegionCodeOf(text), code);
  }

  void convertRoadAddr() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func2"));
    QVERIFY(SetDBConnection(1, c));

    TRoadAddress a;
    QVERIFY(ConvertRoadAddr(c, QStringLiteral("116803122010"), QStringLiteral("152"), a));
    // The text is built as province, district, dong and parcel number, then road, building number
    // and building name in parentheses. Unlike the address text of SearchAddress it has no blank
    // at the end.
    QCOMPARE(a.LotAddress, QStringLiteral("서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터)"));
    QVERIFY(a.HasBuildingName);
    QCOMPARE(a.AddrCode, QStringLiteral("09010001"));
    QCOMPARE(a.Add3, QStringLiteral("역삼동"));
    QCOMPARE(a.Lon, QStringLiteral("127.0364"));
    QCOMPARE(a.Lat, QStringLiteral("37.5"));
    QCOMPARE(a.BldgMno, QStringLiteral("1168010100107370000000001"));

    // Without a building name: the road and building number close the text.
    QVERIFY(ConvertRoadAddr(c, QStringLiteral("116804166500"), QStringLiteral("180"), a));
    QCOMPARE(a.LotAddress, QStringLiteral("서울특별시 강남구 역삼동 736-1(역삼로 180)"));
    // The same object is used again after a building with a name, so this also shows that the flag
    // is set back to false.
    QVERIFY(!a.HasBuildingName);

    // Unknown building: false, the outputs untouched.
    const TRoadAddress before = a;
    QVERIFY(!ConvertRoadAddr(c, QStringLiteral("116804166500"), QStringLiteral("181"), a));
    // The quotes belong to the value: no road has this whole text as its code, so building 180 is
    // not found although it exists.
    QVERIFY(!ConvertRoadAddr(c, QStringLiteral("116804166500' OR '1'='1"), QStringLiteral("180"), a));
    QCOMPARE(a.LotAddress, before.LotAddress);
    QCOMPARE(a.AddrCode, before.AddrCode);
  }

  void convertRoadAddrOnADatabaseError() {
    PointProfileAtClosedPort(1);
    DbConnection c(QStringLiteral("DRAVDB_Func2"));
    // With index 1 SetDBConnection succeeds here even though the port is closed, so the error
    // first shows in the query. With index 0, in findDongAddressOnADatabaseError, it returns
    // false.
    QVERIFY(SetDBConnection(1, c));
    TRoadAddress a;
    // A preset text proves that a failed call leaves the output alone.
    a.LotAddress = QStringLiteral("그대로");
    QVERIFY(!ConvertRoadAddr(c, QStringLiteral("116803122010"), QStringLiteral("152"), a));
    QCOMPARE(a.LotAddress, QStringLiteral("그대로"));
  }

  void findDongAddress_data() {
    QTest::addColumn<QString>("dong");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("foundDong");
    QTest::addColumn<QString>("lon");
    // Three syllables: the first two are searched.
    QTest::newRow("station name finds the neighbourhood") << "역삼역"
                                                          << "서울특별시"
                                                          << "09010001"
                                                          << "역삼동"
                                                          << "127.0364";
    // This row and the next search the same name; only the region code, 02 or 09, decides which
    // 장지동 is found.
    QTest::newRow("same name in Gyeonggi") << "장지동"
                                           << "경기도 화성시"
                                           << "02030001"
                                           << "장지동"
                                           << "127.085";
    QTest::newRow("same name in Seoul") << "장지동"
                                        << "서울 송파구"
                                        << "09040001"
                                        << "장지동"
                                        << "127.137";
    // The region text names both 경기 and 광주 and must resolve to 02, or the 역동 in Gyeonggi would be
    // missed.
    QTest::newRow("two syllables, gyeonggi wins over gwangju") << "역동"
                                                               << "경기도 광주시"
                                                               << "02040002"
                                                               << "역동"
                                                               << "127.255";
    // 서현동 exists with code 02010002, outside Seoul's 09. The code comes back empty while the name
    // and coordinates stay as they were.
    QTest::newRow("outside the region") << "서현동"
                                        << "서울"
                                        << ""
                                        << "서현동"
                                        << "old";
    QTest::newRow("no known region searches all") << "서현동"
                                                  << ""
                                                  << "02010002"
                                                  << "서현동"
                                                  << "127.1232";
    QTest::newRow("nothing by that name") << "없는동"
                                          << "서울"
                                          << ""
                                          << "없는동"
                                          << "old";
    QTest::newRow("blank finds nothing") << ""
                                         << "서울"
                                         << ""
                                         << ""
                                         << "old";
  }
  void findDongAddress() {
    QFETCH(QString, dong);
    QFETCH(QString, region);
    QFETCH(QString, code);
    QFETCH(QString, foundDong);
    QFETCH(QString, lon);
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    QString lonOut = QStringLiteral("old");
    QString latOut = QStringLiteral("old");
    // On a miss the outputs are treated differently: the code is cleared, so a stale one cannot
    // survive, but the coordinates keep their old values. Callers have to look at the code to know
    // whether anything was found.
    QString addrCode = QStringLiteral("stale");
    // dong is both input and output: on a hit it is replaced by the name found, as 역삼역 becomes
    // 역삼동.
    FindDongAddress(c, dong, region, lonOut, latOut, addrCode);
    QCOMPARE(addrCode, code);
    QCOMPARE(dong, foundDong);
    QCOMPARE(lonOut, lon);
    // On a hit only the longitude is compared with the table; the latitude is checked just for
    // being untouched on a miss.
    if (code.isEmpty()) QCOMPARE(latOut, QStringLiteral("old"));
  }

  void findDongAddressOnADatabaseError() {
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(!SetDBConnection(0, c));
    QString dong = QStringLiteral("역삼동");
    QString lon, lat;
    QString addrCode = QStringLiteral("stale");
    // The call is made although connecting failed: it must still clear the code and leave the name
    // as given, just as for a dong that does not exist.
    FindDongAddress(c, dong, QStringLiteral("서울"), lon, lat, addrCode);
    QCOMPARE(addrCode, QString());
    QCOMPARE(dong, QStringLiteral("역삼동"));
  }
};

DRAV2_TEST_MAIN(TstAddressHelpers)
#include "tst_address_helpers.moc"
