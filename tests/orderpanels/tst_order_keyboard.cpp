// The order frame by keyboard: Enter in a block's area resolves it through the address-code popup
// (one area, none, several), Enter in a name field searches the customer panel, Esc closes the
// window, phone numbers get their dashes, a double click empties a field, typing a new area drops
// the old area's code and point, and the reservation controls. Runs on the demo session
// (번개퀵서비스 1001/100; 500001 a waiting order of 1001).
#include "core/text/text_helpers.h"
#include "orderentry/logic/order_area_entry.h"
#include "orderentry/logic/order_reservation.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_convenience_controller.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_failure_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderpanels/customer_card_addr_host.h"
#include "orderpanels/customer_card_panel.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/order_block_addr_host.h"
#include "orderpanels/select_addr_cd.h"
#include "shell/logic/shell_context.h"
#include "support/fake_geocoding.h"
#include "support/order_window_fixture.h"
#include "ui/desktop_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include "support/test_main.h"

#include <QtTest>

#include <optional>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kWaiting = 500001;
const char *kTeheranAddress = "서울특별시 강남구 역삼동 737(테헤란로 152 강남파이낸스센터) ";
// A basic fee no fee table gives: it stays in the order as long as nothing priced the order.
constexpr qint64 kUnpricedMark = 777;

QString focusName(QWidget *w) { return w && w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

// Types a text key by key, Korean syllables as the input method hands them over.
void typeText(QWidget *w, const QString &text) {
  for (QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(w, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// What the board is told of a saved order.
class RecordingBoard : public OrderBoardSink {
 public:
  QStringList saved;
  void OrderSaved(const QString &orderNo, const QString &status, int, bool isNew) override {
    saved << orderNo + QLatin1Char('|') + status + (isNew ? "|new" : "|changed");
  }
};

}  // namespace

class TstOrderKeyboard : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  QWidget owner_;
  OrderFrameHooks saved_;
  OrderFramePanels *savedPanels_ = nullptr;
  std::optional<GeocodingGuard> geo_;

  QPointer<Tfrm_DRAV2_S2A> open(int order = 0, std::optional<OrderWindowRequest> request = std::nullopt) {
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner_, request ? *request : OrderRequest(order));
    if (w) {
      QApplication::setActiveWindow(w);
      (void)QTest::qWaitForWindowActive(w);
    }
    return w;
  }

 private slots:
  void initTestCase() { InstallDesktopKeys(); }

  void init() {
    QVERIFY(fx_.setUp());
    App().ComInitVals[0].DfltAmtUseYN = true;  // the standard fee table prices a route
    saved_ = FrameHooks();
    savedPanels_ = FramePanels();
    InstallOrderFramePanels();
    geo_.emplace();
    (*geo_)->points[QString::fromUtf8(kTeheranAddress)] = {1270364, 375000};
    InstallCustomerPanel();
    owner_.show();
  }
  void cleanup() {
    FrameHooks() = saved_;
    SetFramePanels(savedPanels_);
    geo_.reset();
    WindowPanels().customerPanel = nullptr;
    fx_.tearDown();
  }

  // The road of a new operator, by keyboard: a ring from an unknown number, a new customer typed
  // and saved on the card, start and arrival typed with Enter resolving their areas, the route
  // priced, "접수", and the order reported to the board. With DRAV2_SCREENSHOT set, the window
  // before "접수" is saved there.
  void newCustomerRingToBoardByKeyboard() {
    RecordingBoard board;
    Services().orderBoard = &board;
    fx_.prompts->prompts().defaultAnswer = PromptAnswer::Cancel;
    const int callRow = fx_.tdb
                            ->scalar(
                                "INSERT INTO q_in_tel_hT (f_in_date, f_tel_no, f_com_no, f_coms_no) "
                                "VALUES ('2026-12-14', '01070001234', '1001', '100') RETURNING f_no")
                            .toInt();
    OrderWindowRequest r = OrderRequest(0);
    r.call.Mode = 0;
    r.call.Source = 1;
    r.call.CallNo = callRow;
    r.call.CallerNo = "010-7000-1234";
    QPointer<Tfrm_DRAV2_S2A> w = open(0, r);
    QVERIFY(w);
    auto *p = dynamic_cast<Tframe_S2A2 *>(w->subFrame(2));
    QVERIFY(p);
    QTRY_VERIFY(!p->Timer1->isActive());
    QVERIFY(p->list.rows().isEmpty());
    // The name typed into the search: nothing found, a new customer offered.
    QTRY_VERIFY(p->search.Edit_Search1->hasFocus());
    p->search.Edit_Search1->selectAll();
    typeText(p->search.Edit_Search1, "신규상회");
    QTest::keyClick(p->search.Edit_Search1, Qt::Key_Return);
    QVERIFY(p->newCustomer.pan_NEW_CUST->isVisibleTo(p));
    QVERIFY(p->newCustomer.XiButton7->hasFocus());
    QTest::keyClick(p->newCustomer.XiButton7, Qt::Key_Return);  // YES of "신규 고객" by Enter
    QCOMPARE(Named<QLineEdit>(p->card, "DBEdit24")->text(), QString("신규상회"));
    // The base dong by Enter, then Alt+S on the ID saves the customer and takes it.
    Named<QLineEdit>(p->card, "DBEdit31")->setFocus();
    typeText(Named<QLineEdit>(p->card, "DBEdit31"), "테헤란로 152");
    QTest::keyClick(Named<QLineEdit>(p->card, "DBEdit31"), Qt::Key_Return);
    Named<QLineEdit>(p->card, "DBEdit37")->setFocus();
    QTest::keyClick(Named<QLineEdit>(p->card, "DBEdit37"), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(w->orderFrame() && w->orderFrame()->isVisibleTo(w));
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    const int custNo = o.toInt("f_cust_no");
    QVERIFY(custNo >= 10000);
    QCOMPARE(fx_.tdb->scalar("SELECT f_cust_nm FROM q_customer WHERE f_cust_no = ?", {custNo}).toString(),
             QString("신규상회"));
    // The start typed over and resolved, then the arrival.
    TDBEdit *start = f.contacts().blockEdit(0, 1, 6);
    QTest::mouseClick(start, Qt::LeftButton);
    start->selectAll();
    typeText(start, "테헤란로 152");
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(o.str("f_s_dong_cd"), QString("09010001"));
    QCOMPARE(focusName(w), QString("DBMemo_B1"));
    TDBEdit *arrival = f.contacts().blockEdit(0, 2, 6);
    QTest::mouseClick(arrival, Qt::LeftButton);
    typeText(arrival, "명동");
    QTest::keyClick(arrival, Qt::Key_Return);
    QCOMPARE(o.str("f_e_dong_cd"), QString("09030001"));
    QCOMPARE(o.toInt64("f_aply_amt"), qint64(12000));
    QCOMPARE(focusName(w), QString("XiButton_Save"));
    const QString shot = qEnvironmentVariable("DRAV2_SCREENSHOT");
    if (!shot.isEmpty()) QVERIFY(w->grab().save(shot));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);  // Enter presses "접수"
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT CONCAT_WS('|', f_status, f_cust_no, f_cust_nm, f_s_dong_cd, f_e_dong_cd, f_tot_amt) "
                          "FROM q_process_h WHERE f_no = ?",
                          {no})
                 .toString(),
             QString("05|%1|신규상회|09010001|09030001|12000").arg(custNo));
    QCOMPARE(board.saved, QStringList{QString("%1|05|new").arg(no)});
    Services().orderBoard = nullptr;
  }

  // The rules of a resolved or free area, on the row alone.
  void areaEntryWritesTheBlock_data() {
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<double>("oldLat");
    QTest::addColumn<QString>("openStart");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("lat");
    QTest::addColumn<int>("distance");
    QTest::newRow("start, same point keeps the distance") << 1 << true << 37.5 << ""
                                                          << "09010001" << kTeheranAddress << 37.5 << 7;
    QTest::newRow("start, moved point zeroes it") << 1 << true << 37.4 << ""
                                                  << "09010001" << kTeheranAddress << 37.5 << 0;
    QTest::newRow("start keeps the opened start address") << 1 << true << 37.5 << "종로 1"
                                                          << "09010001"
                                                          << "종로 1" << 37.5 << 7;
    QTest::newRow("arrival, moved point") << 2 << true << 0.0 << ""
                                          << "09010001" << kTeheranAddress << 37.5 << 0;
    QTest::newRow("orderer is not geocoded") << 0 << true << 37.4 << ""
                                             << "09010001" << kTeheranAddress << 37.4 << 7;
    QTest::newRow("free area") << 1 << false << 37.4 << "" << kFreeAreaCode << "없는곳" << 0.0 << 7;
    QTest::newRow("free area keeps the opened start address")
        << 1 << false << 37.4 << "종로 1" << kFreeAreaCode << "종로 1" << 0.0 << 7;
  }
  void areaEntryWritesTheBlock() {
    QFETCH(int, block);
    QFETCH(bool, matched);
    QFETCH(double, oldLat);
    QFETCH(QString, openStart);
    QFETCH(QString, code);
    QFETCH(QString, address);
    QFETCH(double, lat);
    QFETCH(int, distance);
    const char *prefix[3] = {"f_", "f_s_", "f_e_"};
    const QString p = prefix[block];
    OrderRecord r;
    r.setValue(p + "lat", oldLat);
    r.setValue(p + "lon", 127.0364);
    r.setValue("f_distans", 7);
    r.setValue("f_cust_add_amt", 500);
    AreaEntry e;
    e.block = block;
    e.text = matched ? "역삼동" : "없는곳";
    e.matched = matched;
    e.code = "09010001";
    e.address = kTeheranAddress;
    e.openStartAddress = openStart;
    ApplyAreaEntry(r, e, &FindAddressPoint);
    const QStringList codeCols{"f_xxxxx_cd", "f_s_dong_cd", "f_e_dong_cd"};
    const QStringList addressCols{"f_address", "f_s_address", "f_e_address"};
    QCOMPARE(r.str(codeCols[block]), code);
    QCOMPARE(r.str(addressCols[block]), address);
    QCOMPARE(r.toDouble(p + "lat"), lat);
    QCOMPARE(r.toInt("f_distans"), distance);
    QCOMPARE(r.toInt("f_cust_add_amt"), matched && block > 0 ? 0 : 500);
    QCOMPARE(r.str(block == 0 ? "f_pic_pos" : p + "pos"), e.text);
  }

  void cleanAreaText() {
    QCOMPARE(CleanAreaText(1, "역삼동-강남역", "강남역", "x"), QString("역삼동"));
    QCOMPARE(CleanAreaText(2, "강남역-명동", "x", "강남역"), QString("명동"));
    QCOMPARE(CleanAreaText(2, "명동-", "x", ""), QString("명동-"));
    QCOMPARE(CleanAreaText(0, "역삼동-강남역", "강남역", ""), QString("역삼동-강남역"));
  }

  // Enter in an area edit of the window: one match, none, empty.
  void areaEnterInTheWindow_data() {
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("fee");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("fees");  // 1: the order was priced, 0: it was not
    QTest::addColumn<QString>("focus");
    QTest::newRow("orderer, one match") << 0 << "테헤란로 152" << qint64(0) << "09010001" << 1 << "DBMemo_A1";
    QTest::newRow("start, one match") << 1 << "테헤란로 152" << qint64(0) << "09010001" << 1 << "DBMemo_B1";
    QTest::newRow("arrival, one match, no fee") << 2 << "테헤란로 152" << qint64(0) << "09010001" << 1 << "DBEdit56";
    QTest::newRow("arrival, one match, priced") << 2 << "명동" << qint64(12000) << "09030001" << 1 << "XiButton_Save";
    QTest::newRow("start, no match") << 1 << "없는곳" << qint64(0) << kFreeAreaCode << 0 << "DBMemo_B1";
    QTest::newRow("arrival, no match") << 2 << "없는곳" << qint64(0) << kFreeAreaCode << 0 << "DBEdit15";
    QTest::newRow("start, empty") << 1 << "" << qint64(0) << "09010001" << 0 << "DBMemo_B1";
  }
  void areaEnterInTheWindow() {
    QFETCH(int, block);
    QFETCH(QString, typed);
    QFETCH(qint64, fee);
    QFETCH(QString, code);
    QFETCH(int, fees);
    QFETCH(QString, focus);
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    // The start stands in 역삼동; the fee table prices 역삼동 to 명동 only.
    f.session().order.setValue("f_s_pos_drv", "역삼동");
    f.session().order.setValue("f_s_dong_cd", "09010001");
    f.session().order.setValue("f_amount", kUnpricedMark);
    TDBEdit *edit = f.contacts().blockEdit(0, block, 6);
    edit->setFocus();
    typeText(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    const QStringList codeCols{"f_xxxxx_cd", "f_s_dong_cd", "f_e_dong_cd"};
    QCOMPARE(f.session().order.str(codeCols[block]), code);
    QCOMPARE(f.session().order.toInt64("f_amount") != kUnpricedMark, fees == 1);
    QCOMPARE(focusName(w), focus);
    if (block == 2) QCOMPARE(f.session().order.toInt64("f_aply_amt"), fee);
    if (code == kFreeAreaCode) {
      QCOMPARE(f.session().order.toDouble(block == 1 ? "f_s_lat" : "f_e_lat"), 0.0);
      QCOMPARE(f.session().order.str(block == 1 ? "f_s_address" : "f_e_address"), typed);
    }
    if (typed.isEmpty()) QVERIFY(!w->SelectAddrCD);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Typing over a resolved area drops its code and point; Enter then resolves the new text.
  void typedAreaDropsTheOldChoice() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    o.setValue("f_s_pos_drv", "역삼동");
    o.setValue("f_s_dong_cd", "09010001");
    o.setValue("f_s_lat", 37.5);
    o.setValue("f_s_lon", 127.0364);
    f.ShowRecord();
    TDBEdit *edit = f.contacts().blockEdit(0, 1, 6);
    edit->setFocus();
    edit->selectAll();
    typeText(edit, "서초");
    QCOMPARE(o.str("f_s_pos_drv"), QString("서초"));
    QCOMPARE(o.str("f_s_dong_cd"), QString());
    QCOMPARE(o.toDouble("f_s_lat"), 0.0);
    // Left without Enter: nothing of 역삼동 is kept.
    f.contacts().blockEdit(0, 1, 0)->setFocus();
    QCOMPARE(o.str("f_s_dong_cd"), QString());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Esc in a block field closes the window through its close, so the order's lock goes.
  void escapeClosesAndReleasesTheLock() {
    QPointer<Tfrm_DRAV2_S2A> w = open(kWaiting);
    QVERIFY(w && w->orderFrame());
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {kWaiting}).toInt(), 1);
    TDBEdit *edit = w->orderFrame()->contacts().blockEdit(0, 1, 3);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {kWaiting}).toInt(), 0);
  }

  // Phones get their dashes on leaving; a double click empties a field; Enter moves on.
  void phonesDoubleClickAndEnter() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    TDBEdit *phone = f.contacts().blockEdit(0, 0, 4);
    phone->setFocus();
    typeText(phone, "0212345678");
    QTest::keyClick(phone, Qt::Key_Return);  // on to the next field, the number written
    QCOMPARE(o.str("f_cust_tel"), QString("02-1234-5678"));
    QCOMPARE(phone->text(), QString("02-1234-5678"));
    QVERIFY(!phone->hasFocus());
    QCOMPARE(f.contacts().blockEdit(1, 0, 4)->text(), QString("02-1234-5678"));
    TDBEdit *mobile = f.contacts().blockEdit(0, 1, 2);
    o.setValue("f_s_addr", "010-1111-2222");
    f.ShowRecord();
    mobile->setFocus();
    QTest::mouseDClick(mobile, Qt::LeftButton);
    QCOMPARE(o.str("f_s_addr"), QString());
    QCOMPARE(mobile->text(), QString());
    f.contacts().blockEdit(0, 1, 3)->setFocus();  // left: still empty
    QCOMPARE(o.str("f_s_addr"), QString());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The Enter chain of a block's fields runs on without stopping on its buttons ("지움", the dial
  // and map buttons) into the next block.
  void enterChainReachesTheNextBlock_data() {
    QTest::addColumn<int>("block");
    QTest::newRow("orderer to start") << 0;
    QTest::newRow("start to arrival") << 1;
  }
  void enterChainReachesTheNextBlock() {
    QFETCH(int, block);
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    const QWidget *next = f.contacts().blockEdit(0, block + 1, 0);
    f.contacts().blockEdit(0, block, 1)->setFocus();
    QStringList path;
    for (int i = 0; i < 15 && QApplication::focusWidget() != next; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QWidget *at = QApplication::focusWidget();
      QVERIFY(at);
      path << at->objectName();
      QVERIFY2(!qobject_cast<QAbstractButton *>(at), qPrintable(path.join(QLatin1Char(' '))));
    }
    QVERIFY2(QApplication::focusWidget() == next, qPrintable(path.join(QLatin1Char(' '))));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Enter in a name field searches the customer panel for the field's block, "name/user" split.
  void nameFieldSearchesTheCustomerPanel_data() {
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("found");
    QTest::newRow("start, name and user") << 1 << "전자/이서"
                                          << "전자"
                                          << "이서" << 10002;
    QTest::newRow("arrival, user only") << 2 << "/김민"
                                        << ""
                                        << "김민" << 10001;
    QTest::newRow("orderer, name") << 0 << "한국전자"
                                   << "한국전자"
                                   << "" << 10001;
  }
  void nameFieldSearchesTheCustomerPanel() {
    QFETCH(int, block);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, found);
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    TDBEdit *name = w->orderFrame()->contacts().blockEdit(0, block, 0);
    name->setFocus();
    typeText(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
    auto *panel = dynamic_cast<Tframe_S2A2 *>(w->subFrame(2));
    QVERIFY(panel);
    QCOMPARE(panel->FTarget, block + 1);
    QCOMPARE(panel->search.Edit_Search1->text(), first);
    QCOMPARE(panel->search.Edit_Search2->text(), second);
    QVERIFY(!panel->list.rows().isEmpty());
    QCOMPARE(panel->list.rows().first().toInt("f_cust_no"), found);
    QVERIFY(panel->isVisibleTo(w));
    QCOMPARE(w->orderFrame()->contacts().ActiveBlock, block);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // "지움" empties its block; in the freight layout the focus stays in that layout's area edit.
  void clearButtons() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    FillReadyOrder(o);
    o.setValue("f_s_lat", 37.5);
    f.ShowRecord();
    w->SetFreightMode(true);
    Named<QPushButton>(&f, "FlatButton8")->click();
    QCOMPARE(o.str("f_s_dong_cd") + o.str("f_s_pos_drv"), QString());
    QCOMPARE(o.toDouble("f_s_lat"), 0.0);
    QCOMPARE(o.str("f_e_dong_cd"), QString("09030001"));
    QCOMPARE(focusName(w), QString("DBEdit_B7C"));
    w->SetFreightMode(false);
    Named<QPushButton>(&f, "FlB_DEL3")->click();
    QCOMPARE(o.str("f_e_dong_cd"), QString());
    QCOMPARE(focusName(w), QString("DBEdit_C7"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The frequent places of an arrival: the customer's own and, unless "본인" is ticked, those of
  // its group; in the block's area, by the beginning of a name.
  void frequentPlaces() {
    QVERIFY(fx_.tdb->exec("UPDATE q_customer SET f_group_cd = 7 WHERE f_cust_no IN (10001, 10002)"));
    QVERIFY(fx_.tdb->exec(
        "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cust_name, f_s_point,"
        " f_s_point_cd, f_c_cust_no) VALUES"
        " (1, '1001', '100', 20001, '명동상사', '오과장', '명동', '09030001', 10001),"
        " (1, '1001', '100', 20002, '명동약국', '', '명동', '09030001', 10002),"
        " (1, '1001', '100', 20003, '역삼상사', '', '역삼동', '09010001', 10001)"));
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    o.setValue("f_icom_no", "1001");
    o.setValue("f_icoms_no", "100");
    o.setValue("f_cust_no", 10001);
    o.setValue("f_cust_group_cd", "7");
    o.setValue("f_e_dong_cd", "09030001");
    const auto listed = [&f] {
      QStringList names;
      for (int i = 0; i < f.conveniences().places.FrequentPlacesList->count(); ++i)
        names << f.conveniences().places.FrequentPlacesList->item(i)->text().section(' ', 0, 0);
      return names;
    };
    f.conveniences().ShowFrequentPlaces(2);
    QVERIFY(f.conveniences().places.pan_cust_ord_history->isVisible());
    QCOMPARE(f.conveniences().places.pan_cust_ord_title->text(), QString("도착지 - 자주 가는 거래처"));
    QCOMPARE(listed(), (QStringList{"명동상사", "명동약국"}));
    f.conveniences().places.CheckBox8->click();
    QCOMPARE(listed(), QStringList{"명동상사"});
    f.conveniences().places.CheckBox8->click();
    f.conveniences().places.Edit6->setText("명동약");
    QTest::keyClick(f.conveniences().places.Edit6, Qt::Key_Return);
    QCOMPARE(listed(), QStringList{"명동약국"});
    // None in the area: the panel goes.
    f.conveniences().places.Edit6->clear();
    o.setValue("f_e_dong_cd", "02010001");
    f.conveniences().ShowFrequentPlaces(2);
    QVERIFY(!f.conveniences().places.pan_cust_ord_history->isVisible());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // "자동검색" takes the driver group of the route, "기사삭제" the forced-dispatch driver off; the
  // order is saved with both.
  void forcedDispatchButtons() {
    QVERIFY(fx_.tdb->exec("INSERT INTO q_drvgroupaddr_map VALUES ('09030', '001', '09010', '001', '04')"));
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    FillReadyOrder(o);
    o.setValue("f_per_no", 1500);
    o.setValue("f_per_ID", "d1500");
    o.setValue("f_e_per_set", 1);
    o.setValue("f_e_per_no_charge", 2000);
    f.dispatch().Edit1->setText("정기사");
    Named<QPushButton>(Named(&f, "pan_Choice"), "XiButton1")->setEnabled(true);
    Named<QPushButton>(Named(&f, "pan_Choice"), "XiButton1")->click();
    QCOMPARE(o.str("f_drv_group"), QString("04"));
    o.setValue("f_e_dong_cd", "02010001");
    f.options().XiButton1Click();
    QCOMPARE(o.str("f_drv_group"), QString("00"));
    f.options().XiButton3Click();
    QVERIFY(o.value("f_per_no").isNull());
    QCOMPARE(o.str("f_per_ID"), QString());
    QCOMPARE(o.toInt("f_e_per_no_charge"), 0);
    QCOMPARE(f.dispatch().Edit1->text(), QString());
    o.setValue("f_e_dong_cd", "09030001");
    Named<QPushButton>(&f, "XiButton_Save")->click();
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT CONCAT_WS('|', f_drv_group, COALESCE(f_per_no, 0), f_e_per_no_charge)"
                          " FROM q_process_h WHERE f_no = ?",
                          {no})
                 .toString(),
             QString("00|0|0"));
  }

  // Stored notes: without a customer only the company note is stored (customer 0, kind "1"); the
  // list shows the customer's notes and, in "전체", the company's; a choice goes into the note; an
  // empty list closes by itself after 1.5 s.
  void storedNotes() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    o.setValue("f_icom_no", "1001");
    o.setValue("f_icoms_no", "100");
    o.setValue("f_cust_no", 0);
    o.setValue("f_etc", " 경비실 맡김 ");
    const auto rows = [this] {
      return fx_.tdb
          ->scalar(
              "SELECT STRING_AGG(CONCAT_WS('|', f_cust_no, f_kind, f_com_no, f_text), ';' ORDER BY f_no)"
              " FROM q_customer_etc_txt")
          .toString();
    };
    f.conveniences().notes.MenuItem2->trigger();
    QCOMPARE(rows(), QString());
    f.conveniences().notes.N16->trigger();
    QCOMPARE(rows(), QString("0|1|1001|경비실 맡김"));
    o.setValue("f_cust_no", 10001);
    o.setValue("f_etc", "문 앞");
    f.conveniences().notes.MenuItem2->trigger();
    QCOMPARE(rows(), QString("0|1|1001|경비실 맡김;10001|||문 앞"));
    o.setValue("f_etc", "");
    f.conveniences().notes.FlatButton53->click();
    QVERIFY(f.conveniences().notes.pan_cust_etc_list->isVisible());
    QCOMPARE(f.conveniences().notes.DBAdvGrid10->count(), 2);
    QCOMPARE(f.conveniences().notes.FlatPanel242->text(), QString("cnt : 2"));
    f.conveniences().notes.FlatButton30->click();  // "고객": the customer's own only
    QCOMPARE(f.conveniences().notes.FlatButton30->text(), QString("고객"));
    QCOMPARE(f.conveniences().notes.DBAdvGrid10->count(), 1);
    f.conveniences().DBAdvGrid10DblClickCell(0);  // the header row
    QCOMPARE(o.str("f_etc"), QString());
    f.conveniences().DBAdvGrid10DblClickCell(1);
    QCOMPARE(o.str("f_etc"), QString("문 앞"));
    QCOMPARE(f.conveniences().DBMemo_A3->text(), QString("문 앞"));
    QVERIFY(!f.conveniences().notes.pan_cust_etc_list->isVisible());
    QCOMPARE(w->focusWidget(), Named(f.contacts().blockPanel(0, 0), "DBMemo_A4"));
    // Another customer without notes: the empty list goes after 1.5 s.
    f.conveniences().notes.FlatButton30->click();
    o.setValue("f_cust_no", 10003);
    o.setValue("f_icom_no", "2001");
    f.conveniences().notes.FlatButton53->click();
    QVERIFY(f.conveniences().notes.pan_cust_etc_list->isVisible());
    QVERIFY(f.conveniences().notes.FlatPanel238->isVisible());
    QVERIFY(f.conveniences().notes.FlatButton54->hasFocus());
    QTest::qWait(1000);
    QVERIFY(f.conveniences().notes.pan_cust_etc_list->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!f.conveniences().notes.pan_cust_etc_list->isVisible(), 3000);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // A quick phrase goes into the delivery note at the caret; one edited by a right click and Enter
  // is offered in the next window.
  void quickPhrases() {
    Shell().IniOpts.OrderMacros = {"빠른배송!!", "친절배송!!", "", ""};
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.session().order.setValue("f_etc", "문 앞");
    f.ShowRecord();
    f.conveniences().DBMemo_A3->setCursorPosition(0);
    f.conveniences().FlatButton1->click();
    QVERIFY(f.conveniences().pan_OPT3->isVisible());
    f.conveniences().FlatButtonK[0]->click();
    QCOMPARE(f.session().order.str("f_etc"), QString("빠른배송!!문 앞"));
    QCOMPARE(f.conveniences().DBMemo_A3->cursorPosition(), 6);
    QVERIFY(!f.conveniences().pan_OPT3->isVisible());
    f.conveniences().FlatButton1->click();
    QTest::mouseClick(f.conveniences().FlatButtonK[1], Qt::RightButton);
    QVERIFY(f.conveniences().FlatEditK[1]->isVisible());
    QVERIFY(!f.conveniences().FlatButtonK[1]->isVisible());
    f.conveniences().FlatEditK[1]->selectAll();
    typeText(f.conveniences().FlatEditK[1], "경비실");
    QTest::keyClick(f.conveniences().FlatEditK[1], Qt::Key_Return);
    QCOMPARE(f.conveniences().FlatButtonK[1]->text(), QString("경비실"));
    w->close();
    QTRY_VERIFY(w.isNull());
    QPointer<Tfrm_DRAV2_S2A> next = open();
    QVERIFY(next && next->orderFrame());
    QCOMPARE(next->orderFrame()->conveniences().FlatButtonK[1]->text(), QString("경비실"));
    next->close();
    QTRY_VERIFY(next.isNull());
  }

  // "$": the declared value typed and saved; read only for goods picked up or delivered.
  void declaredValue_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("editable");
    QTest::newRow("waiting") << "05" << true;
    QTest::newRow("picked up") << "02" << false;
    QTest::newRow("delivered") << "03" << false;
  }
  void declaredValue() {
    QFETCH(QString, status);
    QFETCH(bool, editable);
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    f.session().order.setValue("f_status", status);
    f.session().order.setValue("f_apoint_amt", 1500000);
    f.conveniences().FlatButton61->click();
    QVERIFY(f.conveniences().pan_apoint_amt->isVisible());
    QCOMPARE(f.conveniences().DBEdit14->text(), QString("1,500,000"));
    QCOMPARE(f.conveniences().DBEdit14->isEnabled(), editable);
    QCOMPARE(focusName(w), QString(editable ? "DBEdit14" : "FlatButton62"));
    if (editable) {
      f.conveniences().DBEdit14->selectAll();
      typeText(f.conveniences().DBEdit14, "250000");
      QTest::keyClick(f.conveniences().DBEdit14, Qt::Key_Return);
      QCOMPARE(f.session().order.toInt64("f_apoint_amt"), qint64(250000));
      QVERIFY(!f.conveniences().pan_apoint_amt->isVisible());
    }
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The map's corrected point goes into the orderer's customer, with the address unless only the
  // point is taken.
  void customerCoords() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    o.setValue("f_cust_no", 10003);
    o.setValue("f_lat", 37.512345);
    o.setValue("f_lon", 127.04321);
    o.setValue("f_address", " 서울특별시 강남구 역삼로 181 ");
    const QString q = "SELECT CONCAT_WS('|', f_lat, f_lon, f_address) FROM q_customer WHERE f_cust_no = 10003";
    f.contacts().SaveCustomerCoords(true);
    QCOMPARE(fx_.tdb->scalar(q).toString(), QString("37.5123|127.0432|서울특별시 강남구 역삼로 180 2층"));
    f.contacts().SaveCustomerCoords(false);
    QCOMPARE(fx_.tdb->scalar(q).toString(), QString("37.5123|127.0432|서울특별시 강남구 역삼로 181"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // "고객저장" of a block: a new customer whose number the block takes, then an update of it; a
  // block carrying the orderer's own number changes nothing; a block without a name is refused.
  void blockCustomerSave() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    FillReadyOrder(o);
    o.setValue("f_iGRP_NO", 1);
    o.setValue("f_icom_no", "1001");
    o.setValue("f_icoms_no", "100");
    o.setValue("f_e_no", 0);
    o.setValue("f_e_cust_nm", "명동상회");
    o.setValue("f_e_nm", "오과장");
    o.setValue("f_e_tel", "0277778888");
    o.setValue("f_e_pos", "명동");
    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_customer").toInt();
    f.contacts().FlatButton41Click(2);
    const int no = o.toInt("f_e_no");
    QVERIFY(no >= 10000);
    const QString q =
        "SELECT CONCAT_WS('|', f_cust_nm, f_cust_name, f_cust_name_1, f_cust_tel, f_s_point_cd, f_com_no,"
        " f_jangbu_cd) FROM q_customer WHERE f_cust_no = ?";
    QCOMPARE(fx_.tdb->scalar(q, {no}).toString(), QString("명동상회|오과장|과장|02-7777-8888|09030001|1001|02"));
    QCOMPARE(focusName(w), QString("DBEdit_C7"));
    o.setValue("f_e_nm", "최대리");
    f.contacts().FlatButton41Click(2);
    QCOMPARE(fx_.tdb->scalar(q, {no}).toString(), QString("명동상회|최대리|대리|02-7777-8888|09030001|1001|02"));
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_customer").toInt(), before + 1);
    // The start carrying the orderer's own customer: nothing is stored.
    o.setValue("f_s_no", 10001);
    o.setValue("f_s_cust_nm", "바뀐이름");
    f.contacts().FlatButton41Click(1);
    QCOMPARE(fx_.tdb->scalar("SELECT f_cust_nm FROM q_customer WHERE f_cust_no = 10001").toString(),
             QString("한국전자"));
    o.setValue("f_s_no", 0);
    o.setValue("f_s_cust_nm", "");
    f.contacts().FlatButton41Click(1);
    QCOMPARE(fx_.prompts->prompts().shown.last().text, QString("고객(회사)명이 없습니다."));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // "고객저장" of the orderer: a new customer's number goes to the order, its ID and the call; a
  // second save updates it; a name of 51 bytes ending in Korean is cut before that character.
  void ordererCustomerSave() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    o.setValue("f_iGRP_NO", 1);
    o.setValue("f_icom_no", "1001");
    o.setValue("f_icoms_no", "100");
    o.setValue("f_cust_no", 0);
    const QString name = QString(49, QChar('a')) + "한";  // 51 bytes in code page 949
    o.setValue("f_cust_nm", name);
    o.setValue("f_xxxxx", "역삼동");
    Named<QPushButton>(f.contacts().blockPanel(0, 0), "FlatButton37")->click();
    QCOMPARE(fx_.prompts->prompts().shown.last().text, QString("[기준동 코드]가 없습니다."));
    o.setValue("f_xxxxx_cd", "09010001");
    Named<QPushButton>(f.contacts().blockPanel(0, 0), "FlatButton37")->click();
    const int no = o.toInt("f_cust_no");
    QVERIFY(no >= 10000);
    QCOMPARE(o.str("f_cust_ID"), QString::number(no));
    QCOMPARE(w->callData().CustNo, no);
    QCOMPARE(fx_.tdb->scalar("SELECT f_cust_nm FROM q_customer WHERE f_cust_no = ?", {no}).toString(),
             QString(49, QChar('a')));
    QCOMPARE(focusName(w), QString("DBEdit_C7"));
    o.setValue("f_cust_nm", "새이름상사");
    Named<QPushButton>(f.contacts().blockPanel(0, 0), "FlatButton37")->click();
    QCOMPARE(o.toInt("f_cust_no"), no);
    QCOMPARE(fx_.tdb->scalar("SELECT f_cust_nm FROM q_customer WHERE f_cust_no = ?", {no}).toString(),
             QString("새이름상사"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  void cancelReasons() {
    std::array<QString, 10> captions;
    captions[5] = "그대로";
    FillCancelReasons({{"00", "고객취소"}, {"08", "중복"}, {"09", "기타"}, {"10", "마지막"}}, captions);
    QCOMPARE(captions[0], QString("고객취소"));
    QCOMPARE(captions[8], QString("중복"));
    QCOMPARE(captions[9], QString("마지막"));  // code "10" after "09": the last read stays
    QCOMPARE(captions[5], QString("그대로"));
  }

  // "주문취소": the driver's labels, and the order's virtual account untouched by opening and
  // closing the panel.
  void cancelPanel_data() {
    QTest::addColumn<int>("drv");
    QTest::addColumn<int>("per");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("no driver") << 0 << 0 << QStringList{"", "", "", ""};
    QTest::newRow("direct driver") << 0 << 1500
                                   << QStringList{"번개퀵서비스-본사", "d1500 (1500)", "정기사", "010-1500-0000"};
  }
  void cancelPanel() {
    QFETCH(int, drv);
    QFETCH(int, per);
    QFETCH(QStringList, labels);
    QVERIFY(
        fx_.tdb->exec("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                      " f_duty_cd, f_stat_cd, f_hp, f_drv_no) VALUES (1, '1001', '100', '1500', 'd1500', '정기사',"
                      " '03', '00', '010-1500-0000', 1500)"));
    QVERIFY(
        fx_.tdb->exec("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd)"
                      " VALUES (41, 1, '1001', '100', 1500, '01')"));
    QVERIFY(fx_.tdb->exec("INSERT INTO q_vBank_No (f_acc_no, f_OrderNO, f_use_YN) VALUES ('56201234567', ?, '01')",
                          {kWaiting}));
    QPointer<Tfrm_DRAV2_S2A> w = open(kWaiting);
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    o.setValue("f_drv_no", drv);
    o.setValue("f_per_no", per);
    o.setValue("f_vBankNo", "56201234567");
    o.setValue("f_Bank_in_amt", 30000);
    f.dispatch().XiButton_OCancelClick();
    QVERIFY(f.dispatch().FlatPanel8->isVisible());
    QStringList shown;
    for (QLabel *l : f.dispatch().FlatPanel8->lbl) shown << l->text();
    QCOMPARE(shown, labels);
    w->HideFramePanels();
    QVERIFY(!f.dispatch().FlatPanel8->isVisible());
    QCOMPARE(o.str("f_vBankNo"), QString("56201234567"));
    QCOMPARE(o.toInt("f_Bank_in_amt"), 30000);
    QCOMPARE(fx_.tdb->scalar("SELECT f_OrderNO FROM q_vBank_No WHERE f_acc_no = '56201234567'").toInt(), kWaiting);
    // A company with delivery-failure outcomes gets that panel instead.
    EntryEnv().deliveryFailureCompanies = {"1001"};
    f.dispatch().XiButton_OCancelClick();
    QVERIFY(f.dispatch().FlatPanel86->isVisible());
    QVERIFY(!f.dispatch().FlatPanel8->isVisible());
    EntryEnv().deliveryFailureCompanies.clear();
    o.setValue("f_vBankNo", "");  // the window's close asks about a changed account otherwise
    f.session().OpenVAccountNo = "";
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  void reservationTimeItems_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("step");
    QTest::newRow("09:35") << "09:35" << 9 << 3;
    QTest::newRow("23:50") << "23:50" << 23 << 5;
    QTest::newRow("not a time") << "ab:cd" << 0 << 0;
    QTest::newRow("empty keeps the lists") << " " << -1 << -1;
  }
  void reservationTimeItems() {
    QFETCH(QString, stored);
    QFETCH(int, hour);
    QFETCH(int, step);
    const auto items = ReservationTimeItems(stored);
    QCOMPARE(items.has_value(), hour >= 0);
    if (items) QCOMPARE(*items, std::make_pair(hour, step));
  }

  // Tick, date, time panel and "OK", untick: the marks follow, the lead time stays.
  void reservationControls() {
    QPointer<Tfrm_DRAV2_S2A> w = open();
    QVERIFY(w && w->orderFrame());
    Tframe_S2A1 &f = *w->orderFrame();
    OrderRecord &o = f.session().order;
    App().ComInitVals[0].F_resv_order_auto = 0;
    o.setValue("f_etc", "문 앞");
    QVERIFY(!Named<TDBEdit>(&f, "DBEdit_ResvTime")->isEnabled());
    Named<QCheckBox>(&f, "CheckBox_Reserve")->click();
    QCOMPARE(o.str("f_reserve"), QString("01"));
    QVERIFY(Named<TDBEdit>(&f, "DBEdit_ResvTime")->isEnabled());
    QVERIFY(Named<TDBEdit>(&f, "DBEdit_ResvDate")->styleSheet().contains("128, 255, 255"));
    Named<QDateEdit>(&f, "PlannerDatePicker5")->setDate(QDate(2026, 12, 15));
    QCOMPARE(o.str("f_resv_date"), QString("2026-12-15"));
    // The reservation row gives each of its edits room (an overfull row lays them over each other).
    Named(&f, "FlatPanel_comment")->layout()->activate();
    QVERIFY(Named<TDBEdit>(&f, "DBEdit_ResvDate")->geometry().right() < Named<TDBEdit>(&f, "DBEdit_ResvTime")->x());
    QVERIFY(Named<TDBEdit>(&f, "DBEdit_ResvDate")->width() >
            Named<TDBEdit>(&f, "DBEdit_ResvDate")->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-15")));
    QVERIFY(Named<QFrame>(&f, "pan_time")->isVisible());
    QVERIFY(Named<QComboBox>(Named(&f, "pan_time"), "ComboBox4")->hasFocus());
    o.setValue("f_resv_time", "09:35");
    f.reservation().DBEdit_ResvTimeEnter();
    QCOMPARE(Named<QComboBox>(Named(&f, "pan_time"), "ComboBox4")->currentText(), QString("09"));
    QCOMPARE(Named<QComboBox>(Named(&f, "pan_time"), "ComboBox5")->currentText(), QString("30"));
    Named<QPushButton>(&f, "XiButton45")->click();
    QCOMPARE(o.str("f_resv_time"), QString("09:30"));
    QCOMPARE(o.str("f_reserve_alarm"), QString("60"));
    QVERIFY(!Named<QFrame>(&f, "pan_time")->isVisible());
    QCOMPARE(o.str("f_etc"), QString("(예약:12-15 09:30)문 앞"));
    Named<QCheckBox>(&f, "CheckBox_Reserve")->click();
    QCOMPARE(o.str("f_reserve"), QString("00"));
    QCOMPARE(o.str("f_resv_date") + o.str("f_resv_time"), QString());
    QCOMPARE(o.str("f_reserve_alarm"), QString("60"));
    QVERIFY(!o.str("f_etc").contains("(예약:"));
    QVERIFY(!Named<TDBEdit>(&f, "DBEdit_ResvTime")->isEnabled());
    // A company default is taken when the lead time is not set.
    App().ComInitVals[0].F_resv_order_auto = 30;
    OrderRecord r;
    ConfirmReservationTime(r, "10", "20", 30);
    QCOMPARE(r.str("f_reserve_alarm"), QString("30"));
    r.setValue("f_reserve_alarm", "15");
    ConfirmReservationTime(r, "10", "20", 30);
    QCOMPARE(r.str("f_reserve_alarm"), QString("15"));
    w->close();
    QTRY_VERIFY(w.isNull());
  }
};

DRAV2_TEST_MAIN(TstOrderKeyboard)
#include "tst_order_keyboard.moc"
