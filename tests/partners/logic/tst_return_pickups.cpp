// The return pickups without the windows: the waybill numbers, the pickup dong's word rules and
// its road look-up, the phone rule, the call sheet's memo and outcome texts and its message; a
// list's rows checked and taken in against arrival customers of the return-pickup company
// (duplicates among current and older orders, one customer of a name, a lost reply stored once),
// the list read from a workbook (the 997-row cut, column N, a cancel) and the call sheet saved.
#include "core/clock.h"
#include "core/db/connection.h"
#include "partners/logic/import_sheet.h"
#include "partners/logic/return_pickups.h"
#include "support/fault_proxy.h"
#include "support/sheet_files.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Takes the return-pickup logic from single text rules up to stored orders. The text slots pair a
// _data table with a body that compares one row at a time; the database slots each build their own
// TestDatabase and add the rows they need. A list row goes through ReturnPickupRowFromCells, then
// CheckImportRow, which fills in the customer and the dong, then InsertReturnOrder, which stores
// it. The clock, frozen at the time below, and settings_ are set once before the first slot, and
// the date and time expected in a stored order come from that frozen clock.
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 20, 30));

// Arrival customers of 6116/100: one 강남지점, two 송파지점 (persons 박담당 and 최담당).
bool seedCustomers(TestDatabase &tdb) {
  // The two inserts are joined by &&, so a failed first one skips the second and the caller's
  // QVERIFY sees false. Customers 90002 and 90003 differ only in person and telephone, which is
  // what makes the name alone ambiguous. The older order goes into q_process_hx, not q_process_h,
  // so a duplicate found there shows that both tables are searched.
  return tdb.exec(
             "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_name, f_cust_tel,"
             " f_cust_hp, f_address, f_addr_ext, F_payment_cd, F_jangbu_cd, f_s_point, f_s_point_cd, f_pic_pos, f_lat,"
             " f_lon, f_spec) VALUES"
             " (0, '6116', '100', 90001, '롯데택배강남지점', '김담당', '02-555-1111', '010-1111-2222',"
             "  '서울특별시 강남구 테헤란로 152', '1층 집하장', '03', '01', '역삼동', '09010001', '강남', 37.5,"
             "  127.0364, '후문'),"
             " (0, '6116', '100', 90002, '롯데택배송파지점', '박담당', '02-555-2222', '', '', '', '01', '00', '', '',"
             "  '', 0, 0, ''),"
             " (0, '6116', '100', 90003, '롯데택배송파지점', '최담당', '02-555-3333', '', '', '', '01', '00', '', '',"
             "  '', 0, 0, '')") &&
         // An older order of the company with a number taken before.
         tdb.exec(
             "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_track_memo) VALUES"
             " (880001, '6116', '100', '5555-6666-7777,9876-5432-1098')");
}

// Builds a row that passes the check unless the caller's waybill, arrival or requester prevents
// it. The default arrival "강남 지점" has a blank that the stored "롯데택배강남지점" lacks, so the customer
// match has to ignore it.
ReturnPickupRow listRow(const QString &waybill, const QString &arrival = QStringLiteral("강남 지점"),
                        const QString &requester = QString()) {
  // The order of the 14 cells is the sheet's columns A to N: the requester is B, the waybill D,
  // the arrival K and the date N. The second argument is today's date, used when column N holds no
  // full date.
  return ReturnPickupRowFromCells(
      {"1", requester, "홈쇼핑몰", waybill, "M-77", "홍길동", "010-1234-5678", "02-333-4444",
       "서울 강남구 역삼동 123-4 101호", "청바지", arrival, "강남점", "문앞", "2026-12-10"},
      "2026-12-14");
}

}  // namespace

// One object serves all slots, so settings_ keeps the driver note from initTestCase for each later
// check and insert.
class TstReturnPickups : public QObject {
  Q_OBJECT
  ReturnPickupSettings settings_;

 private slots:
  // QtTest calls this once before the first slot. The note set here reappears at the end of the
  // stored f_etc in importRows.
  void initTestCase() {
    Clock::freeze(kNow);
    settings_.driverNote = QStringLiteral("[기사확인]");
  }
  // The frozen clock is global state, so it is released after the last slot.
  void cleanupTestCase() { Clock::unfreeze(); }

  void waybills_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("summary");
    // Each 12 characters make one number, written in groups of four. The summary names the first
    // and counts the others, so two numbers give 외1건 and three give 외2건.
    QTest::newRow("two on two lines") << "123456789012\n987654321098"
                                      << "1234-5678-9012,9876-5432-1098"
                                      << "1234-5678-9012외1건";
    // Blanks, brackets, dashes and dots are dropped before counting, which leaves exactly 12
    // digits here.
    QTest::newRow("dashed and signs") << " (1234)-5678.9012 "
                                      << "1234-5678-9012"
                                      << "1234-5678-9012";
    // Without its dashes this has 11 characters, one short of a number, so both the list and the
    // summary are empty.
    QTest::newRow("11 characters") << "1234-5678-901"
                                   << ""
                                   << "";
    // The 3 characters after the first full number do not make another one and are left out
    // without an error.
    QTest::newRow("short tail dropped") << "123456789012 345"
                                        << "1234-5678-9012"
                                        << "1234-5678-9012";
    QTest::newRow("three") << "111122223333,444455556666;777788889999"
                           << "1111-2222-3333,4444-5555-6666,7777-8888-9999"
                           << "1111-2222-3333외2건";
  }
  void waybills() {
    QFETCH(QString, cell);
    QFETCH(QString, list);
    QFETCH(QString, summary);
    QCOMPARE(FormatWaybillList(SplitWaybillNumbers(cell)), list);
    // The summary is made from the expected list of the data row, not from the result above, so
    // the two functions are checked independently.
    QCOMPARE(SummarizeWaybillList(list), summary);
  }

  void baseDongWords_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("dong");
    QTest::addColumn<QString>("road");
    // A dong is taken from the third word when the second is a district and the address has at
    // least five words; this row has exactly five.
    QTest::newRow("dong") << "서울 강남구 역삼동 123-4 101호"
                          << "역삼동"
                          << "";
    // The same address with one word less gives neither a dong nor a road.
    QTest::newRow("four words") << "서울 강남구 역삼동 123-4"
                                << ""
                                << "";
    // Five words, but 강남 lacks the district ending of 강남구, so the third word is not looked at even
    // though it is a dong.
    QTest::newRow("second word no district") << "서울 강남 역삼동 1 2"
                                             << ""
                                             << "";
    // When a ri follows the eup, the smaller unit wins: 상리, not 봉담읍.
    QTest::newRow("eup then ri") << "경기 화성시 봉담읍 상리 12-3"
                                 << "상리"
                                 << "";
    // The word after the myeon is a number here, so the myeon itself stands as the dong.
    QTest::newRow("myeon alone") << "경기 양평군 서종면 123 4"
                                 << "서종면"
                                 << "";
    // A gu after the city moves the search one word on, so the fourth word is read instead of the
    // third.
    QTest::newRow("gu then dong") << "경기 성남시 분당구 정자동 12 3"
                                  << "정자동"
                                  << "";
    // With no dong in the expected place, the road name and the next word are joined without a
    // blank: 판교역로 and 235 give 판교역로235. The dong in brackets is not used.
    QTest::newRow("gu then road") << "경기 성남시 분당구 판교역로 235 (삼평동)"
                                  << ""
                                  << "판교역로235";
    // The number word is cut at the comma and bracket: "152,(역삼동)" gives 152, and the key becomes
    // 테헤란로152.
    QTest::newRow("road with comma and bracket") << "서울 강남구 테헤란로 152,(역삼동) 12층"
                                                 << ""
                                                 << "테헤란로152";
    // A comma inside the word is removed, so 역삼,동 still counts as a dong.
    QTest::newRow("comma in dong") << "서울 강남구 역삼,동 1 2"
                                   << "역삼동"
                                   << "";
    // With the comma at its end the word is not taken as a dong. It goes the road way instead: the
    // comma is dropped and the next word added, giving 역삼동1.
    QTest::newRow("comma after dong") << "서울 강남구 역삼동, 1 2"
                                      << ""
                                      << "역삼동1";
  }
  void baseDongWords() {
    QFETCH(QString, address);
    const BaseDongWords w = BaseDongWordsOf(address);
    QTEST(w.dong, "dong");
    QTEST(w.road, "road");
  }

  // A road address takes q_AddrCd_NewB's code and dong; one not there stands as its road text.
  void resolveBaseDong() {
    // No rows are added, because the road look-up needs only the address table that comes with the
    // test database. Each address below has five words; a four-word one would give no road text to
    // look up.
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const BaseDong road = ResolveBaseDong(tdb.db(), "서울 강남구 테헤란로 152 12층");
    QCOMPARE(road.dong, QStringLiteral("역삼동"));
    QCOMPARE(road.code, QStringLiteral("09010001"));
    // The fallback text is the same joined form as in the word rules, 없는로 and 1. The empty code is
    // what tells the caller that no address row was found.
    const BaseDong unknown = ResolveBaseDong(tdb.db(), "서울 강남구 없는로 1 2");
    QCOMPARE(unknown.dong, QStringLiteral("없는로1"));
    QCOMPARE(unknown.code, QString());
    // A "_" of the text is no wildcard.
    QCOMPARE(ResolveBaseDong(tdb.db(), "서울 강남구 테헤란_ 152 1").code, QString());
  }

  void phones_data() {
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Numbers are compared by their digits, so the dashes do not make the second one different.
    // The first is kept as it was written.
    QTest::newRow("same digits") << "010-1234-5678"
                                 << "01012345678"
                                 << "010-1234-5678"
                                 << "";
    // A number too short to call is dropped and the second moves up, so a usable number stands in
    // first.
    QTest::newRow("first too short") << "02"
                                     << "010-9999-8888"
                                     << "010-9999-8888"
                                     << "";
    // Five digits are still too few, while the nine of 02-333-4444 in the next row are enough.
    QTest::newRow("second too short") << "010-1234-5678"
                                      << "12345"
                                      << "010-1234-5678"
                                      << "";
    QTest::newRow("both kept") << "010-1234-5678"
                               << "02-333-4444"
                               << "010-1234-5678"
                               << "02-333-4444";
    QTest::newRow("both empty") << ""
                                << ""
                                << ""
                                << "";
  }
  void phones() {
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    const PickupPhones p = ChoosePickupPhones(p1, p2);
    QTEST(p.first, "first");
    QTEST(p.second, "second");
  }

  void callCountPrefix_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("shown");
    // The prefix is the call count that CallCountMemo writes. One to three digits in brackets are
    // taken off, and only at the very start of the memo.
    QTest::newRow("one digit") << "[3]요청자 문앞"
                               << "요청자 문앞";
    QTest::newRow("two digits") << "[12]메모"
                                << "메모";
    QTest::newRow("three digits") << "[123]메모"
                                  << "메모";
    // Four digits are no call count, so the text belongs to the memo and stays whole.
    QTest::newRow("four digits stay") << "[1234]메모"
                                      << "[1234]메모";
    QTest::newRow("bracket in the middle") << "주소 [2동] 확인"
                                           << "주소 [2동] 확인";
    // This has the exact form of a count, but it is not at the start, so it stays.
    QTest::newRow("digit bracket in the middle") << "메모 [2] 확인"
                                                 << "메모 [2] 확인";
    QTest::newRow("none") << "메모"
                          << "메모";
  }
  void callCountPrefix() {
    QFETCH(QString, memo);
    QTEST(StripCallCountPrefix(memo), "shown");
  }

  // One outcome in front, whatever was there; the count read from the edit.
  void outcomes() {
    // The outcome goes in front with one blank, and the rest of the text follows unchanged.
    const QString collected = WithOutcome(kOutcomeCarrierCollected, QStringLiteral("쇼핑 문앞(송장번호 1)"));
    QCOMPARE(collected, QStringLiteral("롯데택배기사 수거 쇼핑 문앞(송장번호 1)"));
    // The input already begins with another outcome, which is replaced rather than kept behind the
    // new one.
    QCOMPARE(WithOutcome(kOutcomeReturnCancelled, collected), QStringLiteral("고객반품취소 쇼핑 문앞(송장번호 1)"));
    // Two outcomes stand in front here, one of them the same as the new one. Both are taken off
    // before one is put back, so repeated use does not pile them up.
    QCOMPARE(WithOutcome(kOutcomeTrying, QStringLiteral("고객반품취소 연락시도중 x")), QStringLiteral("연락시도중 x"));
    QCOMPARE(CallCountMemo(3, QStringLiteral("메모")), QStringLiteral("[3]메모"));
    // Blanks around the number are accepted, and text that is no number counts as 0 calls.
    QCOMPARE(CallCountOf(QStringLiteral(" 4 ")), 4);
    QCOMPARE(CallCountOf(QStringLiteral("x")), 0);
  }

  // 010 and 011 get the long message, any other number the short one; a list shorter than four
  // characters is used whole.
  void callMessage() {
    // Only the fields the message uses are filled. The long text shows just the last four
    // characters of the waybill, so 1234-5678-9012 appears as 9012.
    ReturnOrder o;
    o.shop = QStringLiteral("홈쇼핑몰");
    o.goods = QStringLiteral("청바지");
    o.tracking = QStringLiteral("1234-5678-9012");
    o.tel = QStringLiteral("010-1234-5678");
    const ReturnCallMessage lms = CallSheetMessage(o, QStringLiteral("인사말"), QStringLiteral("02-555-0100"));
    QVERIFY(lms.lms);
    QCOMPARE(lms.subject, QStringLiteral("홈쇼핑몰 반품(교환)상품 회수"));
    QCOMPARE(lms.body,
             QStringLiteral("롯데택배 반품집하 안내\r\n\r\n인사말\r\n예약하신 반품택배 수거를 위해 "
                            "방문예정입니다.\r\n\r\n운송장번호 : 9012\r\n거래처명 : 홈쇼핑몰\r\n상품명 : "
                            "청바지\r\n\r\n02-555-0100 로 연락주시면, 바로 회수하겠습니다.\r\n감사합니다.\r\n"));
    o.tel = QStringLiteral("011-222-3333");
    // Only the choice by telephone prefix matters here, so the greeting and the callback number
    // are left empty.
    QVERIFY(CallSheetMessage(o, {}, {}).lms);
    o.tel = QStringLiteral("02-333-4444");
    // Two characters are fewer than the four normally cut from the end, so [12] is expected rather
    // than an empty bracket.
    o.tracking = QStringLiteral("12");
    const ReturnCallMessage sms = CallSheetMessage(o, QStringLiteral("인사말"), QStringLiteral("010-9"));
    QVERIFY(!sms.lms);
    // The short form leaves out the greeting passed in; only the callback number is used.
    QCOMPARE(sms.body, QStringLiteral("홈쇼핑몰에서 구입하신[청바지]상품 반품(교환) 수거 안내.010-9 으로 "
                                      "연락주시면 바로 수거하겠습니다.[12]"));
  }

  // Rows checked and taken in: an accepted row becomes the company's not-dispatched order with the
  // arrival customer's data; a number imported before refuses the row, wherever it stands; a
  // number of 11 characters is none; "_" is no wildcard; two customers of a name need the person.
  void importRows() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedCustomers(tdb));
    DbConnection &db = tdb.db();

    // The second number ends in 1099, one off the 1098 of the seeded older order, so this row is
    // not a duplicate.
    ReturnPickupRow row = listRow("123456789012\n987654321099");
    // The check has to come before the insert, because it sets custNo and baseDong on the row. One
    // connection serves for both database arguments here.
    QVERIFY(CheckImportRow(db, db, settings_, row));
    QCOMPARE(row.custNo, 90001);
    QCOMPARE(row.baseDong, QStringLiteral("역삼동"));
    QVERIFY(InsertReturnOrder(db, settings_, row));
    // save holds the row's state: 1 once stored, -1 when refused as a duplicate.
    QCOMPARE(row.save, 1);
    // concat_ws skips NULL columns, so a column left NULL would shift the values after it and fail
    // the comparison. An empty string keeps its place.
    const QStringList o =
        tdb.scalar(
               "SELECT concat_ws('|', f_icom_no, f_icoms_no, f_iGRP_NO, f_status, f_wait_cd, f_wait_text, "
               "f_cust_no, f_e_no, f_cust_nm, f_cust_name, f_e_tel, f_e_addr, f_payment, f_j_type, f_track_memo, "
               "f_etc, f_order_memo, f_s_cust_nm, f_s_tel, f_s_addr, f_s_pos, f_s_dong_cd, f_s_pos_drv, f_xxxxx, "
               "f_xxxxx_cd, f_spec, f_cust_part, f_rtnOrdDate, f_in_date, f_in_time, f_ord_PDA, f_cust_nm_1, "
               "f_lat, f_today_no, f_mallName, f_mallOrdNo, f_s_addr_x, f_e_addr_x) FROM q_process_h "
               "WHERE f_no = ?",
               {row.orderNo})
            .toString()
            .split('|');
    // The values follow the column order of the query, and some columns hold other things than
    // their names say: f_s_addr has the second telephone, f_e_addr the arrival customer's mobile
    // and f_s_addr_x the goods. The blank before 문앞 is left from the empty requester that would
    // stand in front of it.
    const QStringList expected = {"6116",
                                  "100",
                                  "0",
                                  "05",
                                  "00",
                                  "미배차",
                                  "90001",
                                  "90001",
                                  "롯데택배강남지점",
                                  "김담당",
                                  "02-555-1111",
                                  "010-1111-2222",
                                  "03",
                                  "01",
                                  "1234-5678-9012,9876-5432-1099",
                                  "홈쇼핑몰 문앞(송장번호 1234-5678-9012외1건)[기사확인]",
                                  " 문앞",
                                  "홍길동",
                                  "010-1234-5678",
                                  "02-333-4444",
                                  "역삼동",
                                  "09010001",
                                  "역삼동",
                                  "역삼동",
                                  "09010001",
                                  " 후문",
                                  "강남점",
                                  "2026-12-10",
                                  "2026-12-14",
                                  "10:20:30",
                                  "오찾",
                                  "데택배강남지점",
                                  "37.5",
                                  "0",
                                  "홈쇼핑몰",
                                  "M-77",
                                  "청바지",
                                  "1층 집하장"};
    QCOMPARE(o, expected);

    // The second number of a row was imported before (older orders), then the first (the order
    // just made): both refused.
    for (const QString &cell : {QStringLiteral("111122223333 987654321098"), QStringLiteral("123456789012")}) {
      // The first cell has a new number in front and a known one behind, and the known one stands
      // second in its stored list too. The match must therefore look at each number of the row and
      // at any place in a stored list.
      ReturnPickupRow dup = listRow(cell);
      QVERIFY(!CheckImportRow(db, db, settings_, dup));
      QCOMPARE(dup.save, -1);
      QCOMPARE(dup.result, QStringLiteral("운송장번호 중복"));
    }
    // No number at all passes the check; "_" in a number matches only itself.
    for (const QString &cell : {QStringLiteral("1234-5678-901"), QStringLiteral("5555_666-7777")}) {
      // As a LIKE pattern, 5555-_666-7777 would match the older order's 5555-6666-7777 and refuse
      // the row.
      ReturnPickupRow none = listRow(cell);
      QVERIFY2(CheckImportRow(db, db, settings_, none), qPrintable(cell));
    }
    ReturnPickupRow none = listRow("1234-5678-901");
    // && keeps the insert from running on a row that failed its check.
    QVERIFY(CheckImportRow(db, db, settings_, none) && InsertReturnOrder(db, settings_, none));
    // In Qt a null QString equals an empty one, so this holds for an empty memo as well as for
    // NULL.
    QCOMPARE(tdb.scalar("SELECT f_track_memo FROM q_process_h WHERE f_no = ?", {none.orderNo}).toString(), QString());

    // Two 송파지점: unknown without the requester, found by the person in charge.
    ReturnPickupRow twice = listRow("222233334444", "송파 지점");
    // Customers 90002 and 90003 both match the name. The row is refused with custNo 0 instead of
    // taking either of them.
    QVERIFY(!CheckImportRow(db, db, settings_, twice));
    QCOMPARE(twice.result, QStringLiteral("도착지점을 알수없음"));
    QCOMPARE(twice.custNo, 0);
    // The same waybill can be used again because the refused row was not stored. "최 담당" finds 최담당,
    // so blanks are ignored in the person as well.
    ReturnPickupRow person = listRow("222233334444", "송파 지점", "최 담당");
    QVERIFY(CheckImportRow(db, db, settings_, person));
    QCOMPARE(person.custNo, 90003);
    // An address without a dong still passes, noted.
    ReturnPickupRow noDong = listRow("333344445555");
    // Two words are too few for the dong rules. The result text is then only a note: the check
    // still returns true, so callers must not read a filled result as a refusal.
    noDong.address = QStringLiteral("어딘가 1");
    QVERIFY(CheckImportRow(db, db, settings_, noDong));
    QCOMPARE(noDong.result, QStringLiteral("기준동을 알수없음"));
  }

  // The reply of the insert, or of its commit, lost: the order is stored once and reported stored.
  void lostReplyStoresOnce() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedCustomers(tdb));
    for (const QString &statement : {QStringLiteral("INSERT INTO q_process_h"), QStringLiteral("^COMMIT")}) {
      // A new proxy for each pass starts with a drop count of 0. Only connection c goes through
      // it; the final count is read directly through tdb.
      FaultProxy proxy(TestServer());
      DbConnection c(QStringLiteral("return_import"));
      c.configure(0, proxy.target(tdb.target()));
      // Each pass needs its own waybill, otherwise the order stored by the first would refuse the
      // second as a duplicate.
      ReturnPickupRow row = listRow(statement.startsWith('^') ? "100020003000" : "100020003001");
      QVERIFY(CheckImportRow(c, c, settings_, row));
      // Set only after the check, so the lost reply falls on the insert's own statements.
      proxy.dropReply(statement);
      QVERIFY2(InsertReturnOrder(c, settings_, row), qPrintable(statement));
      // Without this the slot could pass with no reply lost at all.
      QCOMPARE(proxy.repliesDropped(), 1);
      QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_process_h WHERE f_track_memo = ?",
                          {FormatWaybillList(SplitWaybillNumbers(row.waybill))})
                   .toInt(),
               1);
    }
  }

  // A list of 1,200 rows is read to sheet row 999 (997 rows) with the count; column N of 8
  // characters is today; a cancel keeps the rows read.
  void readList() {
    QTemporaryDir dir;
    const QString path = dir.filePath("returns.xlsx");
    // Two heading rows come first, so list row i stands on sheet row i + 2. Row 997 is then on
    // sheet row 999, the last one read.
    QList<QStringList> sheet = {{"반품 목록"}, {"순번", "요청자"}};
    for (int i = 1; i <= 1200; ++i)
      sheet << QStringList{QString::number(i),
                           "",
                           "몰",
                           "123456789012",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           i == 1 ? "2026-1-5" : "2026-12-01"};
    QVERIFY(WriteSheetFile(path, sheet));
    std::atomic<bool> cancel{false};
    QVector<ReturnPickupRow> rows;
    // lastRow sets the reading limit and also decides whether the callback cancels: any value
    // below kReturnListLastRow turns the cancel on after five rows.
    const auto read = [&](int lastRow) {
      rows.clear();
      return ReadImportSheet(path, kReturnListFirstRow, lastRow, cancel, [&](const QStringList &cells) {
        rows << ReturnPickupRowFromCells(cells, "2026-12-14");
        // The flag is set from inside the row callback, so the reader has to test it between rows
        // for exactly five to remain.
        if (rows.size() == 5 && lastRow < kReturnListLastRow) cancel = true;
      });
    };
    ImportSheetRead r = read(kReturnListLastRow);
    QCOMPARE(r.rowsRead, 997);
    QCOMPARE(rows.size(), 997);
    QCOMPARE(r.message, QStringLiteral("997건을 처리했습니다"));
    // The first row's "2026-1-5" has 8 characters and is replaced by the date passed in. The next
    // row's full 10-character date is kept.
    QCOMPARE(rows.first().firstDate, QStringLiteral("2026-12-14"));
    QCOMPARE(rows[1].firstDate, QStringLiteral("2026-12-01"));
    QCOMPARE(rows.last().seq, QStringLiteral("997"));
    r = read(kReturnListLastRow - 1);
    QVERIFY(r.cancelled);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(r.message, QString());
    // The flag is still true from the cancelled read and would stop the next ones before they
    // could report their own errors.
    cancel = false;
    // A missing file and a file that is no workbook.
    QCOMPARE(ReadImportSheet(dir.filePath("none.xlsx"), 3, 999, cancel, [](const QStringList &) {}).message,
             kExcelMissingText);
    QFile junk(dir.filePath("junk.xlsx"));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a workbook") > 0);
    // Closing writes the buffered bytes to disk, so the reader finds the junk text and not an
    // empty file.
    junk.close();
    QCOMPARE(ReadImportSheet(junk.fileName(), 3, 999, cancel, [](const QStringList &) {}).message,
             kExcelReadFailedText);
  }

  // The call sheet saved: the text, the memo behind its count and the count; an order of another
  // company is not touched.
  void saveCallSheet() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(
        tdb.exec("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_etc, f_order_memo, f_call_cnt) VALUES"
                 " (880010, '6116', '100', 'a', '[2]메모', 2), (880011, '1001', '100', 'b', 'm', NULL)"));
    // The memo is passed without a count. The stored [2] is replaced by [3], and f_call_cnt gets
    // the same 3, so the two stay in step.
    QVERIFY(SaveCallSheet(tdb.db(), "6116", 880010, "연락시도중 a", "메모", 3));
    QCOMPARE(tdb.scalar("SELECT concat_ws('|', f_etc, f_order_memo, f_call_cnt) FROM q_process_h WHERE f_no = 880010")
                 .toString(),
             QStringLiteral("연락시도중 a|[3]메모|3"));
    // Order 880011 exists but belongs to company 1001, so the call returns false and, as the next
    // comparison shows, changes nothing.
    QVERIFY(!SaveCallSheet(tdb.db(), "6116", 880011, "x", "y", 1));
    QCOMPARE(tdb.scalar("SELECT f_etc FROM q_process_h WHERE f_no = 880011").toString(), QStringLiteral("b"));
    const std::optional<ReturnOrder> read = ReadReturnOrder(tdb.db(), "6116", 880010);
    // The optional is tested first, since reading through an empty one is undefined. The memo
    // comes back with its count in front, so code that shows it has to strip the prefix.
    QVERIFY(read && read->callCount == 3 && read->orderMemo == QStringLiteral("[3]메모"));
  }
};

// The Q_OBJECT class is declared in this .cpp, so moc's output has to be included after it;
// without that the program would not link.
DRAV2_TEST_GUILESS_MAIN(TstReturnPickups)
#include "tst_return_pickups.moc"
