// The order frame's side panels: the money display, the map of the order's points through the
// window's map frame, the customer's phone list, a frequent place picked into its block, the
// orderer's numbers for the driver-message frame, and the cancel panel's confirmation (the
// virtual account freed only then, the driver's notice stored once or its failure reported) with
// the delivery-failure panel opened instead. Runs on the demo session
// (번개퀵서비스 1001/100; 500001 a waiting order of 1001, customer 10001 한국전자).
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/services/services.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_convenience_controller.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_failure_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/phone_list_controller.h"
#include "support/fault_proxy.h"
#include "support/order_window_fixture.h"
#include "support/order_window_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kWaiting = 500001;

QString focusName(QWidget *w) { return w && w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

// A map frame that keeps what it was asked to show.
class RecordingMap : public QWidget, public MapFrameApi {
 public:
  using QWidget::QWidget;
  QList<OrderMapView> shown;
  void ShowOrderMap(const OrderMapView &view, const QPoint &) override { shown << view; }
};

class RecordingBoard : public OrderBoardSink {
 public:
  QStringList saved;
  void OrderSaved(const QString &orderNo, const QString &status, int, bool) override {
    saved << orderNo + "|" + status;
  }
};

}  // namespace

class TstOrderSidePanels : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;
  OrderFrameHooks savedHooks_;
  OrderWindowPanels savedPanels_;

  QPointer<Tfrm_DRAV2_S2A> open(int order = 0) { return OpenActiveOrderWindow(&owner_, OrderRequest(order)); }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    savedHooks_ = FrameHooks();
    savedPanels_ = WindowPanels();
    owner_.show();
  }
  void cleanup() {
    FrameHooks() = savedHooks_;
    WindowPanels() = savedPanels_;
    EntryEnv().deliveryFailureCompanies.clear();
    fx_.tearDown();
  }

  void moneyText_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("integer") << QVariant(1234567) << "1,234,567";
    QTest::newRow("negative") << QVariant(qint64(-4000)) << "-4,000";
    QTest::newRow("decimal rounds") << QVariant(1234.5) << "1,235";
    QTest::newRow("decimal text") << QVariant("1234.60") << "1,235";
    QTest::newRow("null") << QVariant() << "0";
    QTest::newRow("empty text") << QVariant("") << "0";
    QTest::newRow("no number") << QVariant("abc") << "0";
  }
  void moneyText() {
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(MoneyText(value), shown);
  }

  // Points at or below 20 in either coordinate are missing; the texts are the centred block's.
  void mapView() {
    OrderRecord r;
    r.setValue("f_lat", "37.5012");
    r.setValue("f_lon", "127.0364");
    r.setValue("f_s_lat", "37.56");
    r.setValue("f_s_lon", "0");
    r.setValue("f_e_lat", "x");
    r.setValue("f_e_lon", "126.98");
    r.setValue("f_s_address", " 서울 중구 명동 ");
    r.setValue("f_s_cust_nm", "명동상사");
    r.setValue("f_s_nm", "오과장");
    const OrderMapView v = OrderMapViewOf(r, 1);
    QCOMPARE(v.markers, (std::array<QString, 3>{"주", "", ""}));
    QCOMPARE(v.coords, (std::array<QString, 8>{"37.5012", "0", "0", "127.0364", "0", "0", "0", "0"}));
    QCOMPARE(v.address, QString("서울 중구 명동"));
    QCOMPARE(v.company, QString("명동상사"));
    QCOMPARE(v.contact, QString("오과장"));
    QCOMPARE(v.mode, 1);
    QVERIFY(OrderMapViewOf(r, 3).address.isEmpty());
  }

  // "지도좌표" shows the window's map centred on its block; without a map frame nothing happens.
  void mapButtons() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Named<QPushButton>(w->orderFrame()->contacts().blockPanel(0, 1), "FlatButton40")->click();  // no map frame: nothing
    QVERIFY(CloseOrderWindow(w));
    RecordingMap *map = nullptr;
    WindowPanels().mapFrame = [&map](Tfrm_DRAV2_S2A &win) { return map = new RecordingMap(&win); };
    w = open();
    QVERIFY(w && map);
    Tframe_S2A1 &f = *w->orderFrame();
    f.session().order.setValue("f_e_cust_nm", "명동약국");
    Named<QPushButton>(f.contacts().blockPanel(0, 2), "FlatButton38")->click();
    QCOMPARE(map->shown.size(), 1);
    QCOMPARE(map->shown[0].mode, 2);
    QCOMPARE(map->shown[0].company, QString("명동약국"));
    Named<QPushButton>(f.contacts().blockPanel(1, 1), "FlatButton9")->click();  // the freight layout's start
    QCOMPARE(map->shown.size(), 2);
    QCOMPARE(map->shown[1].mode, 1);
    Named<QPushButton>(Named(&f, "pan_Choice"), "FlatButton31")->click();  // the drivers around the start
    QCOMPARE(map->shown.size(), 3);
    QCOMPARE(map->shown[2].mode, 1);
    QVERIFY(CloseOrderWindow(w));
  }

  // The freight layout's "고객저장" of the start stores the start block, that of the arrival the
  // arrival block.
  void freightCustomerSave_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("start") << "FlatButton12"
                           << "f_s_";
    QTest::newRow("arrival") << "FlatButton17"
                             << "f_e_";
  }
  void freightCustomerSave() {
    QFETCH(QString, button);
    QFETCH(QString, prefix);
    FakeFramePanels panels;
    panels.storedAs = 777;
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    w->SetFreightMode(true);
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    FillReadyOrder(o);
    for (const char *p : {"f_s_", "f_e_"}) {
      o.setValue(QString(p) + "no", 0);
      o.setValue(QString(p) + "cust_nm", QString(p) + "상사");
    }
    Named<QPushButton>(&f, button)->click();
    QCOMPARE(panels.cards, QStringList{prefix + "상사"});
    QCOMPARE(o.toInt(prefix + "no"), 777);
    QCOMPARE(focusName(w), QString("DBEdit_C7C"));
    QVERIFY(CloseOrderWindow(w));
  }

  // "전화번호": a number of six characters or fewer is not added and the focus stays; a longer one
  // is stored with its dashes for the order's customer; a delete asks first, and a number deleted
  // meanwhile by another user says so.
  void phoneList() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    PhoneListController &phones = f.phoneList();
    OrderRecord &o = f.session().order;
    o.setValue("f_iGRP_NO", 1);
    o.setValue("f_icom_no", "1001");
    o.setValue("f_icoms_no", "100");
    o.setValue("f_cust_no", 10001);
    o.setValue("f_cust_nm", "한국전자");
    const QString count = "SELECT COUNT(*) FROM q_tel_h WHERE f_cust_no = 10001";
    const int before = fx_.tdb->scalar(count).toInt();
    phones.FlatButton10->click();
    QVERIFY(phones.pan_new_tel->isVisible());
    QCOMPARE(phones.Panel6->text(), QString::number(before));
    phones.Edit_new_tel->setText(" 123456 ");
    QTest::keyClick(phones.Edit_new_tel, Qt::Key_Return);
    QVERIFY(phones.pan_new_tel->isVisible());
    QCOMPARE(focusName(w), QString("Edit_new_tel"));
    QCOMPARE(fx_.tdb->scalar(count).toInt(), before);
    phones.Edit_new_tel->setText("0212345678");
    phones.XiButton22->click();
    QVERIFY(!phones.pan_new_tel->isVisible());
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT f_cid_YN || '|' || f_cust_nm FROM q_tel_h WHERE f_cust_no = 10001 AND"
                          " f_tel = '02-1234-5678'")
                 .toString(),
             QString("00|한국전자"));
    phones.FlatButton10->click();
    QCOMPARE(phones.Panel6->text(), QString::number(before + 1));
    for (int i = 0; i < phones.DBAdvGrid1->count(); ++i)
      if (phones.DBAdvGrid1->item(i)->text() == "02-1234-5678") phones.DBAdvGrid1->setCurrentRow(i);
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Cancel);
    phones.XiButton34->click();
    QCOMPARE(fx_.tdb->scalar(count).toInt(), before + 1);
    QVERIFY(fx_.tdb->exec("DELETE FROM q_tel_h WHERE f_tel = '02-1234-5678'"));  // another user
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    phones.XiButton34->click();
    QCOMPARE(fx_.prompts->prompts().shown.last().text, QString("다른 사용자에 의해 데이터가 이미 변경되었습니다."));
    QCOMPARE(phones.Panel6->text(), QString::number(before));
    // Without a customer nothing is stored.
    o.setValue("f_cust_no", 0);
    phones.Edit_new_tel->setText("0299998888");
    phones.XiButton22->click();
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_tel_h WHERE f_tel = '02-9999-8888'").toInt(), 0);
    QVERIFY(CloseOrderWindow(w));
  }

  // A frequent place picked by Enter goes into the start block, the focus to the arrival area.
  void frequentPlacePicked() {
    QVERIFY(
        fx_.tdb->exec("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_name,"
                      " f_s_point, f_s_point_cd, f_c_cust_no) VALUES"
                      " (1, '1001', '100', 20001, '역삼상사', '오과장', '역삼동', '09010001', 10001)"));
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    o.setValue("f_icom_no", "1001");
    o.setValue("f_icoms_no", "100");
    o.setValue("f_cust_no", 10001);
    f.conveniences().ShowFrequentPlaces(1);
    QVERIFY(f.conveniences().places.pan_cust_ord_history->isVisible());
    f.conveniences().places.FrequentPlacesList->setCurrentRow(0);
    QTest::keyClick(f.conveniences().places.FrequentPlacesList, Qt::Key_Return);
    QVERIFY(!f.conveniences().places.pan_cust_ord_history->isVisible());
    QCOMPARE(o.str("f_s_cust_nm"), QString("역삼상사"));
    QCOMPARE(o.toInt("f_s_no"), 20001);
    QCOMPARE(focusName(w), QString("DBEdit_C7"));
    QVERIFY(CloseOrderWindow(w));
  }

  // Entering the orderer's mobile or phone passes it to a shown driver-message frame.
  void driverMessageReceiver() {
    QLineEdit receiver;
    FrameHooks().driverMessageReceiver = [&receiver](Tframe_S2A1 &) { return &receiver; };
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.session().order.setValue("f_cust_hp", "010-2222-3333");
    f.session().order.setValue("f_cust_tel", "02-555-0101");
    f.contacts().blockEdit(0, 0, 2)->setFocus();
    QTRY_COMPARE(receiver.text(), QString("010-2222-3333"));
    f.contacts().blockEdit(0, 0, 4)->setFocus();
    QTRY_COMPARE(receiver.text(), QString("02-555-0101"));
    QVERIFY(CloseOrderWindow(w));
  }

  // "주문취소" of the panel: the reason ticked, the order cancelled and reported, its lock and its
  // virtual account let go. A company with delivery-failure outcomes gets that panel instead.
  void cancelConfirmed() {
    QVERIFY(fx_.tdb->exec("INSERT INTO q_vBank_No (f_acc_no, f_OrderNO, f_use_YN) VALUES ('56201234567', ?, '01')",
                          {kWaiting}));
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_vBankNo = '56201234567' WHERE f_no = ?", {kWaiting}));
    RecordingBoard board;
    Services().orderBoard = &board;
    QPointer<Tfrm_DRAV2_S2A> w = open(kWaiting);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    EntryEnv().deliveryFailureCompanies = {"1001"};
    f.session().order.setValue("f_cust_tot_amt", 15000);
    f.dispatch().XiButton_OCancelClick();
    QVERIFY(f.dispatch().FlatPanel86->isVisible());
    QVERIFY(f.dispatch().FlatPanel86->rbWon9900->isChecked());
    QCOMPARE(f.dispatch().FlatPanel86->edAmt->text(), QString("30,000"));
    EntryEnv().deliveryFailureCompanies.clear();
    f.dispatch().XiButton_OCancelClick();
    f.dispatch().FlatPanel8->FlatCheckBox[3]->click();
    f.dispatch().FlatPanel8->FlatCheckBox[5]->click();
    QVERIFY(!f.dispatch().FlatPanel8->FlatCheckBox[3]->isChecked());
    QTest::keyClicks(f.dispatch().FlatPanel8->DBMemo1, "late");
    QCOMPARE(fx_.tdb->scalar("SELECT f_OrderNO FROM q_vBank_No WHERE f_acc_no = '56201234567'").toInt(), kWaiting);
    f.dispatch().FlatPanel8->XiButton5->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(
        fx_.tdb
            ->scalar("SELECT CONCAT_WS('|', f_status, f_cancel_cd, f_cancel_txt, f_wait_text, COALESCE(f_vBankNo, ''))"
                     " FROM q_process_h WHERE f_no = ?",
                     {kWaiting})
            .toString(),
        QString("04|05|late|취소|"));
    QCOMPARE(fx_.tdb->scalar("SELECT COALESCE(f_OrderNO, 0) || f_use_YN FROM q_vBank_No WHERE f_acc_no = '56201234567'")
                 .toString(),
             QString("000"));
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {kWaiting}).toInt(), 0);
    QCOMPARE(board.saved, QStringList{"500001|04"});
  }

  // The cancel and the driver's notice are stored together: the driver is told once also when
  // the notice's reply is lost; a backend killed while they are written cancels nothing and shows
  // the connection failure, the window staying open.
  void cancelNoticeUnderFaults_data() {
    QTest::addColumn<int>("refuseAfter");  // connects refused after the lost reply
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("notice reply lost") << 0 << true << QStringList{};
    QTest::newRow("backend killed on the notice") << 5 << false << QStringList{kDbConnectFailText};
  }
  void cancelNoticeUnderFaults() {
    QFETCH(int, refuseAfter);
    QFETCH(bool, cancelled);
    QFETCH(QStringList, shown);
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_per_no = 1500 WHERE f_no = ?", {kWaiting}));
    const QString before = fx_.tdb->scalar("SELECT f_status FROM q_process_h WHERE f_no = ?", {kWaiting}).toString();
    const TDbTimeouts timeouts = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    proxy.useProfiles(fx_.tdb->target());  // the window's own connections go through the proxy
    QPointer<Tfrm_DRAV2_S2A> w = open(kWaiting);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.dispatch().XiButton_OCancelClick();
    f.dispatch().FlatPanel8->FlatCheckBox[5]->click();
    proxy.dropReply("INSERT INTO q_vacant_h", 1, refuseAfter);
    f.dispatch().FlatPanel8->XiButton5->click();
    if (!cancelled) {
      QVERIFY(!w.isNull());
      w->close();
    }
    QTRY_VERIFY(w.isNull());
    DbTimeouts = timeouts;
    QCOMPARE(proxy.repliesDropped(), 1);
    QCOMPARE(fx_.tdb->scalar("SELECT f_status FROM q_process_h WHERE f_no = ?", {kWaiting}).toString(),
             cancelled ? QString("04") : before);
    QCOMPARE(
        fx_.tdb->scalar("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no = 1500 AND f_title = '오더 취소 공지->기사'")
            .toInt(),
        cancelled ? 1 : 0);
    QStringList texts;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) texts << p.text;
    QCOMPARE(texts, shown);
  }
};

DRAV2_TEST_MAIN(TstOrderSidePanels)
#include "tst_order_side_panels.moc"
