// Starting, opening and finishing an order without a window: the defaults of a fresh and of a
// copied order, opening an existing order with its lock and editability, and the steps after a
// save in their order.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/services/services.h"
#include "orderentry/logic/order_after_save.h"
#include "orderentry/logic/order_open.h"
#include "orderentry/logic/order_session.h"
#include "support/order_window_fixture.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

#include <functional>

using namespace drav;
using namespace drav::test;

namespace {

// The stored order for the tests that use the database; opening it takes a lock, which they then
// count.
constexpr int kOrder = 500001;

// The columns the order records are built on. f_ban_drv_list and f_boundary are not among them; a
// fresh record holds them once ApplyCompanyLimits has run.
const QStringList kColumns = {
    "f_no",       "f_status",      "f_car",        "f_car_code",   "f_pda_order_permit", "f_order_gubun",
    "f_icom_no",  "f_icom_tel",    "f_order_date", "f_order_time", "f_custom_callno",    "f_cust_no",
    "f_cust_nm",  "f_tmp_icom_no", "f_vBankNo",    "f_k_cd",       "f_kcom_no",          "f_card_status1",
    "f_accepter", "f_acpt_com_cd"};

// Everything a new order is made from, with only vehicle and order kind left to the caller.
// Caller, selling company and own company are all 1001, so the tests change single fields of the
// result where they need another case.
NewOrderContext Context(const QString &car, int kind) {
  NewOrderContext c;
  c.call.CallerNo = "01012345678";
  c.call.GrpNo = 1;
  c.call.ComNo = "1001";
  c.call.ComsNo = "100";
  c.com.f_com_no = "1001";
  c.com.ComLabel = "번개퀵서비스-본사";
  c.com.f_tel = "02-555-1001";
  c.own.f_grp_no = 1;
  c.own.f_com_no = "1001";
  c.own.f_coms_no = "100";
  c.init.f_ban_drv_list = "7001";
  c.init.f_boundry_limit = 3;
  c.defaultCarCode = car;
  c.newOrderKind = kind;
  // A fixed moment instead of the clock: the order must show 2026-12-14 and 09:30, the seconds
  // being dropped.
  c.now = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5));
  return c;
}

// The table name depends on the connection's SQL dialect, so a connection is needed to ask for it.
// The query object runs nothing.
QString tableOf(DbConnection &c, int kind) {
  DbQuery q(c, "test");
  return ProcessTableName(kind, true, q.dialect());
}

// The main window's board as the save reaches it: what it is told, when it is told.
class StepBoard : public OrderBoardSink {
 public:
  // Has to be set before a save reaches the board, since calling an empty std::function throws.
  std::function<void(const QString &orderNo, const QString &status, bool isNew)> told;
  // Passes on the number, the status and whether the order is new; the unnamed int plays no part
  // in these tests.
  void OrderSaved(const QString &orderNo, const QString &status, int, bool isNew) override {
    told(orderNo, status, isNew);
  }
};

}  // namespace

// The tests of the plain record functions run without a database. Only those that open or finish
// an order call needDb, and db_ tells cleanup which kind it was.
class TstOrderOpen : public QObject {
  Q_OBJECT

  OrderWindowFixture fx_;
  bool db_ = false;

  void needDb() {
    // The result is kept before it is checked, so that cleanup doesn't tear down a fixture whose
    // setup failed.
    db_ = fx_.setUp();
    QVERIFY(db_);
  }
  // 1 while an order is held by someone, 0 once the lock is given back or was not taken. Read
  // through the fixture's own connection, so it shows what is in the table at that moment.
  int locksOf(int order) {
    return fx_.tdb->scalar("SELECT COUNT(*) FROM q_chk_order_open WHERE f_ord_no = ?", {order}).toInt();
  }

 private slots:
  void cleanup() {
    if (db_) fx_.tearDown();
    // Reset for the next test, which may not use the database.
    db_ = false;
  }

  // A fresh order: the call's company and caller, the vehicle's permit and size code, the order
  // kind of the settings, waiting status and now; a member company's order also under the own one.
  void newOrderDefaults_data() {
    // Car, kind and role go in; the other four columns are expected in the record. The size code
    // is "00" for the van, truck and damas rows and empty for the rest.
    QTest::addColumn<QString>("car");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("permit");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("gubun");
    QTest::addColumn<QString>("tmpCom");
    QTest::newRow("motorcycle") << "00" << 0 << 0 << "00"
                                << ""
                                << "00"
                                << "";
    QTest::newRow("van") << "02" << 0 << 0 << "00"
                         << "00"
                         << "00"
                         << "";
    // Permit and vehicle codes are separate lists: vehicle "03" takes permit "04", and vehicle
    // "04" in the next row takes "03". Copying the vehicle code into the permit would fail on
    // both.
    QTest::newRow("subway quick") << "03" << 0 << 0 << "04"
                                  << ""
                                  << "00"
                                  << "";
    QTest::newRow("subway parcel") << "04" << 0 << 0 << "03"
                                   << ""
                                   << "00"
                                   << "";
    QTest::newRow("truck") << "06" << 0 << 0 << "06"
                           << "00"
                           << "00"
                           << "";
    QTest::newRow("damas") << "07" << 0 << 0 << "02"
                           << "00"
                           << "00"
                           << "";
    // The order kind follows the setting and not the vehicle: a bicycle with kind 1 still becomes
    // "01".
    QTest::newRow("bicycle, freight kind") << "05" << 1 << 0 << "00"
                                           << ""
                                           << "01"
                                           << "";
    // Role 5 marks the member company. Only then is the company also written to f_tmp_icom_no;
    // with role 0 the field stays empty.
    QTest::newRow("member company") << "00" << 0 << 5 << "00"
                                    << ""
                                    << "00"
                                    << "1001";
  }
  void newOrderDefaults() {
    QFETCH(QString, car);
    QFETCH(int, kind);
    QFETCH(int, role);
    NewOrderContext c = Context(car, kind);
    // The role has to be in the context before the record is made, because NewOrderRecord decides
    // on f_tmp_icom_no from it.
    c.com.ComRole = role;
    OrderRecord r = NewOrderRecord(kColumns, c);
    // A separate step after the defaults: it brings the barred drivers "7001" and the radius 3
    // from the company's settings.
    ApplyCompanyLimits(r, c.init);
    QCOMPARE(r.str("f_status"), QString("05"));
    QCOMPARE(r.str("f_car"), car);
    QTEST(r.str("f_pda_order_permit"), "permit");
    QTEST(r.str("f_car_code"), "carCode");
    QTEST(r.str("f_order_gubun"), "gubun");
    QTEST(r.str("f_tmp_icom_no"), "tmpCom");
    QCOMPARE(r.str("f_icom_no"), QString("1001"));
    QCOMPARE(r.str("f_icom_tel"), QString("02-555-1001"));
    QCOMPARE(r.str("f_custom_callno"), QString("01012345678"));
    QCOMPARE(r.str("f_order_date"), QString("2026-12-14"));
    QCOMPARE(r.str("f_order_time"), QString("09:30"));
    QCOMPARE(r.str("f_ban_drv_list"), QString("7001"));
    QCOMPARE(r.toInt("f_boundary"), 3);
    // The defaults leave the accepter open; FillAccepter enters it later.
    QVERIFY(r.str("f_accepter").isEmpty());
    TUser_Info user;
    user.f_user_no = "102";
    user.f_user_nm = "송접수";
    FillAccepter(r, c.own, user);
    QCOMPARE(r.str("f_accepter"), QString("송접수"));
    // The accepter's company code is the own company's two numbers put together: "1001" and "100"
    // give "1001100".
    QCOMPARE(r.str("f_acpt_com_cd"), QString("1001100"));
    // An order that has its accepter keeps it.
    user.f_user_nm = "다른사람";
    // The second call finds the field filled and leaves it, so another user who handles the order
    // doesn't replace the one who took it.
    FillAccepter(r, c.own, user);
    QCOMPARE(r.str("f_accepter"), QString("송접수"));
  }

  // A copy keeps the customer and route but not the number, status, consignment, cards or
  // account; it keeps its date and time, or takes now where it has none.
  void copiedOrder_data() {
    // The date decides for the time as well: the test leaves the time empty whenever the date is.
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expectedDate");
    QTest::newRow("dated copy") << "2026-12-01"
                                << "2026-12-01";
    QTest::newRow("copy without date") << ""
                                       << "2026-12-14";
  }
  void copiedOrder() {
    QFETCH(QString, date);
    OrderRecord copy;
    // Each field that a copy must drop gets a value other than its default, so that one carried
    // over by mistake would show.
    copy.setValue("f_no", 500003);
    copy.setValue("f_status", "01");
    copy.setValue("f_cust_no", 10001);
    copy.setValue("f_cust_nm", "한국전자");
    copy.setValue("f_k_cd", "01");
    copy.setValue("f_card_status1", "2");
    copy.setValue("f_vBankNo", "56201234567");
    copy.setValue("f_order_date", date);
    copy.setValue("f_order_time", date.isEmpty() ? "" : "08:00");
    const OrderRecord r = CopiedOrderRecord(kColumns, copy, Context("00", 0));
    QCOMPARE(r.toInt("f_no"), 0);
    QCOMPARE(r.str("f_status"), QString("05"));
    QCOMPARE(r.toInt("f_cust_no"), 10001);
    QCOMPARE(r.str("f_cust_nm"), QString("한국전자"));
    // The dropped fields don't all end up empty: consignment goes back to "00", card status to "0"
    // and the account number to nothing.
    QCOMPARE(r.str("f_k_cd"), QString("00"));
    QCOMPARE(r.str("f_card_status1"), QString("0"));
    QCOMPARE(r.str("f_vBankNo"), QString());
    QTEST(r.str("f_order_date"), "expectedDate");
    // A dated copy keeps its 08:00; without a date the context's moment is used for both, giving
    // 09:30.
    QCOMPARE(r.str("f_order_time"), date.isEmpty() ? QString("09:30") : QString("08:00"));
    // Columns of the table the copy does not carry stay empty.
    QVERIFY(r.str("f_icom_tel").isEmpty());
  }

  // "복제" keeps the customer and route of the order on screen, not its numbers, driver, state or
  // stamps; its dates are cleared so that the new order takes its own.
  void copySource() {
    OrderRecord order;
    order.setValue("f_no", 500003);
    order.setValue("f_today_no", 17);
    // Written in capitals on purpose for this test: the column has to be dropped whatever its
    // case, as the case-insensitive search below confirms.
    order.setValue("F_STATUS", "04");
    order.setValue("f_drv_no", 3001);
    order.setValue("f_cust_nm", "한국전자");
    order.setValue("f_s_addr", "역삼동 1");
    order.setValue("f_order_date", "2026-12-01");
    order.setValue("f_last_time", "08:01:02");
    const OrderRecord copy = OrderCopySource(order);
    QCOMPARE(copy.str("f_cust_nm"), QString("한국전자"));
    QCOMPARE(copy.str("f_s_addr"), QString("역삼동 1"));
    for (const char *gone : {"f_no", "f_today_no", "F_STATUS", "f_drv_no"})
      QVERIFY2(!copy.columns().contains(QLatin1String(gone), Qt::CaseInsensitive), gone);
    // An empty date is what makes CopiedOrderRecord take the present moment, so clearing it here
    // is what gives the duplicate its own date.
    QCOMPARE(copy.str("f_order_date"), QString());
    QCOMPARE(copy.str("f_last_time"), QString());
  }

  // A cancelled order stays editable only once its first settlement is made; a consignment is
  // kept only with a consignment code and company.
  void editableAndConsignment_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("calc");
    QTest::addColumn<QString>("kCd");
    QTest::addColumn<QString>("kCom");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("consigned");
    QTest::newRow("waiting") << "05"
                             << "00"
                             << "00"
                             << "" << true << false;
    // Status "04" closes the order. The next row differs only in the settlement flag "01", which
    // opens it again.
    QTest::newRow("cancelled") << "04"
                               << "00"
                               << "00"
                               << "" << false << false;
    QTest::newRow("cancelled, settled") << "04"
                                        << "01"
                                        << "00"
                                        << "" << true << false;
    QTest::newRow("consigned") << "01"
                               << "00"
                               << "01"
                               << "2001" << true << true;
    // A single blank counts as no company, so the number has to be trimmed before it is tested.
    QTest::newRow("code without company") << "01"
                                          << "00"
                                          << "01"
                                          << " " << true << false;
    QTest::newRow("company without code") << "01"
                                          << "00"
                                          << "00"
                                          << "2001" << true << false;
  }
  void editableAndConsignment() {
    QFETCH(QString, status);
    QFETCH(QString, calc);
    QFETCH(QString, kCd);
    QFETCH(QString, kCom);
    QFETCH(bool, consigned);
    OrderRecord r;
    r.setValue("f_status", status);
    r.setValue("f_calc_YN1", calc);
    r.setValue("f_k_cd", kCd);
    r.setValue("f_kcom_no", kCom);
    // A name of 100 characters, longer than the consignment may hold. The Hangul letter takes
    // three bytes in UTF-8, so the expected 80 counts characters and not bytes.
    r.setValue("f_kcom_nm", QString(100, QChar(u'가')));
    QTEST(OrderEditable(r), "editable");
    const std::optional<ConsignFields> k = ConsignOf(r);
    QCOMPARE(k.has_value(), consigned);
    // Without a consignment there is nothing to look into; the line above has already checked that
    // this is the expected case.
    if (k) {
      QCOMPARE(k->f_kcom_no, kCom);
      QCOMPARE(k->f_kcom_nm.size(), 80);
    }
  }

  // Opening an order takes its lock for the operator and fills the session; the row keeps the
  // arrival address on one line, and the reservation only for a reserved order. A missing order
  // leaves no lock and no open row.
  void openExistingOrder_data() {
    // Both rows store the same reservation date in the table. Only the reserve flag differs, so an
    // empty date in the result was removed while opening.
    QTest::addColumn<QString>("reserve");
    QTest::addColumn<QString>("resvDate");
    QTest::newRow("not reserved") << "00"
                                  << "";
    QTest::newRow("reserved") << "01"
                              << "2026-12-15";
  }
  void openExistingOrder() {
    QFETCH(QString, reserve);
    QFETCH(QString, resvDate);
    needDb();
    // Prepares one thing to see for each rule: status "04" without settlement for a locked form, a
    // line break in the arrival address, blanks around f_per_ID and a date that only counts with
    // the reserve flag. The E'' form makes PostgreSQL read \\r\\n as a real line break.
    fx_.tdb->exec(
        "UPDATE q_process_h SET f_status = '04', f_calc_YN1 = '00', f_reserve = ?, f_resv_date = "
        "'2026-12-15', f_e_address = E'서울 중구\\r\\n명동 1', f_per_ID = ' drv7001 ', f_cust_no = 10001, "
        "f_icom_no = '1001', f_s_address = '서울 강남구 역삼동 1' WHERE f_no = ?",
        {reserve, kOrder});
    DbConnection c("open");
    QVERIFY(SetDBConnection(0, c));
    OrderSession s;
    OpenOrderInput in;
    in.orderNo = kOrder;
    in.table = tableOf(c, 0);
    in.user = App().CurUser;
    // The order's company 1001 is on this list, so the session keeps the start address as it was
    // at opening.
    in.keepOpenStartAddressCompanies = {"1001"};
    // One connection serves for both database arguments here.
    QVERIFY(OpenOrderForEdit(s, c, c, in));
    QVERIFY(s.RowOpen);
    QVERIFY(!s.NewOrder);
    QVERIFY(!s.LockReleased);
    // Opening succeeds although the order can't be edited: status "04" with settlement "00" gives
    // Editable false, while the row is open and the lock is taken all the same.
    QVERIFY(!s.Editable);
    QCOMPARE(s.CallData.CustNo, 10001);
    QCOMPARE(s.OpenStartAddress, QString("서울 강남구 역삼동 1"));
    // The carriage return and line feed together become one blank, so the address doesn't end up
    // with two.
    QCOMPARE(s.order.str("f_e_address"), QString("서울 중구 명동 1"));
    QCOMPARE(s.order.str("f_per_ID"), QString("drv7001"));
    QTEST(s.order.str("f_resv_date"), "resvDate");
    QCOMPARE(s.openOrderNo(), kOrder);
    // The lock carries the user from the input, here the fixture's current user.
    QCOMPARE(fx_.tdb->scalar("SELECT f_user_ID FROM q_chk_order_open WHERE f_ord_no = ?", {kOrder}).toString(),
             QString("bgorder"));

    // The same input with only another number, and a session of its own, so nothing from the first
    // opening can hide a field set by mistake.
    OrderSession missing;
    in.orderNo = 999999;
    QVERIFY(!OpenOrderForEdit(missing, c, c, in));
    QVERIFY(!missing.RowOpen);
    QVERIFY(!missing.NewOrder);
    QCOMPARE(missing.openOrderNo(), 0);
    QCOMPARE(locksOf(999999), 0);
  }

  // After the posting: the partner's part while the lock is still held, then the lock given back,
  // the account bound, the card payment tied to the order, the history row against the order as
  // opened, and the board told last with the saved status.
  void afterSave() {
    needDb();
    // Two payments, of which only the first belongs to this order. The second shows that the
    // update is limited to the session's key.
    fx_.tdb->exec(
        "INSERT INTO q_credit_history_new (f_tmp_key, f_com_no, f_coms_no) VALUES ('CARD-1', '1001', '100'), "
        "('CARD-2', '1001', '100')");
    fx_.tdb->exec("INSERT INTO q_vBank_No (f_acc_no) VALUES ('56201234567')");
    // The history is written over a connection of its own, opened for database 1, while the order
    // work stays on database 0.
    DbConnection c("save"), history("history");
    QVERIFY(SetDBConnection(0, c));
    QVERIFY(SetDBConnection(1, history));
    OrderSession s;
    OpenOrderInput in;
    in.orderNo = kOrder;
    in.table = tableOf(c, 0);
    in.user = App().CurUser;
    // Opening also takes the lock, which the first recorded step must still find in place.
    QVERIFY(OpenOrderForEdit(s, c, c, in));
    // The snapshot has to be taken before the changes below, because the history row is made from
    // the difference between it and the saved order.
    s.openedOrder = OpenedSnapshot(s.order);
    // Set by hand although the order was loaded: this flag, not the way it was opened, makes the
    // report and the board call it new.
    s.NewOrder = true;
    s.order.setValue("f_etc", "변경된 메모");
    s.order.setValue("f_vBankNo", "56201234567");
    s.order.setValue("f_iGRP_NO", 1);
    s.order.setValue("f_icom_no", "1001");
    s.order.setValue("f_icoms_no", "100");
    s.CardPay.CardProcessed = true;
    // The blanks around the key are there to be ignored: the stored CARD-1 must be found all the
    // same.
    s.CardPay.CardKey = " CARD-1 ";
    // The count before the save, so that rows already in the history don't matter and the board's
    // entry shows only what this save added.
    const int historyBefore =
        fx_.tdb->scalar("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ?", {kOrder}).toInt();

    QStringList steps;
    AfterSaveLinks links{c, history, c, App().CurUser, {}, {}};
    // Each callback notes the lock count at the moment it is called. The database state written
    // into the steps proves the order of the work, not just the order of the two calls.
    links.partnerPosted = [&] { steps << QString("partner, locks %1").arg(locksOf(kOrder)); };
    StepBoard board;
    board.told = [&](const QString &orderNo, const QString &status, bool isNew) {
      steps << QString("board %1|%2|%3, locks %4, history %5")
                   .arg(orderNo, status)
                   .arg(isNew ? "new" : "changed")
                   .arg(locksOf(kOrder))
                   .arg(fx_.tdb->scalar("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ?", {kOrder}).toInt() -
                        historyBefore);
    };
    // The board is a local object, so it is registered for this one call and taken out again
    // directly after it, before the comparisons can leave the test early.
    Services().orderBoard = &board;
    const SavedOrderReport report = FinishOrderSave(s, "01", links);
    Services().orderBoard = nullptr;
    // One lock at the partner's step, none when the board hears of the save, and by then one new
    // history row: the release and the history both lie between the two.
    QCOMPARE(steps, (QStringList{"partner, locks 1", QString("board %1|01|new, locks 0, history 1").arg(kOrder)}));
    QCOMPARE(report.orderNo, kOrder);
    QCOMPARE(report.status, QString("01"));
    QVERIFY(report.isNew);
    QVERIFY(s.LockReleased);
    // The saved values count as the new starting state, so the row has no pending changes left.
    QVERIFY(!s.order.isModified());
    QCOMPARE(s.CallData.OrderNo, kOrder);
    QCOMPARE(s.OpenVAccountNo, QString("56201234567"));
    QCOMPARE(fx_.tdb->scalar("SELECT f_OrderNO FROM q_vBank_No WHERE f_acc_no = '56201234567'").toInt(), kOrder);
    // Collects all payments into one string, sorted by key so that the comparison doesn't depend
    // on row order. CARD-1 carries the order number, CARD-2 still -1.
    QCOMPARE(fx_.tdb
                 ->scalar("SELECT STRING_AGG(TRIM(f_tmp_key) || '=' || f_order_no::text, ',' ORDER BY "
                          "f_tmp_key) FROM q_credit_history_new")
                 .toString(),
             QString("CARD-1=%1,CARD-2=-1").arg(kOrder));
    QVERIFY(
        fx_.tdb->scalar("SELECT f_memo FROM q_order_history WHERE f_order_no = ? ORDER BY f_idx DESC LIMIT 1", {kOrder})
            .toString()
            .contains("변경된 메모"));
  }
};

DRAV2_TEST_MAIN(TstOrderOpen)
#include "tst_order_open.moc"
