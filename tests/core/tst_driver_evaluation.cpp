// A driver's evaluation of an order: the order marked once, the point on the driver's level and the
// memo line, all or nothing; the order's driver checked unless the order history asks.
#include "core/orders/driver_evaluation.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

bool seed(TestDatabase &tdb) {
  return SeedDriver(tdb, 9501) &&
         tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_drv_no, f_per_no,"
                                 " f_drvno_eval, f_in_date) VALUES"
                                 " (700001, '1001', '100', '03', 9501, 0, 0, '2026-12-15'),"
                                 " (700002, '1001', '100', '00', 0, 9501, 0, '2026-12-15'),"
                                 " (700003, '1001', '100', '03', 9999, 0, 0, '2026-12-15')")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_status, f_drv_no, f_per_no,"
             " f_drvno_eval, f_in_date) VALUES (600001, '1001', '100', '03', 9501, 0, 0, '2026-12-14')"));
}

DriverEvaluation evaluation(int orderNo, int points, bool anyDriver = false, int tableKind = 0) {
  DriverEvaluation e;
  e.orderNo = orderNo;
  e.drvNo = 9501;
  e.tableKind = tableKind;
  e.anyDriver = anyDriver;
  e.points = points;
  e.reason = QStringLiteral("  친절  ");
  e.user.GrpNo = 1;
  e.user.ComNo = QStringLiteral("1001");
  e.user.ComsNo = QStringLiteral("100");
  e.user.f_user_ID = QStringLiteral("bgadmin");
  e.now = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 1));
  return e;
}

int level(TestDatabase &tdb) {
  return tdb.scalar(QStringLiteral("SELECT f_drv_level FROM q_user_ext WHERE f_drv_no = 9501")).toInt();
}
int memos(TestDatabase &tdb) { return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_drv_memo")).toInt(); }

}  // namespace

class TstDriverEvaluation : public QObject {
  Q_OBJECT
 private slots:
  void onceAndOnlyForTheOrdersDriver() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && seed(tdb));
    DbConnection &db = tdb.db();
    QCOMPARE(RegisterDriverEvaluation(db, evaluation(700001, 1)), DriverEvaluationOutcome::Registered);
    QCOMPARE(level(tdb), 101);
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_memo || '|' || f_user || '|' || f_com_no || '|' || f_date || ' ' || f_time"
                                  " || '|' || f_r_only FROM q_drv_memo WHERE f_drv_no = 9501"))
            .toString(),
        QStringLiteral("(기사평가:+1)-친절|bgadmin|1001|2026-12-15 10:00:01|1"));
    // A second time: evaluated already, the level as it was.
    QCOMPARE(RegisterDriverEvaluation(db, evaluation(700001, 1)), DriverEvaluationOutcome::AlreadyEvaluated);
    QCOMPARE(level(tdb), 101);
    // The direct-waiting driver counts as the order's; another driver's order does not, unless the
    // order history marks it whoever the driver is.
    QCOMPARE(RegisterDriverEvaluation(db, evaluation(700002, -1)), DriverEvaluationOutcome::Registered);
    QCOMPARE(level(tdb), 100);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_memo FROM q_drv_memo ORDER BY f_no DESC LIMIT 1")).toString(),
             QStringLiteral("(기사평가:-1)-친절"));
    QCOMPARE(RegisterDriverEvaluation(db, evaluation(700003, 1)), DriverEvaluationOutcome::AlreadyEvaluated);
    QCOMPARE(RegisterDriverEvaluation(db, evaluation(700003, 1, true)), DriverEvaluationOutcome::Registered);
    // An older order is marked in its own table.
    QCOMPARE(RegisterDriverEvaluation(db, evaluation(600001, 1, false, 1)), DriverEvaluationOutcome::Registered);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_drvno_eval FROM q_process_hx WHERE f_no = 600001")).toInt(), 1);
    QCOMPARE(level(tdb), 102);
  }

  // The memo refused: the order stays unmarked and the level as it was, so it can be evaluated again.
  void allOrNothing() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && seed(tdb));
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_drv_memo ADD CONSTRAINT no_memos CHECK (f_drv_no < 0)")));
    QCOMPARE(RegisterDriverEvaluation(tdb.db(), evaluation(700001, 1)), DriverEvaluationOutcome::Failed);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_drvno_eval FROM q_process_h WHERE f_no = 700001")).toInt(), 0);
    QCOMPARE(level(tdb), 100);
    QCOMPARE(memos(tdb), 0);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverEvaluation)
#include "tst_driver_evaluation.moc"
