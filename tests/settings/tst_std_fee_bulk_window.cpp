// "요금생성": ticked dongs generated into the work list within the limits, registered in the hours the
// server's clock allows (a developer workstation also in the day), existing routes kept or replaced,
// a lost call failed and stored by the next run, the window's thread never held meanwhile; a fee
// sheet loaded, a damaged one told; the work list exported.
#include "core/app_context.h"
#include "core/db/query.h"
#include "core/pricing/std_fee.h"
#include "settings/std_fee/fee_work_list.h"
#include "settings/std_fee/std_fee_bulk_window.h"
#include "support/clipped_text.h"
#include "support/event_loop_gaps.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <xlsxwriter.h>

using namespace drav;
using namespace drav::test;

namespace {

const FeeCompany kCompany{1, QStringLiteral("7777"), QStringLiteral("100")};

struct Fixture {
  TestDatabase tdb;
  PromptGuard prompts;
  QPointer<Tfrm_DRAV2_Std_Fee_S1> w;
  explicit Fixture(bool developer = false, FaultProxy *proxy = nullptr) {
    App().reset();
    if (proxy) proxy->useProfiles(tdb.target());
    w = new Tfrm_DRAV2_Std_Fee_S1(nullptr, kCompany, QStringLiteral("요금상사"), QStringLiteral("본점"), developer);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy read(w.data(), &Tfrm_DRAV2_Std_Fee_S1::areasRead);
    w->show();
    read.wait(10000);
  }
  ~Fixture() { delete w.data(); }
  void serverTime(const QString &at) {
    QVERIFY(tdb.exec(QStringLiteral("CREATE OR REPLACE FUNCTION dbo.fnGetDate() RETURNS timestamp LANGUAGE sql AS"
                                    " $$ SELECT timestamp '%1' $$")
                         .arg(at)));
  }
  // Ticks the first `n` dongs of the first district of the seed's Seoul (province "09").
  void tick(int tree, int n) {
    for (int d = 0; d < n; ++d) w->tickDong(tree, seoul(), 0, d);
  }
  int seoul() {
    auto *view = w->findChild<QTreeWidget *>("tv_From");
    for (int p = 0; p < view->topLevelItemCount(); ++p)
      if (view->topLevelItem(p)->text(0).startsWith(QStringLiteral("서울"))) return p;
    return 0;
  }
  // Registers the list; `longestGap` gets the longest time the window's thread went without
  // handling its events while the rows were registered.
  bool registerAll(qint64 *longestGap = nullptr) {
    QSignalSpy done(w.data(), &Tfrm_DRAV2_Std_Fee_S1::registrationDone);
    prompts->answers.enqueue(PromptAnswer::Yes);
    w->registerRows();
    EventLoopGaps gaps;
    const bool ok = done.count() > 0 || done.wait(15000);
    if (longestGap) *longestGap = std::max(*longestGap, gaps.longest());
    return ok;
  }
  bool noticeShown() { return w->findChild<QFrame *>("pan_Notice")->isVisible(); }
  void closeNotice() { w->findChild<QPushButton *>("btn_NoticeClose")->click(); }
  void closeRegistration() { w->findChild<QPushButton *>("btn_RegistrationClose")->click(); }
  QStringList results() {
    QStringList r;
    for (const FeeWorkRow &row : w->workList()->rows()) r << row.result;
    return r;
  }
};

}  // namespace

class TstStdFeeBulkWindow : public QObject {
  Q_OBJECT
 private slots:
  void init() { App().reset(); }

  // The pair counter follows the ticks and the direction; generation appends the pairs and asks
  // before emptying a list that has rows.
  void generation() {
    Fixture f;
    f.tick(0, 2);
    f.tick(1, 2);
    QCOMPARE(f.w->pairCount(), 4);
    f.w->setDirection(FeeDirection::Both);
    QCOMPARE(f.w->pairCount(), 8);
    QCOMPARE(f.w->findChild<QLabel *>("lbl_Pairs")->text(), QStringLiteral("8"));
    f.w->setTemplateAmount(2, 15000);
    f.w->setTemplateAmount(3, 500000);  // the template's fields end at 100,000
    f.w->generate();
    QCOMPARE(f.w->workList()->rowCount(), 8);
    QCOMPARE(f.w->workList()->rows()[0].amounts[2], QStringLiteral("15000"));
    QCOMPARE(f.w->workList()->rows()[0].amounts[3], QStringLiteral("100000"));
    f.prompts->answers.enqueue(PromptAnswer::Cancel);  // keep the list and append
    f.w->generate();
    QCOMPARE(f.w->workList()->rowCount(), 16);
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    f.w->generate();
    QCOMPARE(f.w->workList()->rowCount(), 8);
    f.w->clearTicks(0);
    f.w->generate();
    QCOMPARE(f.prompts->shown.last().text, QStringLiteral("생성 조건을 다시 확인해 주십시요"));
    QCOMPARE(f.w->workList()->rowCount(), 8);
  }

  void registrationHours_data() {
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("developer");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("23:00") << "2026-12-18 23:00:59" << false << true;
    QTest::newRow("00:20") << "2026-12-18 00:20:00" << false << true;
    QTest::newRow("04:00") << "2026-12-18 04:00:30" << false << true;
    QTest::newRow("23:01") << "2026-12-18 23:01:00" << false << false;
    QTest::newRow("00:19") << "2026-12-18 00:19:00" << false << false;
    QTest::newRow("04:01") << "2026-12-18 04:01:00" << false << false;
    QTest::newRow("04:01 developer") << "2026-12-18 04:01:00" << true << true;
  }
  void registrationHours() {
    QFETCH(QString, at);
    QFETCH(bool, developer);
    QFETCH(bool, allowed);
    Fixture f(developer);
    f.tick(0, 1);
    f.tick(1, 1);
    f.w->generate();
    f.serverTime(at);
    QVERIFY(f.registerAll());
    QCOMPARE(f.noticeShown(), !allowed);
    QCOMPARE(f.results(), QStringList{allowed ? kFeeResultOk : QString()});
    QCOMPARE(f.tdb.scalar("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), allowed ? 1 : 0);
  }

  // Existing routes kept with "제외", replaced with "새로운요금으로 수정"; a lost call fails and the next
  // run stores it; the window's thread keeps serving events throughout.
  void registrationRuns() {
    FaultProxy proxy(TestServer());
    Fixture f(false, &proxy);
    f.serverTime("2026-12-18 20:00:00");
    f.tick(0, 2);
    f.tick(1, 3);
    f.w->setTemplateAmount(2, 11000);
    f.w->generate();
    QCOMPARE(f.w->workList()->rowCount(), 6);
    qint64 gap = 0;
    QVERIFY(f.registerAll(&gap));
    QCOMPARE(f.results(), QStringList(6, kFeeResultOk));
    QCOMPARE(f.w->counts().added, 6);
    f.closeRegistration();

    f.w->setTemplateAmount(2, 22000);
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    f.w->generate();
    QVERIFY(f.registerAll());
    QCOMPARE(f.results(), QStringList(6, kFeeResultDupl));
    QCOMPARE(f.w->counts().kept, 6);
    QCOMPARE(f.tdb.scalar("SELECT MAX(f_0_van) FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), 11000);
    f.closeRegistration();

    f.w->setReplaceExisting(true);
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    f.w->generate();
    proxy.dropReply(QStringLiteral("svr_insert_fee_data"));
    QVERIFY(f.registerAll(&gap));
    QStringList expected(6, kFeeResultUpdate);
    expected[0] = kFeeResultFail;
    QCOMPARE(f.results(), expected);
    QCOMPARE(f.w->counts().failed, 1);
    f.closeRegistration();
    QVERIFY(f.registerAll(&gap));
    QCOMPARE(f.results(), QStringList(6, kFeeResultUpdate));
    QCOMPARE(f.tdb.scalar("SELECT MIN(f_0_van) FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), 22000);
    // The window's goal is 50 ms, measured alone; beside the rest of the suite a bound that still
    // catches the work done on the main thread instead of the worker. Under the sanitizers the
    // suite's processes starve the window's thread for longer (55 ms alone, over 500 in the suite).
#ifdef __SANITIZE_ADDRESS__
    constexpr qint64 kBound = 1000;
#else
    constexpr qint64 kBound = 250;
#endif
    qInfo("longest main-thread gap while registering: %lld ms", gap);
    QVERIFY2(gap < kBound, qPrintable(QString::number(gap)));
    f.closeRegistration();
  }

  // A fee sheet of a header and three rows; a text file named .xls tells its reason and keeps the
  // list; "엑셀전환" writes the list.
  void feeSheet() {
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("fees.xlsx");
    lxw_workbook *wb = workbook_new(path.toUtf8().constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    const QList<QStringList> sheet = {{"출발지(지역)", "출발지(동)", "도착지(지역)", "도착지(동)"},
                                      {"서울특별시", "역삼동", "서울특별시", "명동"},
                                      {"서울특별시", "명동", "서울특별시", "역삼동"},
                                      {"서울특별시", "서초동", "서울특별시", "역삼동"}};
    for (int r = 0; r < sheet.size(); ++r) {
      for (int c = 0; c < 4; ++c) worksheet_write_string(ws, r, c, sheet[r][c].toUtf8().constData(), nullptr);
      if (r > 0) worksheet_write_number(ws, r, 6, 12000 + r, nullptr);
    }
    QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
    QSignalSpy loaded(f.w.data(), &Tfrm_DRAV2_Std_Fee_S1::sheetLoaded);
    f.w->loadSheet(path);
    QVERIFY(loaded.count() || loaded.wait(5000));
    QCOMPARE(f.w->findChild<QLabel *>("lbl_SheetCount")->text(), QStringLiteral("Count : 3"));
    QCOMPARE(f.w->findChild<QLabel *>("lbl_SheetErrors")->text(), QStringLiteral("Error : 0"));
    QCOMPARE(f.w->workList()->rowCount(), 3);
    QCOMPARE(f.w->workList()->rows()[0].amounts[2], QStringLiteral("12001"));

    QFile text(dir.filePath("list.xls"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("출발지,도착지\n");
    text.close();
    const int shown = f.prompts->shown.size();
    f.w->loadSheet(text.fileName());
    QCOMPARE(f.prompts->shown.size(), shown + 1);
    QVERIFY(f.prompts->shown.last().text.startsWith(QStringLiteral("엑셀 파일을 읽을 수 없습니다.")));
    QCOMPARE(f.w->workList()->rowCount(), 3);
  }

  // The look-up lists the company's routes by the origin's and destination's district or province.
  void lookUp() {
    Fixture f;
    f.serverTime("2026-12-18 20:00:00");
    f.tick(0, 2);
    f.tick(1, 1);
    f.w->generate();
    QVERIFY(f.registerAll());
    auto *district = f.w->findChild<QComboBox *>("cmb_FromDistrict");
    QCOMPARE(district->itemText(0), QStringLiteral("-전체-"));
    QSignalSpy looked(f.w.data(), &Tfrm_DRAV2_Std_Fee_S1::lookedUp);
    f.w->lookUp(QStringLiteral("09"), QStringLiteral("09010"));
    QVERIFY(looked.count() || looked.wait(5000));
    QCOMPARE(f.w->findChild<QLabel *>("pan_LookUp_Title")->text(), QStringLiteral("요금조회 2건"));
    f.w->lookUp(QStringLiteral("02"), QString());
    QVERIFY(looked.count() > 1 || looked.wait(5000));
    QCOMPARE(f.w->findChild<QLabel *>("pan_LookUp_Title")->text(), QStringLiteral("요금조회 0건"));
    f.closeRegistration();
  }

  // The area codes stay hidden until the command panel under the list is double-clicked, on its
  // blank part or on its counter.
  void commandPanelShowsCodes() {
    Fixture f;
    auto *grid = f.w->findChild<QTableView *>("grd_WorkList");
    auto *panel = f.w->findChild<QFrame *>("pan_Commands");
    QVERIFY(grid->isColumnHidden(FeeWorkListModel::kFromCode));
    QVERIFY(grid->isColumnHidden(FeeWorkListModel::kToCode));
    QTest::mouseDClick(f.w->findChild<QLabel *>("lbl_ListCount"), Qt::LeftButton);
    for (int c = 0; c < 11; ++c) QVERIFY2(!grid->isColumnHidden(c), qPrintable(QString::number(c)));
    grid->setColumnHidden(FeeWorkListModel::kFromCode, true);
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(panel->width() / 2, panel->height() / 2));
    QVERIFY(!grid->isColumnHidden(FeeWorkListModel::kFromCode));
  }

  void captionsShowWhole() {
    Fixture f;
    const QStringList clipped = ClippedCaptions(f.w.data());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
  }
};

DRAV2_TEST_MAIN(TstStdFeeBulkWindow)
#include "tst_std_fee_bulk_window.moc"
