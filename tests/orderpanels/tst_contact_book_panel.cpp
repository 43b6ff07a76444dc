// The contact book and the customer's order history beside an order of the demo session
// (번개퀵서비스 1001/100; 한국전자 10001 with current orders from 500000 on; 강남치과의원 10003), as
// the operator uses them: both lists fill for the order's customer, a contact goes into a block,
// a new contact is checked and saved into the order, a state command on an order changed elsewhere
// is refused with the reason.
#include "core/clock.h"
#include "orderentry/order_contact_controller.h"
#include "orderpanels/contact_book_panel.h"
#include "orderpanels/customer_history_panel.h"
#include "registers/list_grid.h"
#include "support/order_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TestContactBookPanel : public QObject {
  Q_OBJECT
  OrderWindowFixture fx_;
  QWidget owner_;
  QPointer<Tfrm_DRAV2_S2A> window_;

  // The window of an order of 한국전자, with its contact book once both lists have been read.
  Tframe_S2A4 *openOrder(int orderNo) {
    window_ = OpenOrderWindow(&owner_, OrderRequest(orderNo));
    if (!window_) return nullptr;
    auto *book = dynamic_cast<Tframe_S2A4 *>(window_->contactBook());
    if (!book) return nullptr;
    if (!QTest::qWaitFor([book] {
          return book->cxGrid4->listModel()->rowCount() > 0 && book->history->cxGrid1->listModel()->rowCount() > 0 &&
                 book->header.XiButton16->isEnabled() && book->history->XiButton15->isEnabled();
        }))
      return nullptr;
    return book;
  }
  static QList<int> orders(const Tframe_S2A4 *book) {
    QList<int> n;
    const ListRows &rows = book->history->cxGrid1->listModel()->rows();
    for (int i = 0; i < rows.size(); ++i) n << rows.value(i, "f_no").toInt();
    return n;
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    InstallContactBook();
    fx_.tdb->exec("UPDATE q_customer SET f_c_cust_no = 10001 WHERE f_cust_no = 10003");
  }
  void cleanup() {
    if (window_) {
      window_->close();
      QTRY_VERIFY(window_.isNull());
    }
    WindowPanels().contactPanel = nullptr;
    fx_.tearDown();
  }

  // The order's customer: its current orders of any date (the older ones of today: none) and its
  // contacts; a contact's double click goes into the block that had the focus last.
  void listsOfTheOrdersCustomer() {
    Tframe_S2A4 *book = openOrder(500000);
    QVERIFY(book);
    QCOMPARE(orders(book), (QList<int>{500100, 500080, 500060, 500040, 500020, 500000}));
    QCOMPARE(book->cxGrid4->listModel()->rows().value(0, "f_cust_no").toInt(), 10003);
    QCOMPARE(Named<QLabel>(book, "FlatPanel170")->text(), QString("1"));
    QVERIFY(window_->width() <= 1280);
    // "지난오더": two months back from today also lists the older table's orders.
    book->history->XiButton7->click();
    QTRY_VERIFY(book->history->XiButton15->isEnabled());
    QCOMPARE(orders(book).size(), 11);

    window_->orderFrame()->contacts().ActiveBlock = 1;
    book->cxGrid4->focusRow(0);
    emit book->cxGrid4->doubleClicked(book->cxGrid4->listModel()->index(0, 0));
    QCOMPARE(window_->session().order.toInt("f_s_no"), 10003);
  }

  // A new contact: the base dong's code is required; saved by "저장후 접수" it belongs to the
  // order's customer and goes into the arrival block of a delivery order.
  void newContactSavedIntoTheOrder() {
    Tframe_S2A4 *book = openOrder(500000);
    QVERIFY(book);
    book->OpenCard(1);
    QVERIFY(book->card.pan_CUST_c->isVisible());
    book->card.edits.value("f_cust_nm")->setText("새거래처");
    book->card.edits.value("f_s_point")->setText("역삼동");
    book->card.FlatButton_CCustAccpt->click();
    QCOMPARE(fx_.prompts->prompts().shown.last().text,
             QString("기준동 코드가 입력되지 않았습니다.\r\r정상적인 절차로 입력하십시오."));
    QVERIFY(book->card.pan_CUST_c->isVisible());  // the card stays open with what was typed
    QCOMPARE(book->card.edits.value("f_cust_nm")->text(), QString("새거래처"));
    book->ApplyBaseDong("역삼동", "09010001", "서울 강남구 역삼동");
    book->card.FlatButton_CCustAccpt->click();
    QTRY_VERIFY(!book->card.pan_CUST_c->isVisible());
    const int contact = fx_.tdb->scalar("SELECT f_cust_no FROM q_customer WHERE f_cust_nm = '새거래처'").toInt();
    QVERIFY(contact > 0);
    QCOMPARE(fx_.tdb->scalar("SELECT f_c_cust_no FROM q_customer WHERE f_cust_no = ?", {contact}).toInt(), 10001);
    QCOMPARE(window_->session().order.toInt("f_e_no"), contact);
    QTRY_COMPARE(book->cxGrid4->listModel()->rowCount(), 2);
  }

  // A state command on an order someone changed since the list was read: the reason is shown,
  // the order stays, the list is read again.
  void stateCommandOnAChangedOrder() {
    Tframe_S2A4 *book = openOrder(500000);
    QVERIFY(book);
    const int row = orders(book).indexOf(500020);
    book->history->cxGrid1->focusRow(row);
    // As read: the menu offers the row's commands (a dispatched order of an older day: no "미배차").
    QVERIFY(book->history->preparePopup(row, QPoint(1, 1)));
    QVERIFY(book->history->menu.N5->isEnabled());
    QVERIFY(book->history->menu.state[4]->isEnabled());   // "오더취소"
    QVERIFY(!book->history->menu.state[0]->isEnabled());  // "미배차"
    fx_.tdb->exec("UPDATE q_process_h SET f_last_time = '23:59:59' WHERE f_no = 500020");
    const QString status = fx_.tdb->scalar("SELECT f_status FROM q_process_h WHERE f_no = 500020").toString();
    const int before = fx_.prompts->prompts().shown.size();
    book->history->N26Click(9);  // "오더완료"
    QCOMPARE(fx_.prompts->prompts().shown.size(), before + 1);
    QCOMPARE(fx_.tdb->scalar("SELECT f_status FROM q_process_h WHERE f_no = 500020").toString(), status);
    QTRY_VERIFY(book->history->XiButton15->isEnabled());
    // Opening the menu on a row changed elsewhere reads the list again first.
    fx_.tdb->exec("UPDATE q_process_h SET f_last_time = '23:59:58' WHERE f_no = 500020");
    QVERIFY(!book->history->preparePopup(orders(book).indexOf(500020), QPoint(1, 1)));
    QTRY_VERIFY(book->history->XiButton15->isEnabled());
    book->history->menu.PopupMenu3->close();
  }
};

DRAV2_TEST_MAIN(TestContactBookPanel)
#include "tst_contact_book_panel.moc"
