// The settlement window with a logged-in session: its pages and filters by the login's level, the
// tax-invoice page for one company only (also after taking another company over), what FormCreate
// sets, the settlement groups and the work-group and company combos (a failing read keeping
// "전체 내역"), the print columns, the date presets on the page of their button, the member-company
// summary and the order history, a covered job cancelled from the cover, and the dock glyph in
// the wired program.
#include "accounting/logic/settlement_combos.h"
#include "accounting/settlement_window.h"
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm1.h"
#include "core/db/query.h"
#include "core/openers/order_commands.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/ui/window_registry.h"
#include "orderpanels/date_preset_frame.h"
#include "orderpanels/logic/coupons.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/shell_context.h"
#include "shell/main/docked_register.h"
#include "shell/main/main_window.h"
#include "shell/main/tool_bar.h"
#include "shell/main/workspace.h"
#include "shell/startup.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/login_as.h"
#include "support/settlement_fixture.h"
#include "support/window_parts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A logged-in session with the reference-data module and the window for the company selected.
struct Fixture {
  // Members are destroyed in reverse order, so the session, declared first, outlives both the
  // reference-data module and the window.
  DemoSession s;
  TDRAV2_m_DM1 dm1;
  std::unique_ptr<Tfrm_DRAV2_Account> w;
  // The association's company 0000 logs in with branch 000, the other companies with branch 100.
  explicit Fixture(const QString &comNo = QStringLiteral("1001"), const QString &user = QStringLiteral("bgadmin"))
      : s(comNo, comNo == QLatin1String("0000") ? QStringLiteral("000") : QStringLiteral("100"), user) {
    dm1.DataModuleCreate();
    App().DRAV2_m_DM1 = &dm1;
    App().AppCaption = QStringLiteral("번개퀵서비스-본사 [bgadmin]");
  }
  // The window goes first, while App() still points at a living module. The pointer is then
  // cleared because App() outlasts this fixture and dm1 is about to be destroyed.
  ~Fixture() {
    w.reset();
    App().DRAV2_m_DM1 = nullptr;
  }
  // Opens on the company at CurComIndex and returns while the first reads may still be running, so
  // callers wait with idle() before looking at combos or labels.
  Tfrm_DRAV2_Account &open(const SettlementSettings &settings = {}) {
    w = std::make_unique<Tfrm_DRAV2_Account>(
        nullptr, SettlementCompanyOf(App().ComInfoList, App().ComInitVals, App().CurComIndex), settings);
    w->resize(1280, 760);
    w->show();
    return *w;
  }
  bool idle() const {
    // Waiting runs the event loop, which the window needs to receive its worker's results. After
    // five seconds still busy the result is false and the calling test fails.
    return QTest::qWaitFor([this] { return !w->busy(); }, 5000);
  }
  template <class T>
  T *child(const char *name) const {
    // Gives null when no child has the name. The tests use the result directly, so a renamed
    // widget crashes the test instead of failing a check.
    return w->findChild<T *>(QString::fromLatin1(name));
  }
  QStringList items(const char *combo) const {
    QStringList out;
    const auto *c = child<QComboBox>(combo);
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
  }
};

QStringList captions(const QTabWidget *tabs) {
  QStringList out;
  for (int i = 0; i < tabs->count(); ++i) out << tabs->tabText(i);
  return out;
}

// A driver register editing a record (or not), in the real one's place.
class EditingRegister : public QWidget, public DockedRegister, public WindowApi {
 public:
  // Static, so that a test can switch it without holding the instance, which is created inside the
  // window factory.
  static inline bool editing = false;
  explicit EditingRegister(QWidget *owner) : QWidget(owner, Qt::Window) {}
  QWidget *asWidget() override { return this; }
  // The dock switch depends on this answer: true keeps the register open and the settlement window
  // floating, false lets the register close.
  bool recordEditing() const override { return editing; }
};

}  // namespace

// Runs the real window against a test database. Most tests build a Fixture, prepare rows and
// settings, call open(), wait with idle() and then press the window's own buttons. The preparation
// has to come before open(), because the window reads its groups, companies and defaults while
// opening. dockSwitch starts the whole program instead, since docking involves the main window,
// its toolbar and its workspace.
class TstSettlementWindow : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  // Both settings hold for the whole process and are made once, before the first window is built.
  // The date preset test relies on the registered frame.
  void initTestCase() {
    SetMapViewKind(MapViewKind::Recording);
    RegisterDatePresetFrame();
  }

  // The tax-invoice page depends on the own company equalling the configured one. Only the third
  // row matches, 1001 with 1001, and gets eight pages. The member 3001 is configured with 1001 and
  // stays at seven, and 6141 is the company of no row.
  void pagesAndFiltersByLevel_data() {
    QTest::addColumn<QString>("comNo");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("taxCompany");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("groupCombo");
    QTest::addColumn<bool>("companyCombo");  // and the search edit
    QTest::addColumn<QString>("ownGroup");
    QTest::newRow("association") << "0000"
                                 << "admin"
                                 << "6141" << 7 << true << true << "0 연합회";
    QTest::newRow("work-group manager") << "1001"
                                        << "bgadmin"
                                        << "6141" << 7 << false << true << "1 서울퀵그룹";
    QTest::newRow("manager, tax company") << "1001"
                                          << "bgadmin"
                                          << "1001" << 8 << false << true << "1 서울퀵그룹";
    QTest::newRow("member") << "3001"
                            << "daon"
                            << "1001" << 7 << false << false << "1 서울퀵그룹";
  }
  void pagesAndFiltersByLevel() {
    QFETCH(QString, comNo);
    QFETCH(QString, user);
    QFETCH(QString, taxCompany);
    QFETCH(int, pages);
    Fixture f(comNo, user);
    QVERIFY(f.s.ready());
    SettlementSettings settings;
    settings.taxInvoiceTabCompany = taxCompany;
    Tfrm_DRAV2_Account &w = f.open(settings);
    QVERIFY(f.idle());
    auto *tabs = f.child<QTabWidget>("AdvPageControl1");
    QStringList expected{" 고객정산 ",       " 기사별 입출금 현황 ", " 기사매출현황 ",
                         " 회사입출금현황 ", " 수익현황 ",           "쿠폰관리"};
    // The extra page stands before "고용보험료", not at the end, so the expected list is finished in
    // two steps.
    if (pages == 8) expected << "세금계산서";
    expected << "고용보험료";
    QCOMPARE(captions(tabs), expected);
    QCOMPARE(w.context().ComKey, App().ComInfoList[0].ComKey.str());
    // Shown by the level (the page itself is not in front).
    QTEST(!f.child<QComboBox>("FlatComboBox_Grp")->isHidden(), "groupCombo");
    QTEST(!f.child<QComboBox>("FlatComboBox_Com")->isHidden(), "companyCombo");
    QTEST(!f.child<QLineEdit>("FlatEdit1")->isHidden(), "companyCombo");
    // The items are checked at each level, even where the group combo is hidden: it is still
    // filled, with the own group selected.
    const QStringList groups = f.items("FlatComboBox_Grp");
    QCOMPARE(groups.first(), QStringLiteral("전체 내역"));
    QVERIFY(groups.contains(QStringLiteral("1 서울퀵그룹")));
    QTEST(f.child<QComboBox>("FlatComboBox_Grp")->currentText(), "ownGroup");
    // The own company chosen among its group's companies.
    QCOMPARE(f.child<QComboBox>("FlatComboBox_Com")->currentText().left(4), comNo);

    // Another company taken over: the pages stay as they were.
    if (App().ComInfoList.size() > 2) {
      // Index 2 exists only with three or more entries, hence the size check. The login's index is
      // moved along with the window so that both name the same company.
      App().CurComIndex = 2;
      w.RefreshOnReopen(SettlementCompanyOf(App().ComInfoList, App().ComInitVals, 2));
      QVERIFY(f.idle());
      QCOMPARE(w.context().ComKey, App().ComInfoList[2].ComKey.str());
    }
    // Opened for 1001 with the tax page, the window still has eight pages after another company is
    // taken over, because the pages are settled at opening.
    QCOMPARE(tabs->count(), pages);
  }

  void formCreateDefaults() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(SetSettleGroupNames(f.s.tdb(), QStringLiteral("1001"), {"A", "", "C", "", "E"}));
    // Changed before open(), since the window takes its defaults from the own company's settings
    // row. The period of 3 must reach the coupon start date, and the minimum payment is expected
    // as 4000 while the amount limit is 0.
    App().ComInitVals[0].f_coupon_peri_limit = 3;
    App().ComInitVals[0].f_coupon_amt_limit = 0;
    SettlementSettings settings;
    settings.taxInvoiceTabCompany = QStringLiteral("1001");
    Tfrm_DRAV2_Account &w = f.open(settings);
    QVERIFY(f.idle());
    const QDate today = Clock::today();
    for (const char *picker : {"PlannerDatePicker1", "PlannerDatePicker4", "PlannerDatePicker10"})
      QCOMPARE(f.child<QDateEdit>(picker)->date(), today);
    QCOMPARE(f.child<QDateEdit>("dtCouponSince")->date(), CouponSinceDate(today, 3));
    QCOMPARE(f.child<QLineEdit>("edPayMinAmt")->text(), QStringLiteral("4000"));
    // The tax combos start one month back and the insurance combos at the current month. The year
    // is taken after the step back, so in January 2026 the tax combos show 2025 and 12.
    QCOMPARE(f.child<QComboBox>("cb_VatYear")->currentText(), QString::number(today.addMonths(-1).year()));
    QCOMPARE(f.child<QComboBox>("cb_VatMonth")->currentText(), today.addMonths(-1).toString(QStringLiteral("MM")));
    QCOMPARE(f.child<QComboBox>("cb_InsYear")->currentText(), QString::number(today.year()));
    QCOMPARE(f.child<QComboBox>("cb_InsMonth")->currentText(), today.toString(QStringLiteral("MM")));
    QCOMPARE(f.items("cb_DrvAccGrp"), (QStringList{"전체", "A", "C", "E"}));
    QVERIFY(f.child<QComboBox>("cb_DrvAccGrp")->isEnabled());
    QCOMPARE(f.items("cb_ProfitCom"), ProfitCompanyItems(App().ComInfoList));
    // Entry 1 is "--전체--", right after the own company. With a single company there is no such
    // choice to expect.
    if (App().ComInfoList.size() > 1) QCOMPARE(f.child<QComboBox>("cb_ProfitCom")->currentIndex(), 1);

    // "전체 내역": the company combo holds "전체" alone, disabled; a group again lists its companies.
    auto *groups = f.child<QComboBox>("FlatComboBox_Grp");
    auto *companies = f.child<QComboBox>("FlatComboBox_Com");
    // Kept before the switch to entry 0, so the same group can be chosen again below.
    const int own = groups->currentIndex();
    groups->setCurrentIndex(0);
    // Checked without waiting: "전체 내역" must empty the company combo at once, while choosing a real
    // group starts a read and needs idle().
    QCOMPARE(f.items("FlatComboBox_Com"), QStringList{"전체"});
    QVERIFY(!companies->isEnabled());
    groups->setCurrentIndex(own);
    QVERIFY(f.idle());
    QVERIFY(companies->isEnabled() && companies->count() > 2);
    // Choosing a group by hand leaves the company combo on its first entry. Opening the window
    // selects the own company instead; here that company is only marked in blue.
    QCOMPARE(companies->currentIndex(), 0);
    const int mine = companies->findText(QStringLiteral("1001-100 번개퀵서비스-본사"));
    QCOMPARE(companies->itemData(mine, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));

    // No settlement groups, and a work-group read that fails: one disabled item, "전체 내역" alone.
    QVERIFY(SetSettleGroupNames(f.s.tdb(), QStringLiteral("1001"), {}));
    // Broken only after a successful opening, so the refresh has to replace full lists. Keeping
    // the old groups would hide the failed read.
    QVERIFY(f.s.tdb().exec(QStringLiteral("ALTER TABLE q_work_group RENAME TO q_work_group_gone")));
    w.RefreshOnReopen(SettlementCompanyOf(App().ComInfoList, App().ComInitVals, 0));
    QVERIFY(f.idle());
    QCOMPARE(f.items("cb_DrvAccGrp"), QStringList{"전체"});
    QVERIFY(!f.child<QComboBox>("cb_DrvAccGrp")->isEnabled());
    QCOMPARE(f.items("FlatComboBox_Grp"), QStringList{"전체 내역"});
    QVERIFY(!companies->isEnabled());
  }

  void printColumns() {
    Fixture f;
    QVERIFY(f.s.ready());
    // Set before open(), so the window starts with a stored mask shorter than the five columns
    // given to it later.
    Shell().IniOpts.AccReportOpt_1 = QStringLiteral("101");
    Tfrm_DRAV2_Account &w = f.open();
    QVERIFY(f.idle());
    // No columns handed yet: closing keeps the mask.
    w.SavePrintColumns();
    // Without columns there are no ticks to save, and writing them anyway would replace the user's
    // stored choice with an empty mask.
    QCOMPARE(Shell().IniOpts.AccReportOpt_1, QStringLiteral("101"));
    // The first column is the row's own and gets no list entry, so six columns give five entries,
    // ticked 1, 0, 1, 0, 0 from "101".
    QList<DetailColumn> columns{{QStringLiteral("No"), false}};
    for (int i = 1; i <= 5; ++i) columns.append({QStringLiteral("열%1").arg(i), false});
    w.setDetailColumns(columns);
    auto *list = f.child<QListWidget>("cklbSelColumn00");
    QCOMPARE(list->count(), 5);
    QList<bool> ticked;
    for (int i = 0; i < list->count(); ++i) ticked << (list->item(i)->checkState() == Qt::Checked);
    QCOMPARE(ticked, (QList<bool>{true, false, true, false, false}));

    auto *show = f.child<QPushButton>("btnPrintSetting");
    show->click();
    QVERIFY(f.child<QWidget>("panSelColumn00")->isVisible());
    QVERIFY(!show->isEnabled());
    // Ticking the second entry makes 1, 1, 1, 0, 0. The panel's close button stores that as
    // "11100", one character per entry, where three were stored before.
    list->item(1)->setCheckState(Qt::Checked);
    f.child<QPushButton>("btnSelColumnClose")->click();
    QVERIFY(!f.child<QWidget>("panSelColumn00")->isVisible());
    QVERIFY(show->isEnabled());
    QCOMPARE(Shell().IniOpts.AccReportOpt_1, QStringLiteral("11100"));
    // Hidden with the other overlays, it can be shown again; closing the window saves too.
    show->click();
    // Hiding the overlays must also enable the button again. It is disabled while the panel shows,
    // so otherwise the panel could not be opened a second time.
    w.HideOverlayPanels();
    QVERIFY(show->isEnabled());
    // The list is changed while its panel is hidden. Closing the window saves the ticks all the
    // same, and the fifth entry turns "11100" into "11101".
    list->item(4)->setCheckState(Qt::Checked);
    w.close();
    QCOMPARE(Shell().IniOpts.AccReportOpt_1, QStringLiteral("11101"));
  }

  void datePresetsOnTheButtonsPage() {
    Fixture f;
    QVERIFY(f.s.ready());
    Tfrm_DRAV2_Account &w = f.open();
    QVERIFY(f.idle());
    auto *tabs = f.child<QTabWidget>("AdvPageControl1");
    // A Tag outside 0-4 does nothing: no frame is even made.
    auto *sales = f.child<QPushButton>("btnDateOpt3");
    // The handler reads the button's tag on each click, so the test can push it out of range and
    // later put back 3.
    sales->setProperty("tag", 5);
    sales->click();
    // The frame is created on the first valid click. Finding none here shows that the tag is
    // checked before anything is built.
    QVERIFY(!w.findChild<QFrame *>(QStringLiteral("pan_DATE_opt")));
    sales->setProperty("tag", 3);

    tabs->setCurrentIndex(3);
    f.child<QPushButton>("btnDateOpt2")->click();
    auto *column = w.findChild<QFrame *>(QStringLiteral("pan_DATE_opt"));
    QVERIFY(column && column->isVisible());
    // The frame has to be a child of the page in front. Its position is counted from that page's
    // corner, and it would stay unseen on a page that is not showing.
    QCOMPARE(column->parentWidget(), tabs->widget(3));
    QCOMPARE(column->pos(), QPoint(243, 53));
    QPushButton *lastMonth = nullptr;
    // The preset buttons are told apart by their tag and not by their caption or order.
    for (QPushButton *b : column->findChildren<QPushButton *>())
      if (b->property("tag").toInt() == 3) lastMonth = b;  // "지난달"
    QVERIFY(lastMonth);
    lastMonth->click();
    const QDate today = Clock::today();
    // Going to day 1 before stepping back avoids a shortened month. From 31 March this gives 1
    // February, and one month on less a day gives the last of February.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    QCOMPARE(f.child<QDateEdit>("PlannerDatePicker5")->date(), first);
    QCOMPARE(f.child<QDateEdit>("PlannerDatePicker6")->date(), first.addMonths(1).addDays(-1));
    QCOMPARE(f.child<QDateEdit>("PlannerDatePicker1")->date(), today);  // other pages keep theirs

    // The driver sales' button shows it on its own page; a page change hides it.
    tabs->setCurrentIndex(2);
    sales->click();
    QVERIFY(column->isVisible());
    // The pointer found earlier is used again: one frame moves from page to page, so its parent
    // must now be page 2.
    QCOMPARE(column->parentWidget(), tabs->widget(2));
    tabs->setCurrentIndex(0);
    QVERIFY(!column->isVisible());
  }

  void memberCompanyInfoAndOrderHistory() {
    Fixture f;
    QVERIFY(f.s.ready());
    // Done before the summary is opened, so that the area label has a known text to compare.
    QVERIFY(f.s.tdb().exec(QStringLiteral("UPDATE q_company SET f_area = '서울 강남' WHERE f_com_no = '1001'")));
    std::optional<OrderHistoryRequest> asked;
    // This factory opens no window. It copies the request it is handed and returns null, so the
    // test sees what the order history would have been asked for.
    RegisterWindowFactory({kOrderHistoryClass, QStringLiteral("오더 이력조회"), WindowUse::Single,
                           [&asked](QWidget *, const WindowArgs &args) -> QObject * {
                             if (const auto *r = args.get<OrderHistoryRequest>()) asked = *r;
                             return nullptr;
                           }});
    Tfrm_DRAV2_Account &w = f.open();
    QVERIFY(f.idle());
    auto *panel = f.child<QWidget>("pan_com_info");
    QVERIFY(w.ShowMemberCompanyInfo(QStringLiteral("1001"), QStringLiteral("100")));
    QVERIFY(panel->isVisible());
    QCOMPARE(f.child<QLabel>("lbl_ComName")->text(), QStringLiteral("번개퀵서비스-본사"));
    QCOMPARE(f.child<QLabel>("lbl_Area")->text(), QStringLiteral("서울 강남"));
    QCOMPARE(f.child<QLabel>("lbl_Boss")->text(), QStringLiteral("이번개"));
    QCOMPARE(f.child<QLabel>("lbl_Tel")->text(), QStringLiteral("02-555-1001"));
    // The panel's geometry is in its parent's coordinates, and its centre must lie on the window's
    // vertical middle line.
    QCOMPARE(panel->geometry().center().x(), w.rect().center().x());
    f.child<QPushButton>("btnComInfoClose")->click();
    QVERIFY(!panel->isVisible());
    // A blank branch and an unknown company both return false and leave the panel hidden, so no
    // summary with empty labels appears.
    QVERIFY(!w.ShowMemberCompanyInfo(QStringLiteral("1001"), QStringLiteral("  ")));
    QVERIFY(!w.ShowMemberCompanyInfo(QStringLiteral("9999"), QStringLiteral("100")));
    QVERIFY(!panel->isVisible());

    w.ShowOrderHistory(500123, 1);
    QVERIFY(asked);
    QCOMPARE(asked->orderNo, 500123);
    QCOMPARE(asked->tableKind, 1);
    // Cleared so that the next call can be judged alone: order number 0 must not reach the
    // factory, and a request left over would look like one.
    asked.reset();
    w.ShowOrderHistory(0, 1);
    QVERIFY(!asked);
  }

  // A long read cancelled from the cover ends at once; the page is usable again and the next jobs
  // run on the same session, a temporary table of one read by the next.
  void coveredJobCancelled() {
    Fixture f;
    QVERIFY(f.s.ready());
    Tfrm_DRAV2_Account &w = f.open();
    QVERIFY(f.idle());
    QWidget *page = f.child<QTabWidget>("AdvPageControl1")->widget(0);
    // Empty until the finishing callback has run. The tests below can therefore tell "not
    // finished" from "finished, not cancelled".
    std::optional<bool> cancelled;
    qint64 session = 0;
    // The first function runs on the window's worker and writes to locals of this test by
    // reference, so the test has to wait for the finishing callback before it reads them or
    // returns.
    w.runCovered(
        page,
        [&session](SettlementJob &job) {
          job.step(QStringLiteral("1 / 3"));
          DbQuery q(job.reads(), QStringLiteral("sleep"));
          q.exec(QStringLiteral("SELECT pg_sleep(?)"), {30});
          // exec comes back when the cancel ends the sleep, so this line still runs and records
          // the session of the cancelled job for the comparison at the end.
          session = job.reads().serverSessionId();
        },
        [&cancelled](bool c) { cancelled = c; });
    auto *cover = f.child<QWidget>("pan_cover");
    QVERIFY(cover->isVisible());
    QVERIFY(!page->isEnabled());
    // The step text comes from the worker and reaches the label through the event loop, so it is
    // polled instead of read once.
    QTRY_COMPARE(f.child<QLabel>("lbl_CoverStep")->text(), QStringLiteral("1 / 3"));
    EventLoopGaps gaps;
    // Gives the statement time to be running on the server, so that the click cancels a sleep in
    // progress.
    QTest::qWait(200);
    QElapsedTimer t;
    t.start();
    f.child<QPushButton>("btnCoverCancel")->click();
    QTRY_VERIFY_WITH_TIMEOUT(cancelled.has_value(), 5000);
    // The sleep would last 30 seconds. Ending within one second shows that the server's statement
    // was cancelled and not waited out.
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(*cancelled);
    QVERIFY(!cover->isVisible());
    QVERIFY(page->isEnabled());

    bool made = false;
    QVariant read;
    qint64 nextSession = 0;
    cancelled.reset();
    // The second job is handed over without waiting for this one. They must run in order, since
    // the second reads the table this one creates; only the second reports back.
    w.runCovered(page,
                 [&made](SettlementJob &job) {
                   // Creating the table only has to succeed, so any count from 0 up will do, while
                   // the insert must report exactly one row.
                   made =
                       ExecSql(job.reads(), QStringLiteral("tmp"),
                               QStringLiteral("CREATE TEMPORARY TABLE tmp_s (n int)")) >= 0 &&
                       ExecSql(job.reads(), QStringLiteral("tmp"), QStringLiteral("INSERT INTO tmp_s VALUES (9)")) == 1;
                 },
                 {});
    w.runCovered(
        page,
        [&read, &nextSession](SettlementJob &job) {
          // A PostgreSQL temporary table exists only in the session that created it, so reading 9
          // here already needs both jobs to share one connection.
          read = QueryScalar(job.reads(), QStringLiteral("tmp"), QStringLiteral("SELECT n FROM tmp_s"));
          nextSession = job.reads().serverSessionId();
        },
        [&cancelled](bool c) { cancelled = c; });
    QTRY_VERIFY_WITH_TIMEOUT(cancelled.has_value(), 5000);
    QVERIFY(!*cancelled);
    QVERIFY(made);
    QCOMPARE(read.toInt(), 9);
    // The cancel ended the statement but not the connection: a new session after it would have
    // lost any temporary tables made earlier.
    QCOMPARE(nextSession, session);
    // 50 ms is the goal measured alone; beside the rest of the suite a bound that still catches a
    // wait for the server (the cancel, the jobs) on the window's thread.
    QVERIFY2(gaps.longest() < 250, qPrintable(QString::number(gaps.longest())));
  }

  void dockSwitch() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    // Registered after the program has started and before the driver button is pressed, so that
    // press opens an EditingRegister.
    RegisterWindowFactory({kDriverRegisterClass, QStringLiteral("기사/직원 관리"), WindowUse::Workspace,
                           [](QWidget *owner, const WindowArgs &) -> QObject * { return new EditingRegister(owner); }});
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    MainToolBar &bar = *main.parts.pan_ToolBar;
    MainWorkspace &ws = *main.parts.pan_Workspace;
    // Taken after the login and before any window opens, as the base of the titles expected below.
    const QString caption = App().AppCaption;
    main.setGeometry(40, 30, 1200, 760);
    bar.btnAccounting->click();
    // A QPointer turns null if the window is deleted. The checks that begin with account therefore
    // also prove that floating and docking keep the same window and do not build a new one.
    QPointer<Tfrm_DRAV2_Account> account = qobject_cast<Tfrm_DRAV2_Account *>(LastOpenedWindow(kSettlementClass));
    QVERIFY(account && ws.isChild(account) && !account->floating());
    QTRY_VERIFY(!account->busy());

    // Floating: over the main window, 100 pixels lower and shorter.
    Child<QPushButton>(account.data(), "XiButton19")->click();
    QVERIFY(account && account->floating() && !ws.isChild(account));
    // Read back instead of reusing the numbers set above, as the platform may place the window
    // elsewhere. With a height of 760 the floating window gets 660.
    const QRect m = main.geometry();
    QCOMPARE(account->geometry(), QRect(m.left(), m.top() + 100, m.width(), m.height() - 100));
    // While floating, the settlement window carries its own title and the main window goes back to
    // the one for order intake.
    QCOMPARE(main.windowTitle(), caption + QStringLiteral(" 오더접수"));
    QCOMPARE(account->windowTitle(), caption + QStringLiteral(" 정산/통계"));

    // A driver register editing a record keeps everything as it is.
    bar.FlatButton_Driver->click();
    QPointer<QWidget> drivers = qobject_cast<QWidget *>(LastOpenedWindow(kDriverRegisterClass));
    QVERIFY(drivers && ws.isChild(drivers));
    EditingRegister::editing = true;
    // Counted before the click, so exactly one new prompt is required whatever the login and
    // opening have already shown.
    const qsizetype before = prompts->shown.size();
    Child<QPushButton>(account.data(), "XiButton19")->click();
    QCOMPARE(prompts->shown.size(), before + 1);
    QCOMPARE(prompts->shown.last().text, kDockedRegisterEditingText);
    QVERIFY(drivers && ws.isChild(drivers));
    QVERIFY(account && account->floating());

    // Otherwise the register closes and the window docks, maximised, with its caption.
    EditingRegister::editing = false;
    Child<QPushButton>(account.data(), "XiButton19")->click();
    // The pointer turns null only when the register is really deleted, which may happen after the
    // click has returned, so this is polled.
    QTRY_VERIFY(drivers.isNull());
    QVERIFY(account && ws.isChild(account) && !account->floating());
    QCOMPARE(main.windowTitle(), caption + QStringLiteral(" 정산/통계"));
    // Docked, the window has no title of its own; the main window's title carries its name, and
    // the toolbar button is lit to match.
    QVERIFY(account->windowTitle().isEmpty());
    QCOMPARE(bar.btnAccounting->property("Colour").toString(), QString::fromLatin1(kToolbarLitColour));
  }
};

DRAV2_TEST_MAIN(TstSettlementWindow)
#include "tst_settlement_window.moc"
