// Long reads (ReadResultRows): every field as the query helper reads it, through the PostgreSQL
// client library and through ODBC; bound values and "?" in quoted texts; a failed statement.
#include "core/db/connection.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Reads rows through ReadResultRows from a PostgreSQL test database and checks values, nulls,
// typed reads, the returned row count and the state of the connection afterwards. This SELECT is
// shared by two tests, which address its fifteen columns by position, a as 0 to o as 14, so adding
// or moving a column shifts their indexes. Its bound values go to columns a and m only: the "?" in
// the text of k is quoted, and the doubled quote beside it stands for one apostrophe.
const QString kEveryKind = QStringLiteral(
    "SELECT ?::int AS a, NULL::int AS b, 5::smallint AS c, 123456789012::bigint AS d, NULL::bigint AS e,"
    " 12.50::numeric AS f, 37.5665::float8 AS g, NULL::float8 AS h, true AS i, NULL::bool AS j,"
    " '강남 ?'' 역' AS k, NULL::text AS l, ? AS m, '' AS n, -7 AS o");

}  // namespace

class TstResultRows : public QObject {
  Q_OBJECT

 private slots:
  void fieldsAsTheQueryHelperReadsThem_data() {
    QTest::addColumn<QString>("driver");
    QTest::newRow("PostgreSQL client library") << QStringLiteral("QPSQL");
    QTest::newRow("ODBC") << QStringLiteral("QODBC");
  }
  // The same statement and values are read twice over, by DbQuery for the reference and then by
  // ReadResultRows, on a connection with the same settings.
  void fieldsAsTheQueryHelperReadsThem() {
    QFETCH(QString, driver);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    ConnectionTarget t = tdb.target();
    t.driver.Driver = driver;
    t.driver.OdbcDriver = QStringLiteral("PostgreSQL Unicode");
    DbConnection conn(QStringLiteral("DRAVDB"));
    conn.configure(0, t);
    const QVariantList values = {7, QStringLiteral("x?y")};

    QVariantList expected;
    {
      // The block ends the query before the connection it runs on is closed.
      DbQuery q(conn, QStringLiteral("helper"));
      QVERIFY2(q.exec(kEveryKind, values), qPrintable(q.errorText()));
      QVERIFY(q.next());
      for (int i = 0; i < q.fieldCount(); ++i) expected << q.value(i);
    }
    // Closed so that the first round below has to open the connection itself.
    conn.close();

    // twice: the first opens the connection, the second reads on the one kept open
    for (int round = 0; round < 2; ++round) {
      QString error;
      QVariantList got;
      QList<QByteArray> texts;
      const int rows = ReadResultRows(
          conn, QStringLiteral("long read"), kEveryKind, values,
          [&](const ResultRow &row) {
            // The values are taken out inside the callback, because the comparisons run after the
            // read has ended.
            got = row.values();
            for (int i = 0; i < row.count(); ++i) texts << row.text(i).toByteArray();
            return true;
          },
          &error);
      // Must hold before the fields are compared: without a row both lists would be empty.
      QVERIFY2(rows == 1, qPrintable(error));
      QCOMPARE(got.size(), expected.size());
      for (int i = 0; i < got.size(); ++i) {
        // Null state and text are compared, not the variants themselves, so the two readers may
        // deliver a number in different types.
        QCOMPARE(got[i].isNull(), expected[i].isNull());
        QCOMPARE(got[i].toString(), expected[i].toString());
      }
      // The quoted "?" is still in the text and the doubled quote has become one; below, a "?"
      // inside a bound value is not taken for a placeholder.
      QCOMPARE(texts[10], QByteArray("강남 ?' 역"));
      QCOMPARE(texts[12], QByteArray("x?y"));
    }
    QVERIFY(conn.isOpen());
  }

  // The typed reads of a row: numbers as numbers, a null as 0 or empty, the same for a row of
  // values as for a row of a result.
  void typedReads() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection conn(QStringLiteral("DRAVDB"));
    conn.configure(0, tdb.target());
    QVERIFY(conn.open());
    QVariantList asValues;
    // One lambda checks both kinds of row, so they are held to the same answers. A failing check
    // leaves the lambda only, but Qt Test still marks the test as failed.
    auto check = [](const ResultRow &row) {
      QCOMPARE(row.kind(0), FieldKind::Int);
      QCOMPARE(row.toInt64(0), qint64(7));
      QCOMPARE(row.kind(1), FieldKind::Int);
      QVERIFY(row.isNull(1));
      QCOMPARE(row.toInt64(1), qint64(0));
      QCOMPARE(row.toInt64(3), qint64(123456789012));
      QCOMPARE(row.kind(5), FieldKind::Double);
      QCOMPARE(row.toDouble(5), 12.5);
      // 37.5665 becomes 38; cutting the fraction off would give 37.
      QCOMPARE(row.toInt64(6), qint64(38));  // rounded
      QCOMPARE(row.kind(8), FieldKind::Bool);
      QVERIFY(row.toBool(8));
      QVERIFY(!row.toBool(9));
      QCOMPARE(row.kind(10), FieldKind::Text);
      // A null text and an empty one both read as empty; only isNull() tells them apart.
      QVERIFY(row.text(11).isEmpty() && row.isNull(11));
      QVERIFY(row.text(13).isEmpty() && !row.isNull(13));
      QCOMPARE(row.toInt64(14), qint64(-7));
      // Past the last column, 14, a field reads as null.
      QVERIFY(row.isNull(99));
    };
    const int rows =
        ReadResultRows(conn, QStringLiteral("typed"), kEveryKind, {7, QStringLiteral("x")}, [&](const ResultRow &row) {
          check(row);
          asValues = row.values();
          return true;
        });
    QCOMPARE(rows, 1);
    check(ResultRow(asValues));
  }

  void readingStopsWhenAskedAndAFailureClosesTheConnection() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection conn(QStringLiteral("DRAVDB"));
    conn.configure(0, tdb.target());
    QVERIFY(conn.open());
    int seen = 0;
    // The callback answers false at the third row. That row counts as read, so the result is 3 and
    // not 10.
    QCOMPARE(ReadResultRows(conn, QStringLiteral("stop"), QStringLiteral("SELECT g FROM generate_series(1, ?) g"), {10},
                            [&](const ResultRow &) { return ++seen < 3; }),
             3);

    QString error;
    // A failed statement gives -1, which keeps it apart from a statement that finds no rows and
    // gives 0.
    QCOMPARE(ReadResultRows(
                 conn, QStringLiteral("bad"), QStringLiteral("SELECT nothing FROM nowhere"), {},
                 [](const ResultRow &) { return true; }, &error),
             -1);
    QVERIFY(error.contains(QLatin1String("nowhere")));
    QVERIFY(!conn.isOpen());  // the next statement reconnects
    // Nothing opens the connection in between, so this read has to do it.
    QCOMPARE(ReadResultRows(conn, QStringLiteral("again"), QStringLiteral("SELECT 1"), {},
                            [](const ResultRow &) { return true; }),
             1);
  }
};

DRAV2_TEST_MAIN(TstResultRows)
#include "tst_result_rows.moc"
