// A new order whose save ended without an answer, looked up by the numbers it holds. While the
// server session that sent its INSERT is still there the INSERT may yet be carried out: the look-up
// answers Pending (never Absent) and then Stored once it is. An order whose session is gone and
// which is not there is Absent; without a known session the look-up answers from the row alone.
#include "core/db/query.h"
#include "core/orders/order_numbers.h"
#include "orderentry/logic/order_save.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

Q_DECLARE_METATYPE(drav::HeldOrder)

namespace {

// A new order of 1001/100 with every column of the order table and no number yet.
OrderRecord blankOrder(DbConnection &c) {
  OrderRecord r;
  DbQuery q(c, "test");
  if (q.exec("SELECT * FROM q_process_h WHERE f_no = -1"))
    for (const QString &n : q.fieldNames()) r.setValue(n, QVariant());
  r.setValue("f_no", 0);
  r.setValue("f_icom_no", "1001");
  r.setValue("f_icoms_no", "100");
  r.setValue("f_in_date", "2026-12-15");
  r.setValue("f_etc", "늦은 접수");
  return r;
}

}  // namespace

class TstHeldOrder : public QObject {
  Q_OBJECT

 private slots:
  void lookUpWaitsForTheSession_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<HeldOrder>("last");
    QTest::addColumn<int>("stored");
    QTest::newRow("INSERT slower than the read bound") << "slow" << HeldOrder::Stored << 1;
    QTest::newRow("backend killed in the INSERT") << "killed" << HeldOrder::Absent << 0;
  }
  void lookUpWaitsForTheSession() {
    QFETCH(QString, fault);
    QFETCH(HeldOrder, last);
    QFETCH(int, stored);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const bool slow = fault == "slow";
    FaultTimeouts timeouts(slow ? WriteFault::SlowStatement : WriteFault::KilledBackend);
    FaultProxy proxy(TestServer());
    DbConnection c("save through proxy");
    c.configure(0, proxy.target(tdb.target()));
    OrderRecord r = blankOrder(c);
    QVERIFY(r.count() > 1);
    QVERIFY(slow ? SlowStatement(tdb, "q_process_h", "INSERT", 3, 1) : KillBackendOnce(tdb, "q_process_h", "INSERT"));
    // Once the INSERT is sent no connect gets through: the save ends unreachable, holding its numbers.
    proxy.dropReply("INSERT INTO q_process_h", 1, 100);
    PostInput in;
    in.comNo = "1001";
    in.comsNo = "100";
    in.numbers.todayNo = [&tdb](const QString &com, const QString &coms) {
      return GetTodayOrderNo(tdb.db(), com, coms);
    };
    in.numbers.nextNo = [&tdb] { return GetNextOrderNo(tdb.db()); };
    QList<qint64> sessions;
    in.unanswered = [&sessions](qint64 s) {
      if (!sessions.contains(s)) sessions << s;
    };
    QCOMPARE(PostOrder(c, r, in), PostResult::Unreachable);
    const int no = r.toInt("f_no");
    QVERIFY(no > 0);
    QCOMPARE(sessions.size(), 1);
    QVERIFY(sessions.first() > 0);
    const QString count = QString("SELECT COUNT(*) FROM q_process_h WHERE f_no = %1").arg(no);
    if (slow) {
      // Still on its way: the row alone says absent, the session says wait.
      QCOMPARE(tdb.scalar(count).toInt(), 0);
      QCOMPARE(LookUpHeldOrder(tdb.db(), 0, r), HeldOrder::Absent);
    }
    QList<HeldOrder> answers;
    QElapsedTimer t;
    t.start();
    do {
      if (!answers.isEmpty()) QTest::qWait(100);
      answers << LookUpHeldOrder(tdb.db(), 0, r, sessions);
    } while (answers.last() == HeldOrder::Pending && t.elapsed() < 8000);
    if (slow) QCOMPARE(answers.first(), HeldOrder::Pending);
    QCOMPARE(answers.last(), last);
    QVERIFY(!answers.mid(0, answers.size() - 1).contains(HeldOrder::Absent));
    QCOMPARE(tdb.scalar(count).toInt(), stored);
    // Gone or stored, the session no longer holds anything back.
    QCOMPARE(LookUpHeldOrder(tdb.db(), 0, r, sessions), last);
  }

  // Sessions that were never known (0) or long gone are not waited for; a session still there
  // (a connection of this test) makes an absent order pending, never a stored one.
  void sessionsOfTheLookUp() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    OrderRecord r = blankOrder(tdb.db());
    r.setValue("f_no", 990001);
    r.setValue("f_today_no", 7);
    DbConnection other("still there");
    other.configure(0, tdb.target());
    QVERIFY(QueryScalar(other, "open", "SELECT 1").isValid());
    QVERIFY(other.serverSessionId() > 0);
    QCOMPARE(LookUpHeldOrder(tdb.db(), 0, r, {0}), HeldOrder::Absent);
    QCOMPARE(LookUpHeldOrder(tdb.db(), 0, r, {other.serverSessionId()}), HeldOrder::Pending);
    // The look-up's own session is not the one it waits for.
    QCOMPARE(LookUpHeldOrder(tdb.db(), 0, r, {tdb.db().serverSessionId()}), HeldOrder::Absent);
    const qint64 gone = other.serverSessionId();
    other.close();
    QTRY_COMPARE(LookUpHeldOrder(tdb.db(), 0, r, {gone}), HeldOrder::Absent);
    QVERIFY(
        tdb.exec("INSERT INTO q_process_h (f_no, f_today_no, f_icom_no, f_icoms_no, f_in_date) "
                 "VALUES (990001, 7, '1001', '100', '2026-12-15')"));
    QVERIFY(QueryScalar(other, "open again", "SELECT 1").isValid());
    QCOMPARE(LookUpHeldOrder(tdb.db(), 0, r, {other.serverSessionId()}), HeldOrder::Stored);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstHeldOrder)
#include "tst_held_order.moc"
