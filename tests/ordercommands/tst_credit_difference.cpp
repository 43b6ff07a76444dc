// The credit-difference adjustment on the database: the fare and the driver's extra move against
// the new difference in the table of the row's kind, thousands separators are taken, a text that
// is no number or a fare below zero is refused, a change made since the order was read wins, and
// an order published on the partner platform has its payment change queued and announced. The
// panel: it opens with the order's amounts, and Enter in the difference presses OK.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/orders/order_lock.h"
#include "core/system/run_time_libraries.h"
#include "ordercommands/board/cust_add_amt_panel.h"
#include "ordercommands/logic/board/board_command_registry.h"
#include "ordercommands/logic/board/cust_add_amt.h"
#include "ordercommands/registration.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_rows.h"
#include "support/demo_session.h"
#include "support/fake_library.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The seeding, the reads and the checks all go by this one number; adjust seeds it in either
// orders table.
constexpr int kOrder = 900201;
// Table names cannot be bound as SQL values, so the helpers put these into the statement text and
// bind only the order number and the amounts.
const char *kCurrent = "q_process_h";
const char *kOlder = "q_process_hx";

// A waiting order of 1001/100 paid on credit: charge 20,000, fare 18,000, driver's extra 15,000.
bool seedOrder(TestDatabase &tdb, const char *table, qint64 difference) {
  // The fare is 18,000 whatever difference is passed, so a result is worked out as fare plus old
  // difference minus new one. The stamp 09:00:00 is what a later change is measured against.
  return tdb.exec(
      QStringLiteral("INSERT INTO %1 (f_no, f_today_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm,"
                     " f_status, f_k_cd, f_payment, f_cust_tot_amt, f_cust_add_amt, f_tot_amt, f_DRV_add_amt,"
                     " f_last_time, f_in_date, f_in_time, f_list_order)"
                     " VALUES (?, 7, 1, '1001', '100', '번개퀵서비스', '00', '00', '02', 20000, ?, 18000,"
                     " 15000, '09:00:00', '2026-12-14', '08:50', '0')")
          .arg(QLatin1String(table)),
      {kOrder, difference});
}

// The order as the board re-reads it: every column and its platform order id.
QSqlRecord readOrder(TestDatabase &tdb, const char *table) {
  // KMC_ORDID is an empty text for an order without a platform row, so the column is there in
  // either case. A missing order gives an empty record.
  DbQuery q(tdb.db(), QStringLiteral("test"));
  QSqlRecord r;
  if (!q.exec(QStringLiteral("SELECT o.*, COALESCE((SELECT f_kmc_no FROM q_kmc_order k WHERE k.f_no = o.f_no), '')"
                             " AS KMC_ORDID FROM %1 o WHERE o.f_no = ?")
                  .arg(QLatin1String(table)),
              {kOrder}) ||
      !q.next())
    return r;
  return RecordFromRow(q.row());
}

// "fare/driver extra/difference" as stored.
QString amounts(TestDatabase &tdb, const char *table) {
  // A missing row gives an empty text, which matches no expected amounts, so a lost order cannot
  // pass as one with zero amounts.
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT f_tot_amt, f_DRV_add_amt, f_cust_add_amt FROM %1 WHERE f_no = ?")
                  .arg(QLatin1String(table)),
              {kOrder}) ||
      !q.next())
    return {};
  return QStringLiteral("%1/%2/%3")
      .arg(q.value(0).toLongLong())
      .arg(q.value(1).toLongLong())
      .arg(q.value(2).toLongLong());
}

// The pointers are borrowed from the session, so the environment must not outlive it. The time
// comes from Clock, the same source the expected stamp is taken from.
CommandEnv envOf(DemoSession &s) {
  CommandEnv e;
  e.db = &s.db();
  e.prompts = &s.prompts();
  e.now = [] { return Clock::now(); };
  return e;
}

// The subject is a snapshot: the order is read from the table here, and whatever is written to it
// afterwards is a change the command has not seen.
CommandSubject subjectOf(DemoSession &s, const char *table) {
  BoardRecord r(kBoardFirstChosenColumn);
  r[0] = kOrder;
  r[7] = QStringLiteral("1001");
  r[8] = QStringLiteral("100");
  r[kBoardFieldStatus] = QStringLiteral("00");
  // The names are compared by content. adjust passes a pointer into its own byte array, so
  // comparing the pointers with kOlder would never match.
  r[kBoardColSource] = QLatin1String(table) == QLatin1String(kOlder) ? 1 : 0;
  BoardCommandRows rows;
  rows.rows = {r};
  rows.focusedRow = 0;
  rows.focusedOrder = readOrder(s.tdb(), table);
  return BoardCommandRegistry::subjectOf(rows, BoardCommandSessionOfApp());
}

}  // namespace

// adjust calls the update directly, one data row per case and each with its own session;
// panelEnterPressesOk goes through the widget to the same stored amounts.
class TstCreditDifference : public QObject {
  Q_OBJECT

 private slots:
  void adjust_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("before");  // the order's difference
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("platformId");  // the order's partner-platform id
    QTest::addColumn<bool>("changedMeanwhile");
    // The enum is carried as its int value, and adjust casts the returned result the same way
    // before comparing.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored");  // fare/driver extra/difference afterwards
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("sent");  // a payment change queued and announced
    using R = CustAddAmtResult;
    const QString bad = QStringLiteral("가중요금의 값이 적절치 않습니다.");
    // The amounts of an order seeded with a difference of 2,000 and left alone; it fits only rows
    // whose "before" is 2000.
    const QString kept = QStringLiteral("18000/15000/2000");
    // Giving up a difference of 2,000 puts it back on both amounts: 18,000 + 2,000 = 20,000 and
    // 15,000 + 2,000 = 17,000.
    QTest::newRow("2,000 to 0") << kCurrent << 2000 << "0"
                                << "" << false << int(R::Applied) << "20000/17000/0"
                                << "" << false;
    // The blanks around the number and the comma are dropped, leaving 1500: 18,000 - 1,500 =
    // 16,500 and 15,000 - 1,500 = 13,500.
    QTest::newRow("separator taken") << kCurrent << 0 << " 1,500 "
                                     << "" << false << int(R::Applied) << "16500/13500/1500"
                                     << "" << false;
    // A difference below zero is accepted and raises both amounts: 18,000 + 1,000 and 15,000 +
    // 1,000.
    QTest::newRow("negative difference") << kCurrent << 0 << "-1,000"
                                         << "" << false << int(R::Applied) << "19000/16000/-1000"
                                         << "" << false;
    // Only the change from 2,000 to 3,000 counts, so both amounts fall by 1,000, here in the older
    // orders' table.
    QTest::newRow("older order") << kOlder << 2000 << "3,000"
                                 << "" << false << int(R::Applied) << "17000/14000/3000"
                                 << "" << false;
    // The text is compared as a number, so "2,000" equals the stored 2000: no message, no new
    // stamp.
    QTest::newRow("same difference") << kCurrent << 2000 << "2,000"
                                     << "" << false << int(R::Unchanged) << kept << "" << false;
    // A digit followed by a letter is refused as a whole, not read as 1.
    QTest::newRow("letters") << kCurrent << 2000 << "1천"
                             << "" << false << int(R::BadValue) << kept << bad << false;
    QTest::newRow("empty") << kCurrent << 2000 << " "
                           << "" << false << int(R::BadValue) << kept << bad << false;
    // 18,000 + 2,000 - 20,001 = -1, one below the limit. The order has a platform id, so the row
    // also shows that a refusal queues nothing.
    QTest::newRow("fare below zero") << kCurrent << 2000 << "20,001"
                                     << "KM-20261214" << false << int(R::BadValue) << kept << bad << false;
    // Exactly zero is still allowed for the fare. The limit is not applied to the driver's extra,
    // which goes to 15,000 + 2,000 - 20,000 = -3,000.
    QTest::newRow("fare down to zero") << kCurrent << 2000 << "20,000"
                                       << "" << false << int(R::Applied) << "0/-3000/20000"
                                       << "" << false;
    // This row has to use the current table, because the change made in between is written to
    // q_process_h by name. Its platform id shows that a stale update announces nothing.
    QTest::newRow("changed meanwhile") << kCurrent << 2000 << "0"
                                       << "KM-20261214" << true << int(R::Stale) << "18000/15000/2000"
                                       << ErrorMessage(4, false) << false;
    QTest::newRow("published") << kCurrent << 2000 << "0"
                               << "KM-20261214" << false << int(R::Applied) << "20000/17000/0"
                               << "" << true;
    // An id of five characters does not count as published: the amounts change, but nothing is
    // queued or announced.
    QTest::newRow("platform id of 5") << kCurrent << 2000 << "0"
                                      << "KM123" << false << int(R::Applied) << "20000/17000/0"
                                      << "" << false;
  }
  void adjust() {
    QFETCH(QString, table);
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(QString, platformId);
    QFETCH(bool, changedMeanwhile);
    QFETCH(int, result);
    QFETCH(QString, stored);
    QFETCH(QString, told);
    QFETCH(bool, sent);
    DemoSession s;
    QVERIFY(s.ready());
    // Stands in for the open-order library during this row; its log is checked at the end, so a
    // row that sends nothing must leave it empty.
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    // Kept in a variable because the helpers take a plain pointer into it; the bytes must live
    // until the last use.
    const QByteArray t = table.toLatin1();
    QVERIFY(seedOrder(s.tdb(), t.constData(), before));
    if (!platformId.isEmpty())
      QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_ord_state, f_process)"
                                          " VALUES (?, ?, 'wait', 1)"),
                           {kOrder, platformId}));
    // Read before the change below, so that for the stale row the subject still holds 09:00:00
    // while the table has 09:10:00.
    const CommandSubject read = subjectOf(s, t.constData());
    QCOMPARE(CustAddAmtText(read), QLocale(QLocale::English).toString(before));
    // Only the stamp is moved and the amounts stay as read, so the Stale result comes from the
    // stamp alone.
    if (changedMeanwhile)
      QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_last_time = '09:10:00' WHERE f_no = ?"), {kOrder}));

    QCOMPARE(int(UpdateCustAddAmt(envOf(s), read, typed)), result);
    QCOMPARE(amounts(s.tdb(), t.constData()), stored);
    QCOMPARE(s.prompts().shown.isEmpty() ? QString() : s.prompts().shown.last().text, told);
    // Only an applied change takes the clock's time. A refused or unchanged order keeps 09:00:00,
    // and the stale one keeps the other change's 09:10:00.
    const bool applied = result == int(CustAddAmtResult::Applied);
    const QVariant stamp =
        s.tdb().scalar(QStringLiteral("SELECT f_last_time FROM %1 WHERE f_no = ?").arg(table), {kOrder});
    QCOMPARE(stamp.toString(), applied ? Clock::now().toString(QStringLiteral("hh:mm:ss"))
                                       : QString(changedMeanwhile ? "09:10:00" : "09:00:00"));
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM q_kmc_modify WHERE f_no = ? AND f_kmc_no = ?"
                                        " AND f_payment = 1"),
                         {kOrder, platformId})
                 .toInt(),
             sent ? 1 : 0);
    // The count above looks for the exact row; this one counts the whole table, so a row queued
    // under another order or id would show.
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_kmc_modify")).toInt(), sent ? 1 : 0);
    QCOMPARE(link.log(), sent ? QStringList{QStringLiteral("OrderModify|%1").arg(kOrder)} : QStringList());
  }

  // The panel opens with the order's amounts; Enter in the difference applies it and closes the
  // panel, and the board is asked to read the row again.
  void panelEnterPressesOk() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), kCurrent, 2000));
    CustAddAmtPanel panel(nullptr);
    int reread = 0;
    // The callback is the request to read the row again; counting it tells a refused Enter (0)
    // from an applied one (1).
    panel.mnCustAddAmtClick(envOf(s), subjectOf(s, kCurrent), [&reread] { ++reread; });
    panel.show();
    QCOMPARE(panel.edCust_Add_Amt->text(), QStringLiteral("20,000"));
    QCOMPARE(panel.ComboBox3->currentText(), QStringLiteral("2,000"));
    // The length of the list before typing, compared again at the end: an editable QComboBox by
    // default adds the typed text to its list on Enter.
    QCOMPARE(panel.ComboBox3->count(), 11);
    panel.ComboBox3->setCurrentText(QStringLiteral("abc"));
    QTest::keyClick(panel.ComboBox3, Qt::Key_Return);
    QVERIFY(panel.isVisible());  // refused: the panel stays for another value
    QCOMPARE(reread, 0);
    // From 2,000 to 0, as in the first row of adjust, so the stored amounts must be 20000/17000/0.
    panel.ComboBox3->setCurrentText(QStringLiteral("0"));
    QTest::keyClick(panel.ComboBox3, Qt::Key_Return);
    QVERIFY(!panel.isVisible());
    QCOMPARE(reread, 1);
    QCOMPARE(amounts(s.tdb(), kCurrent), QStringLiteral("20000/17000/0"));
    QCOMPARE(panel.ComboBox3->count(), 11);  // Enter added nothing to the list
  }
};

DRAV2_TEST_MAIN(TstCreditDifference)
#include "tst_credit_difference.moc"
