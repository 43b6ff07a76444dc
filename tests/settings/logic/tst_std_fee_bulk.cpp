// The bulk fee generation without the window: the generation's limits and order, the area tree's
// ticks, the registration's time window, registering rows (new, kept, replaced, a lost call retried
// by the next run) and the fee sheet read through the spreadsheet reader.
#include "core/db/query.h"
#include "core/import/spreadsheet_reader.h"
#include "core/pricing/std_fee.h"
#include "settings/logic/std_fee_bulk.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xlsxwriter.h>

using namespace drav;
using namespace drav::test;

namespace {

// Checks the fee generation, area ticks, registration and sheet import by calling their logic
// directly. The helpers below build input whose values follow from an index, so an expected code
// or amount can be worked out by hand. Cases about rules use plain values, while the registration
// and sheet cases each open a TestDatabase. Registration writes its outcome into each work row and
// the next run reads it there, so the order of runs within those cases matters.
const FeeCompany kCompany{4, QStringLiteral("7777"), QStringLiteral("100")};

// A code is the district plus a three-digit index, so dongs(100, "09010") gives 09010000 to
// 09010099, already in code order.
QVector<FeeDong> dongs(int n, const QString &district) {
  QVector<FeeDong> out;
  for (int i = 0; i < n; ++i)
    out << FeeDong{district + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), "도", "구",
                   QStringLiteral("동%1").arg(i)};
  return out;
}

// Consecutive values let a check see which column an amount came from: amounts(1000) holds "1006"
// at index 6.
QStringList amounts(int base) {
  QStringList a;
  for (int i = 0; i < 49; ++i) a << QString::number(base + i);
  return a;
}

// The area and dong names are the same for every route; only the codes and the base amount tell
// rows apart. The result starts empty, which marks the row as still to be registered.
FeeWorkRow route(const QString &from, const QString &to, int base) {
  return {{from, "서울특별시 강남구", "역삼동"}, {to, "서울특별시 중구", "명동"}, QString(), amounts(base)};
}

}  // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data fills the table for the
// slot of the same name.
class TstStdFeeBulk : public QObject {
  Q_OBJECT
 private slots:
  // An empty refusal means the generation may go ahead. The pairs sit on both sides of each limit:
  // exactly 20,000 new rows and exactly 100,000 in total still pass.
  void generationLimits_data() {
    QTest::addColumn<int>("origins");
    QTest::addColumn<int>("destinations");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("listRows");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("nothing ticked") << 0 << 5 << int(FeeDirection::Forward) << 0 << "생성 조건을 다시 확인해 주십시요";
    QTest::newRow("150 x 150") << 150 << 150 << int(FeeDirection::Forward) << 0
                               << "한번에 20,000건 이상은 생성할 수 없습니다.";
    // Both directions double the pairs: 100 x 100 x 2 is 20,000 and passes, while 101 origins make
    // 20,200 and are refused.
    QTest::newRow("100 x 100 both ways") << 100 << 100 << int(FeeDirection::Both) << 0 << "";
    QTest::newRow("101 x 100 both ways") << 101 << 100 << int(FeeDirection::Both) << 0
                                         << "한번에 20,000건 이상은 생성할 수 없습니다.";
    // 10,001 new rows are within the limit for one generation, so it is the total of 100,001 with
    // the rows already listed that is refused.
    QTest::newRow("90,000 + 10,001") << 10001 << 1 << int(FeeDirection::Forward) << 90000
                                     << "총 100,000건 이상의 자료는 생성할 수 없습니다.";
    QTest::newRow("90,000 + 10,000") << 10000 << 1 << int(FeeDirection::Forward) << 90000 << "";
  }
  void generationLimits() {
    QFETCH(int, origins);
    QFETCH(int, destinations);
    QFETCH(int, direction);
    QFETCH(int, listRows);
    QFETCH(QString, refusal);
    QCOMPARE(FeeGenerationRefusal(FeePairCount(origins, destinations, FeeDirection(direction)), listRows), refusal);
  }

  // 100 x 100 both ways: 20,000 rows, the forward pass first; a stop ends after the current origin.
  void generationOrderAndStop() {
    const QVector<FeeDong> from = dongs(100, "09010"), to = dongs(100, "09030");
    QStringList tpl = amounts(1000);
    // A template amount that is not a number must come out as "0" in the generated rows, without
    // disturbing its neighbours.
    tpl[5] = "x";
    QVector<FeeWorkRow> rows;
    GenerateFeeRows(from, to, FeeDirection::Both, tpl, rows);
    QCOMPARE(rows.size(), 20000);
    QCOMPARE(rows[0].from.code, from[0].code);
    // The destination changes fastest: row 1 has the second destination, and row 100 is the first
    // one of the second origin.
    QCOMPARE(rows[1].to.code, to[1].code);
    QCOMPARE(rows[100].from.code, from[1].code);
    // The reverse pass starts at 100 x 100 = 10,000, with origins and destinations swapped.
    QCOMPARE(rows[10000].from.code, to[0].code);
    QCOMPARE(rows[10000].to.code, from[0].code);
    QCOMPARE(rows[0].from.area, QStringLiteral("도 구"));
    QCOMPARE(rows[0].amounts[5], QStringLiteral("0"));
    QCOMPARE(rows[0].amounts[6], QStringLiteral("1006"));

    QVector<FeeWorkRow> stopped;
    int origins = 0;
    // The callback returns true on its third call. It is asked once per origin, so three origins
    // of 100 destinations leave 300 rows. In the reverse direction the origins come from the
    // second list.
    GenerateFeeRows(from, to, FeeDirection::Reverse, tpl, stopped, [&] { return ++origins == 3; });
    QCOMPARE(stopped.size(), 300);
    QCOMPARE(stopped[0].from.code, to[0].code);
  }

  // Ticks of dongs and districts with the counts of district, province and tree; pseudo-dongs out.
  void areaTreeTicks() {
    QVector<FeeDong> all = {{"09010001", "서울", "강남구", "역삼동"},
                            {"09010002", "서울", "강남구", "삼성동"},
                            {"09010099", "서울", "강남구", "빠른픽업"},
                            {"09020001", "서울", "서초구", "서초동"},
                            {"02010001", "경기", "성남시", "정자동"}};
    // Sorting by code puts 02010001 first, which makes 경기 province 0 and 서울 province 1; the
    // indexes below depend on it.
    std::sort(all.begin(), all.end(), [](const FeeDong &a, const FeeDong &b) { return a.code < b.code; });
    FeeAreaTree tree(all);
    // Five dongs go in and four are counted, because 빠른픽업 is left out.
    QCOMPARE(tree.dongCount(), 4);
    QCOMPARE(tree.provinces().size(), 2);
    const int seoul = 1;
    QCOMPARE(tree.provinces()[seoul].dongCount, 3);
    tree.toggleDong(seoul, 0, 1);
    QCOMPARE(tree.districtCheck(seoul, 0), FeeAreaTree::Check::Some);
    // Toggling a partly ticked district ticks all of it; toggling a fully ticked one, as further
    // down, clears it.
    tree.toggleDistrict(seoul, 0);
    QCOMPARE(tree.districtCheck(seoul, 0), FeeAreaTree::Check::All);
    QCOMPARE(tree.provinces()[seoul].tickedCount, 2);
    tree.toggleDistrict(seoul, 1);
    tree.toggleDong(0, 0, 0);
    // Two dongs in 강남구, one in 서초구 and one in 성남시.
    QCOMPARE(tree.tickedCount(), 4);
    QCOMPARE(tree.tickedDongs().first().code, QStringLiteral("02010001"));
    // A click shows the node's ticked/total dongs and the tree's ticked dongs; a dong has none below.
    QCOMPARE(tree.nodeCountText(seoul, -1, -1), QStringLiteral("3/3  (4)"));
    // An index of -1 leaves that level open, so this asks about the whole district.
    QCOMPARE(tree.nodeCountText(seoul, 0, -1), QStringLiteral("2/2  (4)"));
    QCOMPARE(tree.nodeCountText(seoul, 0, 1), QStringLiteral("0/0  (4)"));
    tree.toggleDistrict(seoul, 0);
    QCOMPARE(tree.districtCheck(seoul, 0), FeeAreaTree::Check::None);
    QCOMPARE(tree.tickedCount(), 2);
    tree.clear();
    QCOMPARE(tree.tickedCount(), 0);
    QCOMPARE(tree.provinces()[seoul].tickedCount, 0);
  }

  // Times are hours x 100 + minutes, so 20 is 00:20. The rows fix the edges for ordinary users at
  // 18:00 to 23:00 and 00:20 to 04:00, both ends included. A developer is also allowed at 04:01
  // and 10:00, but not at 23:01.
  void registrationWindow_data() {
    QTest::addColumn<int>("hhmm");
    QTest::addColumn<bool>("developer");
    QTest::addColumn<bool>("allowed");
    for (const auto &[t, dev, ok] : std::initializer_list<std::tuple<int, bool, bool>>{{1800, false, true},
                                                                                       {2300, false, true},
                                                                                       {2301, false, false},
                                                                                       {2301, true, false},
                                                                                       {0, false, false},
                                                                                       {19, false, false},
                                                                                       {20, false, true},
                                                                                       {400, false, true},
                                                                                       {401, false, false},
                                                                                       {401, true, true},
                                                                                       {1759, false, false},
                                                                                       {1000, true, true}})
      QTest::addRow("%04d%s", t, dev ? " developer" : "") << t << dev << ok;
  }
  void registrationWindow() {
    QFETCH(int, hhmm);
    QFETCH(bool, developer);
    QFETCH(bool, allowed);
    QCOMPARE(FeeRegistrationAllowed(hhmm, developer), allowed);
  }

  // New routes "OK"; an existing route kept ("Dupl", its amounts as they were) or replaced
  // ("Update", the new amounts); rows already done are skipped by the next run.
  void registrationKeepsOrReplaces() {
    TestDatabase tdb;
    QVector<FeeWorkRow> rows = {route("09010001", "09030001", 1000), route("09010001", "09020001", 2000)};
    std::atomic<bool> stop{false};
    FeeRegistrationCounts c = RunFeeRegistration(tdb.db(), kCompany, rows, false, stop);
    QCOMPARE(c.added, 2);
    QCOMPARE(rows[0].result, kFeeResultOk);
    // Column 2 holds base + 2, so 1002 means the first amounts are stored and 5002 the later ones.
    const QString van = StdFee2AmountColumns()[2];
    QCOMPARE(
        tdb.scalar("SELECT " + van + " FROM q_std_fee_2 WHERE f_com_no = '7777' AND f_add_cd_to = '09030001'").toInt(),
        1002);
    // Joining two columns checks the company's group number and the destination's dong name in one
    // query.
    QCOMPARE(tdb.scalar("SELECT f_grp_no || f_add_to_2 FROM q_std_fee_2 WHERE f_add_cd_to = '09030001'"
                        " AND f_com_no = '7777'")
                 .toString(),
             QStringLiteral("4명동"));

    QVector<FeeWorkRow> again = {route("09010001", "09030001", 5000)};
    c = RunFeeRegistration(tdb.db(), kCompany, again, false, stop);
    QCOMPARE(again[0].result, kFeeResultDupl);
    QCOMPARE(c.kept, 1);
    QCOMPARE(
        tdb.scalar("SELECT " + van + " FROM q_std_fee_2 WHERE f_com_no = '7777' AND f_add_cd_to = '09030001'").toInt(),
        1002);
    // Without clearing the result, the next run would skip this row as done and replace nothing.
    again[0].result.clear();
    c = RunFeeRegistration(tdb.db(), kCompany, again, true, stop);
    QCOMPARE(again[0].result, kFeeResultUpdate);
    QCOMPARE(c.updated, 1);
    QCOMPARE(
        tdb.scalar("SELECT " + van + " FROM q_std_fee_2 WHERE f_com_no = '7777' AND f_add_cd_to = '09030001'").toInt(),
        5002);
    // The row still carries "Update", so nothing is processed. The counts are all zero because
    // each run returns its own.
    c = RunFeeRegistration(tdb.db(), kCompany, again, true, stop);
    QCOMPARE(c.updated + c.added + c.kept + c.failed, 0);
  }

  // A call whose reply is lost is "Fail" with nothing stored; the next run stores it "OK". A stop
  // set between rows leaves the rest for the next run.
  void lostCallFailsAndTheNextRunStores() {
    TestDatabase tdb;
    // Only connection c goes through the proxy; the checks query the test database directly.
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("fee_bulk"));
    c.configure(1, proxy.target(tdb.target()));
    QVector<FeeWorkRow> rows = {route("09010001", "09030001", 1000), route("09010001", "09020001", 2000),
                                route("09020001", "09010001", 3000)};
    proxy.dropReply(QStringLiteral("svr_insert_fee_data"));
    std::atomic<bool> stop{false};
    // Setting the stop at row 1 still lets that row finish, and the run ends before row 2.
    FeeRegistrationCounts counts = RunFeeRegistration(c, kCompany, rows, false, stop, [&](int i, const auto &) {
      if (i == 1) stop = true;
    });
    QCOMPARE(rows[0].result, kFeeResultFail);
    QCOMPARE(rows[1].result, kFeeResultOk);
    QCOMPARE(rows[2].result, QString());
    QCOMPARE(counts.failed, 1);
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), 1);
    // The flag stays set until the caller clears it. The second run then skips row 1 and stores
    // rows 0 and 2, giving two added and three in total.
    stop = false;
    counts = RunFeeRegistration(c, kCompany, rows, false, stop);
    QCOMPARE(rows[0].result, kFeeResultOk);
    QCOMPARE(rows[2].result, kFeeResultOk);
    QCOMPARE(counts.added, 2);
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), 3);
  }

  // A fee sheet of a header and three rows; a dong under two districts of a province takes the
  // first district in code order; an unknown dong counts as an error.
  void feeSheetLoads() {
    TestDatabase tdb;
    // The higher district code is inserted first, so a match on 77001 comes from code order and
    // not from insertion order.
    QVERIFY(
        tdb.exec("INSERT INTO q_add_code1 (f_add_code, f_add_sido, f_add_gugun) VALUES"
                 " ('77002', '가도', '나군'), ('77001', '가도', '가군')"));
    QVERIFY(
        tdb.exec("INSERT INTO q_add_code2 (f_add_code, f_add_dong_cd, f_add_dong, f_add_cd_2, f_lat, f_lon) VALUES"
                 " ('77002', '001', '같은동', '77', 0, 0), ('77001', '005', '같은동', '77', 0, 0)"));
    bool ok = false;
    const QVector<FeeDong> all = ReadFeeDongs(tdb.db(), ok);
    QVERIFY(ok);
    QTemporaryDir dir;
    const QString path = dir.filePath("fees.xlsx");
    lxw_workbook *wb = workbook_new(path.toUtf8().constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    const QList<QStringList> sheet = {{"출발지(지역)", "출발지(동)", "도착지(지역)", "도착지(동)"},
                                      {"서울특별시", "역삼동", "가도", "같은동"},
                                      {"가도", "같은동", "서울특별시", "명동"},
                                      {"서울특별시", "명동", "서울특별시", "역삼동"}};
    for (int r = 0; r < sheet.size(); ++r) {
      for (int c = 0; c < 4; ++c) worksheet_write_string(ws, r, c, sheet[r][c].toUtf8().constData(), nullptr);
      // Amounts fill the 49 columns after the four text columns, each as row x 1000 + column; the
      // last one of row 3 is 3048.
      if (r > 0)
        for (int c = 0; c < 49; ++c) worksheet_write_number(ws, r, 4 + c, r * 1000 + c, nullptr);
    }
    // Closing the workbook is what writes the file, so it must come before the reader opens it.
    QCOMPARE(workbook_close(wb), LXW_NO_ERROR);

    SpreadsheetReader reader;
    QVERIFY(reader.open(path));
    QVector<FeeWorkRow> rows;
    FeeSheetCounts counts;
    bool header = false;
    // With blocks of two, the sheet takes several calls. The counts and the header flag are passed
    // back in each time, so the header is not read as a fee row in a later block.
    while (LoadFeeSheetBlock(reader, all, rows, counts, header, 2)) {
    }
    QCOMPARE(FeeSheetCountText(counts), QStringLiteral("Count : 3"));
    QCOMPARE(FeeSheetErrorText(counts), QStringLiteral("Error : 0"));
    // The code is the district 77001 followed by the dong number 005.
    QCOMPARE(rows[0].to.code, QStringLiteral("77001005"));
    QCOMPARE(rows[0].to.area, QStringLiteral("가도 가군"));
    QCOMPARE(rows[1].from.code, QStringLiteral("77001005"));
    QCOMPARE(rows[2].amounts[48], QStringLiteral("3048"));

    FeeWorkRow row;
    QVERIFY(!FeeSheetRow({"서울특별시", "없는동", "가도", "같은동"}, all, row));
    // A known dong is still refused when it is given under the wrong province.
    QVERIFY(!FeeSheetRow({"경기도", "역삼동", "가도", "같은동"}, all, row));
  }

  // Index 2 and indexes 43 to 48 already make seven free cells, so the total proves that no other
  // cell is free.
  void amountCells() {
    int free = 0;
    for (int i = 0; i < 49; ++i) free += FeeAmountCellFree(i) ? 1 : 0;
    QCOMPARE(free, 7);
    QVERIFY(FeeAmountCellFree(2));
    QVERIFY(FeeAmountCellFree(43) && FeeAmountCellFree(48) && !FeeAmountCellFree(42));
    // Headers come in groups of seven vehicles, the first group without a suffix. Index 7
    // therefore starts (A), and index 48, which is 6 x 7 + 6, ends (F).
    const QStringList h = FeeAmountHeaders();
    QCOMPARE(h[0], QStringLiteral("오토"));
    QCOMPARE(h[7], QStringLiteral("오토(A)"));
    QCOMPARE(h[48], QStringLiteral("1톤초과(F)"));
    // Thousands separators are accepted, and text that is not a number counts as 0.
    QCOMPARE(FeeAmountOf("12,000"), 12000);
    QCOMPARE(FeeAmountOf("abc"), 0);
  }
};

// The .moc include after this line brings in the meta-object code that a Q_OBJECT class defined in
// a .cpp file needs to link.
DRAV2_TEST_GUILESS_MAIN(TstStdFeeBulk)
#include "tst_std_fee_bulk.moc"
