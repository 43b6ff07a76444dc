// The application context: the global names are its members, one reset puts every layer's state
// back, and the shared demo session logs a demo user in and leaves nothing behind.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/globals.h"
#include "orderentry/order_entry_env.h"
#include "orderentry/order_history_text.h"
#include "shell/shell_context.h"
#include "shell/shell_globals.h"
#include "support/demo_session.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstAppContext : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { ResetGlobals(); }

  void namesAreTheContextsMembers() {
    QCOMPARE(&CurUser, &App().CurUser);
    QCOMPARE(&ComInfoList, &App().ComInfoList);
    QCOMPARE(&DRAV2_m_DM, &App().DRAV2_m_DM);
    QCOMPARE(&CodeArrays, &App().CodeArrays);
    QCOMPARE(&IniOpts, &Shell().IniOpts);
    QCOMPARE(&CurBoardLayout, &Shell().CurBoardLayout);
    QCOMPARE(&NotLoggedIn, &Shell().NotLoggedIn);
  }

  // Core's state, the shell's and the order entry's go back to their start values together.
  void resetReachesEveryLayer() {
    CurUser.f_user_ID = QStringLiteral("kim");
    ShownKeys = {QStringLiteral("1001100")};
    NoCallData.OrderNo = 5;
    FixedCompanyNumbers = {QStringLiteral("9999")};
    BoardBusy = true;
    IniOpts.GridSizeTag = 0;
    CurBoardLayout.BoardColumns = {1, 2};
    CurBoardSettings.orderTransYN = true;
    NotLoggedIn = false;
    LoggedIn = true;
    Today = QStringLiteral("2026-12-14");
    EntryEnv().requestReasonCompanies = {QStringLiteral("1001")};
    EntryEnv().dropDownLists = false;
    SetTwinComNo(QStringLiteral("1001"), QStringLiteral("1002"));
    SetDocTwinComNo(QStringLiteral("2001"));

    App().reset();

    QVERIFY(CurUser.f_user_ID.isEmpty());
    QVERIFY(ShownKeys.isEmpty());
    QCOMPARE(NoCallData.OrderNo, -10);
    QCOMPARE(FixedCompanyNumbers, (QStringList{"3332", "1001", "6876"}));
    QVERIFY(!BoardBusy);
    QCOMPARE(IniOpts.GridSizeTag, 1);
    QVERIFY(CurBoardLayout.BoardColumns.isEmpty());
    QVERIFY(!CurBoardSettings.orderTransYN);
    QVERIFY(NotLoggedIn && !LoggedIn && Today.isEmpty());
    QVERIFY(EntryEnv().requestReasonCompanies.isEmpty());
    QVERIFY(EntryEnv().dropDownLists);
    QVERIFY(TwinComNoOf(QStringLiteral("1001")).isEmpty() && DocTwinComNo().isEmpty());
  }

  void demoSessionLogsInAndLeavesNothing_data() {
    QTest::addColumn<QString>("comNo");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("userName");
    QTest::newRow("order taker of the work group's master") << "1001" << "bgorder" << "송접수";
    QTest::newRow("call centre") << "2001" << "hbadmin" << "박한빛";
  }
  void demoSessionLogsInAndLeavesNothing() {
    QFETCH(QString, comNo);
    QFETCH(QString, userId);
    QFETCH(QString, userName);
    {
      DemoSession s(comNo, QStringLiteral("100"), userId);
      QVERIFY(s.ready());
      QCOMPARE(Clock::now(), kDemoNow);
      QCOMPARE(DRAV2_m_DM, &s.dm());
      QCOMPARE(CurUser.f_user_ID, userId);
      QCOMPARE(CurUser.f_user_nm, userName);
      QCOMPARE(ComInfoList[0].f_com_no.str(), comNo);
      QVERIFY(ComInfoList.size() > 2);  // own company, "--전체--", the members
      QVERIFY(LoggedIn);
      QVERIFY(!CodeArrays.isEmpty());
      QVERIFY(s.prompts().shown.isEmpty());
      QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_accpt_yn FROM q_user WHERE f_user_ID = ?"), {userId}).toString(),
               QStringLiteral("01"));
    }
    QVERIFY(CurUser.f_user_ID.isEmpty() && ComInfoList.isEmpty() && !LoggedIn);
    QVERIFY(!DRAV2_m_DM);
    QVERIFY(Clock::now() != kDemoNow);
  }
};

QTEST_MAIN(TstAppContext)
#include "tst_app_context.moc"
