// Deposits and virtual accounts of the order window: an account drawn for the order, bound by the
// save and freed by a save after "가상계좌 취소"; an unsaved order's account given back; the paid
// account that cannot be cancelled; the SMS of the account and its checks; two draws at the same
// time getting two accounts, and a bind refused for an account another order holds. Runs on the
// demo session (번개퀵서비스 1001/100; 500036 a "05" order of 1001).
#include "core/db/query.h"
#include "core/system/run_time_libraries.h"
#include "orderentry/logic/order_deposits.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_deposit_controller.h"
#include "orderentry/order_frame.h"
#include "support/fake_library.h"
#include "support/order_window_fixture.h"
#include "support/order_window_helpers.h"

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

constexpr int kOpen = 500036;
const QString kFirst = QStringLiteral("12345678901234");
const QString kSecond = QStringLiteral("22222333334444");

}  // namespace

class TstOrderDeposits : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;

  QPointer<Tfrm_DRAV2_S2A> open(int order) { return OpenActiveOrderWindow(&owner_, OrderRequest(order)); }
  QString pool(const QString &account) {
    return fx_.tdb
        ->scalar("SELECT CONCAT_WS('|', COALESCE(f_OrderNO, 0), f_use_YN, f_com_no) FROM q_vBank_No WHERE f_acc_no = ?",
                 {account})
        .toString();
  }
  QStringList shown() {
    QStringList t;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) t << p.text;
    return t;
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    App().ComInitVals[0].SharePermitYN = true;
    QVERIFY(fx_.tdb->exec("INSERT INTO q_vBank_No (f_acc_no) VALUES (?), (?)", {kFirst, kSecond}));
    owner_.show();
  }
  void cleanup() {
    EntryEnv().depositSmsBank.clear();
    EntryEnv().depositSmsHolder.clear();
    fx_.tearDown();
  }

  // "가상계좌 생성" draws the first free account, in use at once; the save binds it to the order
  // and its company; after "가상계좌 취소" the next save frees it.
  void drawBindAndFree() {
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderDepositController &d = f.deposits();
    d.btnConfirmCashClick();
    QVERIFY(d.panBankSend->isVisible());
    d.panBankSend->btnVirtualBankAccMake->click();
    QCOMPARE(d.panBankSend->edVBankNo->text(), kFirst);
    QCOMPARE(pool(kFirst), QString("0|01|"));
    d.panBankSend->btnVirtualBankAccMake->click();
    QCOMPARE(shown(), QStringList{kAccountExistsText});
    FillReadyOrder(f.session().order);
    f.saves().FlatPanel30->XiButton_Save->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(pool(kFirst), QStringLiteral("%1|01|1001").arg(kOpen));

    w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &g = *w->orderFrame();
    QCOMPARE(g.session().order.str("f_vBankNo"), kFirst);
    g.deposits().btnConfirmCashClick();
    g.deposits().panBankSend->btnVBankAccClear->click();
    QVERIFY(g.deposits().panBankSend->edVBankNo->text().isEmpty());
    QCOMPARE(pool(kFirst), QStringLiteral("%1|01|1001").arg(kOpen));  // freed by the save
    FillReadyOrder(g.session().order);
    g.saves().FlatPanel30->XiButton_Save->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(pool(kFirst), QString("0|00|1001"));
  }

  // An unsaved order's account goes back to the pool on "가상계좌 취소" and when its window closes
  // unsaved.
  void unsavedAccountGivenBack() {
    QPointer<Tfrm_DRAV2_S2A> w = open(0);
    QVERIFY(w && w->orderFrame());
    OrderDepositController &d = w->orderFrame()->deposits();
    d.btnConfirmCashClick();
    d.panBankSend->btnVirtualBankAccMake->click();
    QCOMPARE(pool(kFirst), QString("0|01|"));
    d.panBankSend->btnVBankAccClear->click();
    QCOMPARE(pool(kFirst), QString("0|00|"));
    QVERIFY(w->orderFrame()->session().order.str("f_vBankNo").isEmpty());
    d.panBankSend->btnVirtualBankAccMake->click();
    QCOMPARE(pool(kFirst), QString("0|01|"));
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);  // "가상계좌가 수정되었습니다 ..."
    QVERIFY(CloseOrderWindow(w));
    QCOMPARE(pool(kFirst), QString("0|00|"));
  }

  // "가상계좌 취소" of a saved order with deposits: paid in full it stays; partly paid it asks and
  // then drops the deposited amount.
  void clearWithDeposits_data() {
    QTest::addColumn<int>("deposited");
    QTest::addColumn<int>("answer");  // a PromptAnswer
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("paid in full") << 23000 << int(PromptAnswer::Ok) << kFullyPaidText << false;
    QTest::newRow("partly paid, declined") << 10000 << int(PromptAnswer::No) << kPartlyPaidQuestion << false;
    QTest::newRow("partly paid, confirmed") << 10000 << int(PromptAnswer::Yes) << kPartlyPaidQuestion << true;
    QTest::newRow("nothing paid") << 0 << int(PromptAnswer::Ok) << "" << true;
  }
  void clearWithDeposits() {
    QFETCH(int, deposited);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(bool, cleared);
    QVERIFY(
        fx_.tdb->exec("UPDATE q_process_h SET f_vBankNo = ?, f_cust_tot_amt = 23000, f_Bank_in_amt = ? "
                      "WHERE f_no = ?",
                      {kFirst, deposited, kOpen}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.deposits().btnConfirmCashClick();
    QCOMPARE(f.deposits().panBankSend->edBankInAmt->text(), MoneyText(23000 - deposited));
    fx_.prompts->prompts().answers.enqueue(PromptAnswer(answer));
    f.deposits().panBankSend->btnVBankAccClear->click();
    QCOMPARE(shown(), text.isEmpty() ? QStringList{} : QStringList{text});
    const OrderRecord &o = f.session().order;
    QCOMPARE(o.str("f_vBankNo").isEmpty(), cleared);
    QCOMPARE(o.toInt("f_Bank_in_amt"), cleared ? 0 : deposited);
    f.session().OpenVAccountNo = o.str("f_vBankNo");  // closed without the account question
    QVERIFY(CloseOrderWindow(w));
  }

  // The account and the amount due sent to the customer's mobile; nothing without an account, a
  // number or an amount due.
  void accountSms_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<int>("deposited");
    QTest::addColumn<QString>("sent");  // the text the sender got; empty: nothing sent
    QTest::addColumn<QString>("text");
    QTest::newRow("sent") << kFirst << "010-1234-5678" << 0
                          << "퀵서비스요금 입금계좌:국민은행 12345-67890-1234 예금주:번개퀵 23,000원"
                          << "SMS 메시지를 발송 했습니다.";
    QTest::newRow("no account") << ""
                                << "010-1234-5678" << 0 << ""
                                << "가상계좌번호가 없습니다";
    QTest::newRow("no mobile") << kFirst << "" << 0 << ""
                               << "전화번호가 없습니다";
    QTest::newRow("paid in full") << kFirst << "010-1234-5678" << 23000 << ""
                                  << "입금금액이 없습니다";
  }
  void accountSms() {
    QFETCH(QString, account);
    QFETCH(QString, mobile);
    QFETCH(int, deposited);
    QFETCH(QString, sent);
    QFETCH(QString, text);
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    QVERIFY(fx_.tdb->exec("UPDATE q_company SET f_sms_cnt = 10 WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    EntryEnv().depositSmsBank = "국민은행";
    EntryEnv().depositSmsHolder = "번개퀵";
    QVERIFY(
        fx_.tdb->exec("UPDATE q_process_h SET f_vBankNo = ?, f_cust_tot_amt = 23000, f_Bank_in_amt = ?, "
                      "f_cust_hp = ? WHERE f_no = ?",
                      {account, deposited, mobile, kOpen}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kOpen);
    QVERIFY(w && w->orderFrame());
    OrderDepositController &d = w->orderFrame()->deposits();
    d.btnConfirmCashClick();
    QCOMPARE(d.panBankSend->Label35->text(), QString("국민은행"));
    d.panBankSend->btnSMSVirtualBankAcc->click();
    QCOMPARE(shown(), QStringList{text});
    QStringList texts;
    for (const QString &line : sender.log()) texts << line.section(QLatin1Char('|'), 4);
    QCOMPARE(texts, sent.isEmpty() ? QStringList{} : QStringList{sent});
    QVERIFY(CloseOrderWindow(w));
  }

  void smsTextGroups_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("groups");
    QTest::newRow("14 digits") << "12345678901234"
                               << "12345-67890-1234";
    QTest::newRow("8 digits") << "12345678"
                              << "12345-678";
    QTest::newRow("5 digits") << "12345"
                              << "12345";
  }
  void smsTextGroups() {
    QFETCH(QString, account);
    QFETCH(QString, groups);
    QCOMPARE(VirtualAccountSmsText("은행", account, "예금주", 1000),
             QStringLiteral("퀵서비스요금 입금계좌:은행 %1 예금주:예금주 1,000원").arg(groups));
  }

  // Two windows drawing at the same time get two accounts: the first draw's row stays locked until
  // its transaction ends and the second takes the next free one.
  void concurrentDraws() {
    DbConnection a(QStringLiteral("draw_a")), b(QStringLiteral("draw_b"));
    QVERIFY(SetDBConnection(0, a) && SetDBConnection(0, b));
    QVERIFY(ExecSql(a, "test", "BEGIN") >= 0);
    QString first, second;
    QVERIFY(DrawVirtualAccount(a, first));
    QVERIFY(DrawVirtualAccount(b, second));
    QVERIFY(ExecSql(a, "test", "COMMIT") >= 0);
    QCOMPARE(QStringList({first, second}), QStringList({kFirst, kSecond}));
    QString none;
    QVERIFY(!DrawVirtualAccount(b, none));  // the pool is empty
  }

  // The bind takes only a free account or the order's own: one bound to another order stays so.
  void bindRefusedForOtherOrder() {
    QVERIFY(
        fx_.tdb->exec("UPDATE q_vBank_No SET f_OrderNO = 500000, f_use_YN = '01', f_com_no = '1001' "
                      "WHERE f_acc_no = ?",
                      {kFirst}));
    OrderRecord r;
    r.setValue("f_no", kOpen);
    r.setValue("f_vBankNo", kFirst);
    r.setValue("f_Bank_in_amt", 0);
    r.setValue("f_iGRP_NO", 1);
    r.setValue("f_icom_no", "2001");
    r.setValue("f_icoms_no", "100");
    BindVirtualAccount(fx_.tdb->db(), r);
    QCOMPARE(pool(kFirst), QString("500000|01|1001"));
    r.setValue("f_vBankNo", kSecond);
    BindVirtualAccount(fx_.tdb->db(), r);
    QCOMPARE(pool(kSecond), QStringLiteral("%1|01|2001").arg(kOpen));
  }
};

DRAV2_TEST_MAIN(TstOrderDeposits)
#include "tst_order_deposits.moc"
