// A ring with the spare connections the program keeps after the login: the call window, its
// customer panel and the order frame it builds run on connections already open, so that from the
// call line until the caller is listed nothing logs in; a spare the server ended meanwhile is not
// handed out and the window still lists the caller. Runs on the demo session (번개퀵서비스
// 1001/100; 한국전자 10001 02-555-0101).
#include "core/db/connection_pool.h"
#include "orderentry/order_frame.h"
#include "orderpanels/customer_panel.h"
#include "support/order_window_fixture.h"

#include <QPointer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TestRingConnections : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;

  // Sessions of the test database other than the fixture's own.
  int otherSessions() {
    return fx_.tdb
        ->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity"
                                " WHERE datname = current_database() AND pid <> pg_backend_pid()"))
        .toInt();
  }

  // A ring from the caller's number: the window once its panel has searched and the order frame
  // is built; null when it did not come so far.
  Tfrm_DRAV2_S2A *ring(const QString &caller, int *row) {
    *row = fx_.tdb
               ->scalar(QStringLiteral("INSERT INTO q_in_tel_hT (f_in_date, f_tel_no, f_com_no, f_coms_no)"
                                       " VALUES ('2026-12-14', ?, '1001', '100') RETURNING f_no"),
                        {caller})
               .toInt();
    OrderWindowRequest r = OrderRequest(0);
    r.call.Mode = 0;
    r.call.Source = 1;
    r.call.CallNo = *row;
    r.call.CallerNo = caller;
    Tfrm_DRAV2_S2A *w = OpenOrderWindow(&owner_, r);
    auto *panel = w ? dynamic_cast<Tframe_S2A2 *>(w->subFrame(2)) : nullptr;
    if (!panel || !QTest::qWaitFor([&] { return !panel->Timer1->isActive() && w->orderFrame(); })) return nullptr;
    return w;
  }

  static QList<int> listed(Tfrm_DRAV2_S2A *w) {
    QList<int> n;
    for (const OrderRecord &r : dynamic_cast<Tframe_S2A2 *>(w->subFrame(2))->list.rows()) n << r.toInt("f_cust_no");
    return n;
  }

  QString callTaken(int row) {
    return fx_.tdb->scalar(QStringLiteral("SELECT f_acpt_YN FROM q_in_tel_hT WHERE f_no = ?"), {row}).toString();
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    InstallCustomerPanel();
    KeepSpareConnections();
    QVERIFY(ConnectionPool::instance().waitForLogins(10000));
  }
  void cleanup() {
    ConnectionPool::instance().clear();
    WindowPanels().customerPanel = nullptr;
    fx_.tearDown();
  }

  // Two rings one after the other, the first window closed in between: neither logs in on the
  // main thread, each lists the caller and marks the call taken, and the sessions the first one
  // had are what the second one gets.
  void ringsLogInNowhere() {
    const int logins = MainThreadLogins();
    const int sessions = otherSessions();
    for (int round = 0; round < 2; ++round) {
      int row = 0;
      QPointer<Tfrm_DRAV2_S2A> w = ring(QStringLiteral("02-555-0101"), &row);
      QVERIFY(w);
      QCOMPARE(listed(w), QList<int>{10001});
      QCOMPARE(callTaken(row), QStringLiteral("01"));
      QVERIFY(w->orderFrame()->db.DRAVDB_Sub1.isOpen());
      QCOMPARE(MainThreadLogins(), logins);
      w->close();
      QTRY_VERIFY(w.isNull());
      QVERIFY(ConnectionPool::instance().waitForLogins(10000));
    }
    // The spares made up while a window was open found no room once it had given its own back
    // (the pool's logins run in the background: on a loaded machine they take seconds).
    QTRY_COMPARE_WITH_TIMEOUT(otherSessions(), sessions, 15000);
    QVERIFY(fx_.prompts->prompts().shown.isEmpty());
  }

  // The server ended the spares while the program waited: the ring still lists the caller, on
  // connections that log in as the window needs them, and the pool is made up again.
  void endedSparesAreReplaced() {
    const int sessionsBefore = otherSessions();
    const QList<qint64> spares = ConnectionPool::instance().spareSessions();
    QCOMPARE(spares.size(), 5);
    for (qint64 pid : spares) QVERIFY(fx_.tdb->exec(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}));
    QTRY_COMPARE(otherSessions(), sessionsBefore - 5);
    const int logins = MainThreadLogins();
    int row = 0;
    QPointer<Tfrm_DRAV2_S2A> w = ring(QStringLiteral("02-555-0101"), &row);
    QVERIFY(w);
    QCOMPARE(listed(w), QList<int>{10001});
    QCOMPARE(callTaken(row), QStringLiteral("01"));
    QVERIFY(MainThreadLogins() > logins);
    QVERIFY(fx_.prompts->prompts().shown.isEmpty());
    QVERIFY(ConnectionPool::instance().waitForLogins(10000));
    QCOMPARE(ConnectionPool::instance().spares(0), 4);
    w->close();
  }
};

DRAV2_TEST_MAIN(TestRingConnections)
#include "tst_ring_connections.moc"
