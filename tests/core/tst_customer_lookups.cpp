// Customer and user look-ups: new numbers (also from two workstations at once), free IDs,
// known phone numbers, coupon statistics and document dispatch.
#include "core/db/connection.h"
#include "core/db/query.h"
#include "core/lookups/customer_lookups.h"
#include "core/text/text_helpers.h"
#include "support/test_db.h"

#include <QSet>
#include "support/test_main.h"

#include <QtTest>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

using namespace drav;
using namespace drav::test;
using namespace std::chrono_literals;

namespace {
// Runs work on a thread of its own with a function connection of its own (a connection belongs
// to the thread that opens it).
template <typename Result>
std::future<Result> OnOtherWorkstation(std::function<Result(DbConnection &)> work) {
  // std::launch::async starts the thread at once. With the default policy the work might run only
  // inside get(), on the caller's own thread, and wait_for would answer deferred instead of
  // timeout. The future joins its thread when destroyed, so whatever the work waits for must be
  // released before then.
  return std::async(std::launch::async, [work]() {
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    return work(c);
  });
}
}  // namespace

// Each test builds its own TestDatabase, so numbers taken in one test don't shift those of the
// next, and expected values such as 10008 and 104 rest on its seed data. The TestDatabase is
// declared before the connections, so they are destroyed first. A slot ending in _data supplies
// the rows for the slot of the same name.
class TstCustomerLookups : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives SQL to run first and the results of two calls in a row. The rule covered is the
  // highest known number plus one, but at least 10000.
  void newCustNo_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("no customers at all") << "DELETE FROM q_customer"
                                         << "10000"
                                         << "10001";
    QTest::newRow("highest 10000") << "DELETE FROM q_customer; INSERT INTO q_customer (f_com_no, f_coms_no, f_cust_no) "
                                      "VALUES ('1001', '100', 10000)"
                                   << "10001"
                                   << "10002";
    // The lower bound wins here: 500 is the highest stored number, yet the answer is 10000 and not
    // 501.
    QTest::newRow("only numbers below 10000")
        << "DELETE FROM q_customer; INSERT INTO q_customer (f_com_no, f_coms_no, f_cust_no) VALUES ('1001', '100', 500)"
        << "10000"
        << "10001";
    QTest::newRow("seeded customers") << ""
                                      << "10008"
                                      << "10009";
  }
  void newCustNo() {
    QFETCH(QString, fixture);
    QFETCH(QString, first);
    QFETCH(QString, second);
    TestDatabase tdb;
    // Only a row that carries SQL changes the seeded tables, and it must do so before the first
    // number is asked for.
    if (!fixture.isEmpty()) QVERIFY(tdb.exec(fixture));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(GetNewCustNo(c), first);
    // The number is not handed out again, even before a customer is saved with it.
    QCOMPARE(GetNewCustNo(c), second);
    // The last number handed out is kept on the server, apart from the customer table. No customer
    // was inserted between the two calls, yet svr_get_MAX_CUSTno() reports the second number.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT no FROM svr_get_MAX_CUSTno()")).toString(), second);
  }

  // The next number follows the larger of the last one handed out and the highest one stored.
  // 10008 was handed out, then a customer is stored directly with 10020, so the next is 10021 and
  // not 10009.
  void newCustNoCountsCustomersSavedWithNumbersOfTheirOwn() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(GetNewCustNo(c), QStringLiteral("10008"));
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_customer (f_com_no, f_coms_no, f_cust_no) VALUES ('1001', '100', 10020)")));
    QCOMPARE(GetNewCustNo(c), QStringLiteral("10021"));
  }

  // Customers saved from several workstations at once: no number is handed out twice.
  void concurrentSavesGetDistinctNumbers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    constexpr int kWorkstations = 4;
    constexpr int kCalls = 25;
    // Copied once on the main thread. The workers only read it, and it outlives them because they
    // are joined before the function returns.
    const ConnectionTarget target = tdb.target();
    // Sized before the threads start, so the vector never reallocates under them. Each worker
    // appends only to its own list, numbers[w], which is why no lock is needed.
    std::vector<QStringList> numbers(kWorkstations);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkstations; ++w)
      workers.emplace_back([&, w] {
        // Constructed inside the thread that uses it. It is given the target directly rather than
        // through SetDBConnection as in the other tests.
        DbConnection c(QStringLiteral("DRAVDB_Func"));
        c.configure(0, target);
        for (int i = 0; i < kCalls; ++i) numbers[w] << GetNewCustNo(c);
      });
    // Join before the first check. A failed QVERIFY returns from the function, and destroying a
    // std::thread that is still joinable ends the whole program.
    for (std::thread &t : workers) t.join();
    QSet<int> distinct;
    for (const QStringList &taken : numbers)
      for (const QString &n : taken) {
        // GetNewCustNo answers an empty string on a database error. toInt() turns that into 0, so
        // a failed call is caught here and isn't counted as a number.
        QVERIFY2(n.toInt() >= 10000, qPrintable(n));
        distinct.insert(n.toInt());
      }
    // Duplicates collapse in the set, so it reaches 4 * 25 = 100 entries only if no two calls got
    // the same number.
    QCOMPARE(distinct.size(), kWorkstations * kCalls);
  }

  void newUserNo_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("userNo");
    // Clears company 3001 so that the inserted users alone decide its highest number. The last row
    // runs it as well but asks for company 1001, whose seeded users it leaves alone.
    const QString reset = QStringLiteral("DELETE FROM q_user WHERE f_com_no = '3001';");
    // Going from 99 to 100 adds a digit. The next row then checks that 100 counts as higher than
    // 99, which a comparison as text would get wrong.
    QTest::newRow("highest 99")
        << reset + "INSERT INTO q_user (f_com_no, f_coms_no, f_user_no) VALUES ('3001', '100', '99')"
        << "3001"
        << "100";
    QTest::newRow("highest 100")
        << reset + "INSERT INTO q_user (f_com_no, f_coms_no, f_user_no) VALUES ('3001', '100', '100')"
        << "3001"
        << "101";
    QTest::newRow("no users") << reset << "3001"
                              << "100";
    // As text, 99 would sort above 1000. Compared as numbers, and with A77 left out, the highest
    // is 1000 and the answer 1001.
    QTest::newRow("compared as numbers, non-numeric ignored")
        << reset +
               "INSERT INTO q_user (f_com_no, f_coms_no, f_user_no) VALUES"
               " ('3001', '100', '99'), ('3001', '100', '1000'), ('3001', '100', 'A77')"
        << "3001"
        << "1001";
    QTest::newRow("per company: seeded 1001/100 has 100..103") << reset << "1001"
                                                               << "104";
  }
  void newUserNo() {
    QFETCH(QString, fixture);
    QFETCH(QString, com);
    QFETCH(QString, userNo);
    TestDatabase tdb;
    QVERIFY(tdb.exec(fixture));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    // Preset to a value that is no number, so a call that fails to write its result can't pass
    // unnoticed.
    QString out = QStringLiteral("before");
    GetNewUserNo(c, com, QStringLiteral("100"), out);
    QCOMPARE(out, userNo);
    // No user was saved after the first call, yet the number moves on by one, for example from 104
    // to 105. User numbers, like customer numbers, are used up when handed out.
    GetNewUserNo(c, com, QStringLiteral("100"), out);
    QCOMPARE(out, QString::number(userNo.toInt() + 1));
  }

  // The two functions report failure differently. GetNewCustNo returns an empty string, while
  // GetNewUserNo returns nothing and leaves the caller's variable as it was, so a caller must
  // preset that variable to recognise a failure.
  void numbersOnADatabaseError() {
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(!SetDBConnection(0, c));
    QCOMPARE(GetNewCustNo(c), QString());
    QString userNo = QStringLiteral("before");
    GetNewUserNo(c, QStringLiteral("1001"), QStringLiteral("100"), userNo);
    QCOMPARE(userNo, QStringLiteral("before"));
  }

  // One workstation takes a number inside a transaction it has not committed yet; another asks
  // meanwhile. The second waits for the first and gets the next number.
  void secondWorkstationWaitsForTheFirst() {
    TestDatabase tdb;
    DbConnection a(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, a));
    // The transaction keeps what the number functions lock held until the commit below. Without it
    // each call would commit by itself, and the other workstations would have nothing to wait for.
    QVERIFY(a.database().transaction());
    QCOMPARE(GetNewCustNo(a), QStringLiteral("10008"));
    QString userA;
    GetNewUserNo(a, QStringLiteral("1001"), QStringLiteral("100"), userA);
    QCOMPARE(userA, QStringLiteral("104"));

    auto custB = OnOtherWorkstation<QString>([](DbConnection &c) { return GetNewCustNo(c); });
    auto userB = OnOtherWorkstation<QString>([](DbConnection &c) {
      QString n;
      GetNewUserNo(c, QStringLiteral("1001"), QStringLiteral("100"), n);
      return n;
    });
    // Should a check below fail, end the first transaction before the waiting threads are joined.
    struct EndFirst {
      DbConnection &c;
      // Closing the connection ends its open transaction, which lets the waiting calls go on.
      // endFirst is declared after custB and userB and so is destroyed before them. In the other
      // order, their destructors would join threads still waiting for this transaction. After a
      // normal run the commit has already happened and this only closes the connection.
      ~EndFirst() { c.close(); }
    } endFirst{a};
    // No answer within 400 ms is taken as proof of waiting. The user number was requested at
    // almost the same time and has had those 400 ms too, so the next line needs no further wait.
    QCOMPARE(custB.wait_for(400ms), std::future_status::timeout);
    QCOMPARE(userB.wait_for(0ms), std::future_status::timeout);
    // A user number of another company does not wait.
    auto otherCompany = OnOtherWorkstation<QString>([](DbConnection &c) {
      QString n;
      GetNewUserNo(c, QStringLiteral("3001"), QStringLiteral("100"), n);
      return n;
    });
    // The first transaction is still open here, so an answer shows that the wait for user numbers
    // applies per company. Ten seconds is only an upper limit; wait_for returns as soon as the
    // result is there.
    QCOMPARE(otherCompany.wait_for(10s), std::future_status::ready);
    QCOMPARE(otherCompany.get(), QStringLiteral("101"));

    // The commit releases both waiting calls. They continue from the committed values: 10008 is
    // followed by 10009, and 104 by 105.
    QVERIFY(a.database().commit());
    QCOMPARE(custB.get(), QStringLiteral("10009"));
    QCOMPARE(userB.get(), QStringLiteral("105"));
  }

  void twoWorkstationsAskingTogetherNeverShareANumber() {
    TestDatabase tdb;
    constexpr int kEach = 25;
    // Takes both kinds of number in turn on one connection. The U prefix keeps user numbers
    // distinct from customer numbers, since both go into the same list. kEach is a compile-time
    // constant, so the lambda can use it without a capture.
    const auto take = [](DbConnection &c) {
      QStringList numbers;
      for (int i = 0; i < kEach; ++i) {
        numbers << GetNewCustNo(c);
        QString user;
        GetNewUserNo(c, QStringLiteral("1001"), QStringLiteral("100"), user);
        numbers << QStringLiteral("U") + user;
      }
      return numbers;
    };
    auto first = OnOtherWorkstation<QStringList>(take);
    auto second = OnOtherWorkstation<QStringList>(take);
    const QStringList all = first.get() + second.get();

    // Two workstations with 25 rounds each must use up exactly 10008 to 10057 and U104 to U153, so
    // gaps count as errors as well as duplicates.
    QSet<QString> expected;
    for (int i = 0; i < 2 * kEach; ++i) {
      expected << QString::number(10008 + i);
      expected << QStringLiteral("U%1").arg(104 + i);
    }
    // The list has 100 entries and the expected set 100 different values. Equal sets therefore
    // mean that each number was taken exactly once.
    QCOMPARE(all.size(), 4 * kEach);
    QCOMPARE(QSet<QString>(all.begin(), all.end()), expected);
  }

  // The own column is the number of the customer being edited, or 0 for one not saved yet. An ID
  // counts as taken only if a different customer of the same company has it, so 10001 is free for
  // customer 10001 but not for 10003.
  void custIdFree_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("com");
    QTest::addColumn<int>("own");
    QTest::addColumn<bool>("free");
    QTest::newRow("used by another customer") << "10001"
                                              << "1001" << 10003 << false;
    QTest::newRow("used by the customer itself") << "10001"
                                                 << "1001" << 10001 << true;
    QTest::newRow("new customer") << "10001"
                                  << "1001" << 0 << false;
    QTest::newRow("other company") << "10001"
                                   << "3001" << 0 << true;
    QTest::newRow("unused") << "kim01"
                            << "1001" << 0 << true;
    // The quotes belong to the ID being looked for. No customer has that ID, so it is free; if the
    // text became part of the condition, it would match existing rows and the answer would be
    // false.
    QTest::newRow("quote taken as text") << "x' OR '1'='1"
                                         << "1001" << 0 << true;
  }
  void custIdFree() {
    QFETCH(QString, id);
    QFETCH(QString, com);
    QFETCH(int, own);
    QFETCH(bool, free);
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(IsCustIdFree(c, id, com, QStringLiteral("100"), own), free);
  }

  void blankCustIdIsFreeWithoutAQuery() {
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(!SetDBConnection(0, c));
    // Three spaces count as blank, just like an empty string. The connection is down, so a true
    // answer can't come from a query.
    QVERIFY(IsCustIdFree(c, QStringLiteral("   "), QStringLiteral("1001"), QStringLiteral("100"), 0));
    QVERIFY(IsCustIdFree(c, QString(), QStringLiteral("1001"), QStringLiteral("100"), 0));
    // A query that fails answers not free.
    QVERIFY(!IsCustIdFree(c, QStringLiteral("kim01"), QStringLiteral("1001"), QStringLiteral("100"), 0));
  }

  // Only a customer's additional numbers count, and company, customer and number must all match.
  // The main number answers false, so a caller that wants to know about any number of the customer
  // has to check that one separately.
  void telHistory_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<int>("cust");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("known");
    QTest::newRow("extra number of the customer") << "1001" << 10001 << "02-555-0102" << true;
    QTest::newRow("main number is not an extra one") << "1001" << 10001 << "02-555-0101" << false;
    QTest::newRow("another customer's number") << "1001" << 10003 << "02-555-0102" << false;
    QTest::newRow("other company") << "3001" << 10001 << "02-555-0102" << false;
    // Hyphens are not removed before comparing, so 025550102 doesn't find 02-555-0102. Callers
    // must pass the number in the form in which it was stored.
    QTest::newRow("compared as written") << "1001" << 10001 << "025550102" << false;
  }
  void telHistory() {
    QFETCH(QString, com);
    QFETCH(int, cust);
    QFETCH(QString, phone);
    QFETCH(bool, known);
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(HasTelHistory(c, com, QStringLiteral("100"), cust, phone), known);
  }

  // Scope 0 selects by customer, 1 by group code and 2 by group number; the group text matters
  // only for 1 and 2. Pay kind 0 takes all orders, 1 those with payment 01 or 03, and 2 those with
  // 00 or 02. The expected figures come from insertCouponOrders: orders 1, 2 and 7 give 20000 +
  // 15000 + 8000 = 43000.
  void couponOrderStats_data() {
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("payKind");
    QTest::addColumn<int>("minNet");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("amount");
    QTest::newRow("customer") << 0 << "" << 0 << 0 << "2026-11-01" << 3 << qint64(43000);
    // Order 2 has 15000 - 5000 = 10000 net and still counts, so the minimum is inclusive, while
    // order 7 with 8000 drops out. The extra payment matters only for this test and isn't taken
    // off the sum: 20000 + 15000 = 35000.
    QTest::newRow("customer, net of extra payment") << 0 << "" << 0 << 10000 << "2026-11-01" << 2 << qint64(35000);
    QTest::newRow("customer, credit kinds") << 0 << "" << 1 << 0 << "2026-11-01" << 1 << qint64(20000);
    QTest::newRow("customer, cash kinds") << 0 << "" << 2 << 0 << "2026-11-01" << 2 << qint64(23000);
    QTest::newRow("from-date trimmed") << 0 << "" << 0 << 0 << " 2026-11-15 " << 1 << qint64(8000);
    QTest::newRow("group code") << 1 << "G001" << 0 << 0 << "2026-11-01" << 3 << qint64(43000);
    // The call still passes customer 10001, but the result is order 6 of customer 10002. With a
    // group scope the customer number doesn't narrow the search.
    QTest::newRow("other group code") << 1 << "G002" << 0 << 0 << "2026-11-01" << 1 << qint64(12000);
    QTest::newRow("group number") << 2 << "1" << 0 << 0 << "2026-11-01" << 4 << qint64(55000);
    QTest::newRow("group number, credit kinds") << 2 << "1" << 1 << 0 << "2026-11-01" << 2 << qint64(32000);
    // Finding no orders is a success with zero count and zero amount, unlike the failures tested
    // below.
    QTest::newRow("nothing") << 0 << "" << 0 << 0 << "2027-01-01" << 0 << qint64(0);
  }
  void couponOrderStats() {
    QFETCH(int, scope);
    QFETCH(QString, group);
    QFETCH(int, payKind);
    QFETCH(int, minNet);
    QFETCH(QString, from);
    QFETCH(int, count);
    QFETCH(qint64, amount);
    TestDatabase tdb;
    QVERIFY(insertCouponOrders(tdb));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    int n = -1;
    qint64 sum = -1;
    QVERIFY(GetCouponOrderStats(c, 10001, minNet, payKind, scope, group, from, n, sum));
    QCOMPARE(n, count);
    QCOMPARE(sum, amount);
  }

  void couponOrderStatsFailures() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    int n = -1;
    qint64 sum = -1;
    // Scope 2 needs a number, so G001 fails even though the connection is open. Both outputs are
    // set to 0 on failure, the same values as for no orders, so only the return value tells the
    // two apart.
    QVERIFY(!GetCouponOrderStats(c, 10001, 0, 0, 2, QStringLiteral("G001"), QStringLiteral("2026-11-01"), n, sum));
    QCOMPARE(n, 0);
    QCOMPARE(sum, qint64(0));

    PointProfileAtClosedPort(0);
    DbConnection down(QStringLiteral("DRAVDB_Func"));
    QVERIFY(!SetDBConnection(0, down));
    n = -1;
    sum = -1;
    QVERIFY(!GetCouponOrderStats(down, 10001, 0, 0, 0, QString(), QStringLiteral("2026-11-01"), n, sum));
    QCOMPARE(n, 0);
    QCOMPARE(sum, qint64(0));
  }

  void docDispatchCompany() {
    TestDatabase tdb;
    // 신속퀵 (3002/100) sends its calls to the call centre 2001/100.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_MunseoSubal = '01', f_MunseoSubal_cd = 'DOC1'"
                                " WHERE f_com_no = '3002'")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    // The search starts from the call centre and the document code, and returns the company that
    // sends its calls there. The checks below change one condition at a time, and each alone must
    // leave the result empty.
    TDocDispatchCompany found =
        FindDocDispatchCompany(c, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("DOC1"));
    QCOMPARE(found.ComNo, QStringLiteral("3002"));
    QCOMPARE(found.ComsNo, QStringLiteral("100"));
    QCOMPARE(found.ComNm, QStringLiteral("신속퀵"));

    QVERIFY(FindDocDispatchCompany(c, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("DOC2"))
                .ComNo.isEmpty());
    QVERIFY(FindDocDispatchCompany(c, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("DOC1"))
                .ComNo.isEmpty());
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_call_Xfer_YN = '00' WHERE f_com_no = '3002'")));
    QVERIFY(FindDocDispatchCompany(c, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("DOC1"))
                .ComNo.isEmpty());
    // Sets the transfer flag back to 01 so that only the status 00 can explain the empty result.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_call_Xfer_YN = '01', f_stat = '00' WHERE f_com_no = '3002'")));
    QVERIFY(FindDocDispatchCompany(c, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("DOC1"))
                .ComNo.isEmpty());
  }

  void docDispatchCustNo() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(GetDocDispatchCustNo(c, QStringLiteral("1001"), QStringLiteral("100")), QStringLiteral("10005"));
    // A company without such a customer gives an empty string, not an error.
    QCOMPARE(GetDocDispatchCustNo(c, QStringLiteral("3001"), QStringLiteral("100")), QString());
  }

  // The demo customers carry the search keys the client would have written.
  void seededSearchKeysFollowTheTextRules() {
    TestDatabase tdb;
    DbQuery q(tdb.db(), QStringLiteral("check"));
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM q_customer ORDER BY f_cust_no")));
    int rows = 0;
    while (q.next()) {
      ++rows;
      const QString no = q.str(QStringLiteral("f_cust_no"));
      const NameSearchKeys names = MakeNameSearchKeys(q.str(QStringLiteral("f_cust_nm")));
      // The columns count from 1 and the array from 0, so f_cust_nm_1 is compared with names[0]
      // and f_cust_nm_9 with names[8].
      for (int i = 0; i < 9; ++i) QCOMPARE(q.str(QStringLiteral("f_cust_nm_%1").arg(i + 1)), names[i]);
      const PartSearchKeys parts = MakePartSearchKeys(q.str(QStringLiteral("f_cust_part")));
      for (int i = 0; i < 4; ++i) QCOMPARE(q.str(QStringLiteral("f_cust_part_%1").arg(i + 1)), parts[i]);
      QCOMPARE(q.str(QStringLiteral("f_cust_name_1")), DropFirstChar(q.str(QStringLiteral("f_cust_name"))));
      const PhoneSearchKeys tel = SplitPhoneSearchKeys(q.str(QStringLiteral("f_cust_tel")));
      QCOMPARE(q.str(QStringLiteral("f_cust_tel_1")), tel.key1);
      QCOMPARE(q.str(QStringLiteral("f_cust_tel_2")), tel.key2);
      const PhoneSearchKeys hp = SplitPhoneSearchKeys(q.str(QStringLiteral("f_cust_hp")));
      QCOMPARE(q.str(QStringLiteral("f_cust_hp_1")), hp.key1);
      QCOMPARE(q.str(QStringLiteral("f_cust_hp_2")), hp.key2);
      // Seeded customers use their number as their ID. The rows of custIdFree_data depend on this
      // when they look for the ID 10001.
      QCOMPARE(q.str(QStringLiteral("f_cust_ID")), no);
    }
    // Without this an empty customer table would pass, because none of the checks in the loop
    // would run.
    QVERIFY(rows >= 7);
    QVERIFY(q.exec(QStringLiteral("SELECT f_tel, f_tel_1, f_tel_2 FROM q_tel_h")));
    while (q.next()) {
      const PhoneSearchKeys keys = SplitPhoneSearchKeys(q.str(QStringLiteral("f_tel")));
      QCOMPARE(q.str(QStringLiteral("f_tel_1")), keys.key1);
      QCOMPARE(q.str(QStringLiteral("f_tel_2")), keys.key2);
    }
    // The masters of the seeded customer groups are there.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT count(*) FROM q_group g JOIN q_customer c ON c.f_cust_no = g.f_mst_no"
                                       " AND c.f_cust_nm = g.f_mst_nm AND c.f_group_code = g.f_group_code"))
                 .toInt(),
             2);
  }

 private:
  // Completed orders of customer 10001 (group 1, "G001") and 10002 (group 1, "G002") in the older
  // orders table, plus rows that must not count; and one current order, which never counts.
  static bool insertCouponOrders(TestDatabase &tdb) {
    struct Row {
      int no, cust;
      const char *status, *date;
      int tot, exPay, custTot;
      const char *coupon, *payment, *groupCode;
    };
    const Row rows[] = {
        {1, 10001, "03", "2026-11-02", 20000, 0, 20000, "00", "01", "G001"},
        {2, 10001, "03", "2026-11-10", 15000, 5000, 15000, "00", "00", "G001"},
        {3, 10001, "03", "2026-11-12", 30000, 0, 30000, "01", "01", "G001"},  // coupon already given
        {4, 10001, "04", "2026-11-12", 30000, 0, 30000, "00", "01", "G001"},  // cancelled
        {5, 10001, "03", "2026-10-31", 25000, 0, 25000, "00", "01", "G001"},  // before the period
        {6, 10002, "03", "2026-11-15", 12000, 0, 12000, "00", "03", "G002"},
        {7, 10001, "03", "2026-11-20", 8000, 0, 8000, "00", "02", "G001"},
    };
    // Used for both order tables, which therefore need the same column names. Company and group
    // number are fixed, leaving ten placeholders; the value lists below must keep their order.
    const QString columns = QStringLiteral(
        "(f_no, f_icom_no, f_icoms_no, f_cust_no, f_status, f_in_date, f_tot_amt, f_ex_pay, f_cust_tot_amt,"
        " f_coupon_check, f_payment, f_cust_group_cd, f_cust_group_code) VALUES (?, '1001', '100', ?, ?, ?, ?, ?, ?, "
        "?, ?, 1, ?)");
    for (const Row &r : rows) {
      if (!tdb.exec(QStringLiteral("INSERT INTO q_process_hx ") + columns,
                    {r.no, r.cust, QString::fromUtf8(r.status), QString::fromUtf8(r.date), r.tot, r.exPay, r.custTot,
                     QString::fromUtf8(r.coupon), QString::fromUtf8(r.payment), QString::fromUtf8(r.groupCode)}))
        return false;
    }
    // This order is completed, in the period and without a coupon, so only its table keeps it out.
    // If it were counted, the customer's total would be 93000 instead of 43000.
    return tdb.exec(QStringLiteral("INSERT INTO q_process_h ") + columns,
                    {8, 10001, QStringLiteral("03"), QStringLiteral("2026-11-21"), 50000, 0, 50000,
                     QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("G001")});
  }
};

DRAV2_TEST_MAIN(TstCustomerLookups)
#include "tst_customer_lookups.moc"
