// Standard fee look-ups, distance pricing and automatic surcharges. The fee tests use a company
// of their own (7777/100) so that the demo seed does not interfere.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"
#include "core/pricing/std_fee.h"
#include "core/pricing/surcharges.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Its own company also keeps the misses exact: 7778, used in lookups, has no fee rows at all, so
// an answer of -1 there cannot come from a neighbouring row.
const QString kCom = QStringLiteral("7777");
const QString kComs = QStringLiteral("100");
// The first five digits, 09010, are the key of the picture row that images() inserts and the stem
// of the file names it expects. A change here has to be carried over to that test.
const QString kFrom = QStringLiteral("09010001");
const QString kTo = QStringLiteral("09030001");

// q_std_fee_2 row of the route: damas 15000 for grade 0, nothing for grade 1, truck 40000.
// q_std_fee_1 rows of the route by vehicle code and group.
void feeFixture(TestDatabase &tdb) {
  // f_1_damas is left NULL on purpose: the route is found but has no amount, which must read as 0
  // and not as the -1 of a missing route. The etc and grade 2 bike amounts serve the freight,
  // document and motorcycle rows of lookups. A failing QVERIFY in this helper leaves the helper
  // and not the test that called it, so the test goes on with an incomplete fixture.
  QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_std_fee_2 (f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to,"
                                  " f_0_damas, f_1_damas, f_0_truck, f_0_etc, f_2_bike)"
                                  " VALUES (?, ?, ?, ?, 15000, NULL, 40000, 9000, 7000)"),
                   {kCom, kComs, kFrom, kTo}));
  // COALESCE stores an empty string even if a blank code or group is bound as NULL, so the rows
  // without a group can be found by comparing with an empty string.
  const QString old = QStringLiteral(
      "INSERT INTO q_std_fee_1 (f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to, f_car_cd, f_group_code, f_amt)"
      " VALUES (?, ?, ?, ?, COALESCE(?, ''), COALESCE(?, ''), ?)");
  // Each row is vehicle code, group, amount. 999 and 1000 stand on either side of the smallest
  // amount that counts as a fee. Code 2 has one row with group G1 and one without a group, so a
  // look-up that mixes the two up gives 25000 in place of 21000.
  const QList<QVariantList> rows = {{"2", "G1", 21000}, {"5", "G1", 45000}, {"0", "", 999},    {"2", "", 25000},
                                    {"0", "G1", 1000},  {"", "G1", 6000},   {"3", "G1", 30000}};
  // The four key values come first and the row's three after them, in the order of the seven
  // placeholders.
  for (const QVariantList &r : rows) QVERIFY(tdb.exec(old, QVariantList{kCom, kComs, kFrom, kTo} + r));
}

// Fills the first zone and the switch; the weekend, weather and other zone settings keep the
// defaults of TCom_Init_Val. Rates of 500 and more are taken as won, so the 3000 and 5000 passed
// by the callers come back unchanged whatever the base fee is.
TCom_Init_Val zoneSettings(const QString &start, const QString &end, int rate) {
  TCom_Init_Val v;
  v.UseTimeZoneRateYN = true;
  v.f_TimeZone1 = start;
  v.f_time_zone1_e = end;
  v.f_rate1 = rate;
  return v;
}

// The expected sums hang on this date: 2026-12-13 is the Sunday after it and counts as a
// reservation for tomorrow, and 2026-12-10 is a Thursday. Moving it changes the results of the
// weekend and the weather rows.
const QDate kToday(2026, 12, 12);  // a Saturday

}  // namespace

// Tests that need data build a TestDatabase first and then open a second connection by profile
// number, 1 for the fee tables and 0 for distances and settings, because the functions under test
// take a connection of the program. The surcharge calculations work on settings in memory and need
// no database. A slot ending in _data supplies the rows for the slot of the same name.
class TstStdFee : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this before every test and every data row, so the company lists that
  // weekendAndWeather and loadSurchargeSettings put into the shared App() are not built on what an
  // earlier row left.
  void init() { App().reset(); }
  // Runs after a failed row too. Releasing the clock at the end of weekendAndWeather itself would
  // be skipped when a QCOMPARE returns early, and later tests would go on with the frozen time.
  void cleanup() { Clock::unfreeze(); }

  // The amounts in grade and class order, each a declared column of the base-fee table.
  void amountColumnsInClassOrder() {
    // With seven classes to a grade, a column's place is grade * 7 + class: f_1_bike is at 1 * 7 +
    // 0 = 7, and f_6_etc comes last at 6 * 7 + 6 = 48.
    const QStringList &columns = StdFee2AmountColumns();
    QCOMPARE(columns.size(), kStdFeeGrades * kStdFeeClasses);
    QCOMPARE(columns.mid(0, 7),
             QStringList({"f_0_bike", "f_0_damas", "f_0_van", "f_0_labo", "f_0_truck", "f_0_subway", "f_0_etc"}));
    QCOMPARE(columns.at(7), QStringLiteral("f_1_bike"));
    QCOMPARE(columns.last(), QStringLiteral("f_6_etc"));
    // A name that the table definition does not declare has a negative index. The message names
    // the column, since the loop would otherwise not tell which one failed.
    for (const QString &c : columns) QVERIFY2(QStdFee2::def().columnIndex(c) >= 0, qPrintable(c));
  }

  // svr_insert_fee_data opens a route once with its names and no amounts; a second call answers
  // "Error" and leaves the row as it is.
  void insertFeeDataOpensARouteOnce() {
    TestDatabase tdb;
    DbConnection &db = tdb.db();
    // Makes the same call twice with equal arguments, so the second one meets the route that the
    // first one opened.
    const auto call = [&]() {
      DbQuery q(db, QStringLiteral("요금 등록"));
      // The order is the procedure's: group number, company, the two address codes, then both
      // names of the origin and both of the destination. The count of 9 given to procedureCall
      // must match this list.
      const QVariantList args = {3,
                                 kCom,
                                 kComs,
                                 kFrom,
                                 kTo,
                                 QStringLiteral("서울 강남구"),
                                 QStringLiteral("역삼동"),
                                 QStringLiteral("서울 중구"),
                                 QStringLiteral("명동")};
      // The procedure reports its result as a row, so a call that runs but returns no row is a
      // failure as well. The separate text keeps such a failure from being mistaken for the
      // procedure's own "Error".
      if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_insert_fee_data"), 9), args) || !q.next())
        return QStringLiteral("no answer");
      return q.value(0).toString();
    };
    QCOMPARE(call(), QStringLiteral("OK"));
    // An amount is put in between the two calls, so that a second call which replaced the row
    // would show as a lost 12000 and one which added a row would show as a count of 2.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_std_fee_2 SET f_2_van = 12000 WHERE f_com_no = ?"), {kCom}));
    QCOMPARE(call(), QStringLiteral("Error"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = ?"), {kCom}).toInt(), 1);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_2_van FROM q_std_fee_2 WHERE f_com_no = ?"), {kCom}).toInt(), 12000);
    // One comparison covers three columns: group 3, the origin's first name and the destination's
    // second. Exchanged names change the text, and a NULL in any of the three makes the whole
    // concatenation NULL.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_grp_no || f_add_from_1 || f_add_to_2 FROM q_std_fee_2"
                                       " WHERE f_com_no = ?"),
                        {kCom})
                 .toString(),
             QStringLiteral("3서울 강남구명동"));
  }

  // The vehicle and its sub-code choose the class and the grade gives the digit in the column
  // name. In these rows the sub-code decides for vehicles 02 and 06.
  void column_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("column");
    QTest::newRow("motorcycle") << "00"
                                << ""
                                << "0"
                                << "f_0_bike";
    QTest::newRow("motorcycle with rack, grade C") << "01"
                                                   << ""
                                                   << "3"
                                                   << "f_3_bike";
    QTest::newRow("damas") << "02"
                           << "00"
                           << "1"
                           << "f_1_damas";
    QTest::newRow("labo") << "02"
                          << "01"
                          << "0"
                          << "f_0_labo";
    // Sub-codes 2 and 3 of a car are priced as trucks, while 4 and 8 go to the etc column.
    QTest::newRow("car sub-code 2") << "02"
                                    << "02"
                                    << "0"
                                    << "f_0_truck";
    QTest::newRow("car sub-code 3") << "02"
                                    << "03"
                                    << "0"
                                    << "f_0_truck";
    QTest::newRow("car sub-code 4") << "02"
                                    << "04"
                                    << "0"
                                    << "f_0_etc";
    QTest::newRow("van") << "02"
                         << "06"
                         << "6"
                         << "f_6_van";
    QTest::newRow("car sub-code 8") << "02"
                                    << "08"
                                    << "0"
                                    << "f_0_etc";
    QTest::newRow("subway quick") << "03"
                                  << ""
                                  << "0"
                                  << "f_0_subway";
    // Vehicle 03 has the subway column; the parcel service, 04, does not share it and is priced
    // under etc.
    QTest::newRow("subway parcel") << "04"
                                   << ""
                                   << "0"
                                   << "f_0_etc";
    QTest::newRow("bicycle") << "05"
                             << ""
                             << "0"
                             << "f_0_etc";
    QTest::newRow("freight 1t") << "06"
                                << "0"
                                << "0"
                                << "f_0_truck";
    // Freight is split by its sub-code: 0 and 15 read the truck column, 30 reads etc. These rows
    // do not settle where between 15 and 30 the change comes.
    QTest::newRow("freight 1.4t") << "06"
                                  << "15"
                                  << "0"
                                  << "f_0_truck";
    QTest::newRow("freight 3.5t") << "06"
                                  << "30"
                                  << "0"
                                  << "f_0_etc";
    QTest::newRow("document run") << "07"
                                  << ""
                                  << "0"
                                  << "f_0_etc";
    QTest::newRow("proxy driving") << "08"
                                   << ""
                                   << "0"
                                   << "f_0_etc";
    // A blank or unreadable code does not fail. It counts as 0, so a blank grade gives the grade 0
    // column, and vehicle "x" in the row below gives the motorcycle's column of its own grade 2.
    QTest::newRow("blank grade reads 0") << "00"
                                         << ""
                                         << ""
                                         << "f_0_bike";
    QTest::newRow("unreadable vehicle reads 0") << "x"
                                                << ""
                                                << "2"
                                                << "f_2_bike";
  }
  void column() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, grade);
    QFETCH(QString, column);
    QCOMPARE(StdFee2Column(car, carCode, grade), column);
  }

  // GetStdFee2 and GetStdFee over one fixture; "fee" is the new table's answer, "old" the older
  // table's answer for the same order and group, as the fee calculation would fall through to it.
  void lookups_data() {
    // In both result columns -1 means that there is no usable row. 0 in "fee" means that the route
    // exists but its amount is empty. The two tables are asked separately here, so a row can
    // expect an answer from both.
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("fee");
    QTest::addColumn<int>("old");
    QTest::newRow("damas grade 0") << kCom << kTo << "02"
                                   << "00"
                                   << "0"
                                   << "G1" << 15000 << 21000;
    // f_1_damas is NULL, hence 0. The older table has no grade, so its answer stays the 21000 of
    // vehicle code 2 and group G1.
    QTest::newRow("empty grade column gives 0, the group table answers") << kCom << kTo << "02"
                                                                         << "00"
                                                                         << "1"
                                                                         << "G1" << 0 << 21000;
    // The two tables sort vehicles differently: for sub-code 3 the newer one reads the truck
    // column, 40000, while the older one still finds vehicle code 2, the same row as for a damas.
    QTest::newRow("car sub-code 3 reads truck") << kCom << kTo << "02"
                                                << "03"
                                                << "0"
                                                << "G1" << 40000 << 21000;
    // Sub-code 31 reads etc, 9000, in the newer table and vehicle code 5, 45000, in the older one.
    // Sub-code 0 in the next row reads truck, 40000, and vehicle code 3, 30000.
    QTest::newRow("freight 2x and 3x share a vehicle code") << kCom << kTo << "06"
                                                            << "31"
                                                            << "0"
                                                            << "G1" << 9000 << 45000;
    QTest::newRow("freight 0x") << kCom << kTo << "06"
                                << "0"
                                << "0"
                                << "G1" << 40000 << 30000;
    // A document run has no vehicle code in the older table, so it matches the row whose code is
    // empty, 6000.
    QTest::newRow("document run: etc, empty vehicle code") << kCom << kTo << "07"
                                                           << ""
                                                           << "0"
                                                           << "G1" << 9000 << 6000;
    // Group "0" looks for the row without a group. For a motorcycle that row holds 999, which is
    // below the smallest fee and is answered like a missing row.
    QTest::newRow("999 counts as none") << kCom << kTo << "00"
                                        << ""
                                        << "2"
                                        << "0" << 7000 << -1;
    // The search for no group finds 25000, not the 21000 of G1, so the group is not just left out
    // of the condition.
    QTest::newRow("group 0 searched as no group") << kCom << kTo << "02"
                                                  << "00"
                                                  << "0"
                                                  << "0" << 15000 << 25000;
    QTest::newRow("1000 is a fee") << kCom << kTo << "01"
                                   << ""
                                   << "2"
                                   << "G1" << 7000 << 1000;
    QTest::newRow("no row for the route") << kCom << "09040003"
                                          << "02"
                                          << "00"
                                          << "0"
                                          << "G1" << -1 << -1;
    QTest::newRow("no row for the company") << "7778" << kTo << "02"
                                            << "00"
                                            << "0"
                                            << "G1" << -1 << -1;
    // An unknown group does not fall back to the row without a group: 25000 is there for this
    // vehicle, and the answer is still -1.
    QTest::newRow("no group row") << kCom << kTo << "02"
                                  << "00"
                                  << "0"
                                  << "G2" << 15000 << -1;
    // The destination and the group are compared as whole texts, quotes included. No row holds
    // such a code, so both tables answer -1.
    QTest::newRow("quote in a code is only a value") << kCom << "09030001' OR '1'='1"
                                                     << "02"
                                                     << "00"
                                                     << "0"
                                                     << "G1' OR '1'='1" << -1 << -1;
  }
  void lookups() {
    QFETCH(QString, com);
    QFETCH(QString, to);
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, grade);
    QFETCH(QString, group);
    QFETCH(int, fee);
    QFETCH(int, old);
    TestDatabase tdb;
    feeFixture(tdb);
    // The look-ups read through this second connection, opened from profile 1, and not through the
    // one that wrote the fixture. The TestDatabase therefore has to exist and be filled before
    // this point.
    DbConnection c(QStringLiteral("DRAVDB_Func2"));
    QVERIFY(SetDBConnection(1, c));
    QString column, i0, i1, i2;
    QCOMPARE(GetStdFee2(c, com, kComs, kFrom, to, car, carCode, grade, column, i0, i1, i2), fee);
    // Checked for the rows that expect -1 too: the column name is handed back even when the route
    // has no row.
    QCOMPARE(column, StdFee2Column(car, carCode, grade));
    QCOMPARE(GetStdFee(c, com, kComs, kFrom, to, car, carCode, group), old);
  }

  void images() {
    TestDatabase tdb;
    feeFixture(tdb);
    // After the area code come the switches of pictures 0, 1 and 2. 01 gives an address and 00
    // leaves the text empty, which is why i1 alone is expected to be empty below.
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_feetableimgfileinfo VALUES ('09010', '01', '00', '01')")));
    DbConnection c(QStringLiteral("DRAVDB_Func2"));
    QVERIFY(SetDBConnection(1, c));
    // The pictures are looked up on a connection of their own, apart from the one for the fees. An
    // address is the base text followed by fee_table/, the area, the picture's number and .jpg.
    const FeeTableImageSource src{&tdb.db(), QStringLiteral("http://img.test/")};
    QString column;
    // i0 is input as well as output: on entry any text in it asks for the pictures, and on return
    // it holds the first address. The "old" texts prove that the other two are overwritten.
    QString i0 = QStringLiteral("x"), i1 = QStringLiteral("old"), i2 = QStringLiteral("old");
    QCOMPARE(GetStdFee2(c, kCom, kComs, kFrom, kTo, "02", "00", "0", column, i0, i1, i2, src), 15000);
    QCOMPARE(i0, QStringLiteral("http://img.test/fee_table/09010_0.jpg"));
    QCOMPARE(i1, QString());
    QCOMPARE(i2, QStringLiteral("http://img.test/fee_table/09010_2.jpg"));

    // Blank switch: all cleared, no look-up.
    i0.clear();
    // The first call left an address in i0, so it has to be cleared to switch the pictures off.
    // Area and source are the same as before, which leaves the blank i0 as the one reason for the
    // empty results.
    i1 = i2 = QStringLiteral("old");
    GetStdFee2(c, kCom, kComs, kFrom, kTo, "02", "00", "0", column, i0, i1, i2, src);
    QVERIFY(i0.isEmpty() && i1.isEmpty() && i2.isEmpty());

    // No image row for the area: cleared.
    i0 = i1 = i2 = QStringLiteral("old");
    // This origin has no fee row either, and the texts are still cleared. A caller that passes the
    // same strings again does not keep the pictures of the previous route.
    GetStdFee2(c, kCom, kComs, QStringLiteral("02010001"), kTo, "02", "00", "0", column, i0, i1, i2, src);
    QVERIFY(i0.isEmpty() && i1.isEmpty() && i2.isEmpty());
  }

  // Company 7001 gets no bands in distanceFee, so its fees can come from the regional formula
  // alone. Company 7777 is not in the list of such companies and is priced from the bands.
  void distanceFee_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("car");
    QTest::addColumn<double>("km");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("fee");
    // Regional formula (company 7001 is listed).
    QTest::newRow("2.9 km in Seoul") << "7001"
                                     << "00" << 2.9 << "서울 강남구 역삼동" << 7000;
    QTest::newRow("3 km") << "7001"
                          << "00" << 3.0 << "서울 강남구" << 8000;
    QTest::newRow("17.9 km") << "7001"
                             << "00" << 17.9 << "서울 강남구" << 17000;
    // The rows from here on fit 17000 plus 900 for each kilometre beyond 17.9, with the kilometres
    // rounded half to even: 18.0 leaves 0.1, so nothing is added; 20.4 leaves 2.5, taken to 2,
    // giving 18800; 21.4 leaves 3.5, taken to 4, giving 20600.
    QTest::newRow("18 km: 0.1 taken to 0") << "7001"
                                           << "00" << 18.0 << "서울 강남구" << 17000;
    QTest::newRow("20.4 km: 2.5 taken to 2") << "7001"
                                             << "00" << 20.4 << "서울 강남구" << 18800;
    QTest::newRow("21.4 km: 3.5 taken to 4") << "7001"
                                             << "00" << 21.4 << "서울 강남구" << 20600;
    // The address adds to the fare. Seoul pays 7000 at 2.9 km, so Uijeongbu pays 4000 more here,
    // and Gimpo is the same 4000 above Seoul's 8000 at 3 km.
    QTest::newRow("Gyeonggi Uijeongbu") << "7001"
                                        << "00" << 2.9 << "경기 의정부시 호원동" << 11000;
    QTest::newRow("Gyeonggi Gimpo") << "7001"
                                    << "00" << 3.0 << "경기 김포시 사우동" << 12000;
    QTest::newRow("Gyeonggi Seongnam") << "7001"
                                       << "00" << 2.0 << "경기 성남시 분당구" << 9000;
    // The city counts, not just the province: Suwon is 1000 dearer than Seongnam at the same
    // distance, as Bupyeong is dearer than the rest of Incheon.
    QTest::newRow("Gyeonggi Suwon") << "7001"
                                    << "00" << 2.0 << "경기 수원시 팔달구" << 10000;
    QTest::newRow("Incheon Bupyeong") << "7001"
                                      << "00" << 2.0 << "인천 부평구" << 10000;
    QTest::newRow("Incheon elsewhere") << "7001"
                                       << "00" << 2.0 << "인천 연수구" << 9000;
    QTest::newRow("Busan") << "7001"
                           << "00" << 2.0 << "부산 해운대구" << 9000;
    QTest::newRow("other region") << "7001"
                                  << "00" << 2.0 << "강원 춘천시" << 12000;
    // Without a distance there is no fee, not even the starting fare of the region.
    QTest::newRow("regional, distance 0") << "7001"
                                          << "00" << 0.0 << "서울" << 0;
    // Distance bands of the table.
    QTest::newRow("first band") << kCom << "00" << 2.5 << "" << 7000;
    // A band's distance is its upper bound and belongs to it: 2.5 km falls under the 3 km band,
    // 5.0 km still costs 8000, and 5.1 km moves on to the 10 km band at 11000.
    QTest::newRow("on a band's bound") << kCom << "00" << 5.0 << "" << 8000;
    QTest::newRow("next band") << kCom << "00" << 5.1 << "" << 11000;
    // The last band is not extended. Beyond 30 km the answer is 0, the same as for a vehicle
    // without bands.
    QTest::newRow("beyond the last band") << kCom << "00" << 30.5 << "" << 0;
    QTest::newRow("other vehicle") << kCom << "02" << 2.5 << "" << 17000;
    QTest::newRow("no bands for the vehicle") << kCom << "06" << 2.5 << "" << 0;
    // The fixture has a 0 km band of 5000 to show that a distance of 0 is answered before the
    // bands count.
    QTest::newRow("distance 0 with a 0 km band") << kCom << "00" << 0.0 << "" << 0;
  }
  void distanceFee() {
    QFETCH(QString, com);
    QFETCH(QString, car);
    QFETCH(double, km);
    QFETCH(QString, address);
    QFETCH(int, fee);
    TestDatabase tdb;
    // No columns are named, so the five values depend on the table's column order: company,
    // sub-company, vehicle, distance, amount.
    const QString band = QStringLiteral("INSERT INTO q_distansAmt VALUES (?, ?, ?, ?, ?)");
    for (const QVariantList &r : QList<QVariantList>{{"00", 0.0, 5000},
                                                     {"00", 3.0, 7000},
                                                     {"00", 5.0, 8000},
                                                     {"00", 10.0, 11000},
                                                     {"00", 30.0, 16000},
                                                     {"02", 3.0, 17000}})
      QVERIFY(tdb.exec(band, QVariantList{kCom, kComs} + r));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    // The last argument lists the companies that use the regional formula. For the others the
    // address has no effect, which is why the band rows leave it blank.
    QCOMPARE(GetDistanceFee(c, com, kComs, car, km, address, {QStringLiteral("7001")}), fee);
  }

  void databaseErrorsGiveNoFee() {
    // Both profiles are pointed at a port where no server answers, and the results of
    // SetDBConnection are not checked, because connecting is meant to fail. The functions must
    // then cope with a connection that never opened.
    PointProfileAtClosedPort(0);
    PointProfileAtClosedPort(1);
    DbConnection c2(QStringLiteral("DRAVDB_Func2"));
    SetDBConnection(1, c2);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    QString column, i0, i1, i2;
    // A failed query gives the same answer as a missing row, -1 for the two fee tables and 0 for
    // the distance. A caller cannot tell the two cases apart from the number.
    QCOMPARE(GetStdFee2(c2, kCom, kComs, kFrom, kTo, "00", "", "0", column, i0, i1, i2), -1);
    QCOMPARE(GetStdFee(c2, kCom, kComs, kFrom, kTo, "00", "", "0"), -1);
    QCOMPARE(GetDistanceFee(c, kCom, kComs, "00", 3.0, QString(), {}), 0);
  }

  // One setting holds either a percentage or an amount: up to 499 it is a percentage of the base,
  // from 500 on it is won. So 499 on 20000 gives 99800, while 500 gives just 500.
  void zoneRate_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("amount");
    QTest::newRow("10 %") << 20000 << 10 << 2000;
    QTest::newRow("100 % is a percentage") << 20000 << 100 << 20000;
    QTest::newRow("101 % is a percentage") << 20000 << 101 << 20200;
    QTest::newRow("299 %") << 20000 << 299 << 59800;
    QTest::newRow("300 %") << 20000 << 300 << 60000;
    QTest::newRow("499 % is the last percentage") << 20000 << 499 << 99800;
    QTest::newRow("500 is won") << 20000 << 500 << 500;
    // Halves go to the even neighbour: 10 % of 25 is 2.5 and gives 2, 10 % of 35 is 3.5 and gives
    // 4.
    QTest::newRow("2.5 taken to 2") << 25 << 10 << 2;
    QTest::newRow("3.5 taken to 4") << 35 << 10 << 4;
  }
  void zoneRate() {
    QFETCH(int, base);
    QFETCH(int, rate);
    QFETCH(int, amount);
    QCOMPARE(ZoneRateAmount(rate, base), amount);
  }

  // A start later than the end means that the zone runs across midnight. Both bounds belong to the
  // zone: 22:00 and 06:00 are charged, 21:59 and 06:01 are not.
  void zone_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("amount");
    QTest::newRow("across midnight, 23:30") << "22:00"
                                            << "06:00"
                                            << "23:30" << 3000;
    QTest::newRow("across midnight, 00:00") << "22:00"
                                            << "06:00"
                                            << "00:00" << 3000;
    QTest::newRow("across midnight, 06:00") << "22:00"
                                            << "06:00"
                                            << "06:00" << 3000;
    QTest::newRow("across midnight, 22:00") << "22:00"
                                            << "06:00"
                                            << "22:00" << 3000;
    QTest::newRow("across midnight, 06:01") << "22:00"
                                            << "06:00"
                                            << "06:01" << 0;
    QTest::newRow("across midnight, 21:59") << "22:00"
                                            << "06:00"
                                            << "21:59" << 0;
    // An empty end leaves the zone open until the end of the day.
    QTest::newRow("open end, 23:59") << "09:00"
                                     << ""
                                     << "23:59" << 3000;
    QTest::newRow("open end, 08:59") << "09:00"
                                     << ""
                                     << "08:59" << 0;
    // Only hours and minutes are compared, so 10:00:59 still counts as the closing 10:00.
    QTest::newRow("seconds are ignored") << "09:00"
                                         << "10:00"
                                         << "10:00:59" << 3000;
    // A time that cannot be read, in the setting or in the order, gives no surcharge and no error.
    QTest::newRow("start without a colon") << "0900"
                                           << "10:00"
                                           << "09:30" << 0;
    QTest::newRow("time without a colon") << "09:00"
                                          << "10:00"
                                          << "0930" << 0;
  }
  void zone() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, time);
    QFETCH(int, amount);
    QString list, name;
    // A weekday, not today: only the zone can apply.
    QCOMPARE(CalcSurcharges(zoneSettings(start, end, 3000), kToday, "2026-12-10", time, "00", "", 20000, list, name),
             amount);
    // A single surcharge gives its own name to both texts; without one both are empty.
    QCOMPARE(name, amount ? QStringLiteral("야간") : QString());
    QCOMPARE(list, name);
  }

  // 22:30 lies in the first zone and in the second. The expected 5000 shows that the later one
  // replaces the earlier and is not added to it, which would give 8000. The third zone does not
  // cover the time and so leaves the result alone.
  void lastZoneWins() {
    TCom_Init_Val v = zoneSettings("20:00", "23:59", 3000);
    v.f_TimeZone2 = QStringLiteral("22:00");
    v.f_time_zone2_e = QStringLiteral("04:00");
    v.f_rate2 = 5000;
    v.f_TimeZone3 = QStringLiteral("05:00");
    v.f_time_zone3_e = QStringLiteral("07:00");
    v.f_rate3 = 4000;
    QString list, name;
    QCOMPARE(CalcSurcharges(v, kToday, "2026-12-10", "22:30", "00", "", 20000, list, name), 5000);
    QCOMPARE(name, QStringLiteral("심야"));
    QCOMPARE(list, QStringLiteral("심야"));
    // The zones stay filled in and the switch alone turns them off. list and name still hold the
    // text of the call before, so this also checks that they are cleared.
    v.UseTimeZoneRateYN = false;
    QCOMPARE(CalcSurcharges(v, kToday, "2026-12-10", "22:30", "00", "", 20000, list, name), 0);
    QVERIFY(list.isEmpty() && name.isEmpty());
  }

  // Weekend and weather by vehicle; settings: weekend 1000/2000 (motorcycle) and 3000/4000 (car),
  // night zone 22:00-06:00 of 5000, rain 700, snow 900 (kind given).
  void weekendAndWeather_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    // The kind says which vehicles pay for rain and snow. In these rows 0 charges none, 1 all, 2
    // motorcycles, 3 damas and labo, 5 motorcycles and labo, 6 motorcycles and damas.
    QTest::addColumn<int>("weather");
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    // The sum is 7600. The list joins the parts with a slash in the order weekend, night, rain,
    // snow, and as there is more than one part the name becomes the general word for a surcharge.
    QTest::newRow("Saturday motorcycle at night in the rain")
        << "2026-12-12"
        << "23:00"
        << "00"
        << "" << 2 << 1000 + 5000 + 700 + 900 << "휴일/야간/우천/강설"
        << "할증";
    QTest::newRow("Saturday car, weather for motorcycles only") << "2026-12-12"
                                                                << "12:00"
                                                                << "02"
                                                                << "00" << 2 << 3000 << "휴일"
                                                                << "휴일";
    QTest::newRow("Sunday car") << "2026-12-13"
                                << "12:00"
                                << "02"
                                << "06" << 0 << 4000 << "휴일"
                                << "휴일";
    QTest::newRow("Sunday motorcycle") << "2026-12-13"
                                       << "12:00"
                                       << "01"
                                       << "" << 0 << 2000 << "휴일"
                                       << "휴일";
    // The weekend amounts are for motorcycles and cars; the subway pays neither of them.
    QTest::newRow("Sunday subway") << "2026-12-13"
                                   << "12:00"
                                   << "03"
                                   << "" << 0 << 0 << ""
                                   << "";
    // A date that does not exist or cannot be read counts as no weekend, and the order is priced
    // without an error.
    QTest::newRow("impossible date") << "2026-02-30"
                                     << "12:00"
                                     << "00"
                                     << "" << 0 << 0 << ""
                                     << "";
    QTest::newRow("unreadable date") << "2026-xx-12"
                                     << "12:00"
                                     << "00"
                                     << "" << 0 << 0 << ""
                                     << "";
    // Kind 1 would charge this motorcycle 1600 more today. Weather applies to orders of the
    // current day, so just the 2000 for Sunday remains.
    QTest::newRow("tomorrow's reservation: no weather") << "2026-12-13"
                                                        << "12:00"
                                                        << "00"
                                                        << "" << 1 << 2000 << "휴일"
                                                        << "휴일";
    QTest::newRow("labo under damas/labo") << "2026-12-12"
                                           << "12:00"
                                           << "02"
                                           << "01" << 3 << 3000 + 1600 << "휴일/우천/강설"
                                           << "할증";
    QTest::newRow("van under damas/labo") << "2026-12-12"
                                          << "12:00"
                                          << "02"
                                          << "06" << 3 << 3000 << "휴일"
                                          << "휴일";
    QTest::newRow("damas under motorcycle/labo") << "2026-12-12"
                                                 << "12:00"
                                                 << "02"
                                                 << "00" << 5 << 3000 << "휴일"
                                                 << "휴일";
    QTest::newRow("damas under motorcycle/damas") << "2026-12-12"
                                                  << "12:00"
                                                  << "02"
                                                  << "00" << 6 << 4600 << "휴일/우천/강설"
                                                  << "할증";
    // The counterpart of the Sunday subway row: no weekend amount on a Saturday either, but the
    // weather of kind 1 reaches every vehicle, 700 + 900 = 1600.
    QTest::newRow("subway under all") << "2026-12-12"
                                      << "12:00"
                                      << "03"
                                      << "" << 1 << 1600 << "우천/강설"
                                      << "할증";
  }
  void weekendAndWeather() {
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(int, weather);
    QFETCH(int, sum);
    QFETCH(QString, list);
    QFETCH(QString, name);
    TCom_Init_Val v = zoneSettings("22:00", "06:00", 5000);
    v.f_motor_sat = 1000;
    v.f_motor_sun = 2000;
    v.f_car_sat = 3000;
    v.f_car_sun = 4000;
    v.f_rain_cost = 700;
    v.f_snow_cost = 900;
    v.f_weather_gb = weather;
    // Through the company's entry, "today" from the program's clock.
    App().ComInitVals = {TCom_Init_Val(), TCom_Init_Val(), v};
    // The frozen date decides whether an order is for today. The hour of the clock plays no part
    // in the night zone: the 23:00 row is charged for the night although the clock stands at
    // 10:00.
    Clock::freeze(QDateTime(kToday, QTime(10, 0)));
    // Filled beforehand so that the rows without a surcharge prove that both texts are emptied.
    QString l = QStringLiteral("old"), n = QStringLiteral("old");
    // 2 is the place of the company in ComInitVals. The two entries before it hold default
    // settings, so reading the wrong place would lose the amounts.
    QCOMPARE(CalcSurcharges(2, date, time, car, carCode, 20000, l, n), sum);
    QCOMPARE(l, list);
    QCOMPARE(n, name);
  }

  void loadSurchargeSettings() {
    TestDatabase tdb;
    // The row of this company has to be in the test database already. An UPDATE that matches
    // nothing also succeeds, and the mistake would then show at the comparisons further down.
    QVERIFY(tdb.exec(QStringLiteral(
        "UPDATE q_init_val SET f_use_TimeZone_rate_YN = '01', f_TimeZone1 = '22:00', f_time_zone1_e = '',"
        " f_rate1 = 10, f_weather_gb = 2, f_rain_cost = 700, f_motor_sat = 1000, f_car_sun = 4000"
        " WHERE f_com_no = '3001' AND f_coms_no = '100'")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    TCom_Info com;
    com.f_com_no = QStringLiteral("3001");
    com.f_coms_no = QStringLiteral("100");
    TCom_Info missing;
    missing.f_com_no = QStringLiteral("9999");
    missing.f_coms_no = QStringLiteral("100");
    // The two lists run side by side: the company's numbers are taken from ComInfoList at an index
    // and the settings are stored in ComInitVals at the same index, so both need the same length.
    App().ComInfoList = {com, missing};
    App().ComInitVals = {TCom_Init_Val(), TCom_Init_Val()};
    // A marker to show later that a load which finds no row leaves the settings in place.
    App().ComInitVals[1].f_rate1 = 77;

    QVERIFY(LoadSurchargeSettings(c, 0));
    const TCom_Init_Val &v = App().ComInitVals[0];
    QVERIFY(v.UseTimeZoneRateYN);
    QCOMPARE(v.f_TimeZone1.str(), QStringLiteral("22:00"));
    // The blank end must arrive as an empty text, since that is what makes a zone open-ended in
    // the calculation.
    QCOMPARE(v.f_time_zone1_e.str(), QString());
    QCOMPARE(v.f_rate1, 10);
    QCOMPARE(v.f_weather_gb, 2);
    QCOMPARE(v.f_rain_cost, 700);
    QCOMPARE(v.f_motor_sat, 1000);
    QCOMPARE(v.f_car_sun, 4000);

    // Company 9999 has no settings row: the load reports false and the marker 77 stays.
    QVERIFY(!LoadSurchargeSettings(c, 1));
    QCOMPARE(App().ComInitVals[1].f_rate1, 77);
    // Index 5 is past the end of both lists, which hold two entries. It is refused with false and
    // not used for an access.
    QVERIFY(!LoadSurchargeSettings(c, 5));
  }
};

// The .moc file has to be included after it because the Q_OBJECT class is defined in this source
// and not in a header.
DRAV2_TEST_GUILESS_MAIN(TstStdFee)
#include "tst_std_fee.moc"
