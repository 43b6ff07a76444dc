// The card panels of the order window through the card service and the scripted SMARTRO library: a
// company without card vendor gets the notice; a new order paid by card is approved through a slow
// vendor while the
// window keeps running, lists its row, sends the voucher link, and asks before it is closed unsaved;
// saved, its row carries the order's number; a row is then cancelled; a vendor that never answers
// fails within the gateway's time-out while the window runs on. Runs on the demo session
// (번개퀵서비스 1001/100, which approves its own cards here).
#include "core/system/run_time_libraries.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_card_controller.h"
#include "orderentry/order_card_slots.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_reservation_controller.h"
#include "partners/card/card_payment.h"
#include "support/event_loop_gaps.h"
#include "support/fake_library.h"
#include "support/order_window_fixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstOrderCardPanels : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;
  PartnerCardPayments cards_;

  QPointer<Tfrm_DRAV2_S2A> open(int order) {
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, OrderRequest(order));
    if (w) {
      QApplication::setActiveWindow(w);
      (void)QTest::qWaitForWindowActive(w);
    }
    return w;
  }
  QStringList shown() {
    QStringList t;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) t << p.text;
    return t;
  }
  QString rows(const QString &where) {
    return fx_.tdb
        ->scalar(
            "SELECT STRING_AGG(CONCAT_WS('|', f_order_no, f_service_gubun, f_in_amt, f_out_amt), ',' "
            "ORDER BY f_no) FROM q_credit_history_new WHERE " +
            where)
        .toString();
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    // The company approves its own cards at the SMARTRO vendor; its card company holds enough.
    QVERIFY(
        fx_.tdb->exec("UPDATE q_init_val SET f_card_smilepay_id = 'SM001', f_vendor = 'SMARTRO', "
                      "f_card_app_fee = 3.3, f_card_app_com_no = '1001', f_card_app_coms_no = '100' "
                      "WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    App().ComInitVals[0].f_card_smilepay_id = "*";
    App().ComInitVals[0].CardComNo = "1001";
    App().ComInitVals[0].CardComsNo = "100";
    Services().cards = &cards_;
    InstallOrderCardSlots();
    EntryEnv().card.receiptBaseUrl = "https://receipt.example.kr";
    owner_.show();
  }
  void cleanup() {
    WindowPanels().loadCardVendor = nullptr;
    WindowPanels().isCardAvailable = nullptr;
    EntryEnv().card = CardSettings{};
    CardVendorConfig() = CardVendorSettings{};
    Services().cards = nullptr;
    fx_.tearDown();
  }

  // Without a card vendor ("-"), or with only a card company whose vendor was not found ("*"), the
  // notice shows with the support phone and nothing opens.
  void noVendor_data() {
    QTest::addColumn<QString>("vendorId");
    QTest::newRow("none") << "-";
    QTest::newRow("card company only") << "*";
  }
  void noVendor() {
    QFETCH(QString, vendorId);
    EntryEnv().card.supportPhone = "1588-0000";
    QPointer<Tfrm_DRAV2_S2A> w = open(0);
    QVERIFY(w && w->orderFrame());
    w->orderFrame()->session().CardPay.VendorId = vendorId;
    OrderCardController &card = w->orderFrame()->cards();
    card.XiButton8Click();
    QVERIFY(card.FlatPanel35->isVisible());
    QVERIFY(card.FlatPanel35->text->text().startsWith("카드결제가 지원되지 않습니다."));
    QVERIFY(card.FlatPanel35->text->text().contains("1588-0000"));
    QVERIFY(!card.FlatPanel_CardHist->isVisible());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // "카드" where card payment is not offered says why: a company without its card-approval company
  // is told so, never that the balance is low; the payment stays as it was.
  void cardChoiceSaysWhyNot_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("offered") << ""
                             << "";
    QTest::newRow("no card-approval company")
        << "UPDATE q_init_val SET f_card_app_com_no = '', f_card_app_coms_no = '' WHERE f_com_no = '1001'"
        << "카드결제 승인대행사가 지정되지 않은 회원사입니다. 카드결제를 할 수 없습니다";
    QTest::newRow("card-approval company short of balance")
        << "UPDATE q_company SET f_com_amount = 49999 WHERE f_com_no = '1001' AND f_coms_no = '100'"
        << "충전금이 5만원 미만으로 카드결제를 할 수 없습니다";
  }
  void cardChoiceSaysWhyNot() {
    QFETCH(QString, change);
    QFETCH(QString, message);
    if (!change.isEmpty()) QVERIFY(fx_.tdb->exec(change));
    QPointer<Tfrm_DRAV2_S2A> w = open(0);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    QCOMPARE(Named<QPushButton>(&f, "XiButton8")->isEnabled(), message.isEmpty());
    const QString before = f.session().order.str("f_payment");
    Named<QPushButton>(&f, "FB405")->click();
    QCOMPARE(shown(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.session().order.str("f_payment"), message.isEmpty() ? QString("04") : before);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  void approveSaveAndCancel() {
    FakeLibrary vendor(QStringLiteral(DRAV2_FAKE_SMARTRO), App().ExeDir, kDefaultSmartroLibrary);
    QVERIFY(vendor.ready());
    vendor.setResult("Exchange.delayMs", 1500);
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());

    QPointer<Tfrm_DRAV2_S2A> w = open(0);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    QCOMPARE(f.session().CardPay.VendorId, QString("SM001"));
    QVERIFY(Named<QPushButton>(&f, "XiButton8")->isEnabled());
    FillReadyOrder(f.session().order);
    f.session().order.setValue("f_payment", "04");
    f.session().order.setValue("f_cust_tot_amt", 10005);
    f.session().order.setValue("f_cust_hp", "010-3333-4444");
    f.session().order.setValue("f_tot_amt", 11005);

    Named<QPushButton>(&f, "XiButton8")->click();
    OrderCardController &card = f.cards();
    CardHistPanel *h = card.FlatPanel_CardHist;
    QVERIFY(h->isVisible());
    QCOMPARE(h->Edit12->text(), QString("카드"));
    QVERIFY(h->AdvGlassButton3->isEnabled());
    QCOMPARE(h->rows->rowCount(), 0);
    h->AdvGlassButton3->click();
    CardSubmitPanel *p = h->FlatPanel_Card_Submit;
    QVERIFY(p->isVisible());
    QCOMPARE(p->FlatEdit_CardAppWon->text(), QString("11005"));
    QCOMPARE(p->FlatEdit_CardAppTel->text(), QString("010-3333-4444"));
    QVERIFY(p->cbCardSms->isChecked() && p->cbCardSms->isHidden());
    p->FlatEdit_CardNo1->setText("1234");
    p->FlatEdit_CardNo2->setText("5678");
    p->FlatEdit_CardNo3->setText("9012");
    p->FlatEdit_CardNo4->setText("3456");
    p->FlatEdit_CardAppYY->setText("25");
    p->FlatEdit_CardAppMM->setText("3");

    // The slow vendor: the panel waits disabled behind the notice, the window keeps running.
    EventLoopGaps gaps;
    p->AdvGlassButton4->click();
    QVERIFY(card.busy());
    QVERIFY(h->FlatPanel69->isVisible());
    QVERIFY(!p->isEnabled());
    w->close();  // not while the vendor is asked
    QVERIFY(!w.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!card.busy(), 10000);
    QVERIFY2(gaps.longest() < 500, qPrintable(QString::number(gaps.longest())));
    QVERIFY(!h->FlatPanel69->isVisible());
    QVERIFY(p->isEnabled());
    QVERIFY(p->FlatMemo_CardMSG->toPlainText().startsWith("0000\n정상승인"));
    QVERIFY(p->FlatMemo_CardMSG->toPlainText().endsWith("결제금액: 11,005 / VAT: 1,000"));
    QCOMPARE(p->AdvGlassButton4->text(), QString("닫기"));
    QVERIFY(p->FlatEdit_CardNo1->text().isEmpty() && p->FlatEdit_CardAppYY->text().isEmpty());
    const QString key = f.session().CardPay.CardKey;
    QVERIFY(!key.isEmpty());
    QVERIFY(f.session().CardPay.CardProcessed);
    QCOMPARE(f.session().order.str("f_card_app"), QString("01"));
    QCOMPARE(f.session().order.toInt("f_credit_amt"), 11005);
    QCOMPARE(h->CurrencyEdit1->text(), QString("0"));
    QCOMPARE(h->rows->rowCount(), 1);
    // (The two fakes share one log.)
    const QStringList calls = vendor.log().filter(QRegularExpression("^Exchange\\|"));
    QCOMPARE(calls.size(), 1);
    QVERIFY(calls.first().section('|', 4).startsWith("06986200"));
    QVERIFY(calls.first().contains("000000011005000000000000000000001000"));
    QCOMPARE(key.size(), 30);
    QCOMPARE(sender.log().filter(QRegularExpression("^LMS\\|")),
             QStringList{"LMS|1|01033334444|025551001|신용카드전표|신용카드전표 "
                         "https://receipt.example.kr/api/receipt/card.html?tran_seq=" +
                         key});

    // Closing the unsaved order asks first; declined, the window stays.
    p->AdvGlassButton4->click();
    QVERIFY(!p->isVisible());
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::No);
    w->close();
    QVERIFY(!w.isNull());
    QVERIFY(shown().last().startsWith("카드로 결제된 금액(11,005원)이 있습니다."));

    // Saved, the row carries the order's number.
    f.saves().FlatPanel30->XiButton_Save->click();
    QTRY_VERIFY(w.isNull());
    const int orderNo = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(rows("true"), QStringLiteral("%1|00|11005|0").arg(orderNo));
    QCOMPARE(fx_.tdb->scalar("SELECT f_card_app FROM q_process_h WHERE f_no = ?", {orderNo}).toString(), QString("01"));

    // Opened again, its row is cancelled: "02" beside it, the balance 0, the order's flag "00".
    vendor.setResult("Exchange.delayMs", 0);
    w = open(orderNo);
    QVERIFY(w && w->orderFrame());
    OrderCardController &again = w->orderFrame()->cards();
    again.XiButton8Click();
    CardHistPanel *h2 = again.FlatPanel_CardHist;
    QCOMPARE(h2->rows->rowCount(), 1);
    QCOMPARE(h2->DBEdit12->text(), QString("11,005"));
    h2->DBAdvGrid4->setCurrentIndex(h2->rows->index(0, 0));
    again.MenuItem4Click();
    CardCancelPanel *c = h2->FlatPanel_Card_Cancel;
    QVERIFY(c->isVisible());
    QVERIFY(!c->FlatEdit6->isEnabled());  // a SMARTRO row needs no card
    c->AdvGlassButton1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!again.busy(), 10000);
    QCOMPARE(c->AdvGlassButton1->text(), QString("닫기"));
    QCOMPARE(w->orderFrame()->session().order.str("f_card_app"), QString("00"));
    QCOMPARE(w->orderFrame()->session().order.toInt("f_credit_amt"), 0);
    QCOMPARE(rows("true"), QStringLiteral("%1|00|11005|0,%1|02|0|11005").arg(orderNo));
    QCOMPARE(h2->rows->rowCount(), 2);
    QVERIFY(!CanCancelCardRow(h2->rows->rows()[0]));
    const QString cancelRequest = vendor.log().filter(QRegularExpression("^Exchange\\|")).last().section('|', 4);
    QVERIFY(cancelRequest.startsWith("06986400"));
    QVERIFY(cancelRequest.contains("TID00000000001"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // A gateway that never answers: the approval fails with the gateway's words once its time-out is
  // over, the window answering meanwhile; nothing is recorded.
  void vendorNeverAnswers() {
    FakeLibrary vendor(QStringLiteral(DRAV2_FAKE_SMARTRO), App().ExeDir, kDefaultSmartroLibrary);
    QVERIFY(vendor.ready());
    vendor.setResult("Exchange.delayMs", 60000);
    CardVendorConfig().smartroTimeoutMs = 300;
    QPointer<Tfrm_DRAV2_S2A> w = open(0);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    FillReadyOrder(f.session().order);
    f.session().order.setValue("f_payment", "04");
    f.session().order.setValue("f_cust_tot_amt", 10000);
    f.session().order.setValue("f_cust_hp", "010-3333-4444");
    f.session().order.setValue("f_tot_amt", 11000);
    Named<QPushButton>(&f, "XiButton8")->click();
    OrderCardController &card = f.cards();
    CardHistPanel *h = card.FlatPanel_CardHist;
    h->AdvGlassButton3->click();
    CardSubmitPanel *p = h->FlatPanel_Card_Submit;
    p->FlatEdit_CardNo1->setText("1234");
    p->FlatEdit_CardNo2->setText("5678");
    p->FlatEdit_CardNo3->setText("9012");
    p->FlatEdit_CardNo4->setText("3456");
    p->FlatEdit_CardAppYY->setText("25");
    p->FlatEdit_CardAppMM->setText("03");
    EventLoopGaps gaps;
    QElapsedTimer t;
    t.start();
    p->AdvGlassButton4->click();
    QVERIFY2(card.busy(), qPrintable(shown().join('|')));
    QTRY_VERIFY_WITH_TIMEOUT(!card.busy(), 5000);
    QVERIFY2(t.elapsed() < 2500, qPrintable(QString::number(t.elapsed())));
    QVERIFY2(gaps.longest() < 500, qPrintable(QString::number(gaps.longest())));
    QCOMPARE(p->FlatMemo_CardMSG->toPlainText(), QString("\nVAN사와 통신실패"));
    QCOMPARE(p->AdvGlassButton4->text(), QString("결제"));
    QCOMPARE(rows("true"), QString());
    vendor.setResult("Exchange.delayMs", 0);  // the abandoned exchange ends
    QTest::qWait(100);
    p->AdvGlassButton5->click();
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    w->close();
    QTRY_VERIFY(w.isNull());
  }
};

DRAV2_TEST_MAIN(TstOrderCardPanels)
#include "tst_order_card_panels.moc"
