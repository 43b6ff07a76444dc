// The recent-calls panel: today's last 60 calls of the companies in view from the received-call log
// (and the older log), and a click on a row opening the call again.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/profiles.h"
#include "core/orders/order_window.h"
#include "shell/calls/recent_calls_panel.h"
#include "shell/logic/calls/call_order.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QStandardItemModel>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Has to be the same day as the clock frozen in init, since the panel test passes no date of its
// own.
const QString kToday = QStringLiteral("2030-01-15");
const QString kYesterday = QStringLiteral("2030-01-14");

// The key is the company number followed by the fixed branch 100: "7000" gives "7000100", the form
// used in ShownKeys.
TCom_Info company(const QString &com, int role, const QString &label) {
  TCom_Info c;
  c.f_com_no = com;
  c.f_coms_no = QStringLiteral("100");
  c.ComKey = com + QStringLiteral("100");
  c.ComRole = role;
  c.ComLabel = label;
  return c;
}

// Plays the main window for the panel. Companies and selection go straight to the session in
// App(), so a company switch made by the panel can be read from App().CurComIndex, and resets
// counts how often the panel asked for the call list ticks to start anew.
struct FakeHost : CallHost {
  QWidget owner;
  QWidget *callWindowOwner() override { return &owner; }
  // The main window's side: the session's companies.
  CallCompanies callCompanies() const override { return {App().companyScope(), App().ComInitVals}; }
  int selectedCompanyIndex() const override { return App().CurComIndex; }
  void selectCompany(int index) override { App().CurComIndex = index; }
  bool autoCallReception() const override { return true; }
  int resets = 0;
  void resetCallListTicks() override { ++resets; }
};

}  // namespace

// Every test starts from the database and session that init builds: 64 calls, of which 62 are from
// today and of companies in view. The first two tests call the reading functions directly, the
// last one drives the panel with its host and a registered order window.
class TestRecentCalls : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> tdb_;

  // The table name goes into the SQL text because a name cannot be bound; the varying values are
  // bound. The telephone number gets a space on both sides, for example " 010-7000-6000 ", so the
  // reader's trimming can be checked. With drvNo 0 the driver's name is null.
  bool insertCall(const QString &table, int no, const QString &date, const QString &time, const QString &com,
                  int custNo, int drvNo) {
    return tdb_->exec(
        QStringLiteral("INSERT INTO %1 (f_no, f_in_date, f_in_time, f_tel_no, f_com_no, f_coms_no,"
                       " f_cust_no, f_cust_nm, f_drv_no, f_drv_nm, f_drv_ID, f_ch_no, f_in_telno,"
                       " f_user_nm, f_ord_no) VALUES (?, ?, ?, ?, ?, '100', ?, ?, ?, ?, '', '5001', '0021',"
                       " '송접수', 0)")
            .arg(table),
        {no, date, time, QStringLiteral(" 010-7000-%1 ").arg(no), com, custNo, QStringLiteral("고객%1").arg(no), drvNo,
         drvNo ? QStringLiteral("기사") : QString()});
  }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    QVERIFY(tdb_->isValid());
    // At 18:00 each of today's calls, the last at 17:30, lies in the past.
    Clock::freeze(QDateTime(QDate(2030, 1, 15), QTime(18, 0)));
    App().reset();
    // The middle entry, without a number and with role -1, is the one for all companies: the panel
    // test selects index 1 to get the combined list. The member company 7001 is at index 2.
    App().ComInfoList = {company(QStringLiteral("7000"), 3, QStringLiteral("본사-본점")),
                         company(QString(), -1, QString()),
                         company(QStringLiteral("7001"), 4, QStringLiteral("회원-본점"))};
    // FakeHost hands out both lists together, so they are kept at the same length.
    App().ComInitVals.resize(App().ComInfoList.size());
    App().AllCompanies.clear();
    for (const QString &com : {QStringLiteral("7000"), QStringLiteral("7001")}) {
      TAllComInfo a;
      a.f_com_no = com;
      a.f_coms_no = QStringLiteral("100");
      // The prefix differs from the labels in ComInfoList, so a test can tell which of the two
      // lists a row's name came from.
      a.ComLabel = QStringLiteral("전체목록-") + com;
      App().AllCompanies << a;
    }
    App().ShownKeys = {QStringLiteral("7000100"), QStringLiteral("7001100")};

    // 61 calls of the own company today, one of the member (the newest), one of a company out of
    // view, one of yesterday.
    for (int i = 0; i < 61; ++i)
      QVERIFY(insertCall(QStringLiteral("q_in_tel_hT"), 5000 + i, kToday,
                         QStringLiteral("10:%1:00").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("7000"), 300 + i,
                         0));
    // Customer 0 and driver 150 make this a driver's call. At 17:00 it is the newest call in view
    // and comes first in the combined list.
    QVERIFY(insertCall(QStringLiteral("q_in_tel_hT"), 6000, kToday, QStringLiteral("17:00:00"), QStringLiteral("7001"),
                       0, 150));
    // Later than the member's call, so it would take the first row if the filter by company
    // failed.
    QVERIFY(insertCall(QStringLiteral("q_in_tel_hT"), 6001, kToday, QStringLiteral("17:30:00"), QStringLiteral("7002"),
                       9, 0));
    // Its time of day is the latest of all, so it would come first if the date were ignored.
    QVERIFY(insertCall(QStringLiteral("q_in_tel_hT"), 6002, kYesterday, QStringLiteral("23:00:00"),
                       QStringLiteral("7000"), 9, 0));
  }

  void cleanup() {
    // The window function registered in panelReopensCalls refers to local variables of that test,
    // so it must not stay registered after it.
    UnregisterWindow(kOrderWindowClass);
    Clock::unfreeze();
    App().reset();
    tdb_.reset();
  }

  void currentList() {
    DbConnection c(QStringLiteral("DRAVDB"));
    SetDBConnection(0, c);
    RecentCallsScope all;
    all.allCompanies = true;
    all.today = kToday;
    // A key is a bound value: one that tries to widen the condition matches nothing.
    all.keys = QStringList{QStringLiteral("7000100"), QStringLiteral("7001100"), QStringLiteral("x') OR ('1'='1")};
    all.companyNames = App().AllCompanies;
    auto rows = ReadRecentCalls(c, all);
    QVERIFY(rows.has_value());
    // 62 calls qualify and the list stops at 60: call 6000, then the 59 calls from 5060 down to
    // 5002.
    QCOMPARE(rows->size(), 60);
    const QStringList first = rows->first();
    QCOMPARE(first.size(), kRecentCallColumns);
    QCOMPARE(first[kRcCallNo], QStringLiteral("6000"));
    QCOMPARE(first[kRcTelNo], QStringLiteral("010-7000-6000"));  // trimmed
    // The name is taken from the scope's companyNames, not from the session's list, where the same
    // company is labelled 회원-본점.
    QCOMPARE(first[kRcComName], QStringLiteral("전체목록-7001"));
    QCOMPARE(first[kRcDrvNo], QStringLiteral("150"));
    QCOMPARE(rows->last()[kRcCallNo], QStringLiteral("5002"));  // 5000 and 5001 are the oldest, left out
    for (const QStringList &r : *rows) QVERIFY(r[kRcComNo] != QLatin1String("7002"));

    // Without allCompanies the scope selects by company and branch number, and its label becomes
    // the company name of the rows.
    RecentCallsScope one;
    one.today = kToday;
    one.comNo = QStringLiteral("7001");
    one.comsNo = QStringLiteral("100");
    one.label = QStringLiteral("회원-본점");
    rows = ReadRecentCalls(c, one);
    QCOMPARE(rows->size(), 1);
    QCOMPARE(rows->first()[kRcComName], QStringLiteral("회원-본점"));

    // From here profile 0 leads nowhere, so a new connection cannot read. The result must then
    // hold no value, which callers can tell apart from an empty list.
    PointProfileAtClosedPort(0);
    DbConnection down(QStringLiteral("DRAVDB_down"));
    SetDBConnection(0, down);
    QVERIFY(!ReadRecentCalls(down, one).has_value());
  }

  void olderList() {
    DbConnection c(QStringLiteral("DRAVDB"));
    SetDBConnection(0, c);
    // The scope below brings no companyNames; the expected 회원-본점 matches these two names joined by
    // a hyphen.
    QVERIFY(
        tdb_->exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm)"
                                  " VALUES (1, '7001', '100', '회원', '본점')")));
    QVERIFY(
        tdb_->exec(QStringLiteral("INSERT INTO q_user (f_com_no, f_coms_no, f_user_no, f_user_ID, f_duty_cd, f_drv_no)"
                                  " VALUES ('7001', '100', '150', 'drv150', '03', 150)")));
    QVERIFY(insertCall(QStringLiteral("q_in_tel_h"), 7000, kToday, QStringLiteral("11:00:00"), QStringLiteral("7001"),
                       0, 150));
    // Yesterday's call in the older log must be left out, which leaves call 7000 as the single
    // row. The calls that init put into the other table must not appear either.
    QVERIFY(insertCall(QStringLiteral("q_in_tel_h"), 7001, kYesterday, QStringLiteral("11:00:00"),
                       QStringLiteral("7001"), 0, 150));
    RecentCallsScope all;
    all.allCompanies = true;
    all.today = kToday;
    all.keys = App().ShownKeys;
    const auto rows = ReadOlderRecentCalls(c, all);
    QVERIFY(rows.has_value());
    QCOMPARE(rows->size(), 1);
    // insertCall leaves the driver ID in the call empty, so drv150 has to come from the q_user row
    // of driver 150.
    QCOMPARE(rows->first()[7], QStringLiteral("drv150"));
    QCOMPARE(rows->first()[kRcComName], QStringLiteral("회원-본점"));
  }

  // The panel loads the list of the selection and a click reopens the call: a customer's row with its
  // customer number, a driver's row as a driver call; neither with an order number.
  void panelReopensCalls() {
    DbConnection c(QStringLiteral("DRAVDB"));
    SetDBConnection(0, c);
    QList<TCallData> opened;
    // Stands in for the order window: it records the call of each request and returns an empty
    // widget.
    RegisterOrderWindow([&](QWidget *owner, const OrderWindowRequest &r) -> QWidget * {
      opened << r.call;
      return new QWidget(owner);
    });
    // Declared before the panel, which is given a reference to it, so the panel is destroyed
    // first. The same order lets the panel leave its parent mainArea before that one goes.
    FakeHost host;
    QWidget mainArea;
    mainArea.resize(1000, 600);
    RecentCallsPanel panel(c, host, &mainArea);
    App().CurComIndex = 1;
    panel.Toggle();
    // mainArea is not shown yet, so isVisible would be false here; isVisibleTo asks whether the
    // panel would show along with it.
    QVERIFY(panel.isVisibleTo(&mainArea));
    QCOMPARE(host.resets, 1);
    QCOMPARE(panel.callModel->rowCount(), 60);

    // The click needs a window that is really on screen with its rows laid out.
    mainArea.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainArea));
    const QRect rowRect = panel.cxGrid_CallList->visualRect(panel.callModel->index(0, 0));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(panel.cxGrid_CallList->viewport(), Qt::LeftButton, {}, rowRect.center());
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].IsDriverCall);
    QCOMPARE(opened[0].DrvNo, 150);
    QCOMPARE(opened[0].CallNo, 6000);
    QCOMPARE(opened[0].ComNo.str(), QStringLiteral("7001"));
    QCOMPARE(opened[0].CallerNo, QStringLiteral("010-7000-6000"));
    QCOMPARE(opened[0].Source, 0);
    QCOMPARE(App().CurComIndex, 2);  // switched to the called company

    // Row 1 is call 5060, which init inserted with customer number 300 + 60 = 360.
    panel.OpenRow(panel.callModel, 1);  // the own company's newest customer call
    QCOMPARE(opened.size(), 2);
    QVERIFY(!opened[1].IsDriverCall);
    QCOMPARE(opened[1].CustNo, 360);
    QCOMPARE(opened[1].OrderNo, 0);

    App().CurComIndex = 2;  // one company: its calls only
    // Changing the index in the session tells the panel nothing, so the list is loaded by hand.
    // Company 7001 has the one call 6000 today.
    panel.LoadCalls();
    QCOMPARE(panel.callModel->rowCount(), 1);
    panel.Toggle();
    QVERIFY(!panel.isVisibleTo(&mainArea));
  }
};

DRAV2_TEST_MAIN(TestRecentCalls)
#include "tst_recent_calls.moc"
