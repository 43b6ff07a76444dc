// The order window's messages as the operator sends them: the return pickup notice and the
// delivery note through the long-message panel (long messages to mobiles, SMS parts to other
// numbers, the count of messages sent, a failed send keeping the panel), the waybill list, the SMS
// resend; and "오더 넘기기", which hands the call to an operator the caller-ID server lists. Runs on
// the demo session (번개퀵서비스 1001/100; 500036 a "05" order of 1001) with the fake message sender
// and a line server standing in for the caller-ID server.
#include "core/codes/code_tables.h"
#include "core/system/run_time_libraries.h"
#include "orderentry/order_messages_controller.h"
#include "orderpanels/call_handover_list.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/long_message_panel.h"
#include "support/fake_library.h"
#include "support/line_server.h"
#include "support/order_window_fixture.h"
#include "support/order_window_helpers.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kOpen = 500036;

}  // namespace

class TstOrderMessagesPanel : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;

  QPointer<Tfrm_DRAV2_S2A> open(int order) { return OpenActiveOrderWindow(&owner_, OrderRequest(order)); }
  QStringList shown() {
    QStringList t;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) t << p.text;
    fx_.prompts->prompts().shown.clear();
    return t;
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    InstallLongMessagePanel();
    owner_.show();
  }
  void cleanup() {
    WindowPanels().openLongMessage = nullptr;
    WindowPanels().customerPanel = nullptr;
    fx_.tearDown();
  }

  // The return notice goes to the start's mobile as a long message from the company's telephone
  // (the operator has no mobile); each message sent counts once in the order's own column, the
  // start's extension stays; a refused send shows error 8 and keeps the panel and the count.
  void returnNoticeCountsEachSend() {
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    App().CurUser.f_hp.clear();
    QVERIFY(
        fx_.tdb->exec("UPDATE q_process_h SET f_mallName = '한빛몰', f_s_addr_x = '운동화', "
                      "f_track_memo = '123456789012', f_s_tel = '010-2222-3333', f_s_xtel = '7' WHERE f_no = ?",
                      {kOpen}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    OrderMessagesController &m = w->orderFrame()->messages();
    auto *panel = w->findChild<Tframe_DrvSendMsg2 *>();
    QVERIFY(!panel);  // made on first use
    for (int i = 1; i <= 2; ++i) {
      m.FlatButton19Click();
      panel = w->findChild<Tframe_DrvSendMsg2 *>();
      QVERIFY(panel && panel->FlatPanel_PDA_Msg->isVisible());
      QVERIFY(!panel->edCallNum->isHidden() && panel->cbxCallNums->isHidden());
      QCOMPARE(panel->edCallNum->text(), QStringLiteral("02-555-1001"));
      panel->XiButton17->click();
      QCOMPARE(shown(), QStringList{QStringLiteral("LMS 메시지를 발송 했습니다.")});
      QVERIFY(!panel->FlatPanel_PDA_Msg->isVisible());
      QTRY_COMPARE(w->orderFrame()->session().order.toInt(kSentMessageCountColumn), i);
    }
    const QStringList log = sender.log();
    QCOMPARE(log.size(), 2);
    QVERIFY2(
        log[0].startsWith(QStringLiteral("LMS|")) && log[0].contains(QStringLiteral("|01022223333|025551001|"
                                                                                    "한빛몰 반품(교환)상품 회수|")),
        qPrintable(log[0]));
    QVERIFY(log[0].endsWith(QStringLiteral("[9012]")));

    sender.setResult("LMS", 0);
    m.FlatButton19Click();
    panel->XiButton17->click();
    QCOMPARE(shown(), QStringList{ErrorMessage(8, false)});
    QVERIFY(panel->FlatPanel_PDA_Msg->isVisible());
    QTest::qWait(20);
    QCOMPARE(w->orderFrame()->session().order.toInt(kSentMessageCountColumn), 2);
    QCOMPARE(w->orderFrame()->session().order.str("f_s_xtel"), QStringLiteral("7"));
    QVERIFY(CloseOrderWindow(w));
  }

  // The delivery note offers the companies' numbers; a landline gets SMS parts without the title.
  void deliveryNoteAsSms() {
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    w->orderFrame()->messages().FlatButton71->click();
    auto *panel = w->findChild<Tframe_DrvSendMsg2 *>();
    QVERIFY(panel && panel->edCallNum->isHidden() && !panel->cbxCallNums->isHidden());
    QCOMPARE(panel->cbxCallNums->currentText(), QStringLiteral("02-555-1001 :번개퀵서비스-본사"));
    QVERIFY(panel->FlatMemo1->toPlainText().startsWith(QStringLiteral("[전달사항] ")));
    panel->FlatEdit1->setText(QStringLiteral("02-1234-5678"));
    panel->XiButton17->click();
    QCOMPARE(shown(), QStringList{QStringLiteral("SMS 메시지를 발송 했습니다.")});
    // The fake logs a message's lines as they are: the parts are the lines that begin a record.
    const QString log = sender.log().join(QLatin1Char('\n'));
    QVERIFY2(log.startsWith(QStringLiteral("SMS|1|0212345678|025551001|[전달사항]")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("LMS|")));
    QVERIFY(CloseOrderWindow(w));
  }

  // The waybill list shows one number per line and writes the lines back with commas; "SMS"
  // resends the pickup message of the order.
  void waybillsAndResend() {
    QVERIFY(fx_.tdb->exec("UPDATE q_process_h SET f_track_memo = '111,222', F_SMS_P = '00' WHERE f_no = ?", {kOpen}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    OrderMessagesController &m = w->orderFrame()->messages();
    m.FlatButton64Click();
    QVERIFY(m.waybills.pnLotteTrack->isVisible());
    QCOMPARE(m.waybills.mmTrackNoList->toPlainText(), QStringLiteral("111\n222"));
    m.waybills.mmTrackNoList->setPlainText(QStringLiteral("111\n222\n333\n"));
    m.waybills.FlatButton63->click();
    QVERIFY(!m.waybills.pnLotteTrack->isVisible());
    QCOMPARE(w->orderFrame()->session().order.str("f_track_memo"), QStringLiteral("111,222,333"));

    m.FlatPanel241->click();
    QVERIFY(m.resend.pnSendSms->isVisible());
    m.resend.btnResendSmsP->click();
    QVERIFY(!m.resend.pnSendSms->isVisible());
    QCOMPARE(fx_.tdb->scalar("SELECT F_SMS_P FROM q_process_h WHERE f_no = ?", {kOpen}).toString(),
             QStringLiteral("01"));
    QVERIFY(shown().isEmpty());
    QVERIFY(CloseOrderWindow(w));
  }

  // "오더 넘기기" lists the operators the caller-ID server (its port plus one) offers, without the
  // operator himself; a click hands the call line to the one clicked; a silent server leaves the
  // list empty within the time-outs and the window answering.
  void callHandOver() {
    LineServer cid;
    QVERIFY(cid.isListening());
    cid.setResponder([](const QString &line) -> LineServer::Reply {
      if (line.startsWith(QStringLiteral("USER:")))
        return {QStringLiteral("\r\n57;t나;t200;n58;t김접수;t내선 201;n\r\n")};
      return {};
    });
    Shell().CidServer.Host = QStringLiteral("127.0.0.1");
    Shell().CidServer.Port = cid.port() - 1;
    Shell().CidServer.COM = QStringLiteral("A1");
    App().CurUser.f_user_no = QStringLiteral("57");
    CallHandOver::SetTimeouts({500, 800});
    InstallCustomerPanel();
    OrderWindowRequest r = OrderRequest(0);
    r.call.Mode = 0;
    r.call.CallerNo = QStringLiteral("0255501");
    r.call.CallLine = QStringLiteral("C1;1001;0255501");
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, r);
    QVERIFY(w);
    auto *panel = dynamic_cast<Tframe_S2A2 *>(w->subFrame(2));
    QVERIFY(panel && panel->handOver);
    CallHandOver &h = *panel->handOver;
    QSignalSpy done(&h, &CallHandOver::requestFinished);
    h.FlatSpeedButton1->click();
    QVERIFY(done.wait(3000));
    QCOMPARE(cid.received().value(0), QStringLiteral("USER:1001;57"));
    QVERIFY(h.ListBox1->isVisible());
    QCOMPARE(h.ListBox1->count(), 1);
    QCOMPARE(h.ListBox1->item(0)->text(), QStringLiteral("김접수 : 내선 201"));
    h.ListBox1Click(0);
    QVERIFY(done.wait(3000));
    QVERIFY(cid.waitForLines(2));
    QCOMPARE(cid.received().value(1), QStringLiteral("ORDER:A158;C1;1001;0255501"));
    QVERIFY(h.ListBox1->isVisible());
    h.FlatSpeedButton1->click();  // while shown: only hidden
    QVERIFY(!h.ListBox1->isVisible());
    QCOMPARE(cid.received().size(), 2);

    cid.setMode(LineServer::Mode::Silent);
    QElapsedTimer t;
    t.start();
    h.FlatSpeedButton1->click();
    QVERIFY(done.wait(3000));
    QVERIFY(t.elapsed() < 2500);
    QCOMPARE(h.ListBox1->count(), 0);
    QVERIFY(!h.ListBox1->isVisible());
    QVERIFY(shown().isEmpty());  // an empty list is no error

    // A hand-over the server does not take is said so.
    h.FUserList = {TUserList{QStringLiteral("58"), QStringLiteral("김접수"), QStringLiteral("201")}};
    Shell().CidServer.Port = 1;  // nothing listens on port 2
    h.ListBox1Click(0);
    QVERIFY(done.wait(3000));
    QCOMPARE(shown(), QStringList{ErrorMessage(7, false)});
    QVERIFY(CloseOrderWindow(w));
    Shell().CidServer = TCID_Server();
  }
};

DRAV2_TEST_MAIN(TstOrderMessagesPanel)
#include "tst_order_messages_panel.moc"
