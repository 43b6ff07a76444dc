// The customer settlement's search without the window: the period's checks, which order tables a
// period reads, and against the test database the order copy (which orders, the columns derived
// by company), a work-group manager's narrowed copy giving what the copy as written gives, the
// group list with its filters, and the one transaction of a search (a failed or cancelled build
// keeps the tables before; three failures end it).
#include "accounting/logic/customer_settlement_tables.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "support/settlement_fixture.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const QDate kFeb20(2016, 2, 20), kMar1(2016, 3, 1), kMar10(2016, 3, 10), kMar31(2016, 3, 31);

// The settlement company 1001/100 alone.
SettlementContext Company1001() {
  SettlementContext c;
  c.ComKey = QStringLiteral("1001100");
  c.GrpNoText = QStringLiteral("1");
  c.scope = ScopeExtent{ScopeReach::Keys, 1, {QStringLiteral("1001100")}};
  return c;
}

// The work-group manager 1001's context with entry `view` chosen (0 itself, 1 "--전체--", 3 3001).
SettlementContext GroupManager(int view) {
  const QVector<TCom_Info> list = SettlementCompanyList(1);
  return MakeSettlementContext(SettlementCompanyOf(list, {}, view), CompanyScope::FromCompanies(list, view));
}

QList<int> Column(DbConnection &db, const QString &sql) {
  QList<int> out;
  DbQuery q(db, QStringLiteral("check"));
  if (!q.exec(sql)) return {-1};
  while (q.next()) out << q.value(0).toInt();
  return out;
}

// The rows of a group list as "code name".
QStringList Names(const ListRows &rows) {
  QStringList out;
  for (int i = 0; i < rows.size(); ++i)
    out << rows.text(i, QStringLiteral("f_group_code")) + QLatin1Char(' ') + rows.text(i, QStringLiteral("f_cust_nm"));
  return out;
}

}  // namespace

class TstCustomerSettlementSearch : public QObject {
  Q_OBJECT

 private slots:
  void periodChecks_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("exempt");
    QTest::addColumn<QString>("refusal");
    const QDate d(2026, 1, 1);
    QTest::newRow("start after end") << d.addDays(1) << d << "bgadmin"
                                     << "bgadmin" << kPeriodReversedText;
    QTest::newRow("93 days") << d << d.addDays(93) << "bgadmin"
                             << "" << kPeriodTooLongText;
    QTest::newRow("92 days") << d << d.addDays(92) << "bgadmin"
                             << ""
                             << "";
    QTest::newRow("one day") << d << d << "bgadmin"
                             << ""
                             << "";
    QTest::newRow("exempt user, 93 days") << d << d.addDays(93) << "bgadmin"
                                          << "bgadmin"
                                          << "";
    QTest::newRow("another user, 93 days") << d << d.addDays(93) << "bgorder"
                                           << "bgadmin" << kPeriodTooLongText;
    QTest::newRow("no exempt user, no user ID") << d << d.addDays(93) << ""
                                                << "" << kPeriodTooLongText;
  }
  void periodChecks() {
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QString, user);
    QFETCH(QString, exempt);
    QTEST(CheckSettlementPeriod(start, end, user, exempt), "refusal");
  }

  void archiveChoice_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QList<int>>("tables");
    const QList<int> all{kArchivedOrders, kOlderOrders, kCurrentOrders}, recent{kOlderOrders, kCurrentOrders};
    QTest::newRow("across March 2016") << kFeb20 << kMar10 << all;
    QTest::newRow("March 2016") << kMar1 << kMar31 << recent;
    QTest::newRow("end before March 2016") << QDate(2016, 3, 5) << QDate(2016, 2, 29) << all;
    QTest::newRow("later") << QDate(2026, 1, 1) << QDate(2026, 2, 1) << recent;
  }
  void archiveChoice() {
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QTEST(SettlementOrderTables(start, end), "tables");
  }

  // Completed and settlement-waiting orders with an amount, received or run by the company, in the
  // period; the archive only for a period before March 2016. Group codes of 50 characters fit.
  void orderCopy_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QList<int>>("orders");
    QTest::newRow("2016-02-20..2016-03-10") << kFeb20 << kMar10 << QList<int>{9001, 9002, 9003, 9009, 9010};
    QTest::newRow("2016-03-01..2016-03-31") << kMar1 << kMar31 << QList<int>{9002, 9003, 9008};
  }
  void orderCopy() {
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && SeedCustomerSettlement(tdb));
    // A group code as long as the registers allow fits the tables.
    const QString longCode = QStringLiteral("10-1-1-") + QString(43, QLatin1Char('A'));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_customer SET f_group_code = ? WHERE f_cust_no = 502"), {longCode}));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_hx SET f_cust_group_code = ? WHERE f_no = 9002"), {longCode}));
    QVERIFY(BuildTmpCustomer(tdb.db(), Company1001()));
    QVERIFY(BuildTmpOrder(tdb.db(), Company1001(), start, end, false));
    QTEST(Column(tdb.db(), QStringLiteral("SELECT f_no FROM tmp_order ORDER BY f_no")), "orders");
    QCOMPARE(Column(tdb.db(), QStringLiteral("SELECT f_cust_no FROM tmp_customer ORDER BY f_cust_no")),
             (QList<int>{501, 502, 503, 504, 505, 506}));
    QVERIFY(!tdb.db().inTransaction());
  }

  // The columns the copy derives, by DetailAddressCompanies, in every order table (9001 is an
  // archived order).
  void derivedColumns_data() {
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QStringList>("rack");  // 9001: car name, province, town, done, pickup
    QTest::addColumn<QString>("truck");     // 9002's car name
    QTest::newRow("detail address company")
        << true << QStringList{"오토", "서울", "명동", "2016-02-26 00:20", "역삼동(할증)"} << "1톤";
    QTest::newRow("any other company") << false << QStringList{"오토(짐)", "", "", "00:20", "역삼동(할증)"}
                                       << "1톤카고";
  }
  void derivedColumns() {
    QFETCH(bool, detail);
    QFETCH(QStringList, rack);
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && SeedCustomerSettlement(tdb));
    QVERIFY(BuildTmpOrder(tdb.db(), Company1001(), kFeb20, kMar10, detail));
    DbQuery q(tdb.db(), QStringLiteral("check"));
    QVERIFY(q.exec(QStringLiteral("SELECT f_car_name, f_s_sido, f_e_dong, f_e_time, f_s_pos_drv, f_memo_ext, "
                                  "f_in_date FROM tmp_order WHERE f_no = 9001")) &&
            q.next());
    QCOMPARE((QStringList{q.str("f_car_name"), q.str("f_s_sido"), q.str("f_e_dong"), q.str("f_e_time"),
                          q.str("f_s_pos_drv")}),
             rack);
    QCOMPARE(q.str("f_memo_ext"), QStringLiteral("메모"));
    QCOMPARE(q.str("f_in_date"), QStringLiteral("2016-02-25"));
    QTEST(QueryScalar(tdb.db(), QStringLiteral("check"),
                      QStringLiteral("SELECT f_car_name FROM tmp_order WHERE "
                                     "f_no = 9002"))
              .toString(),
          "truck");
    QCOMPARE(QueryScalar(tdb.db(), QStringLiteral("check"),
                         QStringLiteral("SELECT COUNT(*) FROM tmp_order WHERE f_car_name IS NULL OR f_car_name = ''"))
                 .toInt(),
             0);
  }

  // A work-group manager's copy narrowed to its work group or chosen company shows the groups and
  // totals of the copy as written, which also holds orders of other work groups.
  void groupManagerCopy_data() {
    QTest::addColumn<int>("view");
    QTest::newRow("own company") << 0;
    QTest::newRow("--전체--") << 1;
    QTest::newRow("member 3001") << 3;
  }
  void groupManagerCopy() {
    QFETCH(int, view);
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && SeedCustomerSettlement(tdb));
    const SettlementContext c = GroupManager(view);
    QVERIFY(c.GroupManagerLevel);
    const BoundCondition orders = SettledOrderScope(c, QStringLiteral("aa"));
    const QString totals =
        QStringLiteral(
            "SELECT bb.f_group_code, COUNT(*) AS n, SUM(aa.f_cust_tot_amt) AS amt FROM tmp_order aa JOIN "
            "tmp_customer bb ON bb.f_com_no = aa.f_icom_no AND bb.f_coms_no = aa.f_icoms_no AND "
            "bb.f_cust_no = aa.f_cust_no WHERE %1 GROUP BY bb.f_group_code ORDER BY bb.f_group_code")
            .arg(orders.sql);
    QStringList shown[2];
    int copied[2] = {0, 0};
    for (OrderCopy copy : {OrderCopy::AsWritten, OrderCopy::Narrowed}) {
      CustomerGroupsRequest r{.context = c, .start = kFeb20, .end = kMar10, .filter = {}, .copy = copy};
      const CustomerGroupsResult result = LoadCustomerGroups(tdb.db(), r, {});
      QCOMPARE(result.outcome, CustomerGroupsOutcome::Read);
      QStringList &out = shown[copy == OrderCopy::Narrowed];
      out << Names(result.groups);
      DbQuery q(tdb.db(), QStringLiteral("totals"));
      QVERIFY(q.exec(totals, orders.values));
      while (q.next()) out << QStringLiteral("%1 %2 %3").arg(q.str("f_group_code"), q.str("n"), q.str("amt"));
      copied[copy == OrderCopy::Narrowed] =
          QueryScalar(tdb.db(), QStringLiteral("check"), QStringLiteral("SELECT COUNT(*) FROM tmp_order")).toInt();
    }
    QCOMPARE(shown[1], shown[0]);
    QVERIFY(shown[0].size() > 1);
    // The copy as written holds 9007 of work group 2; the narrowed one never does.
    QVERIFY(copied[1] < copied[0]);
  }

  // Part A lists groups whose manager is among the customers of the same company and branch (not
  // group 40, whose manager is 3001's), part B each customer of a group without manager; "전체"
  // leads unless a close day drops it; typed texts filter literally.
  void groupList_data() {
    QTest::addColumn<bool>("allRow");
    QTest::addColumn<int>("closeDay");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    const QStringList everyone{"10-0-0 한국전자 본사", "20-0-0 O'Neil 무역", "30-0-0 50%할인상사",
                               "30-0-0 50원상사",      "30-0-0 [특송]센터",  "50-0-0 다온 거래처"};
    QTest::newRow("no filter") << false << 0 << "" << everyone;
    QTest::newRow("전체 first") << true << 0 << "" << (QStringList{"00 전체"} + everyone);
    QTest::newRow("전체 and 10일") << true << 2 << "" << QStringList{"10-0-0 한국전자 본사"};
    QTest::newRow("5일") << false << 1 << "" << QStringList{"20-0-0 O'Neil 무역"};
    QTest::newRow("quote") << false << 0 << " O'Neil " << QStringList{"20-0-0 O'Neil 무역"};
    QTest::newRow("percent") << false << 0 << "50%" << QStringList{"30-0-0 50%할인상사"};
    QTest::newRow("bracket") << false << 0 << "[특송" << QStringList{"30-0-0 [특송]센터"};
    QTest::newRow("group code begins") << false << 0 << "10-" << QStringList{"10-0-0 한국전자 본사"};
    QTest::newRow("group name") << false << 0 << "오닐" << QStringList{"20-0-0 O'Neil 무역"};
  }
  void groupList() {
    QFETCH(bool, allRow);
    QFETCH(int, closeDay);
    QFETCH(QString, text);
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && SeedCustomerSettlement(tdb));
    CustomerGroupsRequest r{.context = GroupManager(1), .start = kFeb20, .end = kMar10, .filter = {}};
    r.filter = {.allRow = allRow, .closeDay = closeDay, .text = text};
    const CustomerGroupsResult result = LoadCustomerGroups(tdb.db(), r, {});
    QCOMPARE(result.outcome, CustomerGroupsOutcome::Read);
    QStringList names = Names(result.groups);
    // Rows of one group come in no particular order; the groups in theirs.
    const bool first = allRow && closeDay == 0;
    std::sort(names.begin() + (first ? 1 : 0), names.end());
    QFETCH(QStringList, listed);
    std::sort(listed.begin() + (first ? 1 : 0), listed.end());
    QCOMPARE(names, listed);
    for (int i = 1; i < result.groups.size(); ++i)
      QVERIFY(result.groups.value(i - 1, QStringLiteral("f_group_cd")).toInt() <=
              result.groups.value(i, QStringLiteral("f_group_cd")).toInt());
    for (int i = 0; i < result.groups.size(); ++i)
      if (result.groups.text(i, QStringLiteral("f_cust_nm")) == QStringLiteral("한국전자 본사")) {
        QCOMPARE(result.groups.text(i, QStringLiteral("f_25")), QStringLiteral("신용"));
        QCOMPARE(result.groups.value(i, QStringLiteral("cust_no")).toInt(), 501);
        QCOMPARE(result.groups.text(i, QStringLiteral("f_close_cd")), QStringLiteral("02"));
      }
  }

  // A search is one transaction: a build that fails once is tried again; one that always fails
  // gives up after three attempts and, like a cancelled one, leaves the tables of the search before.
  void failedAndCancelledSearches() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && SeedCustomerSettlement(tdb));
    DbConnection &db = tdb.db();
    CustomerGroupsRequest r{.context = Company1001(), .start = kMar1, .end = kMar31, .filter = {}};
    QCOMPARE(LoadCustomerGroups(db, r, {}).outcome, CustomerGroupsOutcome::Read);
    const QList<int> before{9002, 9003, 9008};
    const QString orders = QStringLiteral("SELECT f_no FROM tmp_order ORDER BY f_no");
    QCOMPARE(Column(db, orders), before);

    // The order copy fails on its first statement reaching the function, once, then always.
    QVERIFY(tdb.exec(QStringLiteral("CREATE SEQUENCE copy_fault")));
    const QString fault = QStringLiteral(
        "CREATE OR REPLACE FUNCTION dbo.fn_f_spec(p_com_no varchar, p_spec varchar) RETURNS varchar "
        "LANGUAGE plpgsql AS $$ BEGIN IF nextval('copy_fault') <= %1 THEN RAISE EXCEPTION 'copy refused'; END IF; "
        "RETURN p_spec; END $$");
    QVERIFY(tdb.exec(fault.arg(1)));
    r.start = kFeb20;
    r.end = kMar10;
    CustomerGroupsResult once = LoadCustomerGroups(db, r, {});
    QCOMPARE(once.outcome, CustomerGroupsOutcome::Read);
    QCOMPARE(once.attempts, 2);
    QCOMPARE(Column(db, orders), (QList<int>{9001, 9002, 9003, 9009, 9010}));

    QVERIFY(tdb.exec(fault.arg(1000)));
    r.start = kMar1;
    r.end = kMar31;
    const CustomerGroupsResult failed = LoadCustomerGroups(db, r, {});
    QCOMPARE(failed.outcome, CustomerGroupsOutcome::BuildFailed);
    QCOMPARE(failed.attempts, 3);
    QVERIFY(failed.groups.isEmpty());
    QVERIFY(!db.inTransaction());
    QCOMPARE(Column(db, orders), (QList<int>{9001, 9002, 9003, 9009, 9010}));

    // Cancelled between two statements of the order copy: the tables before stay.
    QVERIFY(tdb.exec(fault.arg(0)));
    int asked = 0;
    const CustomerGroupsResult cancelled = LoadCustomerGroups(db, r, [&asked] { return ++asked > 5; });
    QCOMPARE(cancelled.outcome, CustomerGroupsOutcome::Cancelled);
    QCOMPARE(cancelled.attempts, 1);
    QCOMPARE(Column(db, orders), (QList<int>{9001, 9002, 9003, 9009, 9010}));
    QCOMPARE(Column(db, QStringLiteral("SELECT COUNT(*) FROM tmp_customer")), QList<int>{6});
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCustomerSettlementSearch)
#include "tst_customer_settlement_search.moc"
