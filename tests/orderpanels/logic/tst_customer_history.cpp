// The customer order history: which orders the list reads (current of any date, older of the
// period, the group, the filters, a column search taken literally) and the menu's rule by row.
#include "core/db/query.h"
#include "orderpanels/logic/customer_history.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The orders differ in what the tests filter on: 800003 belongs to the other customer of group 12,
// 800004 to receiving company 3001, 800002 carries B and a literal percent sign, and 700001 has
// the same text without the sign. The && chain stops at the first insert that fails, and the
// caller then gets false.
bool seed(TestDatabase &tdb) {
  // Both order tables take these ten columns, so the value rows below must keep this order.
  const QString cols = QStringLiteral(
      " (f_no, f_icom_no, f_icoms_no, f_cust_no, f_status, f_in_date, f_s_pos_drv, f_ord_PDA, f_box, f_k_cd)");
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_group_cd)"
             " VALUES (1, '1001', '100', 70001, '그룹사', 12), (1, '1001', '100', 70002, '그룹사2', 12)")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_process_h") + cols +
                  QStringLiteral(" VALUES"
                                 " (800001, '1001', '100', 70001, '00', '2026-11-01', '역삼동', 'A', '01', '00'),"
                                 " (800002, '1001', '100', 70001, '03', '2026-12-15', '50% 할인', 'B', '01', '00'),"
                                 " (800003, '1001', '100', 70002, '03', '2026-12-15', '명동', 'A', '01', '00'),"
                                 " (800004, '3001', '100', 70001, '03', '2026-12-15', '명동', 'A', '01', '00')")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_process_hx") + cols +
                  QStringLiteral(" VALUES"
                                 " (700001, '1001', '100', 70001, '03', '2026-12-15', '50 할인', 'A', '01', '00'),"
                                 " (700002, '1001', '100', 70001, '03', '2026-12-01', '역삼동', 'A', '01', '00')"));
}

// Returns the order numbers in the order read, so the tests check the sorting too. An order of the
// older table is negated: 700001 with f_DBKnd 1 becomes -700001. A statement that fails gives
// {-1}, which matches no expected list, where an empty list could pass for "no orders".
QList<int> listed(TestDatabase &tdb, const CustomerHistoryRequest &r) {
  const CustomerHistorySql q = CustomerHistoryQuery(r, tdb.db().dialect());
  DbQuery query(tdb.db(), QStringLiteral("test"));
  QList<int> out;
  if (!query.exec(q.sql, q.values)) {
    qWarning() << query.errorText();
    return {-1};
  }
  while (query.next()) out << query.toInt(QStringLiteral("f_no")) * (query.toInt(QStringLiteral("f_DBKnd")) ? -1 : 1);
  return out;
}

}  // namespace

class TstCustomerHistory : public QObject {
  Q_OBJECT
 private slots:
  // One request is changed step by step, so an expectation holds only with what the earlier steps
  // left in it. The expected lists put current orders before older ones and, within each, the
  // higher number first. 800004 appears in none of them: it has the right customer number but
  // another receiving company.
  void whichOrders() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && seed(tdb));
    CustomerHistoryRequest r;
    r.custNo = 70001;
    r.custGroup = 12;
    r.comNo = QStringLiteral("1001");
    r.comsNo = QStringLiteral("100");
    r.from = r.to = QDate(2026, 12, 15);
    // "오늘오더": the current orders of any date, the older ones of today (older ones negative here).
    QCOMPARE(listed(tdb, r), (QList<int>{800002, 800001, -700001}));
    r.groupSearch = true;  // the group's orders
    QCOMPARE(listed(tdb, r), (QList<int>{800003, 800002, 800001, -700001}));
    // groupSearch stays true to the end of the test, so the group number alone drops 800003 again.
    r.custGroup = 9;  // a group below 10: the customer's own
    QCOMPARE(listed(tdb, r), (QList<int>{800002, 800001, -700001}));
    // Only the start moves; the period still ends on 15 December, and 700002 of 1 December now
    // falls inside it.
    r.from = QDate(2026, 10, 15);  // "지난오더"
    // Drops 800001, the one order of this customer with status 00.
    r.completedOnly = true;
    QCOMPARE(listed(tdb, r), (QList<int>{800002, -700002, -700001}));
    r.completedOnly = false;
    // Under strict, ordPda A drops 800002, which has B. Every seeded order has box 01, so that
    // value narrows nothing.
    r.strict = true;
    r.ordPda = QStringLiteral("A");
    r.box = QStringLiteral("01");
    QCOMPARE(listed(tdb, r), (QList<int>{800001, -700002, -700001}));
    // ordPda and box keep their values but no longer filter: the next result is 800002, whose
    // value is B.
    r.strict = false;
    // The column search takes the text as it is: "50%" is no pattern.
    r.column = QStringLiteral("f_s_pos_drv");
    // Read as a pattern, this text would also match "50 할인" of 700001.
    r.columnText = QStringLiteral("50%");
    QCOMPARE(listed(tdb, r), (QList<int>{800002}));
    // An unknown column drops the search condition, so the text left in the request has no effect
    // and both current and both older orders of the customer return. A failed statement would give
    // a list of one, not four.
    r.column = QStringLiteral("f_cust_nm; DROP TABLE q_customer");  // not a column the search offers
    QCOMPARE(listed(tdb, r).size(), 4);
  }

  void menuRule_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("waitCd");
    QTest::addColumn<int>("dbKind");
    QTest::addColumn<QString>("inDate");
    // Four characters of company and three of branch, which menuRule() cuts apart at the fourth.
    QTest::addColumn<QString>("company");   // receiving company key
    QTest::addColumn<QString>("passedTo");  // empty: not passed
    QTest::addColumn<bool>("driverList");   // the calling driver's orders instead of the customer's
    QTest::addColumn<QString>("enabled");   // the items enabled, by their first letters
    const QString today = QStringLiteral("2026-12-15");
    // u 미배차, o 자사대기, s 공유대기, g 소그룹대기, c 오더취소, d 배차완료, p 픽업완료, f 오더완료, n 싸인, h 이력, m
    // 위치
    QTest::newRow("waiting today, own") << "00"
                                        << "02" << 0 << today << "1001100"
                                        << "" << false << "uosgch";
    // Differs from the row above in waitCd alone, and that adds d.
    QTest::newRow("direct wait") << "00"
                                 << "00" << 0 << today << "1001100"
                                 << "" << false << "uosgcdh";
    QTest::newRow("older table") << "05"
                                 << "" << 1 << today << "1001100"
                                 << "" << false << "ch";
    // Received by 3001 but passed to the own company, which opens u, p and f but not c. The
    // "another company" row is the same order without the passing and keeps only h and m.
    QTest::newRow("dispatched, passed to us") << "01"
                                              << "" << 0 << today << "3001100"
                                              << "1001100" << false << "upfhm";
    QTest::newRow("picked up") << "02"
                               << "" << 0 << "2026-12-14"
                               << "1001100"
                               << "" << false << "cfnhm";
    QTest::newRow("another company") << "01"
                                     << "" << 0 << today << "3001100"
                                     << "" << false << "hm";
    // The driver's list: waiting from more states, nothing for the older table or a stranger's row.
    QTest::newRow("driver: dispatched own") << "01"
                                            << "" << 0 << today << "1001100"
                                            << "" << true << "uosgcpfh";
    // The same order as "older table", which has c and h in the customer's list.
    QTest::newRow("driver: older table") << "05"
                                         << "" << 1 << today << "1001100"
                                         << "" << true << "";
    // Being passed to the own company opens n and h even for an order of the older table.
    QTest::newRow("driver: older, passed to us") << "03"
                                                 << "" << 1 << today << "3001100"
                                                 << "1001100" << true << "nh";
    QTest::newRow("driver: another company") << "01"
                                             << "" << 0 << today << "3001100"
                                             << "" << true << "";
  }
  // The states named in Korean colour their cells: a direct wait red, an SMS dispatch blue, a
  // cancelled order's other cells salmon.
  void stateColours() {
    ListRows rows({QStringLiteral("f_status"), QStringLiteral("f_wait_text"), QStringLiteral("f_cust_add_amt")});
    rows.append({QStringLiteral("00"), QStringLiteral("직권대기"), 0});
    rows.append({QStringLiteral("04"), QStringLiteral("배차SMS"), 0});
    rows.append({QStringLiteral("05"), QStringLiteral("취소"), 0});
    const std::array<QString, 5> board{};
    QCOMPARE(CustomerHistoryCellColours({rows, 0}, QStringLiteral("f_wait_text"), board).text, QColor(Qt::red));
    QCOMPARE(CustomerHistoryCellColours({rows, 1}, QStringLiteral("f_wait_text"), board).text, QColor(Qt::blue));
    // The rows have no f_cust_nm column: the background follows the state of the row, not a value
    // in the cell asked for.
    QCOMPARE(CustomerHistoryCellColours({rows, 2}, QStringLiteral("f_cust_nm"), board).background,
             QColor(255, 203, 179));
  }

  void menuRule() {
    QFETCH(QString, status);
    QFETCH(QString, waitCd);
    QFETCH(int, dbKind);
    QFETCH(QString, inDate);
    QFETCH(QString, company);
    QFETCH(QString, passedTo);
    QFETCH(bool, driverList);
    QFETCH(QString, enabled);
    // Company and settings are the same for every data row, so a difference in the result comes
    // from the order or the list.
    TCom_Info own;
    own.f_com_no = QStringLiteral("1001");
    own.f_coms_no = QStringLiteral("100");
    own.JasaYN = true;
    own.f_sGROUP_NO = 2;
    const CompanyScope scope = CompanyScope::FromCompanies({own});
    TCom_Init_Val settings;
    settings.Loaded = true;
    settings.SharePermitYN = true;
    CustomerHistoryRowState row;
    row.status = status;
    row.waitCd = waitCd;
    row.dbKind = dbKind;
    row.inDate = inDate;
    // "3001100" becomes 3001 and 100. An empty passedTo leaves both passed-to parts empty and sets
    // kCd to 00.
    row.icomNo = company.left(4);
    row.icomsNo = company.mid(4);
    row.kCd = passedTo.isEmpty() ? QStringLiteral("00") : QStringLiteral("01");
    row.kcomNo = passedTo.left(4);
    row.kcomsNo = passedTo.mid(4);
    // An order with status 00 has no driver yet; the others get a number other than zero.
    row.drvNo = status == QLatin1String("00") ? 0 : 9501;
    // This date must equal today in menuRule_data(), which makes the "picked up" order one day
    // old.
    const CustomerHistoryMenu m = CustomerHistoryMenuFor(
        row, scope, {settings}, QDate(2026, 12, 15), driverList ? HistoryMenuList::Driver : HistoryMenuList::Customer);
    QString got;
    // The order of this table fixes the spelling of the expected strings: c, f, n, h and m must be
    // written "cfnhm", and the same items in another order would fail.
    const std::pair<bool, char> items[] = {{m.undispatched, 'u'},   {m.ownWait, 'o'},   {m.shareWait, 's'},
                                           {m.smallGroupWait, 'g'}, {m.cancel, 'c'},    {m.dispatched, 'd'},
                                           {m.pickedUp, 'p'},       {m.completed, 'f'}, {m.signatures, 'n'},
                                           {m.history, 'h'},        {m.position, 'm'}};
    for (const auto &[on, letter] : items)
      if (on) got += QLatin1Char(letter);
    QCOMPARE(got, enabled);
  }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included below it;
// without that the meta-object is missing at link time.
DRAV2_TEST_GUILESS_MAIN(TstCustomerHistory)
#include "tst_customer_history.moc"
