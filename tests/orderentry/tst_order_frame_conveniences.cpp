// The order frame's option switches and conveniences driven as the operator drives them: the
// layout switch, the commission and check buttons, the score and radius edits, the memos'
// clipboard menu, the dial and restore buttons, the stored notes' delete, "주요등록", the area
// edits' keys and the small seams (message button, "오더메모", "합계").
#include "core/app_context.h"
#include "core/db/query.h"
#include "core/services/services.h"
#include "orderentry/logic/order_after_save.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_notes.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_convenience_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_frame_layout.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/order_save_controller.h"
#include "orderentry/order_window.h"
#include "support/order_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The one stored order this suite opens, in dialAndRestore, which needs a loaded address to
// restore. The other tests pass 0 and work on a new order.
constexpr int kFirst = 500001;

}  // namespace

// Each test runs against its own fixture set up in init and its own window, so the values one test
// writes into the order row or the database are not there for the next one.
class TstOrderFrameConveniences : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  // Handed to OpenOrderWindow as the owner. It is a member declared before window_, so it outlives
  // the window of any single test.
  QWidget owner_;
  // A QPointer because the window is destroyed after it closes: the pointer then turns null by
  // itself, which is what cleanup waits for.
  QPointer<Tfrm_DRAV2_S2A> window_;

  // Gives back null when no window came up. A QVERIFY in here would only leave this helper, so the
  // tests check the returned frame themselves before they use it.
  Tframe_S2A1 *open(int order) {
    window_ = OpenOrderWindow(&owner_, OrderRequest(order));
    return window_ ? window_->orderFrame() : nullptr;
  }

 private slots:
  void init() { QVERIFY(fx_.setUp()); }
  // The window goes first, while the fixture's database is still there, then the global hooks,
  // then the fixture. Another order would let a living window run against a database that has been
  // torn down.
  void cleanup() {
    if (window_) {
      window_->close();
      // The destruction needs the event loop, so this polls until the QPointer is null instead of
      // checking once right after close().
      QTRY_VERIFY(window_.isNull());
    }
    // dialAndRestore registers a telephone that lives on its stack, and the driver message hook of
    // areaKeysAndSeams captures a local string by reference. Both are gone by now, so the global
    // pointers must not survive into the next test.
    Services().telephone = nullptr;
    WindowPanels().openDriverMessage = nullptr;
    EntryEnv().memoPrefixCompanies.clear();
    fx_.tearDown();
  }

  // A motorcycle order switched to freight becomes a freight order with the lists reset; switched
  // back it stays freight and shows the freight options instead of the goods buttons.
  void layoutSwitch() {
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    OrderRecord &r = f->session().order;
    // Vehicle and size code are set by hand after opening, so the test starts from a motorcycle
    // with a size code other than "00" and the reset of the code can be seen.
    r.setValue("f_car", "00");
    r.setValue("f_car_code", "01");
    auto *sw = Named<QPushButton>(f, "FlatButton3");
    sw->click();
    // One click moves four fields together: vehicle "00" to "06", size code "01" to "00", permit
    // to "06" and order kind to "01".
    QCOMPARE(r.str("f_car"), QString("06"));
    QCOMPARE(r.str("f_car_code"), QString("00"));
    QCOMPARE(r.str("f_pda_order_permit"), QString("06"));
    QCOMPARE(r.str("f_order_gubun"), QString("01"));
    // The caption names the layout the next click leads to, not the one on screen: in the freight
    // layout it offers the way back.
    QCOMPARE(sw->text(), QString("퀵전환"));
    QVERIFY(window_->FreightLayout);
    // isVisibleTo(f) asks whether the panel would show once the frame does, so the answer doesn't
    // depend on the window being on screen. isHidden below looks at the button's own state only.
    QVERIFY(Named(f, "pan_ACPT2Car")->isVisibleTo(f));
    QCOMPARE(Named<QComboBox>(f, "FlatComboBox_CarSub1C")->currentIndex(), 0);
    QCOMPARE(Named<QComboBox>(f, "FlatComboBox_CarSub2C")->currentIndex(), 0);
    QVERIFY(Named(f, "FB206")->isHidden());
    // The way back isn't a full undo: only the order kind returns to "00", while vehicle and
    // permit keep "06". That is why the option buttons are then those of a freight vehicle.
    sw->click();
    QCOMPARE(r.str("f_order_gubun"), QString("00"));
    QCOMPARE(r.str("f_car"), QString("06"));
    QCOMPARE(r.str("f_pda_order_permit"), QString("06"));
    QCOMPARE(sw->text(), QString("화물전환"));
    QVERIFY(!window_->FreightLayout);
    QVERIFY(Named(f, "pan_ACPT2xx")->isVisibleTo(f));
    QVERIFY(Named(f, "FB301")->isHidden());
    QVERIFY(!Named(f, "FB501")->isHidden());
  }

  void optionButtonsAndEdits() {
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    OrderRecord &r = f->session().order;
    // A value unrelated to the commission, set before the clicks and compared after them, to show
    // that cycling the commission leaves it alone.
    r.setValue("f_s_pos_drv", "역삼동");
    auto *fee = Named<QPushButton>(f, "FlatButton7");
    // Captions and codes pair up by index: the clicks give "01", "02", then "00". The first and
    // third caption are the same, so the code has to be compared too to tell these two states
    // apart.
    const QStringList captions{"수수료무", "정산무", "수수료무"};
    const QStringList codes{"01", "02", "00"};
    for (int i = 0; i < 3; ++i) {
      fee->click();
      QCOMPARE(r.str("f_calc_type"), codes[i]);
      QCOMPARE(fee->text(), captions[i]);
    }
    QCOMPARE(r.str("f_s_pos_drv"), QString("역삼동"));

    auto *check = Named<QLabel>(f, "Label5");
    // The new order's own setting is read first, because the expected caption depends on it: from
    // "01" the first click switches off, from anything else it switches on.
    const QString before = r.str("f_amt_limit_check");
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(check->text(), before == "01" ? QString("Check Off") : QString("Check On"));
    QTest::mouseClick(check, Qt::LeftButton);
    // Two clicks lead back to the start, but a start value other than "01" ends as "00". The
    // result is therefore compared with the two codes and not with the value read before.
    QCOMPARE(r.str("f_amt_limit_check"), before == "01" ? QString("01") : QString("00"));

    window_->activateWindow();
    // Keyboard focus moves only in an active window, and the level edit below is corrected when it
    // loses the focus, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(window_));
    auto *radius = Named<QLineEdit>(f, "DBEdit87");
    radius->setFocus();
    radius->clear();
    // Only the digits get through: "1a2-3 " leaves "123". The backspace makes it "12", and the row
    // holds 12 at once, without the edit having to lose the focus.
    QTest::keyClicks(radius, "1a2-3 ");
    QCOMPARE(radius->text(), QString("123"));
    QTest::keyClick(radius, Qt::Key_Backspace);
    QCOMPARE(r.toInt("f_boundary"), 12);
    auto *level = Named<QLineEdit>(f, "DBEdit4");
    level->setFocus();
    QTest::keyClicks(level, "abc");
    // Moving the focus away ends the entry. "abc" holds no number, so the level falls to -100 in
    // the edit as well as in the row; the edit is polled to give the event loop time.
    radius->setFocus();
    QTRY_COMPARE(level->text(), QString("-100"));
    QCOMPARE(r.toInt("f_limit_drvlevel"), -100);

    auto *alarm = Named<QLineEdit>(f, "DBEdit_ResvAlm");
    r.setValue("f_reserve_alarm", "30");
    // A double click puts "0" into the row in place of 30. It doesn't empty the field, unlike the
    // double click on the search edit below.
    QTest::mouseDClick(alarm, Qt::LeftButton);
    QCOMPARE(r.str("f_reserve_alarm"), QString("0"));

    // The driver list's search edit empties on a double click.
    auto *driverSearch = Named<QLineEdit>(f, "FlatEdit_drv");
    driverSearch->setText("/김");
    QTest::mouseDClick(driverSearch, Qt::LeftButton);
    QVERIFY(driverSearch->text().isEmpty());
  }

  // Paste into a memo takes the place of its selection only (and reaches the order row); into a
  // plain edit it takes the whole text. Barcodes are regrouped; cut leaves the rest in the row.
  void clipboardMenu_data() {
    // In the text column the square brackets mark the selection and are not part of the memo. The
    // memo column is what must stand there after the action, clipAfter what the clipboard must
    // hold.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("clipAfter");
    QTest::newRow("paste over the selection") << "N3"
                                              << "역삼로 7"
                                              << "서울 [강남구] 1"
                                              << "서울 역삼로 7 1"
                                              << "역삼로 7";
    // The 24 digits are cut into two codes of twelve, each written as 4-4-4: 123456789012 becomes
    // 1234-5678-9012, and " / " joins it to the second. The clipboard itself keeps the ungrouped
    // digits.
    QTest::newRow("barcode paste") << "N6"
                                   << "123456789012345678901234"
                                   << "서울 [강남구] 1"
                                   << "서울 1234-5678-9012 / 3456-7890-1234 1"
                                   << "123456789012345678901234";
    // Only the selected word goes, so the blanks on both its sides stay and the result has two in
    // a row.
    QTest::newRow("cut") << "N5"
                         << ""
                         << "서울 [강남구] 1"
                         << "서울  1"
                         << "강남구";
    QTest::newRow("copy") << "N4"
                          << ""
                          << "서울 [강남구] 1"
                          << "서울 강남구 1"
                          << "강남구";
  }
  void clipboardMenu() {
    QFETCH(QString, action);
    QFETCH(QString, clip);
    QFETCH(QString, text);
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    QApplication::clipboard()->setText(clip);
    auto *memo = Named<QLineEdit>(f, "DBMemo_B1");
    // Without the brackets the selected text starts where "[" stood. For "서울 [강남구] 1" the brackets
    // are at 3 and 7, which gives a selection from 3 with length 7 - 3 - 1 = 3.
    const qsizetype open = text.indexOf('['), close = text.indexOf(']');
    memo->setText(QString(text).remove('[').remove(']'));
    // setText doesn't emit textEdited, so the signal is sent by hand to give the frame the text as
    // an operator's typing would.
    emit memo->textEdited(memo->text());  // as typed
    memo->setSelection(open, close - open - 1);
    // The action is triggered without opening the menu over a memo, so the edit it works on has to
    // be named here.
    f->clipboard().ClipboardTarget = memo;
    Named<QAction>(f, action)->trigger();
    QTEST(memo->text(), "memo");
    // The row is compared with the same expected text as the memo: a paste or cut that changed
    // only the widget would be missing from the order that is saved.
    QTEST(f->session().order.str("f_s_address"), "memo");
    QTEST(QApplication::clipboard()->text(), "clipAfter");
    QVERIFY(f->clipboard().memos().contains(memo));

    QLineEdit plain;
    plain.setText("이전 내용");
    // Two characters are selected here, yet the whole text is replaced. This is the difference
    // from the memos above, where the text around the selection stays.
    plain.setSelection(0, 2);
    PasteIntoEdit(&plain, "새 내용", false);
    QCOMPARE(plain.text(), QString("새 내용"));
  }

  void dialAndRestore() {
    // Stands in for the telephone and keeps the numbers in the order they are dialled, so that one
    // list can be compared after all three buttons.
    struct RecordingTelephone : Telephone {
      QStringList dialled;
      void MakeCall(const QString &number) override { dialled << number; }
    } phone;
    QStringList &dialled = phone.dialled;
    Services().telephone = &phone;
    Tframe_S2A1 *f = open(kFirst);
    QVERIFY(f);
    OrderRecord &r = f->session().order;
    r.setValue("f_cust_hp", "010-1234-5678");
    r.setValue("f_e_tel", "02-555-0101");
    Named<QPushButton>(f, "FlatButton35")->click();
    Named<QPushButton>(f, "FlatButton28")->click();
    // The number is taken from the label's text: the caption before it and the hyphens are
    // dropped, so "픽커기사 : 010-9000-0001" is dialled as 01090000001. The two numbers from the row
    // lose their hyphens likewise.
    f->saves().FlatPanel6->lbDrv_Tel->setText("픽커기사 : 010-9000-0001");
    f->saves().FlatPanel6->btnCall_DrvTel->click();
    QCOMPARE(dialled, (QStringList{"01012345678", "025550101", "01090000001"}));

    auto *memo = Named<QLineEdit>(f, "DBMemo_B1");
    // Read before the typing, as this is the value the restore button must bring back.
    const QString loaded = r.str("f_s_address");
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, "Teheran-ro 1");
    QCOMPARE(r.str("f_s_address"), QString("Teheran-ro 1"));
    Named<QPushButton>(f, "FlatButton72")->click();
    QCOMPARE(r.str("f_s_address"), loaded);
    // The row gets the loaded address back unchanged, while the memo shows it without blanks at
    // its ends; hence the trimmed comparison here only.
    QCOMPARE(memo->text(), loaded.trimmed());
    // After a save the saved address comes back.
    r.setValue("f_s_address", "저장된 주소");
    AfterSaveLinks links{f->db.DRAVDB_Sub1, f->db.DRAVDB2, f->lookupDb(), App().CurUser, {}, {}};
    // Runs the steps after a save directly, without posting the order. From here on the restore
    // button goes back to the address the row held at this moment, no longer to the one loaded at
    // opening.
    FinishOrderSave(f->session(), r.str("f_status"), links);
    r.setValue("f_s_address", "또 고친 주소");
    Named<QPushButton>(f, "FlatButton72")->click();
    QCOMPARE(r.str("f_s_address"), QString("저장된 주소"));
  }

  void storedNoteDelete() {
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    OrderRecord &r = f->session().order;
    // These three values decide which notes are listed: the customer number finds the customer's
    // own note, the two company numbers find the company's note, which is stored under customer 0.
    r.setValue("f_cust_no", 10001);
    r.setValue("f_icom_no", "1001");
    r.setValue("f_icoms_no", "100");
    fx_.tdb->exec("INSERT INTO q_customer_etc_txt (f_cust_no, f_text) VALUES (10001, '경비실')");
    fx_.tdb->exec(
        "INSERT INTO q_customer_etc_txt (f_cust_no, f_com_no, f_coms_no, f_text, f_kind) "
        "VALUES (0, '1001', '100', '공지', '1')");
    f->conveniences().FlatButton53Click();
    QCOMPARE(f->conveniences().notes.DBAdvGrid10->count(), 2);
    // The customer's note comes first on white, the company's second in its own colours. The
    // deletion below relies on this order when it picks row 0.
    QCOMPARE(f->conveniences().notes.DBAdvGrid10->item(0)->background().color(), QColor(Qt::white));
    QCOMPARE(f->conveniences().notes.DBAdvGrid10->item(1)->background().color(), kCompanyNoteBackground);
    QCOMPARE(f->conveniences().notes.DBAdvGrid10->item(1)->foreground().color(), QColor(Qt::red));
    f->conveniences().notes.DBAdvGrid10->setCurrentRow(0);
    // The answer is queued before the action runs, because the fixture's prompt takes it from the
    // queue when asked. Cancel must leave both rows in the table.
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Cancel);
    f->conveniences().notes.N15->trigger();
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_customer_etc_txt").toInt(), 2);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, QString("현재 선택된 전달사항을 삭제하시겠습니까?"));
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    f->conveniences().notes.N15->trigger();
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_customer_etc_txt").toInt(), 1);
    // The list is checked besides the table: the deleted note has to vanish from the screen as
    // well, leaving the company's note in row 0.
    QCOMPARE(f->conveniences().notes.DBAdvGrid10->count(), 1);
    QCOMPARE(f->conveniences().notes.DBAdvGrid10->item(0)->text(), QString("공지"));
  }

  // "주요등록" saves a block without customer first, then ties it to the orderer's customer; the
  // contact book searches again. Without an order customer nothing happens.
  void mainContact() {
    FakeFramePanels panels;
    // The number the fake panels give the block when it is stored without a customer. It is the
    // one expected in f_s_no after the second click.
    panels.storedAs = 10003;
    // Clears the tie beforehand, so that the 10001 read at the end can only come from the button.
    fx_.tdb->exec("UPDATE q_customer SET f_c_cust_no = 0 WHERE f_cust_no = 10003");
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    int searches = 0;
    connect(f, &Tframe_S2A1::contactSearchRequested, this, [&searches](ContactSearchWhen when) {
      // Only requests made for the main contacts count; searches asked for at other moments would
      // blur the number.
      if (when == ContactSearchWhen::MainContactsShown) ++searches;
    });
    OrderRecord &r = f->session().order;
    r.setValue("f_s_cust_nm", "대한상사");
    r.setValue("f_s_dong_cd", "09010001");
    auto *button = Named<QPushButton>(f, "FlatButton46");
    // A disabled button ignores click(), so it is enabled by hand. The first click then proves
    // that the handler itself stops without an order customer, not that the button was grey.
    button->setEnabled(true);
    button->click();
    QCOMPARE(r.toInt("f_s_no"), 0);
    QCOMPARE(searches, 0);
    r.setValue("f_cust_no", 10001);
    button->click();
    // Two steps show here: the block got its customer number 10003, and that customer now points
    // to the orderer's 10001 in the database.
    QCOMPARE(r.toInt("f_s_no"), 10003);
    QCOMPARE(fx_.tdb->scalar("SELECT f_c_cust_no FROM q_customer WHERE f_cust_no = 10003").toInt(), 10001);
    QCOMPARE(searches, 1);
  }

  void areaKeysAndSeams() {
    FakeFramePanels panels;
    QString receiver;
    WindowPanels().openDriverMessage = [&receiver](Tfrm_DRAV2_S2A &, const QString &to) { receiver = to; };
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    auto *area = Named<QLineEdit>(f, "DBEdit_C7");
    area->setFocus();
    // Up in this area edit leads to DBEdit_C1 and hides the open panels once; the fake counts the
    // calls.
    QTest::keyClick(area, Qt::Key_Up);
    QTRY_VERIFY(Named<QLineEdit>(f, "DBEdit_C1")->hasFocus());
    QCOMPARE(panels.hidden, 1);

    OrderRecord &r = f->session().order;
    // The blanks at the ends are dropped, but the hyphens stay in the receiver's number, unlike
    // the numbers handed to the telephone.
    r.setValue("f_cust_hp", " 010-3100-0101 ");
    Named<QPushButton>(f, "FlatButton2")->click();
    QCOMPARE(receiver, QString("010-3100-0101"));

    // The prefix is tied to a company: the order's f_icom_no has to be in this list. cleanup
    // empties it again because it is global.
    EntryEnv().memoPrefixCompanies = {"1001"};
    r.setValue("f_icom_no", "1001");
    r.setValue("f_order_memo", "급송");
    auto *memoButton = Named<QPushButton>(f, "FlatButton25");
    memoButton->click();
    // The second click must not add the prefix again: "급송" becomes "M / 급송" once and stays so.
    memoButton->click();
    QCOMPARE(r.str("f_order_memo"), QString("M / 급송"));

    r.setValue("f_tot_amt", 12000);
    QTest::mouseClick(f->amounts().pan_amt_choice->FlatPanel31, Qt::LeftButton);
    QVERIFY(f->amounts().pan_cust_add->isVisible());
  }

  // Enter in the orderer's features memo (either layout) copies the orderer into the start block,
  // into the arrival block for a fetch, and the block's memos show its map description and features.
  void ordererIntoBlock_data() {
    // The blockMemos letter is the middle of the widget names: "B" leads to DBMemo_B2 and
    // DBMemo_B3C of the start block, "C" to the same pair of the arrival block.
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("orderType");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("untouched");
    QTest::addColumn<QString>("blockMemos");
    QTest::newRow("delivery") << "DBMemo_A4"
                              << "01"
                              << "f_s_cust_nm"
                              << "f_e_cust_nm"
                              << "B";
    QTest::newRow("fetch, freight memo") << "DBMemo_A4C"
                                         << "03"
                                         << "f_e_cust_nm"
                                         << "f_s_cust_nm"
                                         << "C";
  }
  void ordererIntoBlock() {
    QFETCH(QString, memo);
    QFETCH(QString, orderType);
    QFETCH(QString, filled);
    QFETCH(QString, untouched);
    QFETCH(QString, blockMemos);
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    OrderRecord &r = f->session().order;
    r.setValue("f_order_type", orderType);
    r.setValue("f_cust_nm", "한국전자");
    // Both blocks lose their names first, so the filled one can only have its name from the copy,
    // and the other shows that it was left alone.
    r.setValue("f_s_cust_nm", "");
    r.setValue("f_e_cust_nm", "");
    r.setValue("f_addr_x", "정문 옆");
    r.setValue("f_spec", "오후 6시 마감");
    // The key goes straight to the named memo, so no focus or active window is needed here.
    QTest::keyClick(Named<QLineEdit>(f, memo), Qt::Key_Return);
    QCOMPARE(r.str(filled), QString("한국전자"));
    QCOMPARE(r.str(untouched), QString());
    QCOMPARE(Named<QLineEdit>(f, "DBMemo_" + blockMemos + "2")->text(), QString("정문 옆"));
    QCOMPARE(Named<QLineEdit>(f, "DBMemo_" + blockMemos + "3C")->text(), QString("오후 6시 마감"));
  }

  void customerIntoBlockOnlyWhileEditable() {
    Tframe_S2A1 *f = open(0);
    QVERIFY(f);
    // The customer is built as a record and passed on as an SQL record, so no customer row has to
    // be read.
    OrderRecord customer;
    customer.setValue("f_cust_no", 10003);
    customer.setValue("f_cust_nm", "대한상사");
    customer.setValue("f_addr_ext", "후문 주차장");
    customer.setValue("f_spec", "토요일 휴무");
    // With the entry disabled the copy is refused and f_s_no stays 0. The same call after enabling
    // goes through, so only the switch makes the difference.
    f->cardLayout().setEntryEnabled(false);
    f->contacts().CopyCustomerToBlock(customer.toSqlRecord(), 1);
    QCOMPARE(f->session().order.toInt("f_s_no"), 0);
    f->cardLayout().setEntryEnabled(true);
    f->contacts().CopyCustomerToBlock(customer.toSqlRecord(), 1);
    QCOMPARE(f->session().order.toInt("f_s_no"), 10003);
    // Block 1 is the start block. Name, f_addr_ext and f_spec land in its edits; for an orderer
    // copied by Enter the second memo is fed from f_addr_x instead.
    QCOMPARE(Named<QLineEdit>(f, "DBEdit_B1")->text(), QString("대한상사"));
    QCOMPARE(Named<QLineEdit>(f, "DBMemo_B2")->text(), QString("후문 주차장"));
    QCOMPARE(Named<QLineEdit>(f, "DBMemo_B3")->text(), QString("토요일 휴무"));
  }
};

// The moc file has to follow the class, as a Q_OBJECT class declared in a source file gets its
// meta-object code that way.
DRAV2_TEST_MAIN(TstOrderFrameConveniences)
#include "tst_order_frame_conveniences.moc"
