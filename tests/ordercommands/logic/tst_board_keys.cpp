// The board's keys (the command each runs on the focused order as re-read) and the order-memo
// mark of F6.
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "ordercommands/logic/board/board_keys.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Checks which command a key leads to, and separately what the memo-mark command does to the
// database. The first part needs no widget or database: BoardKeyCommand gets the key, the order's
// status, its intake company and the settings, and answers with a command name or an empty string.
// The second part calls ToggleOrderMemoMark, the name F6 leads to, on a fresh test database and
// reads the tables back.
class TstBoardKeys : public QObject {
  Q_OBJECT
 private slots:
  // An empty command means the key runs nothing for that order.
  void keyCommand_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("intake");
    QTest::addColumn<QString>("command");
    // Space and F4 are given different statuses and expect the same command.
    QTest::newRow("space: a new order") << int(Qt::Key_Space) << "03"
                                        << "1001"
                                        << "AdvGlassButton2";
    QTest::newRow("F4: a new order") << int(Qt::Key_F4) << "00"
                                     << "1001"
                                     << "AdvGlassButton2";
    QTest::newRow("F2: drivers nearby") << int(Qt::Key_F2) << "05"
                                        << "1001"
                                        << "M_N_103";
    // F3 needs an order with status 01 or 06; with 05 it runs nothing.
    QTest::newRow("F3 dispatched") << int(Qt::Key_F3) << "01"
                                   << "1001"
                                   << "M_N_201";
    QTest::newRow("F3 on the way") << int(Qt::Key_F3) << "06"
                                   << "1001"
                                   << "M_N_201";
    QTest::newRow("F3 not dispatched") << int(Qt::Key_F3) << "05"
                                       << "1001"
                                       << "";
    // The blanks around 05 are deliberate: the status must be trimmed before it is compared.
    QTest::newRow("F5 waiting") << int(Qt::Key_F5) << " 05 "
                                << "1001"
                                << "M_N_101";
    QTest::newRow("F5 dispatched") << int(Qt::Key_F5) << "01"
                                   << "1001"
                                   << "";
    // The intake company equals the memoMarkCompany set in keyCommand(); the next row differs only
    // in that company and gets nothing.
    QTest::newRow("F6 the memo-mark company") << int(Qt::Key_F6) << "03"
                                              << "2001"
                                              << "ToggleOrderMemoMark";
    QTest::newRow("F6 another company") << int(Qt::Key_F6) << "03"
                                        << "1001"
                                        << "";
    QTest::newRow("F8 waiting board") << int(Qt::Key_F8) << "03"
                                      << "1001"
                                      << "FlatButton19";
    QTest::newRow("F10 data pass") << int(Qt::Key_F10) << "03"
                                   << "1001"
                                   << "N2";
    QTest::newRow("other keys") << int(Qt::Key_F7) << "03"
                                << "1001"
                                << "";
  }
  void keyCommand() {
    QFETCH(int, key);
    QFETCH(QString, status);
    QFETCH(QString, intake);
    QFETCH(QString, command);
    BoardKeySettings settings;
    settings.memoMarkCompany = QStringLiteral("2001");
    QCOMPARE(BoardKeyCommand(key, status, intake, settings), command);
    // Whether a key belongs to the board depends on the key alone: F3 on status 05 has no command
    // and still counts as a board key.
    QCOMPARE(IsBoardKey(key), key != Qt::Key_F7);
    // Without a memo-mark company F6 keeps its default handling.
    if (key == Qt::Key_F6) QCOMPARE(BoardKeyCommand(key, status, intake, {}), QString());
  }

  // "M /" in front of the memo unless it is there, in the table of the row's kind, stamped.
  void memoMark_data() {
    QTest::addColumn<QString>("memo");  // "<null>" for NULL
    QTest::addColumn<QString>("marked");
    // A memo that already starts with the mark stays as it is: the command neither doubles the
    // mark nor takes it off, whatever its name suggests.
    QTest::newRow("marked already") << "M /abc"
                                    << "M /abc";
    QTest::newRow("empty") << ""
                           << "M /";
    // NULL must end up like an empty memo, not stay NULL as it would if SQL joined the mark to it.
    QTest::newRow("null") << "<null>"
                          << "M /";
    QTest::newRow("text") << "abc"
                          << "M /abc";
  }
  void memoMark() {
    QFETCH(QString, memo);
    QFETCH(QString, marked);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The same order number goes into both tables, so a change made in the wrong one is caught by
    // the last check. The "<null>" marker is bound as an empty QVariant, which is stored as NULL.
    for (const char *table : {"q_process_h", "q_process_hx"})
      QVERIFY(
          tdb.exec(QStringLiteral("INSERT INTO %1 (f_no, f_icom_no, f_icoms_no, f_status, f_order_memo, f_last_time)"
                                  " VALUES (600001, '1001', '100', '03', ?, '09:00:00')")
                       .arg(QLatin1String(table)),
                   {memo == QLatin1String("<null>") ? QVariant() : QVariant(memo)}));
    CommandEnv env;
    env.db = &tdb.db();
    env.now = [] { return QDateTime(QDate(2026, 12, 16), QTime(15, 1, 2)); };
    CommandSubject s;
    BoardRecord row(40);
    row[0] = 600001;
    // This slot sends the update to q_process_hx instead of q_process_h.
    row[31] = 1;  // shown from the older orders
    s.rows = {row};
    // The focused order carries only its number, so the old memo has to come from the table.
    s.focusedOrder = RecordFromRow({{QStringLiteral("f_no"), 600001}});
    const CommandOutcome o = ToggleOrderMemoMark(env, s);
    QCOMPARE(o.kind, CommandOutcome::Done);
    QVERIFY(o.refreshRow);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COALESCE(f_order_memo, '') FROM q_process_hx WHERE f_no = 600001"))
                 .toString(),
             marked);
    // The stamp moves from 09:00:00 to the fixed clock's time, also in the row where the memo was
    // marked already.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_last_time FROM q_process_hx WHERE f_no = 600001")).toString(),
             QStringLiteral("15:01:02"));
    // The other table must keep its memo. COALESCE turns NULL back into the marker, so the result
    // can be compared with the test data directly and NULL stays distinct from an empty memo.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COALESCE(f_order_memo, '<null>') FROM q_process_h WHERE f_no = 600001"))
                 .toString(),
             memo);
  }
};

DRAV2_TEST_MAIN(TstBoardKeys)
#include "tst_board_keys.moc"
