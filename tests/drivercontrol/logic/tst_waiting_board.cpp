// The waiting-order board's rules: the feed's subscription and query lines, its rows and counts;
// the database view's conditions (every row of the table) and rows; the take-over's gate and its
// guarded write with the history row; the hold by the pseudo driver, the return to the waiting the
// order had, the give to a driver and the hold's driver search.
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/types/records.h"
#include "drivercontrol/logic/waiting_board.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Lets a FeedFilter travel in a QVariant, which the test data table uses for addColumn and QFETCH.
// The macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(drav::FeedFilter)

namespace {

// A waiting order of company `com` with the waiting code and text.
bool AddWaitingOrder(TestDatabase &tdb, int no, const QString &com, const QString &waitCd, const QString &waitText,
                     const QString &lastTime = QStringLiteral("09:00:00")) {
  // The fixed values carry later results: entry date 2026-12-14 and car '01' for the view,
  // f_w_time 09:10 for the minutes waited, and office '100', which together with the company gives
  // keys such as 1001100. The last time defaults to 09:00:00, the value the take-over must
  // present.
  return tdb.exec(
      QStringLiteral("INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_status,"
                     " f_wait_cd, f_wait_text, f_in_date, f_reserve, f_last_time, f_w_time, f_car,"
                     " f_DRV_add_amt, f_k_cd) VALUES (?, 1, ?, '100', '번개', '00', ?, ?, '2026-12-14', '00', ?,"
                     " '09:10', '01', 12000, '00')"),
      {no, com, waitCd, waitText, lastTime});
}

// Reads the order afresh from the table, so the checks see what was stored. A failed query and a
// missing order both give an empty map, in which Field finds nothing.
QVariantMap OrderRow(TestDatabase &tdb, int no) {
  DbQuery q(tdb.db(), QStringLiteral("check"));
  if (!q.exec(QStringLiteral("SELECT * FROM q_process_h WHERE f_no = ?"), {no}) || !q.next()) return {};
  return q.row();
}

// Looks the column up without regard to case, since a database may fold names such as f_iGRP_NO
// while the map's own lookup is exact. Values are trimmed because fixed-width columns come back
// padded with blanks. An unknown column gives an empty text.
QString Field(const QVariantMap &row, const char *name) {
  for (auto it = row.begin(); it != row.end(); ++it)
    if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return it.value().toString().trimmed();
  return {};
}

}  // namespace

// The rules on lines and conditions are tested on plain values through data tables; the tests that
// read or write orders each open their own TestDatabase and fill it first, so no test depends on
// another's rows.
class TstWaitingBoard : public QObject {
  Q_OBJECT

 private slots:
  // The line holds, after the "@", the own group, then the group whose shared orders are wanted,
  // the company keys, two flags and the vehicle number. Each row changes the filter or the scope
  // and shows which of these fields becomes empty.
  void subscriptionLine_data() {
    QTest::addColumn<FeedFilter>("filter");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("line");
    // By position: own orders, shared orders, the two flags and the vehicle number. The first two
    // decide whether the key field and the second group field are filled.
    const FeedFilter every{true, true, true, true, 0};
    QTest::newRow("all companies, member") << every << true << 4 << QStringLiteral("@7;7;1001100,3001100;1;1;0;");
    // Role 1 leaves the key field empty where role 4 lists both companies, with the same filter.
    QTest::newRow("all companies, group master") << every << true << 1 << QStringLiteral("@7;7;;1;1;0;");
    // With one company the second field is that company's group 9 and no longer 7, and the keys
    // shrink to its own.
    QTest::newRow("one company") << every << false << 4 << QStringLiteral("@7;9;3001100;1;1;0;");
    // Without the shared orders the second field is empty, but its semicolon stays, so the fields
    // behind it keep their places.
    QTest::newRow("shared unticked, cars")
        << FeedFilter{true, false, false, false, 2} << false << 4 << QStringLiteral("@7;;3001100;0;0;2;");
    // Without the own orders the key field is empty, although role 4 with all companies would list
    // two keys.
    QTest::newRow("own unticked") << FeedFilter{false, true, true, true, 5} << true << 4
                                  << QStringLiteral("@7;7;;1;1;5;");
  }
  void subscriptionLine() {
    QFETCH(FeedFilter, filter);
    QFETCH(bool, all);
    QFETCH(int, role);
    // The group depends on the scope, 7 for all companies and 9 for one, so the expected lines
    // show which of the two numbers was taken.
    FeedScope scope{
        all, 7, role, all ? 7 : 9, QStringLiteral("3001100"), {QStringLiteral("1001100"), QStringLiteral("3001100")}};
    QTEST(FeedSubscriptionLine(filter, scope), "line");
  }

  void queryLineAndRows() {
    // Typed text can neither add fields nor end the line.
    QCOMPARE(FeedQueryLine(QStringLiteral("a;b"), {}, {}), QStringLiteral("*ab;;;"));
    // Blanks around the text and the line end are dropped; what remains goes in as the three
    // fields, each closed by a semicolon.
    QCOMPARE(FeedQueryLine(QStringLiteral(" 번개 "), QStringLiteral("역삼\r\n"), QStringLiteral("삼성")),
             QStringLiteral("*번개;역삼;삼성;"));
    // A full line: the values are joined by ";tN" and the line ends with it too. That last
    // separator must not give the row an extra column.
    const QString a = QStringList{"500001", "1",      "1001",  "100", "번개",     "09:10", "오편",
                                  "역삼동", "삼성동", "12000", "03",  "09:00:00", "x",     "본사"}
                          .join(QStringLiteral(";tN")) +
                      QStringLiteral(";tN");
    // This line stops early and has "abc" where the amount belongs, so it covers both the padding
    // and an amount that is no number, which counts as 0.
    const QString b = QStringLiteral("500002;tN1;tN3001;tN100;tN회원;tN;tN;tN;tN;tNabc;tN02;tN");
    const QVector<QStringList> rows = FeedRowsOf({a, b});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].size(), int(kFeedColumnCount));
    QCOMPARE(rows[0][kFeed13], QStringLiteral("본사"));
    QCOMPARE(rows[1].size(), int(kFeedColumnCount));  // a short line is padded
    QCOMPARE(FeedAmount(rows[0]), 12000);
    QCOMPARE(FeedAmount(rows[1]), 0);
    // Only the first line has the waiting code 03; the second has 02 and is not counted.
    QCOMPARE(SharedWaitingCount(rows), 1);
    // The four values behind "@S" are taken by position and stay text. A line with another head
    // gives no counts at all, so ok must be looked at before they are used.
    const FeedStatusCounts c = FeedStatusCountsOf(QStringLiteral("@S;12;3;40;55;"));
    QVERIFY(c.ok);
    QCOMPARE(QStringList({c.dispatched, c.pickedUp, c.completed, c.total}), QStringList({"12", "3", "40", "55"}));
    QVERIFY(!FeedStatusCountsOf(QStringLiteral("@NODATA")).ok);
    // The question names both places and shows the amount with separators, 12000 as 12,000.
    QVERIFY(TakeOverQuestion(rows[0], QStringLiteral("우리-본사"))
                .contains(QStringLiteral(" : 역삼동<->삼성동 : 12,000원] 오더를")));
  }

  // The thirteen rows of the view's conditions.
  void dbViewConditions_data() {
    // Each row gives the two ticks, the scope and the small group, then the exact SQL and its
    // values. The text starts with " AND", as it is added to conditions already there, and the
    // values must stand in the order of the question marks.
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<int>("scope");  // -1 one company, else the own company's role with all companies
    QTest::addColumn<int>("smallGroup");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    // One question mark for each of the two company keys in the scope. Another number of keys
    // would need another text.
    const QString keys = QStringLiteral("CONCAT(f_icom_no, f_icoms_no) IN (?, ?)");
    const QVariantList keyValues = {QStringLiteral("1001100"), QStringLiteral("3001100")};
    const QVariantList company = {QStringLiteral("3001"), QStringLiteral("100")};
    // The role decides how far "all companies" reaches: 0 has no company limit, 1 is held to its
    // group, and 4 to the listed keys.
    QTest::newRow("A S all role 0") << true << true << 0 << 0 << " AND f_wait_cd IN ('02', '03')" << QVariantList{};
    QTest::newRow("A S all role 1") << true << true << 1 << 0 << " AND f_igrp_no = ? AND f_wait_cd IN ('02', '03')"
                                    << QVariantList{5};
    // Only the own orders (02) are tied to the keys. The shared ones (03) may come from any
    // company, so the outer brackets are needed to keep the OR from undoing the conditions before
    // it.
    QTest::newRow("A S all member") << true << true << 4 << 0
                                    << " AND ((" + keys + " AND f_wait_cd = '02') OR f_wait_cd = '03')" << keyValues;
    QTest::newRow("A S one") << true << true << -1 << 0
                             << " AND ((f_icom_no = ? AND f_icoms_no = ? AND f_wait_cd = '02') OR f_wait_cd = '03')"
                             << company;
    QTest::newRow("A all role 0") << true << false << 0 << 0 << " AND f_wait_cd = '02'" << QVariantList{};
    QTest::newRow("A all role 1") << true << false << 1 << 0 << " AND f_igrp_no = ? AND f_wait_cd = '02'"
                                  << QVariantList{5};
    QTest::newRow("A all member") << true << false << 4 << 0 << " AND " + keys + " AND f_wait_cd = '02'" << keyValues;
    QTest::newRow("A one") << true << false << -1 << 0 << " AND f_icom_no = ? AND f_icoms_no = ? AND f_wait_cd = '02'"
                           << company;
    // With shared orders alone neither role nor company matters, and nothing is bound.
    QTest::newRow("S any") << false << true << 4 << 0 << " AND f_wait_cd = '03'" << QVariantList{};
    QTest::newRow("none all role 0") << false << false << 0 << 0 << " AND f_wait_cd IN ('00', '01', '05')"
                                     << QVariantList{};
    QTest::newRow("none all role 1") << false << false << 1 << 0
                                     << " AND f_igrp_no = ? AND f_wait_cd IN ('00', '01', '05')" << QVariantList{5};
    // A member also loses code 05 here, which roles 0 and 1 still see.
    QTest::newRow("none all member") << false << false << 4 << 0 << " AND " + keys + " AND f_wait_cd IN ('00', '01')"
                                     << keyValues;
    // With one company and no tick the group 9 applies and not the company itself. The small group
    // adds its condition only when it is above 0, as the next row shows, and its value 3 is bound
    // after the 9.
    QTest::newRow("none one, small group")
        << false << false << -1 << 3 << " AND f_igrp_no = ? AND f_sGROUP_NO > ? AND f_wait_cd IN ('01', '05')"
        << QVariantList{9, 3};
    QTest::newRow("none one, no small group")
        << false << false << -1 << 0 << " AND f_igrp_no = ? AND f_wait_cd IN ('01', '05')" << QVariantList{9};
  }
  void dbViewConditions() {
    QFETCH(bool, own);
    QFETCH(bool, shared);
    QFETCH(int, scope);
    QFETCH(int, smallGroup);
    DbViewScope s;
    // Unpacks the scope column: -1 means one company, and then the role is set to 0 because it
    // must not be negative.
    s.all = scope >= 0;
    s.ownRole = std::max(scope, 0);
    // Group 5 belongs to the all-companies entry and group 9 to the single company, so the bound
    // number tells which of them the conditions used.
    s.allEntryGrpNo = 5;
    s.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
    s.comNo = QStringLiteral("3001");
    s.comsNo = QStringLiteral("100");
    s.grpNo = 9;
    s.sGroupNo = smallGroup;
    const BoundSql c = DbViewConditions(own, shared, s);
    QTEST(c.sql, "sql");
    QTEST(c.values, "values");
  }

  // The view's statement runs and its rows carry the minutes waited and the own-order mark.
  void dbViewRows() {
    TestDatabase tdb;
    // Two shared orders of different companies and one own waiting order. The statement below asks
    // for the shared ones only, so the third must stay out.
    QVERIFY(AddWaitingOrder(tdb, 700001, QStringLiteral("1001"), QStringLiteral("03"), QStringLiteral("공유대기")));
    QVERIFY(AddWaitingOrder(tdb, 700002, QStringLiteral("3002"), QStringLiteral("03"), QStringLiteral("공유대기")));
    QVERIFY(AddWaitingOrder(tdb, 700003, QStringLiteral("1001"), QStringLiteral("02"), QStringLiteral("자사대기")));
    DbViewScope s;
    s.all = false;
    s.comNo = QStringLiteral("1001");
    s.comsNo = QStringLiteral("100");
    const BoundSql st = DbViewStatement(false, true, s, 1, false, QStringLiteral("2026-12-14"), tdb.db().dialect());
    // The time is passed in, which fixes the minutes: from f_w_time 09:10 to 09:40 is 30. Counting
    // from the last time, 09:00, would give 40.
    const DbViewRows rows = ReadDbViewRows(tdb.db(), st, {QStringLiteral("1001100")}, QTime(9, 40));
    QVERIFY(rows.ok);
    QCOMPARE(rows.rows.size(), 2);
    QCOMPARE(rows.rows[0].minutes, 30);
    // Holds whichever of the two orders comes first: the mark must be set for 700001, whose key
    // 1001100 is in the given list, and for no other.
    QCOMPARE(rows.rows[0].own, rows.rows[0].orderNo == 700001);
    QCOMPARE(rows.rows[0].waitCd, 3);
    // No other vehicle kind matches.
    const BoundSql cars = DbViewStatement(false, true, s, 2, true, QStringLiteral("2026-12-14"), tdb.db().dialect());
    QCOMPARE(ReadDbViewRows(tdb.db(), cars, {}, QTime(9, 40)).rows.size(), 0);
  }

  // Keys join the company and office numbers. The partners are 1001100 and 2001100 in every row;
  // what changes is the acting company, its role, the order's key, the company it was transferred
  // to and the keys that count as own.
  void takeOverGate_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<QStringList>("ownKeys");
    QTest::addColumn<int>("gate");
    const QStringList own = {QStringLiteral("1001100")};
    // Both sides must be partners: the order's company is one, but the acting company 3001100 is
    // not.
    QTest::newRow("not a partner") << "3001100" << 4 << "2001100"
                                   << "" << own << int(TakeOverGate::Nothing);
    QTest::newRow("partner's order") << "1001100" << 4 << "2001100"
                                     << "" << own << int(TakeOverGate::Proceed);
    // The order's own company 5001100 is no partner. The transfer to 2001100 opens the gate, as
    // the next row without it shows.
    QTest::newRow("transferred to the partner") << "1001100" << 4 << "5001100"
                                                << "2001100" << own << int(TakeOverGate::Proceed);
    QTest::newRow("another company's") << "1001100" << 4 << "5001100"
                                       << "" << own << int(TakeOverGate::Nothing);
    QTest::newRow("group master") << "1001100" << 1 << "2001100"
                                  << "" << own << int(TakeOverGate::Nothing);
    // The order would also pass as a partner's, so the test for own orders has to win over
    // Proceed.
    QTest::newRow("own order") << "1001100" << 4 << "2001100"
                               << "" << QStringList{QStringLiteral("1001100"), QStringLiteral("2001100")}
                               << int(TakeOverGate::OwnOrder);
  }
  void takeOverGate() {
    QFETCH(QString, own);
    QFETCH(int, role);
    QFETCH(QString, rowKey);
    QFETCH(QString, transfer);
    QFETCH(QStringList, ownKeys);
    QFETCH(int, gate);
    // Filled by position, with the partner list in the middle. The gate is compared as int,
    // because the data table holds it as one.
    const TakeOverSubject s{own,     role,   {QStringLiteral("1001100"), QStringLiteral("2001100")},
                            ownKeys, rowKey, transfer};
    QCOMPARE(int(CheckTakeOver(s)), gate);
  }

  // The take-over writes the hand-over and its history row only while the order is as listed.
  void takeOverOrder() {
    TestDatabase tdb;
    QVERIFY(AddWaitingOrder(tdb, 700010, QStringLiteral("2001"), QStringLiteral("03"), QStringLiteral("공유대기")));
    // The taker carries the company name, the office name and a label that joins them; the stored
    // order is expected to show the label.
    TCom_Info taker;
    taker.f_grp_no = 1;
    taker.f_com_no = QStringLiteral("1001");
    taker.f_coms_no = QStringLiteral("100");
    taker.f_com_nm = QStringLiteral("번개퀵서비스");
    taker.f_coms_nm = QStringLiteral("본사");
    taker.ComLabel = QStringLiteral("번개퀵서비스-본사");
    TUser_Info user;
    user.f_user_no = QStringLiteral("101");
    user.f_user_ID = QStringLiteral("bgorder");
    user.f_user_nm = QStringLiteral("김접수");
    const auto histories = [&tdb] {
      return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 700010")).toInt();
    };
    // The caller passes the last time it saw in the list. One second off from the stored 09:00:00
    // means the order has moved on: the result is Changed, and no history row is written.
    QCOMPARE(TakeOverOrder(tdb.db(), 700010, QStringLiteral("08:59:59"), taker, user), TakeOverResult::Changed);
    QCOMPARE(histories(), 0);
    QCOMPARE(TakeOverOrder(tdb.db(), 700010, QStringLiteral("09:00:00"), taker, user), TakeOverResult::Done);
    // The order now has status 05 and names the taker by number and label. The waiting text is
    // replaced too, so the order no longer reads as shared waiting.
    const QVariantMap row = OrderRow(tdb, 700010);
    QCOMPARE(Field(row, "f_status"), QStringLiteral("05"));
    QCOMPARE(Field(row, "f_k_cd"), QStringLiteral("03"));
    QCOMPARE(Field(row, "f_kcom_no") + Field(row, "f_kcoms_no"), QStringLiteral("1001100"));
    QCOMPARE(Field(row, "f_kcom_nm"), QStringLiteral("번개퀵서비스-본사"));
    QCOMPARE(Field(row, "f_wait_text"), QStringLiteral("미배차"));
    QCOMPARE(histories(), 1);
    // Taken already: the status changed.
    QCOMPARE(TakeOverOrder(tdb.db(), 700010, QStringLiteral("09:00:00"), taker, user), TakeOverResult::Changed);
    QCOMPARE(histories(), 1);
    // The taking company's ban list names the row's company.
    QVERIFY(TakeOverBanned(tdb.db(), QStringLiteral("3001,2001"), QStringLiteral("2001"), QStringLiteral("1001100"),
                           700010));
    QVERIFY(
        !TakeOverBanned(tdb.db(), QStringLiteral("20011"), QStringLiteral("2001"), QStringLiteral("1001100"), 700010));
  }

  // Hold, return to the waiting the order had, give; a change from elsewhere touches nothing.
  void holdReturnGive() {
    TestDatabase tdb;
    QVERIFY(AddWaitingOrder(tdb, 700020, QStringLiteral("3002"), QStringLiteral("03"), QStringLiteral("공유대기")));
    QVERIFY(AddWaitingOrder(tdb, 700021, QStringLiteral("1001"), QStringLiteral("02"), QStringLiteral("자사대기")));
    // The number of the pseudo driver is left at its default and always read from the settings, so
    // the test does not depend on its value.
    WaitingBoardSettings cfg;
    cfg.holdComNo = QStringLiteral("6141");
    cfg.holdComsNo = QStringLiteral("100");
    cfg.holdComName = QStringLiteral("콜센터");
    // One shared and one own waiting order go through the same steps, so a return that always
    // wrote the same waiting code would fail for one of them.
    for (int no : {700020, 700021}) {
      // The outcome's card keeps the waiting code and text from before the hold. They have to be
      // carried over to the return, since the hold overwrites the code in the order with 00.
      const HoldOutcome h = HoldOrder(tdb.db(), no, cfg, QStringLiteral("09:31:00"), {});
      QVERIFY(h.found && h.held && !h.dbError);
      const QVariantMap row = OrderRow(tdb, no);
      QCOMPARE(Field(row, "f_per_no"), QString::number(cfg.holdDriverNo));
      QCOMPARE(Field(row, "f_wait_cd"), QStringLiteral("00"));
      QCOMPARE(Field(row, "f_xcom_no"), QStringLiteral("6141"));
      // The result is the number of orders changed. The return names the pseudo driver, so it
      // works only while he still has the order.
      QCOMPARE(
          ReturnHeldOrder(tdb.db(), no, cfg.holdDriverNo, h.card.waitCd, h.card.waitText, QStringLiteral("09:32:00")),
          1);
    }
    QCOMPARE(Field(OrderRow(tdb, 700020), "f_wait_cd"), QStringLiteral("03"));
    QCOMPARE(Field(OrderRow(tdb, 700020), "f_wait_text"), QStringLiteral("공유대기"));
    QCOMPARE(Field(OrderRow(tdb, 700021), "f_wait_cd"), QStringLiteral("02"));
    QCOMPARE(Field(OrderRow(tdb, 700021), "f_wait_text"), QStringLiteral("자사대기"));
    // The return also takes the order away from the pseudo driver; 0 means no driver.
    QCOMPARE(Field(OrderRow(tdb, 700021), "f_per_no"), QStringLiteral("0"));

    // Held, then given to a driver as his direct wait.
    QVERIFY(HoldOrder(tdb.db(), 700020, cfg, QStringLiteral("09:33:00"), {}).held);
    HoldDriver d;
    d.grpNo = 1;
    d.comNo = QStringLiteral("1001");
    d.comsNo = QStringLiteral("100");
    d.comLabel = QStringLiteral("번개퀵서비스-본사");
    d.drvNo = 1501;
    d.userId = QStringLiteral("A12");
    d.name = QStringLiteral("김기사");
    // The give replaces the pseudo driver by driver 1501 in one guarded step. The time passed in
    // supplies the dispatch day, stored as month and day, here 12-14.
    QCOMPARE(GiveHeldOrder(tdb.db(), 700020, cfg.holdDriverNo, d, QDateTime(QDate(2026, 12, 14), QTime(9, 34))), 1);
    const QVariantMap given = OrderRow(tdb, 700020);
    QCOMPARE(Field(given, "f_per_no"), QStringLiteral("1501"));
    QCOMPARE(Field(given, "f_wait_text"), QStringLiteral("직권대기"));
    QCOMPARE(Field(given, "f_k_cd"), QStringLiteral("03"));
    QCOMPARE(Field(given, "f_disp_date"), QStringLiteral("12-14"));
    // Given already: neither a second give nor the return changes it.
    QCOMPARE(GiveHeldOrder(tdb.db(), 700020, cfg.holdDriverNo, d, QDateTime(QDate(2026, 12, 14), QTime(9, 35))), 0);
    QCOMPARE(ReturnHeldOrder(tdb.db(), 700020, cfg.holdDriverNo, QStringLiteral("03"), QStringLiteral("공유대기"),
                             QStringLiteral("09:35:00")),
             0);
    // A direct waiting order is not held.
    const HoldOutcome none = HoldOrder(tdb.db(), 700020, cfg, QStringLiteral("09:36:00"), {});
    QVERIFY(!none.found && !none.held && !none.dbError);
  }

  // "12" finds driver number 12, the ID 12 and IDs of one letter followed by 12.
  void holdDriverSearch() {
    TestDatabase tdb;
    struct D {
      int no;
      const char *com, *id, *name, *now;
    };
    // Each driver tests one rule: X9 is found by his number, "12" by the whole ID and A123 by a
    // letter and then 12. AB12 has two letters, B12 has f_now_cd '02', and C12 belongs to another
    // company.
    const D drivers[] = {{12, "1001", "X9", "번호기사", "00"},     {1601, "1001", "12", "아이디기사", "00"},
                         {1602, "1001", "A123", "글자기사", "00"}, {1603, "1001", "AB12", "두글자", "00"},
                         {1604, "1001", "B12", "퇴근기사", "02"},  {1605, "3002", "C12", "남의기사", "00"}};
    // The counter gives every driver a user number, from 701 on, which both tables must share so
    // that the two rows of one driver belong together.
    int n = 0;
    for (const D &d : drivers) {
      ++n;
      QVERIFY(tdb.exec(
          QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                         " f_duty_cd, f_stat_cd, f_now_cd, f_drv_no) VALUES (1, ?, '100', ?, ?, ?, '03', '00', ?, ?)"),
          {d.com, QString::number(700 + n), d.id, d.name, d.now, d.no}));
      QVERIFY(
          tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                                  " f_car_cd, f_pda) VALUES (?, 1, ?, '100', ?, ?, '01', '01012345678')"),
                   {9700 + n, d.com, QString::number(700 + n), d.no}));
    }
    // Returns only the IDs, sorted, so the checks do not depend on the order of the hits. The flag
    // chooses between the drivers of the listed company keys and those outside them.
    const auto ids = [&tdb](const QString &text, bool own) {
      const HoldDriverHits found = SearchHoldDrivers(tdb.db(), text, own, {QStringLiteral("1001100")}, {});
      QStringList out;
      for (const HoldDriver &d : found.rows) out << d.userId;
      out.sort();
      return out;
    };
    // Text order puts "12" before the letters. B12 would match by his ID and is missing only
    // because of his state.
    QCOMPARE(ids(QStringLiteral("12"), true), QStringList({"12", "A123", "X9"}));
    QCOMPARE(ids(QStringLiteral("12"), false), QStringList({"C12"}));
    // A name is matched from its start: "글자" finds 글자기사 but not 두글자, which has it further back.
    QCOMPARE(ids(QStringLiteral("글자"), true), QStringList({"A123"}));
    QVERIFY(ids(QStringLiteral("1"), true).isEmpty());  // under two characters
  }
};

DRAV2_TEST_GUILESS_MAIN(TstWaitingBoard)
#include "tst_waiting_board.moc"
