// The order history's rules: the rows of both databases merged by time with their names, the menu's
// driver commands, the direct standby (its guard, its permission and its history row) and the
// evaluation's age and once-only checks.
#include "core/codes/code_tables.h"
#include "ordercommands/logic/history/order_history_view.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A code table with one entry in one category. It is made category + 1 long so that
// codes[category] exists; the categories below it stay empty, and lookups there have to fall back.
CodeTable codesWith(int category, const QString &code, const QString &name) {
  CodeTable codes(category + 1);
  TCodeEntry e;
  e.Code = code;
  e.Name = name;
  codes[category] << e;
  return codes;
}

// Adds history rows. The values are pasted into the statement as they are, so they must be
// complete bracketed rows in the column order below, and one call may add several.
bool history(TestDatabase &tdb, const QString &values) {
  return tdb.exec(
      QStringLiteral("INSERT INTO q_order_history (f_order_no, f_date, f_time, f_drv_no, f_drv_id, f_drv_nm,"
                     " f_drv_hp, f_status, f_com_no, f_coms_no, f_com_nm, f_user, f_user_cd, f_memo, f_etc,"
                     " f_cancel_cd, f_cancel_txt) VALUES ") +
      values);
}

// A driver 9501 of 1001-100 with its extra row, and order 700001 waiting since today.
bool seedDriverAndOrder(TestDatabase &tdb, const QString &status, const QString &inDate, int evalFlag = 0) {
  return SeedDriver(tdb, 9501) &&
         tdb.exec(QStringLiteral(
                      "INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_drv_no, f_per_no,"
                      " f_drvno_eval, f_in_date, f_list_order) VALUES (700001, '1001', '100', ?, 0, 0, ?, ?, '5')"),
                  {status, evalFlag, inDate});
}

// An operator whose f_x5 flag decides whether a direct standby is permitted.
TUser_Info operatorWith(bool forcedDispatch) {
  TUser_Info u;
  u.f_user_no = QStringLiteral("100");
  u.f_user_ID = QStringLiteral("bgadmin");
  u.f_user_nm = QStringLiteral("이번개");
  u.f_x5 = forcedDispatch;
  return u;
}

// Has the same company and branch numbers, 1001 and 100, as the seeded order.
TCom_Info ownCompany() {
  TCom_Info c;
  c.f_grp_no = 1;
  c.f_com_no = QStringLiteral("1001");
  c.f_coms_no = QStringLiteral("100");
  c.f_com_nm = QStringLiteral("번개퀵서비스");
  c.f_coms_nm = QStringLiteral("본사");
  return c;
}

}  // namespace

class TstOrderHistoryView : public QObject {
  Q_OBJECT
 private slots:
  void bothDatabasesInterleaveByTime() {
    TestDatabase mainDb, secondDb;
    QVERIFY(mainDb.isValid() && secondDb.isValid());
    DbConnection main(QStringLiteral("DRAVDB")), second(QStringLiteral("DRAVDB2"));
    main.configure(0, mainDb.target());
    second.configure(1, secondDb.target());
    // Gives driver 9501 a user of its own, so the empty drvId expected further down is not just
    // the result of a driver without one.
    QVERIFY(mainDb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 9501 WHERE f_user_ID = 'bgdriver'")));
    QVERIFY(history(mainDb, QStringLiteral("(700001, '2026-12-15', '09:00:00', 0, '', '', '', '00', '1001', '100', '', "
                                           "'이번개', 'bgadmin', '접수', '', '', ''),"
                                           "(700001, '2026-12-15', '09:20:00', 9501, '', '한기사', '', '04', '1001', "
                                           "'100', '', '이번개', 'bgadmin', '취소', '', '01', '고객 사정')")));
    // The times 09:10 and 09:30 fall between and after the main database's 09:00 and 09:20, so
    // putting one list behind the other would give the wrong order.
    QVERIFY(history(secondDb, QStringLiteral("(700001, '2026-12-15', '09:10:00', 9501, 'K-77', '외부김', '010-7', "
                                             "'07', '', '', '다온퀵-본사', '최다온', 'daon', '상담', '', '09', ''),"
                                             "(700001, '2026-12-15', '09:30:00', 0, '', '', '', '99', '', '', '', "
                                             "'최다온', 'daon', '?', '', '42', '')")));
    // Earlier than the other rows but of order 700002: it would come first in the list if the
    // order number were not checked.
    QVERIFY(history(mainDb, QStringLiteral("(700002, '2026-12-15', '08:00:00', 0, '', '', '', '00', '1001', '100', '', "
                                           "'x', 'x', 'other order', '', '', '')")));

    // Names status 04 alone, so status 07 from the second database has to get its fixed name.
    const CodeTable codes = codesWith(kCatStatusNames, QStringLiteral("04"), QStringLiteral("취소"));
    const OrderHistoryList list = ReadOrderHistoryLines(main, &second, 700001, codes);
    QVERIFY2(list.error.isEmpty(), qPrintable(list.error));
    // Checked before the lines are taken by index below.
    QCOMPARE(list.lines.size(), 4);
    QStringList memos;
    for (const OrderHistoryLine &l : list.lines) memos << l.memo;
    QCOMPARE(memos, (QStringList{"접수", "상담", "취소", "?"}));

    const OrderHistoryLine &first = list.lines[0];
    QCOMPARE(first.drvNo, QString());  // driver 0 shows nothing
    QCOMPARE(first.when, QStringLiteral("2026-12-15 09:00:00"));
    // The row's own company name is empty; the text is found through its company and branch
    // numbers, 1001 and 100.
    QCOMPARE(first.drvCompany, QStringLiteral("번개퀵서비스-본사"));
    const OrderHistoryLine &mainCancel = list.lines[2];
    QCOMPARE(mainCancel.drvId, QString());                        // the main database's rows carry no driver ID
    QCOMPARE(mainCancel.drvHp, QStringLiteral("010-2000-1004"));  // the driver's own phone
    QCOMPARE(mainCancel.cancelText, QStringLiteral("고객 사정"));
    const OrderHistoryLine &secondRow = list.lines[1];
    QVERIFY(secondRow.second);
    QCOMPARE(secondRow.drvId, QStringLiteral("K-77"));
    QCOMPARE(secondRow.drvHp, QStringLiteral("010-7"));
    QCOMPARE(secondRow.drvCompany, QStringLiteral("다온퀵-본사"));
    QCOMPARE(secondRow.status, QStringLiteral("상담요청"));  // no code name: the fixed name
    // The row holds cancel code 09 and the code table has no cancel names, so this comes from the
    // fixed list.
    QCOMPARE(secondRow.cancel, QStringLiteral("고객취소"));
    // Cancel code 42 has no name anywhere, so the text stays empty instead of showing the code.
    QCOMPARE(list.lines[3].cancel, QString());

    // An order without history lists nothing.
    QVERIFY(ReadOrderHistoryLines(main, &second, 123, codes).lines.isEmpty());
  }

  void secondDatabaseNamesPreferTheCodeTables() {
    // Gives 07 a name other than its fixed one, so the checks can tell which source was used: the
    // table wins for 07, and 05, which it lacks, falls back to the fixed name.
    const CodeTable codes = codesWith(kCatStatusNames, QStringLiteral("07"), QStringLiteral("정산대기"));
    QCOMPARE(SecondDbStatusName(codes, QStringLiteral("07")), QStringLiteral("정산대기"));
    QCOMPARE(SecondDbStatusName(codes, QStringLiteral("05")), QStringLiteral("미배차"));
    QCOMPARE(SecondDbStatusName({}, QStringLiteral("07")), QStringLiteral("상담요청"));
    QCOMPARE(SecondDbCancelName({}, QStringLiteral("00")), QStringLiteral("클릭실수"));
    // An unknown cancel code gives an empty text.
    QCOMPARE(SecondDbCancelName({}, QStringLiteral("10")), QString());
  }

  void menuOffersDriverCommandsForRealDrivers() {
    // Puts the four flags in a list, in the order position, standby, restriction, evaluation, so
    // that one comparison covers the whole menu.
    const auto m = [](int drv, int kind, bool right) {
      const OrderHistoryMenu x = OrderHistoryMenuFor(drv, kind, right);
      return QList<bool>{x.position, x.standby, x.restriction, x.evaluation};
    };
    QCOMPARE(m(0, 0, true), (QList<bool>{false, false, false, false}));
    // Numbers up to 99 get no driver command; 100 in the next check is the first that does.
    QCOMPARE(m(99, 0, true), (QList<bool>{false, false, false, false}));
    QCOMPARE(m(100, 0, true), (QList<bool>{true, true, true, true}));
    // Table kind 1 takes away the evaluation alone, and the missing right in the next check takes
    // away the standby alone.
    QCOMPARE(m(9501, 1, true), (QList<bool>{true, true, true, false}));
    QCOMPARE(m(9501, 0, false), (QList<bool>{true, false, true, true}));
  }

  void directStandby_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("tableKind");
    QTest::addColumn<int>("outcome");
    QTest::newRow("waiting") << "00" << true << 0 << int(DirectStandbyOutcome::Done);
    QTest::newRow("undispatched") << "05" << true << 0 << int(DirectStandbyOutcome::Done);
    QTest::newRow("dispatched") << "01" << true << 0 << int(DirectStandbyOutcome::NotWaiting);
    // The order is waiting, so the missing right by itself must stop the standby.
    QTest::newRow("without f_x5") << "00" << false << 0 << int(DirectStandbyOutcome::NotPermitted);
    // The order is read from the older orders' table, where it is not.
    QTest::newRow("not in that table") << "00" << true << 1 << int(DirectStandbyOutcome::NotWaiting);
  }
  void directStandby() {
    QFETCH(QString, status);
    QFETCH(bool, right);
    QFETCH(int, tableKind);
    QFETCH(int, outcome);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Seeded five days before r.now and with list order 5, so that the new date and the new list
    // order can be seen after a standby.
    QVERIFY(seedDriverAndOrder(tdb, status, QStringLiteral("2026-12-10")));
    DbConnection db(QStringLiteral("DRAVDB"));
    db.configure(0, tdb.target());
    DirectStandbyRequest r;
    r.orderNo = 700001;
    r.tableKind = tableKind;
    r.drvNo = 9501;
    r.user = operatorWith(right);
    r.own = ownCompany();
    // The time comes in with the request, not from the clock. One value gives f_in_date
    // 2026-12-15, f_disp_date 12-15 and f_last_time 10:11:12.
    r.now = QDateTime(QDate(2026, 12, 15), QTime(10, 11, 12));
    QCOMPARE(int(PutOnDirectStandby(db, r)), outcome);
    const int histories =
        tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 700001")).toInt();
    // A refused standby must leave no trace: no history row, and the order's status as it was
    // seeded.
    if (outcome != int(DirectStandbyOutcome::Done)) {
      QCOMPARE(histories, 0);
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = 700001")).toString(), status);
      return;
    }
    // The columns are joined into one text so that a single comparison covers them; a NULL in one
    // of them would make the whole text NULL and fail it. The status is 00 at the end even when
    // the order started at 05.
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_status || '|' || f_in_date || '|' || f_disp_date || '|' || f_per_no ||"
                                  " '|' || f_per_id || '|' || f_drv_nm || '|' || f_list_order || '|' || f_wait_text ||"
                                  " '|' || f_xcom_no || '|' || f_last_time FROM q_process_h WHERE f_no = 700001"))
            .toString(),
        QStringLiteral("00|2026-12-15|12-15|9501|bgdriver|한기사|1|직권대기|1001|10:11:12"));
    // The history row names the operator in f_user and the driver in f_drv_no, so it shows who put
    // whom on standby.
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_memo || '|' || f_etc || '|' || f_drv_no || '|' || f_user || '|' || f_com_no"
                                  " FROM q_order_history WHERE f_order_no = 700001"))
            .toString(),
        QStringLiteral("직권대기 [상황실 수동조작]|직권대기|9501|이번개|1001"));
    // Dispatched meanwhile: a second standby is refused.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '01' WHERE f_no = 700001")));
    // The same request that was just accepted is refused now, so the status is read from the
    // database again on each call.
    QCOMPARE(PutOnDirectStandby(db, r), DirectStandbyOutcome::NotWaiting);
  }

  void evaluationChecks_data() {
    QTest::addColumn<QString>("inDate");
    QTest::addColumn<int>("evalFlag");
    QTest::addColumn<int>("kind");
    QTest::newRow("entered today") << "2026-12-15" << 0 << int(OrderEvaluationState::Open);
    // The age counts in calendar days up to the day passed in, 2026-12-15: one day back is still
    // open, two days back is too old.
    QTest::newRow("entered yesterday") << "2026-12-14" << 0 << int(OrderEvaluationState::Open);
    QTest::newRow("two days old") << "2026-12-13" << 0 << int(OrderEvaluationState::TooOld);
    // Entered today, so the age cannot be the reason; the f_drvno_eval of 1 alone closes the
    // evaluation.
    QTest::newRow("scored already") << "2026-12-15" << 1 << int(OrderEvaluationState::AlreadyScored);
  }
  void evaluationChecks() {
    QFETCH(QString, inDate);
    QFETCH(int, evalFlag);
    QFETCH(int, kind);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDriverAndOrder(tdb, QStringLiteral("03"), inDate, evalFlag));
    DbConnection db(QStringLiteral("DRAVDB"));
    db.configure(0, tdb.target());
    // The day is passed in, so the result does not depend on the date the test runs.
    const OrderEvaluationState s = CheckOrderEvaluation(db, 700001, 0, QDate(2026, 12, 15));
    QCOMPARE(int(s.kind), kind);
    if (kind == int(OrderEvaluationState::TooOld))
      QCOMPARE(OrderEvaluationMessage(s.kind), QStringLiteral("2일이 경과된 오더는 평가 하실수 없습니다."));
  }

  // The question shows the driver's number as long as the line has no driver ID; once drvId is
  // set, the ID takes its place in front of the name.
  void restrictionQuestionNamesTheDriver() {
    OrderHistoryLine l;
    l.drvNo = QStringLiteral("9501");
    l.drvName = QStringLiteral("한기사");
    QVERIFY(RestrictionQuestion(l).startsWith(QStringLiteral("기사[9501/한기사]를 배차제한기사로")));
    l.drvId = QStringLiteral("K-77");
    QVERIFY(RestrictionQuestion(l).startsWith(QStringLiteral("기사[K-77/한기사]를")));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstOrderHistoryView)
#include "tst_order_history_view.moc"
