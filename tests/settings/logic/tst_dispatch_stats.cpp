// The dispatch information's rules without the window: the period's checks, the companies a count
// reaches, the one statement that counts a period's orders by waiting kind over the order tables
// the period reaches, and the rows made of the counts (shares and gauges rounded a half to even).
#include "core/clock.h"
#include "core/db/query.h"
#include "settings/logic/dispatch_stats.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// "count|share|gauge" of each row, the total last, joined by " / ".
QString rowsText(const DispatchStats &stats) {
  QStringList out;
  for (const DispatchStatRow &r : stats) out << QStringLiteral("%1|%2|%3").arg(r.countText, r.shareText).arg(r.gauge);
  return out.join(QStringLiteral(" / "));
}

std::array<qint64, kDispatchKindCount> countsOf(const QString &text) {
  std::array<qint64, kDispatchKindCount> c{};
  const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int i = 0; i < kDispatchKindCount && i < parts.size(); ++i) c[i] = parts[i].toLongLong();
  return c;
}

QString countsText(const std::array<qint64, kDispatchKindCount> &c) {
  QStringList out;
  for (qint64 n : c) out << QString::number(n);
  return out.join(QLatin1Char(' '));
}

TCom_Info company(const QString &key, int role, int grp) {
  TCom_Info c;
  c.f_grp_no = grp;
  c.f_com_no = key.left(4);
  c.f_coms_no = key.mid(4);
  c.ComKey = key;
  c.ComRole = role;
  c.Shown = true;
  return c;
}

}  // namespace

class TestDispatchStats : public QObject {
  Q_OBJECT

 private slots:
  void periodChecks_data() {
    QTest::addColumn<int>("fromBack");  // days before today
    QTest::addColumn<int>("toBack");
    QTest::addColumn<int>("countedFromBack");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("refused");
    QTest::newRow("today") << 0 << 0 << 0 << false << false;
    QTest::newRow("31 days back") << 31 << 0 << 31 << false << false;
    QTest::newRow("32 days back") << 32 << 0 << 1 << true << false;
    QTest::newRow("40 days back") << 40 << 0 << 1 << true << false;
    QTest::newRow("start after end") << 0 << 1 << 0 << false << true;
    QTest::newRow("a month back, ending before yesterday") << 40 << 35 << 1 << true << true;
  }
  void periodChecks() {
    QFETCH(int, fromBack);
    QFETCH(int, toBack);
    QFETCH(int, countedFromBack);
    QFETCH(bool, moved);
    QFETCH(bool, refused);
    const QDate today(2026, 3, 2);
    const DispatchPeriodCheck c = CheckDispatchPeriod(today.addDays(-fromBack), today.addDays(-toBack), today);
    QCOMPARE(c.from, today.addDays(-countedFromBack));
    QCOMPARE(c.startMoved, moved);
    QCOMPARE(c.refused, refused);
  }

  // The main window's choice made into what the count reaches.
  void scopes_data() {
    QTest::addColumn<QString>("ownKey");
    QTest::addColumn<int>("ownRole");
    QTest::addColumn<int>("viewIndex");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QString>("keys");
    const int keys = int(ScopeReach::Keys);
    QTest::newRow("call centre, own") << "3001100" << 3 << 0 << keys << "3001100";
    QTest::newRow("call centre, all: transferred member left out") << "3001100" << 3 << 1 << keys << "3001100 1001100";
    QTest::newRow("call centre, one member") << "3001100" << 3 << 2 << keys << "1001100";
    QTest::newRow("association's own key") << "0000000" << 0 << 0 << int(ScopeReach::Everything) << "";
    QTest::newRow("association, all") << "0000000" << 0 << 1 << int(ScopeReach::Everything) << "";
    QTest::newRow("work-group master, all") << "5001100" << 1 << 1 << int(ScopeReach::WorkGroup) << "";
  }
  void scopes() {
    QFETCH(QString, ownKey);
    QFETCH(int, ownRole);
    QFETCH(int, viewIndex);
    QFETCH(int, reach);
    QFETCH(QString, keys);
    const QVector<TCom_Info> list = {company(ownKey, ownRole, 7), company(QString(), -1, 0),
                                     company(QStringLiteral("1001100"), 4, 7),
                                     company(QStringLiteral("2001100"), 5, 7)};
    const ScopeExtent e = DispatchStatsScope(CompanyScope::FromCompanies(list, viewIndex));
    QCOMPARE(int(e.reach), reach);
    if (e.reach == ScopeReach::Keys) QCOMPARE(e.keys.join(QLatin1Char(' ')), keys);
    if (e.reach == ScopeReach::WorkGroup) QCOMPARE(e.groupNo, 7);
  }

  // Counts made into rows: "0.00 %" and the gauge, each a half to even; SMS dispatch's gauge at
  // least 1; no orders at all "0 건" and "0 %" throughout.
  void rows_data() {
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("rows");
    QTest::newRow("one SMS among 10,000")
        << "9999 0 0 0 1 0"
        << "9,999 건|99.99 %|100 / 0 건|0 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / 1 건|0.01 %|1 / 0 건|0 %|0 / "
           "10,000 건|100 %|100";
    QTest::newRow("a small share of another kind keeps its gauge at 0")
        << "9999 1 0 0 0 0"
        << "9,999 건|99.99 %|100 / 1 건|0.01 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / "
           "10,000 건|100 %|100";
    QTest::newRow("halves to even") << "1 3 796 0 0 0"
                                    << "1 건|0.12 %|0 / 3 건|0.38 %|0 / 796 건|99.50 %|100 / 0 건|0 %|0 / "
                                       "0 건|0 %|0 / 0 건|0 %|0 / 800 건|100 %|100";
    QTest::newRow("gauge halves to even") << "1 7 0 0 0 0 0"
                                          << "1 건|12.50 %|12 / 7 건|87.50 %|88 / 0 건|0 %|0 / 0 건|0 %|0 / "
                                             "0 건|0 %|0 / 0 건|0 %|0 / 8 건|100 %|100";
    QTest::newRow("no orders") << "0 0 0 0 0 0"
                               << "0 건|0 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / 0 건|0 %|0 / "
                                  "0 건|0 %|0";
  }
  void rows() {
    QFETCH(QString, counts);
    QFETCH(QString, rows);
    const DispatchStats stats = DispatchStatsOf(countsOf(counts));
    QCOMPARE(rowsText(stats), rows);
    QCOMPARE(stats[4].caption, QStringLiteral("SMS배차"));
    QCOMPARE(stats[6].caption, QStringLiteral("계"));
  }

  // The statement over both order tables: statuses "00" to "03" and fees above 999 won count, the
  // taking company is the scope's, a code outside "00" to "05" is no row; the tables follow the
  // period (yesterday to today counts today's current orders too).
  void counts_data() {
    QTest::addColumn<int>("fromBack");
    QTest::addColumn<int>("toBack");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("counts");
    const int keys = int(ScopeReach::Keys);
    QTest::newRow("today") << 0 << 0 << keys << "1001100"
                           << "2 0 0 1 1 0";
    QTest::newRow("yesterday to today") << 1 << 0 << keys << "1001100"
                                        << "2 2 0 1 1 1";
    QTest::newRow("yesterday") << 1 << 1 << keys << "1001100"
                               << "0 2 0 0 0 1";
    QTest::newRow("three days back to yesterday") << 3 << 1 << keys << "1001100"
                                                  << "0 2 1 0 0 1";
    QTest::newRow("two companies") << 0 << 0 << keys << "1001100 2001100"
                                   << "3 0 0 1 1 0";
    QTest::newRow("everything") << 1 << 0 << int(ScopeReach::Everything) << ""
                                << "3 2 0 1 1 1";
    QTest::newRow("work group 2") << 0 << 0 << int(ScopeReach::WorkGroup) << ""
                                  << "1 0 0 0 0 0";
    QTest::newRow("no company") << 1 << 0 << keys << ""
                                << "0 0 0 0 0 0";
  }
  void counts() {
    QFETCH(int, fromBack);
    QFETCH(int, toBack);
    QFETCH(int, reach);
    QFETCH(QString, keys);
    QFETCH(QString, counts);
    TestDatabase tdb;
    if (!tdb.isValid()) QSKIP("no test database");
    const QDate today = Clock::today();
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h")));
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_hx")));
    int no = 1;
    const auto add = [&](const char *table, int back, const char *key, int grp, const char *status, const char *wait,
                         int amount) {
      return tdb.exec(QStringLiteral("INSERT INTO %1 (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_in_date, f_status, "
                                     "f_wait_cd, f_tot_amt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(QLatin1String(table)),
                      {no++, grp, QString::fromLatin1(key).left(4), QString::fromLatin1(key).mid(4),
                       today.addDays(-back).toString(QStringLiteral("yyyy-MM-dd")), QLatin1String(status),
                       QLatin1String(wait), amount});
    };
    // Today's current orders of 1001/100: two direct, one SMS, one shared of 1,000 won; left out a
    // cancelled one, one not dispatched, one of 999 won and one of an unknown kind.
    QVERIFY(add("q_process_h", 0, "1001100", 1, "00", "00", 12000));
    QVERIFY(add("q_process_h", 0, "1001100", 1, "03", "00", 8000));
    QVERIFY(add("q_process_h", 0, "1001100", 1, "01", "04", 15000));
    QVERIFY(add("q_process_h", 0, "1001100", 1, "02", "03", 1000));
    QVERIFY(add("q_process_h", 0, "1001100", 1, "04", "01", 9000));
    QVERIFY(add("q_process_h", 0, "1001100", 1, "05", "00", 9000));
    QVERIFY(add("q_process_h", 0, "1001100", 1, "00", "02", 999));
    QVERIFY(add("q_process_h", 0, "1001100", 1, "00", "09", 9000));
    // Another company's of today, in work group 2.
    QVERIFY(add("q_process_h", 0, "2001100", 2, "00", "00", 9000));
    // Older orders of 1001/100: yesterday two group and one small-group, three days back one own-company.
    QVERIFY(add("q_process_hx", 1, "1001100", 1, "03", "01", 9000));
    QVERIFY(add("q_process_hx", 1, "1001100", 1, "03", "01", 9000));
    QVERIFY(add("q_process_hx", 1, "1001100", 1, "02", "05", 9000));
    QVERIFY(add("q_process_hx", 3, "1001100", 1, "03", "02", 9000));

    DispatchStatsRequest r;
    r.from = today.addDays(-fromBack);
    r.to = today.addDays(-toBack);
    r.today = today;
    r.scope.reach = ScopeReach(reach);
    r.scope.groupNo = 2;
    r.scope.keys = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ListRows rows;
    QString error;
    QVERIFY2(ReadListRows(tdb.db(), DispatchCountsStatement(r, tdb.db().dialect()), rows, &error), qPrintable(error));
    QCOMPARE(countsText(DispatchCountsOf(rows)), counts);
  }

  // On SQL Server both tables are read without locks.
  void sqlServerStatement() {
    DispatchStatsRequest r;
    r.today = QDate(2026, 3, 2);
    r.from = r.today.addDays(-1);
    r.to = r.today;
    r.scope.keys = {QStringLiteral("1001100")};
    const ListStatement s = DispatchCountsStatement(r, Dialect(SqlEngine::SqlServer));
    QCOMPARE(s.sql.count(QStringLiteral("WITH(NOLOCK)")), 2);
    QCOMPARE(s.values,
             (QVariantList{"2026-03-01", "2026-03-02", "1001", "100", "2026-03-01", "2026-03-02", "1001", "100"}));
  }
};

DRAV2_TEST_GUILESS_MAIN(TestDispatchStats)
#include "tst_dispatch_stats.moc"
