// Address-code searches: dongs by name with the host's area order, road names with building
// numbers and building names, dongs by two words, and the database address search.
#include "core/address/addr_search.h"
#include "core/db/connection.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Runs the address searches against a fresh test database and compares the rows, codes and address
// texts they return. Tests that need data create their TestDatabase before connecting. The dong
// searches then use a connection set with index 0, and the road and FindJuso searches one set with
// index 1. codesOf reduces rows to a list of codes, so a comparison covers order as well as
// content. The error test builds no database and points both profiles at a closed port instead.
QStringList codesOf(const QList<AddrRow> &rows) {
  QStringList codes;
  for (const AddrRow &r : rows) codes << r.code;
  return codes;
}

// Dongs beginning with 가나 in the areas 11, 41 and 30 (outside the list "11*,41*").
bool addOrderingFixture(TestDatabase &tdb) {
  // The two tables join on f_add_code, and an AddrRow code is that value followed by
  // f_add_dong_cd: '30010' and '002' give 30010002. Rows go in neither in code order nor in the
  // expected order, so a search that forgot to sort would be noticed.
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_add_code1 (f_add_code, f_add_sido, f_add_gugun) VALUES"
             " ('11010', '인천광역시', '남동구'), ('41010', '경기도', '수원시'), ('30010', '대전광역시', '서구')")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_add_code2 (f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2) VALUES"
                                 " ('41010', '001', '가나동', '41'), ('11010', '001', '가나다동', '11'),"
                                 " ('11010', '002', '가나동', '11'), ('30010', '001', '가나다라동', '30'), ('30010', "
                                 "'002', '가나동', '30')"));
}

}  // namespace

class TstAddrSearch : public QObject {
  Q_OBJECT
 private slots:
  // In each area the shorter name has the higher code, so sorting by code alone would fail: 가나동 is
  // 30010002 and must precede 가나다라동, 30010001.
  void dongOrderingByAreaListThenLength() {
    TestDatabase tdb;
    QVERIFY(addOrderingFixture(tdb));
    DbConnection c(QStringLiteral("DRAVDB_Frame"));
    QVERIFY(SetDBConnection(0, c));
    bool ok = false;
    const QList<AddrRow> rows = FindDongsByName(c, QStringLiteral("가나"), QStringLiteral("11*,41*"), ok);
    QVERIFY(ok);
    // Outside the list first (shorter names first), then area 11, then area 41.
    QCOMPARE(codesOf(rows), QStringList({"30010002", "30010001", "11010002", "11010001", "41010001"}));
    // A wildcard typed by the operator is taken literally.
    QVERIFY(FindDongsByName(c, QStringLiteral("%"), QString(), ok).isEmpty());
    // An empty list is also what a failed query could give; ok staying true shows that the query
    // ran and matched nothing.
    QVERIFY(ok);
  }

  void searchAddressPaths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("newMode");
    QTest::addColumn<bool>("autoPick");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("ranDong");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("addrText");
    QTest::addColumn<int>("rowCount");
    // The column is declared as int, so the enum values are converted here and the outcome's state
    // is cast before it is compared.
    const int taken = AddrSearchOutcome::Taken, shown = AddrSearchOutcome::Shown, none = AddrSearchOutcome::Nothing;
    // The expected text ends in a blank, which belongs to the result and is compared exactly.
    QTest::newRow("one dong taken") << "역삼" << false << true << taken << true << "09010001"
                                    << "서울특별시 강남구 역삼동 " << 1;
    // Same single hit as the row above, but without autoPick it is only listed: code and address
    // text stay empty.
    QTest::newRow("one dong shown without autopick") << "역삼" << false << false << shown << true << ""
                                                     << "" << 1;
    // Three hits are the two 장지동 of the test data, 02030001 and 09040001, plus the 장지2동 inserted
    // by the test. The area list "09*" therefore orders dongs and does not filter them.
    QTest::newRow("several dongs shown") << "장지" << false << true << shown << true << ""
                                         << "" << 3;
    // 테헤란 is no dong: the road search follows.
    QTest::newRow("one word falls through to roads")
        << "테헤란로" << false << true << taken << true << "09010001"
        << "서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터) " << 1;
    // ranDong is false here: a second word skips the dong search instead of trying it first.
    QTest::newRow("two words go to roads at once")
        << "테헤란로 152" << false << true << taken << false << "09010001"
        << "서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터) " << 1;
    // The same word that found 역삼동 above now matches the road 역삼로, because the dong search is left
    // out.
    QTest::newRow("new-address mode skips dongs") << "역삼" << true << true << taken << false << "09010001"
                                                  << "서울특별시 강남구 역삼동 736-1(역삼로 180) " << 1;
    // autoPick is false and the hit is still taken, so the flag holds back a single dong but not a
    // single building found this way.
    QTest::newRow("building name when no road") << "강남파이" << true << false << taken << false << "09010001"
                                                << "서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터) " << 1;
    QTest::newRow("nothing") << "없는곳" << false << true << none << true << ""
                             << "" << 0;
  }
  void searchAddressPaths() {
    QFETCH(QString, text);
    QFETCH(bool, newMode);
    QFETCH(bool, autoPick);
    QFETCH(int, state);
    QFETCH(bool, ranDong);
    QFETCH(QString, code);
    QFETCH(QString, addrText);
    QFETCH(int, rowCount);
    TestDatabase tdb;
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_add_code2 (f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2)"
                                " VALUES ('09040', '009', '장지2동', '09')")));
    DbConnection frame(QStringLiteral("DRAVDB_Frame")), road(QStringLiteral("DRAVDB_Frame2"));
    QVERIFY(SetDBConnection(0, frame) && SetDBConnection(1, road));
    // frame serves the dong search and road the road search, so both must be set even when a row
    // ends up using one of them.
    const AddrSearchOutcome o = SearchAddress(frame, road, text, QStringLiteral("09*"), newMode, autoPick);
    QVERIFY(!o.failed);
    QCOMPARE(int(o.state), state);
    QCOMPARE(o.ranDong, ranDong);
    QCOMPARE(o.code, code);
    QCOMPARE(o.addrText, addrText);
    QCOMPARE(o.rows.size(), rowCount);
  }

  // Building 1520 starts with the digits 152, so the text "테헤란로 152" now matches two buildings.
  // With more than one hit the rows are shown although autoPick is on.
  void roadRowsWithSeveralHits() {
    TestDatabase tdb;
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_AddrCd_NewB (f_road_code, f_bldg_no, f_sido, f_gugun, f_upmyun, f_dong, f_addr_no, f_road_name,"
        " f_bldg, f_add_code, f_add_code_2, f_addr_code, f_add3, f_lon, f_lat, f_bldg_mno) VALUES"
        " ('116803122010', '1520', '서울특별시', '강남구', '', '역삼동', '740', '테헤란로', '', '09010001', '09',"
        " '09010001', '역삼동', 127.03, 37.5, 'x')")));
    DbConnection frame(QStringLiteral("DRAVDB_Frame")), road(QStringLiteral("DRAVDB_Frame2"));
    QVERIFY(SetDBConnection(0, frame) && SetDBConnection(1, road));
    const AddrSearchOutcome o = SearchAddress(frame, road, QStringLiteral("테헤란로 152"), QString(), false, true);
    QCOMPARE(int(o.state), int(AddrSearchOutcome::Shown));
    QCOMPARE(o.rows.size(), 2);
    // The exact number 152 must come before 1520, which also matches.
    const AddrRow &first = o.rows.first();
    QCOMPARE(first.kind, AddrRow::Road);
    QCOMPARE(first.bldgNo, QStringLiteral("152"));
    QCOMPARE(first.name, QStringLiteral("테헤란로 152 강남파이낸스센터"));
    // The picked text leaves out the dong: 737 follows 강남구 directly, whereas the address text of a
    // taken row has 역삼동 in between.
    QCOMPARE(RoadPickAddressText(first), QStringLiteral("서울특별시 강남구 737(테헤란로 152 강남파이낸스센터)"));
    // The inserted building has an empty name, and the row name then ends at the number with no
    // blank after it.
    QCOMPARE(o.rows.at(1).name, QStringLiteral("테헤란로 1520"));
  }

  void searchDongByWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("province and dong") << "서울 역삼" << QStringList{"09010001"};
    QTest::newRow("district and dong") << "성남시 삼평" << QStringList{"02010003"};
    // Both words must fit the same dong: 역삼동 exists but lies in Seoul, so the result is empty and
    // ok is still true.
    QTest::newRow("province of another dong") << "경기 역삼" << QStringList{};
    QTest::newRow("one word") << "역삼" << QStringList{"09010001"};
  }
  void searchDongByWords() {
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    TestDatabase tdb;
    DbConnection frame(QStringLiteral("DRAVDB_Frame"));
    QVERIFY(SetDBConnection(0, frame));
    bool ok = false;
    QCOMPARE(codesOf(FindDongsByWords(frame, text, ok)), codes);
    QVERIFY(ok);
  }

  void searchDongOnlyTakesOneHit() {
    TestDatabase tdb;
    DbConnection frame(QStringLiteral("DRAVDB_Frame"));
    QVERIFY(SetDBConnection(0, frame));
    // Only the index 0 connection is needed. A single hit is taken at once, with the code and the
    // three name parts filled in.
    const AddrSearchOutcome o = SearchDongOnly(frame, QStringLiteral("서울 역삼"));
    QCOMPARE(int(o.state), int(AddrSearchOutcome::Taken));
    QCOMPARE(o.code, QStringLiteral("09010001"));
    QCOMPARE(o.sido, QStringLiteral("서울특별시"));
    QCOMPARE(o.gugun, QStringLiteral("강남구"));
    QCOMPARE(o.dong, QStringLiteral("역삼동"));
  }

  // The results of SetDBConnection are ignored because the point is what the search does with
  // connections that cannot answer.
  void databaseErrorEndsTheSearch() {
    PointProfileAtClosedPort(0);
    PointProfileAtClosedPort(1);
    DbConnection frame(QStringLiteral("DRAVDB_Frame")), road(QStringLiteral("DRAVDB_Frame2"));
    SetDBConnection(0, frame);
    SetDBConnection(1, road);
    const AddrSearchOutcome o = SearchAddress(frame, road, QStringLiteral("역삼"), QString(), false, true);
    // The state is Nothing, just as for a text without hits; failed is what tells the two apart.
    QVERIFY(o.failed);
    QCOMPARE(int(o.state), int(AddrSearchOutcome::Nothing));
    QVERIFY(!FindJuso(road, QStringLiteral("역삼")).ok);
  }

  void jusoSearch() {
    TestDatabase tdb;
    DbConnection db2(QStringLiteral("DRAVDB_2"));
    QVERIFY(SetDBConnection(1, db2));
    // A dong text lists dongs only, even where road rows would match their legal dong.
    JusoResult r = FindJuso(db2, QStringLiteral("역삼"));
    QVERIFY(r.ok && r.dongView);
    QCOMPARE(r.rows.size(), 1);
    // The code comes back in two fields, which have to be joined to get the form used by the other
    // searches.
    QCOMPARE(r.rows[0].addCode + r.rows[0].dongCode, QStringLiteral("09010001"));
    // Road name and building number written together.
    r = FindJuso(db2, QStringLiteral("테헤란로152"));
    QVERIFY(r.ok && !r.dongView);
    QCOMPARE(r.rows.size(), 1);
    QCOMPARE(r.rows[0].roadAddress, QStringLiteral("테헤란로 152"));
    QCOMPARE(r.rows[0].addrNo, QStringLiteral("737"));
    // With a blank between them nothing matches.
    r = FindJuso(db2, QStringLiteral("테헤란로 152"));
    // SearchAddress accepts this same text with the blank, so the two searches are not
    // interchangeable. The empty result is an answer, not an error, hence r.ok.
    QVERIFY(r.ok && !r.dongView && r.rows.isEmpty());
    // By building name.
    r = FindJuso(db2, QStringLiteral("에이치스퀘어"));
    QCOMPARE(r.rows.size(), 1);
    QCOMPARE(r.rows[0].dong, QStringLiteral("삼평동"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstAddrSearch)
#include "tst_addr_search.moc"
