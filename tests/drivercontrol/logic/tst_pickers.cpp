// The partner platform's pickers: the vehicle check before a forced dispatch, what a refused
// dispatch tells, the picker's latest platform orders with their names, and the bad-picker block
// list: its status by the database's day, the save with its one history line, a refused save that
// leaves no history, and the removal.
#include "core/clock.h"
#include "core/db/query.h"
#include "drivercontrol/logic/pickers.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const QString kAsk = QStringLiteral("ask");

// Builds the text that the vehicle checks must match letter for letter, including the \r breaks.
// Both names go into one arg call, so they are filled in a single pass, and an empty name leaves
// "()" in the text, as the rows for an unnamed order or picker vehicle expect.
QString question(const QString &orderName, const QString &pickerName) {
  return QStringLiteral("오더 배송수단 (%1)\r픽커기사 운송수단 (%2) 이 맞지 않습니다.\r무시하고 진행 하시겠습니까?")
      .arg(orderName, pickerName);
}

// Returns a complete save of a new block for picker P100, of which only the type varies. Tests
// change single fields on their own copy, so a check on picker, company or user text can rely on
// the values set here.
PickerBlockSave newBlock(int type) {
  PickerBlockSave s;
  s.isNew = true;
  s.pickerId = QStringLiteral("P100");
  s.pickerName = QStringLiteral("나픽커");
  s.pickerTel = QStringLiteral("010-1111-2222");
  s.blockType = type;
  s.start = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
  s.end = QDateTime(QDate(2026, 12, 21), QTime(9, 0));
  // The text holds no number; saveAndRemove expects the limit 10 from it.
  s.limit = BlockLimitOf(QStringLiteral("x"));
  s.memo = QStringLiteral("지연 반복");
  s.grpNo = 1;
  s.comNo = QStringLiteral("1001");
  s.comsNo = QStringLiteral("100");
  s.userId = QStringLiteral("bgadmin");
  s.userName = QStringLiteral("관리자");
  s.comName = QStringLiteral("번개퀵서비스");
  // The save takes its time from the caller and not from the clock, which lets a test place
  // several saves one after the other.
  s.now = QDateTime(QDate(2026, 12, 14), QTime(9, 0, 5, 250));
  return s;
}

// Meant for COUNT(*) and integer columns of a single row: QVariant::toInt turns NULL and text that
// is no number into 0.
int count(TestDatabase &tdb, const QString &sql) { return tdb.scalar(sql).toInt(); }

}  // namespace

// QtTest runs each private slot as a test, except the _data slot, which feeds the slot of the same
// name. Each test that needs a database opens its own TestDatabase, because some of them rename a
// column or add a constraint that would break the others.
class TstPickers : public QObject {
  Q_OBJECT

 private slots:
  // One row is one run of vehicleCheck. The column names and types must agree with its QFETCH
  // lines, and the values of a row follow the order of the columns. The rows on boxes carry permit
  // "02" and the rows on the permit carry no boxes, so that one rule decides at a time.
  void vehicleCheck_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("boxCount");
    QTest::addColumn<QString>("permit");
    QTest::addColumn<QString>("vehicle");
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QString>("expected");  // empty: no question
    QTest::newRow("box 01 x2 needs no rack") << "00"
                                             << "00"
                                             << "01" << 2 << "02"
                                             << "damas"
                                             << ""
                                             << "";
    // Three boxes of kind 01 bring the question where two did not. The rack text "none" counts as
    // no rack, just as the empty text does in the rows below.
    QTest::newRow("box 01 x3 needs a rack") << "00"
                                            << "00"
                                            << "01" << 3 << "02"
                                            << "motorcycle"
                                            << "none" << question("짐받이", "오토바이");
    QTest::newRow("box 01 x3 with rack") << "00"
                                         << "00"
                                         << "01" << 3 << "02"
                                         << "motorcycle"
                                         << "jimbaji"
                                         << "";
    // For box 03 two pieces are already enough, and a "ton" vehicle is asked for the rack as well:
    // the box rule looks at the rack and does not let the larger vehicle pass.
    QTest::newRow("box 03 x2 needs a rack") << "00"
                                            << "00"
                                            << "03" << 2 << "02"
                                            << "ton"
                                            << "" << question("짐받이", "1톤");
    // Differs from the next row in the permit alone: "00" asks for a motorcycle, "02" lets the
    // same passenger car through.
    QTest::newRow("permit motorcycle") << "00"
                                       << "00"
                                       << "00" << 0 << "00"
                                       << "passenger_car"
                                       << "" << question("오토바이", "승용차");
    QTest::newRow("permit 02 any vehicle") << "00"
                                           << "00"
                                           << "00" << 0 << "02"
                                           << "passenger_car"
                                           << ""
                                           << "";
    // Car "01" asks for the rack by itself; the order has no boxes at all.
    QTest::newRow("jimbari order") << "01"
                                   << "00"
                                   << "00" << 0 << "02"
                                   << "motorcycle"
                                   << "" << question("짐받이", "오토바이");
    // Car "02" with code "00" is a 다마스, as the last row's question shows. A larger vehicle may
    // take the order, so the match is not one of equal names.
    QTest::newRow("damas order, ton picker") << "02"
                                             << "00"
                                             << "" << 0 << ""
                                             << "ton"
                                             << ""
                                             << "";
    // From here the code within car "02" decides: "01" is a 라보 and "02" is 화물, and a damas is too
    // small for both.
    QTest::newRow("rabo order, damas picker") << "02"
                                              << "01"
                                              << "" << 0 << ""
                                              << "damas"
                                              << "" << question("라보", "다마스");
    QTest::newRow("ton order, damas picker") << "02"
                                             << "02"
                                             << "" << 0 << ""
                                             << "damas"
                                             << "" << question("화물", "다마스");
    QTest::newRow("truck 00, ton picker") << "06"
                                          << "00"
                                          << "" << 0 << ""
                                          << "ton"
                                          << ""
                                          << "";
    // Code "09" has no name, so the question shows empty brackets for the order and comes even for
    // the "ton" picker who passes the other orders of car "02".
    QTest::newRow("car code 09 always asks") << "02"
                                             << "09"
                                             << "" << 0 << ""
                                             << "ton"
                                             << "" << question("", "1톤");
    // "bus" is a vehicle without a name. It is asked about and not let through, with the second
    // brackets empty.
    QTest::newRow("unknown picker vehicle") << "02"
                                            << "00"
                                            << "" << 0 << ""
                                            << "bus"
                                            << "" << question("다마스", "");
  }
  void vehicleCheck() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, box);
    QFETCH(int, boxCount);
    QFETCH(QString, permit);
    QFETCH(QString, vehicle);
    QFETCH(QString, rack);
    QFETCH(QString, expected);
    // The braces fill the order's fields by position. Four of the five are strings, so a swapped
    // pair would still compile and only show up as a wrong question.
    QCOMPARE(PickerVehicleQuestion({car, carCode, box, boxCount, permit}, vehicle, rack), expected);
  }

  // The check on the stored order: the answer decides; no question means go on; a database error
  // is negative.
  void vehicleCheckOnTheOrder() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The same values as the row "box 01 x3 needs a rack", now read from the table by the order
    // number.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_car, f_car_code, f_box, f_box_count,"
                                " f_pda_order_permit) VALUES (900001, '00', '00', '01', 3, '02')")));
    QStringList asked;
    // Makes a callback that notes the question and gives a fixed answer. The list is held by
    // reference and must outlive the callback; the answer is copied, since the parameter is gone
    // once the outer call returns.
    const auto answer = [&asked](bool yes) {
      return [&asked, yes](const QString &q) {
        asked << q;
        return yes;
      };
    };
    // The same order and picker twice: a "no" gives 0 and a "yes" gives 1, so the caller may go on
    // only with a positive result.
    QCOMPARE(CheckPickerVehicle(tdb.db(), 900001, QStringLiteral("motorcycle"), QString(), answer(false)), 0);
    QCOMPARE(CheckPickerVehicle(tdb.db(), 900001, QStringLiteral("motorcycle"), QString(), answer(true)), 1);
    QCOMPARE(asked, QStringList({question("짐받이", "오토바이"), question("짐받이", "오토바이")}));
    // With the rack there is nothing to ask. The callback would answer "no" and lead to 0, so the
    // 1 shows that the answer played no part.
    QCOMPARE(
        CheckPickerVehicle(tdb.db(), 900001, QStringLiteral("motorcycle"), QStringLiteral("jimbaji"), answer(false)),
        1);
    // Renaming a column makes the read of the order fail. This has to stay the last step, because
    // the table no longer fits the check afterwards. The callback would say "yes", yet the error
    // must not turn into consent.
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_process_h RENAME COLUMN f_box_count TO f_box_count_x")));
    QVERIFY(CheckPickerVehicle(tdb.db(), 900001, QStringLiteral("motorcycle"), QString(), answer(true)) < 0);
  }

  // The first argument is the outcome and picks the text: 1 is success and gives an empty text, 3
  // and 0 give fixed texts, and 2 shows the code and the message. With 3 the passed code "9" and
  // message "x" do not appear.
  void dispatchFailures() {
    const QString head = QStringLiteral("직권배차에 실패하였습니다\r\r");
    QCOMPARE(PickerDispatchFailure(1, QString(), QString()), QString());
    QCOMPARE(PickerDispatchFailure(3, QStringLiteral("9"), QStringLiteral("x")),
             head + QStringLiteral("오더배송수단과 픽커기사 배송수단이 상이합니다."));
    // The code here is a single blank, and neither it nor the message "x" reaches the text.
    QCOMPARE(PickerDispatchFailure(0, QStringLiteral(" "), QStringLiteral("x")),
             head + QStringLiteral("오더 또는 기사ID를 확인해 주세요"));
    // Code 171003 has a text of its own that replaces the passed message "x", with a blank after
    // the colon. Code 500 has none, so the passed message follows the colon directly.
    QCOMPARE(PickerDispatchFailure(2, QStringLiteral("171003"), QStringLiteral("x")),
             head + QStringLiteral("오류코드:171003\r오류메세지: 의뢰지 전화번호가 없습니다"));
    QCOMPARE(PickerDispatchFailure(2, QStringLiteral("500"), QStringLiteral("배차불가")),
             head + QStringLiteral("오류코드:500\r오류메세지:배차불가"));
  }

  // Six platform orders of the picker: the five of the highest numbers, newest entry date first,
  // with the vehicle, payment and amount names; another picker's order stays out.
  void pickerOrdersAreTheLatestFive() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Order 800001 gets 2026-12-19 and 800007 gets 2026-12-13. P100 owns 800001 to 800006: the
    // five highest numbers are 800002 to 800006, while the five latest dates would be 800001 to
    // 800005.
    for (int i = 1; i <= 7; ++i) {
      const int no = 800000 + i;
      // Entry dates run against the numbers, so that "latest" by number differs from by date.
      QVERIFY(
          tdb.exec(QStringLiteral("INSERT INTO q_process_hx (f_no, f_in_date, f_car, f_car_code, f_payment, f_tot_amt,"
                                  " f_icom_nm) VALUES (?, ?, '02', '01', '01', 12000, '번개')"),
                   {no, QStringLiteral("2026-12-%1").arg(20 - i, 2, 10, QLatin1Char('0'))}));
      // The other picker gets the highest number on purpose. Were the five taken before the picker
      // is matched, 800007 would use up a place and only four rows would remain.
      QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_picker_id) VALUES (?, ?)"),
                       {no, i == 7 ? QStringLiteral("OTHER") : QStringLiteral("P100")}));
    }
    const PickerOrders read = ReadPickerOrders(tdb.db(), QStringLiteral("P100"));
    QVERIFY(read.ok);
    QStringList numbers;
    for (const QStringList &r : read.rows) numbers << r.value(0);
    // Sorted by entry date, 800002 (12-18) comes first and 800006 (12-14) last, which is the
    // rising order of the numbers.
    QCOMPARE(numbers, QStringList({"800002", "800003", "800004", "800005", "800006"}));
    // A row must be as wide as the captions, since both are matched by position. The checks below
    // use fixed positions and must move along when a column is added before them.
    QCOMPARE(read.rows[0].size(), PickerOrderCaptions().size());
    QCOMPARE(read.rows[0].value(8), QStringLiteral("라보"));
    QCOMPARE(read.rows[0].value(12), QStringLiteral("신용"));
    QCOMPARE(read.rows[0].value(13), QStringLiteral("12,000"));
  }

  // The status by the database's calendar day: a period ending today still blocks, one that ended
  // yesterday does not; a count block blocks once the count reaches its limit; a permanent one
  // always blocks.
  void blockStatus() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // All dates hang on the database's own time, so the result does not depend on the day of the
    // run. A ends today at 00:00, which has passed by the hour but not by the day; B ends one
    // second earlier and so belongs to yesterday. C stands at 10 of 10, D at 9 of 10, and F starts
    // only tomorrow.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_kmc_picker_block (pickerid, pickername, blocktype, startdate, enddate, blocklimit, blockcount)"
        " VALUES ('A', '가', 1, localtimestamp - interval '3 days', date_trunc('day', localtimestamp), 10, 0),"
        " ('B', '나', 1, localtimestamp - interval '3 days', date_trunc('day', localtimestamp) - interval '1 second', "
        "10, 0),"
        " ('C', '다', 2, NULL, NULL, 10, 10), ('D', '라', 2, NULL, NULL, 10, 9), ('E', '마', 3, NULL, NULL, 10, 0),"
        " ('F', '바', 1, localtimestamp + interval '1 day', localtimestamp + interval '2 days', 10, 0)")));
    const PickerBlocks blocks = ReadPickerBlocks(tdb.db());
    QVERIFY(blocks.ok);
    QStringList shown;
    // Picker and status are joined into one text, so a single comparison covers the order of the
    // rows too and a failure names the picker.
    for (const PickerBlockRow &r : blocks.rows) shown << r.pickerId + QLatin1Char('=') + r.blockStatus;
    QCOMPARE(shown, QStringList({"A=차단", "B=해제", "C=차단", "D=해제", "E=차단", "F=해제"}));
  }

  // A new period block and its one history line; a change of a count block without the reset keeps
  // the count, with it the count is 0; a permanent block writes no line; the removal logs one.
  void saveAndRemove() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const PickerBlockSave period = newBlock(kBlockPeriod);
    QCOMPARE(period.limit, 10);
    QVERIFY(SavePickerBlock(tdb.db(), period).applied());
    // The period shows its days without the hours. The query has no order and works because this
    // is the only line so far.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT logmemo FROM q_kmc_picker_block_history")).toString(),
             QStringLiteral("신규등록-기간:2026-12-14~2026-12-21 / 번개퀵서비스-관리자"));
    // Two answers are kept apart: the flag tells whether the read worked, the returned value
    // whether there is a block. Only both together allow the access below.
    bool read = false;
    const auto row = ReadPickerBlock(tdb.db(), QStringLiteral("P100"), &read);
    QVERIFY(read && row);
    QCOMPARE(row->blockLimit, 10);
    QCOMPARE(row->blockCount, 0);
    QCOMPARE(row->comName, QStringLiteral("번개퀵서비스"));

    // The count is set past the save, to a value other than 0, so that keeping it and resetting it
    // can be told apart.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_kmc_picker_block SET blockcount = 4")));
    PickerBlockSave change = newBlock(kBlockCount);
    // A change needs the flag off and the number of the stored row; the picker's ID stays the same
    // as in the first save.
    change.isNew = false;
    change.seq = row->seq;
    change.limit = 5;
    // The newest history line is found by its date below, so each write gets a time one minute
    // after the previous one.
    change.now = change.now.addSecs(60);
    QVERIFY(SavePickerBlock(tdb.db(), change).applied());
    QCOMPARE(count(tdb, QStringLiteral("SELECT blockcount FROM q_kmc_picker_block")), 4);
    change.resetCount = true;
    change.now = change.now.addSecs(60);
    QVERIFY(SavePickerBlock(tdb.db(), change).applied());
    QCOMPARE(count(tdb, QStringLiteral("SELECT blockcount FROM q_kmc_picker_block")), 0);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT logmemo FROM q_kmc_picker_block_history ORDER BY logdate DESC LIMIT 1"))
                 .toString(),
             QStringLiteral("수정-횟수:5회 까지 / 번개퀵서비스-관리자"));

    // The copy keeps the row number, the limit and the reset flag of the last change; only the
    // type and the time are new.
    PickerBlockSave permanent = change;
    permanent.blockType = kBlockForever;
    permanent.now = permanent.now.addSecs(60);
    QVERIFY(SavePickerBlock(tdb.db(), permanent).applied());
    // Three lines: the new block and the two count changes. The block type is checked as well, to
    // show that the permanent save did reach the table although it left no line.
    QCOMPARE(count(tdb, QStringLiteral("SELECT COUNT(*) FROM q_kmc_picker_block_history")), 3);
    QCOMPARE(count(tdb, QStringLiteral("SELECT blocktype FROM q_kmc_picker_block")), 3);

    QVERIFY(RemovePickerBlock(tdb.db(), row->seq, QStringLiteral("P100"), QStringLiteral("번개퀵서비스"),
                              QStringLiteral("관리자"), permanent.now.addSecs(60))
                .applied());
    QCOMPARE(count(tdb, QStringLiteral("SELECT COUNT(*) FROM q_kmc_picker_block")), 0);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT logmemo FROM q_kmc_picker_block_history ORDER BY logdate DESC LIMIT 1"))
                 .toString(),
             QStringLiteral("차단삭제:번개퀵서비스-관리자"));
    // The history outlives the block: its row is gone, yet the picker's four lines can still be
    // read, the three from before plus the removal, with the newest first.
    const PickerLog log = ReadPickerLog(tdb.db(), QStringLiteral("P100"));
    QVERIFY(log.ok);
    QCOMPARE(log.lines.size(), 4);
    QCOMPARE(log.lines[0].memo, QStringLiteral("차단삭제:번개퀵서비스-관리자"));
  }

  // A refused insert stores neither the block nor its history; an update of a row removed meanwhile
  // stores no history either.
  void failedSaveLeavesNoHistory() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The constraint lets the database itself refuse P100, so the insert fails inside the save and
    // not in a check ahead of it.
    QVERIFY(
        tdb.exec(QStringLiteral("ALTER TABLE q_kmc_picker_block ADD CONSTRAINT no_p100 CHECK (pickerid <> 'P100')")));
    const WriteResult refused = SavePickerBlock(tdb.db(), newBlock(kBlockPeriod));
    QVERIFY(!refused.applied());
    QCOMPARE(count(tdb, QStringLiteral("SELECT COUNT(*) FROM q_kmc_picker_block_history")), 0);
    PickerBlockSave gone = newBlock(kBlockPeriod);
    gone.isNew = false;
    // The table is empty after the refused insert, so no row has this number. The update is a
    // valid statement that changes nothing, and that must count as not applied.
    gone.seq = 4711;
    QVERIFY(!SavePickerBlock(tdb.db(), gone).applied());
    QCOMPARE(count(tdb, QStringLiteral("SELECT COUNT(*) FROM q_kmc_picker_block_history")), 0);
    // The removal follows the same rule: without a row to delete there is no line in the history.
    QVERIFY(!RemovePickerBlock(tdb.db(), 4711, QStringLiteral("P100"), QString(), QString(), gone.now).applied());
    QCOMPARE(count(tdb, QStringLiteral("SELECT COUNT(*) FROM q_kmc_picker_block_history")), 0);
  }
};

// Supplies the program's main for this test class. The moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file and not in a header.
DRAV2_TEST_GUILESS_MAIN(TstPickers)
#include "tst_pickers.moc"
