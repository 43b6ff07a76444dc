// The data pass to stand-in siblings, the order-time and reservation updates, the recurring-order
// registration and the partner platform's picker commands, on the database.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/system/run_time_libraries.h"
#include "drivercontrol/driver_search_frame.h"
#include "ordercommands/board/order_time_panels.h"
#include "ordercommands/logic/board/board_command_registry.h"
#include "ordercommands/logic/board/picker_commands.h"
#include "ordercommands/logic/datapass/data_pass_commands.h"
#include "ordercommands/logic/times/order_times.h"
#include "ordercommands/registration.h"
#include "shell/logic/board/board_columns.h"
#include "support/clipped_text.h"
#include "support/demo_session.h"
#include "support/fake_library.h"
#include "support/sibling_stand_in.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlField>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kOrder = 900101;

// Seeds a complete order from defaults; the caller names only the columns its case needs, such as
// {"f_status", "02"} in place of "05". The table may be the current or the older orders.
bool seedOrder(TestDatabase &tdb, const QVariantMap &columns, const char *table = "q_process_h") {
  QVariantMap c{{"f_no", kOrder},
                {"f_igrp_no", 1},
                {"f_icom_no", "1001"},
                {"f_icoms_no", "100"},
                {"f_icom_nm", "번개퀵서비스"},
                {"f_k_cd", "00"},
                {"f_status", "05"},
                {"f_wait_cd", ""},
                {"f_wait_text", "미배차"},
                {"f_tot_amt", 15000},
                {"f_payment", "01"},
                {"f_car", "01"},
                {"f_order_type", "00"},
                {"f_reserve", "00"},
                {"f_in_date", "2026-12-14"},
                {"f_in_time", "08:10"},
                {"f_last_time", "09:00:00"},
                {"f_last_date", "2026-12-14"},
                {"f_today_no", 7},
                {"f_calc_YN1", "00"},
                {"f_cust_nm", "한빛상사"},
                {"f_cust_name", "김주문"},
                {"f_cust_tel", "02-555-1234"},
                {"f_s_pos_drv", "역삼동"},
                {"f_e_pos_drv", "명동"},
                {"f_etc", "문앞"},
                {"f_list_order", "0"},
                {"f_s_lat", 37.5},
                {"f_s_lon", 127.25}};
  // The map's keys are case-sensitive, so an override must be spelled as in the defaults; another
  // spelling would name the column twice in the INSERT.
  for (auto it = columns.begin(); it != columns.end(); ++it) c[it.key()] = it.value();
  QStringList names, marks;
  QVariantList values;
  // Names, marks and values are collected in one pass over the map, which keeps each value at the
  // place of its column.
  for (auto it = c.begin(); it != c.end(); ++it) {
    names << it.key();
    marks << QStringLiteral("?");
    values << it.value();
  }
  return tdb.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QLatin1String(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                  values);
}

// Builds the record the board would hold, with each field given the type of its value. A missing
// order gives an empty record.
QSqlRecord readOrder(TestDatabase &tdb, const char *table = "q_process_h") {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  QSqlRecord r;
  if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE f_no = ?").arg(QLatin1String(table)), {kOrder}) || !q.next())
    return r;
  const QStringList names = q.fieldNames();
  for (int i = 0; i < names.size(); ++i) {
    QSqlField f(names[i], q.value(i).metaType());
    f.setValue(q.value(i));
    r.append(f);
  }
  return r;
}

// Reads the current orders only; the tests that seed q_process_hx check it by other means.
QVariant column(TestDatabase &tdb, const char *name) {
  return tdb.scalar(QStringLiteral("SELECT %1 FROM q_process_h WHERE f_no = ?").arg(QLatin1String(name)), {kOrder});
}

// One text per history row, "f_etc|f_status", in the order of f_idx, so a test can compare both
// what was done and the status noted with it.
QStringList history(TestDatabase &tdb) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  QStringList out;
  if (!q.exec(QStringLiteral("SELECT f_etc, f_memo, f_status FROM q_order_history WHERE f_order_no = ? ORDER BY f_idx"),
              {kOrder}))
    return out;
  while (q.next()) out << q.str(QStringLiteral("f_etc")) + QLatin1Char('|') + q.str(QStringLiteral("f_status"));
  return out;
}

// The cells repeat what seedOrder stores: company 1001, branch 100 and the stamp 09:00:00. Cell 31
// is 0 for the current orders and 1 for the older ones.
BoardRecord boardRow(const QString &status, int kind = 0) {
  BoardRecord r(kBoardFirstChosenColumn);
  r[0] = kOrder;
  r[7] = QStringLiteral("1001");
  r[8] = QStringLiteral("100");
  r[kBoardFieldStatus] = status;
  r[17] = QStringLiteral("09:00:00");
  r[31] = kind;
  return r;
}

}  // namespace

// The tests share only the boardBusy flag, which the commands reach through the environment; each
// test that touches the database opens its own session.
class TstDataPassAndTimes : public QObject {
  Q_OBJECT

  bool boardBusy = false;

  // The commands work through the session's DRAVDB_Func connection, while the checks read through
  // the test database. The flag's address is handed over so that a test can see whether a command
  // left it set.
  CommandEnv env(DemoSession &s) {
    CommandEnv e;
    e.db = &s.dm().DRAVDB_Func;
    e.prompts = &s.prompts();
    e.now = [] { return Clock::now(); };
    e.boardBusy = &boardBusy;
    return e;
  }
  // The board's status cell comes from the parameter and the order from the table, so a test on an
  // order that is not "05" must pass its status here too. Each call reads the order anew.
  CommandSubject subject(DemoSession &s, const QString &status = QStringLiteral("05"),
                         const char *table = "q_process_h") {
    BoardCommandRows rows;
    rows.rows = {boardRow(status, QLatin1String(table) == QLatin1String("q_process_h") ? 0 : 1)};
    rows.focusedRow = 0;
    rows.focusedOrder = readOrder(s.tdb(), table);
    return BoardCommandRegistry::subjectOf(rows, BoardCommandSessionOfApp());
  }

 private slots:
  // Both siblings get the same frame and the history row follows; with none listening nothing is
  // sent, no row is written and the call returns at once. A reservation of another day is read from
  // the current orders.
  void dataPassToSiblings() {
    DemoSession s;
    QVERIFY(s.ready());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DataPassEnv pass;
    // Both paths lie in a new temporary directory where nothing listens yet, so the first pass
    // finds no sibling.
    pass.endpoints.paths = {dir.filePath(QStringLiteral("ordrelay")), dir.filePath(QStringLiteral("ordrelay_kn"))};
    pass.endpoints.writeTimeoutMs = 500;
    // -1 means that the callback has not run. Zero is a real result, so the value is set back to
    // -1 before each later pass.
    int reached = -1;
    pass.finished = [&reached](int n) { reached = n; };

    // None running.
    QVERIFY(seedOrder(s.tdb(), {{"f_reserve", "01"}, {"f_in_date", "2026-12-01"}, {"f_resv_date", "2026-12-20"}}));
    // Timed against the 500 ms write timeout: a call that waited it out could not return in under
    // 400 ms.
    QElapsedTimer held;
    held.start();
    QVERIFY(SendDataPass(env(s), subject(s), pass));
    QVERIFY(held.elapsed() < 400);
    QTRY_COMPARE(reached, 0);
    QVERIFY(history(s.tdb()).isEmpty());

    SiblingStandIn first(pass.endpoints.paths[0]), second(pass.endpoints.paths[1]);
    QVERIFY(first.listening() && second.listening());
    reached = -1;
    QVERIFY(SendDataPass(env(s), subject(s), pass));
    QTRY_COMPARE(reached, 2);
    QTRY_COMPARE(first.frames().size(), 1);
    QTRY_COMPARE(second.frames().size(), 1);
    QCOMPARE(first.frames().first(), second.frames().first());
    // The last character, the frame's end mark, is cut off before splitting. Korean text does not
    // survive being read as UTF-8, but tabs and digits do, so the places of the fields hold.
    const QStringList fields = QString::fromUtf8(first.frames().first()).chopped(1).split(QLatin1Char('\t'));
    // cp949 text: compare the plain parts.
    QCOMPARE(fields.size(), 35);
    // The customer's telephone 02-555-1234 is sent without its dashes.
    QCOMPARE(fields.at(1), QStringLiteral("025551234"));
    // The seeded latitude 37.5 is sent as a whole number, in parts of 1/360,000 degree: 37.5 x
    // 360,000 = 13,500,000.
    QCOMPARE(fields.at(13), QStringLiteral("13500000"));
    // Two siblings were reached, yet there is one history row: it stands for the pass, not for
    // each receiver.
    QCOMPARE(history(s.tdb()), QStringList{QStringLiteral("상황실|05")});

    // A past order that is not reserved is read from the older orders.
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_reserve = '00', f_tot_amt = 1 WHERE f_no = ?"),
                         {kOrder}));
    // The order number now exists in both tables with different fares, 1 in the current one and
    // 7777 in the older one, so the fare in the frame tells which table was read.
    CommandSubject past = subject(s);
    QVERIFY(seedOrder(s.tdb(), {{"f_in_date", "2026-12-01"}, {"f_tot_amt", 7777}}, "q_process_hx"));
    reached = -1;
    QVERIFY(SendDataPass(env(s), past, pass));
    QTRY_COMPARE(reached, 2);
    QTRY_COMPARE(first.frames().size(), 2);
    QCOMPARE(QString::fromUtf8(first.frames().last()).split(QLatin1Char('\t')).at(32), QStringLiteral("7777"));

    // The shared-waiting option marks an order in shared waiting for the partner network.
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_status = '00', f_wait_cd = '03', f_insung_sync = 0"
                                        " WHERE f_no = ?"),
                         {kOrder}));
    // The pass now runs through the menu command with the option on. The order is set to status 00
    // and wait code 03 first, and the subject is given the same status.
    CommandEnv e = env(s);
    e.waitAllInsungCheck = true;
    reached = -1;
    QVERIFY(N2Click(e, subject(s, QStringLiteral("00")), pass).refreshRow);
    QCOMPARE(column(s.tdb(), "f_insung_sync").toInt(), 1);
    QVERIFY(!boardBusy);
    QTRY_COMPARE(first.frames().size(), 3);
    QTRY_COMPARE(reached, 2);  // the sends are over before the session goes
  }

  // Sends asked from a window that closes meanwhile end with it: their callback never runs.
  void sendsEndWithTheirWindow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SiblingEndpoints to;
    to.paths = {dir.filePath(QStringLiteral("ordrelay"))};
    to.writeTimeoutMs = 200;
    SiblingStandIn sibling(to.paths[0]);
    QVERIFY(sibling.listening());
    bool called = false;
    auto *window = new QObject;
    // The last argument ties the send to the window. It is deleted before the event loop runs
    // again, so the send cannot have reported by then.
    SiblingSender::send(
        QByteArray("x"), to, [&called](int) { called = true; }, window);
    delete window;
    // Twice the write timeout, long enough for a late callback to show itself.
    QTest::qWait(400);
    QVERIFY(!called);
  }

  // The times: malformed texts are refused by the check; a good one is stored with a new stamp.
  // The reservation marks the order once however often it is reserved, and a cancel of an order
  // dispatched meanwhile changes nothing.
  void timesAndReservation() {
    DemoSession s;
    QVERIFY(s.ready());
    // Both texts already carry a reservation mark, one with a date in it. The reservation below
    // must replace such marks rather than put a second one in front.
    QVERIFY(seedOrder(s.tdb(), {{"f_s_pos_drv", "14:35)역삼동"}, {"f_etc", "(예약:07-15 14:35)문앞"}}));
    QVERIFY(!CheckHhMmText(QStringLiteral("24:75")).isEmpty());
    // The three other times are passed empty; the date goes to f_in_date along with the new time.
    QVERIFY(UpdateOrderTimes(env(s), 0, kOrder, QDate(2026, 12, 13),
                             {QStringLiteral("09:30"), QString(), QString(), QString()}));
    QCOMPARE(column(s.tdb(), "f_in_time").toString(), QStringLiteral("09:30"));
    QCOMPARE(column(s.tdb(), "f_in_date").toString(), QStringLiteral("2026-12-13"));
    QCOMPARE(column(s.tdb(), "f_last_time").toString(), Clock::timeText());

    // The result is the number of orders changed. The marks become "(예약:14:30)문앞" and "14:30)역삼동",
    // with nothing left of 14:35, and the status stays 05.
    QCOMPARE(ReserveOrder(env(s), subject(s), {QDate(2026, 12, 15), QStringLiteral("14:30"), QStringLiteral("30")}), 1);
    QCOMPARE(column(s.tdb(), "f_resv_time").toString(), QStringLiteral("14:30"));
    QCOMPARE(column(s.tdb(), "f_resv_date").toString(), QStringLiteral("2026-12-15"));
    QCOMPARE(column(s.tdb(), "f_status").toString(), QStringLiteral("05"));
    QCOMPARE(column(s.tdb(), "f_wait_text").toString(), QStringLiteral("예약"));
    QCOMPARE(column(s.tdb(), "f_list_order").toString(), QStringLiteral("5"));
    QCOMPARE(column(s.tdb(), "f_etc").toString(), QStringLiteral("(예약:14:30)문앞"));
    QCOMPARE(column(s.tdb(), "f_s_pos_drv").toString(), QStringLiteral("14:30)역삼동"));
    // Reserved again from a subject read anew: 15:00 takes the place of 14:30 in both texts.
    QCOMPARE(ReserveOrder(env(s), subject(s), {QDate(2026, 12, 15), QStringLiteral("15:00"), QString()}), 1);
    QCOMPARE(column(s.tdb(), "f_etc").toString(), QStringLiteral("(예약:15:00)문앞"));
    QCOMPARE(column(s.tdb(), "f_s_pos_drv").toString(), QStringLiteral("15:00)역삼동"));

    // The subject is taken while the order is still 05. The dispatch then changes only the status,
    // not the stamp, so it is the stored status that stops the cancel.
    const CommandSubject before = subject(s);
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_status = '01' WHERE f_no = ?"), {kOrder}));
    QCOMPARE(CancelReservation(env(s), before), 0);
    QCOMPARE(column(s.tdb(), "f_reserve").toString(), QStringLiteral("01"));
    QCOMPARE(column(s.tdb(), "f_etc").toString(), QStringLiteral("(예약:15:00)문앞"));
    // With the status back at 05 the same cancel goes through: it takes the marks out of both
    // texts and puts back the wait text 미배차.
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_status = '05' WHERE f_no = ?"), {kOrder}));
    QCOMPARE(CancelReservation(env(s), subject(s)), 1);
    QCOMPARE(column(s.tdb(), "f_reserve").toString(), QStringLiteral("00"));
    QCOMPARE(column(s.tdb(), "f_wait_text").toString(), QStringLiteral("미배차"));
    QCOMPARE(column(s.tdb(), "f_etc").toString(), QStringLiteral("문앞"));
    QCOMPARE(column(s.tdb(), "f_s_pos_drv").toString(), QStringLiteral("역삼동"));
  }

  // The time panel: a malformed time is refused with its message and nothing is written; a good
  // one is stored with a new stamp and the board reads the row again.
  void timePanel() {
    DemoSession s;
    QVERIFY(s.ready());
    // Status 02 is given both here and to subject(), since the panel's edits are checked for that
    // status: the third is open, the fourth is not.
    QVERIFY(seedOrder(s.tdb(), {{"f_status", "02"}, {"f_s_time", "08:20"}, {"f_p_time", "08:40"}}));
    OrderTimesPanel panel(nullptr);
    int redrawn = 0;
    panel.setOrder(env(s), subject(s, QStringLiteral("02")), [&redrawn] { ++redrawn; });
    // Loads the order's times into the edits; the checks and the typing below rely on this having
    // run after setOrder.
    panel.M_N_603Click();
    QCOMPARE(panel.FlatEdit_T[0]->text(), QStringLiteral("08:10"));
    QVERIFY(panel.FlatEdit_T[2]->isEnabled());
    QVERIFY(!panel.FlatEdit_T[3]->isEnabled());
    // "9:30" lacks its leading zero and "24:75" is out of range. The panel must show the very text
    // CheckHhMmText gives and leave both the time and the stamp as they were.
    for (const QString &bad : {QStringLiteral("9:30"), QStringLiteral("24:75")}) {
      panel.FlatEdit_T[0]->setText(bad);
      panel.XiButton2Click();
      QCOMPARE(s.prompts().shown.last().text, CheckHhMmText(bad));
      QCOMPARE(column(s.tdb(), "f_in_time").toString(), QStringLiteral("08:10"));
      QCOMPARE(column(s.tdb(), "f_last_time").toString(), QStringLiteral("09:00:00"));
    }
    QCOMPARE(redrawn, 0);
    panel.FlatEdit_T[0]->setText(QStringLiteral("09:30"));
    panel.XiButton2Click();
    QCOMPARE(column(s.tdb(), "f_in_time").toString(), QStringLiteral("09:30"));
    // Only the first edit was changed, so the stored 08:40 must come through the save untouched.
    QCOMPARE(column(s.tdb(), "f_p_time").toString(), QStringLiteral("08:40"));
    QCOMPARE(column(s.tdb(), "f_last_time").toString(), Clock::timeText());
    QCOMPARE(redrawn, 1);
  }

  // Each panel that writes closes by its cancel without writing: the times, the reservation and
  // the recurring registration (with the driver search it placed beside it).
  void panelsCloseWithoutWriting() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), {}));
    QVERIFY(SeedDriver(s.tdb(), 9501));
    // Registered before the click on Edit20, since that click is what brings up the driver search.
    RegisterDriverSearchFrame();
    QWidget board;
    board.resize(900, 600);
    OrderTimesPanel times(&board);
    ReservationPanel reservation(&board);
    CopyDefinePanel copy(&board);
    int redrawn = 0;
    // Each panel gets the same order and the same counter, so a single redraw request from any of
    // the three would show in the final check.
    for (OrderTimePanelBase *panel : std::initializer_list<OrderTimePanelBase *>{&times, &reservation, &copy})
      panel->setOrder(env(s), subject(s), [&redrawn] { ++redrawn; });
    times.M_N_603Click();
    // A valid time that OK would store, so the check for 08:10 at the end shows that cancel drops
    // it.
    times.FlatEdit_T[0]->setText(QStringLiteral("09:30"));
    reservation.M_N_501Click();
    copy.M_N_701Click();
    QTest::mouseClick(copy.Edit20, Qt::LeftButton);
    // Looked up from the board, because the search is placed beside the panel. The board is never
    // shown, so isHidden is asked here: isVisible would be false for its children in any case.
    auto *search = board.findChild<Tframe_Driver_Search *>();
    QVERIFY(search && !search->isHidden());
    for (OrderTimePanelBase *panel : std::initializer_list<OrderTimePanelBase *>{&times, &reservation, &copy}) {
      panel->show();
      QVERIFY2(ClippedCaptions(panel).isEmpty(), qPrintable(ClippedCaptions(panel).join(QStringLiteral("; "))));
      QVERIFY(panel->btnCancel);
      panel->btnCancel->click();
      QVERIFY(panel->isHidden());
    }
    // The search has no cancel of its own pressed here; it goes away with the registration panel.
    QVERIFY(search->isHidden());
    QCOMPARE(redrawn, 0);
    QCOMPARE(column(s.tdb(), "f_in_time").toString(), QStringLiteral("08:10"));
    QCOMPARE(column(s.tdb(), "f_reserve").toString(), QStringLiteral("00"));
    QCOMPARE(column(s.tdb(), "f_last_time").toString(), QStringLiteral("09:00:00"));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_copy_order")).toInt(), 0);
  }

  // Registering an order twice: the second is refused as registered already; the definition holds
  // the panel's choices.
  void registerTwice() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), {}));
    CopyDefinition d;
    // The week starts on Sunday: index 0 is Sunday and off, 1 to 5 are Monday to Friday and on, 6
    // is Saturday and off.
    d.weekdays = {false, true, true, true, true, true, false};
    d.dateTo = QDate(2026, 12, 31);
    d.copyTime = QStringLiteral("09:00");
    d.mode = 3;
    d.driverNo = 7001;
    // An empty text means registered; a refusal returns its message instead.
    QCOMPARE(RegisterCopyOrder(env(s), 0, kOrder, d), QString());
    // The joined text reads 01 (Monday), 00 (Sunday), 01 (in use), 03 (mode), 7001 (driver). Mode
    // 3 is stored as two digits.
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_monday_YN || f_sunday_YN || f_use_YN || f_mode || f_per_no"
                                        " FROM q_copy_order WHERE f_ord_no = ?"),
                         {kOrder})
                 .toString(),
             QStringLiteral("010001037001"));
    QCOMPARE(RegisterCopyOrder(env(s), 0, kOrder, d), QStringLiteral("정기배송 오더로 이미 등록되어 있습니다."));
    // No order has this number, so the refusal is a different message from the one for a repeated
    // registration, and the count below stays at one.
    QCOMPARE(RegisterCopyOrder(env(s), 0, kOrder + 1, d), ErrorMessage(9, false));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_copy_order")).toInt(), 1);
  }

  // The registration panel's driver: a click on his edits chooses "직권대기" and shows the driver
  // search beside the panel; "OK" waits for the pick, which fills the edits and is stored.
  void registrationPanelPicksTheFixedDriver() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), {}));
    QVERIFY(SeedDriver(s.tdb(), 9501));
    RegisterDriverSearchFrame();
    QWidget board;
    board.resize(900, 600);
    CopyDefinePanel panel(&board);
    // Moved away from the corner so that the search's place can be checked against it: (200, 100)
    // gives (180, 120), 20 to the left and 20 down.
    panel.move(200, 100);
    panel.setOrder(env(s), subject(s), {});
    panel.M_N_701Click();
    QVERIFY(panel.XiButton7->isEnabled());
    QTest::mouseClick(panel.Edit20, Qt::LeftButton);
    // Index 3 is the choice stored as f_mode "03" at the end. OK is closed from here until a
    // driver is picked, so this mode cannot be saved without one.
    QCOMPARE(panel.FlatComboBox11->currentIndex(), 3);
    QVERIFY(!panel.XiButton7->isEnabled());
    auto *search = board.findChild<Tframe_Driver_Search *>();
    QVERIFY(search && !search->isHidden());
    QCOMPARE(search->pos(), QPoint(180, 120));
    // Return in the edit runs the search; it must find exactly the one seeded driver, since Pick
    // takes a row of that result.
    search->FlatEdit14->setText(QStringLiteral("bgdriver"));
    QTest::keyClick(search->FlatEdit14, Qt::Key_Return);
    QCOMPARE(search->found().size(), 1);
    search->Pick(0);
    QVERIFY(search->isHidden());
    QCOMPARE(panel.Edit4->text(), QStringLiteral("9501"));
    QCOMPARE(panel.Edit20->text(), QStringLiteral("한기사"));
    QVERIFY(panel.XiButton7->isEnabled());
    // A second click reuses the one search.
    QTest::mouseClick(panel.Edit3, Qt::LeftButton);
    QCOMPARE(board.findChildren<Tframe_Driver_Search *>().size(), 1);
    search->Pick(0);
    // Only now is the definition written; picking the driver filled the edits and opened OK but
    // stored nothing that this test checks.
    panel.XiButton7->click();
    QCOMPARE(
        s.tdb()
            .scalar(QStringLiteral("SELECT f_mode || '/' || f_per_no FROM q_copy_order WHERE f_ord_no = ?"), {kOrder})
            .toString(),
        QStringLiteral("03/9501"));
  }

  // The picker cancels: the platform first; its refusal changes nothing; a cancel the engine
  // carried out is followed by the command's row with the status before; a withdrawal keeps the
  // order's state.
  void pickerCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("platform");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("shown");
    // With two expected rows the first is the engine's own and only counts towards the number; the
    // second is compared in full and must carry 01, the status before the cancel.
    QTest::newRow("cancel with fee") << "fee" << 0 << "05" << QStringList{"미배차|01", "강제취소|01"} << "";
    // A negative answer from the platform stops the command before any change: the status stays
    // 01, no history row is written and the refusal text is shown.
    QTest::newRow("cancel refused") << "fee" << -400 << "01" << QStringList{}
                                    << "강제취소를 할 수 없는 오더 입니다.\r\r-----------------------------------"
                                       "----------------------\r\r 관리자에게 문의해 주세요";
    QTest::newRow("abort") << "abort" << 0 << "05" << QStringList{"미배차|01", "강제종료|01"} << "";
    // A withdrawal leaves the order dispatched, so its status stays 01 and its single history row
    // is compared.
    QTest::newRow("withdraw") << "withdraw" << 0 << "01" << QStringList{"연동취소|01"} << "";
  }

  void pickerCommands() {
    QFETCH(QString, command);
    QFETCH(int, platform);
    QFETCH(QString, status);
    QFETCH(QStringList, rows);
    QFETCH(QString, shown);
    DemoSession s;
    QVERIFY(s.ready());
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    // The order is dispatched to a driver and known to the platform, so a change of status to 05
    // can only come from the command.
    QVERIFY(seedOrder(s.tdb(), {{"f_status", "01"}, {"f_drv_no", 7001}, {"f_wait_text", "배차"}}));
    QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_ord_state, f_process)"
                                        " VALUES (?, 'KM-1', 'wait', 1)"),
                         {kOrder}));
    // Both entry points give the row's answer, so the data need not say which of them a command
    // calls.
    link.setResult("OrderCancel", platform);
    link.setResult("OrderAbort", platform);
    // Questions the commands ask are answered with yes, so that each case gets as far as the
    // platform call.
    s.prompts().defaultAnswer = PromptAnswer::Yes;
    const CommandSubject subj = subject(s, QStringLiteral("01"));
    if (command == QLatin1String("withdraw"))
      nmOpenOrdCancelClick(env(s), subj, {});
    else
      PickerCancelClick(env(s), subj, {}, command == QLatin1String("fee"));
    // Checked in every case, the refused one included: a flag left set would keep the board marked
    // as busy.
    QVERIFY(!boardBusy);
    QCOMPARE(column(s.tdb(), "f_status").toString(), status);
    QStringList kinds;
    for (const QString &r : history(s.tdb())) kinds << r;
    // The engine's own row names the state it set; compare the kinds in order.
    QCOMPARE(kinds.size(), rows.size());
    // A lone row is compared too; only the first of several is passed over.
    for (int i = 0; i < rows.size(); ++i)
      if (i > 0 || rows.size() == 1) QCOMPARE(kinds[i], rows[i]);
    if (!shown.isEmpty()) QCOMPARE(s.prompts().shown.last().text, shown);
    // One call to the platform per command, also when it refuses: there is no second try.
    QCOMPARE(link.log().size(), 1);
  }
};

DRAV2_TEST_MAIN(TstDataPassAndTimes)
#include "tst_data_pass_and_times.moc"
