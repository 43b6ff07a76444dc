// A register's list: computed columns and cell colours as declarations, the selection colour over
// every column rule, the rows read on a worker connection while the caller's thread stays free, and
// a large list replaced while its old rows are freed on the freeing thread.
#include "core/db/list_query.h"
#include "core/system/free_elsewhere.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QVector<ListColumn> Columns() {
  return {
      {.field = QStringLiteral("f_name"),
       .caption = QStringLiteral("성명"),
       .colours =
           [](const ListRowView &r) {
             return CellColours{
                 r.text(QStringLiteral("f_stat")) == QLatin1String("02") ? QColor(0xD4, 0xD4, 0xD4) : QColor(),
                 QColor(Qt::darkBlue)};
           }},
      {.field = QStringLiteral("f_amt"),
       .caption = QStringLiteral("충전금"),
       .align = Qt::AlignRight | Qt::AlignVCenter,
       .display = [](const ListRowView &r) { return ThousandsText(r.value(QStringLiteral("f_amt")).toLongLong()); }},
      {.field = QStringLiteral("f_stat"), .caption = QStringLiteral("근태"), .display = [](const ListRowView &r) {
         return r.text(QStringLiteral("f_stat")) == QLatin1String("02") ? QStringLiteral("퇴사")
                                                                        : QStringLiteral("정상근무");
       }}};
}

ListStatement Statement(const QString &sql = QStringLiteral(
                            "SELECT f_name, f_amt, f_stat FROM (VALUES ('김', 1234567, '00'), ('이', -5000, '02'))"
                            " AS t (f_name, f_amt, f_stat) ORDER BY f_name")) {
  return {QStringLiteral("test.list"),
          sql,
          {},
          {QStringLiteral("f_name"), QStringLiteral("f_amt"), QStringLiteral("f_stat")}};
}

// Holds the freeing thread until released (what it was handed meanwhile waits behind it).
class FreeingHeld {
 public:
  FreeingHeld() {
    RunFreeing([this] { gate_.acquire(); });
  }
  ~FreeingHeld() { release(); }
  void release() {
    if (!released_) gate_.release();
    released_ = true;
  }

 private:
  QSemaphore gate_;
  bool released_ = false;
};

// Rows numbered from `first`: the name "고객<n>", the amount n, every third one retired.
ListRows Numbered(int first, int count) {
  ListRows rows(Statement().fields);
  for (int n = first; n < first + count; ++n)
    rows.append({QStringLiteral("고객%1").arg(n), n, n % 3 ? QStringLiteral("00") : QStringLiteral("02")});
  return rows;
}

// Every cell of the model as rows numbered from `first` show it.
bool ShowsNumbered(const ListModel &model, int first, int count) {
  if (model.rowCount() != count) return false;
  for (int i = 0; i < count; ++i) {
    const int n = first + i;
    if (model.cellText(i, 0) != QStringLiteral("고객%1").arg(n) || model.cellText(i, 1) != ThousandsText(n) ||
        model.cellText(i, 2) != (n % 3 ? QStringLiteral("정상근무") : QStringLiteral("퇴사")))
      return false;
  }
  return true;
}

}  // namespace

class TstListQuery : public QObject {
  Q_OBJECT
 private slots:
  void columnsComputeAndColourTheirCells() {
    ListRows rows(Statement().fields);
    rows.append({QStringLiteral("김"), 1234567, QStringLiteral("00")});
    rows.append({QStringLiteral("이"), -5000, QStringLiteral("02")});
    ListModel model(Columns());
    model.setRows(rows);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("충전금"));
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("1,234,567"));
    QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("-5,000"));
    QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("퇴사"));
    QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xD4, 0xD4, 0xD4));
    QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkBlue));

    // The selection's colour wins over the column's rule, black text.
    model.setSelection(1, 1, QColor(0xB6, 0xCA, 0xEA));
    QCOMPARE(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xB6, 0xCA, 0xEA));
    QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QVERIFY(!model.isSelected(0));
  }

  // The old rows of a large list are freed on the freeing thread, not where the list is replaced:
  // while that thread is held, a value of the old rows is still shared; the model answers from the
  // new rows meanwhile, and the old ones are gone once the thread has run.
  void aLargeListReplacedFreesItsOldRowsElsewhere() {
    ListModel model(Columns());
    model.setRows(Numbered(1, 67000));
    QVERIFY(ShowsNumbered(model, 1, 67000));
    const QString oldName = model.rows().value(0, QStringLiteral("f_name")).toString();
    QVERIFY(!oldName.isDetached());
    {
      FreeingHeld held;
      model.setRows(Numbered(100001, 6000));
      QVERIFY(!oldName.isDetached());  // not freed here
      QVERIFY(ShowsNumbered(model, 100001, 6000));
      // Into an empty list and back, with the freeing still held: every list answers its own rows.
      model.setRows(ListRows());
      QCOMPARE(model.rowCount(), 0);
      model.setRows(Numbered(200001, 67000));
      QVERIFY(ShowsNumbered(model, 200001, 67000));
      held.release();
      QVERIFY(AwaitFreeing(10000));
    }
    QVERIFY(oldName.isDetached());
    QVERIFY(ShowsNumbered(model, 200001, 67000));

    // A copy of the rows keeps them: the list replaced in the model still answers in the copy.
    ListRows kept = model.rows();
    model.setRows(Numbered(1, 10));
    QVERIFY(AwaitFreeing(10000));
    QCOMPARE(kept.size(), 67000);
    QCOMPARE(kept.text(66999, QStringLiteral("f_name")), QStringLiteral("고객267000"));
    kept = ListRows();
    QVERIFY(AwaitFreeing(10000));
    QVERIFY(ShowsNumbered(model, 1, 10));
  }

  // The reader and the model share the rows of a read: reads replacing each other while the freeing
  // lags behind leave the model showing the last read whole.
  void readsReplacingEachOtherWhileTheFreeingLags() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_large"));
    SetDBConnection(0, db);
    ListReader reader(QStringLiteral("ListLarge"));
    ListModel model(Columns());
    QSignalSpy done(&reader, &ListReader::finished);
    connect(&reader, &ListReader::finished, &model, [&] { model.setRows(reader.rows()); });
    FreeingHeld held;
    const int counts[] = {30000, 2000, 30000, 0, 700};
    for (int i = 0; i < 5; ++i) {
      const int first = 1000 * (i + 1);
      QVERIFY(reader.start(db, Statement(QStringLiteral("SELECT '고객' || g AS f_name, g AS f_amt,"
                                                        " CASE WHEN g % 3 = 0 THEN '02' ELSE '00' END AS f_stat"
                                                        " FROM generate_series(%1, %2) AS g ORDER BY g")
                                             .arg(first)
                                             .arg(first + counts[i] - 1))));
      QTRY_COMPARE_WITH_TIMEOUT(done.size(), i + 1, 30000);
      QVERIFY(done.last().at(0).toBool());
      QVERIFY(ShowsNumbered(model, first, counts[i]));
    }
    held.release();
    QVERIFY(AwaitFreeing(10000));
    QVERIFY(ShowsNumbered(model, 5000, 700));
  }

  void readsOnAWorkerAndRefusesASecondRead() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_list"));
    SetDBConnection(0, db);
    ListReader reader(QStringLiteral("ListTest"));
    QSignalSpy busy(&reader, &ListReader::busyChanged);
    QSignalSpy done(&reader, &ListReader::finished);
    QVERIFY(reader.start(db, Statement()));
    QVERIFY(reader.busy());
    QVERIFY(!reader.start(db, Statement()));
    QTRY_COMPARE(done.size(), 1);
    QVERIFY(done.first().at(0).toBool());
    QCOMPARE(reader.rows().size(), 2);
    QCOMPARE(reader.rows().text(1, QStringLiteral("F_NAME")), QStringLiteral("이"));
    QCOMPARE(busy.size(), 2);
    QVERIFY(!reader.busy());

    // A failed statement: not ok, no rows, the reader free again.
    QVERIFY(reader.start(db, Statement(QStringLiteral("SELECT f_nope FROM t_missing"))));
    QTRY_COMPARE(done.size(), 2);
    QVERIFY(!done.last().at(0).toBool());
    QVERIFY(reader.rows().isEmpty());
    QVERIFY(!reader.busy());
  }

  void aSilentDatabaseDoesNotHoldTheCaller() {
    TestDatabase tdb;
    FaultProxy proxy(TestServer());
    DbConnection db(QStringLiteral("DRAVDB_silent"));
    db.configure(0, proxy.target(tdb.target()));
    proxy.setSilent(true);
    ListReader reader(QStringLiteral("ListSilent"));
    QSignalSpy done(&reader, &ListReader::finished);
    QElapsedTimer t;
    t.start();
    QVERIFY(reader.start(db, Statement()));
    QVERIFY(t.elapsed() < 200);
    QTest::qWait(300);
    QVERIFY(reader.busy());
    QCOMPARE(done.size(), 0);
    proxy.setSilent(false);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 30000);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstListQuery)
#include "tst_list_query.moc"
