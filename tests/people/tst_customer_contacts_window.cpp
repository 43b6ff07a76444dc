// "고객 관리" with a logged-in office user: a main contact created from the panel under the shown
// customer, found by a name key, its typed ID replaced by its number, unlinked; the customer search
// that links picked customers and follows the company of the customer shown; the extra phone
// numbers added (short ones ignored), found by caller identification and deleted, and none for an
// unsaved customer; the list's bulk actions over a selected range, refused while a customer is
// open, and stopped part-way by "취소" while the window answers.
#include "core/app_context.h"
#include "core/db/tables/customer_tables.h"
#include "orderpanels/customer_popups.h"
#include "partners/lookups/call_lookups.h"
#include "people/customer_bulk_actions.h"
#include "people/customer_contacts_panel.h"
#include "people/customer_phones_panel.h"
#include "people/customer_record_panel.h"
#include "people/customer_register_window.h"
#include "registers/list_grid.h"
#include "support/demo_session.h"
#include "support/test_db.h"
#include "support/window_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

using C = QCustomer;

// A logged-in session with the customer window open on it. The helpers drive the window through
// its widgets and wait for it, while stored() reads the database directly, so a test can compare
// what is shown with what was saved. The constructor cannot fail a test, which is why each slot
// checks s.ready() first.
struct Fixture {
  DemoSession s{QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin")};
  // Declared after the session, so the window is destroyed first, while the session still exists.
  std::unique_ptr<Tfrm_DRAV2_Customer> w;
  Fixture() {
    CustomerRegisterSettings settings;
    // The password a new customer of company 1001 receives; the contact test expects to find it
    // stored.
    settings.defaultPasswords.insert(QStringLiteral("1001"), QStringLiteral("5678"));
    w = std::make_unique<Tfrm_DRAV2_Customer>(nullptr, settings);
    w->resize(1280, 760);
    w->show();
  }
  // The customer tab: its widgets are found there (the group editors reuse their names).
  QWidget *customerTab() const { return Child<QWidget>(w.get(), "TabSheet_Customer"); }
  // The window works on after a click has returned, so nothing it loads or saves may be checked
  // before this. It keeps events running for up to 10 seconds and returns false on timeout, so its
  // result has to be verified.
  bool idle() {
    return QTest::qWaitFor([&] { return !w->busy(); }, 10000);
  }
  // Searches with the first search kind, as a user would with Return. Empty text lists all the
  // customers of the chosen company.
  bool enter(const QString &text) {
    Child<QComboBox>(customerTab(), "cb_SearchKind")->setCurrentIndex(0);
    Child<QLineEdit>(customerTab(), "Edit_Search")->setText(text);
    QTest::keyClick(Child<QLineEdit>(customerTab(), "Edit_Search"), Qt::Key_Return);
    return idle();
  }
  // Shows the listed customer with that number.
  bool show(int custNo) {
    // A reference into the live model. It is not used again after the click, which may change the
    // list.
    const ListRows &rows = w->listModel().rows();
    for (int i = 0; i < rows.size(); ++i)
      if (rows.value(i, QStringLiteral("f_cust_no")).toInt() == custNo) {
        w->DBAdvGrid5ClickCell(i);
        // The record is filled after the click, so its number is compared only once the window is
        // idle. This catches a click that left another customer shown.
        return idle() && w->record().value(kCustomerPart, C::f_cust_no).toInt() == custNo;
      }
    return false;
  }
  // The column text is pasted into the SQL, so an expression such as COUNT(*) works too. Only the
  // customer number is bound.
  QVariant stored(int custNo, const QString &column) {
    return s.tdb().scalar(QStringLiteral("SELECT %1 FROM q_customer WHERE f_cust_no = ?").arg(column), {custNo});
  }
  // Gives an empty string when no prompt was shown, so a comparison fails instead of last() being
  // called on an empty list.
  QString lastPrompt() { return s.prompts().shown.isEmpty() ? QString() : s.prompts().shown.last().text; }
  // QLineEdit emits editingFinished on Return or loss of focus, not on setText(), so the signal is
  // sent by hand. Without it, code that listens for the end of an edit would not see the text.
  void type(QLineEdit *edit, const QString &text) {
    edit->setText(text);
    emit edit->editingFinished();
  }
  // Both ends are included and any earlier selection is replaced. The range names only column 0;
  // the Rows flag widens it to whole rows.
  void selectRows(int first, int last) {
    QItemSelectionModel *sel = Child<ListGrid>(customerTab(), "DBAdvGrid5")->selectionModel();
    const QAbstractItemModel *m = Child<ListGrid>(customerTab(), "DBAdvGrid5")->model();
    sel->select(QItemSelection(m->index(first, 0), m->index(last, 0)),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
};

}  // namespace

// Each slot opens its own window and session. Prompts take their answers from a queue, so an
// answer has to be enqueued before the click that asks the question.
class TstCustomerContactsWindow : public QObject {
  Q_OBJECT
 private slots:
  void contactCreatedEditedAndUnlinked() {
    Fixture f;
    QVERIFY(f.s.ready());
    CustomerContactsPanel *c = Child<CustomerContactsPanel>(f.w.get());
    QVERIFY(f.enter(QStringLiteral("한국전자")));
    // After a search the area waits for a click on a customer.
    QVERIFY(!c->isEnabled());
    QVERIFY(f.show(10001));
    QVERIFY(c->isEnabled());
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_Contacts")->text(), QStringLiteral("0"));
    // Opens the entry frame and disables its own button, so a second contact cannot be started
    // while one is open.
    Child<QPushButton>(c, "btn_ContactNew")->click();
    QVERIFY(Child<QFrame>(f.customerTab(), "pan_Contact")->isVisible());
    QVERIFY(!Child<QPushButton>(c, "btn_ContactNew")->isEnabled());
    f.type(Child<QLineEdit>(f.customerTab(), "ce_CustNm"), QStringLiteral("대한상사"));
    // This ID is not kept: after the save the stored ID is the customer's number.
    f.type(Child<QLineEdit>(f.customerTab(), "ce_ID"), QStringLiteral("mine"));
    // No base dong yet.
    Child<QPushButton>(f.customerTab(), "btn_ContactSave")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), QStringLiteral("기준동을 확인하십시오."));
    QVERIFY(Child<QFrame>(f.customerTab(), "pan_Contact")->isVisible());
    // The name of the dong alone is not enough. The save now passes the first check and stops at
    // the missing code, with another message.
    f.type(Child<QLineEdit>(f.customerTab(), "ce_SPoint"), QStringLiteral("역삼동"));
    Child<QPushButton>(f.customerTab(), "btn_ContactSave")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), QStringLiteral("기준동 코드가 입력되지 않았습니다.\r\r정상적인 절차로 입력하십시오."));
    // Typing the name did not fill in the code, so it is put straight into the contact's record.
    c->contact().setValue(kCustomerPart, C::f_s_point_cd, QStringLiteral("09010001"));
    Child<QPushButton>(f.customerTab(), "btn_ContactSave")->click();
    QVERIFY(f.idle());
    QVERIFY(!Child<QFrame>(f.customerTab(), "pan_Contact")->isVisible());
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_Contacts")->text(), QStringLiteral("1"));
    const int no = c->model().rows().value(0, QStringLiteral("f_cust_no")).toInt();
    // A missing row or field would read as 0, so this also catches an empty list.
    QVERIFY(no >= 10000);
    // f_c_cust_no is the link itself: it holds the number of the main client, here the customer
    // shown.
    QCOMPARE(f.stored(no, QStringLiteral("f_c_cust_no")).toInt(), 10001);
    QCOMPARE(f.stored(no, QStringLiteral("f_cust_ID")).toString(), QString::number(no));
    QCOMPARE(f.stored(no, QStringLiteral("f_cust_PW")).toString(), QStringLiteral("5678"));

    // The name filter finds it through a name key.
    f.type(Child<QLineEdit>(c, "Edit_ContactName"), QStringLiteral("상사"));
    Child<QPushButton>(c, "btn_ContactSearch")->click();
    QVERIFY(f.idle());
    QCOMPARE(c->model().rowCount(), 1);
    f.type(Child<QLineEdit>(c, "Edit_ContactName"), QStringLiteral("없는"));
    Child<QPushButton>(c, "btn_ContactSearch")->click();
    QVERIFY(f.idle());
    QCOMPARE(c->model().rowCount(), 0);
    // The filter is emptied and searched again because the list is now empty, and the edit below
    // needs the contact back in row 0.
    Child<QLineEdit>(c, "Edit_ContactName")->clear();
    Child<QPushButton>(c, "btn_ContactSearch")->click();
    QVERIFY(f.idle());

    // Edited: a typed ID goes back to the number.
    c->editRow(0);
    QVERIFY(f.idle());
    QVERIFY(Child<QFrame>(f.customerTab(), "pan_Contact")->isVisible());
    QCOMPARE(c->contact().state(), RecordState::Edit);
    f.type(Child<QLineEdit>(f.customerTab(), "ce_ID"), QStringLiteral("typed"));
    Child<QPushButton>(f.customerTab(), "btn_ContactSave")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.stored(no, QStringLiteral("f_cust_ID")).toString(), QString::number(no));

    // Unlinked after the question: it stays a customer.
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    Child<QPushButton>(c, "btn_ContactUnlink")->click();
    QVERIFY(f.idle());
    QVERIFY(f.lastPrompt().startsWith(QStringLiteral("현재 선택된 주요거래처를 해제하시겠습니까?")));
    // 0 stands for no main client. The customer's own row and name remain.
    QCOMPARE(f.stored(no, QStringLiteral("f_c_cust_no")).toInt(), 0);
    QCOMPARE(f.stored(no, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("대한상사"));
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_Contacts")->text(), QStringLiteral("0"));
  }

  void pickedCustomersLinkedInTheShownCompany() {
    Fixture f;
    QVERIFY(f.s.ready());
    // 10004 begins as a contact of 10005, so that picking it later shows a link being moved rather
    // than created.
    QVERIFY(f.s.tdb().exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 10005 WHERE f_cust_no = 10004")));
    CustomerContactsPanel *c = Child<CustomerContactsPanel>(f.w.get());
    QVERIFY(f.enter(QString()));
    QVERIFY(f.show(10001));
    Child<QPushButton>(c, "btn_ContactFind")->click();
    // The same search object is used to the end of the test. Its company is set anew at each click
    // on btn_ContactFind: 1001 here, 3001 further down.
    Tframe_SelectCustomer *search = c->customerSearch();
    QVERIFY(search && search->isVisible());
    QCOMPARE(search->FComNo, QStringLiteral("1001"));
    // Searches for the text and picks the first hit with Return. It returns false when nothing
    // matches, and then no link is made. The rows are read directly after Search(), without
    // waiting for the window; only the linking needs idle().
    const auto pick = [&](const QString &text) {
      search->Edit4->setText(text);
      search->Search();
      if (search->rows.isEmpty()) return false;
      search->cxGrid4->setCurrentCell(0, 0);
      QTest::keyClick(search->cxGrid4, Qt::Key_Return);
      return f.idle();
    };
    QVERIFY(pick(QStringLiteral("강남치과")));
    QCOMPARE(f.stored(10003, QStringLiteral("f_c_cust_no")).toInt(), 10001);
    // A customer of another main client moves.
    QVERIFY(pick(QStringLiteral("서초법무")));
    QCOMPARE(f.stored(10004, QStringLiteral("f_c_cust_no")).toInt(), 10001);
    // 10003 was linked and 10004 moved, so the count beside the list is 2. The search stays open
    // for further picks.
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_Contacts")->text(), QStringLiteral("2"));
    QVERIFY(search->isVisible());
    // Escape closes the search.
    QTest::keyClick(search->cxGrid4, Qt::Key_Escape);
    QVERIFY(!search->isVisible());

    // A customer of another company: the search lists that company's customers only.
    const int other = App().companyScope().indexOf(QStringLiteral("3001"), QStringLiteral("100"));
    QVERIFY(other >= 0);
    Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->setCurrentIndex(other);
    // The list still shows the former company's customers until it is searched again.
    QVERIFY(f.enter(QString()));
    QVERIFY(f.show(10006));
    Child<QPushButton>(c, "btn_ContactFind")->click();
    QCOMPARE(search->FComNo, QStringLiteral("3001"));
    // This name was found under 1001, so an empty result shows that the search has followed the
    // customer's company.
    QVERIFY(!pick(QStringLiteral("강남치과")));
    QVERIFY(pick(QStringLiteral("홍길동")));
    QCOMPARE(f.stored(10007, QStringLiteral("f_c_cust_no")).toInt(), 10006);
  }

  void extraPhones() {
    Fixture f;
    QVERIFY(f.s.ready());
    CustomerPhonesPanel *p = Child<CustomerPhonesPanel>(f.w.get());
    QVERIFY(f.enter(QStringLiteral("한국전자")));
    QVERIFY(f.show(10001));
    // Only while the record is open.
    QVERIFY(!Child<QPushButton>(Child<CustomerRecordPanel>(f.w.get()), "btn_ExtraTel")->isEnabled() ||
            !Child<CustomerRecordPanel>(f.w.get())->isEnabled());
    // The record has to be opened for editing first, as the button for extra numbers works only
    // then.
    Child<QPushButton>(f.customerTab(), "btn_Edit")->click();
    Child<QPushButton>(Child<CustomerRecordPanel>(f.w.get()), "btn_ExtraTel")->click();
    QVERIFY(f.idle());
    QVERIFY(p->isVisible());
    QCOMPARE(p->list_Tel->count(), 2);
    QVERIFY(p->btn_TelAdd->isEnabled());
    p->btn_TelAdd->click();
    QVERIFY(p->pan_NewTel->isVisible());
    // Six digits are too short. The entry is ignored without closing the input, and the list keeps
    // its two numbers.
    p->Edit_NewTel->setText(QStringLiteral("123456"));
    QTest::keyClick(p->Edit_NewTel, Qt::Key_Return);
    QVERIFY(f.idle());
    QVERIFY(p->pan_NewTel->isVisible());
    QCOMPARE(p->list_Tel->count(), 2);
    // The typed form is normalised: the list shows 02-1234-5678, and the caller lookup finds it by
    // the digits 0212345678.
    p->Edit_NewTel->setText(QStringLiteral("(02)1234-5678"));
    p->btn_NewTelOk->click();
    QVERIFY(f.idle());
    QVERIFY(!p->pan_NewTel->isVisible());
    QCOMPARE(p->list_Tel->count(), 3);
    QVERIFY(!p->list_Tel->findItems(QStringLiteral("02-1234-5678"), Qt::MatchExactly).isEmpty());
    QString custNo, custName, marker;
    QVERIFY(FindCustomerByExtraTel(f.s.tdb().db(), custNo, custName, marker, QStringLiteral("0212345678"),
                                   QStringLiteral("1001")));
    QCOMPARE(custNo, QStringLiteral("10001"));

    // The customer's own telephone and mobile are remembered here, to show that deleting an extra
    // number leaves both as they were.
    const QString tel = f.stored(10001, QStringLiteral("f_cust_tel")).toString();
    const QString hp = f.stored(10001, QStringLiteral("f_cust_hp")).toString();
    // The delete works on the current item, so the added number has to be made current first.
    p->list_Tel->setCurrentItem(p->list_Tel->findItems(QStringLiteral("02-1234-5678"), Qt::MatchExactly).first());
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    p->btn_TelDelete->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(),
             QStringLiteral("현재 선택된 전화번호를 삭제하시겠습니까?\r\r삭제후에도 고객정보는 변경되지 않습니다."));
    QCOMPARE(p->list_Tel->count(), 2);
    QCOMPARE(f.stored(10001, QStringLiteral("f_cust_tel")).toString(), tel);
    QCOMPARE(f.stored(10001, QStringLiteral("f_cust_hp")).toString(), hp);
    // The same lookup that found the customer before now finds nobody, so the number is gone from
    // the database as well as from the list.
    QVERIFY(!FindCustomerByExtraTel(f.s.tdb().db(), custNo, custName, marker, QStringLiteral("0212345678"),
                                    QStringLiteral("1001")));

    // A new customer not saved yet has no number to add one to.
    Child<QPushButton>(f.customerTab(), "btn_Cancel")->click();
    QVERIFY(f.idle());
    Child<QPushButton>(f.customerTab(), "btn_New")->click();
    Child<QPushButton>(Child<CustomerRecordPanel>(f.w.get()), "btn_ExtraTel")->click();
    QVERIFY(f.idle());
    QVERIFY(p->isVisible());
    QCOMPARE(p->list_Tel->count(), 0);
    QVERIFY(!p->btn_TelAdd->isEnabled());
    // Counts the whole table, so a number stored under any customer, even number 0, would be
    // noticed.
    const int before = f.s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_tel_h")).toInt();
    p->Edit_NewTel->setText(QStringLiteral("010-1111-2222"));
    // The add button is disabled, so the handler is called directly. It must refuse by itself and
    // not rely on the button.
    p->okClick();
    QVERIFY(f.idle());
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_tel_h")).toInt(), before);
  }

  void bulkActionsOverTheSelectedRange() {
    Fixture f;
    QVERIFY(f.s.ready());
    // 10001 manages its group, 10002 is a main contact, 10004 ordered; 10003 and 10005 are free.
    QVERIFY(
        f.s.tdb().exec(QStringLiteral("UPDATE q_customer SET f_last_ord_date = '2008-01-01', f_c_cust_no = 0"
                                      " WHERE f_com_no = '1001'")));
    QVERIFY(f.s.tdb().exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 10003 WHERE f_cust_no = 10002")));
    QVERIFY(
        f.s.tdb().exec(QStringLiteral("UPDATE q_customer SET f_last_ord_date = '2026-01-02' WHERE f_cust_no = 10004")));
    // The search comes after the updates, so the list is loaded from the prepared rows.
    QVERIFY(f.enter(QString()));
    const int n = f.w->listModel().rowCount();
    QCOMPARE(n, 5);
    CustomerBulkActions *b = Child<CustomerBulkActions>(f.w.get());
    // Puts all the customers of the company into one string ordered by number, such as "10001:00
    // 10002:00", so one comparison also shows the rows that had to stay unchanged.
    const QString status = QStringLiteral(
        "SELECT string_agg(f_cust_no || ':' || f_status, ' ' ORDER BY f_cust_no) FROM q_customer WHERE f_com_no = "
        "'1001'");

    // Refused while a new customer is open.
    f.selectRows(0, n - 1);
    Child<QPushButton>(f.customerTab(), "btn_New")->click();
    // No answer is queued for the three refusals. Their texts differ slightly in wording and
    // spacing, so each is compared in full.
    b->N19Click();
    QCOMPARE(
        f.lastPrompt(),
        QStringLiteral(
            "데이타 입력 또는 수정 중에는 전환이 불가능합니다.\r\r데이타 입력 또는 수정을 취소 한후 진행해 주십시요."));
    b->N20Click();
    QCOMPARE(f.lastPrompt(),
             QStringLiteral("데이타 입력 또는 수정 중에는 전환이 불가능합니다.\r\r작업을 취소한 후 진행해 주십시요."));
    b->N22Click();
    QCOMPARE(f.lastPrompt(),
             QStringLiteral("데이타 입력 또는 수정 중에는 전환이 불가능합니다.\r\r작업을 취소 한후 진행해 주십시요."));
    Child<QPushButton>(f.customerTab(), "btn_Cancel")->click();
    QVERIFY(f.idle());

    // The selection is made again, after the cancelled entry.
    f.selectRows(0, n - 1);
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    b->N19Click();
    QVERIFY(f.idle());
    // The question comes second to last and the result last. The question counts the 5 selected
    // rows, the result only the 2 that were changed.
    QVERIFY(
        f.s.prompts().shown[f.s.prompts().shown.size() - 2].text.startsWith(QStringLiteral("총 5건의 고객 데이타를 ")));
    QCOMPARE(f.lastPrompt(),
             QStringLiteral(
                 "총 2건의 데이터를 휴면고객으로 전환했습니다.\r\r변경된 내용의 반영을 위해 다시 검색해 주십시요."));
    QCOMPARE(f.s.tdb().scalar(status).toString(), QStringLiteral("10001:00 10002:00 10003:01 10004:00 10005:01"));
    // The list is not searched again.
    QCOMPARE(f.w->listModel().rowCount(), 5);
    // The selection of five rows is still in place. The count is 5 although only 10003 and 10005
    // were '01', so rows already at '00' are counted too.
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    b->N20Click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(),
             QStringLiteral(
                 "총 5건의 데이터를 정상고객으로 전환했습니다.\r\r변경된 내용의 반영을 위해 다시 검색해 주십시요."));
    // A range that ends on the last row: only the last two.
    f.selectRows(n - 2, n - 1);
    // The order of the list is not assumed, so the customer in the last row is looked up before
    // the action.
    const int lastNo = f.w->listModel().rows().value(n - 1, QStringLiteral("f_cust_no")).toInt();
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    b->N22Click();
    QVERIFY(f.idle());
    QVERIFY(
        f.s.prompts().shown[f.s.prompts().shown.size() - 2].text.startsWith(QStringLiteral("총 2건의 고객 데이타를 ")));
    // Only the free customers, 10003 and 10005, may be deleted. If the last row is one of them it
    // must be gone, otherwise it must still be there; either way the end of the range is checked.
    const bool lastFree = lastNo == 10003 || lastNo == 10005;
    QCOMPARE(f.stored(lastNo, QStringLiteral("COUNT(*)")).toInt(), lastFree ? 0 : 1);
  }

  void bulkStoppedByCancelWhileTheWindowAnswers() {
    Fixture f;
    QVERIFY(f.s.ready());
    // Adds customers 30001 to 30300, whose names begin with "대량", so the search below lists
    // exactly these.
    QVERIFY(f.s.tdb().exec(QStringLiteral(
        "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID, f_cust_nm)"
        " SELECT 1, '1001', '100', 30000 + i, (30000 + i)::text, '대량' || i FROM generate_series(1, 300) AS i")));
    QVERIFY(f.enter(QStringLiteral("대량")));
    const int n = f.w->listModel().rowCount();
    QCOMPARE(n, 300);
    // Another user holds the 101st row: the action waits there.
    const int held = f.w->listModel().rows().value(100, QStringLiteral("f_cust_no")).toInt();
    // The row lock lasts until the transaction ends. The COMMIT further down releases it; until
    // then the action's update of this row has to wait.
    QVERIFY(f.s.tdb().exec(QStringLiteral("BEGIN")));
    QVERIFY(f.s.tdb().exec(QStringLiteral("SELECT f_cust_no FROM q_customer WHERE f_cust_no = ? FOR UPDATE"), {held}));
    f.selectRows(0, n - 1);
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    // This must return while the work goes on. If it waited for the end, the COMMIT would never be
    // reached and the locked row would block it for good.
    Child<CustomerBulkActions>(f.w.get())->N19Click();
    // The call came back at once: the panel shows, the tab waits, the window answers.
    QVERIFY(Child<CustomerBulkActions>(f.w.get())->pan_Progress->isVisible());
    QVERIFY(!Child<QWidget>(f.w.get(), "TabSheet_Customer")->isEnabled());
    QVERIFY(Child<CustomerBulkActions>(f.w.get())->btn_ProgressCancel->isEnabled());
    // At 100 the rows before the held one are done and the action is waiting at the 101st, so the
    // cancel always arrives at the same point.
    QVERIFY(QTest::qWaitFor([&] { return Child<CustomerBulkActions>(f.w.get())->ProgressBar->value() == 100; }, 10000));
    QTest::mouseClick(Child<CustomerBulkActions>(f.w.get())->btn_ProgressCancel, Qt::LeftButton);
    // Only after the cancel. Releasing the row earlier would let the action run on to further
    // rows, and the count of 101 would no longer be certain.
    QVERIFY(f.s.tdb().exec(QStringLiteral("COMMIT")));
    QVERIFY(f.idle());
    QVERIFY(!Child<CustomerBulkActions>(f.w.get())->pan_Progress->isVisible());
    QVERIFY(Child<QWidget>(f.w.get(), "TabSheet_Customer")->isEnabled());
    // The row being done when "취소" came is finished, and no further one.
    const int done =
        f.s.tdb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_cust_no > 30000 AND f_status = '01'"))
            .toInt();
    // 100 rows before the lock plus the one that was waiting. The other 199 keep their status.
    QCOMPARE(done, 101);
    QCOMPARE(f.lastPrompt(),
             QStringLiteral(
                 "총 101건의 데이터를 휴면고객으로 전환했습니다.\r\r변경된 내용의 반영을 위해 다시 검색해 주십시요."));
  }
};

DRAV2_TEST_MAIN(TstCustomerContactsWindow)
#include "tst_customer_contacts_window.moc"
