// The order-history row of the order frame: the change text between the order as loaded and as
// saved, the caller's text, the row itself, and the twin company's mirror order.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "orderentry/logic/order_history_text.h"
#include "support/code_entries.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The code tables the change text names codes by.
CodeTable testCodes() {
  // The second argument picks the code group, so the same code can stand for different names: "01"
  // is 1톤 in group 0, 왕복 in group 2, 신용 in group 5 and 배차 in group 23. A case that expects a new
  // name needs its code added here first.
  CodeTable codes;
  AddCode(codes, 0, "01", "1톤");  // truck sub-codes
  AddCode(codes, 0, "05", "5톤");
  AddCode(codes, 2, "00", "편도");
  AddCode(codes, 2, "01", "왕복");
  AddCode(codes, 3, "00", "오토바이");
  AddCode(codes, 3, "06", "트럭");
  AddCode(codes, 5, "00", "현금");
  AddCode(codes, 5, "01", "신용");
  AddCode(codes, 5, "04", "카드");
  AddCode(codes, 23, "00", "대기");
  AddCode(codes, 23, "01", "배차");
  AddCode(codes, 23, "04", "취소");
  AddCode(codes, 23, "05", "미배차");
  // The small van case uses f_car "02", which has no entry in group 3, so its expected names can
  // only come from these sub-codes.
  AddCode(codes, 34, "00", "다마스");
  AddCode(codes, 34, "06", "라보");
  return codes;
}

// An order as the frame holds it; changes are applied on top.
OrderRecord order(const QVariantMap &changes = {}) {
  // Both orders of a case start from these values, so only the fields named in the case's maps can
  // differ. Changing a value here shifts the left side of many expected texts, such as 12,000원 or
  // 미배차.
  const QVariantMap base{{"f_no", 900001},
                         {"f_icom_no", "1001"},
                         {"f_icoms_no", "100"},
                         {"f_icom_nm", "번개퀵"},
                         {"f_today_no", 7},
                         {"f_in_date", "2026-11-25"},
                         {"f_kcom_no", ""},
                         {"f_kcoms_no", ""},
                         {"f_kcom_nm", ""},
                         {"f_tot_amt", 12000},
                         {"f_money_trans", 0},
                         {"f_payment", "00"},
                         {"f_status", "05"},
                         {"f_wait_text", "미배차"},
                         {"f_order_type", "00"},
                         {"f_car", "00"},
                         {"f_car_code", "00"},
                         {"f_s_cust_nm", "한국전자"},
                         {"f_s_nm", "김철수"},
                         {"f_s_addr", "역삼동"},
                         {"f_s_tel", "0255550001"},
                         {"f_e_cust_nm", "서울상사"},
                         {"f_e_nm", "이영희"},
                         {"f_e_addr", "여의도동"},
                         {"f_e_tel", "0255550002"},
                         {"f_s_pos_drv", "역삼동"},
                         {"f_e_pos_drv", "여의도동"},
                         {"f_etc", ""},
                         {"f_per_no", 0},
                         {"f_per_id", ""},
                         {"f_drv_nm", ""},
                         {"f_drv_no", 0},
                         {"f_drv_id", ""},
                         {"f_cancel_cd", ""},
                         {"f_cancel_txt", ""}};
  OrderRecord r;
  // The fallback applies only when the key is missing from the changes, so a change to an empty
  // string or to 0 still replaces the base value.
  for (auto it = base.begin(); it != base.end(); ++it) r.setValue(it.key(), changes.value(it.key(), it.value()));
  // The loop above walks the base keys only; a changed field outside that list is set here instead
  // of being dropped.
  for (auto it = changes.begin(); it != changes.end(); ++it)
    if (!base.contains(it.key())) r.setValue(it.key(), it.value());
  return r;
}

}  // namespace

// Each _data slot fills a table, and Qt Test runs the slot of the same name once per row of it.
class TstOrderHistoryText : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this after every row, even one that failed and returned early, so a frozen clock
  // cannot leak into the next row.
  void cleanup() { Clock::unfreeze(); }

  void changeText_data() {
    QTest::addColumn<QVariantMap>("loaded");
    QTest::addColumn<QVariantMap>("saved");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing changed") << QVariantMap{} << QVariantMap{} << "";
    QTest::newRow("total") << QVariantMap{} << QVariantMap{{"f_tot_amt", 1215000}} << "[12,000원->1,215,000원]";
    // A zero amount is written as nothing before 원, not as "0원".
    QTest::newRow("total from none") << QVariantMap{{"f_tot_amt", 0}} << QVariantMap{{"f_tot_amt", 8000}}
                                     << "[원->8,000원]";
    // Unlike the total, this amount carries a label in front of its bracket. The base value 0
    // again shows as an empty left side.
    QTest::newRow("driver remittance") << QVariantMap{} << QVariantMap{{"f_money_trans", 5000}}
                                       << "기사송금액[원->5,000원]";
    QTest::newRow("payment names") << QVariantMap{} << QVariantMap{{"f_payment", "04"}} << "[현금->카드]";
    QTest::newRow("status names") << QVariantMap{} << QVariantMap{{"f_status", "04"}} << "[미배차->취소]";
    // Status "00" takes the order's own waiting text, trimmed, in place of the table's 대기. The
    // saved side has status "01" and so uses the table name 배차, although its waiting text is still
    // filled.
    QTest::newRow("waiting shows its waiting text")
        << QVariantMap{{"f_status", "00"}, {"f_wait_text", " 직권대기 "}}
        << QVariantMap{{"f_status", "01"}, {"f_wait_text", "직권대기"}} << "[직권대기->배차]";
    QTest::newRow("order type") << QVariantMap{} << QVariantMap{{"f_order_type", "01"}} << "[편도->왕복]";
    // Vehicle and sub-code both change but give one bracket. Under f_car "06" the name comes from
    // the sub-code, hence 5톤 and not 트럭.
    QTest::newRow("vehicle change") << QVariantMap{} << QVariantMap{{"f_car", "06"}, {"f_car_code", "05"}}
                                    << "[오토바이->5톤]";
    QTest::newRow("freight sub-type") << QVariantMap{{"f_car", "06"}, {"f_car_code", "01"}}
                                      << QVariantMap{{"f_car", "06"}, {"f_car_code", "05"}} << "[1톤->5톤]";
    // Sub-code "00" is looked up in group 34 here, while under f_car "06" sub-codes come from
    // group 0.
    QTest::newRow("small van sub-code") << QVariantMap{{"f_car", "02"}, {"f_car_code", "00"}}
                                        << QVariantMap{{"f_car", "02"}, {"f_car_code", "06"}} << "[다마스->라보]";
    // The changed sub-code is enough to produce an entry, but under f_car "00" both sides are
    // named by the vehicle, so they read the same.
    QTest::newRow("sub-code under a motorcycle")
        << QVariantMap{} << QVariantMap{{"f_car_code", "01"}} << "[오토바이->오토바이]";
    QTest::newRow("trailing blank typed is no change") << QVariantMap{} << QVariantMap{{"f_s_nm", "김철수 "}} << "";
    // Only the saved side is trimmed before the comparison. A blank that was already in the loaded
    // value therefore counts as a change and stays visible on the left.
    QTest::newRow("loaded trailing blank counts")
        << QVariantMap{{"f_s_nm", "김철수 "}} << QVariantMap{} << "[김철수 ->김철수]";
    QTest::newRow("hand-over") << QVariantMap{}
                               << QVariantMap{{"f_kcom_no", "3001"}, {"f_kcoms_no", "100"}, {"f_kcom_nm", " 다온퀵 "}}
                               << "[오더이관:다온퀵]";
    // The text takes the trimmed id and the name; the number 1234 itself does not appear.
    QTest::newRow("named driver") << QVariantMap{}
                                  << QVariantMap{{"f_per_no", 1234}, {"f_per_id", "s1234 "}, {"f_drv_nm", "홍기사"}}
                                  << "[직권배차:s1234:홍기사]";
    // QVariantMap sorts by key, so the order of the expected text is set by the function under
    // test: hand-over, total, payment, address, note. A blank follows the total when more text
    // comes after it, yet the total-only case ends without one.
    QTest::newRow("several, in order") << QVariantMap{} << QVariantMap{{"f_etc", "문 앞"},    {"f_s_addr", "서초동"},
                                                                       {"f_payment", "01"},   {"f_tot_amt", 15000},
                                                                       {"f_kcom_no", "3001"}, {"f_kcom_nm", "다온퀵"}}
                                       << "[오더이관:다온퀵][12,000원->15,000원] [현금->신용][역삼동->서초동][->문 앞]";
  }

  void changeText() {
    QFETCH(QVariantMap, loaded);
    QFETCH(QVariantMap, saved);
    QFETCH(QString, expected);
    QCOMPARE(OrderChangeText(order(loaded), order(saved), testCodes()), expected);
  }

  // The row written on the second database: the saved order's values, the user, the change text
  // or the caller's text in its place; a failed write is shown.
  void historyRow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("memo");
    QTest::newRow("change text") << ""
                                 << "[12,000원->15,000원] [미배차->배차]";
    // A text of blanks only counts as no text, so the change text is used.
    QTest::newRow("blank text") << "  "
                                << "[12,000원->15,000원] [미배차->배차]";
    // The caller's text replaces the change text completely; the total and status changes leave no
    // trace in the memo.
    QTest::newRow("caller's text") << "인성해제 버튼 클릭"
                                   << "인성해제 버튼 클릭";
  }

  void historyRow() {
    QFETCH(QString, text);
    QFETCH(QString, memo);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The order record has no phone field, so the 010-2000-1004 expected below has to be found
    // through driver number 1004, which this gives to a user of company 1001.
    QVERIFY(tdb.exec("UPDATE q_user SET f_drv_no = 1004 WHERE f_com_no = '1001' AND f_user_no = '103'"));
    DbConnection db("DRAVDB"), second("DRAVDB2");
    QVERIFY(SetDBConnection(0, db));
    QVERIFY(SetDBConnection(1, second));
    OrderHistoryInput input;
    input.text = text;
    input.user.f_user_no = "102";
    input.user.f_user_nm = "송접수";
    input.codes = testCodes();
    // Date and time of the row are compared exactly, so the clock must stand still before the
    // write.
    Clock::freeze(QDateTime(QDate(2026, 11, 25), QTime(10, 15, 30)));
    PromptGuard prompts;

    // The driver fields change as well, but the expected memo names only total and status: the
    // 직권배차 entry goes with f_per_no and f_per_id, which stay at their base values here.
    const OrderRecord saved = order(
        {{"f_tot_amt", 15000}, {"f_status", "01"}, {"f_drv_no", 1004}, {"f_drv_id", "s1004"}, {"f_drv_nm", "한기사"}});
    QVERIFY(WriteOrderHistory(db, second, order(), saved, input));
    QVERIFY(prompts->shown.isEmpty());
    DbQuery q(tdb.db(), "check");
    QVERIFY(q.exec("SELECT * FROM q_order_history WHERE f_order_no = 900001"));
    QVERIFY(q.next());
    QCOMPARE(q.str("f_memo"), memo);
    const QStringList row{q.str("f_date"),   q.str("f_time"),      q.str("f_drv_no"),    q.str("f_drv_id"),
                          q.str("f_drv_hp"), q.str("f_status"),    q.str("f_com_no"),    q.str("f_coms_no"),
                          q.str("f_com_nm"), q.str("f_user"),      q.str("f_user_cd"),   q.str("f_drv_nm"),
                          q.str("f_etc"),    q.str("f_cancel_cd"), q.str("f_cancel_txt")};
    // f_etc holds a fixed text, not the order's own note, which is empty. f_user takes the user's
    // name and f_user_cd the number.
    QCOMPARE(row, (QStringList{"2026-11-25", "10:15:30", "1004", "s1004", "010-2000-1004", "01", "1001", "100",
                               "번개퀵", "송접수", "102", "한기사", "상황실 수동 조작", "", ""}));
    QVERIFY(!q.next());

    // A second write without changes still leaves a row (with an empty memo); no driver, no phone.
    QVERIFY(WriteOrderHistory(db, second, order(), order({{"f_drv_id", "s1004"}}), {}));
    // The saved order carries the id "s1004" but driver number 0, and the row must then leave out
    // the id too. The empty memo tells this row from the first one.
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900001 AND f_memo = ''"
                        " AND f_drv_no = 0 AND f_drv_id = '' AND f_drv_hp = ''")
                 .toInt(),
             1);

    // Without the f_memo column the insert fails. This step comes last because no later write in
    // this row could succeed.
    QVERIFY(tdb.exec("ALTER TABLE q_order_history RENAME COLUMN f_memo TO f_memo_gone"));
    QVERIFY(!WriteOrderHistory(db, second, order(), saved, input));
    // The count covers the whole test, so it also shows that the second write above raised no
    // prompt.
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown.first().text, QString("오더 히스토리 기록 실패"));
  }

  // The twin's mirror order takes the new total and payment: only the twin's order of the same
  // day with the same daily number, and only when total, payment or remittance changed.
  void twinMirror_data() {
    QTest::addColumn<QString>("ownTwin");
    QTest::addColumn<bool>("documentService");
    QTest::addColumn<QVariantMap>("saved");
    QTest::addColumn<bool>("mirrored");
    const QVariantMap total{{"f_tot_amt", 15000}};
    QTest::newRow("total to the company's twin") << "2001" << false << total << true;
    QTest::newRow("payment") << "2001" << false << QVariantMap{{"f_payment", "04"}} << true;
    // The mirrored total and payment equal the old ones here, so only f_last_time, moving from
    // 09:00:00 to 10:15:30, shows that the mirror was written.
    QTest::newRow("remittance") << "2001" << false << QVariantMap{{"f_money_trans", 3000}} << true;
    QTest::newRow("other fields only") << "2001" << false << QVariantMap{{"f_s_addr", "서초동"}, {"f_status", "01"}}
                                       << false;
    QTest::newRow("document service's default twin") << "" << true << total << true;
    // The default twin "2001" is set for this row too; without the document service flag it must
    // not be used.
    QTest::newRow("no twin") << "" << false << total << false;
  }

  void twinMirror() {
    QFETCH(QString, ownTwin);
    QFETCH(bool, documentService);
    QFETCH(QVariantMap, saved);
    QFETCH(bool, mirrored);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The twin's orders: daily number 7 on the order's day, on the day before, and number 8.
    QVERIFY(
        tdb.exec("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_in_date, f_today_no, f_tot_amt,"
                 " f_payment, f_last_time) VALUES"
                 " (900011, '2001', '100', '2026-11-25', 7, 12000, '00', '09:00:00'),"
                 " (900012, '2001', '100', '2026-11-24', 7, 12000, '00', '09:00:00'),"
                 " (900013, '2001', '100', '2026-11-25', 8, 12000, '00', '09:00:00')"));
    // The twin numbers live outside this test's objects, so they have to be set before the write
    // and emptied after it.
    SetTwinComNo("1001", ownTwin);
    SetDocTwinComNo("2001");
    DbConnection db("DRAVDB"), second("DRAVDB2");
    QVERIFY(SetDBConnection(0, db));
    QVERIFY(SetDBConnection(1, second));
    Clock::freeze(QDateTime(QDate(2026, 11, 25), QTime(10, 15, 30)));

    const OrderRecord after = order(saved);
    OrderHistoryInput input;
    input.ownDocumentDispatch = documentService;
    QVERIFY(WriteOrderHistory(db, second, order(), after, input));
    // Emptied before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the twins set for the next row.
    SetTwinComNo("1001", "");
    SetDocTwinComNo("");

    // Matches the values inserted above, joined in the same order as the query in state joins
    // them.
    const QString untouched = "12000|00|09:00:00";
    const QString twin = QString("%1|%2|10:15:30").arg(after.str("f_tot_amt"), after.str("f_payment"));
    auto state = [&tdb](int no) {
      return tdb
          .scalar("SELECT CONCAT(f_tot_amt, '|', f_payment, '|', f_last_time) FROM q_process_h WHERE f_no = ?", {no})
          .toString();
    };
    QCOMPARE(state(900011), mirrored ? twin : untouched);
    QCOMPARE(state(900012), untouched);
    QCOMPARE(state(900013), untouched);
    // The twin gets its values updated but no history entry under this order's number: one row is
    // expected whether or not anything was mirrored.
    QCOMPARE(tdb.scalar("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900001").toInt(), 1);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstOrderHistoryText)
#include "tst_order_history_text.moc"
