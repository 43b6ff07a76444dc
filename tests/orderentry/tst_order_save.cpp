// Saving an order from the order window: the state each button gives, the refusals and their
// messages, posting with fresh numbers, the guard against overwriting another user's change, and
// many workstations saving at once.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/balances.h"
#include "core/data/dm.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_numbers.h"
#include "core/orders/order_state.h"
#include "core/orders/order_window.h"
#include "core/system/run_time_libraries.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_save.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_save_controller.h"
#include "orderentry/order_window.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/startup.h"
#include "support/event_loop_gaps.h"
#include "support/fake_library.h"
#include "support/fault_proxy.h"
#include "support/order_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

#include <array>
#include <atomic>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kWaiting = 500001;     // a seeded order of 1001 that is not dispatched
constexpr int kOwnWaiting = 500036;  // a seeded "05" order taken by 1001

}  // namespace

// A new order of 1001/100: every column of the order table, no number yet.
OrderRecord BlankOrder(DbConnection &c) {
  OrderRecord r;
  DbQuery q(c, "test");
  for (int tries = 0; tries < 5 && r.count() == 0; ++tries)
    if (q.exec("SELECT * FROM q_process_h WHERE f_no = -1"))
      for (const QString &n : q.fieldNames()) r.setValue(n, QVariant());
  r.setValue("f_no", 0);
  r.setValue("f_icom_no", "1001");
  r.setValue("f_icoms_no", "100");
  return r;
}

class TstOrderSave : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;

  int locks() { return fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open").toInt(); }
  QString row(int no, const char *cols) {
    return fx_.tdb->scalar(QString("SELECT CONCAT_WS('|', %1) FROM q_process_h WHERE f_no = ?").arg(cols), {no})
        .toString();
  }
  // The seeded waiting order as opened for a change: its row, and its stamp as the save's guard.
  OrderRecord openWaiting(PostInput &in) {
    OrderRecord r;
    DbQuery q(fx_.tdb->db(), "test");
    if (!q.exec("SELECT * FROM q_process_h WHERE f_no = ?", {kWaiting}) || !q.next()) return r;
    const QVariantMap opened = q.row();
    for (auto it = opened.begin(); it != opened.end(); ++it) r.setValue(it.key(), it.value());
    in.comNo = "1001";
    in.comsNo = "100";
    in.loadedDate = r.str("f_last_date").trimmed();
    in.loadedTime = r.str("f_last_time").trimmed();
    return r;
  }

  QStringList shown() {
    QStringList out;
    for (const PromptRecord &p : fx_.prompts->prompts().shown) out << p.text;
    return out;
  }

 private slots:
  void init() {
    QVERIFY(fx_.setUp());
    App().ComInitVals[0].SharePermitYN = true;
  }
  void cleanup() { fx_.tearDown(); }

  // "접수" on a new order: a row with fresh numbers, "05", no waiting code, "미배차"; no lock left.
  void acceptNewOrder() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    // Texts a spreadsheet would take for formulas are stored quoted.
    f->session().order.setValue("f_etc", "=1+2 문 앞");
    f->session().order.setValue("f_address", "-3 지하");
    f->session().order.setValue("f_spec", "1층");
    const int before = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    Named<QPushButton>(f, "XiButton_Save")->click();
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QVERIFY(no > before);
    QCOMPARE(row(no, "f_status, f_wait_cd, f_wait_text, f_in_date, f_last_date, f_icom_no, f_list_order"),
             QString("05||미배차|2026-12-14|2026-12-14|1001|0"));
    QVERIFY(fx_.tdb->scalar("SELECT f_today_no FROM q_process_h WHERE f_no = ?", {no}).toInt() > 0);
    QCOMPARE(row(no, "f_cust_nm_1, f_cust_tel_1"), QString("국전자|5550101"));
    QCOMPARE(row(no, "f_etc, f_address, f_spec"), QString("'=1+2 문 앞|'-3 지하|1층"));
    QCOMPARE(locks(), 0);
  }

  // The road from a ring to the board: a call line opens the window, the caller's customer is
  // taken, the route priced from the fee table, "접수" saves and the order stands on top of the
  // board with the 미배차 and 전체 counts grown.
  void ringToBoard() {
    DbConnection main("DRAVDB"), second("DRAVDB_2");
    QVERIFY(SetDBConnection(0, main));
    QVERIFY(SetDBConnection(1, second));
    App().ComInitVals[0].DfltAmtUseYN = true;
    FakeCallHost host;
    auto *board = new BoardPanel(main, second, &host.owner);
    Services().orderBoard = board;
    // Catalogue entries: order number, company name.
    board->BuildBoardColumns(QVector<int>{43, 4}, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    const BoardCaptions before = board->captions();
    const int callRow = fx_.tdb
                            ->scalar(
                                "INSERT INTO q_in_tel_hT (f_in_date, f_tel_no, f_com_no, f_coms_no) "
                                "VALUES ('2026-12-14', '0255501010', '1001', '100') RETURNING f_no")
                            .toInt();
    QVERIFY(ShowCallOrder(host, QString("C%1;1001;;;;0255501010;;0;10001;").arg(callRow), 1));
    QPointer<Tfrm_DRAV2_S2A> w = qobject_cast<Tfrm_DRAV2_S2A *>(LastOrderWindow());
    QVERIFY(w);
    QTRY_VERIFY(w->subFrameCreated(1));
    Tframe_S2A1 *f = w->orderFrame();
    QVERIFY(f->LoadOrder(0, 0));
    DbQuery q(main, "test");
    QVERIFY(q.exec("SELECT * FROM q_customer WHERE f_cust_no = ?", {10001}) && q.next());
    fx_.prompts->prompts().defaultAnswer = PromptAnswer::Cancel;  // the caller's number stays unstored
    f->contacts().CustomerChosen(RecordFromRow(q.row()), 0);
    QCOMPARE(f->session().order.str("f_s_dong_cd"), QString("09010001"));
    f->session().order.setValue("f_e_pos_drv", "명동");
    f->session().order.setValue("f_e_dong_cd", "09030001");
    f->amounts().Reprice();
    QCOMPARE(f->session().order.toInt("f_aply_amt"), 12000);
    QCOMPARE(Named<QLineEdit>(f, "DBEdit8")->text(), QString("12,000"));
    Named<QPushButton>(f, "XiButton_Save")->click();
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(row(no, "f_status, f_cust_nm, f_s_dong_cd, f_e_pos_drv, f_tot_amt"),
             QString("05|한국전자|09010001|명동|12000"));
    QCOMPARE(board->model().rowOfOrder(QString::number(no)), 0);
    QCOMPARE(board->captions()[1], BumpCaptionCount(before[1]));
    QCOMPARE(board->captions()[0], BumpCaptionCount(before[0]));
  }

  // An order without a fee is taken as any other: the data check before a save looks at the
  // addresses only. Its dispatch is what refuses it, with the fee as the reason.
  void zeroFeeIsSavedAndRefusedAtDispatch() {
    QVERIFY(SeedDriver(*fx_.tdb, 1501));
    // The company holds more than its limit (the master's virtual-account amount, 5,000,000).
    QVERIFY(fx_.tdb->exec("UPDATE q_company SET f_com_amount = 6000000 WHERE f_com_no = '1001'"));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_aply_amt", 0);
    f->session().order.setValue("f_tot_amt", 0);
    const int before = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    Named<QPushButton>(f, "XiButton_Save")->click();
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QVERIFY(no > before);
    QCOMPARE(row(no, "f_status, f_tot_amt, COALESCE(f_DRV_add_amt, 0)"), QString("05|0|0"));
    DirectDispatchRequest r;
    r.orderNo = no;
    r.drvNo = 1501;
    r.order.OrderNo = -1;
    r.checkDriver = false;
    r.checkOnly = true;
    const DirectDispatchResult out = DirectDispatch(fx_.tdb->db(), MsgSenderLib(), r);
    QVERIFY(!out.ok);
    QCOMPARE(out.message, QString("요금이 없는 오더입니다. 요금을 입력한 후 다시 시도해 주십시요."));
  }

  // A saved order binds its virtual account; an order without one frees what it held.
  void virtualAccount() {
    fx_.tdb->exec("INSERT INTO q_vBank_No (f_acc_no) VALUES ('56201234567'), ('56209999999')");
    fx_.tdb->exec("UPDATE q_vBank_No SET f_OrderNO = ?, f_use_YN = '01' WHERE f_acc_no = '56209999999'", {kWaiting});
    DbConnection c("va");
    SetDBConnection(0, c);
    OrderRecord r;
    r.setValue("f_no", kWaiting);
    r.setValue("f_iGRP_NO", 1);
    r.setValue("f_icom_no", "1001");
    r.setValue("f_icoms_no", "100");
    r.setValue("f_vBankNo", "56201234567");
    r.setValue("f_Bank_in_amt", 0);
    BindVirtualAccount(c, r);
    const QString q = "SELECT CONCAT_WS('|', f_OrderNO, f_com_no, f_use_YN) FROM q_vBank_No WHERE f_acc_no = ?";
    QCOMPARE(fx_.tdb->scalar(q, {"56201234567"}).toString(), QString("%1|1001|01").arg(kWaiting));
    r.setValue("f_vBankNo", "");
    BindVirtualAccount(c, r);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_vBank_No WHERE f_OrderNO IS NOT NULL").toInt(), 0);
    QCOMPARE(fx_.tdb->scalar(q, {"56209999999"}).toString(), QString("|00"));
  }

  // A reserved order put to waiting asks first; Yes releases the reservation.
  void reservedToWaiting() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_reserve", "01");
    f->session().order.setValue("f_resv_date", "2026-12-15");
    f->session().order.setValue("f_resv_time", "10:00");
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Cancel);
    Named<QPushButton>(f, "XiButton_WAll")->click();
    QCOMPARE(shown(), QStringList{"예약된 오더를 배차하면 예약이 해제 됩니다."});
    QVERIFY(w);
    fx_.prompts->prompts().answers.enqueue(PromptAnswer::Yes);
    Named<QPushButton>(f, "XiButton_WAll")->click();
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(row(no, "f_status, f_wait_cd, f_wait_text, f_reserve, f_resv_date, f_resv_time"),
             QString("00|03|공유대기|00||"));
  }

  // An order entered after the fact takes the day's highest daily number plus two, that date and time.
  void pastOrderNumbers() {
    DbConnection c("past");
    SetDBConnection(0, c);
    QVERIFY(
        fx_.tdb->exec("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_today_no)"
                      " VALUES (900001, '1001', '100', '2026-12-01', 40), (900002, '1001', '100', '2026-12-02', 90)"));
    OrderRecord r = BlankOrder(c);
    QVERIFY(r.count() > 0);
    PostInput in;
    in.comNo = "1001";
    in.comsNo = "100";
    in.pastOrder = true;
    in.pastDate = QDate(2026, 12, 1);
    in.pastTime = QTime(15, 20);
    QString askedDate;
    in.numbers.nextTodayNoOfDate = [&](const QString &com, const QString &coms, const QString &date) {
      askedDate = date;
      return GetPastDayOrderNo(c, com, coms, date);
    };
    in.numbers.nextNo = [&] { return GetNextOrderNo(c); };
    QCOMPARE(PostOrder(c, r, in), PostResult::Posted);
    QCOMPARE(askedDate, QString("2026-12-01"));
    QCOMPARE(row(r.toInt("f_no"), "f_today_no, f_in_date, f_in_time"), QString("42|2026-12-01|15:20"));
  }

  // Eight workstations entering orders for the same past day at once: each order gets a daily
  // number of its own.
  void pastOrdersOfOneDayAtOnce() {
    constexpr int kStations = 8;
    constexpr int kOrders = 50;
    std::atomic<int> failures{0};
    QList<QThread *> threads;
    for (int t = 0; t < kStations; ++t) {
      threads << QThread::create([t, &failures] {
        DbConnection c(QString("past%1").arg(t));
        SetDBConnection(0, c);
        PostInput in;
        in.comNo = "1001";
        in.comsNo = "100";
        in.pastOrder = true;
        in.pastDate = QDate(2026, 12, 1);
        in.pastTime = QTime(15, 20);
        in.numbers.nextTodayNoOfDate = [&c](const QString &com, const QString &coms, const QString &date) {
          return GetPastDayOrderNo(c, com, coms, date);
        };
        in.numbers.nextNo = [&c] { return GetNextOrderNo(c); };
        const OrderRecord blank = BlankOrder(c);
        for (int i = 0; i < kOrders; ++i) {
          OrderRecord r = blank;
          r.setValue("f_etc", QString("past %1 order %2").arg(t).arg(i));
          if (PostOrder(c, r, in) != PostResult::Posted) ++failures;
        }
      });
    }
    for (QThread *th : threads) th->start();
    for (QThread *th : threads) {
      th->wait();
      delete th;
    }
    QCOMPARE(failures.load(), 0);
    const QString day = "FROM q_process_h WHERE f_icom_no = '1001' AND f_icoms_no = '100' AND f_in_date = '2026-12-01'";
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) " + day).toInt(), kStations * kOrders);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(DISTINCT f_today_no) " + day).toInt(), kStations * kOrders);
  }

  // A company that needs a request reason: the shown reason list must not be blank.
  void requestReason() {
    EntryEnv().requestReasonCompanies = {"1001"};
    SetOrderWindowVariant("1001100", OrderWindowVariant::TrackMemoFull);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    Named<QPushButton>(f, "XiButton_Save")->click();
    EntryEnv().requestReasonCompanies.clear();
    SetOrderWindowVariant("1001100", OrderWindowVariant::Standard);
    QCOMPARE(shown(), QStringList{"요청사유를 선택해 주세요"});
    Named<QComboBox>(f, "DBComboBox1")->setEditText("재발송");
    Named<QPushButton>(f, "XiButton_Save")->click();
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(row(no, "f_reason"), QString("재발송"));
  }

  // When every attempt finds its number taken the operator is told, the save buttons stay disabled
  // and the bar is usable again for closing the window.
  void everyAttemptFails() {
    // The order-number procedure keeps handing out the number of a stored order.
    QVERIFY(
        fx_.tdb->exec("CREATE OR REPLACE FUNCTION svr_get_ORDERno() RETURNS TABLE (no integer) "
                      "LANGUAGE sql AS $$ SELECT 499999 $$"));
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt();
    Named<QPushButton>(f, "XiButton_Save")->click();
    QCOMPARE(shown(), QStringList{kPostFailedText});
    for (const char *n : {"XiButton_Save", "XiButton_WJasa", "XiButton_WAll", "XiButton_OPass", "XiButton_OTrans"})
      QVERIFY2(!Named(f, n)->isEnabled(), n);
    QVERIFY(Named(f, "Panel1")->isEnabled());
    QVERIFY(Named(f, "XiButton_Close")->isEnabled());
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // A row the database refuses for another reason than a taken number (here a name longer than its
  // column) is not tried again: the reason is shown once, the edits stay, the buttons stay usable,
  // and the corrected order saves with fresh numbers.
  void refusedRowIsToldOnce() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    OrderRecord &o = f->session().order;
    FillReadyOrder(o);
    const QString longName(117, QChar(u'가'));
    o.setValue("f_e_cust_nm", longName);                  // past the edits, as a routine might set it
    fx_.tdb->scalar("SELECT no FROM svr_get_ORDERno()");  // the counter row exists from here on
    const int numbersBefore = fx_.tdb->scalar("SELECT f_last_no FROM q_number_counter WHERE f_kind = 'ORD'").toInt();
    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt();
    Named<QPushButton>(f, "XiButton_Save")->click();
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().first().startsWith(ErrorMessage(7, false) + "\r\r"), qPrintable(shown().first()));
    QVERIFY2(shown().first().contains("too long"), qPrintable(shown().first()));
    // One number taken: the save was not tried again.
    QCOMPARE(fx_.tdb->scalar("SELECT f_last_no FROM q_number_counter WHERE f_kind = 'ORD'").toInt(), numbersBefore + 1);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before);
    QVERIFY(w);
    QCOMPARE(o.str("f_e_cust_nm"), longName);
    QCOMPARE(o.str("f_cust_nm"), QString("한국전자"));
    QCOMPARE(o.toInt("f_no"), 0);
    for (const char *n : {"Panel1", "XiButton_Save", "XiButton_WJasa", "XiButton_OPass"})
      QVERIFY2(Named(f, n)->isEnabled(), n);
    o.setValue("f_e_cust_nm", "도착상회");
    Named<QPushButton>(f, "XiButton_Save")->click();
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(row(no, "f_e_cust_nm, f_status"), QString("도착상회|05"));
  }

  // The refusals before anything is written, each with its message; the window stays open.
  void refusals_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("no customer") << "f_cust_no" << QVariant(0) << "고객 정보가 없습니다.";
    QTest::newRow("no start code") << "f_s_dong_cd" << QVariant("") << "출발지 코드정보가 없습니다.";
    QTest::newRow("no arrival") << "f_e_pos_drv" << QVariant("") << "도착지 정보가 없습니다.";
    QTest::newRow("total above the limit") << "f_tot_amt" << QVariant(9990001) << "오더 금액을 확인하십시오.";
    QTest::newRow("total at the limit") << "f_tot_amt" << QVariant(9990000) << "";
    QTest::newRow("reservation without time") << "f_reserve" << QVariant("01") << "예약 날짜와 시간을 확인하십시오.";
  }
  void refusals() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue(column, value);
    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt();
    Named<QPushButton>(f, "XiButton_Save")->click();
    if (message.isEmpty()) {
      QTRY_VERIFY(w.isNull());
      QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before + 1);
      return;
    }
    QCOMPARE(shown(), QStringList{message});
    QVERIFY(w);
    QVERIFY(Named(f, "Panel1")->isEnabled());
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The refusals that depend on the button, the company's settings or the order's partner: each
  // with its message (or its question, declined), nothing written, the window open and usable.
  void refusalsOfTheCase_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("picker up-charging paid in cash") << "XiButton_WSGrp"
                                                     << "cash"
                                                     << "픽커 자동업차징은 신용/송금/카드만 가능합니다.";
    QTest::newRow("regional pricing without amount") << "XiButton_Save"
                                                     << "regional"
                                                     << "금액을 입력해 주세요";
    QTest::newRow("regional pricing without distance") << "XiButton_Save"
                                                       << "regional priced"
                                                       << "거리를 입력해 주세요";
    QTest::newRow("partner order by truck")
        << "XiButton_Save"
        << "partner truck"
        << "픽커공유는 오토바이(짐), 라보,다마스, 1톤만 가능합니다\r운송수단을 다시 선택해 주세요";
    QTest::newRow("credit limit passed, declined")
        << "XiButton_Save"
        << "credit"
        << "현재 주문은 설정된 신용한도를 초과합니다.\r\r그래도 접수하시겠습니까?";
    QTest::newRow("share limit not met")
        << "XiButton_WAll"
        << "share limit"
        << "워크그룹 관리사의 결제 잔액(5,000,000원)이\r\r공유 제한금액 6,000,000원에 미달되어 공유대기가 "
           "불가능합니다.\r\r-----------------------------------------------\r\r그룹 관리사에 문의 바랍니다.";
  }
  void refusalsOfTheCase() {
    QFETCH(QString, button);
    QFETCH(QString, situation);
    QFETCH(QString, message);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    OrderRecord &o = f->session().order;
    FillReadyOrder(o);
    if (situation == "cash") o.setValue("f_payment", "00");
    if (situation.startsWith("regional")) {
      EntryEnv().distance.RegionalPricingCompanies = {"1001"};
      if (situation == "regional priced") o.setValue("f_cust_tot_amt", 12000);
    }
    if (situation == "partner truck") {
      f->session().PartnerLocked = true;
      o.setValue("f_car", "06");
      o.setValue("f_car_code", "10");
    }
    if (situation == "credit") {
      // Group G001 may take 2,000,000 a month and has taken 350,000.
      o.setValue("f_payment", "01");
      o.setValue("f_cust_group_cd", 1);
      o.setValue("f_cust_group_code", "G001");
      o.setValue("f_tot_amt", 1650001);
      fx_.prompts->prompts().answers.enqueue(PromptAnswer::Cancel);
    }
    if (situation == "share limit") {
      App().ComInitVals[0].f_com_limit = -1000000000;  // the balance passes
      App().ComInitVals[0].f_share_limit_amt = 6000000;
    }
    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt();
    f->saves().XiButton_SaveClick(Named<QPushButton>(f, qPrintable(button)));
    EntryEnv().distance.RegionalPricingCompanies.clear();
    QCOMPARE(shown(), QStringList{message});
    QVERIFY(w);
    QVERIFY(Named(f, "Panel1")->isEnabled());
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Waiting needs a balance above the company's limit: equal is refused, one won more saves.
  void waitingNeedsTheBalance_data() {
    QTest::addColumn<int>("margin");
    QTest::newRow("balance equals the limit") << 0;
    QTest::newRow("one won more") << 1;
  }
  void waitingNeedsTheBalance() {
    QFETCH(int, margin);
    DbConnection c("probe");
    SetDBConnection(0, c);
    const qint64 balance = GetCompanyBalance(c, "1001", "100").toWon();
    QVERIFY(balance > 0);
    App().ComInitVals[0].f_com_limit = static_cast<int>(balance - margin);
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    FillReadyOrder(w->orderFrame()->session().order);
    Named<QPushButton>(w->orderFrame(), "XiButton_WJasa")->click();
    if (margin == 0) {
      QCOMPARE(shown().size(), 1);
      QVERIFY(shown().first().startsWith("회원사 충전금 부족으로 배차할 수 없습니다.\r\r--- 현재 충전금 시재 : "));
      w->close();
      QTRY_VERIFY(w.isNull());
      return;
    }
    QTRY_VERIFY(w.isNull());
    const int no = fx_.tdb->scalar("SELECT MAX(f_no) FROM q_process_h").toInt();
    QCOMPARE(row(no, "f_status, f_wait_cd, f_wait_text"), QString("00|02|자사대기"));
  }

  // The partner platform after a save of a company with a share agreement: "픽커공유" registers
  // the order for the platform's pickers and publishes it, the pickers' automatic up-charging drops
  // the order's platform record and publishes it for that; other saves, and a company whose
  // agreement is off, leave the platform alone.
  void partnerPlatformAfterTheSave_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("agreement");
    QTest::addColumn<bool>("recordBefore");    // the order has a platform record (KMC-0036) already
    QTest::addColumn<QString>("recordAfter");  // id|state|process, empty: none
    QTest::addColumn<QString>("published");    // the order link's call
    QTest::newRow("픽커공유") << "XiButton_WAllNone" << true << false << "|wait|0"
                              << "OrderReg";
    QTest::newRow("픽커공유 without agreement") << "XiButton_WAllNone" << false << false << ""
                                                << "";
    QTest::newRow("자동업차징") << "XiButton_WSGrp" << true << true << ""
                                << "OrderRegAutoUp";
    QTest::newRow("자동업차징 without agreement") << "XiButton_WSGrp" << false << true << "KMC-0036|matched|0"
                                                  << "";
    QTest::newRow("공유대기") << "XiButton_WAll" << true << false << ""
                              << "";
  }
  void partnerPlatformAfterTheSave() {
    QFETCH(QString, button);
    QFETCH(bool, agreement);
    QFETCH(bool, recordBefore);
    QFETCH(QString, recordAfter);
    QFETCH(QString, published);
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    QVERIFY(fx_.tdb->exec("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('1001', 1, ?)",
                          {agreement ? 1 : 0}));
    if (recordBefore)
      QVERIFY(
          fx_.tdb->exec("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_ord_state, f_process) VALUES (?, 'KMC-0036',"
                        " 'matched', 0)",
                        {kOwnWaiting}));
    App().ComInitVals[0].f_com_limit = -1000000000;  // the balance allows waiting
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kOwnWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_payment", "01");  // credit: the pickers' up-charging takes it
    f->saves().XiButton_SaveClick(Named<QPushButton>(f, button));
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
    QTRY_VERIFY(w.isNull());
    QCOMPARE(row(kOwnWaiting, "f_wait_text"), QString("공유대기"));
    QCOMPARE(
        fx_.tdb
            ->scalar("SELECT CONCAT_WS('|', COALESCE(f_kmc_no, ''), TRIM(f_ord_state), f_process) FROM q_kmc_order "
                     "WHERE f_no = ?",
                     {kOwnWaiting})
            .toString(),
        recordAfter);
    QCOMPARE(link.log(),
             published.isEmpty() ? QStringList() : QStringList{published + "|" + QString::number(kOwnWaiting)});
  }

  // The picker share's platform record is stored with the order: one the database refuses
  // leaves the order as it was, says why, and tells the platform nothing.
  void partnerRecordGoesWithTheSave() {
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    QVERIFY(fx_.tdb->exec("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('1001', 1, 1)"));
    QVERIFY(
        fx_.tdb->exec("CREATE FUNCTION no_kmc() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "RAISE EXCEPTION 'platform closed'; END $$"));
    QVERIFY(fx_.tdb->exec("CREATE TRIGGER no_kmc BEFORE INSERT ON q_kmc_order FOR EACH ROW EXECUTE FUNCTION no_kmc()"));
    App().ComInitVals[0].f_com_limit = -1000000000;  // the balance allows waiting
    const QString before = row(kOwnWaiting, "f_wait_text");
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kOwnWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->saves().XiButton_SaveClick(Named<QPushButton>(f, "XiButton_WAllNone"));
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().value(0).contains("platform closed"), qPrintable(shown().join('\n')));
    QVERIFY(!w.isNull());
    QCOMPARE(row(kOwnWaiting, "f_wait_text"), before);
    QVERIFY(link.log().isEmpty());
    w->close();
  }

  // An opened order that nobody else touched is written over, under its own number.
  void savesAnOpenedOrder() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_etc", "내 변경");
    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt();
    Named<QPushButton>(f, "XiButton_Save")->click();
    QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
    QTRY_VERIFY(w.isNull());
    QCOMPARE(row(kWaiting, "f_etc, f_status, f_last_date"), QString("내 변경|05|2026-12-14"));
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before);
    QCOMPARE(locks(), 0);
  }

  // An opened order that another user changed meanwhile is not overwritten.
  void changedElsewhereIsNotOverwritten() {
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_etc", "내 변경");
    // Same clock time, another day: still a change. (The seed's rows carry the day the test
    // database was made, so the other day is one no run can be on.)
    fx_.tdb->exec("UPDATE q_process_h SET f_last_date = '2001-02-03', f_etc = '남의 변경' WHERE f_no = ?", {kWaiting});
    Named<QPushButton>(f, "XiButton_Save")->click();
    QCOMPARE(shown(), QStringList{kOrderChangedText});
    QCOMPARE(row(kWaiting, "f_etc"), QString("남의 변경"));
    QVERIFY(!Named(f, "XiButton_Save")->isEnabled());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // A lost INSERT reply: the server stored the row, the client heard nothing, and the look-up that
  // follows may fail too. The order keeps the numbers it was given, the repeated INSERT meets its
  // own row under the key, and the order is stored once.
  void lostInsertReply_data() {
    QTest::addColumn<int>("checkFault");  // 0: the look-up answers, 1: its reply is lost, 2: its connect refused
    QTest::newRow("look-up answers") << 0;
    QTest::newRow("look-up reply lost") << 1;
    QTest::newRow("look-up connect refused") << 2;
  }
  void lostInsertReply() {
    QFETCH(int, checkFault);
    FaultProxy proxy(TestServer());
    DbConnection c("through proxy");
    c.configure(0, proxy.target(fx_.tdb->target()));
    DbConnection numbers("numbers");
    QVERIFY(SetDBConnection(0, numbers));
    OrderRecord r = BlankOrder(numbers);
    r.setValue("f_in_date", "2026-12-14");
    r.setValue("f_etc", "lost reply");
    PostInput in;
    in.comNo = "1001";
    in.comsNo = "100";
    int taken = 0;
    in.numbers.todayNo = [&](const QString &com, const QString &coms) { return GetTodayOrderNo(numbers, com, coms); };
    in.numbers.nextNo = [&] {
      ++taken;
      return GetNextOrderNo(numbers);
    };
    proxy.dropReply("INSERT INTO q_process_h ", 1, checkFault == 2 ? 1 : 0);
    // The look-up of the row by its number, not the column probe before the INSERT.
    if (checkFault == 1) proxy.dropReply("FROM q_process_h WHERE f_no = \\$1", 1);
    QCOMPARE(PostOrder(c, r, in), PostResult::Posted);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h WHERE f_etc = 'lost reply'").toInt(), 1);
    QCOMPARE(taken, 1);
    QCOMPARE(row(r.toInt("f_no"), "f_etc, f_today_no"), QString("lost reply|%1").arg(r.toInt("f_today_no")));
    QCOMPARE(proxy.repliesDropped(), checkFault == 1 ? 2 : 1);
  }

  // A lost UPDATE reply: the row already carries this save's stamp, so the save succeeded, also when
  // the first look at the row is lost too.
  void lostUpdateReply_data() {
    QTest::addColumn<bool>("rereadLost");
    QTest::newRow("re-read answers") << false;
    QTest::newRow("re-read reply lost") << true;
  }
  void lostUpdateReply() {
    QFETCH(bool, rereadLost);
    FaultProxy proxy(TestServer());
    DbConnection c("through proxy");
    c.configure(0, proxy.target(fx_.tdb->target()));
    PostInput in;
    OrderRecord r = openWaiting(in);
    QVERIFY(r.count() > 0);
    r.setValue("f_etc", "내 변경");
    r.setValue("f_last_date", Clock::todayText());
    r.setValue("f_last_time", "09:30:05");
    proxy.dropReply("UPDATE q_process_h ", 1);
    if (rereadLost) proxy.dropReply("SELECT f_last_date, f_last_time", 1);
    QCOMPARE(PostOrder(c, r, in), PostResult::Posted);
    QCOMPARE(proxy.repliesDropped(), rereadLost ? 2 : 1);
    QCOMPARE(row(kWaiting, "f_etc, f_last_time"), QString("내 변경|09:30:05"));

    // A stamp that is neither the opened one nor this save's is someone else's change, reply lost or
    // not (a trigger plays the other user who wrote the row in between).
    r.setValue("f_etc", "두 번째");
    r.setValue("f_last_time", "09:31:00");
    in.loadedTime = "09:30:05";
    in.loadedDate = fx_.tdb->scalar("SELECT f_last_date FROM q_process_h WHERE f_no = ?", {kWaiting}).toString();
    proxy.dropReply("UPDATE q_process_h ", 1);
    proxy.dropReply("SELECT f_last_date, f_last_time", 1);
    fx_.tdb->exec(
        "CREATE FUNCTION other_change() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "NEW.f_etc := '남의 변경'; NEW.f_last_time := '09:31:30'; RETURN NEW; END $$");
    fx_.tdb->exec(
        "CREATE TRIGGER other_change BEFORE UPDATE ON q_process_h FOR EACH ROW "
        "EXECUTE FUNCTION other_change()");
    QCOMPARE(PostOrder(c, r, in), PostResult::Changed);
    QCOMPARE(row(kWaiting, "f_etc"), QString("남의 변경"));
  }

  // A new order whose save found the database not answering keeps "접수"; once the database
  // answers again the window looks up the numbers it holds and says whether the order was stored:
  // a stored one is finished (history, board) and closed, an absent one waits for "접수", which
  // stores it once. One that got no numbers was not stored and simply waits for "접수".
  void unreachableSaveIsLookedUp_data() {
    // 0: stored, reply lost; 1: stored row gone (never carried out); 2: silent; 3: the INSERT still
    // running on the server when the database answers again (looked at until it is stored)
    QTest::addColumn<int>("fault");
    QTest::newRow("stored before the reply was lost") << 0;
    QTest::newRow("numbers held, not stored") << 1;
    QTest::newRow("silent before the numbers") << 2;
    QTest::newRow("stored after the database answered") << 3;
  }
  void unreachableSaveIsLookedUp() {
    QFETCH(int, fault);
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    proxy.useProfiles(fx_.tdb->target());
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_etc", "끊긴 저장");
    const QString count = "SELECT COUNT(*) FROM q_process_h WHERE f_etc = '끊긴 저장'";
    if (fault == 2)
      proxy.setSilent(true);
    else
      proxy.dropReply("INSERT INTO q_process_h ", 1, 4);  // stored, the reply lost, no reconnect
    if (fault == 3) QVERIFY(SlowStatement(*fx_.tdb, "q_process_h", "INSERT", 3, 1));
    Named<QPushButton>(f, "XiButton_Save")->click();
    DbTimeouts = saved;
    QCOMPARE(shown(), QStringList{kDbConnectFailText});
    QVERIFY(w);
    QVERIFY(Named(f, "XiButton_Save")->isEnabled());
    if (fault != 3) QCOMPARE(fx_.tdb->scalar(count).toInt(), fault == 2 ? 0 : 1);
    // As if the INSERT had never been carried out.
    if (fault == 1) QVERIFY(fx_.tdb->exec("DELETE FROM q_process_h WHERE f_etc = '끊긴 저장'"));

    proxy.setSilent(false);
    proxy.refuseConnects(0);
    DbQuery answer(fx_.tdb->db(), "the database answers again");
    QVERIFY(answer.exec("SELECT 1"));
    if (fault == 0 || fault == 3) {
      QTRY_VERIFY(w.isNull());
      QCOMPARE(shown().last(), kHeldOrderStoredText);
      QVERIFY(!shown().contains(kHeldOrderAbsentText));
      QCOMPARE(fx_.tdb->scalar(count).toInt(), 1);
      QCOMPARE(fx_.tdb
                   ->scalar("SELECT COUNT(*) FROM q_order_history h JOIN q_process_h p ON p.f_no = h.f_order_no "
                            "WHERE p.f_etc = '끊긴 저장'")
                   .toInt(),
               1);
      return;
    }
    if (fault == 1) QTRY_COMPARE(shown().last(), kHeldOrderAbsentText);
    QTest::qWait(50);
    QCOMPARE(shown().size(), fault == 1 ? 2 : 1);
    QVERIFY(w);
    Named<QPushButton>(f, "XiButton_Save")->click();
    QTRY_VERIFY2(w.isNull(), qPrintable(shown().join(" | ")));
    QCOMPARE(fx_.tdb->scalar(count).toInt(), 1);
  }

  // A slow server: the first UPDATE still runs when the client gives up on it, and is carried out
  // while the second waits for the row. The save is stored once and reported as saved, not as
  // someone else's change.
  void slowUpdateCarriedOutLate() {
    const TDbTimeouts saved = DbTimeouts;
    // The first UPDATE outlives its 2-second bound by one second; the second one then waits about
    // that second for the row, well inside its own bound even on a loaded machine.
    DbTimeouts.readTimeout = 2;
    DbConnection c("slow");
    QVERIFY(SetDBConnection(0, c));
    PostInput in;
    OrderRecord r = openWaiting(in);
    QVERIFY(r.count() > 0);
    r.setValue("f_etc", "늦은 저장");
    r.setValue("f_last_date", Clock::todayText());
    r.setValue("f_last_time", "09:40:05");
    QVERIFY(fx_.tdb->exec("CREATE TABLE slow_once (n integer)"));
    QVERIFY(
        fx_.tdb->exec("CREATE FUNCTION slow_once() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "IF NOT EXISTS (SELECT 1 FROM slow_once) THEN INSERT INTO slow_once VALUES (1); "
                      "PERFORM pg_sleep(3); END IF; RETURN NEW; END $$"));
    QVERIFY(
        fx_.tdb->exec("CREATE TRIGGER slow_once BEFORE UPDATE ON q_process_h FOR EACH ROW "
                      "EXECUTE FUNCTION slow_once()"));
    const PostResult result = PostOrder(c, r, in);
    DbTimeouts = saved;
    QCOMPARE(result, PostResult::Posted);
    QCOMPARE(row(kWaiting, "f_etc, f_last_time"), QString("늦은 저장|09:40:05"));
  }

  // A database that does not answer at all: the save gives up after two attempts, each bounded by
  // the connection's time-outs, instead of holding the window for all eleven.
  void silentDatabaseStopsTheSave() {
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    DbConnection c("through proxy");
    c.configure(0, proxy.target(fx_.tdb->target()));
    OrderRecord r = BlankOrder(c);
    r.setValue("f_in_date", "2026-12-14");
    PostInput in;
    in.comNo = "1001";
    in.comsNo = "100";
    in.numbers.todayNo = [&](const QString &com, const QString &coms) { return GetTodayOrderNo(c, com, coms); };
    in.numbers.nextNo = [&] { return GetNextOrderNo(c); };
    proxy.setSilent(true);
    QElapsedTimer t;
    t.start();
    const PostResult result = PostOrder(c, r, in);
    const qint64 took = t.elapsed();
    DbTimeouts = saved;
    qInfo("a save against a silent database gave up after %lld ms", took);
    QCOMPARE(result, PostResult::Unreachable);
    QVERIFY2(took < 2 * (2 + 1) * 1000 + 1500, qPrintable(QString::number(took)));
    QVERIFY(DatabaseUnreachable());
    proxy.setSilent(false);
    QCOMPARE(PostOrder(c, r, in), PostResult::Posted);
    QVERIFY(!DatabaseUnreachable());
  }

  // The window's save against a database that stopped answering shows the connection-failure box,
  // not a change by another user, and stores nothing.
  void windowSaveOnSilentDatabase() {
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    proxy.useProfiles(fx_.tdb->target());  // the window's own connection goes through the proxy
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(0));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt();
    proxy.setSilent(true);
    // While the save waits for the database the program goes on, and the window takes no keys.
    test::EventLoopGaps gaps;
    QLineEdit *memo = f->contacts().blockEdit(0, 0, 0);
    int typedKeys = 0;
    connect(memo, &QLineEdit::textEdited, memo, [&typedKeys] { ++typedKeys; });
    QTimer::singleShot(300, memo, [memo] { QTest::keyClicks(memo, "xyz"); });
    Named<QPushButton>(f, "XiButton_Save")->click();
    qInfo("longest hold of the event loop during the save: %lld ms", gaps.longest());
    QVERIFY2(gaps.longest() < 500, qPrintable(QString::number(gaps.longest())));
    QCOMPARE(typedKeys, 0);
    DbTimeouts = saved;
    QCOMPARE(shown(), QStringList{kDbConnectFailText});
    QVERIFY(w);
    QVERIFY(Named(f, "XiButton_Close")->isEnabled());
    proxy.setSilent(false);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before);
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The save of an opened order whose look for a change elsewhere cannot read the order: never the
  // changed-elsewhere text, the save buttons stay usable and nothing is written; a connection merely
  // dropped is read again and the save goes through.
  void openedOrderUnread_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("stored");
    QTest::newRow("silent server") << "silent" << QStringList{kDbConnectFailText} << false;
    QTest::newRow("read fails twice") << "lost twice" << QStringList{ErrorMessage(7, false)} << false;
    QTest::newRow("connection dropped") << "dropped" << QStringList{} << true;
  }
  void openedOrderUnread() {
    QFETCH(QString, fault);
    QFETCH(QStringList, texts);
    QFETCH(bool, stored);
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    proxy.useProfiles(fx_.tdb->target());
    fx_.dm->DRAVDB_Func.configure(0, proxy.target(fx_.tdb->target()));  // the window's look-ups too
    QWidget owner;
    QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(&owner, OrderRequest(kWaiting));
    QVERIFY(w);
    Tframe_S2A1 *f = w->orderFrame();
    FillReadyOrder(f->session().order);
    f->session().order.setValue("f_etc", "내 변경");
    if (fault == "silent") proxy.setSilent(true);
    if (fault == "lost twice") proxy.dropReply("SELECT f_status, f_last_time, f_last_date", 2);
    if (fault == "dropped") proxy.closeAll();
    Named<QPushButton>(f, "XiButton_Save")->click();
    DbTimeouts = saved;
    proxy.setSilent(false);
    QCOMPARE(shown(), texts);
    QCOMPARE(row(kWaiting, "f_etc") == "내 변경", stored);
    if (stored) {
      QTRY_VERIFY(w.isNull());
      return;
    }
    QVERIFY(w);
    QVERIFY(Named(f, "XiButton_Save")->isEnabled());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Posting: a number already taken makes the next attempt take fresh ones; after eleven failures
  // nothing is written.
  void postingRetries() {
    DbConnection c("post");
    SetDBConnection(0, c);
    const auto newOrder = [&] {
      OrderRecord r = BlankOrder(c);
      r.setValue("f_in_date", "2026-12-14");
      return r;
    };
    PostInput in;
    in.comNo = "1001";
    in.comsNo = "100";
    int calls = 0;
    in.numbers.todayNo = [&](const QString &com, const QString &coms) { return GetTodayOrderNo(c, com, coms); };
    in.numbers.nextNo = [&] {
      // The first number is one that an order already has.
      return ++calls == 1 ? QString::number(kWaiting) : GetNextOrderNo(c);
    };
    OrderRecord r = newOrder();
    QCOMPARE(PostOrder(c, r, in), PostResult::Posted);
    QCOMPARE(calls, 2);
    QVERIFY(r.toInt("f_no") != kWaiting);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h WHERE f_no = ?", {r.toInt("f_no")}).toInt(), 1);

    const int before = fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt();
    calls = 0;
    in.numbers.nextNo = [&] {
      ++calls;
      return QString::number(kWaiting);
    };
    OrderRecord again = newOrder();
    QCOMPARE(PostOrder(c, again, in), PostResult::Exhausted);
    QCOMPARE(calls, kPostAttempts);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h").toInt(), before);
  }

  // Eight workstations saving 200 orders each, connections dropped now and then: every order is
  // stored once, with its own order number and its own daily number.
  void manyWorkstationsAtOnce() {
    constexpr int kStations = 8;
    constexpr int kOrders = 200;
    std::atomic<int> failures{0};
    std::atomic<bool> done{false};
    std::array<std::atomic<int>, kStations> backends{};
    std::atomic<int> drops{0};
    QList<QThread *> threads;
    for (int t = 0; t < kStations; ++t) {
      threads << QThread::create([t, &failures, &backends] {
        DbConnection c(QString("station%1").arg(t));
        SetDBConnection(0, c);
        PostInput in;
        in.comNo = "1001";
        in.comsNo = "100";
        in.numbers.todayNo = [&c](const QString &com, const QString &coms) { return GetTodayOrderNo(c, com, coms); };
        in.numbers.nextNo = [&c] { return GetNextOrderNo(c); };
        const OrderRecord blank = BlankOrder(c);
        for (int i = 0; i < kOrders; ++i) {
          if (i % 10 == 0) backends[t] = QueryScalar(c, "test", "SELECT pg_backend_pid()").toInt();
          OrderRecord r = blank;
          r.setValue("f_in_date", "2026-12-14");
          r.setValue("f_etc", QString("station %1 order %2").arg(t).arg(i));
          if (PostOrder(c, r, in) != PostResult::Posted) ++failures;
        }
      });
    }
    for (QThread *th : threads) th->start();
    // Drop a station's connection every so often, as a network fault would.
    QThread *dropper = QThread::create([&done, &backends, &drops] {
      DbConnection c("dropper");
      SetDBConnection(0, c);
      for (int round = 0; !done; ++round) {
        QThread::msleep(40);
        const int pid = backends[round % kStations];
        if (pid > 0 && QueryScalar(c, "test", "SELECT pg_terminate_backend(?)", {pid}).toBool()) ++drops;
      }
    });
    dropper->start();
    for (QThread *th : threads) {
      th->wait();
      delete th;
    }
    done = true;
    dropper->wait();
    delete dropper;
    QCOMPARE(failures.load(), 0);
    QVERIFY(drops.load() > 0);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h WHERE f_etc LIKE 'station %'").toInt(),
             kStations * kOrders);
    QCOMPARE(fx_.tdb->scalar("SELECT COUNT(DISTINCT f_etc) FROM q_process_h WHERE f_etc LIKE 'station %'").toInt(),
             kStations * kOrders);
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT COUNT(DISTINCT f_today_no) FROM q_process_h WHERE f_icom_no = '1001' AND "
                          "f_in_date = '2026-12-14'")
                 .toInt(),
             fx_.tdb->scalar("SELECT COUNT(*) FROM q_process_h WHERE f_icom_no = '1001' AND f_in_date = '2026-12-14'")
                 .toInt());
  }
};

DRAV2_TEST_MAIN(TstOrderSave)
#include "tst_order_save.moc"
