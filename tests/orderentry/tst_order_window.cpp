// The order window holds the lock of the order it shows: taken when it loads an existing order,
// released when it closes or moves on to another order.
#include "app/wiring.h"
#include "core/data/dm.h"
#include "core/globals.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_window.h"
#include "orderentry/order_window.h"
#include "support/test_db.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kFirst = 500001;
constexpr int kSecond = 500005;

// Login ID holding the order's lock, "" when none.
QString holder(TestDatabase &tdb, int order) {
  return tdb.scalar("SELECT f_user_ID FROM q_chk_order_open WHERE f_ord_no = ?", {order}).toString();
}

QString label(QWidget *w, const char *name) {
  auto *l = w->findChild<QLabel *>(QLatin1String(name));
  return l ? l->text() : QStringLiteral("<missing>");
}

OrderWindowRequest requestFor(int order) {
  OrderWindowRequest r;
  r.call.OrderNo = order;
  r.call.TableKind = 0;
  r.call.ComNo = "1001";
  r.call.ComsNo = "100";
  r.call.ComLabel = "번개퀵서비스-본사";
  return r;
}

}  // namespace

class TstOrderWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<TDRAV2_m_DM> dm_;

 private slots:
  void init() {
    ResetGlobals();
    tdb_ = std::make_unique<TestDatabase>();
    QVERIFY(tdb_->isValid());
    dm_ = std::make_unique<TDRAV2_m_DM>();
    dm_->DataModuleCreate();
    QVERIFY(!dm_->DBError);
    DRAV2_m_DM = dm_.get();
    CurUser.ComNo = "1001";
    CurUser.ComsNo = "100";
    CurUser.f_user_no = "102";
    CurUser.f_user_ID = "bgorder";
    CurUser.f_user_nm = "송접수";
  }
  void cleanup() {
    SetOrderWindowFactory({});
    DRAV2_m_DM = nullptr;
    dm_.reset();
    tdb_.reset();
    ResetGlobals();
  }

  void showsTheCallAndTheOrder() {
    WireSubsystems();
    QVERIFY(HasOrderWindowFactory());
    QWidget owner;
    OrderWindowRequest r = requestFor(kFirst);
    r.call.CallerNo = "01012345678";
    r.call.CustNo = 1;
    r.call.IsDriverCall = true;
    r.call.AskFirst = 1;
    r.copyRow = RecordFromRow({{"f_s_pos", "역삼동"}});
    QPointer<QWidget> w = ShowOrderWindow(&owner, r);
    auto *window = qobject_cast<Tfrm_DRAV2_S2A *>(w.data());
    QVERIFY(window);
    QCOMPARE(LastOrderWindow(), window);
    QCOMPARE(window->parentWidget(), &owner);
    QVERIFY(window->isWindow());
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QString("[오더정보]"));
    QCOMPARE(label(window, "lb_company"), QString("번개퀵서비스-본사"));
    QCOMPARE(label(window, "lb_caller_no"), QString("01012345678"));
    QCOMPARE(label(window, "lb_order_no"), QString::number(kFirst));
    // The customer number is the order's.
    QCOMPARE(label(window, "lb_cust_no"), QString("10002"));
    QCOMPARE(window->callData().CustNo, 10002);
    QCOMPARE(label(window, "lb_driver_call"), QString("예"));
    QCOMPARE(label(window, "lb_ask_first"), QString("예"));
    QCOMPARE(label(window, "lb_amount"), QString("11,000원"));
    QVERIFY(window->ClientDataSet_OrdCopy().has_value());
    QCOMPARE(window->ClientDataSet_OrdCopy()->value("f_s_pos").toString(), QString("역삼동"));
    window->close();
    QTRY_VERIFY(w.isNull());

    QPointer<QWidget> fresh = ShowOrderWindow(&owner, requestFor(NoCallData.OrderNo));
    QVERIFY(fresh);
    QCOMPARE(fresh->windowTitle(), QString("[신규접수]"));
    QCOMPARE(label(fresh, "lb_order_no"), QString("신규"));
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_chk_order_open").toInt(), 0);
  }

  void closeReleasesTheLock_data() {
    QTest::addColumn<bool>("releasedByWindow");  // the window's lock-released flag is set
    QTest::addColumn<bool>("reopenedElsewhere");  // another user opened the order meanwhile
    QTest::addColumn<QString>("holderAfterClose");

    QTest::newRow("close releases the lock") << false << false << "";
    QTest::newRow("lock-released flag leaves the table alone") << true << false << "bgorder";
    QTest::newRow("another user's newer lock survives the close") << false << true << "bgmanager";
  }

  void closeReleasesTheLock() {
    QFETCH(bool, releasedByWindow);
    QFETCH(bool, reopenedElsewhere);
    QFETCH(QString, holderAfterClose);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> window = qobject_cast<Tfrm_DRAV2_S2A *>(CreateOrderWindow(&owner, requestFor(kFirst)));
    QVERIFY(window);
    QCOMPARE(holder(*tdb_, kFirst), QString("bgorder"));
    QVERIFY(window->lockHeld());
    QVERIFY(!window->lockReleased());
    if (releasedByWindow) window->setLockReleased(true);
    if (reopenedElsewhere)
      QVERIFY(LockOrderOpen(dm_->DRAVDB_Func, kFirst, "1001", "100", "101", "bgmanager", "김관리"));

    window->close();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(holder(*tdb_, kFirst), holderAfterClose);
  }

  // Moving on to another order gives up the first order's lock and holds the next one's until
  // the window closes; a new order holds none.
  void movingToTheNextOrder() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> window = qobject_cast<Tfrm_DRAV2_S2A *>(CreateOrderWindow(&owner, requestFor(kFirst)));
    QVERIFY(window);
    QCOMPARE(holder(*tdb_, kFirst), QString("bgorder"));

    QVERIFY(window->loadOrder(kSecond, 0));
    QCOMPARE(holder(*tdb_, kFirst), QString());
    QCOMPARE(holder(*tdb_, kSecond), QString("bgorder"));
    QCOMPARE(window->orderNo(), kSecond);
    QCOMPARE(label(window, "lb_order_no"), QString::number(kSecond));
    QVERIFY(window->lockHeld());
    QVERIFY(!window->lockReleased());

    window->close();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_chk_order_open").toInt(), 0);

    window = qobject_cast<Tfrm_DRAV2_S2A *>(CreateOrderWindow(&owner, requestFor(kFirst)));
    QVERIFY(window->loadOrder(NoCallData.OrderNo, 0));
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_chk_order_open").toInt(), 0);
    QVERIFY(window->isNewOrder());
    QCOMPARE(label(window, "lb_order_no"), QString("신규"));
    window->close();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(tdb_->scalar("SELECT COUNT(*) FROM q_chk_order_open").toInt(), 0);
  }
};

QTEST_MAIN(TstOrderWindow)
#include "tst_order_window.moc"
