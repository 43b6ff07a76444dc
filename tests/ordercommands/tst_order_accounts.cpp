// An order's settlement history on the database: which movements each kind of company sees (the
// drivers' movements in the same scope as the companies'), the selector's companies with their
// sums and the text under the company list, the driver boxes, and the frame as a member company's
// user sees it. "정산이력 보기" hands the focused row's order and table kind to the frame's view.
#include "core/app_context.h"
#include "ordercommands/accounts/order_acc_frame.h"
#include "ordercommands/logic/accounts/order_accounts.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/order_accounts_item.h"
#include "shell/logic/board/board_rows.h"
#include "support/demo_session.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

Q_DECLARE_METATYPE(drav::ScopeExtent)

namespace {

constexpr int kOrder = 900301;
constexpr int kOwnDriver = 1500;  // bgdriver of 1001/100

// An order of 1001/100 driven by `drvNo`, with its movements: 1001/100 took 10,000 in and paid
// 2,000 out, its driver got 3,000; 3001/100 took 4,000 and its driver got 1,000; a driver of
// 2001/100, a company without movements of its own, got 500.
bool seedOrder(TestDatabase &tdb, int drvNo) {
  return SeedDriver(tdb, kOwnDriver) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_drv_no) VALUES (1, '3001', '100', '200', 'daondrv', '다온기사', '03', '00', 1600),"
             " (1, '2001', '100', '200', 'hbdrv', '한빛기사', '03', '00', 1700)")) &&
         tdb.exec(
             QStringLiteral(
                 "INSERT INTO q_process_h (f_no, f_today_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_kcom_nm,"
                 " f_xcom_nm, f_status, f_payment, f_tot_amt, f_ex_pay, f_DRV_add_amt, f_drv_no, f_in_date,"
                 " f_in_time, f_e_time, f_s_pos_drv, f_e_pos_drv, f_list_order)"
                 " VALUES (?, 7, 1, '1001', '100', '번개퀵서비스', '', '번개퀵서비스', '03', '00', 23400, 0, 20000,"
                 " ?, '2026-12-14', '08:50', '09:20', '역삼동', '서초동', '4')"),
             {kOrder, drvNo}) &&
         tdb.exec(
             QStringLiteral("INSERT INTO q_com_acc_h (f_grp_no, f_com_no, f_coms_no, f_act_date, f_act_time, f_ord_no,"
                            " f_in_amount, f_out_amount, f_etc) VALUES"
                            " (1, '1001', '100', '2026-12-14', '09:20:01', ?, 10000, 0, '오더수입'),"
                            " (1, '1001', '100', '2026-12-14', '09:20:02', ?, 0, 2000, '수수료'),"
                            " (1, '3001', '100', '2026-12-14', '09:20:03', ?, 4000, 0, '운행수입')"),
             {kOrder, kOrder, kOrder}) &&
         tdb.exec(
             QStringLiteral("INSERT INTO q_user_acc_h (f_act_date, f_act_time, f_drv_no, f_com_no, f_coms_no, f_ord_no,"
                            " f_in_amount, f_out_amount, f_etc) VALUES"
                            " ('2026-12-14', '09:20:04', ?, '1001', '100', ?, 3000, 0, '가지급'),"
                            " ('2026-12-14', '09:20:05', 1600, '3001', '100', ?, 1000, 0, '가지급'),"
                            " ('2026-12-14', '09:20:06', 1700, '2001', '100', ?, 500, 0, '가지급')"),
             {kOwnDriver, kOrder, kOrder, kOrder});
}

QStringList companyKeys(const OrderAccountsRead &r) {
  QStringList keys;
  for (const CompanyAccountMove &m : r.companyMoves) keys << m.key;
  return keys;
}
QStringList driverKeys(const OrderAccountsRead &r) {
  QStringList keys;
  for (const DriverAccountMove &m : r.driverMoves) keys << m.key;
  return keys;
}

class RecordingViews : public BoardCommandViews {
 public:
  bool ShowOrderSignatures(QWidget *, DbConnection &, int) override { return false; }
  void OpenDriverMessage(QWidget *, int) override {}
  void OpenDirectDispatch(QWidget *, const DirectDispatchOrder &, bool, bool) override {}
  void OpenOrderPass(const CommandEnv &, const CommandSubject &) override {}
  void OpenHandOver(const CommandEnv &, const CommandSubject &) override {}
  void OpenOrderAccounts(const CommandEnv &, int orderNo, int tableKind) override { opened << orderNo << tableKind; }
  QList<int> opened;
};

}  // namespace

class TstOrderAccounts : public QObject {
  Q_OBJECT

 private slots:
  // Each company sees its own movements and its own drivers' movements, newest first.
  void scope_data() {
    QTest::addColumn<ScopeExtent>("scope");
    QTest::addColumn<QStringList>("companies");
    QTest::addColumn<QStringList>("drivers");
    const QString own = QStringLiteral("1001-100"), daon = QStringLiteral("3001-100"), hb = QStringLiteral("2001-100");
    QTest::newRow("association") << ScopeExtent{ScopeReach::Everything, 0, {}} << QStringList{daon, own, own}
                                 << QStringList{hb, daon, own};
    QTest::newRow("work-group master") << ScopeExtent{ScopeReach::WorkGroup, 1, {}} << QStringList{daon, own, own}
                                       << QStringList{hb, daon, own};
    QTest::newRow("master of another group")
        << ScopeExtent{ScopeReach::WorkGroup, 2, {}} << QStringList{} << QStringList{};
    QTest::newRow("call centre") << ScopeExtent{ScopeReach::Keys, 0, {"2001100", "3001100"}} << QStringList{daon}
                                 << QStringList{hb, daon};
    QTest::newRow("member") << ScopeExtent{ScopeReach::Keys, 0, {"3001100"}} << QStringList{daon} << QStringList{daon};
    QTest::newRow("no keys") << ScopeExtent{ScopeReach::Keys, 0, {}} << QStringList{} << QStringList{};
  }
  void scope() {
    QFETCH(ScopeExtent, scope);
    QFETCH(QStringList, companies);
    QFETCH(QStringList, drivers);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, kOwnDriver));
    const OrderAccountsRead r = ReadOrderAccounts(tdb.db(), {kOrder, kCurrentOrders, scope});
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    QVERIFY(r.factsFound);
    QCOMPARE(companyKeys(r), companies);
    QCOMPARE(driverKeys(r), drivers);
  }

  // The own role decides the scope, whatever company the selector shows.
  void scopeByRole() {
    QVector<TCom_Info> list(1);
    list[0].f_grp_no = 4;
    list[0].ComKey = QStringLiteral("3001100");
    CompanyScope c = CompanyScope::FromCompanies(list);
    c.allComKeys = QStringList{"3001100", "3002100"};
    const auto as = [&c](int role) {
      c.companies[0].ComRole = role;
      return OrderAccountsScope(c);
    };
    QCOMPARE(as(kRoleSystem), (ScopeExtent{ScopeReach::Everything, 0, {}}));
    QCOMPARE(as(kRoleGroupMaster), (ScopeExtent{ScopeReach::WorkGroup, 4, {}}));
    QCOMPARE(as(kRoleCallCentre), (ScopeExtent{ScopeReach::Keys, 0, {"3001100", "3002100"}}));
    QCOMPARE(as(kRoleMember), (ScopeExtent{ScopeReach::Keys, 0, {"3001100"}}));
  }

  // Whole view: one entry per company of the company movements (2001/100, met only among the
  // drivers, gets none), each with its sums; the receiving company's text tells the order's income.
  void companiesAndSums() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, kOwnDriver));
    const OrderAccountsRead r = ReadOrderAccounts(tdb.db(), {kOrder, kCurrentOrders, {ScopeReach::Everything, 0, {}}});
    QVector<TAllComInfo> all(2);
    all[0].f_com_no = QStringLiteral("1001");
    all[0].f_coms_no = QStringLiteral("100");
    all[0].ComLabel = QStringLiteral("번개퀵서비스-본사");
    all[1].f_com_no = QStringLiteral("3001");
    all[1].f_coms_no = QStringLiteral("100");
    all[1].ComLabel = QStringLiteral("다온퀵-본사");
    const OrderAccountsSummary s = SummariseOrderAccounts(r.companyMoves, r.driverMoves, all);
    QStringList texts;
    for (const OrderAccountCompany &e : s.entries) texts << e.text;
    QCOMPARE(texts, (QStringList{"-전체-", "3001-100 다온퀵-본사", "1001-100 번개퀵서비스-본사"}));
    QCOMPARE(s.preselected, 0);
    QCOMPARE(r.facts.receivingKey(), QStringLiteral("1001-100"));
    QCOMPARE(OrderAccountsFilterText(s.entries[2].sums, s.entries[2].key == r.facts.receivingKey()),
             QStringLiteral("5,000원 ->  입금계 10,000원 - 출금계 2,000원 - 기사가지급 3,000, 오더수입 : 5,000원"));
    QCOMPARE(OrderAccountsFilterText(s.entries[1].sums, s.entries[1].key == r.facts.receivingKey()),
             QStringLiteral("3,000원 ->  입금계 4,000원 - 출금계 0원 - 기사가지급 1,000"));
    // Paid out more than taken in.
    QCOMPARE(OrderAccountsFilterText({1000, 0, 3000, 500}, false),
             QStringLiteral("-1,500원 ->  입금계 1,000원 - 출금계 0원 - 기사가지급 2,500"));
  }

  // The driver boxes: filled for a driver number of 100 or more, empty below.
  void driverBoxes_data() {
    QTest::addColumn<int>("drvNo");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("third");
    QTest::newRow("driver") << kOwnDriver << "bgdriver(1500) 한기사"
                            << "정산예외기사";
    QTest::newRow("below 100") << 99 << ""
                               << "";
    QTest::newRow("none") << 0 << ""
                          << "";
  }
  void driverBoxes() {
    QFETCH(int, drvNo);
    QFETCH(QString, first);
    QFETCH(QString, third);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, drvNo));
    const OrderAccountsRead r = ReadOrderAccounts(tdb.db(), {kOrder, kCurrentOrders, {ScopeReach::Everything, 0, {}}});
    const OrderAccountFactsText t = OrderAccountFactsTexts(r.facts, r.driver, {});
    QCOMPARE(t.driverLine1, first);
    QCOMPARE(t.driverLine2.endsWith(QStringLiteral(" / 번개퀵서비스-본사(1001-100)")), !first.isEmpty());
    QCOMPARE(t.driverLine3, third);
    QCOMPARE(t.amount, QStringLiteral("23,400"));
    QCOMPARE(t.taking, QStringLiteral("-"));
  }

  // A member company's user: its own movements and its own driver's only, its one company chosen
  // with its sums; "-전체-" shows the same rows unfiltered.
  void memberFrame() {
    DemoSession s(QStringLiteral("3001"), QStringLiteral("100"), QStringLiteral("daon"));
    QVERIFY(s.ready());
    QCOMPARE(App().ComInfoList[0].ComRole, int(kRoleMember));
    QVERIFY(seedOrder(s.tdb(), kOwnDriver));
    QWidget host;
    host.resize(1000, 700);
    Tframe_OrderAcc frame(&host, s.dm().DRAVDB_Frame);
    QSignalSpy loaded(&frame, &Tframe_OrderAcc::accountsLoaded);
    frame.ShowOrderAccounts(kOrder, kCurrentOrders);
    QVERIFY(frame.isVisibleTo(&host));
    QVERIFY(loaded.wait(10000));
    QCOMPARE(frame.FlatComboBox1->count(), 2);
    QCOMPARE(frame.FlatComboBox1->currentIndex(), 1);
    QVERIFY(frame.FlatComboBox1->currentText().startsWith(QStringLiteral("3001-100 ")));
    QCOMPARE(frame.lbl_ComAccFilter->text(),
             QStringLiteral("3,000원 ->  입금계 4,000원 - 출금계 0원 - 기사가지급 1,000"));
    QCOMPARE(frame.cxGrid_ComAccTableView1->model()->rowCount(), 1);
    QCOMPARE(frame.cxGrid_UserAccTableView1->model()->rowCount(), 1);
    QCOMPARE(frame.cxGrid_UserAccTableView1->model()->index(0, 3).data().toString(), QStringLiteral("daondrv"));
    QCOMPARE(frame.facts.receiving->text(), QStringLiteral("번개퀵서비스"));
    QCOMPARE(frame.facts.driver[0]->text(), QStringLiteral("bgdriver(1500) 한기사"));
    frame.FlatComboBox1->setCurrentIndex(0);
    QCOMPARE(frame.lbl_ComAccFilter->text(), QString());
    QCOMPARE(frame.cxGrid_UserAccTableView1->model()->rowCount(), 1);

    // An order without movements: empty lists and the empty text.
    frame.ShowOrderAccounts(kOrder + 1, kCurrentOrders);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(frame.FlatComboBox1->count(), 1);
    QCOMPARE(frame.cxGrid_ComAccTableView1->model()->rowCount(), 0);
    const auto emptyText = [](QTableView *v) {
      for (QLabel *l : v->viewport()->findChildren<QLabel *>())
        if (l->isVisibleTo(v) && l->text() == QStringLiteral("검색된 데이터가 없습니다.")) return true;
      return false;
    };
    QVERIFY(emptyText(frame.cxGrid_ComAccTableView1));
    QVERIFY(emptyText(frame.cxGrid_UserAccTableView1));
    frame.FlatButton22->click();
    QVERIFY(!frame.isVisibleTo(&host));
  }

  // "정산이력 보기" hands the focused row's order and table kind to the view.
  void commandOpensFocusedOrder() {
    RecordingViews views;
    InstallCommandViews(&views);
    BoardRecord row(kBoardFirstChosenColumn);
    row[0] = kOrder;
    row[kBoardColSource] = 1;
    CommandSubject subject;
    subject.rows = {row};
    QCOMPARE(N3Click(CommandEnv{}, subject).kind, CommandOutcome::Done);
    InstallCommandViews(nullptr);
    QCOMPARE(views.opened, (QList<int>{kOrder, 1}));
  }
};

DRAV2_TEST_MAIN(TstOrderAccounts)
#include "tst_order_accounts.moc"
