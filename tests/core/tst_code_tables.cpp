// Code tables, code names and the small code-to-text rules.
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/data/dm1.h"
#include "core/db/connection.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Lets the engine be kept in a QVariant, which the "engine" column of processTableName_data()
// needs.
Q_DECLARE_METATYPE(drav::SqlEngine)

namespace {
// Lists the codes in array order, so one comparison checks content, order and the absence of gaps
// in a packed category.
QStringList codesOf(const QVector<TCodeEntry> &entries) {
  QStringList out;
  for (const TCodeEntry &e : entries) out << e.Code.str();
  return out;
}
}  // namespace

// Checks how vehicle, order and address codes become texts, icons and table names. The first half
// calls plain rules with rows of input and expected output. The second half fills a test database,
// loads the code tables from it and looks names up, either in a local table or in the one kept by
// the session, App(). Because the session outlives a single test, cleanup() empties its tables,
// and tests that expect nothing to be loaded depend on that.
class TstCodeTables : public QObject {
  Q_OBJECT
 private slots:
  // loadCodeArrays() leaves its table in the session; without this, later look-ups through
  // GetCodeName() would find its names.
  void cleanup() {
    App().CodeArrays.clear();
    App().CarSubCodes06.clear();
    App().CarSubCodes02.clear();
  }

  // ---- rules without a database ----

  void carIconFile_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("file");
    QTest::newRow("damas 00") << "02"
                              << "00"
                              << "damas.png";
    // A blank or empty sub-code counts as "00" for vehicle 02, so both get the same icon as the
    // row above.
    QTest::newRow("damas blank sub-code") << "02"
                                          << " "
                                          << "damas.png";
    QTest::newRow("damas empty sub-code") << "02"
                                          << ""
                                          << "damas.png";
    QTest::newRow("van") << "02"
                         << "06"
                         << "van.png";
    QTest::newRow("labo") << "02"
                          << "01"
                          << "truck_labo.png";
    QTest::newRow("02 sub 02") << "02"
                               << "02"
                               << "truck1ton.png";
    QTest::newRow("02 sub 03") << "02"
                               << "03"
                               << "truck1ton.png";
    // Sub-code "04" has no icon of its own and falls through to the big truck, unlike "02" and
    // "03".
    QTest::newRow("02 other") << "02"
                              << "04"
                              << "truckbig.png";
    QTest::newRow("truck 0x") << "06"
                              << "05"
                              << "truck1ton.png";
    QTest::newRow("truck 1x") << "06"
                              << "12"
                              << "truck1ton.png";
    // For vehicle 06 the rows differ by the first character of the sub-code: "05" and "12" give
    // the one-ton icon, "20" the big one.
    QTest::newRow("truck 2x") << "06"
                              << "20"
                              << "truckbig.png";
    // With no first character to look at, the result is the big truck, not the small one.
    QTest::newRow("truck no sub-code") << "06"
                                       << ""
                                       << "truckbig.png";
    QTest::newRow("subway") << "03"
                            << ""
                            << "train.png";
    QTest::newRow("bicycle") << "05"
                             << ""
                             << "bike.png";
    QTest::newRow("motorcycle") << "00"
                                << ""
                                << "moto.png";
    // Documents share the motorcycle's icon.
    QTest::newRow("document") << "07"
                              << "00"
                              << "moto.png";
  }
  void carIconFile() {
    QFETCH(QString, car);
    QFETCH(QString, sub);
    QFETCH(QString, file);
    QCOMPARE(GetCarIconFile(car, sub), file);
  }

  void carWayMark_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("orderType");
    QTest::addColumn<QString>("mark");
    // The mark is a syllable for the vehicle followed by one for the order type: "00" gives 오 and
    // "00" gives 편, together 오편.
    QTest::newRow("motorcycle one way") << "00"
                                        << "00"
                                        << "오편";
    QTest::newRow("cargo round trip") << "01"
                                      << "01"
                                      << "짐왕";
    QTest::newRow("damas via") << "02"
                               << "02"
                               << "차경";
    QTest::newRow("subway 03 fetch") << "03"
                                     << "03"
                                     << "지찾";
    // Vehicles 03 and 04 share the syllable 지; only the order type tells these two marks apart.
    QTest::newRow("subway 04 timing") << "04"
                                      << "04"
                                      << "지타";
    QTest::newRow("bicycle") << "05"
                             << "00"
                             << "자편";
    QTest::newRow("truck") << "06"
                           << "01"
                           << "화왕";
    // Order type "09" has no syllable of its own and is marked 편, like one way.
    QTest::newRow("document") << "07"
                              << "09"
                              << "문편";
    QTest::newRow("driver service round trip") << "08"
                                               << "01"
                                               << "대리왕";
    // Vehicle 08 has a two-syllable mark and adds only the round trip's 왕. One way and an unknown
    // type add nothing, so they look the same.
    QTest::newRow("driver service one way") << "08"
                                            << "00"
                                            << "대리";
    QTest::newRow("driver service unknown type") << "08"
                                                 << ""
                                                 << "대리";
    // An unknown vehicle falls back to the motorcycle's 오, and the empty order type to 편.
    QTest::newRow("unknown vehicle") << "99"
                                     << ""
                                     << "오편";
  }
  void carWayMark() {
    QFETCH(QString, car);
    QFETCH(QString, orderType);
    QFETCH(QString, mark);
    QCOMPARE(GetCarWayMark(car, orderType), mark);
  }

  void listOrder_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("reserved");
    QTest::addColumn<QString>("key");
    // The keys do not follow the status numbers: "05" comes first with key 0, and "00" follows
    // with 1.
    QTest::newRow("accepted") << "05"
                              << "00"
                              << "0";
    QTest::newRow("waiting") << "00"
                             << "00"
                             << "1";
    // An empty reserved flag counts as not reserved, the same as "00".
    QTest::newRow("dispatched") << "01"
                                << ""
                                << "2";
    QTest::newRow("picked up") << "02"
                               << "00"
                               << "3";
    QTest::newRow("completed") << "03"
                               << "00"
                               << "4";
    // Cancelled skips from 4 to 6 because 5 is kept for reserved orders.
    QTest::newRow("cancelled") << "04"
                               << "00"
                               << "6";
    // The reserved flag is decided before the status: status "01" alone would give 2, but with the
    // flag set it gives 5.
    QTest::newRow("reserved whatever the status") << "01"
                                                  << "01"
                                                  << "5";
    QTest::newRow("reserved 07") << "07"
                                 << "01"
                                 << "5";
    // The same status gave 5 in the row above through the flag alone. Without it the key is empty,
    // which as text sorts before "0".
    QTest::newRow("07 has no key") << "07"
                                   << "00"
                                   << "";
    QTest::newRow("09 has no key") << "09"
                                   << "00"
                                   << "";
    QTest::newRow("06 has no key") << "06"
                                   << "00"
                                   << "";
  }
  void listOrder() {
    QFETCH(QString, status);
    QFETCH(QString, reserved);
    QFETCH(QString, key);
    QCOMPARE(GetListOrder(status, reserved), key);
  }

  void errorMessage_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("4") << 4 << "오더상태가 이미 변경 되었습니다.";
    QTest::newRow("5") << 5 << "오더의 상태가 이미 변경되어 진행할 수 없습니다.";
    QTest::newRow("6") << 6 << "해당 오더를 찾을 수 없습니다.";
    QTest::newRow("7") << 7 << "처리에 실패 했습니다. 잠시후 다시 실행해 보십시요.";
    QTest::newRow("8") << 8 << "SMS 메시지 전송을 실패 했습니다.";
    QTest::newRow("9") << 9 << "DB접속에 실패 했습니다.\r\r잠시 후 다시 실행 해 주십시요.";
    // 10 is a gap between codes that do have texts; it gives an empty text, as 0 does.
    QTest::newRow("10 has none") << 10 << "";
    QTest::newRow("11") << 11 << "선택하신 오더내용의 갱신을 실패 했습니다.";
    QTest::newRow("12") << 12 << "엑셀로 전환할 데이터가 없습니다.";
    QTest::newRow("13") << 13 << "다른 사용자에 의해 이미 데이터가 변경되었습니다.";
    QTest::newRow("0 has none") << 0 << "";
  }
  void errorMessage() {
    QFETCH(int, code);
    QFETCH(QString, text);
    // Collects the prompts in a list, so the test can count them and read their kind and text.
    PromptGuard prompts;
    QCOMPARE(ErrorMessage(code, false), text);
    // With false the text is only returned. The list must still be empty here, or the count of one
    // below would prove nothing.
    QVERIFY(prompts->shown.isEmpty());
    // Shown even when the text is empty.
    QCOMPARE(ErrorMessage(code, true), text);
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].kind, PromptKind::Information);
    QCOMPARE(prompts->shown[0].text, text);
  }

  void processTableName_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("noLock");
    QTest::addColumn<drav::SqlEngine>("engine");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("name");
    const auto pg = SqlEngine::PostgreSQL;
    const auto ms = SqlEngine::SqlServer;
    // The names carry a blank on both sides, so they can be put straight between other words of a
    // statement.
    QTest::newRow("current pg") << 0 << false << pg << ""
                                << " q_process_h ";
    QTest::newRow("current pg no-lock") << 0 << true << pg << ""
                                        << " q_process_h ";
    QTest::newRow("current mssql") << 0 << false << ms << ""
                                   << " q_process_h ";
    // The lock hint is SQL Server syntax, so the flag has an effect only for that engine; the
    // PostgreSQL row above ignores it.
    QTest::newRow("current mssql no-lock") << 0 << true << ms << ""
                                           << " q_process_h WITH(NOLOCK) ";
    QTest::newRow("older pg") << 1 << true << pg << ""
                              << " q_process_hx ";
    QTest::newRow("older mssql no-lock") << 1 << true << ms << ""
                                         << " q_process_hx WITH(NOLOCK) ";
    QTest::newRow("archive pg") << 2 << false << pg << ""
                                << " mv002.q_process_hx ";
    // SQL Server names the database, then the schema dbo, then the table. The PostgreSQL form has
    // one qualifier only.
    QTest::newRow("archive mssql") << 2 << false << ms << ""
                                   << " mv002.dbo.q_process_hx ";
    QTest::newRow("archive mssql no-lock") << 2 << true << ms << ""
                                           << " mv002.dbo.q_process_hx WITH(NOLOCK) ";
    QTest::newRow("other kind keeps the text") << 3 << false << ms << " q_x "
                                               << " q_x ";
    // A kind outside 0 to 2 keeps the caller's text, but the hint is still added. It follows the
    // text's own trailing blank, so no second blank appears.
    QTest::newRow("other kind, no-lock appended") << -1 << true << ms << " q_x "
                                                  << " q_x WITH(NOLOCK) ";
  }
  void processTableName() {
    QFETCH(int, kind);
    QFETCH(bool, noLock);
    QFETCH(drav::SqlEngine, engine);
    QFETCH(QString, current);
    QFETCH(QString, name);
    QCOMPARE(ProcessTableName(kind, noLock, Dialect(engine), current), name);
  }

  void namesOfCodesNotLoadedAreEmpty() {
    // With no table loaded, category 3 lies past the end and -1 before the start; both must give
    // an empty name, not an access out of range.
    QCOMPARE(GetCodeName(3, QStringLiteral("00")), QString());
    QCOMPARE(GetCodeName(-1, QStringLiteral("00")), QString());
    QCOMPARE(GetCarTypeName(QStringLiteral("06"), QStringLiteral("10")), QString());
  }

  // ---- loading from the database ----

  void loadCodeArrays() {
    TestDatabase tdb;
    // These rows each aim at one loading rule: two spellings of the number 7, a name with blanks
    // around it, a code that is no number, a category that is left out, and a driver group with a
    // blank name.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_common (f_cat_cd, f_sub_cd, f_sub_notice) VALUES"
        " ('45', '07', '앞선이름'), ('45', '7', '나중이름'), ('45', '03', ' 셋 '), ('45', 'x', '문자코드'),"
        " ('53', '01', '제외'), ('39', '05', '  '), ('39', '10', '특송조')")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    CodeTable codes;
    QVERIFY(LoadCodeArrays(c, codes));

    // Indexed by the code's number: "07" and "7" share entry 7, the later row ("7") wins.
    const QVector<TCodeEntry> &cat45 = codes[45];
    // The highest code number is 7, so the array needs 8 entries, 0 to 7, with empty ones in the
    // gaps.
    QCOMPARE(cat45.size(), 8);
    QCOMPARE(cat45[7].Name.str(), QStringLiteral("나중이름"));
    QCOMPARE(cat45[7].Code.str(), QStringLiteral("7"));
    QCOMPARE(cat45[7].Category.str(), QStringLiteral("45"));
    QCOMPARE(cat45[3].Name.str(), QStringLiteral("셋"));        // trimmed
    QCOMPARE(cat45[0].Name.str(), QStringLiteral("문자코드"));  // not a number: entry 0
    QVERIFY(cat45[5].Code.isEmpty());                           // no row: empty entry
    QCOMPARE(CodeName(codes, 45, QStringLiteral("7")), QStringLiteral("나중이름"));
    // Entry 7 is found by number, but its stored code is "7" after the later row won. The look-up
    // also compares the code's text, so "07" finds nothing.
    QCOMPARE(CodeName(codes, 45, QStringLiteral("07")), QString());
    QCOMPARE(CodeName(codes, 23, QStringLiteral("03")), QStringLiteral("완료"));

    // Driver groups: packed, nameless rows left out, found by value.
    QCOMPARE(codesOf(codes[39]), (QStringList{"01", "02", "03", "10"}));
    // In the packed array "10" stands at index 3, so its number cannot serve as the index here as
    // it does in category 45.
    QCOMPARE(CodeName(codes, 39, QStringLiteral("10")), QStringLiteral("특송조"));
    QCOMPARE(CodeName(codes, 39, QStringLiteral("05")), QString());

    // The row for category 53 was inserted above, yet the load leaves that category out.
    QCOMPARE(CodeName(codes, 53, QStringLiteral("01")), QString());
    // A category beyond the end of the table gives an empty name.
    QCOMPARE(CodeName(codes, static_cast<int>(codes.size()) + 3, QStringLiteral("01")), QString());

    // Category 0: the truck sub-codes, packed.
    QCOMPARE(codesOf(codes[0]), (QStringList{"10", "11", "12", "20", "21", "30", "50", "51"}));
    // Index 1 is the second truck sub-code, "11", not a code with the number 1.
    QCOMPARE(codes[0][1].Category.str(), QStringLiteral("00"));
    // The name is the vehicle name 1톤 and the sub-name 탑 joined without a blank; loadCarSubCodes()
    // reads the two parts separately.
    QCOMPARE(codes[0][1].Name.str(), QStringLiteral("1톤탑"));

    // The windows' look-up reads the same tables from the session.
    App().CodeArrays = codes;
    QCOMPARE(GetCodeName(45, QStringLiteral("7")), QStringLiteral("나중이름"));

    // A second load starts afresh.
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_common WHERE f_cat_cd = '45'")));
    // The same table object is passed again, so a name left over from the first load would show up
    // in the next check.
    QVERIFY(LoadCodeArrays(c, codes));
    QCOMPARE(CodeName(codes, 45, QStringLiteral("7")), QString());
  }

  void carTypeName_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("name");
    // Vehicle 02 looks its sub-code up in category 34, while 06 uses the packed category 0.
    QTest::newRow("small car sub-code (category 34)") << "02"
                                                      << "01"
                                                      << "라보";
    QTest::newRow("truck sub-code (category 0)") << "06"
                                                 << "21"
                                                 << "1.4톤탑";
    QTest::newRow("unknown truck sub-code") << "06"
                                            << "99"
                                            << "";
    // The sub-code "11" plays no part for vehicle 05; the name comes from the vehicle code itself.
    QTest::newRow("other vehicles by kind (category 3)") << "05"
                                                         << "11"
                                                         << "자전거";
    QTest::newRow("motorcycle") << "00"
                                << ""
                                << "오토바이";
  }
  void carTypeName() {
    QFETCH(QString, car);
    QFETCH(QString, sub);
    QFETCH(QString, name);
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    CodeTable codes;
    QVERIFY(LoadCodeArrays(c, codes));
    QCOMPARE(CarTypeName(codes, car, sub), name);
  }

  void loadCarSubCodes() {
    TestDatabase tdb;
    // Both new rows belong to vehicle 02 and start with "1", a group apart from the sub-codes that
    // start with "0".
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_car_code_info (f_car_cd, f_car_sub_cd, f_car_name, f_car_sub_name)"
                                " VALUES ('02', '10', ' 스타렉스 ', ''), ('02', '11', '카니발', '')")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    FreightCodeGroups trucks;
    QVector<TCarSubCode> smallCars;
    QVERIFY(LoadCarSubCodes(c, trucks, smallCars));

    // Trucks grouped by the first character of the sub-code.
    QCOMPARE(trucks.size(), 4);
    // Joins the sub-codes of a group with commas, so one comparison covers both the grouping and
    // the order inside the groups.
    QStringList groups;
    for (const auto &g : trucks) {
      QStringList subs;
      for (const TCarSubCode &s : g) subs << s.SubCode;
      groups << subs.join(QLatin1Char(','));
    }
    QCOMPARE(groups, (QStringList{"10,11,12", "20,21", "30", "50,51"}));
    // The first index picks the group and the second the place in it: group 0 is 10, 11, 12, so
    // [0][1] is sub-code "11".
    QCOMPARE(trucks[0][1].CarName, QStringLiteral("1톤"));
    QCOMPARE(trucks[0][1].CarSubName, QStringLiteral("탑"));

    // Small cars: one entry per first character, holding its last row.
    QCOMPARE(smallCars.size(), 2);
    // Sub-codes starting with "0" share one entry, and "06" is the last of them, so it is the one
    // that remains.
    QCOMPARE(smallCars[0].SubCode, QStringLiteral("06"));
    QCOMPARE(smallCars[0].CarName, QStringLiteral("밴"));
    // "10" and "11" share the first character, so the later row replaces 스타렉스 with 카니발.
    QCOMPARE(smallCars[1].SubCode, QStringLiteral("11"));
    QCOMPARE(smallCars[1].CarName, QStringLiteral("카니발"));
  }

  void driverGroupNameFromTheReferenceModule() {
    TestDatabase tdb;
    TDRAV2_m_DM1 dm1;
    // Called by hand before the look-ups, which read their names from this module.
    dm1.DataModuleCreate();
    QCOMPARE(GetDriverGroupName(dm1, QStringLiteral("02")), QStringLiteral("B조"));
    // "0" is the start of 01, 02 and 03 alike, and the result is the name A조. A caller with an
    // incomplete code therefore gets a name, not an empty text.
    QCOMPARE(GetDriverGroupName(dm1, QStringLiteral("0")), QStringLiteral("A조"));  // partial key
    QCOMPARE(GetDriverGroupName(dm1, QStringLiteral("09")), QString());
  }

  void addrCodeNames() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(GetAddrCodeName(c, QStringLiteral("09010001")), QStringLiteral("서울특별시 강남구"));
    // A five-character code works as well as the eight-character one above, and the name may have
    // three parts.
    QCOMPARE(GetAddrCodeName(c, QStringLiteral("02010")), QStringLiteral("경기도 성남시 분당구"));
    QCOMPARE(GetAddrCodeSido(c, QStringLiteral("02040002")), QStringLiteral("경기도"));
    // A well-formed code that matches no row gives an empty text, as the empty code does in the
    // next check.
    QCOMPARE(GetAddrCodeName(c, QStringLiteral("99999001")), QString());
    QCOMPARE(GetAddrCodeSido(c, QString()), QString());
  }

  void databaseErrorsAreSilent() {
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(!SetDBConnection(0, c));
    // Set up after the failed connection, so the list covers only the loads and look-ups that
    // follow.
    PromptGuard prompts;
    CodeTable codes;
    FreightCodeGroups trucks;
    QVector<TCarSubCode> smallCars;
    // The loaders report a failed query through their bool result.
    QVERIFY(!LoadCodeArrays(c, codes));
    QVERIFY(!LoadCarSubCodes(c, trucks, smallCars));
    // The address look-ups have no separate error result: a failed query gives the same empty text
    // as an unknown code.
    QCOMPARE(GetAddrCodeName(c, QStringLiteral("09010001")), QString());
    QCOMPARE(GetAddrCodeSido(c, QStringLiteral("09010001")), QString());
    QVERIFY(prompts->shown.isEmpty());
  }
};

DRAV2_TEST_MAIN(TstCodeTables)
#include "tst_code_tables.moc"
