// The order board's columns and queries against the seeded orders: current orders 2026-11-25..27,
// recent ones (q_process_hx) 2026-11-21..24, archived ones (mv002) 2026-11-18..20.
#include "core/db/query.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_query.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

#include <numeric>

using namespace drav;
using namespace drav::test;

// Checks the order board from two sides. The builders of columns, scope, status and date clauses,
// and searches are given fixed inputs, and mostly the SQL they return is run as a COUNT next to a
// hand-written condition that must find as many orders. RefreshOrderBoard is then run whole over
// two connections, and its rows, their order, its tallies and its flags are compared with plain
// statements or fixed numbers. A few tests have no database answering and read only the text or
// the flags. The helpers below build the scopes and requests, with a fixed "today" so that results
// do not follow the clock. The two metatype declarations let scopes and buttons serve as test data
// columns.
Q_DECLARE_METATYPE(drav::BoardScope)
Q_DECLARE_METATYPE(drav::BoardStatusButtons)

namespace {

// A key is the company number followed by the branch number, so "3001" and "100" give "3001100".
// The two lists differ on purpose: 3002100 is only in the shown one and 2001100 only in the other,
// so a filter that used the wrong list would yield a different condition.
const QStringList kAllKeys = {QStringLiteral("1001100"), QStringLiteral("2001100"), QStringLiteral("3001100")};
const QStringList kShownKeys = {QStringLiteral("1001100"), QStringLiteral("3002100")};

// The fields of the select list after the support fields.
QStringList chosenFields(const SqlFragment &list) {
  // Works on the text of the list and splits at each comma, so it fits only catalogue entries that
  // are plain field names. An entry with a comma inside a function call would come back in pieces.
  const QString sql = list.sql;
  // With nothing chosen the list ends in f_kmc_auto without a comma, so the marker is not found
  // and the result is empty.
  if (!sql.contains(QStringLiteral("f_kmc_auto,"))) return {};
  // 11 is the length of "f_kmc_auto," with its comma, so the cut starts at the first chosen field.
  QStringList fields = sql.mid(sql.indexOf(QStringLiteral("f_kmc_auto,")) + 11).split(QLatin1Char(','));
  for (QString &f : fields) f = f.trimmed();
  // Drops empty pieces, which also hides a trailing comma; columnBuild therefore checks for that
  // separately.
  fields.removeAll(QString());
  return fields;
}

// The counting side for built clauses: the placeholders stay in the text and the values are bound.
// An empty fragment means "no condition" and becomes 1 = 1, since a bare WHERE would not parse.
int countWhere(TestDatabase &tdb, const QString &table, const SqlFragment &where) {
  return tdb
      .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                  .arg(table, where.isEmpty() ? QStringLiteral("1 = 1") : where.sql),
              where.values)
      .toInt();
}
// The expected side: the condition is written out by hand in the test data and shares no code with
// the builders, so an error in a builder cannot cancel itself out.
int countLiteral(TestDatabase &tdb, const QString &table, const QString &where) {
  return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

// Scope with all companies selected. The role goes into ownRole here, while oneScope puts its role
// into viewRole.
BoardScope allScope(int role, int filter, bool loaded) {
  BoardScope s;
  s.allComSelected = true;
  s.ownRole = role;
  s.orderFilter = filter;
  s.groupNo = 1;
  s.memberListLoaded = loaded;
  s.shownKeys = kShownKeys;
  s.allComKeys = kAllKeys;
  return s;
}
// Starts from allScope with own role 1 and then switches to a single company, 3001 with branch
// 100. The key lists stay filled, but the expected conditions for these scopes use only the
// company and branch numbers.
BoardScope oneScope(int role, int filter, bool loaded) {
  BoardScope s = allScope(1, filter, loaded);
  s.allComSelected = false;
  s.viewRole = role;
  s.comNo = QStringLiteral("3001");
  s.comsNo = QStringLiteral("100");
  return s;
}

BoardStatusButtons buttons(std::initializer_list<int> on) {
  // The empty braces switch every button off first; without them the buttons not listed would hold
  // undefined values.
  BoardStatusButtons b{};
  for (int i : on) b[i] = true;
  return b;
}

// Asks for all ten seeded days, 18 to 27, so that all three sources have rows to give. Tests
// narrow the dates, scope or buttons afterwards. A limit of 0 means no limit.
BoardRequest wholeRange(int limit) {
  BoardRequest r;
  r.scope = oneScope(0, kOrdersOwn, true);  // the association in view: no scope
  r.buttons = buttons({kBtnAll});
  r.dates = {QStringLiteral("2026-11-18"), QStringLiteral("2026-11-27")};
  r.today = QDate(2026, 11, 27);
  // The last day held by the archive. A range that starts after it, such as one from the 21st,
  // must not read the archive at all.
  r.archiveMaxDate = QStringLiteral("2026-11-20");
  r.rowLimit = limit;
  return r;
}

QList<int> sourcesInOrder(const BoardRefresh &r) {
  QList<int> runs;  // each source once, in the order its rows came
  // A row is added only when its source differs from the one before. Rows from 0, 0, 1, 1 give {0,
  // 1}, but 0, 1, 0 gives {0, 1, 0}, so interleaved sources do not pass for ordered ones.
  for (const BoardRow &row : r.rows)
    if (runs.isEmpty() || runs.last() != row.source) runs << row.source;
  return runs;
}

int rowsOf(const BoardRefresh &r, int source) {
  return static_cast<int>(
      std::count_if(r.rows.begin(), r.rows.end(), [source](const BoardRow &row) { return row.source == source; }));
}

}  // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. There is no shared setup: a test that needs orders opens its own TestDatabase
// or BoardDatabase and makes its changes there.
class TstBoardQuery : public QObject {
  Q_OBJECT

 private slots:
  // Each row's values must follow the order of these addColumn calls, since QtTest matches them by
  // position and type.
  void columnBuild_data() {
    QTest::addColumn<QVector<int>>("chosen");
    QTest::addColumn<QString>("ownCom");
    QTest::addColumn<int>("amtLimit");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<QStringList>("fields");

    // Entry 13 is the fee and 4 the company name. The columns keep the order in which they were
    // chosen, not the order of the numbers.
    QTest::newRow("fee then company") << QVector<int>{13, 4} << "1001" << 0 << QStringList{"요금", "회사명"}
                                      << QList<bool>{true, true} << QStringList{"f_tot_amt", "f_cust_nm"};
    // For company 8503 the fee column is hidden, not left out. Its field stays in the select list,
    // so the fields after it keep their positions.
    QTest::newRow("hidden amounts") << QVector<int>{13, 4} << "8503" << 0 << QStringList{"요금", "회사명"}
                                    << QList<bool>{false, true} << QStringList{"f_tot_amt", "f_cust_nm"};
    // An amount limit other than 0 needs the fee in each row even if it was not chosen: the field
    // is appended to the select list, but no column is made for it.
    QTest::newRow("credit check adds fee") << QVector<int>{4} << "1001" << 50000 << QStringList{"회사명"}
                                           << QList<bool>{true} << QStringList{"f_cust_nm", "f_tot_amt"};
    // The fee is already chosen here, so the limit must not select it a second time.
    QTest::newRow("credit check, fee chosen") << QVector<int>{13, 4} << "1001" << 50000 << QStringList{"요금", "회사명"}
                                              << QList<bool>{true, true} << QStringList{"f_tot_amt", "f_cust_nm"};
    QTest::newRow("none chosen") << QVector<int>{} << "1001" << 0 << QStringList{} << QList<bool>{} << QStringList{};
    // -1 and 95 have no catalogue entry and are skipped without an error; only 51 gives a column.
    // The chosen list can thus be longer than the columns made from it.
    QTest::newRow("not in catalogue") << QVector<int>{-1, 95, 51} << "1001" << 0 << QStringList{"출발지 회사명"}
                                      << QList<bool>{true} << QStringList{"f_s_cust_nm"};
  }
  void columnBuild() {
    QFETCH(QVector<int>, chosen);
    QFETCH(QString, ownCom);
    QFETCH(int, amtLimit);
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, shown);
    QFETCH(QStringList, fields);

    QVector<int> widths;
    // One width per chosen number, including numbers the build will skip, so that both lists have
    // the same length.
    for (int i = 0; i < chosen.size(); ++i) widths << 50 + i;
    const BoardColumnLayout l = BuildBoardColumns(chosen, widths, {ownCom, amtLimit});

    // The layout is 37 fixed columns, then the chosen ones, then one sequence column. Two chosen
    // entries give 37 + 2 + 1 = 40 columns, with the chosen ones at 37 and 38 and the sequence at
    // 39.
    QCOMPARE(l.columns.size(), 37 + captions.size() + 1);
    QCOMPARE(l.columns[28].caption, QStringLiteral("f_card_app"));
    QCOMPARE(l.columns[32].caption, QStringLiteral("v"));
    QVERIFY(l.columns[32].shown && l.columns[33].shown && !l.columns[36].shown);
    for (int i = 0; i < captions.size(); ++i) {
      QCOMPARE(l.columns[37 + i].caption, captions[i]);
      QCOMPARE(l.columns[37 + i].shown, shown[i]);
    }
    // The sequence column comes last whatever was chosen. It is hidden, and its tag is 0.
    QCOMPARE(l.seqColumn, l.columns.size() - 1);
    QCOMPARE(l.columns.last().tag, 0);
    QVERIFY(!l.columns.last().shown);
    QCOMPARE(l.hideAmounts, ownCom == QLatin1String("8503"));
    QCOMPARE(chosenFields(l.selectList), fields);
    // A trailing comma would make the SELECT invalid, and chosenFields cannot show it because it
    // throws empty pieces away.
    QVERIFY(!l.selectList.sql.trimmed().endsWith(QLatin1Char(',')));
    if (fields.isEmpty()) QVERIFY(l.selectList.sql.endsWith(QStringLiteral("f_kmc_auto")));
  }

  void columnWidthsAlignmentAndDragColumns() {
    // The three entries land at 37, 38 and 39 in the order given. Entry 49 is the one perIdColumn
    // must find and entry 14 the one driverIdColumn must find, while 13, an amount, is aligned
    // right between them with its own width and tag.
    const BoardColumnLayout l = BuildBoardColumns({49, 13, 14}, {70, 80, 90}, {QStringLiteral("1001"), 0});
    QCOMPARE(l.perIdColumn, 37);
    QCOMPARE(l.driverIdColumn, 39);
    QCOMPARE(l.columns[38].align, 'R');
    QCOMPARE(l.columns[38].width, 80);
    QCOMPARE(l.columns[38].tag, 13);
    QCOMPARE(l.columns[37].align, 'L');
  }

  // Every catalogue entry runs against all three order tables, at the positions the board reads.
  void wholeCatalogueRunsOnEveryTable() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVector<int> all;
    // Chooses every entry, so one statement per table shows whether any entry names a field that
    // the table lacks.
    for (int i = 0; i < kBoardCatalogueSize; ++i) all << i;
    const BoardColumnLayout l =
        BuildBoardColumns(all, QVector<int>(kBoardCatalogueSize, 60), {QStringLiteral("1001"), 0});

    const QStringList tables = {QStringLiteral("q_process_h"), QStringLiteral("q_process_hx"),
                                QStringLiteral("mv002.q_process_hx")};
    for (const QString &table : tables) {
      // Takes the part after the last dot, so "mv002.q_process_hx" and "q_process_hx" get the same
      // select list. The FROM clause still uses the name with its schema.
      const SqlFragment list = BoardSelectListFor(l.selectList, table.section(QLatin1Char('.'), -1));
      DbQuery q(tdb.db(), QStringLiteral("test"));
      QVERIFY2(q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY f_no").arg(list.sql, table), list.values),
               qPrintable(q.errorText()));
      QVERIFY(q.next());
      // The board reads rows by position, so the number of fields must be exact. An entry that
      // yielded two fields or none would shift everything behind it.
      QCOMPARE(q.fieldNames().size(), kBoardFirstChosenField + kBoardCatalogueSize);
    }

    // Computed entries on known orders: 500001 (company 1001, group G001 at 10 %, partner "matched").
    DbQuery q(tdb.db(), QStringLiteral("test"));
    QVERIFY(
        q.exec(QStringLiteral("SELECT %1 FROM q_process_h WHERE f_no IN (500001, 500002, 500003, 500004) ORDER BY f_no")
                   .arg(l.selectList.sql),
               l.selectList.values));
    QStringList states;
    QList<double> ratios;
    // The ratio is appended before the difference is worked out, because the formula below takes
    // ratios.last() as the discount of this same row.
    while (q.next()) {
      states << q.str(QStringLiteral("KMC_ORD_ST"));
      ratios << q.toDouble(QStringLiteral("f_discount_ratio"));
      QVERIFY(!q.value(QStringLiteral("f_bill_YN")).isNull());
      // 86: customer fee less its discount less the driver's net fee
      const double cust = q.toDouble(QStringLiteral("f_cust_tot_amt"));
      const double drv = q.toDouble(QStringLiteral("f_DRV_add_amt"));
      const QString id = q.str(QStringLiteral("f_drv_ID"));
      // A driver id that begins with "s" is charged no rate. For any other id, a customer fee of
      // 100000 at 10 % discount and a driver fee of 80000 at 20 % would give 100000 - 10000 -
      // (80000 - 16000) = 26000.
      const double rate = id.startsWith(QLatin1Char('s')) ? 0 : q.toDouble(QStringLiteral("f_susuryoyul"));
      const double expected = cust - cust * ratios.last() / 100 - (drv - std::round(drv * rate / 100));
      QCOMPARE(q.toDouble(QStringLiteral("f_diff_amt")), expected);
    }
    // One state per order in f_no order. The last two orders have no partner state and must give
    // empty text, not drop out of the result.
    QCOMPARE(states, (QStringList{QStringLiteral("배정완료"), QStringLiteral("취소"), QString(), QString()}));
    QCOMPARE(ratios, (QList<double>{0, 0, 0, 10}));  // 500004 is company 1001's

    // 87/88 on a completed order paid in cash by a driver of a company ("1004"-like id) and by staff ("s...")
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '03', f_payment = '00', f_drv_ID = '1004', "
                                "f_DRV_add_amt = 10050, f_susuryoyul = 20 WHERE f_no = 500010")));
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '03', f_payment = '01', f_drv_ID = 's1004', "
                                "f_DRV_add_amt = 10050, f_susuryoyul = 20 WHERE f_no = 500011")));
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '03', f_payment = '01', f_drv_ID = 'b1004', "
                                "f_DRV_add_amt = 10050, f_susuryoyul = 20 WHERE f_no = 500012")));
    QVERIFY(q.exec(QStringLiteral("SELECT %1 FROM q_process_h WHERE f_no IN (500010, 500011, 500012) ORDER BY f_no")
                       .arg(l.selectList.sql),
                   l.selectList.values));
    // Three cases on the same amounts. Payment '00' with a plain id owes the rate, 2010. Payment
    // '01' with an "s" id gets the whole fee, -10050, with no rate taken off. Payment '01' with a
    // "b" id gets the fee less the rate, -(10050 - 2010) = -8040.
    QList<QPair<double, double>> charges;
    while (q.next())
      charges << qMakePair(q.toDouble(QStringLiteral("f_charge_1")), q.toDouble(QStringLiteral("f_charge_2")));
    // ROUND(10050 * 20 / 100) = 2010
    QCOMPARE(charges, (QList<QPair<double, double>>{{2010, 0}, {0, -10050}, {0, -8040}}));
  }

  // Each row pairs a scope with a hand-written condition for the same orders. The prefixes i, k
  // and x in the field names stand for three separate sets of company and group fields, and most
  // filters differ only in which of these they test.
  void scope_data() {
    QTest::addColumn<BoardScope>("scope");
    QTest::addColumn<QString>("independent");
    const QString all = QStringLiteral("'1001100','2001100','3001100'");
    const QString shown = QStringLiteral("'1001100','3002100'");
    // Builds the same joined key as the lists: key("i") gives (f_icom_no || f_icoms_no), which for
    // 1001 and 100 compares equal to '1001100'.
    auto key = [](const char *w) { return QStringLiteral("(f_%1com_no || f_%1coms_no)").arg(QLatin1String(w)); };

    QTest::newRow("all, group master, 전체")
        << allScope(1, kOrdersAll, true) << "f_igrp_no = 1 OR (f_kgrp_no = 1 AND f_k_cd <> '00') OR f_xgrp_no = 1";
    QTest::newRow("all, group master, 오더패스")
        << allScope(1, kOrdersPassed, true)
        << "f_igrp_no = 1 AND f_kgrp_no <> 1 AND f_k_cd <> '00' AND f_kcom_no = '4628' AND f_kcoms_no = '100'";
    // The filters on others' orders and on drivers compare with all keys, not just the shown ones.
    // An order of a company that is merely not shown must not count as somebody else's.
    QTest::newRow("all, call centre, 타사오더")
        << allScope(3, kOrdersOthers, true)
        << QStringLiteral("%1 NOT IN (%2) AND %3 IN (%2)").arg(key("i"), all, key("x"));
    QTest::newRow("all, call centre, 타사기사")
        << allScope(3, kOrdersOtherDrivers, true)
        << QStringLiteral("((f_igrp_no = 1 AND %1 IN (%2)) OR (f_k_cd <> '00' AND %3 IN (%2))) AND %4 NOT IN (%2)")
               .arg(key("i"), all, key("k"), key("x"));
    // Without the member list loaded, the condition also demands group 1 on the k and x fields.
    // The loaded case above leaves those two tests out.
    QTest::newRow("all, call centre not loaded, 자사기사")
        << allScope(3, kOrdersOwnDrivers, false)
        << QStringLiteral(
               "((f_igrp_no = 1 AND %1 IN (%2)) OR (f_k_cd <> '00' AND f_kgrp_no = 1 AND %3 IN (%2))) AND f_xgrp_no = "
               "1 AND %4 IN (%2)")
               .arg(key("i"), all, key("k"), key("x"));
    // The own-order filters use the shown keys, so what is shown narrows them, unlike the filters
    // above.
    QTest::newRow("all, call centre, 자사오더")
        << allScope(3, kOrdersOwn, true)
        << QStringLiteral("%1 IN (%2) OR (f_k_cd <> '00' AND %3 IN (%2))").arg(key("i"), shown, key("k"));
    // The parentheses matter: AND binds tighter than OR, so without them the wait code would apply
    // to the k branch alone.
    QTest::newRow("all, call centre, 자사대기")
        << allScope(3, kOrdersOwnWait, true)
        << QStringLiteral("(%1 IN (%2) OR (f_k_cd <> '00' AND %3 IN (%2))) AND f_wait_cd = '02'")
               .arg(key("i"), shown, key("k"));
    // Role 4 with all companies selected yields an empty fragment, which countWhere reads as 1 =
    // 1. The next row shows that the filter on wait codes still applies to that role.
    QTest::newRow("all, member company: no scope") << allScope(4, kOrdersAll, true) << "1 = 1";
    QTest::newRow("all, member company, 직권배차") << allScope(4, kOrdersDirect, true) << "f_wait_cd IN ('00', '04')";

    QTest::newRow("one, 전체") << oneScope(4, kOrdersAll, true)
                               << "(f_igrp_no = 1 OR (f_kgrp_no = 1 AND f_k_cd <> '00') OR f_xgrp_no = 1) AND "
                                  "((f_icom_no = '3001' AND f_icoms_no = '100') OR (f_kcom_no = '3001' AND f_kcoms_no "
                                  "= '100' AND f_k_cd <> '00')"
                                  " OR (f_xcom_no = '3001' AND f_xcoms_no = '100'))";
    QTest::newRow("one, 타사기사") << oneScope(4, kOrdersOtherDrivers, true)
                                   << "((f_icom_no = '3001' AND f_icoms_no = '100') OR (f_k_cd <> '00' AND f_kcom_no = "
                                      "'3001' AND f_kcoms_no = '100'))"
                                      " AND (f_xcom_no <> '3001' OR f_xcoms_no <> '100')";
    QTest::newRow("one, not loaded, 받은오더")
        << oneScope(4, kOrdersReceived, false)
        << "f_k_cd <> '00' AND f_kgrp_no = 1 AND f_kcom_no = '3001' AND f_kcoms_no = '100'";
    // Both branches carry their own f_wait_cd = '03', and the first needs no parentheses because
    // AND is evaluated before OR.
    QTest::newRow("one, 공유대기")
        << oneScope(4, kOrdersSharedWait, true)
        << "f_igrp_no = 1 AND f_icom_no = '3001' AND f_icoms_no = '100' AND f_wait_cd = '03'"
           " OR (f_k_cd <> '00' AND f_kgrp_no = 1 AND f_kcom_no = '3001' AND f_kcoms_no = '100' AND f_wait_cd = '03')";
    // With role 0 in view even the own-order filter is dropped, which is why wholeRange can use
    // this scope to read everything.
    QTest::newRow("one, association in view") << oneScope(0, kOrdersOwn, true) << "1 = 1";
  }
  void scope() {
    QFETCH(BoardScope, scope);
    QFETCH(QString, independent);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The same scope must work unchanged on the current and the recent table.
    for (const QString &table : {QStringLiteral("q_process_h"), QStringLiteral("q_process_hx")}) {
      const int expected = countLiteral(tdb, table, independent);
      // A condition that finds nothing would agree with any other that finds nothing, so each case
      // must match at least one order in both tables.
      QVERIFY2(expected > 0, qPrintable(table));
      QCOMPARE(countWhere(tdb, table, BuildOrderWhere(scope)), expected);
    }
  }

  // The count is the number of status buttons in effect. The "전체" button alone stands for all
  // seven, while the other rows give the number of buttons pressed.
  void statusAndDates_data() {
    QTest::addColumn<BoardStatusButtons>("on");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("independent");
    const QString range = QStringLiteral("f_in_date BETWEEN '2026-11-25' AND '2026-11-26'");
    // With every status on, a reserved order also belongs to the range by its due date, even when
    // it was entered on another day.
    QTest::newRow("전체")
        << buttons({kBtnAll}) << "2026-11-26" << 7
        << QStringLiteral("%1 OR (f_reserve = '01' AND f_resv_date BETWEEN '2026-11-25' AND '2026-11-26')").arg(range);
    QTest::newRow("대기") << buttons({kBtnWaiting}) << "2026-11-26" << 1
                          << QStringLiteral("f_status = '00' AND %1").arg(range);
    // Status '05' is shared: with f_reserve = '01' the order belongs to the reserved button. It
    // must therefore stay out when only "미배차" is pressed, although that button covers '05'.
    QTest::newRow("미배차 and 완료, one day") << buttons({kBtnNotDispatched, kBtnCompleted}) << "2026-11-25" << 2
                                              << "f_status IN ('05','09','06','03','07') AND f_in_date = '2026-11-25' "
                                                 "AND NOT (f_reserve = '01' AND f_status = '05')";
    QTest::newRow("예약 only")
        << buttons({kBtnReserved}) << "2026-11-26" << 1
        << QStringLiteral(
               "f_reserve = '01' AND f_status = '05' AND (f_resv_date BETWEEN '2026-11-25' AND '2026-11-26' OR %1)")
               .arg(range);
    // Each button brings its own date test: the dispatched orders go by entry date alone, the
    // reserved ones by due date or entry date. One common date test for both would lose reserved
    // orders that were entered earlier.
    QTest::newRow("배차 and 예약") << buttons({kBtnDispatched, kBtnReserved}) << "2026-11-26" << 2
                                   << QStringLiteral(
                                          "(f_status = '01' AND %1) OR (f_reserve = '01' AND f_status = '05' AND "
                                          "(f_resv_date BETWEEN '2026-11-25' AND '2026-11-26' OR %1))")
                                          .arg(range);
  }
  void statusAndDates() {
    QFETCH(BoardStatusButtons, on);
    QFETCH(QString, end);
    QFETCH(int, count);
    QFETCH(QString, independent);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // a reserved order entered before the range but due in it
    QVERIFY(tdb.exec(QStringLiteral(
        "UPDATE q_process_h SET f_in_date = '2026-11-20', f_resv_date = '2026-11-25' WHERE f_no = 500090")));
    // The range always starts on the 25th, and only the end varies. The order changed above was
    // entered on the 20th, so only its due date can bring it in.
    const StatusDateClause c = BuildStatusDateClause(on, {QStringLiteral("2026-11-25"), end});
    QCOMPARE(c.buttonCount, count);
    const int expected = countLiteral(tdb, QStringLiteral("q_process_h"), independent);
    QVERIFY(expected > 0);
    QCOMPARE(countWhere(tdb, QStringLiteral("q_process_h"), c.clause), expected);
  }

  // The start date matters only for the place search; the other rows leave it at the day used as
  // today. A row whose condition is 1 = 0 expects no order at all.
  void search_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("independent");
    QTest::newRow("phone digits find the dashed number") << int(kSearchTel) << "025050005"
                                                         << "2026-11-27"
                                                         << "f_no = 500005";
    QTest::newRow("phone as typed with dashes") << int(kSearchTel) << "02-505-0005"
                                                << "2026-11-27"
                                                << "f_no = 500005";
    QTest::newRow("phone by its tail") << int(kSearchTel) << "5050005"
                                       << "2026-11-27"
                                       << "f_no = 500005";
    QTest::newRow("mobile digits") << int(kSearchHp) << "01070050005"
                                   << "2026-11-27"
                                   << "f_no = 500005";
    // The quote is doubled only in the hand-written literal. The search itself binds the text as
    // typed.
    QTest::newRow("quote matches literally") << int(kSearchName) << "O'Neil"
                                             << "2026-11-27"
                                             << "f_cust_nm LIKE '%O''Neil%'";
    // As a bound value this is simply a name that no order has, so nothing is found. Put into the
    // SQL text, it would end the literal and change the condition.
    QTest::newRow("quote that would end a literal") << int(kSearchPart) << "x' OR '1'='1"
                                                    << "2026-11-27"
                                                    << "1 = 0";
    // Digits alone find the plain id and the same number behind a letter.
    QTest::newRow("driver number with letter ids") << int(kSearchName) << "1003"
                                                   << "2026-11-27"
                                                   << "f_drv_ID IN ('1003', 's1003', 'b1003')";
    // An id typed with its letter also finds the same number under other letters, but not the
    // plain 1003.
    QTest::newRow("driver id with its letter") << int(kSearchName) << "s1003"
                                               << "2026-11-27"
                                               << "f_drv_ID IN ('s1003', 'b1003', 'x1003') OR f_drv_ID LIKE '_1003%'";
    // With today on the 27th, a range from the 26th still counts as recent, so "삼동" is found
    // inside "역삼동". From the 25th, in the next row, the text must stand at the beginning of the
    // place, and no order matches.
    QTest::newRow("start place, recent range: anywhere") << int(kSearchStart) << "삼동"
                                                         << "2026-11-26"
                                                         << "f_s_pos_drv = '역삼동'";
    QTest::newRow("start place, older range: beginning") << int(kSearchStart) << "삼동"
                                                         << "2026-11-25"
                                                         << "1 = 0";
    QTest::newRow("order number") << int(kSearchOrderNo) << "500003"
                                  << "2026-11-27"
                                  << "f_no = 500003";
    QTest::newRow("customer number") << int(kSearchCustNo) << " 10002 "
                                     << "2026-11-27"
                                     << "f_cust_no = 10002";
    // Binding does not switch off LIKE wildcards: the underscore still stands for any one
    // character.
    QTest::newRow("wildcard text stays a pattern") << int(kSearchTrackMemo) << "TRK50001_"
                                                   << "2026-11-27"
                                                   << "f_track_memo LIKE 'TRK50001_'";
  }
  void search() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, independent);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const SearchClause c = BuildSearchClause(kind, text, QDate::fromString(start, Qt::ISODate), QDate(2026, 11, 27));
    QVERIFY(c.message.isEmpty());
    QVERIFY(!c.clause.isEmpty());
    // The trimmed text is looked for because the clause may bind it without the blanks, as with "
    // 10002 ".
    QVERIFY(!c.clause.sql.contains(text.trimmed()));  // typed text travels only as a bound value
    // Zero is a proper result here, unlike in scope(), because two of the rows expect no match.
    QCOMPARE(countWhere(tdb, QStringLiteral("q_process_h"), c.clause),
             countLiteral(tdb, QStringLiteral("q_process_h"), independent));
  }

  // Input that cannot be a number gives no clause but a message for the user. Blank input gives
  // neither, so an empty clause alone does not mean an error.
  void searchMessages_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("customer number with letters") << int(kSearchCustNo) << "김민수" << kCustNoMessage;
    QTest::newRow("order number with a letter") << int(kSearchOrderNo) << "5000a3" << kOrderNoMessage;
    // Zero consists of digits but is still refused as an order number.
    QTest::newRow("today's number zero") << int(kSearchTodayNo) << "0" << kOrderNoMessage;
    QTest::newRow("blank") << int(kSearchCustNo) << "   " << QString();
  }
  void searchMessages() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const SearchClause c = BuildSearchClause(kind, text, QDate(2026, 11, 27), QDate(2026, 11, 27));
    QVERIFY(c.clause.isEmpty());
    QCOMPARE(c.message, message);
  }

  void letterPatternOnSqlServer() {
    const Dialect ss(SqlEngine::SqlServer);
    // The bracket class is a LIKE feature of SQL Server. CONCAT joins it to the placeholder on the
    // server, so the digits stay a bound value.
    QCOMPARE(ss.letterThenText(QStringLiteral("f_drv_ID")), QStringLiteral("f_drv_ID LIKE CONCAT('[a-zA-Z]', ?)"));
    const SearchClause c =
        BuildSearchClause(kSearchName, QStringLiteral("1003"), QDate(2026, 11, 27), QDate(2026, 11, 27), ss);
    // The name search applies the letter pattern to two fields, hence two occurrences.
    QCOMPARE(c.clause.sql.count(QStringLiteral("[a-zA-Z]")), 2);
  }

  // The sources are read newest first, each with what is left of the limit. "read" tells whether a
  // source was queried for rows, "tallied" whether its status counts were taken from those rows. A
  // source cut off by the limit cannot be tallied that way, because its remaining orders were
  // never seen.
  void readsSourcesInTurnUnderTheLimit_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("rows");  // current, recent, archive
    QTest::addColumn<QList<bool>>("read");
    QTest::addColumn<QList<bool>>("tallied");
    // 120 current rows leave 150 - 120 = 30 for the recent table. The limit is then used up and
    // the archive is not touched.
    QTest::newRow("limit within recent") << 150 << "2026-11-18" << QList<int>{120, 30, 0}
                                         << QList<bool>{true, true, false} << QList<bool>{true, false, false};
    // 120 + 90 = 210 rows come first, leaving 250 - 210 = 40 of the archive's 60.
    QTest::newRow("limit within archive") << 250 << "2026-11-18" << QList<int>{120, 90, 40}
                                          << QList<bool>{true, true, true} << QList<bool>{true, true, false};
    // Even when all 60 archive rows are read, the archive is not marked as tallied.
    QTest::newRow("no limit") << 0 << "2026-11-18" << QList<int>{120, 90, 60} << QList<bool>{true, true, true}
                              << QList<bool>{true, true, false};
    QTest::newRow("limit within current") << 100 << "2026-11-18" << QList<int>{100, 0, 0}
                                          << QList<bool>{true, false, false} << QList<bool>{false, false, false};
    // The limit of 1000 leaves plenty of room, but the range starts after archiveMaxDate, so the
    // archive is skipped by date.
    QTest::newRow("after the archive, before today")
        << 1000 << "2026-11-21" << QList<int>{120, 90, 0} << QList<bool>{true, true, false}
        << QList<bool>{true, true, false};
  }
  void readsSourcesInTurnUnderTheLimit() {
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(QList<int>, rows);
    QFETCH(QList<bool>, read);
    QFETCH(QList<bool>, tallied);
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    // These names refer to the parts of bdb, so bdb must stay alive as long as they are used.
    auto &[tdb, main, second] = bdb;
    const BoardColumnLayout l = BuildBoardColumns({43, 13}, {60, 60}, {QStringLiteral("1001"), 0});

    BoardRequest r = wholeRange(limit);
    r.dates.start = start;
    const BoardRefresh b = RefreshOrderBoard(main, second, r, l.selectList);
    QVERIFY(!b.stopped);
    QCOMPARE((QList<int>{rowsOf(b, 0), rowsOf(b, 1), rowsOf(b, 2)}), rows);
    QList<int> order;
    for (int s = 0; s < 3; ++s)
      if (rows[s] > 0) order << s;
    QCOMPARE(sourcesInOrder(b), order);
    QCOMPARE((QList<bool>{b.read[0], b.read[1], b.read[2]}), read);
    QCOMPARE((QList<bool>{b.tallied[0], b.tallied[1], b.tallied[2]}), tallied);
    QVERIFY(!b.serverCounts);
    // every order of the range counted once, whether from rows or by count queries
    const int inRange = start == QLatin1String("2026-11-18") ? 270 : 210;
    QCOMPARE(b.tally.total(), inRange);
    // rows by position: f_no first, the chosen columns from position 35 on
    QCOMPARE(b.rows.first().values.size(), kBoardFirstChosenField + 2);
    // Entry 43 was chosen first and selects f_no, so the first chosen position must repeat the
    // value at position 0. A shift in the fixed fields would break this.
    QCOMPARE(b.rows.first().values[kBoardFirstChosenField].toInt(), b.rows.first().values[0].toInt());
  }

  void statusTalliesAndServerCountSeam() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    const BoardColumnLayout l = BuildBoardColumns({}, {}, {QStringLiteral("1001"), 0});

    // 대기 only over 25..26 for company 3001: rows are the waiting ones, the counts are all statuses
    BoardRequest r = wholeRange(1000);
    // Role 4 with one company in view gives the board a real scope, so the counts below must
    // respect it too.
    r.scope = oneScope(4, kOrdersAll, true);
    r.buttons = buttons({kBtnWaiting});
    r.dates = {QStringLiteral("2026-11-25"), QStringLiteral("2026-11-26")};
    BoardRefresh b = RefreshOrderBoard(main, second, r, l.selectList);
    const QString scope =
        QStringLiteral("(f_icom_no = '3001' OR (f_kcom_no = '3001' AND f_k_cd <> '00') OR f_xcom_no = '3001')");
    QCOMPARE(
        b.rows.size(),
        countLiteral(tdb, QStringLiteral("q_process_h"),
                     scope + QStringLiteral(" AND f_status = '00' AND f_in_date IN ('2026-11-25', '2026-11-26')")));
    QVERIFY(!b.rows.isEmpty());
    for (const BoardRow &row : b.rows) QCOMPARE(row.values[kBoardFieldStatus].toString(), QStringLiteral("00"));
    // The tallies ignore the pressed buttons but keep the scope and the range, including reserved
    // orders due within it.
    const QString range = scope + QStringLiteral(
                                      " AND (f_in_date IN ('2026-11-25', '2026-11-26') OR (f_reserve = '01' AND "
                                      "f_resv_date IN ('2026-11-25', '2026-11-26')))");
    QCOMPARE(b.tally.total(), countLiteral(tdb, QStringLiteral("q_process_h"), range));
    QCOMPARE(b.tally.reserved, countLiteral(tdb, QStringLiteral("q_process_h"),
                                            range + QStringLiteral(" AND f_status = '05' AND f_reserve = '01'")));
    QCOMPARE(b.tally.completed,
             countLiteral(tdb, QStringLiteral("q_process_h"), range + QStringLiteral(" AND f_status IN ('03', '07')")));
    // Status '05' is split by f_reserve so that each order is counted once: '01' goes to reserved,
    // anything else to not dispatched.
    QCOMPARE(b.tally.notDispatched,
             countLiteral(
                 tdb, QStringLiteral("q_process_h"),
                 range + QStringLiteral(" AND (f_status IN ('06', '09') OR (f_status = '05' AND f_reserve <> '01'))")));

    // today's plain board, not read completely: the current counts are the dispatch server's
    r = wholeRange(1000);
    r.buttons = buttons({kBtnDispatched});
    r.dates = {QStringLiteral("2026-11-27"), QStringLiteral("2026-11-27")};
    b = RefreshOrderBoard(main, second, r, l.selectList);
    QVERIFY(b.serverCounts);
    // The tally stays at zero when serverCounts is set, so a caller must look at that flag before
    // showing the numbers.
    QCOMPARE(b.tally.total(), 0);
    QVERIFY(!b.rows.isEmpty());

    // a dropped customer-number search: the board is read without it and the message is passed on
    r.searches[1] = {kSearchCustNo, QStringLiteral("김민수")};
    // A bad customer number is only dropped from the search, and the refresh goes on. A bad order
    // number stops it, as orderNumberSearchStopsTheRefresh checks.
    b = RefreshOrderBoard(main, second, r, l.selectList);
    QCOMPARE(b.notices, QStringList{kCustNoMessage});
    QVERIFY(!b.rows.isEmpty());
    QVERIFY(b.serverCounts);  // the dropped search leaves the plain view

    // with a search the counts come from SQL
    r.searches[1] = {kSearchStart, QStringLiteral("역삼")};
    b = RefreshOrderBoard(main, second, r, l.selectList);
    QVERIFY(!b.serverCounts);
    QCOMPARE(b.tally.total(), countLiteral(tdb, QStringLiteral("q_process_h"),
                                           QStringLiteral("f_s_pos_drv = '역삼동' AND (f_in_date = '2026-11-27' OR "
                                                          "(f_reserve = '01' AND f_resv_date = '2026-11-27'))")));
  }

  // A scope with company roles is read in parts that the database merges: the same rows in the
  // same order as the plain statement of the board's conditions, and the same counts, with roles
  // that hold no company, handed-over orders and reserved orders due on the day but entered before.
  void partsGiveThePlainStatementsRows_data() {
    QTest::addColumn<BoardScope>("scope");
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("changeTimeFirst");
    const BoardScope one = oneScope(4, kOrdersAll, true);
    BoardScope own = one;
    own.orderFilter = kOrdersOwn;
    // A limit below the number of matches is the hard case: each part is cut on its own, and the
    // merge must still give the first 12 rows of the whole.
    QTest::newRow("one company, 전체, every status, limit")
        << one << QList<int>{kBtnAll} << "2026-11-25" << 12 << false;
    // With a limit no part reaches, any order delivered twice by overlapping parts would show up
    // in the result.
    QTest::newRow("one company, 자사오더, one day, limit above the rows")
        << own << QList<int>{kBtnAll} << "2026-11-27" << 500 << false;
    QTest::newRow("one company, 미배차 and 예약, change time first")
        << one << QList<int>{kBtnNotDispatched, kBtnReserved} << "2026-11-25" << 8 << true;
    QTest::newRow("group, 전체, every status, limit")
        << allScope(1, kOrdersAll, true) << QList<int>{kBtnAll} << "2026-11-25" << 30 << false;
    QTest::newRow("group, 자사대기, 대기 and 배차")
        << allScope(1, kOrdersOwnWait, true) << QList<int>{kBtnWaiting, kBtnDispatched} << "2026-11-25" << 10 << false;
  }
  void partsGiveThePlainStatementsRows() {
    QFETCH(BoardScope, scope);
    QFETCH(QList<int>, on);
    QFETCH(QString, start);
    QFETCH(int, limit);
    QFETCH(bool, changeTimeFirst);
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    const QString end = QStringLiteral("2026-11-27");
    // roles with no company or group, and reserved orders due on the last day but entered before
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_icoms_no = NULL, f_igrp_no = NULL WHERE f_no % 13 = 6")));
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_in_date = '2026-11-24', f_reserve = '01', f_status = '05',"
                                " f_resv_date = ? WHERE f_no % 7 = 2"),
                 {end}));

    BoardRequest r = wholeRange(limit);
    r.scope = scope;
    r.buttons = buttons({});
    for (int b : on) r.buttons[b] = true;
    r.dates = {start, end};
    r.changeTimeFirst = changeTimeFirst;
    // every catalogue column: the parts name each item of the select list
    QVector<int> every(kBoardCatalogueSize);
    std::iota(every.begin(), every.end(), 0);
    const BoardColumnLayout l = BuildBoardColumns(every, {}, {QStringLiteral("1001"), 0});
    const BoardRefresh b = RefreshOrderBoard(main, second, r, l.selectList);
    // Makes sure the refresh really took the path with parts; otherwise the comparison below would
    // only set a plain statement against another.
    QVERIFY(b.statements[0].sql.contains(QStringLiteral(" UNION ALL ")));
    QVERIFY(!b.rows.isEmpty());
    QCOMPARE(b.rows.first().values.size(), kBoardFirstChosenField + kBoardCatalogueSize);
    QStringList got;
    for (const BoardRow &row : b.rows) got << row.values[0].toString();

    // Uses the conditions reported by the refresh and the same ordering, but in one statement
    // without parts. Only the splitting and merging is under test here, not the conditions.
    SqlFragment plain = SqlFragment{QStringLiteral("SELECT f_no FROM q_process_h"), {}} + b.where +
                        BoardOrdering(r, QStringLiteral("q_process_h"));
    if (limit > 0) plain.sql += main.dialect().limit(limit);
    DbQuery q(main, QStringLiteral("plain"));
    QVERIFY(q.exec(plain.sql, plain.values));
    QStringList wanted;
    while (q.next()) wanted << q.value(0).toString();
    // With very few rows, the right order could come about by chance.
    QVERIFY(wanted.size() > 3);
    QCOMPARE(got, wanted);

    // When the counts are left to the dispatch server, the tally is not filled and there is
    // nothing to compare.
    if (b.serverCounts) return;
    // The pressed buttons have no place in this condition, because the tally covers every status
    // in the range. The closing AND needs a scope that is not empty, which holds for all the data
    // rows.
    const SqlFragment range = SqlFragment{QStringLiteral("f_no < 499999999 AND "), {}} + BoardRangeCondition(r.dates) +
                              QStringLiteral(" AND ") + BuildOrderWhere(scope);
    QCOMPARE(b.tally.total(), countWhere(tdb, QStringLiteral("q_process_h"), range));
  }

  // On SQL Server each part and the merge take their rows with TOP (an ordered derived table needs
  // it), never LIMIT; the parts read without locks. Nothing answers: the statement is read as text.
  void partsOnSqlServer() {
    DbConnection main(QStringLiteral("DRAVDB"));
    DbConnection second(QStringLiteral("DRAVDB_2"));
    PointProfileAtClosedPort(0);
    TDBDriver tds;
    tds.Driver = QStringLiteral("QODBC");
    tds.OdbcDriver = QStringLiteral("FreeTDS");
    // DbDrivers is shared by the whole program, so the entry is set just for SetDBConnection and
    // put back right after it, before the first check that could leave the test early.
    DbDrivers[0] = tds;
    SetDBConnection(0, main);
    DbDrivers[0] = TDBDriver{};
    // The connection keeps the dialect it got when it was set up, even though the driver entry has
    // been reset by now.
    QVERIFY(main.dialect().isSqlServer());

    BoardRequest r = wholeRange(25);
    r.scope = oneScope(4, kOrdersAll, true);
    r.dates = {QStringLiteral("2026-11-27"), QStringLiteral("2026-11-27")};
    // The statement is recorded although nothing answers, so its text can be checked without a
    // server.
    const BoardRefresh b = RefreshOrderBoard(main, second, r, BuildBoardColumns({43}, {60}, {}).selectList);
    const QString sql = b.statements[0].sql;
    QVERIFY(sql.startsWith(QStringLiteral("SELECT TOP 25 c1, c2,")));
    // Four parts are joined by three UNION ALL; the counts below expect the same four parts, each
    // with its own TOP 25 and NOLOCK.
    QCOMPARE(sql.count(QStringLiteral(" UNION ALL ")), 3);
    QCOMPARE(sql.count(QStringLiteral("SELECT * FROM (SELECT TOP 25 ")), 4);
    QCOMPARE(sql.count(QStringLiteral("FROM q_process_h WITH(NOLOCK)")), 4);
    QVERIFY(!sql.contains(QStringLiteral("LIMIT"), Qt::CaseInsensitive));
    QVERIFY(sql.endsWith(QStringLiteral(") u ORDER BY o1 DESC, o2, o3 DESC, o4, o5 DESC, o6, o7 DESC, o8 DESC")));
    // Values are bound by position, so a part repeated without its values would shift all those
    // that follow.
    QCOMPARE(sql.count(QLatin1Char('?')), b.statements[0].values.size());
  }

  void serverCountRequestAndReply() {
    // The digit after "@" selects the kind of count: 0 has no argument, 1 takes the group number
    // passed in, 3 the shown keys joined by commas, and 2 the key of the one company in view.
    QCOMPARE(BoardCountRequest(allScope(0, kOrdersOwn, true), 1), QStringLiteral("@0A;"));
    QCOMPARE(BoardCountRequest(allScope(1, kOrdersOwn, true), 7), QStringLiteral("@1A;7;"));
    QCOMPARE(BoardCountRequest(allScope(3, kOrdersOwn, true), 1), QStringLiteral("@3A;1001100,3002100;"));
    QCOMPARE(BoardCountRequest(oneScope(4, kOrdersOwn, true), 1), QStringLiteral("@2A;3001100;"));

    // Entry 0 is the sum of the first seven fields, 1 + 2 + 3 + 4 + 5 + 6 + 0 = 21, with the
    // unreadable "x" taken as 0. The fields themselves follow from entry 1 on, so the 13th field,
    // 40, is entry 13. The line end must not spoil that last number.
    const BoardServerCounts c = ParseBoardCounts(QStringLiteral("1;2;3;4;5;6;x;10;0;20;30;0;40\r\n"));
    QCOMPARE(c[0], 21);
    QCOMPARE(c[7], 0);
    QCOMPARE(c[13], 40);
    // The six wait counts add up to 10 + 0 + 20 + 30 + 0 + 40 = 100, so each share equals its
    // count. The text does not follow the order of the reply: the last field comes first.
    QCOMPARE(
        BoardWaitShareText(c),
        QStringLiteral(
            "           직권- 40.00 % | SMS- 0.00 % | 자사- 30.00 % | 소그룹- 10.00 % | 그룹- 0.00 % | 공유- 20.00 %"));
    for (const QString &none : {QStringLiteral("@NODATA"), QStringLiteral("  ")})
      QCOMPARE(ParseBoardCounts(none), BoardServerCounts{});
    // All counts are zero here, so the shares must come out as 0.00 without dividing by the zero
    // total.
    QCOMPARE(
        BoardWaitShareText(BoardServerCounts{}),
        QStringLiteral(
            "           직권- 0.00 % | SMS- 0.00 % | 자사- 0.00 % | 소그룹- 0.00 % | 그룹- 0.00 % | 공유- 0.00 %"));
  }

  void orderNumberSearchStopsTheRefresh_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("order number with a letter") << int(kSearchOrderNo) << "12a";
    // An empty number stops the refresh too, whereas a blank customer number is passed over
    // without a message.
    QTest::newRow("today's number empty") << int(kSearchTodayNo) << "";
    QTest::newRow("barcode not a number") << int(kSearchBarcode) << "BC500001";
  }
  void orderNumberSearchStopsTheRefresh() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    DbConnection main(QStringLiteral("DRAVDB"));
    DbConnection second(QStringLiteral("DRAVDB_2"));
    PointProfileAtClosedPort(0);  // nothing may be queried
    SetDBConnection(0, main);
    BoardRequest r = wholeRange(1000);
    r.searches[0] = {kind, text};
    const BoardRefresh b = RefreshOrderBoard(main, second, r, BuildBoardColumns({}, {}, {}).selectList);
    QVERIFY(b.stopped);
    QCOMPARE(b.message, kOrderNoMessage);
    QVERIFY(b.rows.isEmpty());
    // Not even the current table was tried: the search text is checked before any query is sent.
    QVERIFY(!b.read[0]);
  }

  void driverFilterListsTheDriversOrdersOnly() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardRequest r = wholeRange(1000);
    r.dates = {QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27")};
    r.buttons = buttons({kBtnCancelled});  // ignored with the driver filter
    r.payment = 1;
    r.driverFilterNo = 1003;
    const BoardRefresh b = RefreshOrderBoard(main, second, r, BuildBoardColumns({}, {}, {}).selectList);
    // The expected condition has no status, payment or date part. Every current order with 1003 in
    // either field must be listed, although the request presses the cancelled button and sets a
    // payment.
    QCOMPARE(b.rows.size(),
             countLiteral(tdb, QStringLiteral("q_process_h"), QStringLiteral("f_drv_no = 1003 OR f_per_no = 1003")));
    QVERIFY(!b.rows.isEmpty());
  }
};

// None of these tests makes a widget, so a main without a GUI is enough.
DRAV2_TEST_GUILESS_MAIN(TstBoardQuery)
#include "tst_board_query.moc"
