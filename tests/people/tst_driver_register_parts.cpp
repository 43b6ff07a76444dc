// The register's restriction tab, the driver history panel and the clock-in/out tab with a
// logged-in office user: a restriction registered through the panel and the driver search frame
// marks the driver's record, another company's restriction cannot be released, "--전체--" refuses
// the panel; an order taker adds memos but changes none, the representative edits typed memos and
// deletes without a question; the day report opens one driver's events.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm1.h"
#include "drivercontrol/driver_search_frame.h"
#include "named_child.h"
#include "people/deny_tab.h"
#include "people/driver_history_panel.h"
#include "people/driver_inout_tab.h"
#include "people/driver_inout_window.h"
#include "people/driver_record_panel.h"
#include "people/driver_register_window.h"
#include "people/driver_search_bar.h"
#include "people/driver_transfer_panel.h"
#include "people/logic/driver_restrictions.h"
#include "registers/list_grid.h"
#include "support/demo_session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Members are built in the order session, data module, window, and destroyed in reverse, so the
// window can use the other two all its life. Each test makes its own Fixture, so no window or
// prompt list carries over from one test to the next.
struct Fixture {
  DemoSession s;
  TDRAV2_m_DM1 dm1;
  std::unique_ptr<Tfrm_DRAV2_User> w;
  // The user decides which rights a test sees: the default bgadmin may edit and delete memos,
  // while bgorder, used by orderTakerAddsMemos, may only add them.
  explicit Fixture(const QString &user = QStringLiteral("bgadmin"))
      : s(QStringLiteral("1001"), QStringLiteral("100"), user) {
    // The data module is created and published through App() before the window is built further
    // down. App() keeps only a plain pointer to this member, which is why the destructor has to
    // clear it.
    dm1.DataModuleCreate();
    App().DRAV2_m_DM1 = &dm1;
    // The one driver the tests work with: login ID D201 is what they search for, and driver number
    // 9201 is what they expect back. The user number 201 matters too, as the transfer test tells
    // the new row from this one by it.
    s.tdb().exec(QStringLiteral(
        "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
        " f_in_date, f_drv_no) VALUES (1, '1001', '100', '201', 'D201', '김철수', '03', '00', '2026-12-01', 9201)"));
    s.tdb().exec(
        QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd)"
                       " VALUES (201, 1, '1001', '100', '201', 9201, '03')"));
    w = std::make_unique<Tfrm_DRAV2_User>(nullptr, DriverRegisterSettings{});
    // Shown at once because isVisible() is false for any child of a hidden window, and many checks
    // rely on it.
    w->show();
  }
  // The window goes first, while the data module pointer is still valid. The pointer is then
  // cleared, so App() isn't left pointing into a destroyed fixture.
  ~Fixture() {
    w.reset();
    App().DRAV2_m_DM1 = nullptr;
  }
  // Runs the event loop until the window and its three parts report no work, or gives false after
  // ten seconds. The condition is tested at once, so this only waits for work whose flag is
  // already up when the triggering call returns. The transfer panel and the events window aren't
  // covered; their tests wait on their own busy().
  bool idle() {
    return QTest::qWaitFor(
        [&] {
          return !w->reading() && !Child<DenyTab>(w.get())->busy() && !Child<DriverHistoryPanel>(w.get())->busy() &&
                 !Child<DriverInOutTab>(w.get())->busy();
        },
        10000);
  }
  // The result says only that the search finished, not that it found anyone; a test that depends
  // on the hit checks shownDriver() or what the panels hold.
  bool search(const QString &text) {
    Child<DriverSearchBar>(w.get())->Edit_Search->setText(text);
    Child<DriverSearchBar>(w.get())->XiButton11->click();
    return idle();
  }
};

}  // namespace

class TstDriverRegisterParts : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the tests, so the frame is registered by the time the restriction panel needs
  // a driver search.
  void initTestCase() { RegisterDriverSearchFrame(); }

  void restrictionRegisteredAndShown() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(f.idle());
    DenyTab &tab = *Child<DenyTab>(f.w.get());
    // "--전체--": refused before the panel opens.
    Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->setCurrentIndex(1);
    tab.FlatButton14->click();
    QCOMPARE(f.s.prompts().shown.last().text, kDenyNoCompany);
    QVERIFY(!tab.FlatPanel218->isVisible());

    // The page has to be in front before the panel opens, since a widget on a hidden tab page
    // never counts as visible.
    Child<QTabWidget>(f.w.get(), "PageControl1")->setCurrentWidget(Child<QWidget>(f.w.get(), "TabSheet_Deny"));
    Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->setCurrentIndex(0);
    tab.FlatButton14->click();
    QVERIFY(tab.FlatPanel218->isVisible());
    QCOMPARE(tab.ed_DenyCompany->text(), App().ComInfoList[0].ComLabel);
    QVERIFY(!tab.XiButton21->isEnabled());
    // Entering the driver field opens the driver search; a pick fills the panel and enables "저장".
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent straight to the field, so the test doesn't depend on the window
    // being active on the test platform.
    QApplication::sendEvent(tab.Edit2, &in);
    // The search is created on demand, so the pointer is tested before its panel is asked for.
    QVERIFY(QTest::qWaitFor([&] { return tab.driverSearch() && tab.driverSearch()->panel()->isVisible(); }, 2000));
    auto *frame = dynamic_cast<Tframe_Driver_Search *>(tab.driverSearch());
    QVERIFY(frame);
    frame->FlatEdit14->setText(QStringLiteral("D201"));
    frame->Search();
    QVERIFY(!frame->found().isEmpty());
    frame->Pick(0);
    QVERIFY(f.idle());
    QCOMPARE(tab.Edit2->text(), QStringLiteral("D201"));
    QCOMPARE(tab.ed_DenyDrvNo->text(), QStringLiteral("9201"));
    QCOMPARE(tab.ed_DenyDrvName->text(), QStringLiteral("김철수"));
    QVERIFY(tab.XiButton21->isEnabled());
    // The blanks around the reason are deliberate: the stored text compared below has none, so
    // saving must trim it.
    tab.ed_DenyReason->setText(QStringLiteral("  잦은 지각  "));
    tab.XiButton21->click();
    QVERIFY(f.idle());
    QVERIFY(!tab.FlatPanel218->isVisible());
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_txt FROM Q_deny_drv WHERE f_drv_no = 9201")).toString(),
             QStringLiteral("잦은 지각"));

    // The driver's own company restricted him: his record says so.
    QVERIFY(f.search(QStringLiteral("D201")));
    QCOMPARE(f.w->shownDriver(), 9201);
    // isVisibleTo() asks whether the label would show if the record panel did. The restriction
    // page is in front here, so a plain isVisible() could fail for the wrong reason.
    QVERIFY(Child<QLabel>(Child<DriverRecordPanel>(f.w.get()), "lbl_Deny")
                ->isVisibleTo(Child<DriverRecordPanel>(f.w.get())));

    // A restriction of a company outside the user's list: listed, not released.
    f.s.tdb().exec(
        QStringLiteral("INSERT INTO Q_deny_drv (f_grp_no, f_com_no, f_coms_no, f_drv_no, f_com_nm, f_date, f_txt)"
                       " VALUES (9, '7001', '100', 9201, '칠퀵-본사', '2026-12-14', '남의 회사')"));
    // The foreign row was written straight to the database, so the list has to be read again
    // before it holds both restrictions.
    tab.XiButton7->click();
    QVERIFY(f.idle());
    QCOMPARE(tab.listModel().rowCount(), 2);
    // The order of the two rows isn't assumed. With two rows the other one is always 1 - foreign:
    // if the foreign row is 0, the own one is 1.
    const int foreign = tab.listModel().rows().text(0, QStringLiteral("f_com_no")) == QLatin1String("7001") ? 0 : 1;
    tab.DBAdvGrid4ClickCell(foreign);
    QVERIFY(!tab.XiButton9->isEnabled());
    QCOMPARE(tab.mm_DenyReason->toPlainText(), QStringLiteral("남의 회사"));
    // Called directly, past the disabled button, to show that the method itself refuses a foreign
    // row.
    tab.releaseRow(foreign);
    QCOMPARE(f.s.prompts().shown.last().text, kDenyReleaseRefused);
    // The own one: released after the question.
    tab.DBAdvGrid4ClickCell(1 - foreign);
    QVERIFY(tab.XiButton9->isEnabled());
    // The answer must be queued before the call, because the question is asked inside it.
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    tab.releaseRow(1 - foreign);
    QVERIFY(f.idle());
    QCOMPARE(tab.listModel().rowCount(), 1);
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM Q_deny_drv WHERE f_com_no = '1001'")).toInt(), 0);
  }

  // An order taker reads and adds memos; "수정" and "삭제" stay disabled.
  void orderTakerAddsMemos() {
    Fixture f(QStringLiteral("bgorder"));
    QVERIFY(f.s.ready());
    QVERIFY(f.search(QStringLiteral("D201")));
    f.s.tdb().exec(QStringLiteral(
        "INSERT INTO q_drv_memo (f_GRP_NO, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo,"
        " f_user, f_R_Only) VALUES (1, '1001', '100', 9201, '2026-12-01', '10:00:00', '입사', '이번개', 1)"));
    f.w->N5Click();
    QVERIFY(f.idle());
    DriverHistoryPanel &h = *Child<DriverHistoryPanel>(f.w.get());
    QVERIFY(h.isVisible());
    // The driver list is locked while the history is open, so the driver can't change under the
    // memos; closing the panel unlocks it again.
    QVERIFY(!Child<ListGrid>(f.w.get(), "cxGrid1DBTableView1")->isEnabled());
    QCOMPARE(h.memos().rowCount(), 1);
    QVERIFY(h.XiButton_Ins->isEnabled() && !h.XiButton_EDIT->isEnabled() && !h.XiButton_Del->isEnabled());
    h.XiButton_Ins->click();
    QVERIFY(h.pan_MemoEdit->isVisible() && h.XiButton_SAVE->isEnabled());
    h.mm_Memo->setPlainText(QStringLiteral("연락 두절"));
    h.XiButton_SAVE->click();
    QVERIFY(f.idle());
    QCOMPARE(h.memos().rowCount(), 2);
    // A saved memo carries the logged-in user's name and a read-only flag of 0, which marks it as
    // typed and so open to later editing.
    QCOMPARE(f.s.tdb()
                 .scalar(QStringLiteral("SELECT f_user || '/' || f_r_only FROM q_drv_memo WHERE f_memo = '연락 두절'"))
                 .toString(),
             QStringLiteral("송접수/0"));
    h.FlatSpeedButton2->click();
    QVERIFY(!h.isVisible() && Child<ListGrid>(f.w.get(), "cxGrid1DBTableView1")->isEnabled());
  }

  // The representative edits a typed memo, not a system one, and deletes without a question.
  void representativeEditsAndDeletes() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(f.search(QStringLiteral("D201")));
    f.s.tdb().exec(QStringLiteral(
        "INSERT INTO q_drv_memo (f_GRP_NO, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo,"
        " f_user, f_R_Only) VALUES (1, '1001', '100', 9201, '2026-12-01', '10:00:00', '입사', '이번개', 1),"
        " (1, '1001', '100', 9201, '2026-12-02', '10:00:00', '메모', '송접수', 0)"));
    f.w->N5Click();
    QVERIFY(f.idle());
    DriverHistoryPanel &h = *Child<DriverHistoryPanel>(f.w.get());
    QVERIFY(h.XiButton_EDIT->isEnabled() && h.XiButton_Del->isEnabled());
    // Newest first: the typed memo, then the system one.
    h.DBAdvGrid7->focusRow(1);
    h.XiButton_EDITClick();
    // A system memo still opens in the editor, but only for reading: the text is locked and saving
    // is off.
    QVERIFY(h.mm_Memo->isReadOnly() && !h.XiButton_SAVE->isEnabled());
    h.XiButton_cancelClick();
    QVERIFY(f.idle());
    h.DBAdvGrid7->focusRow(0);
    h.XiButton_EDITClick();
    QVERIFY(!h.mm_Memo->isReadOnly() && h.XiButton_SAVE->isEnabled());
    h.mm_Memo->setPlainText(QStringLiteral("고친 메모"));
    h.XiButton_SAVEClick();
    QVERIFY(f.idle());
    QCOMPARE(h.memos().rows().text(0, QStringLiteral("f_memo")), QStringLiteral("고친 메모"));
    // The prompt count is taken before the delete, so an equal count afterwards proves that
    // nothing was asked. The row deleted is the system memo, which can't be edited but can be
    // removed.
    const qsizetype shown = f.s.prompts().shown.size();
    h.DBAdvGrid7->focusRow(1);
    h.XiButton_DelClick();
    QVERIFY(f.idle());
    QCOMPARE(f.s.prompts().shown.size(), shown);
    QCOMPARE(h.memos().rowCount(), 1);
  }

  // A member company's user cannot open the transfer panel; in the panel the company being listed
  // is never a target, another one takes the driver with a new user number.
  void transferPanelRefusesTheSource() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(f.search(QStringLiteral("D201")));
    f.w->Label1DblClick();
    DriverTransferPanel &p = *Child<DriverTransferPanel>(f.w.get());
    QVERIFY(!p.isVisible());

    // Opened directly, since the double click above was refused. The source is given as company
    // and sub-company number run together: 1001 and 100 make 1001100.
    p.showFor(Child<QWidget>(f.w.get(), "TabSheet_Driver"), {9201, QStringLiteral("김철수")}, QStringLiteral("1001100"),
              true);
    QVERIFY(QTest::qWaitFor([&] { return !p.busy() && p.groups().rowCount() > 0; }, 10000));
    int group1 = -1;
    for (int i = 0; i < p.groups().rowCount(); ++i)
      if (p.groups().rows().value(i, QStringLiteral("f_grp_no")).toInt() == 1) group1 = i;
    QVERIFY(group1 >= 0);
    p.DBAdvGrid8ClickCell(group1);
    QVERIFY(QTest::qWaitFor([&] { return !p.busy(); }, 10000));
    // Gives the row of a company in the list, or -1 when it isn't there.
    const auto rowOf = [&](const QString &comNo) {
      for (int i = 0; i < p.companies().rowCount(); ++i)
        if (p.companies().rows().text(i, QStringLiteral("f_com_no")) == comNo) return i;
      return -1;
    };
    p.DBAdvGrid9->focusRow(rowOf(QStringLiteral("1001")));
    // Focusing a row and clicking it are separate steps; the emitted signal stands in for the
    // mouse click after which the buttons are checked.
    emit p.DBAdvGrid9->rowClicked(rowOf(QStringLiteral("1001")));
    QVERIFY(!p.XiButton17->isEnabled() && !p.XiButton15->isEnabled());
    p.DBAdvGrid9->focusRow(rowOf(QStringLiteral("3001")));
    emit p.DBAdvGrid9->rowClicked(rowOf(QStringLiteral("3001")));
    QVERIFY(p.XiButton17->isEnabled() && p.XiButton15->isEnabled());
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    p.XiButton17Click();
    // Waits for the register as well as the panel, so the transfer and any reading it sets off in
    // the register are over before the checks.
    QVERIFY(QTest::qWaitFor([&] { return !p.busy() && !f.w->reading(); }, 10000));
    QVERIFY(!p.isVisible());
    // Leaving out user number 201 skips the fixture's own row, so the row found is the new one:
    // another user number at company 3001, with driver number 9201 kept.
    QCOMPARE(f.s.tdb()
                 .scalar(QStringLiteral("SELECT f_com_no || '/' || f_drv_no FROM q_user_ext WHERE f_user_no <> '201'"
                                        " AND f_drv_no = 9201"))
                 .toString(),
             QStringLiteral("3001/9201"));
  }

  void dayReportOpensTheEvents() {
    Fixture f;
    QVERIFY(f.s.ready());
    // In at 08:00 and out at 17:00 make nine hours, the 540 minutes expected in WORKMIN. Both use
    // Clock::today(), the date the tab starts with, so the report needs no date change.
    f.s.tdb().exec(QStringLiteral("INSERT INTO q_user_drv_inout (f_drv_no, make_date, act, act_DateTime) VALUES"
                                  " (9201, ?, 1, ?), (9201, ?, 2, ?)"),
                   {QDateTime(Clock::today(), QTime(8, 0)), QDateTime(Clock::today(), QTime(8, 0)),
                    QDateTime(Clock::today(), QTime(17, 0)), QDateTime(Clock::today(), QTime(17, 0))});
    DriverInOutTab &tab = *Child<DriverInOutTab>(f.w.get());
    QCOMPARE(tab.dtp_InOutDate->date(), Clock::today());
    tab.XiButton24->click();
    QVERIFY(f.idle());
    int row = -1;
    for (int i = 0; i < tab.report().rowCount(); ++i)
      if (tab.report().rows().value(i, QStringLiteral("f_drv_no")).toInt() == 9201) row = i;
    QVERIFY(row >= 0);
    QCOMPARE(tab.report().rows().value(row, QStringLiteral("WORKMIN")).toInt(), 540);
    tab.DBAdvGrid_InOut->focusRow(row);
    // Registered before N2Click(), which is expected to return this window; without it the cast
    // below would have nothing to find.
    RegisterDriverInOutWindow();
    QPointer<TfmDRAV2_DrvInOutHis> events = qobject_cast<TfmDRAV2_DrvInOutHis *>(tab.N2Click());
    QVERIFY(events);
    QVERIFY(QTest::qWaitFor([&] { return !events->busy(); }, 10000));
    QCOMPARE(events->DrvNo(), 9201);
    QCOMPARE(events->size(), QSize(286, 520));
    QVERIFY(events->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(events->events().rowCount(), 2);
    QCOMPARE(events->events().rows().text(1, QStringLiteral("act_nm")), QStringLiteral("퇴근"));
    // Deleted here, while the fixture with its session and data module still exists.
    delete events.data();
  }
};

// The class has Q_OBJECT in a .cpp file, so the generated .moc has to be included after it.
DRAV2_TEST_MAIN(TstDriverRegisterParts)
#include "tst_driver_register_parts.moc"
