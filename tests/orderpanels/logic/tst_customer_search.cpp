// The customer panel's search against the seeded test database (1001/100: 한국전자 10001 with the
// extra phones 02-555-0102 and -0103, 한국전자연구소 10002, 강남치과의원 10003, ...; 다온상사 10006
// of 3001 with the extra phone 02-2222-3002), with a few customers of its own per case.
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "orderpanels/logic/customer_search.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A manual search as company 1001/100; callerNumber() adds the caller fields on top. Customers of
// 3001 must therefore stay out of the results.
CustomerSearchRequest request(const QString &t1, const QString &t2 = {}) {
  CustomerSearchRequest r;
  r.grpNo = 1;
  r.comNo = QStringLiteral("1001");
  r.comsNo = QStringLiteral("100");
  r.text1 = t1;
  r.text2 = t2;
  return r;
}

// Sorting leaves the order of the rows untested, but duplicates are kept: a customer found twice
// would give {10003, 10003, 10004} and fail against {10003, 10004}.
QList<int> numbers(const CustomerSearchResult &r) {
  QList<int> n;
  for (const OrderRecord &row : r.rows) n << row.toInt(QStringLiteral("f_cust_no"));
  std::sort(n.begin(), n.end());
  return n;
}

// Name and ID are bound as values, so a name such as O'Brien needs no escaping here. The customer
// gets no phone or user, so only the ID, number and name can find it.
bool addCustomer(TestDatabase &tdb, int no, const QString &id, const QString &name) {
  return tdb.exec(
      QStringLiteral("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID, f_cust_nm)"
                     " VALUES (1, '1001', '100', ?, ?, ?)"),
      {no, id, name});
}

}  // namespace

class TestCustomerSearch : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and every data row. The application context is
  // shared, so without the reset the code table filled by listRowsCarryThePaymentName() would stay
  // for later tests.
  void init() { App().reset(); }

  void callerNumber_data() {
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("telephone") << "02-555-0101" << QList<int>{10001};
    QTest::newRow("mobile") << "010-3100-0101" << QList<int>{10001};
    QTest::newRow("extra phone") << "02-555-0103" << QList<int>{10001};
    QTest::newRow("extra phone of another company") << "02-2222-3002" << QList<int>{};
    QTest::newRow("unknown") << "02-9999-0000" << QList<int>{};
    QTest::newRow("digits only are not the number as delivered") << "025550101" << QList<int>{};
    // 02-3453-2875 is 강남치과의원's telephone, also on its own extra phones, an extra phone of
    // 서초법무법인 and one filed under the company for 다온상사, a customer of another company.
    QTest::newRow("phone and extra phones: each own customer once") << "02-3453-2875" << QList<int>{10003, 10004};
  }
  // The three extra phones are inserted for every data row, not only the last; the other rows ask
  // for different numbers and are not affected.
  void callerNumber() {
    QFETCH(QString, caller);
    QFETCH(QList<int>, found);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    for (int custNo : {10003, 10004, 10006})
      QVERIFY(
          tdb.exec("INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_tel) "
                   "VALUES (1, '1001', '100', ?, '02-3453-2875')",
                   {custNo}));
    CustomerSearchRequest r = request(caller);
    r.callerNo = caller;
    r.callerSearch = true;
    const CustomerSearchResult res = SearchCustomers(tdb.db(), r);
    QVERIFY(res.ok);
    QCOMPARE(numbers(res), found);
    // After a call an empty result leads to the first search box, without the new-customer prompt
    // that a manual search can give.
    QCOMPARE(FocusAfterCallSearch(static_cast<int>(res.rows.size())),
             found.isEmpty() ? SearchFocus::Search1 : SearchFocus::List);
  }

  void manual_data() {
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("found");
    // The leading dash selects the ID search and is not part of the text. Only beginnings match:
    // abc1 and abcd are found, xabc of 20003 is not.
    QTest::newRow("IDs beginning with abc") << "-abc"
                                            << "" << int(CustomerSearchKind::Id) << QList<int>{20001, 20002};
    QTest::newRow("phone with dashes") << "010-3100-0101"
                                       << "" << int(CustomerSearchKind::Phone) << QList<int>{10001};
    // A single syllable turns the phone number of the row above into a name.
    QTest::newRow("phone and a syllable: a name") << "010-3100-0101가"
                                                  << "" << int(CustomerSearchKind::Name) << QList<int>{};
    QTest::newRow("extra phone of the company") << "02-555-0102"
                                                << "" << int(CustomerSearchKind::Phone) << QList<int>{10001};
    // Digits alone are classified as a phone, yet that search also finds the customer by number.
    QTest::newRow("customer number") << "10003"
                                     << "" << int(CustomerSearchKind::Phone) << QList<int>{10003};
    QTest::newRow("name contains") << "전자"
                                   << "" << int(CustomerSearchKind::Name) << QList<int>{10001, 10002};
    // The first text alone finds 10001 and 10002; the second box narrows this to 10002, here by
    // the user and in the next row by the department.
    QTest::newRow("name and user") << "전자"
                                   << "이서" << int(CustomerSearchKind::Name) << QList<int>{10002};
    QTest::newRow("name and department") << "전자"
                                         << "기획" << int(CustomerSearchKind::Name) << QList<int>{10002};
    QTest::newRow("apostrophe") << "O'Brien"
                                << "" << int(CustomerSearchKind::Name) << QList<int>{20004};
    // The text stays one value to look for, and no name contains it. Were its quotes to end the
    // value, the comparison '1'='1' would be true for every customer.
    QTest::newRow("a quote cannot leave its value") << "x' OR '1'='1"
                                                    << "" << int(CustomerSearchKind::Name) << QList<int>{};
    // With the first box empty the kind is All, and the second text filters by itself.
    QTest::newRow("second box alone") << ""
                                      << "김민" << int(CustomerSearchKind::All) << QList<int>{10001};
  }
  void manual() {
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(int, kind);
    QFETCH(QList<int>, found);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(addCustomer(tdb, 20001, QStringLiteral("abc1"), QStringLiteral("가나상사")));
    QVERIFY(addCustomer(tdb, 20002, QStringLiteral("abcd"), QStringLiteral("다라상사")));
    QVERIFY(addCustomer(tdb, 20003, QStringLiteral("xabc"), QStringLiteral("마바상사")));
    QVERIFY(addCustomer(tdb, 20004, QStringLiteral("ob"), QStringLiteral("O'Brien 무역")));
    // The kind is checked apart from the rows because some cases expect no rows: for
    // "010-3100-0101가" an empty result alone would not show that it was searched as a name. Only
    // the first text decides the kind.
    QCOMPARE(int(ClassifySearchText(t1)), kind);
    const CustomerSearchResult res = SearchCustomers(tdb.db(), request(t1, t2));
    QVERIFY(res.ok);
    QCOMPARE(numbers(res), found);
  }

  void listRowsCarryThePaymentName() {
    TestDatabase tdb;
    // Table 25 needs a list of at least 26 entries; indexing it in an empty list would be out of
    // range.
    App().CodeArrays.resize(26);
    TCodeEntry credit;
    credit.Code = QStringLiteral("01");
    credit.Name = QStringLiteral("신용");
    App().CodeArrays[25] = {credit};
    // The full name finds one customer, where "한국전자" would find two.
    const CustomerSearchResult res = SearchCustomers(tdb.db(), request(QStringLiteral("한국전자연구소")));
    // QCOMPARE leaves the test when it fails, so rows[0] is not read from an empty result.
    QCOMPARE(res.rows.size(), 1);
    QCOMPARE(res.rows[0].str(QStringLiteral("f_25")), QStringLiteral("신용"));
  }

  void start_data() {
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<int>("start");
    QTest::newRow("one Latin letter") << "a"
                                      << "" << int(SearchStart::TooShort);
    QTest::newRow("one letter in the second box") << ""
                                                  << "b" << int(SearchStart::TooShort);
    // One character like "a" above, but a Hangul syllable is enough to search by.
    QTest::newRow("one Hangul syllable") << "가"
                                         << "" << int(SearchStart::Run);
    QTest::newRow("two letters") << "ab"
                                 << "" << int(SearchStart::Run);
    // Blanks do not count as text: two of them are Empty, while two letters run.
    QTest::newRow("two blanks") << "  "
                                << "" << int(SearchStart::Empty);
  }
  void start() {
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(int, start);
    QCOMPARE(int(CheckSearchStart(t1, t2)), start);
  }

  void focus_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("text2");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("focus");
    // Five rows are the last count that moves the focus into the list; from six on it goes to the
    // second box for narrowing.
    QTest::newRow("five rows") << true << 5 << false << 0 << int(SearchFocus::List);
    QTest::newRow("six rows") << true << 6 << false << 0 << int(SearchFocus::Search2);
    QTest::newRow("none for a call") << true << 0 << false << 0 << int(SearchFocus::NewCustomerPrompt);
    QTest::newRow("none for the orderer") << true << 0 << false << 1 << int(SearchFocus::NewCustomerPrompt);
    // Targets 0 and 1 offer a new customer when nothing is found; target 2 goes back to the first
    // box.
    QTest::newRow("none for the start block") << true << 0 << false << 2 << int(SearchFocus::Search1);
    // A filled second box takes precedence over the prompt: target 0 without it gives
    // NewCustomerPrompt.
    QTest::newRow("none with a second box") << true << 0 << true << 0 << int(SearchFocus::Search2);
    // A failed search also has no rows, but that does not show that the customer is unknown.
    QTest::newRow("database error: no prompt") << false << 0 << false << 0 << int(SearchFocus::Search1);
  }
  void focus() {
    QFETCH(bool, ok);
    QFETCH(int, rows);
    QFETCH(bool, text2);
    QFETCH(int, target);
    QFETCH(int, focus);
    QCOMPARE(int(FocusAfterManualSearch(ok, rows, text2, target)), focus);
  }
};

DRAV2_TEST_GUILESS_MAIN(TestCustomerSearch)
#include "tst_customer_search.moc"
