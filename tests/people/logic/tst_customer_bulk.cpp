// The customer list's bulk actions without widgets, over five rows read as the list reads them: a
// group manager, a main contact, a customer with orders and two free ones. Dormant and delete take
// the free ones only, normal takes all; a delete keeps a customer who ordered after the rows were
// read; the stop flag ends the loop after the row being done; the range includes its last row;
// the refusal, question and result texts.
#include "core/db/result_rows.h"
#include "core/db/tables/customer_tables.h"
#include "people/logic/customer_bulk.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Runs the bulk customer actions on real rows and reads the outcome back from the tables. Fixture
// fills a database with five customers, rows() turns a range of them into the action's input,
// run() carries the action out with a stop flag that stays false, and statuses() shows what was
// stored. The rows are a snapshot, so a test can change the database between reading them and
// running the action. Each database test builds its own Fixture, so no change carries over to the
// next.
struct Fixture {
  TestDatabase tdb;
  // Declared after tdb, so it is destroyed first and the connection is gone before its database.
  DbConnection db{QStringLiteral("DRAVDB_bulk")};
  Fixture() {
    SetDBConnection(0, db);
    // 20001 and 20005 share group G20, but only 20001 is the group's f_mst_no, so membership alone
    // must not protect a customer. 20002 is held back by its f_c_cust_no, 20003 by its order date.
    // 20003 also starts as '01', which lets a test see whether Normal reached it.
    tdb.exec(QStringLiteral(
        "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_group_code, f_group_cd,"
        " f_c_cust_no, f_last_ord_date, f_status) VALUES"
        " (7, '7001', '100', 20001, '관리자', 'G20', 20, 0, '2008-01-01', '00'),"
        " (7, '7001', '100', 20002, '거래처', '', 0, 20004, '2008-01-01', '00'),"
        " (7, '7001', '100', 20003, '주문고객', '', 0, 0, '2026-03-01', '01'),"
        " (7, '7001', '100', 20004, '자유1', '', 0, 0, '2008-01-01', '00'),"
        " (7, '7001', '100', 20005, '자유2', 'G20', 20, 0, '2008-01-01', '00')"));
    tdb.exec(
        QStringLiteral("INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm,"
                       " f_group_level, f_groups_cd, f_mst_no, f_mst_nm) VALUES"
                       " ('7001', '100', 20, 'G20', '대표', 1, 1, 20001, '관리자')"));
    // Gives 20004, the customer the delete test removes, an extra number that has to disappear
    // with it.
    tdb.exec(
        QStringLiteral("INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_tel)"
                       " VALUES (7, '7001', '100', 20004, '02-777-7777')"));
  }
  // The rows as the customer list reads them.
  QVector<BulkCustomerRow> rows(int first = 0, int last = 4) {
    // The names stand in the order of the SELECT below, because r.values() is appended by
    // position; change both together.
    ListRows list({QStringLiteral("f_cust_no"), QStringLiteral("f_com_no"), QStringLiteral("f_coms_no"),
                   QStringLiteral("f_group_code"), QStringLiteral("f_c_cust_no"), QStringLiteral("f_last_ord_date")});
    ReadResultRows(db, QStringLiteral("test"),
                   QStringLiteral("SELECT f_cust_no, f_com_no, f_coms_no, f_group_code, f_c_cust_no, f_last_ord_date"
                                  " FROM q_customer WHERE f_com_no = '7001' ORDER BY f_cust_no"),
                   {}, [&list](const ResultRow &r) {
                     list.append(r.values());
                     return true;
                   });
    return BulkRowsOf(list, first, last);
  }
  int run(BulkCustomerAction action, const QVector<BulkCustomerRow> &rows) {
    std::atomic<bool> stop{false};
    return RunBulkCustomerAction(db, action, rows, stop);
  }
  QString statuses() {
    return tdb
        .scalar(QStringLiteral("SELECT string_agg(f_cust_no || ':' || f_status, ' ' ORDER BY f_cust_no)"
                               " FROM q_customer WHERE f_com_no = '7001'"))
        .toString();
  }
};

}  // namespace

class TstCustomerBulk : public QObject {
  Q_OBJECT
 private slots:
  void dormantAndNormal() {
    Fixture f;
    // The two are 20004 and 20005. 20003 is '01' before and after, and is not counted.
    QCOMPARE(f.run(BulkCustomerAction::Dormant, f.rows()), 2);
    QCOMPARE(f.statuses(), QStringLiteral("20001:00 20002:00 20003:01 20004:01 20005:01"));
    // The count is of rows handled, not of rows changed: 20001 and 20002 were '00' already and
    // still make up the 5.
    QCOMPARE(f.run(BulkCustomerAction::Normal, f.rows()), 5);
    QCOMPARE(f.statuses(), QStringLiteral("20001:00 20002:00 20003:00 20004:00 20005:00"));
  }

  void deleteTakesFreeCustomersThatStillNeverOrdered() {
    Fixture f;
    // Read before the update below, so 20005 still looks free in these rows. Reading them
    // afterwards would no longer test the check against the stored order date.
    const QVector<BulkCustomerRow> rows = f.rows();
    // 20005 orders after the list was read.
    f.tdb.exec(QStringLiteral("UPDATE q_customer SET f_last_ord_date = '2026-12-01' WHERE f_cust_no = 20005"));
    // Only 20004 goes: 20005 passes by its snapshot but not by its stored date, and the other
    // three are held back as in the dormant case.
    QCOMPARE(f.run(BulkCustomerAction::Delete, rows), 1);
    QCOMPARE(f.tdb
                 .scalar(QStringLiteral("SELECT string_agg(f_cust_no::text, ' ' ORDER BY f_cust_no) FROM q_customer"
                                        " WHERE f_com_no = '7001'"))
                 .toString(),
             QStringLiteral("20001 20002 20003 20005"));
    // The deleted customer's extra numbers go with it and its contact stands alone.
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_tel_h WHERE f_cust_no = 20004")).toInt(), 0);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_c_cust_no FROM q_customer WHERE f_cust_no = 20002")).toInt(), 0);
  }

  void stopEndsAfterTheCurrentRow() {
    Fixture f;
    std::atomic<bool> stop{false};
    QList<int> done;
    // The callback gets the row's index. Setting the flag at index 1 still lets that row count, so
    // the result is 2 and index 2 is never reported.
    const int n = RunBulkCustomerAction(f.db, BulkCustomerAction::Normal, f.rows(), stop, [&](int i) {
      done << i;
      if (i == 1) stop = true;
    });
    QCOMPARE(n, 2);
    QCOMPARE(done, (QList<int>{0, 1}));
    // 20003 is at index 2 and is the one row Normal would change here, so its '01' shows that the
    // loop ended before it.
    QCOMPARE(f.statuses(), QStringLiteral("20001:00 20002:00 20003:01 20004:00 20005:00"));
  }

  void rangeIncludesItsLastRow() {
    Fixture f;
    const QVector<BulkCustomerRow> tail = f.rows(3, 4);
    QCOMPARE(tail.size(), 2);
    QCOMPARE(tail.last().custNo, 20005);
    // An end past the list is cut to the last row: 3 to 99 gives indexes 3 and 4.
    QCOMPARE(f.rows(3, 99).size(), 2);
    QCOMPARE(f.run(BulkCustomerAction::Dormant, tail), 2);
    QCOMPARE(f.statuses(), QStringLiteral("20001:00 20002:00 20003:01 20004:01 20005:01"));
  }

  void texts() {
    QCOMPARE(BulkResultText(BulkCustomerAction::Dormant, 2),
             QStringLiteral(
                 "총 2건의 데이터를 휴면고객으로 전환했습니다.\r\r변경된 내용의 반영을 위해 다시 검색해 주십시요."));
    QCOMPARE(BulkQuestionText(BulkCustomerAction::Normal, 5),
             QStringLiteral("총 5건의 고객 데이타를 \r\r정상고객으로 전환하시겠습니까?"));
    QCOMPARE(
        BulkQuestionText(BulkCustomerAction::Delete, 3),
        QStringLiteral("총 3건의 고객 데이타를 \r\r삭제 하시겠습니까?\r\r(그룹 관리자 및 주요거래처 대상, 이미 오더를 "
                       "발생시킨 고객은 삭제되지 않습니다.)"));
    PromptGuard prompts;
    // Refused while a customer is open, without a question.
    QVERIFY(!ConfirmBulkCustomerAction(BulkCustomerAction::Delete, true, 3));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text,
             QStringLiteral("데이타 입력 또는 수정 중에는 전환이 불가능합니다.\r\r작업을 취소 한후 진행해 주십시요."));
    // Answers are used up in order: Yes for the first question, Cancel for the second. They are
    // queued only now because the refusal above asks nothing.
    prompts->answers << PromptAnswer::Yes << PromptAnswer::Cancel;
    QVERIFY(ConfirmBulkCustomerAction(BulkCustomerAction::Dormant, false, 4));
    // Index 1, since shown[0] is still the refusal.
    QCOMPARE(prompts->shown[1].kind, PromptKind::YesCancel);
    QVERIFY(!ConfirmBulkCustomerAction(BulkCustomerAction::Dormant, false, 4));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCustomerBulk)
#include "tst_customer_bulk.moc"
