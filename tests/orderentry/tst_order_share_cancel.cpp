// The order window's partner-network share and its ends of an order: the bars by share state and
// listed company, the share's release (a concurrent change keeps the window), the orders queued for
// the share's pseudo driver, the panel cancel of an order on the partner platform, the immediate
// cancel of the bars' "취소" and the delivery-failure panel. Runs on the demo session
// (번개퀵서비스 1001/100: 500036 a "05" order, 500000 "05", 500028 "00", 500020 "01" with driver
// 1000+; 500001 an order with a partner-platform record).
#include "core/codes/code_tables.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "orderentry/logic/delivery_failure.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_share.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_failure_panel.h"
#include "orderentry/order_frame.h"
#include "support/fake_library.h"
#include "support/order_window_fixture.h"
#include "support/order_window_helpers.h"

#include <QCheckBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kOpen = 500036;        // "05" of 번개퀵서비스
constexpr int kPlatform = 500001;    // "00", with a partner-platform record
constexpr int kDispatched = 500020;  // "01" of 번개퀵서비스, with a driver

class RecordingBoard : public OrderBoardSink {
 public:
  QStringList saved;
  QList<int> released;
  void OrderSaved(const QString &orderNo, const QString &status, int, bool) override {
    saved << orderNo + "|" + status;
  }
  void ShareReleased(int orderNo) override { released << orderNo; }
};

}  // namespace

class TstOrderShareCancel : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;
  RecordingBoard board_;

  // driver: the order opened for its driver's call, with the dispatched order's bar.
  QPointer<Tfrm_DRAV2_S2A> open(int order, int driver = 0) {
    OrderWindowRequest request = OrderRequest(order);
    if (driver > 0) {
      request.call.IsDriverCall = true;
      request.call.DrvNo = driver;
    }
    return OpenActiveOrderWindow(&owner_, request);
  }
  QString row(int order, const char *columns) {
    return fx_.tdb
        ->scalar(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM q_process_h WHERE f_no = ?").arg(columns), {order})
        .toString();
  }
  QStringList shown() {
    QStringList t;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) t << p.text;
    return t;
  }
  int notices(int driver) {
    return fx_.tdb
        ->scalar("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no = ? AND f_title = '오더 취소 공지->기사'", {driver})
        .toInt();
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    board_ = RecordingBoard();
    Services().orderBoard = &board_;
    owner_.show();
  }
  void cleanup() {
    EntryEnv().directCancelCompanies.clear();
    EntryEnv().deliveryFailureCompanies.clear();
    EntryEnv().sharePseudoDriver = {};
    fx_.tearDown();
  }

  // The bars by share state and listed company: the release buttons only for an opened shared
  // order, "취소" for a listed company, the panels narrowed beside the release buttons.
  void barLayout_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("sync");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("release");
    QTest::addColumn<int>("acceptWidth");
    QTest::addColumn<int>("driverWidth");
    QTest::newRow("new order, sync 1") << 0 << 1 << false << false << 505 << 510;
    QTest::newRow("new order, listed") << 0 << 1 << true << false << 505 << 510;
    QTest::newRow("opened shared") << kOpen << 1 << false << true << 453 << 493;
    QTest::newRow("opened shared, listed") << kOpen << 1 << true << true << 453 << 493;
    QTest::newRow("opened, released") << kOpen << -1 << true << false << 505 << 510;
    QTest::newRow("opened, not shared") << kOpen << 0 << false << false << 505 << 510;
  }
  void barLayout() {
    QFETCH(int, order);
    QFETCH(int, sync);
    QFETCH(bool, listed);
    QFETCH(bool, release);
    QFETCH(int, acceptWidth);
    QFETCH(int, driverWidth);
    if (listed) EntryEnv().directCancelCompanies = {"1001"};
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_insung_sync = ? WHERE f_no = ?", {sync, kOpen}));
    QPointer<Tfrm_DRAV2_S2A> w = open(order);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    if (order == 0) {
      // A new order never counts as shared, whatever its row says.
      f.session().order.setValue("f_insung_sync", sync);
      f.saves().ShowInsungState(false);
    }
    const OrderActionBar &a = *f.saves().FlatPanel30;
    const DriverActionBar &d = *f.saves().FlatPanel6;
    QCOMPARE(!a.btnInsungSync->isHidden(), release);
    QCOMPARE(!d.btnInsungSync2->isHidden(), release);
    QCOMPARE(!a.XiButton_Cancel->isHidden(), listed);
    QCOMPARE(!d.XiButton_CancelD->isHidden(), listed);
    const ShareBarLayout l = InsungBarLayout(order > 0, sync, listed);
    QCOMPARE(l.acceptPanelWidth, acceptWidth);
    QCOMPARE(l.driverPanelWidth, driverWidth);
    QCOMPARE(l.saveButtonWidth, release ? 54 : 62);
    QCOMPARE(l.confirmWidth, release ? 37 : 57);
    if (listed) {
      // "취소" over "닫기" at the dispatched bar's right end.
      f.saves().FlatPanel6->show();
      d.XiButton_CancelD->parentWidget()->layout()->activate();
      QVERIFY(d.XiButton_CancelD->geometry().bottom() < d.XiButton_CloseD->geometry().top());
      QCOMPARE(d.XiButton_CancelD->x(), d.XiButton_CloseD->x());
    }
    QVERIFY(CloseOrderWindow(w));
  }

  // "인성해제": the share released under the opened stamp, its history, the board's row of that
  // order read again, the lock given back and the window closed. An order changed meanwhile keeps
  // its share: error 7, the window stays.
  void releaseShare_data() {
    QTest::addColumn<bool>("changedMeanwhile");
    QTest::newRow("released") << false;
    QTest::newRow("changed meanwhile") << true;
  }
  void releaseShare() {
    QFETCH(bool, changedMeanwhile);
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_insung_sync = 1 WHERE f_no = ?", {kOpen}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {kOpen}).toInt(), 1);
    if (changedMeanwhile)
      QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_last_time = '23:59:59' WHERE f_no = ?", {kOpen}));
    f.saves().FlatPanel30->btnInsungSync->click();
    if (changedMeanwhile) {
      QCOMPARE(shown(), QStringList{ErrorMessage(7, false)});
      QVERIFY(!w.isNull());
      QCOMPARE(row(kOpen, "f_insung_sync, f_last_time"), QString("1|23:59:59"));
      QVERIFY(board_.released.isEmpty());
      QCOMPARE(f.session().order.toInt("f_insung_sync"), 1);
      QVERIFY(CloseOrderWindow(w));
      return;
    }
    QTRY_VERIFY(w.isNull());
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
    QCOMPARE(row(kOpen, "f_insung_sync, f_last_date"), QString("-1|2026-12-14"));
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ? AND f_memo = '인성해제 버튼 클릭'",
                          {kOpen})
                 .toInt(),
             1);
    QCOMPARE(board_.released, QList<int>{kOpen});
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {kOpen}).toInt(), 0);
  }

  // Orders queued for the share's pseudo driver are handed to it by the window's save, each only
  // while it carries the stamp it had when queued; the queue is emptied, so a later save writes
  // nothing again.
  void queuedOrdersToPseudoDriver() {
    EntryEnv().sharePseudoDriver = {9001, "share01", "공유기사"};
    App().ComInitVals[0].SharePermitYN = true;
    QPointer<Tfrm_DRAV2_S2A> w = open(0);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    QVERIFY(f.QueueSharedOrder(500000));
    QVERIFY(f.QueueSharedOrder(500028));
    QVERIFY(f.QueueSharedOrder(500024));
    QVERIFY(!f.QueueSharedOrder(999999));  // no such order
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_last_time = '23:59:59' WHERE f_no = 500024"));
    const QString changed = row(500024, "f_status, f_wait_cd, f_drv_no, f_drv_ID");
    FillReadyOrder(f.session().order);
    f.saves().FlatPanel30->XiButton_Save->click();
    QTRY_VERIFY(w.isNull());
    for (int order : {500000, 500028})
      QCOMPARE(row(order, "f_drv_ID, f_per_ID, f_drv_no, f_drv_nm, f_status, f_wait_cd, f_wait_text, f_list_order"),
               QString("share01|share01|9001|공유기사|00|00|직권대기|1"));
    QCOMPARE(row(500024, "f_status, f_wait_cd, f_drv_no, f_drv_ID"), changed);

    // The queue as the save leaves it: empty, so handing over again writes nothing.
    DbConnection &db = fx_.dm->DRAVDB;
    QList<QueuedShareOrder> queue;
    QVERIFY(QueueSharedOrder(db, queue, 500000));
    QCOMPARE(AssignSharePseudoDriver(db, queue, EntryEnv().sharePseudoDriver), 1);
    QVERIFY(queue.isEmpty());
    QCOMPARE(AssignSharePseudoDriver(db, queue, EntryEnv().sharePseudoDriver), 0);
  }

  // The panel cancel of an order on the partner platform: the platform is told first; its -400
  // is reported and the order is cancelled all the same, its driver columns emptied, the driver
  // as the order had him told.
  void panelCancelOnPlatform() {
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    link.setResult("OrderCancel", -400);
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_per_no = 1500, f_per_ID = '1500', f_drv_nm = '기사' WHERE f_no = ?",
                          {kPlatform}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kPlatform);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.dispatch().XiButton_OCancelClick();
    f.dispatch().FlatPanel8->FlatCheckBox[2]->click();
    f.dispatch().FlatPanel8->XiButton5->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(link.log(), QStringList{QStringLiteral("OrderCancel|%1").arg(kPlatform)});
    QCOMPARE(shown(), QStringList{kPickerCancelRefusedText});
    QCOMPARE(row(kPlatform,
                 "f_status, f_cancel_cd, COALESCE(f_per_no, 0), COALESCE(f_drv_no, 0), f_per_ID, f_drv_ID, "
                 "f_drv_nm"),
             QString("04|02|0|0|||"));
    QCOMPARE(notices(1500), 1);
  }

  // The bars' "취소": dispatched and picked-up orders ask first, others not; "09" and the share
  // released; the driver told when there is one (numbers below 100 are none); an order changed
  // meanwhile shows the changed-order text, stays as it is and its cancel buttons are locked.
  void immediateCancel_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("drvNo");
    QTest::addColumn<bool>("changedMeanwhile");
    QTest::addColumn<int>("answer");  // a PromptAnswer
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("notified");
    QTest::newRow("05 asks nothing") << "05" << 0 << false << int(PromptAnswer::Ok) << false << true << 0;
    QTest::newRow("00 asks nothing, driver 99 none")
        << "00" << 99 << false << int(PromptAnswer::Ok) << false << true << 0;
    QTest::newRow("01 asks, driver 100 told") << "01" << 100 << false << int(PromptAnswer::Yes) << true << true << 1;
    QTest::newRow("02 asks, declined") << "02" << 100 << false << int(PromptAnswer::Cancel) << true << false << 0;
    QTest::newRow("changed meanwhile") << "05" << 0 << true << int(PromptAnswer::Ok) << false << false << 0;
  }
  void immediateCancel() {
    QFETCH(QString, status);
    QFETCH(int, drvNo);
    QFETCH(bool, changedMeanwhile);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, cancelled);
    QFETCH(int, notified);
    EntryEnv().directCancelCompanies = {"1001"};
    QVERIFY(
        fx_.tdb->exec("UPDATE q_process_h SET f_status = ?, f_drv_no = ?, f_per_no = 0, f_insung_sync = 1 "
                      "WHERE f_no = ?",
                      {status, drvNo, kOpen}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    if (changedMeanwhile)
      QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_last_time = '23:59:59' WHERE f_no = ?", {kOpen}));
    const QString before = row(kOpen, "f_status, f_insung_sync, f_last_time");
    fx_.prompts->prompts().answers.enqueue(PromptAnswer(answer));
    const bool driverBar = !f.saves().FlatPanel6->isHidden();
    (driverBar ? f.saves().FlatPanel6->XiButton_CancelD : f.saves().FlatPanel30->XiButton_Cancel)->click();
    if (cancelled) {
      QTRY_VERIFY(w.isNull());
      QCOMPARE(row(kOpen, "f_status, f_cancel_cd, f_insung_sync, f_wait_text"), QString("04|09|-1|취소"));
      QCOMPARE(board_.saved, QStringList{QStringLiteral("%1|04").arg(kOpen)});
    } else {
      QVERIFY(!w.isNull());
      QCOMPARE(row(kOpen, "f_status, f_insung_sync, f_last_time"), before);
    }
    const QStringList texts = shown();
    QCOMPARE(texts.contains(kDispatchedCancelQuestion), asked);
    QCOMPARE(texts.contains(kOrderChangedText), changedMeanwhile);
    if (changedMeanwhile) {
      QVERIFY(!f.saves().FlatPanel6->XiButton_CancelD->isEnabled());
      QVERIFY(!f.saves().FlatPanel6->XiButton_OCancel->isEnabled());
    }
    QCOMPARE(notices(drvNo), notified);
    QVERIFY(CloseOrderWindow(w));
  }

  // The delivery-failure panel's choices, each setting the amount, "왕복" and the phrases whatever
  // showed before; "왕복" clicked by the operator; the panel reopened starts on the customer's
  // absence again. Customer total 15,000.
  void failureChoices_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<QString>("phrase1");
    QTest::newRow("opened") << QStringList{} << 30000 << false << false << "";
    QTest::newRow("9902") << QStringList{"9902"} << 30000 << true << true << "기사 출발 후 취소";
    QTest::newRow("9902, box off") << QStringList{"9902", "box"} << 15000 << false << true << "기사 출발 후 취소";
    QTest::newRow("9902, box off, on") << QStringList{"9902", "box", "box"} << 30000 << true << true
                                       << "기사 출발 후 취소";
    QTest::newRow("9902 then 9900") << QStringList{"9902", "9900"} << 30000 << false << false << "";
    QTest::newRow("9902 then 9901") << QStringList{"9902", "9901"} << 0 << false << false << "";
    QTest::newRow("9903") << QStringList{"9903"} << 0 << false << false << "기사 배차 전 취소";
    QTest::newRow("9901, reopened") << QStringList{"9901", "reopen"} << 30000 << false << false << "";
  }
  void failureChoices() {
    QFETCH(QStringList, steps);
    QFETCH(int, amount);
    QFETCH(bool, ticked);
    QFETCH(bool, boxEnabled);
    QFETCH(QString, phrase1);
    EntryEnv().deliveryFailureCompanies = {"1001"};
    QPointer<Tfrm_DRAV2_S2A> w = open(kDispatched, 1000);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.session().order.setValue("f_cust_tot_amt", 15000);
    f.dispatch().XiButton_OCancelClick();
    DeliveryFailurePanel &p = *f.dispatch().FlatPanel86;
    QVERIFY(p.isVisible());
    QVERIFY(!f.dispatch().FlatPanel8->isVisible());
    const QHash<QString, QRadioButton *> choice = {
        {"9900", p.rbWon9900}, {"9902", p.rbWon9902}, {"9901", p.rbWon9901}, {"9903", p.rbWon9903}};
    for (const QString &s : steps) {
      if (s == "box")
        p.cbReturnCancel->click();
      else if (s == "reopen")
        f.dispatch().XiButton_OCancelClick();
      else
        choice[s]->click();
    }
    QCOMPARE(p.edAmt->value(), amount);
    QCOMPARE(p.cbReturnCancel->isChecked(), ticked);
    QCOMPARE(p.cbReturnCancel->isEnabled(), boxEnabled);
    QCOMPARE(p.btnBigoEx1->text(), phrase1);
    QCOMPARE(p.btnBigoEx1->isEnabled(), !phrase1.isEmpty());
    if (steps.contains("reopen")) QVERIFY(p.rbWon9900->isChecked());
    QVERIFY(CloseOrderWindow(w));
  }

  // "확인" of the delivery failure: the customer's absence charged as a round trip and saved; the
  // orderer's and other cancels need a reason; a failed dispatch cancels the order without charge.
  void failureConfirmed_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("stored");  // f_status|f_wds_cancel|f_aply_amt|f_add_amt|f_order_type|f_cancel_cd
    QTest::newRow("9900 round trip") << "9900"
                                     << "" << QStringList{} << "01|9900|30000|0|01|";
    QTest::newRow("9902 without reason") << "9902"
                                         << "" << QStringList{kFailureReasonMissingText} << "";
    QTest::newRow("9903 without reason") << "9903"
                                         << " " << QStringList{kFailureReasonMissingText} << "";
    QTest::newRow("9902 confirmed") << "9902"
                                    << "고객 수취거부" << QStringList{FailureAmountQuestion(30000)}
                                    << "01|9902|30000|0|01|";
    QTest::newRow("9901 cancelled") << "9901"
                                    << "" << QStringList{} << "04|9901|15000|2000|00|00";
  }
  void failureConfirmed() {
    QFETCH(QString, choice);
    QFETCH(QString, memo);
    QFETCH(QStringList, texts);
    QFETCH(QString, stored);
    EntryEnv().deliveryFailureCompanies = {"1001"};
    QVERIFY(
        fx_.tdb->exec("UPDATE q_process_h SET f_cust_tot_amt = 15000, f_tot_amt = 15000, f_aply_amt = 15000, "
                      "f_add_amt = 2000, f_order_type = '00', f_2way_YN = '00', f_cancel_cd = '' WHERE f_no = ?",
                      {kDispatched}));
    const QString before = row(kDispatched, "f_status, f_wds_cancel, f_aply_amt, f_add_amt, f_order_type, f_cancel_cd");
    QPointer<Tfrm_DRAV2_S2A> w = open(kDispatched, 1000);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    QVERIFY(!f.saves().FlatPanel6->isHidden());
    f.dispatch().XiButton_OCancelClick();
    DeliveryFailurePanel &p = *f.dispatch().FlatPanel86;
    const QHash<QString, QRadioButton *> choices = {
        {"9900", p.rbWon9900}, {"9902", p.rbWon9902}, {"9901", p.rbWon9901}, {"9903", p.rbWon9903}};
    choices[choice]->click();
    p.mmWonCancel->setPlainText(memo);
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    p.XiButton11->click();
    QCOMPARE(shown(), texts);
    if (stored.isEmpty()) {
      QVERIFY(!w.isNull());
      QCOMPARE(row(kDispatched, "f_status, f_wds_cancel, f_aply_amt, f_add_amt, f_order_type, f_cancel_cd"), before);
      QVERIFY(CloseOrderWindow(w));
      return;
    }
    QTRY_VERIFY(w.isNull());
    QCOMPARE(row(kDispatched, "f_status, f_wds_cancel, f_aply_amt, f_add_amt, f_order_type, f_cancel_cd"), stored);
  }
};

DRAV2_TEST_MAIN(TstOrderShareCancel)
#include "tst_order_share_cancel.moc"
