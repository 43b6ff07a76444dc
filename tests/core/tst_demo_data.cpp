// The orders of the seed and of the demo database as an operator meets them: 진행상태 (f_wait_text)
// names each order's status as the status commands write it, and once the demo's rows are added
// and moved to the day the demo is made, no order lies after that day.
#include "support/test_db.h"

#include <QDir>
#include <QProcess>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const char *const kOrderTables[] = {"q_process_h", "q_process_hx", "mv002.q_process_hx"};

// Orders of a table whose 진행상태 is not their status's: a waiting order's waiting kind (codes 17),
// else the state's name (codes 23), 미배차 for a state without one.
QString MismatchedWaitTexts(const QString &table) {
  return QStringLiteral(
             "SELECT COUNT(*) FROM %1 h WHERE COALESCE(h.f_wait_text, '') <> COALESCE("
             "(SELECT c.f_sub_notice FROM q_common c WHERE c.f_cat_cd = CASE WHEN h.f_status = '00' THEN '17' ELSE "
             "'23' END"
             "   AND c.f_sub_cd = CASE WHEN h.f_status = '00' THEN h.f_wait_cd ELSE h.f_status END), '미배차')")
      .arg(table);
}

// Adds the demo's rows to the database as scripts/db.sh does: each file of db/postgres/demo in
// one transaction, in name order. Returns the failure, empty when every file ran.
QString RunDemoScripts(const TestDatabase &tdb) {
  const ConnectionTarget t = tdb.target();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGHOST"), t.server);
  env.insert(QStringLiteral("PGPORT"), t.port);
  env.insert(QStringLiteral("PGUSER"), t.user);
  env.insert(QStringLiteral("PGPASSWORD"), t.password);
  const QDir dir(qEnvironmentVariable("DRAV2_SOURCE_DIR") + QStringLiteral("/db/postgres/demo"));
  for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    QProcess psql;
    psql.setProcessEnvironment(env);
    psql.start(QStringLiteral("psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                QStringLiteral("-1"), QStringLiteral("-d"), t.catalog, QStringLiteral("-f"), dir.filePath(name)});
    if (!psql.waitForFinished(60000) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0)
      return name + QStringLiteral(": ") + QString::fromUtf8(psql.readAllStandardError());
  }
  return {};
}

}  // namespace

class TstDemoData : public QObject {
  Q_OBJECT

 private slots:
  void waitTextsAndDates() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The seed as the tests use it: no dispatched, completed or cancelled order reads "대기".
    for (const char *table : kOrderTables) {
      QCOMPARE(tdb.scalar(MismatchedWaitTexts(QString::fromLatin1(table))).toInt(), 0);
      QVERIFY(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt() > 0);
    }
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_status IN ('01', '03', '04')"
                                       " AND f_wait_text = '대기'"))
                 .toInt(),
             0);

    // The demo: its own orders too, and every order on or before the day it is made.
    const QString failed = RunDemoScripts(tdb);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_no IN (500900, 500901, 500902)")).toInt(),
        3);
    const QString today = tdb.scalar(QStringLiteral("SELECT to_char(current_date, 'YYYY-MM-DD')")).toString();
    for (const char *table : kOrderTables) {
      const QString name = QString::fromLatin1(table);
      QCOMPARE(tdb.scalar(MismatchedWaitTexts(name)).toInt(), 0);
      const QString newest = tdb.scalar(QStringLiteral("SELECT max(f_in_date) FROM %1").arg(name)).toString();
      QVERIFY2(newest <= today, qPrintable(name + QStringLiteral(": ") + newest));
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE f_order_date > ?").arg(name), {today}).toInt(),
               0);
    }
    // The newest demo orders are of that day.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT max(f_in_date) FROM q_process_h")).toString(), today);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDemoData)
#include "tst_demo_data.moc"
