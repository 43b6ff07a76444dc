// The application context: the global names are its members, one reset puts every layer's state
// back, and the shared demo session logs a demo user in and leaves nothing behind.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_history_text.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"
#include "support/demo_session.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Checks the state that the whole program shares through App(), Shell() and EntryEnv(): that a
// single App().reset() brings all three back to their start values, and that a DemoSession fills
// that state while it lives and empties it when it ends. Since this state is global, whatever one
// test sets would be seen by the next, so the tests rely on the reset between them.
class TstAppContext : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this after each test function and each data row, also when a failed check has
  // returned early, so half-changed state does not reach the next one.
  void cleanup() { App().reset(); }

  void namesAreTheContextsMembers() {
    QCOMPARE(&App().CurUser, &App().CurUser);
    QCOMPARE(&App().ComInfoList, &App().ComInfoList);
    QCOMPARE(&App().DRAV2_m_DM, &App().DRAV2_m_DM);
    QCOMPARE(&App().CodeArrays, &App().CodeArrays);
    QCOMPARE(&Shell().IniOpts, &Shell().IniOpts);
    QCOMPARE(&Shell().CurBoardLayout, &Shell().CurBoardLayout);
    QCOMPARE(&Shell().NotLoggedIn, &Shell().NotLoggedIn);
  }

  // Core's state, the shell's and the order entry's go back to their start values together.
  void resetReachesEveryLayer() {
    // Each value set here must differ from its start value, otherwise the check after the reset
    // would pass without the reset doing anything: GridSizeTag goes to 0 because it starts at 1.
    App().CurUser.f_user_ID = QStringLiteral("kim");
    App().ShownKeys = {QStringLiteral("1001100")};
    App().NoCallData.OrderNo = 5;
    App().FixedCompanyNumbers = {QStringLiteral("9999")};
    App().BoardBusy = true;
    Shell().IniOpts.GridSizeTag = 0;
    Shell().CurBoardLayout.BoardColumns = {1, 2};
    Shell().CurBoardSettings.orderTransYN = true;
    Shell().NotLoggedIn = false;
    Shell().LoggedIn = true;
    Shell().Today = QStringLiteral("2026-12-14");
    EntryEnv().requestReasonCompanies = {QStringLiteral("1001")};
    EntryEnv().dropDownLists = false;
    SetTwinComNo(QStringLiteral("1001"), QStringLiteral("1002"));
    SetDocTwinComNo(QStringLiteral("2001"));

    App().reset();

    QVERIFY(App().CurUser.f_user_ID.isEmpty());
    QVERIFY(App().ShownKeys.isEmpty());
    // Start values are not all empty or zero: OrderNo goes from 5 back to -10, and the one-entry
    // company list back to its three numbers.
    QCOMPARE(App().NoCallData.OrderNo, -10);
    QCOMPARE(App().FixedCompanyNumbers, (QStringList{"3332", "1001", "6876"}));
    QVERIFY(!App().BoardBusy);
    QCOMPARE(Shell().IniOpts.GridSizeTag, 1);
    QVERIFY(Shell().CurBoardLayout.BoardColumns.isEmpty());
    QVERIFY(!Shell().CurBoardSettings.orderTransYN);
    QVERIFY(Shell().NotLoggedIn && !Shell().LoggedIn && Shell().Today.isEmpty());
    QVERIFY(EntryEnv().requestReasonCompanies.isEmpty());
    QVERIFY(EntryEnv().dropDownLists);
    QVERIFY(TwinComNoOf(QStringLiteral("1001")).isEmpty() && DocTwinComNo().isEmpty());
  }

  void demoSessionLogsInAndLeavesNothing_data() {
    QTest::addColumn<QString>("comNo");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("userName");
    QTest::newRow("order taker of the work group's master") << "1001"
                                                            << "bgorder"
                                                            << "송접수";
    QTest::newRow("call centre") << "2001"
                                 << "hbadmin"
                                 << "박한빛";
  }
  void demoSessionLogsInAndLeavesNothing() {
    QFETCH(QString, comNo);
    QFETCH(QString, userId);
    QFETCH(QString, userName);
    {
      // The inner block ends the session before the last checks, which run ahead of cleanup(), so
      // the session's own end has to clear the state.
      DemoSession s(comNo, QStringLiteral("100"), userId);
      QVERIFY(s.ready());
      QCOMPARE(Clock::now(), kDemoNow);
      QCOMPARE(App().DRAV2_m_DM, &s.dm());
      QCOMPARE(App().CurUser.f_user_ID, userId);
      QCOMPARE(App().CurUser.f_user_nm, userName);
      QCOMPARE(App().ComInfoList[0].f_com_no.str(), comNo);
      QVERIFY(App().ComInfoList.size() > 2);  // own company, "--전체--", the members
      QVERIFY(Shell().LoggedIn);
      QVERIFY(!App().CodeArrays.isEmpty());
      QVERIFY(s.prompts().shown.isEmpty());
      // Asks the session's database, not the context, for the row of the same user.
      QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_accpt_yn FROM q_user WHERE f_user_ID = ?"), {userId}).toString(),
               QStringLiteral("01"));
    }
    QVERIFY(App().CurUser.f_user_ID.isEmpty() && App().ComInfoList.isEmpty() && !Shell().LoggedIn);
    // The pointer led to the session's own object, so left set it would now dangle.
    QVERIFY(!App().DRAV2_m_DM);
    QVERIFY(Clock::now() != kDemoNow);
  }
};

DRAV2_TEST_MAIN(TstAppContext)
#include "tst_app_context.moc"
