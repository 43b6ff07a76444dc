// "오더 배차 정보" over a few orders of today and yesterday: counted when shown and on "검색", the
// period's checks with their boxes, and a database that stops answering, which leaves the rows at
// "0 건" and "0 %" and the window usable.
#include "core/clock.h"
#include "core/db/profiles.h"
#include "settings/dispatch/dispatch_info_window.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

struct Fixture {
  TestDatabase tdb;
  PromptGuard prompts;
  std::unique_ptr<FaultProxy> proxy;
  std::unique_ptr<Tfrm_DRAV2_N11> w;
  QDate today = Clock::today();

  explicit Fixture(bool throughProxy = false) {
    if (!tdb.isValid()) return;
    tdb.exec(QStringLiteral("DELETE FROM q_process_h"));
    tdb.exec(QStringLiteral("DELETE FROM q_process_hx"));
    // Today three direct orders and one SMS dispatch of 1001/100, one of another company; yesterday
    // one group order.
    const QString insert = QStringLiteral(
        "INSERT INTO %1 (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_in_date, f_status, f_wait_cd, f_tot_amt)"
        " VALUES (?, 1, ?, '100', ?, '01', ?, 9000)");
    const QString t = today.toString(QStringLiteral("yyyy-MM-dd"));
    const QString y = today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    int no = 1;
    for (const char *wait : {"00", "00", "00", "04"})
      tdb.exec(insert.arg(QStringLiteral("q_process_h")), {no++, "1001", t, QLatin1String(wait)});
    tdb.exec(insert.arg(QStringLiteral("q_process_h")), {no++, "2001", t, "00"});
    tdb.exec(insert.arg(QStringLiteral("q_process_hx")), {no++, "1001", y, "01"});
    if (throughProxy) {
      proxy = std::make_unique<FaultProxy>(TestServer());
      proxy->useProfiles(tdb.target());
    }
    TCom_Info own;
    own.f_grp_no = 1;
    own.f_com_no = "1001";
    own.f_coms_no = "100";
    own.ComKey = "1001100";
    own.ComRole = 4;
    own.ComLabel = QStringLiteral("번개퀵서비스-본사");
    w = std::make_unique<Tfrm_DRAV2_N11>(nullptr, CompanyScope::FromCompanies({own}));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  template <typename T>
  T *child(const QString &name) {
    T *c = w->findChild<T *>(name);
    if (!c) qWarning("no child %s", qPrintable(name));
    return c;
  }
  QString row(int r) {
    return child<QLabel>(QStringLiteral("lbl_Count%1").arg(r))->text() + QLatin1Char('|') +
           child<QLabel>(QStringLiteral("lbl_Rate%1").arg(r))->text() + QLatin1Char('|') +
           QString::number(child<QProgressBar>(QStringLiteral("Gauge%1").arg(r))->value());
  }
  bool shownThenCounted() {
    QSignalSpy counted(w.get(), &Tfrm_DRAV2_N11::countsShown);
    w->show();
    return counted.wait(5000);
  }
  bool searched(const QDate &from, const QDate &to) {
    w->setPeriod(from, to);
    QSignalSpy counted(w.get(), &Tfrm_DRAV2_N11::countsShown);
    child<QPushButton>(QStringLiteral("btn_Search"))->click();
    return counted.wait(5000);
  }
};

}  // namespace

class TestDispatchInfoWindow : public QObject {
  Q_OBJECT

 private slots:
  // Shown: today's orders of the company by kind with their shares; "검색" over yesterday and today
  // counts the older orders and today's current ones.
  void countsTheCompanysOrders() {
    Fixture f;
    if (!f.tdb.isValid()) QSKIP("no test database");
    QVERIFY(f.shownThenCounted());
    QCOMPARE(f.child<QLabel>("lbl_ComName")->text(), QStringLiteral("번개퀵서비스-본사"));
    QCOMPARE(f.child<QLabel>("lbl_ComCode")->text(), QStringLiteral("1001-100"));
    QCOMPARE(f.row(0), QStringLiteral("3 건|75.00 %|75"));
    QCOMPARE(f.row(1), QStringLiteral("0 건|0 %|0"));
    QCOMPARE(f.row(4), QStringLiteral("1 건|25.00 %|25"));
    QCOMPARE(f.row(6), QStringLiteral("4 건|100 %|100"));

    QVERIFY(f.searched(f.today.addDays(-1), f.today));
    QCOMPARE(f.row(0), QStringLiteral("3 건|60.00 %|60"));
    QCOMPARE(f.row(1), QStringLiteral("1 건|20.00 %|20"));
    QCOMPARE(f.row(6), QStringLiteral("5 건|100 %|100"));
    QVERIFY(f.prompts->shown.isEmpty());
  }

  // A start 40 days back is counted from yesterday after its box; a start after the end is refused
  // with the period box and nothing is counted.
  void periodChecks() {
    Fixture f;
    if (!f.tdb.isValid()) QSKIP("no test database");
    QVERIFY(f.shownThenCounted());
    QVERIFY(f.searched(f.today.addDays(-40), f.today));
    QCOMPARE(f.prompts->shown.size(), 1);
    QCOMPARE(f.prompts->shown[0].text, QStringLiteral("최근 한달간의 자료만 조회 하실수 있습니다."));
    QCOMPARE(f.w->periodStart(), f.today.addDays(-1));
    QCOMPARE(f.row(6), QStringLiteral("5 건|100 %|100"));

    f.w->setPeriod(f.today.addDays(1), f.today);
    f.child<QPushButton>("btn_Search")->click();
    QCOMPARE(f.prompts->shown.size(), 2);
    QCOMPARE(f.prompts->shown[1].text,
             QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** 시작 날짜는 끝 날짜보다 클 수 없습니다."));
    QVERIFY(!f.w->busy());
    QCOMPARE(f.row(6), QStringLiteral("5 건|100 %|100"));
  }

  // The database stops answering: "검색" returns at once, the count fails within the read bound and
  // every row shows "0 건" and "0 %"; once it answers again the next "검색" counts.
  void silentDatabase() {
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;  // the least PostgreSQL takes
    DbTimeouts.readTimeout = 1;
    Fixture f(true);
    if (!f.tdb.isValid()) QSKIP("no test database");
    QVERIFY(f.shownThenCounted());
    QCOMPARE(f.row(6), QStringLiteral("4 건|100 %|100"));

    f.proxy->setSilent(true);
    QSignalSpy counted(f.w.get(), &Tfrm_DRAV2_N11::countsShown);
    QElapsedTimer t;
    t.start();
    f.child<QPushButton>("btn_Search")->click();
    QVERIFY(t.elapsed() < 200);
    QVERIFY(f.w->busy());
    QVERIFY(!f.child<QPushButton>("btn_Search")->isEnabled());
    f.child<QDateEdit>("dtp_From")->setDate(f.today.addDays(-1));  // the window takes input meanwhile
    QVERIFY(counted.wait(10000));
    for (int r = 0; r <= kDispatchKindCount; ++r) QCOMPARE(f.row(r), QStringLiteral("0 건|0 %|0"));
    QVERIFY(f.child<QPushButton>("btn_Search")->isEnabled());

    f.proxy->setSilent(false);
    QVERIFY(f.searched(f.today.addDays(-1), f.today));
    QCOMPARE(f.row(6), QStringLiteral("5 건|100 %|100"));
    f.w.reset();
    DbTimeouts = saved;
  }
};

DRAV2_TEST_MAIN(TestDispatchInfoWindow)
#include "tst_dispatch_info_window.moc"
