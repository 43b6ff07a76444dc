// A register's list: computed columns and cell colours as declarations, the selection colour over
// every column rule, and the rows read on a worker connection while the caller's thread stays free.
#include "core/db/list_query.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"

#include <QElapsedTimer>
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
