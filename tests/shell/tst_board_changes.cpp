// The board refreshed by what changed: after random saves, state changes, cancels, edits of the
// ordering, deletions and moves to the older table made on other connections, the board merged
// from the changes holds what a full read gives (every cell, the order, the counts), and a refresh
// with nothing changed costs the database next to nothing and leaves the model untouched.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/result_rows.h"
#include "core/settings.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_changes.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/board/board_refresh_worker.h"
#include "support/board_orders.h"
#include "support/board_parts.h"
#include "support/board_views.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace drav;
using namespace drav::test;

namespace {

constexpr char kDay[] = "2026-11-27";
constexpr char kDayBefore[] = "2026-11-26";

BoardViewer callCentre() { return CallCentreViewer(); }

BoardRequest centreRequest() {
  BoardRequest r = CallCentreDayRequest(QString::fromLatin1(kDay));
  return r;
}

// One change of an order by another program, chosen at random among the kinds a centre makes.
void randomChange(TestDatabase &tdb, QRandomGenerator &rng, int &nextNo) {
  const int no = kGeneratedOrderBase + static_cast<int>(rng.bounded(400));
  auto pick = [&rng](const QStringList &from) { return from[static_cast<int>(rng.bounded(from.size()))]; };
  auto orNull = [&rng](const QVariant &v) { return rng.bounded(5) == 0 ? QVariant() : v; };
  switch (rng.bounded(11)) {
    case 0:  // a new order, like another with its own number and time, the columns it does not name empty
      tdb.exec(QStringLiteral(
                   "INSERT INTO q_process_h (f_no, f_last_time, f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no,"
                   " f_kcom_no, f_kcoms_no, f_k_cd, f_xgrp_no, f_xcom_no, f_xcoms_no, f_in_date, f_in_time, f_s_time,"
                   " f_status, f_reserve, f_wait_cd, f_list_order, f_wait_text, f_payment, f_insung_sync, f_cust_nm)"
                   " SELECT ?, ?, f_igrp_no, f_icom_no, f_icoms_no, f_kgrp_no, f_kcom_no, f_kcoms_no, f_k_cd,"
                   " f_xgrp_no, f_xcom_no, f_xcoms_no, f_in_date, f_in_time, f_s_time, f_status, f_reserve, f_wait_cd,"
                   " f_list_order, f_wait_text, f_payment, f_insung_sync, f_cust_nm FROM q_process_h WHERE f_no = ?"),
               {nextNo++, pick({"10:00:00", "11:30:00", "12:00:00"}), no});
      break;
    case 1:  // a state change
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = ?, f_last_time = ? WHERE f_no = ?"),
               {pick({"00", "01", "02", "03", "05", "06", "07", "09"}), pick({"12:00:00", "13:00:00"}), no});
      break;
    case 2:  // a cancel
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '04' WHERE f_no = ?"), {no});
      break;
    case 3:  // the ordering's fields, ties and nulls among them
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_list_order = ?, f_wait_text = ?, f_insung_sync = ?,"
                              " f_last_time = ? WHERE f_no = ?"),
               {orNull(pick({"0", "1", "2"})), orNull(pick({"공유대기", "자사대기", "운행", ""})),
                orNull(static_cast<int>(rng.bounded(2))), orNull(pick({"09:00:00", "12:00:00", "12:00:01"})), no});
      break;
    case 4:
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_wait_cd = ? WHERE f_no = ?"),
               {orNull(pick({"00", "01", "02", "03"})), no});
      break;
    case 5:  // deleted
      tdb.exec(QStringLiteral("DELETE FROM q_process_h WHERE f_no = ?"), {no});
      break;
    case 6:  // moved to the older table
      tdb.exec(QStringLiteral("INSERT INTO q_process_hx SELECT * FROM q_process_h WHERE f_no = ?"), {no});
      tdb.exec(QStringLiteral("DELETE FROM q_process_h WHERE f_no = ?"), {no});
      break;
    case 7:  // into and out of the view: another company, another day
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_icom_no = ?, f_xcom_no = ? WHERE f_no = ?"),
               {pick({"1001", "9009"}), pick({"1001", "3001", "9009"}), no});
      break;
    case 8:
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_in_date = ? WHERE f_no = ?"),
               {pick({kDay, kDayBefore, "2026-11-01"}), no});
      break;
    case 9:  // a reservation made or dropped
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_reserve = ?, f_status = '05', f_resv_date = ? WHERE f_no = ?"),
               {pick({"00", "01"}), pick({kDay, "2026-11-30"}), no});
      break;
    default:  // a shown column edited
      tdb.exec(QStringLiteral("UPDATE q_process_h SET f_cust_nm = ?, f_tot_amt = ? WHERE f_no = ?"),
               {pick({"새고객", "(주)변경상사"}), static_cast<int>(rng.bounded(90000)), no});
  }
}

// Where two lists of records first differ, or empty.
QString firstDifference(const QVector<BoardCells> &merged, const QVector<BoardCells> &full, const CodeTable &codes) {
  if (merged.size() != full.size())
    return QStringLiteral("%1 rows, a full read %2").arg(merged.size()).arg(full.size());
  for (int r = 0; r < merged.size(); ++r) {
    if (merged[r].sameAs(full[r])) continue;
    for (int c = 0; c < full[r].size(); ++c)
      if (merged[r].value(c, codes) != full[r].value(c, codes) || merged[r].kind(c) != full[r].kind(c))
        return QStringLiteral("row %1 (order %2) column %3: %4, a full read %5 (order %6)")
            .arg(r)
            .arg(merged[r].text(0), QString::number(c), merged[r].value(c, codes).toString(),
                 full[r].value(c, codes).toString(), full[r].text(0));
    return QStringLiteral("row %1").arg(r);
  }
  return {};
}

QString tallyText(const BoardTally &t) {
  return QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
      .arg(t.waiting)
      .arg(t.dispatched)
      .arg(t.pickedUp)
      .arg(t.completed)
      .arg(t.cancelled)
      .arg(t.notDispatched)
      .arg(t.reserved);
}

}  // namespace

class TstBoardChanges : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }

  // Random changes in batches of 20 (1,000 on the first two boards), a refresh merged from the changes
  // after each batch: the records, the model that took them, and the counts equal those of a full
  // read.
  void mergedBoardEqualsFullRead_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<bool>("twoDays");
    QTest::addColumn<bool>("changeTimeFirst");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("orderFilter");
    QTest::addColumn<int>("batches");
    QTest::newRow("every status, no limit")
        << 0 << QList<int>{kBtnAll} << false << false << -1 << int(kOrdersAll) << 50;
    QTest::newRow("limit, some statuses") << 120 << QList<int>{kBtnWaiting, kBtnNotDispatched, kBtnReserved} << false
                                          << false << -1 << int(kOrdersAll) << 50;
    QTest::newRow("two days, limit, change time first, sorted")
        << 250 << QList<int>{kBtnAll} << true << true << kBoardFirstChosenColumn + 1 << int(kOrdersAll) << 20;
    QTest::newRow("own orders today, limit")
        << 150 << QList<int>{kBtnAll} << false << false << -1 << int(kOrdersOwn) << 20;
  }
  void mergedBoardEqualsFullRead() {
    QFETCH(int, limit);
    QFETCH(QList<int>, buttons);
    QFETCH(bool, twoDays);
    QFETCH(bool, changeTimeFirst);
    QFETCH(int, sortColumn);
    QFETCH(int, orderFilter);
    QFETCH(int, batches);
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h")));
    QVERIFY(FillBoardOrders(tdb, 400, QString::fromLatin1(kDay)));
    // Some of the day before, in the older table.
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_process_hx SELECT * FROM q_process_h WHERE f_no % 10 = 0")));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_hx SET f_in_date = ? WHERE f_no >= ?"),
                     {kDayBefore, kGeneratedOrderBase}));
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h WHERE f_no % 10 = 0")));
    DbConnection direct(QStringLiteral("direct"));
    direct.configure(0, tdb.target());

    BoardModel model;
    model.setLayout(BuildBoardColumns({0, 3, 4, 13, 29, 14, 46}, {}, {QStringLiteral("1001"), 20000}));
    model.setViewer(callCentre());
    if (sortColumn >= 0) model.sort(sortColumn, Qt::DescendingOrder);
    BoardRefreshJob job;
    job.request = centreRequest();
    job.request.scope.orderFilter = orderFilter;
    if (orderFilter == kOrdersOwn) {
      job.request.scope.allComSelected = false;
      job.request.scope.viewRole = 1;
      job.request.scope.comNo = QStringLiteral("1001");
      job.request.scope.comsNo = QStringLiteral("100");
    }
    for (int b : buttons) job.request.buttons[b] = true;
    if (twoDays) job.request.dates.start = QString::fromLatin1(kDayBefore);
    job.request.rowLimit = limit;
    job.request.changeTimeFirst = changeTimeFirst;
    job.selectList = model.selectList();
    job.layout = model.layout();
    job.layoutSerial = model.layoutSerial();
    job.viewer = model.viewer();
    job.sortColumn = sortColumn;
    job.descending = sortColumn >= 0;
    job.fullReads = {1 << 30, 1 << 30};  // merged whenever it can be
    job.now = QTime(14, 30);

    BoardDeltaState state;
    auto take = [&](BoardRefreshResult r) {
      model.applyRefresh(r.records, r.sorted, r.changes ? &*r.changes : nullptr, r.version);
    };
    const BoardRefreshResult first = RunBoardRefresh(main, second, job, {}, &state);
    // Today's counts the rows did not give were read order by order and are kept: the merges that
    // follow do not read the counted orders whole again (two days are counted together).
    QCOMPARE(state.countedKnown[0], !first.refresh.tallied[0] && !first.refresh.serverCounts && !twoDays);
    take(first);
    QVERIFY(model.rowCount() > 0);

    QRandomGenerator rng(80);
    int nextNo = kGeneratedOrderBase + 5000;
    int merged = 0;
    for (int batch = 0; batch < batches; ++batch) {
      for (int i = 0; i < 20; ++i) randomChange(tdb, rng, nextNo);
      job.now = QTime(14, 30).addSecs(batch * 20);  // the elapsed minutes move on now and then
      job.shownVersion = model.recordsVersion();
      const BoardRefreshResult m = RunBoardRefresh(main, second, job, {}, &state);
      merged += m.merged;
      take(m);
      const BoardRefreshResult full = RunBoardRefresh(direct, direct, job);
      const QString where = QStringLiteral("after batch %1: ").arg(batch);
      QString difference = firstDifference(m.records, full.records, job.codes);
      QVERIFY2(difference.isEmpty(), qPrintable(where + difference));
      QVector<BoardCells> shown;
      for (int r = 0; r < model.rowCount(); ++r) shown << model.cells(r);
      difference = firstDifference(shown, full.records, job.codes);
      QVERIFY2(difference.isEmpty(), qPrintable(where + QStringLiteral("the model: ") + difference));
      QCOMPARE(tallyText(m.refresh.tally), tallyText(full.refresh.tally));
      QCOMPARE(m.refresh.serverCounts, full.refresh.serverCounts);
      QCOMPARE(m.refresh.tallied, full.refresh.tallied);
      QCOMPARE(m.cancelRequest, full.cancelRequest);
    }
    // A board cut at its limit reads in full when an order leaves it; the others merge.
    QVERIFY2(merged >= (limit > 0 ? 1 : batches), qPrintable(QString::number(merged)));
  }

  // The safety net's full reads as the configuration sets them: every third refresh reads whole,
  // the two between merge; values below 1 keep the defaults.
  void fullReadsFollowTheSettings() {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("drav2.conf"));
    {
      QSettings w(ini, QSettings::IniFormat);
      w.setValue(QStringLiteral("Board/FullReadEveryRefreshes"), 3);
      w.setValue(QStringLiteral("Board/FullReadEverySeconds"), 0);
    }
    const BoardFullReadPolicy policy = BoardFullReadPolicy::fromSettings(Settings(ini));
    QCOMPARE(policy.everyRefreshes, 3);
    QCOMPARE(policy.everyMs, BoardFullReadPolicy{}.everyMs);

    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h")));
    QVERIFY(FillBoardOrders(tdb, 40, QString::fromLatin1(kDay)));
    BoardModel model;
    model.setLayout(BuildBoardColumns({0, 3, 4}, {}, {QStringLiteral("1001"), 20000}));
    model.setViewer(callCentre());
    BoardRefreshJob job;
    job.request = centreRequest();
    job.request.buttons[kBtnAll] = true;
    job.selectList = model.selectList();
    job.layout = model.layout();
    job.layoutSerial = model.layoutSerial();
    job.viewer = model.viewer();
    job.fullReads = policy;
    job.now = QTime(14, 30);
    BoardDeltaState state;
    QString merges;
    for (int i = 0; i < 7; ++i) merges += RunBoardRefresh(main, second, job, {}, &state).merged ? u'M' : u'F';
    QCOMPARE(merges, QStringLiteral("FMMFMMF"));
  }

  // A refresh with nothing changed since the last one: the model sees no signal at all, and the
  // statements it runs on a day of many orders are served by the stamp's index in a few ms.
  void refreshWithoutChangeTouchesNothing() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    // A day of generated orders and copies of them under other numbers (DRAV2_BOARD_CHANGES_ORDERS
    // of them; a 50,000-order day for the figure of the issue).
    const int wanted = qEnvironmentVariableIntValue("DRAV2_BOARD_CHANGES_ORDERS");
    const int orders = wanted > 0 ? wanted : 10000;
    constexpr int kGenerated = 2000;
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h")));
    QVERIFY(FillBoardOrders(tdb, kGenerated, QString::fromLatin1(kDay)));
    QVERIFY(tdb.exec(QStringLiteral("CREATE TEMP TABLE generated AS SELECT * FROM q_process_h")));
    for (int copied = kGenerated; copied < orders; copied += kGenerated) {
      QVERIFY(tdb.exec(QStringLiteral("UPDATE generated SET f_no = f_no + ?"), {kGenerated}));
      QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_process_h SELECT * FROM generated")));
    }
    QVERIFY(tdb.exec(QStringLiteral("ANALYZE q_process_h (f_change_stamp)")));
    Clock::freeze(QDateTime(QDate(2026, 11, 27), QTime(14, 30, 5)));

    BoardPanel panel(main, second);
    BuildOwnCompanyBoard(panel);
    StatusButton(panel, kBtnAll)->click();
    BoardRequest request = centreRequest();
    request.rowLimit = 1000;
    QSignalSpy refreshed(&panel, &BoardPanel::refreshed);
    panel.RefreshOrderBoard(request, {});
    QVERIFY(refreshed.wait(20000));
    QCOMPARE(panel.model().rowCount(), 1000);

    BoardModel &model = panel.model();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    panel.RefreshOrderBoard(request, {});
    QVERIFY(refreshed.wait(20000));
    QCOMPARE(changed.size() + reset.size() + inserted.size() + removed.size() + layout.size(), 0);
    QCOMPARE(model.rowCount(), 1000);

    // An order saved meanwhile: its row alone is repainted.
    const int row = 10;
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_cust_add_amt = COALESCE(f_cust_add_amt, 0) + 1"
                                    " WHERE f_no = ?"),
                     {model.cells(row).text(0).toInt()}));
    panel.RefreshOrderBoard(request, {});
    QVERIFY(refreshed.wait(20000));
    QCOMPARE(reset.size() + inserted.size() + removed.size() + layout.size(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), row);
    QCOMPARE(changed[0][1].toModelIndex().row(), row);

    // The database's time for such a refresh: the watermark and, on each table the view reads,
    // its changed rows and changed orders, as the plans tell; each statement's best of three, so
    // that a moment of the suite's load beside it is not counted as the statement's cost.
    const Dialect dialect = main.dialect();
    const std::optional<BoardWatermark> from = ReadChangeWatermark(main);
    QVERIFY(from);
    BoardRequest read = request;
    read.buttons = panel.buttons().on;
    const SqlFragment where =
        RefreshOrderBoard(main, second, read, model.selectList(), [](const ResultRow &, int) {}).where;
    SqlFragment list = model.selectList();
    list.sql += QStringLiteral(", ") + kBoardWaitTextField;
    double total = 0;
    for (const SqlFragment &s : {BoardChangedRowsStatement(list, where, QStringLiteral("q_process_h"), *from, dialect),
                                 BoardChangedOrdersStatement(QStringLiteral("q_process_h"), *from, dialect)}) {
      double best = -1;
      for (int run = 0; run < 3; ++run) {
        QStringList plan;
        QVERIFY(ReadResultRows(main, QStringLiteral("plan"), QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + s.sql,
                               s.values, [&plan](const ResultRow &r) {
                                 plan << QString::fromUtf8(r.text(0));
                                 return true;
                               }) > 0);
        if (run == 0) qInfo().noquote() << QStringLiteral("%1 orders:\n").arg(orders) + plan.join(QLatin1Char('\n'));
        QVERIFY2(plan.join(QLatin1Char(' ')).contains(QLatin1String("q_process_h_change_stamp")),
                 "the stamp's index is not used");
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Execution Time: ([0-9.]+) ms")).match(plan.join(QLatin1Char('\n')));
        QVERIFY(m.hasMatch());
        const double ms = m.captured(1).toDouble();
        best = best < 0 ? ms : std::min(best, ms);
      }
      total += best;
    }
    QVERIFY2(total < 5, qPrintable(QStringLiteral("%1 ms").arg(total)));
    Clock::unfreeze();
  }
};

DRAV2_TEST_MAIN(TstBoardChanges)
#include "tst_board_changes.moc"
