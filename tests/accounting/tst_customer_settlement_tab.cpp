// The " 고객정산 " page of the settlement window on the customer settlement's fixture: a period
// refused before anything is read, a search listing the groups without holding the window, a
// search cancelled on a slow server keeping the list and tables before it, and a build that keeps
// failing ending with the connection message and an empty, disabled list over the tables before.
// With DRAV2_SCREENSHOT set, the page after the first search is saved there.
#include "accounting/logic/customer_settlement_search.h"
#include "accounting/settlement_window.h"
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/data/dm1.h"
#include "core/db/query.h"
#include "core/ui/prompt.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/server_faults.h"
#include "support/settlement_fixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The work-group manager 1001 logged in, its settlement window open on its own company.
struct Fixture {
  DemoSession s{QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin")};
  TDRAV2_m_DM1 dm1;
  std::unique_ptr<Tfrm_DRAV2_Account> w;
  Fixture() {
    dm1.DataModuleCreate();
    App().DRAV2_m_DM1 = &dm1;
  }
  ~Fixture() {
    w.reset();
    App().DRAV2_m_DM1 = nullptr;
  }
  bool open() {
    if (!s.ready() || !SeedCustomerSettlement(s.tdb())) return false;
    w = std::make_unique<Tfrm_DRAV2_Account>(
        nullptr, SettlementCompanyOf(App().ComInfoList, App().ComInitVals, App().CurComIndex), SettlementSettings{});
    w->resize(1280, 760);
    w->show();
    return idle();
  }
  bool idle() const {
    return QTest::qWaitFor([this] { return !w->busy(); }, 10000);
  }
  template <class T>
  T *child(const char *name) const {
    return w->findChild<T *>(QString::fromLatin1(name));
  }
  void period(const QDate &start, const QDate &end) {
    child<QDateEdit>("PlannerDatePicker1")->setDate(start);
    child<QDateEdit>("PlannerDatePicker2")->setDate(end);
  }
  void search() { child<QPushButton>("XiButton2")->click(); }
  QTableView *grid() const { return child<QTableView>("DBAdvGrid3"); }
  QStringList groups() const {
    QStringList out;
    QAbstractItemModel *m = grid()->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 2).data().toString();
    return out;
  }
  // Orders in the window's order copy, read on its worker.
  int copied() {
    int n = -1;
    bool done = false;
    w->runCovered(
        nullptr,
        [&n](SettlementJob &job) {
          n = QueryScalar(job.reads(), QStringLiteral("check"), QStringLiteral("SELECT COUNT(*) FROM tmp_order"))
                  .toInt();
        },
        [&done](bool) { done = true; });
    QTest::qWaitFor([&done] { return done; }, 10000);
    return n;
  }
};

}  // namespace

class TstCustomerSettlementTab : public QObject {
  Q_OBJECT

 private slots:
  void periodRefused_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("start after end") << QDate(2016, 3, 2) << QDate(2016, 3, 1) << kPeriodReversedText;
    QTest::newRow("93 days") << QDate(2016, 1, 1) << QDate(2016, 1, 1).addDays(93) << kPeriodTooLongText;
  }
  void periodRefused() {
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    Fixture f;
    QVERIFY(f.open());
    f.period(start, end);
    f.search();
    QVERIFY(!f.w->busy());
    QCOMPARE(f.s.prompts().shown.size(), 1);
    QTEST(f.s.prompts().shown.first().text, "text");
    QVERIFY(f.groups().isEmpty());
    QVERIFY(!f.grid()->isEnabled());
  }

  void searchCancelledAndFailing() {
    Fixture f;
    QVERIFY(f.open());
    f.period(QDate(2016, 2, 20), QDate(2016, 3, 10));
    EventLoopGaps gaps;
    f.search();
    QVERIFY(f.w->busy());
    QVERIFY(f.idle());
    // 50 ms is the goal measured alone; beside the rest of the suite a bound that still catches
    // the search's statements run on the window's thread.
    QVERIFY2(gaps.longest() < 250, qPrintable(QString::number(gaps.longest())));
    QStringList listed = f.groups();
    std::sort(listed.begin(), listed.end());
    const QStringList expected{"50%할인상사", "50원상사", "O'Neil 무역", "[특송]센터", "한국전자 본사"};
    QCOMPARE(listed, expected);
    QVERIFY(f.grid()->isEnabled());
    QCOMPARE(f.grid()->currentIndex().row(), 0);  // the first group chosen
    // "결제" red for credit, on a row not chosen.
    QAbstractItemModel *m = f.grid()->model();
    for (int r = 1; r < m->rowCount(); ++r)
      QCOMPARE(m->index(r, 5).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red),
               m->index(r, 5).data().toString().trimmed() == QStringLiteral("신용"));
    const QStringList before = f.groups();
    // With DRAV2_SCREENSHOT set, the page after the search is saved there.
    if (const QString shot = qEnvironmentVariable("DRAV2_SCREENSHOT"); !shot.isEmpty()) {
      f.w->resize(1280, 800);
      QTest::qWait(200);
      f.w->grab().save(shot);
    }
    QCOMPARE(f.copied(), 5);

    // The next search's copy is slow on the server; "취소" ends it, the list and tables stay.
    QVERIFY(f.s.tdb().exec(
        QStringLiteral("CREATE OR REPLACE FUNCTION dbo.fn_f_spec(p_com_no varchar, p_spec varchar) RETURNS varchar "
                       "LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_sleep(0.5); RETURN p_spec; END $$")));
    f.child<QLineEdit>("edt_CustFind")->setText(QStringLiteral("O'Neil"));
    f.period(QDate(2016, 3, 1), QDate(2016, 3, 31));
    f.search();
    QVERIFY(f.child<QWidget>("pan_cover")->isVisible());
    QVERIFY(WaitForServerSleep(f.s.tdb()));
    f.child<QPushButton>("btnCoverCancel")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.groups(), before);
    QVERIFY(f.grid()->isEnabled());
    QCOMPARE(f.copied(), 5);

    // A copy that always fails: three attempts, then the connection message and an empty list.
    QVERIFY(f.s.tdb().exec(
        QStringLiteral("CREATE OR REPLACE FUNCTION dbo.fn_f_spec(p_com_no varchar, p_spec varchar) RETURNS varchar "
                       "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'copy refused'; END $$")));
    f.s.prompts().shown.clear();
    f.search();
    QVERIFY(f.idle());
    QCOMPARE(f.s.prompts().shown.size(), 1);
    QCOMPARE(f.s.prompts().shown.first().text, ErrorMessage(9, false));
    QVERIFY(f.groups().isEmpty());
    QVERIFY(!f.grid()->isEnabled());
    QCOMPARE(f.copied(), 5);
  }
};

DRAV2_TEST_MAIN(TstCustomerSettlementTab)
#include "tst_customer_settlement_tab.moc"
