// The board's single-order commands on the database, as the menu runs them on the focused order:
// radius and driver group (guarded by the order's stamp), duplicate, the pick-up notice, the
// automatic pass, take-back and forced hand-over with their order-pass signals, the direct dispatch
// of dropped orders, the partner platform's signature kind and the pass base fee.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/encoder.h"
#include "core/db/query.h"
#include "core/orders/partner_records.h"
#include "core/system/run_time_libraries.h"
#include "ordercommands/logic/board/board_command_registry.h"
#include "ordercommands/logic/board/confirm_dispatch.h"
#include "ordercommands/logic/board/driver_group.h"
#include "ordercommands/logic/board/driver_notices.h"
#include "ordercommands/logic/board/duplicate_order.h"
#include "ordercommands/logic/board/forced_handover.h"
#include "ordercommands/logic/board/order_pass_items.h"
#include "ordercommands/logic/board/radius_limit.h"
#include "ordercommands/logic/pass/order_pass_fee.h"
#include "ordercommands/registration.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_rows.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/dispatch/order_pass_signal.h"
#include "shell/logic/shell_context.h"
#include "support/demo_session.h"
#include "support/line_server.h"

#include <QSqlField>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// An order of 1001/100 in a state, started at 역삼동 (dong 09010001) with a fare.
bool seedOrder(TestDatabase &tdb, int no, const QString &status, const QString &wait = QString(), int perNo = 0,
               const QString &extra = QString()) {
  // A perNo of 0 binds a null f_per_no with an empty driver ID and name; any other number gives
  // the order to bgdriver. The stamp f_last_time starts at 09:00:00, which the guarded commands
  // compare later. The extra statement runs after the insert succeeded, with its %1 replaced by
  // the order number, to bend the row into a special state such as a passed order.
  return tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_today_no, f_iGRP_NO, f_icom_no, f_icoms_no, "
                                 "f_icom_nm, f_status, f_wait_cd,"
                                 " f_wait_text, f_per_no, f_per_ID, f_drv_nm, f_DRV_add_amt, f_tot_amt, f_car, "
                                 "f_car_code, f_order_type, f_reserve,"
                                 " f_last_time, f_in_date, f_in_time, f_list_order, f_k_cd, f_cust_nm, f_s_pos_drv, "
                                 "f_e_pos_drv, f_s_dong_cd,"
                                 " f_e_dong_cd, f_drv_group, f_calc_YN1)"
                                 " VALUES (?, 7, 1, '1001', '100', '번개퀵서비스', ?, ?, '대기', ?, ?, ?, 15000, "
                                 "18000, '01', '', '00', '00',"
                                 " '09:00:00', '2026-12-13', '08:50', '1', '00', '한국전자', '역삼동', '명동', "
                                 "'09010001', '09030001', '01', '00')") +
                      QString(),
                  {no, status, wait, perNo ? QVariant(perNo) : QVariant(QMetaType::fromType<int>()),
                   perNo ? QStringLiteral("bgdriver") : QString(), perNo ? QStringLiteral("한기사") : QString()}) &&
         (extra.isEmpty() || tdb.exec(extra.arg(no)));
}

// The drivers: bgdriver 7001 of 1001/100 with his balance.
bool seedDriver(TestDatabase &tdb) {
  // The three updates are chained, so a failing one stops the rest and the caller's QVERIFY
  // reports it. Driver number 7001 is written to both q_user and q_user_ext, which must agree for
  // the driver to be found with his balance.
  return tdb.exec(QStringLiteral(
             "UPDATE q_company SET f_v_account = 100000, f_com_amount = 1000000 WHERE f_com_no = '1001'")) &&
         tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 7001, f_now_cd = '00' WHERE f_user_ID = 'bgdriver'")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_car_code, f_pda,"
             " f_drv_account, f_settle_YN, f_DirectOrder_Allow, f_drv_level) VALUES"
             " (31, 1, '1001', '100', 7001, '01', '', '01099990000', 25000, '01', '00', 105)"));
}

// The order as the menu re-reads it (every column by name).
QSqlRecord readOrder(TestDatabase &tdb, int no) {
  // Gives an empty record when the query fails or the order does not exist, so a caller must have
  // seeded the order first.
  DbQuery q(tdb.db(), QStringLiteral("test"));
  QSqlRecord r;
  if (!q.exec(QStringLiteral("SELECT * FROM q_process_h WHERE f_no = ?"), {no}) || !q.next()) return r;
  const QStringList names = q.fieldNames();
  for (int i = 0; i < names.size(); ++i) {
    // The field type is taken from the value that was read, so the commands get the same kinds of
    // values by name as the database returned.
    QSqlField f(names[i], q.value(i).metaType());
    f.setValue(q.value(i));
    r.append(f);
  }
  return r;
}

// A column name cannot be bound as a parameter, so it is put into the text; the callers pass
// literals from this file. The order number is bound.
QVariant column(TestDatabase &tdb, int no, const char *name) {
  return tdb.scalar(QStringLiteral("SELECT %1 FROM q_process_h WHERE f_no = ?").arg(QLatin1String(name)), {no});
}

// A board record of the order (its number, company, status, source and tick).
BoardRecord boardRecord(int no, const QString &status, bool ticked = false) {
  // The status here is the board's view and is independent of the database row. A test that passes
  // a different one describes a board that lags behind.
  BoardRecord r(kBoardFirstChosenColumn);
  r[0] = no;
  r[7] = QStringLiteral("1001");
  r[8] = QStringLiteral("100");
  r[kBoardFieldStatus] = status;
  r[kBoardColSource] = 0;
  r[kBoardColTick] = ticked;
  return r;
}

// Sends the order-pass signals to a local server. It changes the shared shell settings, so it has
// to run before the command that signals, and again in each test that starts a server, because the
// port belongs to that server. The host is stored encoded, as the settings hold it.
void pointSignalsAt(quint16 port) {
  Shell().DispatchHostsCfg.ServiceHosts[1] = EncodeStr(QStringLiteral("127.0.0.1"));
  Shell().DispatchHostsCfg.Ports[int(DispatchPort::OrderPass)] = port;
}

}  // namespace

// Each slot opens its own DemoSession and seeds its own order numbers, which do not repeat between
// slots, so the slots can run alone or in another order.
class TstSingleOrderCommands : public QObject {
  Q_OBJECT

  // The command's environment on the test's connection, and the focused order as read now, with
  // the demo session's values as the wiring makes them.
  CommandEnv env(DemoSession &s) {
    // The time comes from Clock, since the tests compare stamps and dates with fixed values such
    // as 09:30:05 and 2026-12-14.
    CommandEnv e;
    e.db = &s.db();
    e.prompts = &s.prompts();
    e.now = [] { return Clock::now(); };
    e.associationSettings = BoardCommandSessionOfApp().associationSettings;
    return e;
  }
  // The database row is read at the moment of the call. Keeping the result while the row changes
  // gives a stale subject, which several tests do on purpose; calling it again gives a current
  // one. The status goes to the board record alone, so it should match the seeded one.
  CommandSubject subject(DemoSession &s, int no, const QString &status = QStringLiteral("05")) {
    BoardCommandRows rows;
    rows.rows = {boardRecord(no, status)};
    rows.focusedRow = 0;
    rows.focusedOrder = readOrder(s.tdb(), no);
    return BoardCommandRegistry::subjectOf(rows, BoardCommandSessionOfApp());
  }

 private slots:
  // The radius and the driver group go onto the order only as the menu read it; the group's change
  // writes its history row with it.
  void radiusAndDriverGroup() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), 900001, QStringLiteral("05")));
    // Holds the stamp 09:00:00 from before any change. The first command accepts it, because the
    // row still carries that stamp.
    const CommandSubject stale = subject(s, 900001);
    CommandOutcome o = M_N_104_0Click(env(s), stale, 3);
    QCOMPARE(o.kind, CommandOutcome::Done);
    QVERIFY(o.refreshRow);
    QCOMPARE(column(s.tdb(), 900001, "f_boundary").toInt(), 3);
    // This is what outdates the kept subject: the row now says 09:30:05 while the subject still
    // says 09:00:00, so the next call with it must be refused.
    QCOMPARE(column(s.tdb(), 900001, "f_last_time").toString(), QStringLiteral("09:30:05"));
    // The order changed since that read: refused, nothing written.
    o = M_N_104_0Click(env(s), stale, 5);
    QCOMPARE(o.kind, CommandOutcome::Refused);
    QCOMPARE(s.prompts().shown.last().text, ErrorMessage(13, false));
    QCOMPARE(column(s.tdb(), 900001, "f_boundary").toInt(), 3);
    // Reading the order again picks up the new stamp, so the change passes. Zero is a real value
    // here and is stored as 0, taking the limit of 3 off.
    QCOMPARE(M_N_104_0Click(env(s), subject(s, 900001), 0).kind, CommandOutcome::Done);  // "제한없음"
    QCOMPARE(column(s.tdb(), 900001, "f_boundary").toInt(), 0);

    // "기사그룹자동찾기" on a route without a group: "00"; the history names both groups.
    o = N8Click(env(s), subject(s, 900001), 11);
    QCOMPARE(o.kind, CommandOutcome::Done);
    QCOMPARE(column(s.tdb(), 900001, "f_drv_group").toString(), QStringLiteral("00"));
    // The seed put the order in group "01", so the memo must read from the name of "01" to the
    // name of "00". The names are looked up in the code tables instead of being written out, so
    // the test does not depend on their wording.
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_memo FROM q_order_history WHERE f_order_no = 900001"
                                        " AND f_etc = '기사그룹변경'"))
                 .toString(),
             CodeName(App().CodeArrays, kCatDriverGroups, QStringLiteral("01")) + QStringLiteral("->") +
                 CodeName(App().CodeArrays, kCatDriverGroups, QStringLiteral("00")) +
                 QStringLiteral(" [상황실 수동조작]"));
    // A plain group number is stored as two digits, 2 becoming "02", unlike 11 above, which asks
    // for the search.
    QCOMPARE(N8Click(env(s), subject(s, 900001), 2).kind, CommandOutcome::Done);
    QCOMPARE(column(s.tdb(), 900001, "f_drv_group").toString(), QStringLiteral("02"));
    // The group change checks the same stamp as the radius, so the subject kept from the start
    // fails here too, and the group stays at "02".
    QCOMPARE(N8Click(env(s), stale, 3).kind, CommandOutcome::Refused);
    QCOMPARE(column(s.tdb(), 900001, "f_drv_group").toString(), QStringLiteral("02"));
  }

  // A direct wait is copied as a group wait without its driver, with new numbers and its history
  // row; a dispatched order is refused; an order with no current row makes nothing.
  void duplicate() {
    DemoSession s;
    QVERIFY(s.ready());
    // Status "00" with wait code "00" and a driver is the direct wait. The copy has to come out
    // with wait code "01" and without the driver.
    QVERIFY(seedOrder(s.tdb(), 900002, QStringLiteral("00"), QStringLiteral("00"), 7001));
    const int before = s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toInt();
    const CommandOutcome o = M_N_502Click(env(s), subject(s, 900002, QStringLiteral("00")));
    QCOMPARE(o.kind, CommandOutcome::Done);
    QVERIFY(o.refreshBoard);
    QCOMPARE(
        s.prompts().shown.first().text,
        QStringLiteral(
            "직권배차된 오더입니다.\r\r복제된 오더는 직권배차 기사정보가 삭제되고,\r\r[그룹대기] 상태로 변경됩니다."));
    // The copy is found as the highest order number, which works because a new order is numbered
    // above the seeded ones; the next check confirms it.
    const int copy = s.tdb().scalar(QStringLiteral("SELECT MAX(f_no) FROM q_process_h")).toInt();
    QVERIFY(copy > 900002);
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toInt(), before + 1);
    QCOMPARE(column(s.tdb(), copy, "f_status").toString(), QStringLiteral("00"));
    QCOMPARE(column(s.tdb(), copy, "f_wait_cd").toString(), QStringLiteral("01"));
    QCOMPARE(column(s.tdb(), copy, "f_wait_text").toString(), QStringLiteral("그룹대기"));
    QVERIFY(column(s.tdb(), copy, "f_per_no").isNull());
    QCOMPARE(column(s.tdb(), copy, "f_drv_nm").toString(), QString());
    // The copy belongs to whoever made it and to the day it was made: the accepter is the current
    // user and the date is 2026-12-14, although the source was taken on 2026-12-13.
    QCOMPARE(column(s.tdb(), copy, "f_accepter").toString(), App().CurUser.f_user_nm);
    QCOMPARE(column(s.tdb(), copy, "f_in_date").toString(), QStringLiteral("2026-12-14"));
    QVERIFY(column(s.tdb(), copy, "f_today_no").toInt() > 0);
    // The history row hangs on the copy and names the source by customer and number, so the copy
    // can be traced back to 900002.
    QCOMPARE(
        s.tdb().scalar(QStringLiteral("SELECT f_memo FROM q_order_history WHERE f_order_no = ?"), {copy}).toString(),
        QStringLiteral("(한국전자:ord #.900002) 오더 복제 -상황실 조작"));
    QCOMPARE(column(s.tdb(), 900002, "f_per_no").toInt(), 7001);  // the source keeps its driver

    QVERIFY(seedOrder(s.tdb(), 900053, QStringLiteral("01")));
    s.prompts().shown.clear();
    QCOMPARE(M_N_502Click(env(s), subject(s, 900053, QStringLiteral("01"))).kind, CommandOutcome::Refused);
    QCOMPARE(s.prompts().shown.last().text,
             QStringLiteral("미배차, 대기 상태의 오더가 아니면\r\r오더 복제가 불가능합니다."));

    // Seen on the board from the older orders: no current row, no copy.
    QVERIFY(seedOrder(s.tdb(), 900064, QStringLiteral("05")));
    // The subject is read first and the row deleted after it, so the command holds a complete
    // order that the current table no longer has. The count is taken after the deletion and must
    // stay the same.
    const CommandSubject older = subject(s, 900064);
    QVERIFY(s.tdb().exec(QStringLiteral("DELETE FROM q_process_h WHERE f_no = 900064")));
    const int count = s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toInt();
    QCOMPARE(M_N_502Click(env(s), older).kind, CommandOutcome::Refused);
    QCOMPARE(s.prompts().shown.last().text, ErrorMessage(6, false));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toInt(), count);
  }

  // The pick-up notice goes to the direct-wait driver of an order without a driver of its own.
  void pickupNotice() {
    DemoSession s;
    QVERIFY(s.ready());
    // The extra update empties the driver's name but keeps f_per_no at 7001, so there is still a
    // driver to notify; the question shows his number with [미배차] in the place of the name.
    QVERIFY(seedOrder(s.tdb(), 900004, QStringLiteral("00"), QStringLiteral("00"), 7001,
                      QStringLiteral("UPDATE q_process_h SET f_drv_nm = '' WHERE f_no = %1")));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QCOMPARE(M_N_402Click(env(s), subject(s, 900004, QStringLiteral("00"))).kind, CommandOutcome::Done);
    QVERIFY(s.prompts().shown[0].text.startsWith(
        QStringLiteral("선택하신 (7001)번 [미배차] 기사님에게 픽업확인 공지를 전송하시겠습니까?\r\r")));
    QVERIFY(s.prompts().shown[0].text.contains(QStringLiteral("\r제   목:이동바랍니다\r메시지:")));
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("픽업확인 공지를 전송했습니다"));
    // The notice is stored as a row for driver 7001, so the success message alone is not taken as
    // proof.
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_title FROM q_vacant_h WHERE f_drv_no = 7001")).toString(),
             QStringLiteral("이동바랍니다"));

    // Without a driver number there is nobody to send to, and no answer is queued because the
    // command has to stop on its own.
    QVERIFY(seedOrder(s.tdb(), 900005, QStringLiteral("05")));
    QCOMPARE(M_N_402Click(env(s), subject(s, 900005)).kind, CommandOutcome::Refused);
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("메시지를 전송받을 기사가 없습니다."));
  }

  // Taking a passed order back clears its receiving company and cancels the intake company's pass
  // at the dispatch server; an order the receiver dispatched meanwhile keeps everything.
  void takeBack() {
    DemoSession s;
    QVERIFY(s.ready());
    LineServer server;
    QVERIFY(server.isListening());
    // Has to come before the command, since the signal goes to whatever host and port are set when
    // it is sent.
    pointSignalsAt(server.port());
    // Makes the order one that 1001 handed to 3001/100: the pass code is "03" and the receiving
    // company's fields are filled. Both orders of this test use it and differ just in their
    // status.
    const QString passed = QStringLiteral(
        "UPDATE q_process_h SET f_k_cd = '03', f_kGRP_NO = 1, f_kcom_no = '3001', f_kcoms_no = '100',"
        " f_kcom_nm = '다온퀵', f_trans_YN = '01' WHERE f_no = %1");
    QVERIFY(seedOrder(s.tdb(), 900006, QStringLiteral("05"), QString(), 0, passed));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    CommandOutcome o = M_N_704Click(env(s), subject(s, 900006));
    QCOMPARE(o.kind, CommandOutcome::Done);
    QVERIFY(o.refreshRow);
    // The amount in the question is the total of 18000 and not the driver's 15000.
    QCOMPARE(s.prompts().shown[0].text,
             QStringLiteral("선택하신 [접수사 / 번개퀵서비스 : 역삼동<->명동 : 18,000원] 오더의 \r\r"
                            "인수(인계)를 되돌려(찾아) 주시겠습니까? "));
    QVERIFY(column(s.tdb(), 900006, "f_kcom_no").isNull());
    QCOMPARE(column(s.tdb(), 900006, "f_k_cd").toString(), QStringLiteral("00"));
    QCOMPARE(column(s.tdb(), 900006, "f_wait_text").toString(), QStringLiteral("미배차"));
    // The receiving company is gone from the order by now, so the history is where it can still be
    // read: company 3001 and branch 100 joined to 3001100, then the name.
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_memo FROM q_order_history WHERE f_order_no = 900006"
                                        " AND f_etc = '인수취소'"))
                 .toString(),
             QStringLiteral("3001100 / 다온퀵"));
    // The row is filed under the receiver, 3001, although the intake company took the order back.
    QCOMPARE(
        s.tdb().scalar(QStringLiteral("SELECT f_com_no FROM q_order_history WHERE f_order_no = 900006")).toString(),
        QStringLiteral("3001"));
    // The signal arrives over a socket after the command has returned, so the test waits for the
    // line before comparing it. The star marks the cancelling, followed by the intake company 1001
    // and its branch 100.
    QVERIFY(server.waitForLines(1));
    QCOMPARE(server.received(), QStringList{QStringLiteral("*1001100")});

    // Dispatched by the receiver: error 4, nothing written, no signal.
    QVERIFY(seedOrder(s.tdb(), 900007, QStringLiteral("01"), QString(), 0, passed));
    // Drops the line of the first order, so that the check for silence at the end speaks about the
    // second order alone.
    server.clear();
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    o = M_N_704Click(env(s), subject(s, 900007, QStringLiteral("01")));
    QCOMPARE(o.kind, CommandOutcome::Refused);
    QCOMPARE(s.prompts().shown.last().text, ErrorMessage(4, false));
    QCOMPARE(column(s.tdb(), 900007, "f_kcom_no").toString(), QStringLiteral("3001"));
    QCOMPARE(column(s.tdb(), 900007, "f_status").toString(), QStringLiteral("01"));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900007")).toInt(),
             0);
    // A missing signal cannot be waited for, so a late line gets 200 ms to arrive before the list
    // is checked for being empty.
    QTest::qWait(200);
    QVERIFY(server.received().isEmpty());
  }

  // The hand-over search and request: names only for "서울", areas otherwise, company numbers by
  // their beginning, nothing for a short text; a company refusing the intake company's orders is
  // refused; a request hands the order over and alerts the receiver.
  void forcedHandOver() {
    DemoSession s;
    QVERIFY(s.ready());
    LineServer server;
    pointSignalsAt(server.port());
    // Puts both words into the area of 3001. A search for "강남" finds the company through it, while
    // "서울" must find nothing although the area begins with it.
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_company SET f_area = '서울 강남' WHERE f_com_no = '3001'")));
    const QStringList own = {QStringLiteral("1001100")};
    // Reduces the result to company numbers in the order they came, so the comparisons below also
    // fix the sorting, as with 3001 before 3002 for "30".
    const auto companies = [&](const QString &text) {
      QStringList out;
      for (const HandOverCompany &c : SearchHandOverCompanies(s.db(), text, own).value_or(QVector<HandOverCompany>()))
        out << c.comNo;
      return out;
    };
    QCOMPARE(companies(QStringLiteral("서울")), QStringList());
    QCOMPARE(companies(QStringLiteral("강남")), QStringList{QStringLiteral("3001")});
    QCOMPARE(companies(QStringLiteral("다온")), QStringList{QStringLiteral("3001")});
    QCOMPARE(companies(QStringLiteral("30")), (QStringList{QStringLiteral("3001"), QStringLiteral("3002")}));
    QCOMPARE(companies(QStringLiteral("O'Neil")), QStringList());  // a quote is a value, not SQL
    // The length is counted after trimming: " 퀵 " has three characters but one that counts, which
    // is too short, while two are enough.
    QVERIFY(!HandOverSearchTextLongEnough(QStringLiteral(" 퀵 ")));
    QVERIFY(HandOverSearchTextLongEnough(QStringLiteral("퀵서")));

    QVERIFY(seedOrder(s.tdb(), 900008, QStringLiteral("05")));
    // The list holds company and branch joined, separated by commas. The intake company 1001/100
    // stands second, so the whole list has to be looked through.
    QVERIFY(
        s.tdb().exec(QStringLiteral("UPDATE q_init_val SET f_ban_list = '2001100,1001100' WHERE f_com_no = '3001'")));
    HandOverCompany daon = SearchHandOverCompanies(s.db(), QStringLiteral("다온"), own)->first();
    CommandOutcome o = RequestForcedHandOver(env(s), subject(s, 900008), daon, {});
    QCOMPARE(o.kind, CommandOutcome::Refused);
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("오더 공유가 제한된 회원사에게는인수 의뢰할 수 없습니다."));
    QVERIFY(column(s.tdb(), 900008, "f_kcom_no").toString().isEmpty());

    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_init_val SET f_ban_list = '' WHERE f_com_no = '3001'")));
    // Searched again after the list was emptied, so the request works with a company read after
    // the change and not with the one from the refused attempt.
    daon = SearchHandOverCompanies(s.db(), QStringLiteral("다온"), own)->first();
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    // The signal hook is bound to this object, which lives to the end of the test and so outlasts
    // the wait for the signal.
    QObject context;
    o = RequestForcedHandOver(env(s), subject(s, 900008), daon, OrderPassSignalHook(&context, {}));
    QCOMPARE(o.kind, CommandOutcome::Done);
    // Both texts are counted from the end, because the refusal before them is still in the list:
    // the question is the last but one and the result the last.
    QCOMPARE(s.prompts().shown[s.prompts().shown.size() - 2].text,
             QStringLiteral("[3001-100/다온퀵-본사]\r\r오더를 인수 의뢰하시겠습니까?"));
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("1건의 오더를 직권인수 의뢰 하였습니다."));
    QCOMPARE(column(s.tdb(), 900008, "f_kcom_no").toString(), QStringLiteral("3001"));
    QVERIFY(server.waitForLines(1));
    // A request is marked with "@" and addressed to the receiver, 3001 and 100, where taking back
    // sends "*" with the intake company's number.
    QCOMPARE(server.received(), QStringList{QStringLiteral("@3001100")});
  }

  // "오더패스-자동" on an order dispatched elsewhere meanwhile says so.
  void passChangedElsewhere() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), 900009, QStringLiteral("05")));
    // Maps the order's starting dong 09010001 to company 3001, so the automatic pass has a
    // receiver to choose and gets as far as the changed order.
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_addr_map (f_grp_no, f_com_no, f_coms_no, f_addr_cd, f_level)"
                                    " VALUES (1, '3001', '100', '09010001', 9)")));
    // Read while the order is still "05". The next statement dispatches it behind the command's
    // back, so the refusal has to come from the database row and not from what the menu read.
    const CommandSubject read = subject(s, 900009);
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_status = '01' WHERE f_no = 900009")));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QCOMPARE(M_N_000_1Click(env(s), read).kind, CommandOutcome::Refused);
    QCOMPARE(s.prompts().shown.last().text, ErrorMessage(4, false));
    QCOMPARE(column(s.tdb(), 900009, "f_k_cd").toString(), QStringLiteral("00"));
    // Declined: nothing shown after the question.
    s.prompts().shown.clear();
    // With the list just cleared, a size of 1 below means the question was shown and nothing
    // followed it.
    s.prompts().answers.enqueue(PromptAnswer::Cancel);
    const CommandOutcome declined = M_N_000_1Click(env(s), read);
    QVERIFY2(declined.kind == CommandOutcome::Declined, qPrintable(declined.message));
    QCOMPARE(s.prompts().shown.size(), 1);
  }

  // Orders dropped on a driver: the right is needed; one order, and three ticked of which one is
  // dispatched already (refused, its row untouched, not counted).
  void dropDispatch() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedDriver(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), 900010, QStringLiteral("05")));
    const QVector<int> entries = {3, 15, 55, 56};  // 진행상태, 기사명, Drv.No., 바코드
    // The drop keeps a pointer to this layout, so it has to stay alive for as long as the drop is
    // used.
    const BoardColumnLayout layout = BuildBoardColumns(entries, QVector<int>(entries.size(), 80), {});
    QHash<int, QHash<int, QVariant>> dispatched;
    BoardDrop drop;
    drop.dragged = boardRecord(900010, QStringLiteral("05"));
    drop.drvNo = 7001;
    drop.drvId = QStringLiteral("D1234");
    drop.drvName = QStringLiteral("테스트");
    drop.layout = &layout;
    // Collects, per order number, the column values the command reports for the board row. An
    // order missing here was left as it was on the board.
    drop.dispatched = [&dispatched](const BoardRecord &r, const QHash<int, QVariant> &v) {
      dispatched[r.value(0).toInt()] = v;
    };
    TMsgSender sms{QString(), QString()};

    CommandSubject who = subject(s, 900010);
    // Dispatching by drop hangs on this right of the user. Without it the command stops before
    // asking, which the empty prompt list shows.
    who.user.f_x5 = false;
    QCOMPARE(ConfirmDispatch(env(s), who, drop, sms).kind, CommandOutcome::Refused);
    QVERIFY(s.prompts().shown.isEmpty());
    who.user.f_x5 = true;
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    CommandOutcome o = ConfirmDispatch(env(s), who, drop, sms);
    QVERIFY2(o.kind == CommandOutcome::Done, qPrintable(o.message + s.prompts().shown.last().text));
    QCOMPARE(s.prompts().shown[0].text, QStringLiteral("오더를 D1234:테스트기사님에게\n\r배차하시겠습니까?"));
    QCOMPARE(o.message, QStringLiteral("오더를 D1234:테스트 기사님에게\n\r배차했습니다."));
    // The drop does not complete the dispatch: the order becomes a direct wait with 7001 as its
    // driver.
    QCOMPARE(column(s.tdb(), 900010, "f_wait_text").toString(), QStringLiteral("직권대기"));
    QCOMPARE(column(s.tdb(), 900010, "f_per_no").toInt(), 7001);
    QVERIFY(dispatched.contains(900010));

    QVERIFY(seedOrder(s.tdb(), 900011, QStringLiteral("05")));
    QVERIFY(seedOrder(s.tdb(), 900012, QStringLiteral("01")));
    QVERIFY(seedOrder(s.tdb(), 900013, QStringLiteral("00"), QStringLiteral("01")));
    dispatched.clear();
    s.prompts().shown.clear();
    drop.dragged = boardRecord(900011, QStringLiteral("05"), true);
    // The three ticked orders are undispatched, already dispatched and in group wait. The dragged
    // one is among them and must be handled once.
    drop.ticked = {boardRecord(900011, QStringLiteral("05"), true), boardRecord(900012, QStringLiteral("01"), true),
                   boardRecord(900013, QStringLiteral("00"), true)};
    drop.tickedCount = 3;
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    o = ConfirmDispatch(env(s), who, drop, sms);
    // The question counts the ticked orders, 3, and the result the ones that went through, 3 - 1 =
    // 2.
    QCOMPARE(s.prompts().shown[0].text, QStringLiteral("3건의 오더를 D1234:테스트기사님에게\n\r배차하시겠습니까?"));
    QCOMPARE(o.message, QStringLiteral("2건의 오더를 D1234:테스트 기사님에게\n\r배차했습니다."));
    QCOMPARE(s.prompts().shown.size(), 2);  // the refusal of the batch is not shown
    QCOMPARE(dispatched.keys().size(), 2);
    QVERIFY(dispatched.contains(900011) && dispatched.contains(900013) && !dispatched.contains(900012));
    QCOMPARE(column(s.tdb(), 900012, "f_status").toString(), QStringLiteral("01"));
    QCOMPARE(column(s.tdb(), 900013, "f_wait_text").toString(), QStringLiteral("직권대기"));
  }

  // What the partner platform keeps to show of an order.
  void kmcSignKind() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_process, f_sign_img, f_photo_img) VALUES"
                                    " (1, 3, 'https://km/s.png', ''), (2, 4, 'https://km/s.png', 'https://km/p.jpg'),"
                                    " (3, 4, '', 'https://km/p.jpg'), (4, 4, 'http://km/s.png', NULL)")));
    // Without a row the answer is -1, apart from 0, which rows 1 and 4 give with just a sign
    // image. Row 2 with both images gives 1 and row 3 with the photo alone gives 2. The photo is
    // empty in one row and NULL in another, and neither counts as a picture.
    QCOMPARE(GetKmcSignKind(s.db(), 99), -1);
    QCOMPARE(GetKmcSignKind(s.db(), 1), 0);
    QCOMPARE(GetKmcSignKind(s.db(), 2), 1);
    QCOMPARE(GetKmcSignKind(s.db(), 3), 2);
    QCOMPARE(GetKmcSignKind(s.db(), 4), 0);
  }

  // The pass base fee of a route without a standard-fee row: the first save inserts the row, the
  // same fee again does nothing, another updates it; only the third fee chart of the area shows.
  void passBaseFee() {
    DemoSession s;
    QVERIFY(s.ready());
    // The area is the first five digits of the starting dong, 09010 of 09010001. A flag of "01"
    // says a chart exists, so just the third picture gets an address, and its name ends in the
    // index 2.
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_feetableimgfileinfo (f_addcode, f_fee_file_0, f_fee_file_1,"
                                    " f_fee_file_2) VALUES ('09010', '00', '00', '01')")));
    const FeeTableImageSource images{&s.db(), QStringLiteral("http://fee.example/")};
    const QString from = QStringLiteral("09010001"), to = QStringLiteral("09990001");
    // Car code "01" selects the column f_0_bike, which is kept in the result so that the save
    // writes the same column that was read.
    PassBaseFee b = ReadPassBaseFee(s.db(), images, from, to, QStringLiteral("01"), QString());
    QVERIFY(b.noRow);
    QCOMPARE(b.fee, 0);
    QCOMPARE(b.column, QStringLiteral("f_0_bike"));
    QVERIFY(b.pictures[0].isEmpty() && b.pictures[1].isEmpty());
    QCOMPARE(b.pictures[2], QStringLiteral("http://fee.example/fee_table/09010_2.jpg"));
    // The fee is taken as typed, with its thousands separator. The save also updates b, to 12000
    // with noRow off, so the next save sees an existing row.
    QVERIFY(SavePassBaseFee(s.db(), b, QStringLiteral("12,000"), from, to, QStringLiteral("역삼동"),
                            QStringLiteral("먼곳")));
    QCOMPARE(b.fee, 12000);
    QVERIFY(!b.noRow);
    // False here means there was nothing to save: "12000" and the stored 12000 are the same fee
    // once the separator is gone.
    QVERIFY(!SavePassBaseFee(s.db(), b, QStringLiteral("12000"), from, to, QString(), QString()));
    QVERIFY(SavePassBaseFee(s.db(), b, QStringLiteral("13,500"), from, to, QString(), QString()));
    // One row after two successful saves shows that the second changed the row instead of adding
    // another. The row is kept under company '0000' and not under the intake company.
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = '0000'"
                                        " AND f_add_cd_from = ? AND f_add_cd_to = ?"),
                         {from, to})
                 .toInt(),
             1);
    // Read afresh, so the fee comes from the table and not from b. No picture source is needed for
    // that.
    QCOMPARE(ReadPassBaseFee(s.db(), {}, from, to, QStringLiteral("01"), QString()).fee, 13500);
  }
};

DRAV2_TEST_MAIN(TstSingleOrderCommands)
#include "tst_single_order_commands.moc"
