// The customer panel in the order window, as the operator uses it: a call rings, the customer is
// found by the caller's number or typed, chosen, and the order starts with it; a new customer is
// registered on the card. Also the group and customer pop-ups. Runs on the demo session
// (번개퀵서비스 1001/100; 한국전자 10001 02-555-0101, master of G001; 강남치과의원 10003).
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/outage.h"
#include "core/text/text_helpers.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderpanels/coupon_panel.h"
#include "orderpanels/customer_card_addr_host.h"
#include "orderpanels/customer_card_panel.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/customer_popups.h"
#include "orderpanels/order_block_addr_host.h"
#include "support/fault_proxy.h"
#include "support/order_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TestCustomerPanel : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;

  int callRow(const QString &caller) {
    return fx_.tdb
        ->scalar(
            "INSERT INTO q_in_tel_hT (f_in_date, f_tel_no, f_com_no, f_coms_no) "
            "VALUES ('2026-12-14', ?, '1001', '100') RETURNING f_no",
            {caller})
        .toInt();
  }
  QString callTaken(int row) {
    return fx_.tdb->scalar("SELECT CONCAT(f_acpt_YN, '|', f_cust_no) FROM q_in_tel_hT WHERE f_no = ?", {row})
        .toString();
  }

  // A customer call window with the caller's number; its panel once the search has run.
  Tframe_S2A2 *callWindow(const QString &caller, QPointer<Tfrm_DRAV2_S2A> &w, int *row = nullptr) {
    OrderWindowRequest r = OrderRequest(0);
    r.call.Mode = 0;
    r.call.Source = 1;
    r.call.CallNo = callRow(caller);
    r.call.CallerNo = caller;
    if (row) *row = r.call.CallNo;
    w = OpenOrderWindow(&owner_, r);
    if (!w) return nullptr;
    auto *panel = dynamic_cast<Tframe_S2A2 *>(w->subFrame(2));
    if (!panel) return nullptr;
    if (!QTest::qWaitFor([&] { return !panel->Timer1->isActive(); })) return nullptr;
    return panel;
  }

  static QList<int> listed(const Tframe_S2A2 *p) {
    QList<int> n;
    for (const OrderRecord &r : p->list.rows()) n << r.toInt("f_cust_no");
    return n;
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    InstallCustomerPanel();
    PanelEnv().defaultPasswords = {{QStringLiteral("1001"), QStringLiteral("pw42")}};
  }
  void cleanup() {
    WindowPanels().customerPanel = nullptr;
    PanelEnv().defaultPasswords.clear();
    fx_.tearDown();
  }

  // The operator's main road: a ring, the customer found by the number, chosen, the order typed.
  void callerFoundAndChosenStartsTheOrder() {
    QPointer<Tfrm_DRAV2_S2A> w;
    int row = 0;
    Tframe_S2A2 *p = callWindow("02-555-0101", w, &row);
    QVERIFY(p);
    QCOMPARE(p->search.pan_TEL_NO->text(), QString("02-555-0101"));
    QCOMPARE(listed(p), QList<int>{10001});
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit24")->text(), QString("한국전자"));
    QVERIFY(Named<QPushButton>(p->card, "btn_EDIT")->isEnabled());
    QCOMPARE(Named<QLabel>(p->card, "FlatPanel46")->text(), QString("cnt:1"));
    p->ChooseCustomer();
    QTRY_VERIFY(w->orderFrame() && w->orderFrame()->session().RowOpen);
    const OrderRecord &order = w->orderFrame()->session().order;
    QCOMPARE(order.toInt("f_cust_no"), 10001);
    QCOMPARE(order.str("f_cust_nm"), QString("한국전자"));
    QVERIFY(!p->isVisibleTo(w));
    QVERIFY(w->orderFrame()->isVisibleTo(w));
    QVERIFY(Named(w->orderFrame(), "pnOrderMemo")->isVisibleTo(w));  // the order layout's memo line too
    QVERIFY(w->width() > 549);
    QCOMPARE(callTaken(row).left(2), QString("01"));
    QVERIFY(fx_.prompts->prompts().shown.isEmpty());
    w->close();
  }

  // A choice made before the order frame exists waits for it; a window closed meanwhile drops it.
  void choiceBeforeTheFrameIsDroppedWithTheWindow() {
    OrderWindowRequest r = OrderRequest(0);
    r.call.Mode = 0;
    r.call.CallerNo = "02-555-0101";
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, r);
    QVERIFY(w);
    auto *p = dynamic_cast<Tframe_S2A2 *>(w->subFrame(2));
    QVERIFY(p);
    p->Timer1Timer();
    QCOMPARE(listed(p), QList<int>{10001});
    QVERIFY(!w->subFrameCreated(1));
    p->ChooseCustomer();
    QVERIFY(p->isVisibleTo(w));  // still waiting
    w->close();
    QTRY_VERIFY(w.isNull());
    QTest::qWait(400);  // the frame's timer would have fired by now
  }

  void cardCancelAndCopy() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-555-0101", w);
    QVERIFY(p);
    p->CardButtonClick(1);
    Named<QLineEdit>(p->card, "DBEdit24")->setText("바뀐이름");
    p->CardButtonClick(2);
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit24")->text(), QString("한국전자"));
    QVERIFY(Named<QPushButton>(p->card, "btn_EDIT")->isEnabled());
    QVERIFY(Named<QPushButton>(p->card, "btn_APPEND")->isEnabled());
    QVERIFY(!Named<QPushButton>(p->card, "btn_SAVE")->isEnabled());
    QVERIFY(!Named<QWidget>(p->card, "FlatPanel58")->isEnabled());
    // "복제": a new card with the shown customer's data but its own phones and no number.
    Named<QCheckBox>(p->card, "CheckBox1")->setChecked(true);
    p->CardButtonClick(0);
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit24")->text(), QString("한국전자"));
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit29")->text(), QString("총무팀"));
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit26")->text(), QString());
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit25")->text(), QString("02-555-0101"));  // the caller's number
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit27")->text(), QString());
    QCOMPARE(p->cardRow.toInt("f_cust_no"), 0);
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit28")->text(), Clock::today().toString("yyyy-MM-dd"));
    p->CardButtonClick(2);  // cancelling a new card leaves no card
    QVERIFY(!p->cardOpen);
    QVERIFY(!Named<QPushButton>(p->card, "btn_EDIT")->isEnabled());
    w->close();
  }

  void noHitAndTheNewCustomerPrompt() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-9999-0000", w);
    QVERIFY(p);
    QVERIFY(p->list.rows().isEmpty());
    QVERIFY(!p->newCustomer.pan_NEW_CUST->isVisibleTo(p));  // no prompt after the call's own search
    p->search.Edit_Search1->setText("없는고객");
    p->FSearchUnchanged = false;
    p->search.XiButton30->click();
    QVERIFY(p->newCustomer.pan_NEW_CUST->isVisibleTo(p));
    p->newCustomer.XiButton7->click();  // "YES": a new card with the typed name and the caller's number
    QVERIFY(!p->newCustomer.pan_NEW_CUST->isVisibleTo(p));
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit24")->text(), QString("없는고객"));
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit25")->text(), QString("02-9999-0000"));
    QVERIFY(Named<QPushButton>(p->card, "btn_SAVE")->isEnabled());
    QVERIFY(!Named<QPushButton>(p->card, "btn_APPEND")->isEnabled());
    // For the start and arrival blocks no prompt is offered.
    p->SetTarget(2);
    p->search.XiButton30->click();
    QVERIFY(!p->newCustomer.pan_NEW_CUST->isVisibleTo(p));
    // One Latin letter is not searched.
    p->search.Edit_Search1->setText("a");
    p->search.XiButton30->click();
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, kSearchTooShortText);
    w->close();
  }

  void databaseErrorIsToldAndOffersNoNewCustomer() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-9999-0000", w);
    QVERIFY(p);
    QVERIFY(fx_.tdb->exec("ALTER TABLE q_customer RENAME TO q_customer_away"));
    p->search.Edit_Search1->setText("한국");
    p->search.XiButton30->click();
    QVERIFY(!p->newCustomer.pan_NEW_CUST->isVisibleTo(p));
    QCOMPARE(Named<QLabel>(p->card, "FlatPanel46")->text(), QString("cnt:0"));
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, ErrorMessage(9, false));
    QVERIFY(fx_.tdb->exec("ALTER TABLE q_customer_away RENAME TO q_customer"));
    w->close();
  }

  void choiceForTheArrivalBlock() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-9999-0000", w);
    QVERIFY(p);
    QTRY_VERIFY(w->orderFrame());
    QVERIFY(w->orderFrame()->LoadOrder(0, 0));
    p->SetTarget(3);
    p->search.Edit_Search1->setText("강남치과");
    p->FSearchUnchanged = false;  // as typing does
    p->search.XiButton30->click();
    QCOMPARE(listed(p), QList<int>{10003});
    p->ChooseCustomer();
    const OrderRecord &order = w->orderFrame()->session().order;
    QCOMPARE(order.toInt("f_e_no"), 10003);
    QCOMPARE(order.str("f_e_cust_nm"), QString("강남치과의원"));
    QCOMPARE(order.str("f_e_dong_cd"), QString("09010001"));
    QCOMPARE(order.toInt("f_cust_no"), 0);  // the orderer stays as it was
    QVERIFY(!p->isVisibleTo(w));
    w->close();
  }

  // Enter in a name field of the order frame: "name/user" split over the two boxes.
  void searchFromANameField() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-555-0101", w);
    QVERIFY(p);
    p->ChooseCustomer();
    QTRY_VERIFY(!p->isVisibleTo(w));
    // Entering a block field points the panel at that block.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->orderFrame()->contacts().blockEdit(0, 1, 0)->setFocus();
    QTRY_COMPARE(p->FTarget, 2);
    w->orderFrame()->contacts().blockEdit(0, 0, 0)->setFocus();
    QTRY_COMPARE(p->FTarget, 1);
    p->SearchFor(3, " 전자/이서 ");
    QVERIFY(p->isVisibleTo(w));
    QCOMPARE(p->search.Edit_Search1->text(), QString("전자"));
    QCOMPARE(p->search.Edit_Search2->text(), QString("이서"));
    QCOMPARE(listed(p), QList<int>{10002});
    p->SearchFor(3, "/김민");
    QCOMPARE(p->search.Edit_Search1->text(), QString());
    QCOMPARE(listed(p), QList<int>{10001});
    p->ChooseCustomer();
    QCOMPARE(w->orderFrame()->session().order.toInt("f_e_no"), 10001);
    QVERIFY(!p->isVisibleTo(w));
    w->close();
  }

  void newCustomerSavedAndListedAlone() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("010-7000-1234", w);
    QVERIFY(p);
    p->CardButtonClick(0);
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit27")->text(), QString("010-7000-1234"));
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit38")->echoMode(), QLineEdit::Password);
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit24")->maxLength(), 50);  // f_cust_nm
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit37")->maxLength(), 10);  // f_cust_ID
    Named<QLineEdit>(p->card, "DBEdit24")->setText("신규상회");
    // A phone left with more than 3 bytes (a Hangul syllable counts two) keeps its digits, dashed.
    QLineEdit *fax = Named<QLineEdit>(p->card, "DBEdit43");
    for (const auto &[typed, shown] :
         {std::pair{"가나", ""}, std::pair{"abc", "abc"}, std::pair{"02 555 0101", "02-555-0101"}}) {
      fax->setText(QString::fromUtf8(typed));
      emit fax->editingFinished();
      QCOMPARE(fax->text(), QString::fromUtf8(shown));
    }
    fax->clear();
    p->ApplyBaseDong("역삼동", "09010001", "서울특별시 강남구 역삼동 1");
    p->CardButtonClick(3);
    QVERIFY(fx_.prompts->prompts().shown.isEmpty());
    QCOMPARE(p->list.rows().size(), 1);
    const int no = p->list.rows()[0].toInt("f_cust_no");
    QVERIFY(no >= 10000);
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit23")->text(), QString::number(no));
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit37")->text(), QString::number(no));
    QCOMPARE(fx_.tdb->scalar("SELECT f_cust_pw FROM q_customer WHERE f_cust_no = ?", {no}).toString(), QString("pw42"));
    QCOMPARE(fx_.tdb->scalar("SELECT f_address FROM q_customer WHERE f_cust_no = ?", {no}).toString(),
             QString("서울특별시 강남구 역삼동 1"));
    QVERIFY(Named<QPushButton>(p->card, "btn_APPEND")->isEnabled());
    QVERIFY(!Named<QPushButton>(p->card, "btn_SAVE")->isEnabled());
    // A used ID is refused and the card stays in edit.
    p->CardButtonClick(1);
    Named<QLineEdit>(p->card, "DBEdit37")->setText("10003");
    p->CardButtonClick(3);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, kIdTakenText);
    QVERIFY(Named<QPushButton>(p->card, "btn_SAVE")->isEnabled());
    w->close();
  }

  // A new customer's save whose COMMIT went unanswered and could not be read back: the operator
  // sees the connection-failure box (not a refusal), the card stays in edit with its number, and
  // saving it again registers the customer once, under that number.
  void newCustomerSaveWithUnknownOutcome() {
    FaultProxy proxy(TestServer());
    proxy.useProfiles(fx_.tdb->target());  // the window's connections go through the proxy
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("010-7000-5678", w);
    QVERIFY(p);
    p->CardButtonClick(0);
    Named<QLineEdit>(p->card, "DBEdit24")->setText("불명상회");
    p->ApplyBaseDong("역삼동", "09010001", "서울특별시 강남구 역삼동 1");
    proxy.dropReply("^COMMIT", 1, 1);
    p->CardButtonClick(3);
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, kDbConnectFailText);
    QVERIFY(Named<QPushButton>(p->card, "btn_SAVE")->isEnabled());
    const int no = Named<QLineEdit>(p->card, "DBEdit23")->text().toInt();
    QVERIFY(no >= 10000);
    p->CardButtonClick(3);
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_customer WHERE f_cust_nm = '불명상회'").toInt(), 1);
    QCOMPARE(p->list.rows().size(), 1);
    QCOMPARE(p->list.rows()[0].toInt("f_cust_no"), no);
    QVERIFY(!Named<QPushButton>(p->card, "btn_SAVE")->isEnabled());
    w->close();
  }

  // The order window's "고객저장" of the orderer on a new customer whose COMMIT went unanswered and
  // could not be read back: the connection-failure box, not "고객 등록에 실패 했습니다."; the number
  // is kept for the orderer, so that pressing again registers the customer once and the order takes
  // its number. Before, the second press drew a fresh number: two customers.
  void ordererCustomerSaveWithUnknownOutcome() {
    OrderFramePanels *before = FramePanels();
    InstallOrderFramePanels();
    FaultProxy proxy(TestServer());
    proxy.useProfiles(fx_.tdb->target());
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, OrderRequest(0));  // a new order
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    QVERIFY(f && f->session().RowOpen);
    OrderRecord &order = f->session().order;
    order.setValue("f_cust_no", 0);
    order.setValue("f_cust_nm", "불명상회");
    order.setValue("f_xxxxx", "역삼동");
    order.setValue("f_xxxxx_cd", "09010001");
    const int customers = fx_.tdb->scalar("SELECT COUNT(*) FROM q_customer").toInt();
    QVERIFY(SetDBConnection(0, App().DRAV2_m_DM->DRAVDB_Func));  // configured before the proxy
    proxy.dropReply("^COMMIT", 1, 1);
    f->contacts().FlatButton37Click();
    QCOMPARE(proxy.repliesDropped(), 1);
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, kDbConnectFailText);
    QCOMPARE(order.toInt("f_cust_no"), 0);
    f->contacts().FlatButton37Click();
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_customer").toInt(), customers + 1);
    QCOMPARE(fx_.tdb->scalar("SELECT f_cust_no FROM q_customer WHERE f_cust_nm = '불명상회'").toInt(),
             order.toInt("f_cust_no"));
    QCOMPARE(f->session().CallData.CustNo, order.toInt("f_cust_no"));
    w->close();
    SetFramePanels(before);
  }

  // "기준동" Enter on the card searches through the window's address-code popup (host mode 0): a
  // single hit becomes the card's base dong, code and address; three bytes or less search nothing.
  void baseDongThroughTheAddressPopup() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("010-7000-1234", w);
    QVERIFY(p);
    p->CardButtonClick(0);
    const QString before = p->cardRow.str("f_s_point_cd");
    Named<QLineEdit>(p->card, "DBEdit31")->setText("역");
    QTest::keyClick(Named<QLineEdit>(p->card, "DBEdit31"), Qt::Key_Return);
    QCOMPARE(p->cardRow.str("f_s_point_cd"), before);
    Named<QLineEdit>(p->card, "DBEdit31")->setText("테헤란로 152");
    QTest::keyClick(Named<QLineEdit>(p->card, "DBEdit31"), Qt::Key_Return);
    QCOMPARE(p->cardRow.str("f_s_point"), QString("역삼동"));
    QCOMPARE(p->cardRow.str("f_pic_pos"), QString("역삼동"));
    QCOMPARE(p->cardRow.str("f_s_point_cd"), QString("09010001"));
    QCOMPARE(Named<QPlainTextEdit>(p->card, "DBMemo5")->toPlainText(),
             QString("서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터) "));
    w->close();
  }

  void groupMasterOfferOnTheCard_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("예") << true;
    QTest::newRow("아니요") << false;
  }
  void groupMasterOfferOnTheCard() {
    QFETCH(bool, yes);
    QVERIFY(fx_.tdb->exec("UPDATE q_customer SET f_spec = '본사 특징', F_upjong = '전자' WHERE f_cust_no = 10001"));
    QVERIFY(fx_.tdb->exec("UPDATE q_customer SET f_group_code = 'G001', f_group_cd = 1 WHERE f_cust_no = 10003"));
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-3453-2875", w);
    QVERIFY(p);
    QCOMPARE(listed(p), QList<int>{10003});
    p->CardButtonClick(1);
    p->CardButtonClick(3);
    QVERIFY(Named<QWidget>(p, "FlatPanel285")->isVisibleTo(p));
    QCOMPARE(Named<QLabel>(p, "Label7")->text(), QString("등 기타 기초 공통 정보 26항목"));
    QVERIFY(!p->cxGrid4->isEnabled());
    (yes ? Named<QPushButton>(p, "XiButton3") : Named<QPushButton>(p, "XiButton4"))->click();
    QVERIFY(!Named<QWidget>(p, "FlatPanel285")->isVisibleTo(p));
    QVERIFY(p->cxGrid4->isEnabled());
    QCOMPARE(fx_.tdb->scalar("SELECT f_spec FROM q_customer WHERE f_cust_no = 10003").toString(),
             yes ? QString("본사 특징") : QString(""));
    QCOMPARE(fx_.tdb->scalar("SELECT f_cust_nm FROM q_customer WHERE f_cust_no = 10003").toString(),
             QString("강남치과의원"));
    w->close();
  }

  // The coupons of the card: the scope box only for a customer of a group; a count of 0 refused
  // with its notice; a calculation and a payout of one order; the card's figures read again.
  void coupons() {
    QVERIFY(
        fx_.tdb->exec("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_in_time, f_status, "
                      "f_cust_no, f_cust_tot_amt, f_tot_amt, f_ex_pay, f_payment, f_coupon_check) VALUES "
                      "(9301, '1001', '100', '2026-12-01', '10:00', '03', 10003, 12000, 12000, 0, '00', '00')"));
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-3453-2875", w);
    QVERIFY(p && p->coupons);
    QCOMPARE(listed(p), QList<int>{10003});
    CouponPanel &c = *p->coupons;
    QVERIFY(c.box->isVisibleTo(p) && c.FlatSpeedButton4->isEnabled());  // usable while the card's fields are locked
    c.FlatSpeedButton2->click();
    QVERIFY(c.FlatPanel1->isVisibleTo(p));
    QVERIFY(!c.calc.FlatComboBox1->isEnabled());  // no group
    QVERIFY(!c.payout.XiButton75->isEnabled());
    c.payout.FlatSpinEditInteger1->setValue(0);
    c.calc.FlatButton2->click();
    QCOMPARE(c.question.Label1->text(), QString("계산할 건수를 1건 이상으로"));
    QVERIFY(c.question.XiButton2->isHidden());
    QVERIFY(!c.calc.FlatPanel190->isEnabled());
    c.question.XiButton1->click();
    QVERIFY(c.calc.FlatPanel190->isEnabled());
    c.payout.FlatSpinEditInteger1->setValue(1);
    c.calc.FlatButton2->click();
    QCOMPARE(c.calc.FlatEdit4->text(), QString("1"));
    QCOMPARE(c.calc.FlatEdit6->text(), QString("12,000"));
    QVERIFY(c.payout.XiButton75->isEnabled());
    c.payout.FlatEdit5->setText("3000");
    c.payout.XiButton75->click();
    QCOMPARE(c.question.Label1->text(), QString("1건의 오더를"));
    c.question.XiButton2->click();
    QVERIFY(!c.question.FlatPanel8->isVisible());
    QCOMPARE(
        fx_.tdb
            ->scalar("SELECT CONCAT_WS('|', f_process_count, f_order_amt, f_process_amt, f_com_no) FROM q_cust_acc_h "
                     "WHERE f_cust_no = 10003")
            .toString(),
        QString("1|12000|3000|1001"));
    // Paid: a further payout starts from a new calculation.
    QVERIFY(!c.payout.XiButton75->isEnabled());
    c.FlatSpeedButton4->click();
    QCOMPARE(Named<QLineEdit>(p->card, "Edit3")->text(), QString("0"));
    QVERIFY(fx_.prompts->prompts().shown.isEmpty());
    // An order calculated but paid by someone else meanwhile: nothing paid, and said so.
    QVERIFY(
        fx_.tdb->exec("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_in_time, f_status, "
                      "f_cust_no, f_cust_tot_amt, f_tot_amt, f_ex_pay, f_payment, f_coupon_check) VALUES "
                      "(9302, '1001', '100', '2026-12-02', '10:00', '03', 10003, 9000, 9000, 0, '00', '00')"));
    c.calc.FlatButton2->click();
    QVERIFY(c.payout.XiButton75->isEnabled());
    QVERIFY(fx_.tdb->exec("UPDATE q_process_hx SET f_coupon_check = '01' WHERE f_no = 9302"));
    c.payout.XiButton75->click();
    c.question.XiButton2->click();
    QCOMPARE(fx_.prompts->prompts().shown.size(), 1);
    QCOMPARE(fx_.prompts->prompts().shown.first().text, QString("해당 오더를 찾을 수 없습니다."));
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_cust_acc_h WHERE f_cust_no = 10003").toInt(), 1);
    w->close();
  }

  void extraPhones() {
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-3453-2875", w);
    QVERIFY(p);
    p->CardButtonClick(1);
    Named<QPushButton>(p->card, "FlatButton60")->click();
    QVERIFY(Named<QWidget>(p, "pan_add_tel_no")->isVisibleTo(p));
    QCOMPARE(Named<QListWidget>(p, "DBAdvGrid16")->count(), 1);  // 010-2233-4455
    Named<QPushButton>(p, "FlatButton56")->click();
    Named<QLineEdit>(p, "FlatEdit16a")->setText("123456");
    Named<QPushButton>(p, "FlatButton59")->click();
    QVERIFY(Named<QWidget>(p, "pan_tel_add")->isVisibleTo(p));
    Named<QLineEdit>(p, "FlatEdit16a")->setText("0215447777");
    Named<QPushButton>(p, "FlatButton59")->click();
    QCOMPARE(Named<QListWidget>(p, "DBAdvGrid16")->count(), 2);
    Named<QListWidget>(p, "DBAdvGrid16")->setCurrentRow(1);
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Cancel);
    Named<QPushButton>(p, "FlatButton57")->click();
    QCOMPARE(Named<QListWidget>(p, "DBAdvGrid16")->count(), 2);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, kDeletePhoneQuestion);
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    Named<QPushButton>(p, "FlatButton57")->click();
    QCOMPARE(Named<QListWidget>(p, "DBAdvGrid16")->count(), 1);
    w->close();
  }

  void groupPopup() {
    QVERIFY(
        fx_.tdb->exec("INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm, f_group_level,"
                      " f_mst_no, f_mst_nm, f_group_txt, f_pw) VALUES"
                      " ('1001', '100', 7, 'G007', '칠번', 1, 10004, '서초법무법인', '법무 그룹', 'secret7'),"
                      " ('1001', '100', 8, 'G008', '팔번', 1, 0, '', '법률 그룹', '')"));
    const GroupSearchResult seven = SearchGroups(fx_.tdb->db(), "1001", "100", "", 7);
    QVERIFY(seven.ok);
    QCOMPARE(seven.rows.size(), 1);
    QCOMPARE(seven.rows[0].str("f_group_code"), QString("G007"));
    QCOMPARE(seven.rows[0].str("f_pw"), kPasswordMask);
    const GroupSearchResult typed = SearchGroups(fx_.tdb->db(), "1001", "100", "법", 7);
    QCOMPARE(typed.rows.size(), 2);
    QCOMPARE(typed.rows[1].str("f_pw"), QString());
    for (const OrderRecord &r : typed.rows)
      for (const QString &c : r.columns()) QVERIFY(!r.str(c).contains("secret"));
    // On the card: a pick writes the four fields, "그룹 삭제" empties them.
    QPointer<Tfrm_DRAV2_S2A> w;
    Tframe_S2A2 *p = callWindow("02-3453-2875", w);
    QVERIFY(p);
    p->CardButtonClick(1);
    Named<QPushButton>(p->card, "FlatSpeedButton3")->click();
    QVERIFY(p->groupPopup && p->groupPopup->isVisibleTo(p));
    p->groupPopup->Edit5->setText("법무");
    p->groupPopup->SearchGroups();
    p->groupPopup->PickRow(0);
    QCOMPARE(p->cardRow.str("f_group_code"), QString("G007"));
    QCOMPARE(p->cardRow.toInt("f_group_cd"), 7);
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit52")->text(), QString("G007"));
    QVERIFY(!p->groupPopup->isVisibleTo(p));
    Named<QPushButton>(p->card, "FlatSpeedButton3")->click();
    p->groupPopup->FlatButton30->click();
    QCOMPARE(p->cardRow.str("f_group_code"), QString());
    QCOMPARE(p->cardRow.toInt("f_group_cd"), 0);
    QCOMPARE(p->cardRow.toInt("f_group_level"), 0);
    QCOMPARE(p->cardRow.toInt("f_groups_cd"), 0);
    w->close();
  }

  void customerPopupSearch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("prefix of the name or of its keys") << "이자"
                                                       << "" << QStringList{"미이자", "이자카야"};
    QTest::newRow("trailing star: anywhere in the name")
        << "이자*"
        << "" << QStringList{"가나다라마바사아자차이자", "미이자", "이자카야"};
    QTest::newRow("a phone number") << "02-555-0101"
                                    << "" << QStringList{"한국전자"};
    QTest::newRow("an extra phone") << "010-2233-4455"
                                    << "" << QStringList{"강남치과의원"};
    QTest::newRow("user") << ""
                          << "민수" << QStringList{"한국전자"};
  }
  void customerPopupSearch() {
    QFETCH(QString, name);
    QFETCH(QString, user);
    QFETCH(QStringList, found);
    int no = 30001;
    for (const QString &n :
         {QStringLiteral("이자카야"), QStringLiteral("미이자"), QStringLiteral("가나다라마바사아자차이자")}) {
      const NameSearchKeys k = MakeNameSearchKeys(n);
      QVERIFY(
          fx_.tdb->exec("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_nm_1,"
                        " f_cust_nm_2, f_cust_nm_3, f_cust_nm_4, f_cust_nm_5, f_cust_nm_6, f_cust_nm_7, f_cust_nm_8,"
                        " f_cust_nm_9) VALUES (1, '1001', '100', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {no++, n, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8]}));
    }
    const SelectCustomerResult r = FindCustomers(fx_.tdb->db(), "1001", "100", name, user);
    QVERIFY(r.ok);
    QStringList names;
    for (const OrderRecord &row : r.rows) names << row.str("f_cust_nm");
    QCOMPARE(names, found);
    // The pop-up reports a pick and Esc to its host.
    Tframe_SelectCustomer popup(nullptr);
    QList<int> codes;
    popup.OnPicked = [&](int code) { codes << code; };
    popup.FComNo = "1001";
    popup.FComsNo = "100";
    popup.Search();
    QCOMPARE(fx_.prompts->prompts().shown.last().text, QString("검색할 문자가 최소한 한 자 이상 입력되어야 합니다."));
    popup.Edit4->setText(name);
    popup.Edit3->setText(user);
    popup.Search();
    QCOMPARE(popup.rows.size(), found.size());
    emit popup.cxGrid4->cellDoubleClicked(0, 0);
    QCOMPARE(popup.current().str("f_cust_nm"), found.first());
    QTest::keyClick(popup.Edit4, Qt::Key_Escape);
    QCOMPARE(codes, (QList<int>{0, 9}));
  }
};

DRAV2_TEST_MAIN(TestCustomerPanel)
#include "tst_customer_panel.moc"
