// The order frame's direct driver, dispatched save and hand-overs as the operator reaches them:
// Enter in the direct-driver ID edit, "확인" of a dispatched order, its refusals and what it says
// when the database fails, "연계" with the
// transfer panel (nothing handed over without a partner row), "오더패스" with the window's one
// pass frame, and the main window's recent-driver menu.
#include "core/app_context.h"
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/orders/recent_drivers.h"
#include "core/system/run_time_libraries.h"
#include "orderentry/driver_direct_panel.h"
#include "orderentry/logic/dispatched_save.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_pass_panel.h"
#include "orderentry/order_save_controller.h"
#include "orderentry/transfer_panel.h"
#include "shell/main/direct_driver_menu.h"
#include "support/fake_library.h"
#include "support/fault_proxy.h"
#include "support/order_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kWaiting = 500036;     // "05" of 번개퀵서비스
constexpr int kPickedUp = 500012;    // "02", driver 1012
constexpr int kCompleted = 500004;   // "03", driver 1004
constexpr int kDispatched = 500092;  // "01", driver 1012, by motorcycle

bool seedDrivers(TestDatabase &tdb) {
  return tdb.exec(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_hp, f_drv_no) VALUES"
             " (1, '1001', '100', '201', '1234', '김철수', '03', '00', '010-1', 8001),"
             " (1, '1001', '100', '202', 'A12345', '박김영', '03', '00', '010-2', 8002)") &&
         tdb.exec(
             "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_drv_account,"
             " f_DirectOrder_Allow, f_drv_level) VALUES"
             " (41, 1, '1001', '100', 8001, '00', 30000, '00', 105), (42, 1, '1001', '100', 8002, '02', 30000, '00', "
             "100)") &&
         tdb.exec("UPDATE q_company SET f_v_account = 100000 WHERE f_com_no = '1001'");
}

QString column(TestDatabase &tdb, int order, const QString &col) {
  return tdb.scalar(QStringLiteral("SELECT CAST(%1 AS varchar) FROM q_process_h WHERE f_no = ?").arg(col), {order})
      .toString()
      .trimmed();
}

}  // namespace

class TstFrameDispatch : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;

  QStringList shownTexts() const {
    QStringList t;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) t << p.text;
    return t;
  }

 private slots:
  void init() { QVERIFY(fx_.setUp()); }
  void cleanup() {
    EntryEnv().requestReasonCompanies.clear();
    fx_.tearDown();
  }

  // Enter in DBEdit6: one driver is assigned at once, several open the list, none is said.
  void driverIdEnter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("perNo");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QString>("message");
    QTest::newRow("one match") << "A123" << 8002 << false << "";
    QTest::newRow("several") << "1234" << 0 << true << "";
    QTest::newRow("none") << "9999" << 0 << false << kNoDriversText;
  }
  void driverIdEnter() {
    QFETCH(QString, typed);
    QFETCH(int, perNo);
    QFETCH(bool, listShown);
    QFETCH(QString, message);
    QVERIFY(seedDrivers(*fx_.tdb));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    f->session().order.setValue("f_DRV_add_amt", 12000);
    f->dispatch().DBEdit6->setText(typed);
    QTest::keyClick(f->dispatch().DBEdit6, Qt::Key_Return);
    const OrderRecord &o = f->session().order;
    QCOMPARE(o.toInt("f_per_no"), perNo);
    QCOMPARE(f->dispatch().pan_DRV_Direct->isVisible(), listShown);
    QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (perNo) {
      QCOMPARE(o.str("f_per_ID"), QString("A12345"));
      QCOMPARE(f->dispatch().DBEdit6->text(), QString("A12345"));
      QCOMPARE(f->dispatch().Edit1->text(), QString("박김영"));
      // A double click takes him off again.
      QTest::mouseDClick(f->dispatch().DBEdit6, Qt::LeftButton);
      QVERIFY(o.value("f_per_no").isNull());
      QCOMPARE(f->dispatch().DBEdit6->text(), QString());
      QCOMPARE(f->dispatch().Edit1->text(), QString());
    }
    if (listShown) {
      // Enter on a row of the list chooses that driver.
      f->dispatch().pan_DRV_Direct->cxGrid2->setCurrentIndex(f->dispatch().pan_DRV_Direct->model().index(0, 0));
      QTest::keyClick(f->dispatch().pan_DRV_Direct->cxGrid2, Qt::Key_Return);
      QCOMPARE(o.toInt("f_per_no"), 8001);
      QVERIFY(!f->dispatch().pan_DRV_Direct->isVisible());
    }
    // Escape in the edit closes the window.
    QTest::keyClick(f->dispatch().DBEdit6, Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
  }

  // "기사검색": the list on the typed ID; the window's pop-up reset hides it.
  void searchButton() {
    QVERIFY(seedDrivers(*fx_.tdb));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    QTest::keyClicks(f->dispatch().DBEdit6, " A123");
    f->dispatch().btn_DRV->click();
    QVERIFY(f->dispatch().pan_DRV_Direct->isVisible());
    QCOMPARE(f->dispatch().pan_DRV_Direct->FlatEdit_drv->text(), QString("A123"));
    QCOMPARE(f->dispatch().pan_DRV_Direct->model().rowCount(), 1);
    QCOMPARE(f->dispatch().pan_DRV_Direct->pan_drv_cnt->text(), QString("1"));
    w->HideFramePanels();
    QVERIFY(!f->dispatch().pan_DRV_Direct->isVisible());
    w->close();
  }

  // "확인" of a dispatched order: the refusals leave the row and the window as they were; a fee
  // change is saved, tells the driver and closes the window.
  void dispatchedSave_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("col");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("reasonNeeded");
    QTest::addColumn<QString>("message");
    QTest::newRow("total below 0") << kPickedUp << "f_tot_amt" << QVariant(-1) << false << "오더 금액을 확인하십시오.";
    QTest::newRow("total above the bound")
        << kPickedUp << "f_tot_amt" << QVariant(9990001) << false << "오더 금액을 확인하십시오.";
    QTest::newRow("request reason blank")
        << kPickedUp << "f_tot_amt" << QVariant(31000) << true << "요청사유를 선택해 주세요";
    QTest::newRow("completed order loses its driver")
        << kCompleted << "f_drv_no" << QVariant(0) << false << "이미 완료된 오더의 기사정보는\r\r삭제 하실수 없습니다.";
    QTest::newRow("fee change saved") << kPickedUp << "f_tot_amt" << QVariant(31000) << false << "";
  }
  void dispatchedSave() {
    QFETCH(int, order);
    QFETCH(QString, col);
    QFETCH(QVariant, value);
    QFETCH(bool, reasonNeeded);
    QFETCH(QString, message);
    if (reasonNeeded) EntryEnv().requestReasonCompanies = {"1001"};
    const QString before = column(*fx_.tdb, order, col);
    QWidget owner;
    OrderWindowRequest request = OrderRequest(order);
    request.call.IsDriverCall = true;  // the board opens an order with a driver so
    request.call.DrvNo = fx_.tdb->scalar("SELECT f_drv_no FROM q_process_h WHERE f_no = ?", {order}).toInt();
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, request);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    QVERIFY(f->saves().FlatPanel6->isVisible());
    if (reasonNeeded) Named(f, "pnTrackMemo")->show();
    f->session().order.setValue(col, value);
    QPushButton *saveD = f->saves().FlatPanel6->XiButton_SaveD;
    QVERIFY(saveD->isEnabled());
    saveD->click();
    QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
      QVERIFY(!w.isNull());
      QVERIFY(f->saves().FlatPanel6->Panel2->isEnabled());
      QCOMPARE(column(*fx_.tdb, order, col), before);
      w->close();
      return;
    }
    QTRY_VERIFY(w.isNull());
    QCOMPARE(column(*fx_.tdb, order, col), value.toString());
    QCOMPARE(column(*fx_.tdb, order, "f_status"), QString("02"));
    QCOMPARE(fx_.tdb->scalar("SELECT count(*) FROM q_vacant_h WHERE f_drv_no = 1012").toInt(), 1);
  }

  // "확인" on a database that fails: the order and the driver's notice are stored together or not
  // at all, so a backend killed while they are written, like a database that does not answer,
  // shows the connection failure (never a change by someone else) and the window stays with its
  // edits (its buttons usable when nothing was posted, locked when the post's outcome is unknown);
  // a notice that got no number is said and the window closes on the saved order.
  void dispatchedSaveOnFailingDatabase_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("usable");  // "확인" stays enabled
    QTest::newRow("backend killed on the notice") << "killed" << false << kDbConnectFailText << false;
    QTest::newRow("silent database") << "silent" << false << kDbConnectFailText << true;
    QTest::newRow("no notice number") << "no number" << true << kChangeNoticeFailedText << false;
  }
  void dispatchedSaveOnFailingDatabase() {
    QFETCH(QString, fault);
    QFETCH(bool, saved);
    QFETCH(QString, shown);
    QFETCH(bool, usable);
    const TDbTimeouts timeouts = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    proxy.useProfiles(fx_.tdb->target());  // the window's own connections go through the proxy
    QWidget owner;
    OrderWindowRequest request = OrderRequest(kPickedUp);
    request.call.IsDriverCall = true;
    request.call.DrvNo = 1012;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, request);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    const QString before = column(*fx_.tdb, kPickedUp, "f_tot_amt");
    f->session().order.setValue("f_tot_amt", 31000);
    if (fault == "silent") proxy.setSilent(true);
    if (fault == "killed") proxy.dropReply("INSERT INTO q_vacant_h", 1, 5);
    if (fault == "no number")
      QVERIFY(
          fx_.tdb->exec("CREATE OR REPLACE FUNCTION svr_get_vacant_no() RETURNS TABLE (no integer)"
                        " LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'no numbers'; END $$"));
    f->saves().FlatPanel6->XiButton_SaveD->click();
    DbTimeouts = timeouts;
    QCOMPARE(shownTexts(), QStringList{shown});
    if (!saved) {
      QVERIFY(!w.isNull());
      QCOMPARE(f->saves().FlatPanel6->XiButton_SaveD->isEnabled(), usable);
      proxy.setSilent(false);
      w->close();
    }
    QTRY_VERIFY(w.isNull());
    QCOMPARE(column(*fx_.tdb, kPickedUp, "f_tot_amt"), saved ? QString("31000") : before);
    QCOMPARE(fx_.tdb->scalar("SELECT count(*) FROM q_vacant_h WHERE f_drv_no = 1012").toInt(), 0);
  }

  // A partner-locked order reports the change to the partner platform once it is stored.
  void partnerLockedSaveReports() {
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    QWidget owner;
    OrderWindowRequest request = OrderRequest(kDispatched);
    request.call.IsDriverCall = true;
    request.call.DrvNo = 1012;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, request);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    f->session().PartnerLocked = true;
    f->session().order.setValue("f_order_memo", "문 앞");
    f->saves().FlatPanel6->XiButton_SaveD->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(link.log(), QStringList{QStringLiteral("OrderModify|%1").arg(kDispatched)});
    QCOMPARE(fx_.tdb->scalar("SELECT count(*) FROM q_vacant_h WHERE f_drv_no = 1012").toInt(), 0);  // memo only
  }

  // "연계": the panel opens on the order's start region with its partners; "OK" on a region without
  // partners hands the order to nobody; on a partner it is saved as handed over.
  void transfer() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->saves().FlatPanel30->XiButton_OTrans->click();
    TransferPanel *p = f->dispatch().pan_Direct_com;
    QVERIFY(p->isVisible());
    QCOMPARE(p->ComboBox6->currentText(), QString("09 서울"));
    QCOMPARE(p->Panel5->text(), QString("2"));
    QCOMPARE(p->model().rows().first().comName, QString("다온퀵"));

    p->ComboBox6->setCurrentIndex(15);  // "16 충북": no partners
    QCOMPARE(p->Panel5->text(), QString("0"));
    QVERIFY(!p->DBAdvGrid3->isEnabled());
    p->XiButton25->click();
    QVERIFY(!w.isNull());
    QVERIFY(!f->session().ConsignSnapshot);
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_k_cd"), QString("00"));

    p->ComboBox6->setCurrentIndex(8);
    p->DBAdvGrid3->setCurrentIndex(p->model().index(0, 1));
    p->XiButton25->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_k_cd"), QString("02"));
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_kcom_no"), QString("3001"));
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_status"), QString("05"));
  }

  // "오더패스": one pass frame per window, placed in the card, listing the start area's companies
  // by rank; its "OK" saves the order as passed to the chosen one.
  void orderPass() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_s_dong_cd", "09010");
    f->session().order.setValue("f_car", "07");
    f->saves().FlatPanel30->XiButton_OPass->click();
    OrderPassFrame *first = f->dispatch().OrderPass;
    QVERIFY(first);
    f->saves().FlatPanel30->XiButton_OPass->click();
    QCOMPARE(f->dispatch().OrderPass, first);
    auto *pass = dynamic_cast<OrderPassPanel *>(first);
    QVERIFY(pass && pass->isVisible());
    QCOMPARE(pass->pos(), QPoint(149, 420));
    QCOMPARE(pass->inputs().startAreaCode, QString("09010"));
    QCOMPARE(pass->model().rowCount(), 2);
    QCOMPARE(pass->model().rows().first().comNo, QString("3001"));
    pass->DBAdvGrid2->setCurrentIndex(pass->model().index(0, 0));
    pass->XiButton36->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_k_cd"), QString("03"));
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_kcom_no"), QString("3001"));
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_k_susuryo_drvwo"), QString("0"));  // documents pass free
  }

  // The recent-driver menu: drawn from the list, a click gives the focused order to the driver.
  void recentDriverMenu() {
    QVERIFY(seedDrivers(*fx_.tdb));
    QWidget host;
    auto *menu = new DirectDriverMenu(&host);
    int focused = 0;
    InstallDirectDriverMenu(menu, fx_.tdb->db(), [&focused] { return focused; });
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(!menu->actions().first()->isEnabled());
    AddDirectDriverMenu(8001, "1234", "김철수");
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QString("1234:김철수"));
    menu->actions().first()->trigger();  // no focused order: nothing
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_status"), QString("05"));
    focused = kWaiting;
    menu->actions().first()->trigger();
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_status"), QString("00"));
    QCOMPARE(column(*fx_.tdb, kWaiting, "f_per_no"), QString("8001"));
    DirectDriverMenuHooks() = {};
  }
};

DRAV2_TEST_MAIN(TstFrameDispatch)
#include "tst_frame_dispatch.moc"
