// Program start-up: the data modules, the connection-failure box and the main window.
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/geo/web_geocoders.h"
#include "core/settings.h"
#include "core/system/system_info.h"
#include "orderentry/logic/order_entry_env.h"
#include "shell/board/board_panel.h"
#include "shell/drivers/driver_list_panel.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/drivers/driver_list.h"
#include "shell/logic/ini/ini_file.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/login/login_flow.h"
#include "shell/logic/main/company_tabs.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"
#include "shell/main/condition_bar.h"
#include "shell/main/main_window.h"
#include "shell/main/sub_menu.h"
#include "shell/startup.h"
#include "support/board_parts.h"
#include "support/board_wait.h"
#include "support/clipped_text.h"
#include "support/login_as.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "ui/sql_monitor.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstStartup : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

 private slots:
  void init() { App().reset(); }

  void unreachableMainDatabaseShowsTheBoxAndStops() {
    PromptGuard prompts;
    Program program;
    const QString conf = dir_.filePath(QStringLiteral("closed.conf"));
    PointProfileAtClosedPort(0);
    SaveConnectionProfile(conf, 0, TDBDriver{}, DecodeStr(DbProfiles[0].Server), DecodeStr(DbProfiles[0].Port),
                          QStringLiteral("nowhere"), QStringLiteral("x"), QStringLiteral("y"));
    QVERIFY(!StartProgram(Settings(conf), program));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("DB에 연결에 실패하였습니다.\r관리자에게 연락하세요"));
    QCOMPARE(prompts->shown[0].caption, QStringLiteral("연결오류"));
    QVERIFY(program.dm && program.dm->DBError);
    QVERIFY(!program.dm1);
    QVERIFY(!program.mainWindow);
  }

  // A damaged stored value stops the start-up before any connection, naming the file and the key.
  void damagedStoredValueStopsTheStartNamingItsKey() {
    PromptGuard prompts;
    TestDatabase tdb;
    const QString conf = dir_.filePath(QStringLiteral("damaged.conf"));
    tdb.writeProfiles(conf);
    {
      QSettings s(conf, QSettings::IniFormat);
      s.setValue(QStringLiteral("Profile1/Catalog"),
                 EncodeStr(tdb.target().catalog).replace(0, 1, QStringLiteral("#")));
      s.setValue(QStringLiteral("Services/Host4"), QStringLiteral("chat.local"));
    }
    Program program;
    QVERIFY(!StartProgram(Settings(conf), program));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].caption, QStringLiteral("연결오류"));
    QCOMPARE(prompts->shown[0].text,
             QStringLiteral("DB에 연결에 실패하였습니다.\r관리자에게 연락하세요\r") +
                 QStringLiteral("\r%1: [Profile1] Catalog 값이 손상되었습니다").arg(QDir::toNativeSeparators(conf)) +
                 QStringLiteral("\r%1: [Services] Host4 값이 손상되었습니다").arg(QDir::toNativeSeparators(conf)));
    QVERIFY(!program.dm);
    QVERIFY(!program.mainWindow);
  }

  // A damaged value of the workstation's settings file reads as missing and is named at the login.
  void damagedWorkstationValueIsNamedAtTheLogin() {
    PromptGuard prompts;
    TestDatabase tdb;
    QTemporaryDir exe;
    const QString conf = exe.filePath(QStringLiteral("drav2.conf"));
    tdb.writeProfiles(conf);
    const QString ini = exe.filePath(QStringLiteral("DRAV2.ini"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[CompanyInfo]\nGrpNo=%1\nComNo=%2\nComsNo=%3\n")
                .arg(EncodeStr(QStringLiteral("1")), EncodeStr(QStringLiteral("1001")).chopped(2),
                     EncodeStr(QStringLiteral("100")))
                .toLatin1());
    f.close();
    App().ExeDir = exe.path() + QLatin1Char('/');
    Program program;
    QVERIFY(StartProgram(Settings(conf), program));
    program.mainWindow->show();
    QVERIFY(!prompts->shown.isEmpty());
    QCOMPARE(prompts->shown[0].text,
             QStringLiteral("%1: [CompanyInfo] ComNo 값이 손상되었습니다").arg(QDir::toNativeSeparators(ini)));
    QVERIFY(App().CurUser.ComNo.isEmpty());
    program.mainWindow->close();
    Shell().LoggedIn = false;
  }

  void startsTheModulesAndTheMainWindow() {
    PromptGuard prompts;
    TestDatabase tdb;
    const QString conf = dir_.filePath(QStringLiteral("ok.conf"));
    tdb.writeProfiles(conf);
    Program program;
    QVERIFY(StartProgram(Settings(conf), program));
    QVERIFY(prompts->shown.isEmpty());
    QVERIFY(program.mainWindow);
    QVERIFY(program.outageNotice);  // a database that stops answering shows the connection-failure box
    QCOMPARE(App().DRAV2_m_DM1, program.dm1.get());
    QVERIFY(App().DRAV2_m_DM1->CodeDataSet(23)->rowCount() > 0);
    QVERIFY(!program.mainWindow->findChild<QLabel *>(QStringLiteral("pnTest"))->isVisibleTo(program.mainWindow.get()));
  }

  void loginShowsTheMainWindowAndClosingLogsOut() {
    PromptGuard prompts;
    TestDatabase tdb;
    const QString conf = dir_.filePath(QStringLiteral("run.conf"));
    tdb.writeProfiles(conf);
    App().ExeDir = dir_.path() + QLatin1Char('/');
    Program program;
    QVERIFY(StartProgram(Settings(conf), program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QVERIFY(!main.isEnabled());
    QVERIFY(Shell().NotLoggedIn);
    // The driver grid's widths of the settings file reach the list once logged in (0: the default).
    Shell().IniOpts.DrvGridWidths[kDrvName] = 111;
    Shell().IniOpts.DrvGridWidths[kDrvPlace] = 0;
    QTableView *driverGrid = main.findChild<DriverListPanel *>(QStringLiteral("pan_LEFT"))->cxGrid_Drv0TableView1;
    const int defaultPlace = driverGrid->columnWidth(kDrvPlace);

    // The workstation of the work group's master company; the login as the login window runs it.
    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    QVERIFY(main.isEnabled());
    QVERIFY(!Shell().NotLoggedIn);
    QVERIFY(main.width() >= 1020);
    QVERIFY(main.findChild<QTimer *>(QStringLiteral("Timer_ComInfoSck"))->isActive());
    QVERIFY(main.findChild<QTimer *>(QStringLiteral("tmCallCnt"))->isActive());
    QCOMPARE(main.parts.pan_Condition->AdvComboBox_OrderCar->itemText(6), QStringLiteral("심부름퀵"));
    // A work-group master's alert switches are off and disabled.
    QVERIFY(!main.newOrderAlertOn() && !main.parts.pan_Top->FlatPanel_Alm_NewO->isEnabled());
    QVERIFY(App().LoginLogNo > 0);
    QCOMPARE(driverGrid->columnWidth(kDrvName), 111);
    QCOMPARE(driverGrid->columnWidth(kDrvPlace), defaultPlace);

    // The board over the seeded days: every order of the view, then a search with a quote in it.
    main.parts.pan_Condition->DateTimePicker1->setDate(QDate(2026, 11, 25));
    main.parts.pan_Condition->DateTimePicker2->setDate(QDate(2026, 11, 27));
    main.parts.pan_BoardFilter->AdvComboBox_Order->setCurrentIndex(0);
    // After login 미배차 alone is selected; 전체 selects every status for the next refresh.
    QVERIFY(main.board->buttons().on[kBtnNotDispatched] && !main.board->buttons().on[kBtnAll]);
    StatusButton(*main.board, 0)->click();
    main.boardRefresh().RefreshBoard();
    QVERIFY(WaitBoardRefreshed(*main.board));
    const int all = main.board->model().rowCount();
    QVERIFY(all > 0);
    QCOMPARE(StatusButton(*main.board, 0)->text(), QStringLiteral("전체 %1").arg(all));
    main.parts.pan_BoardFilter->Edit_Search[0]->setText(QStringLiteral("O'Neil"));
    main.boardRefresh().RefreshBoard();
    QVERIFY(WaitBoardRefreshed(*main.board));
    const BoardModel &m = main.board->model();
    QVERIFY(m.rowCount() > 0 && m.rowCount() < all);
    int nameColumn = -1;
    for (int c = 0; c < m.columnCount(); ++c)
      if (m.headerData(c, Qt::Horizontal).toString() == QStringLiteral("회사명")) nameColumn = c;
    QVERIFY(nameColumn >= 0);
    for (int r = 0; r < m.rowCount(); ++r)
      QVERIFY(m.data(m.index(r, nameColumn)).toString().startsWith(QStringLiteral("O'Neil")));
    QVERIFY(prompts->shown.isEmpty());

    // "갱신" toggles the automatic refresh of today's board; another day puts it back on manual.
    main.parts.pan_BoardFilter->Edit_Search[0]->clear();
    main.parts.pan_Condition->DateTimePicker1->setDate(Clock::today());
    main.parts.pan_Condition->DateTimePicker2->setDate(Clock::today());
    main.boardRefresh().FlatPanel74DblClick();
    QCOMPARE(main.parts.pan_Condition->AdvComboBox_MainTimer->currentText(), QStringLiteral(" 7초"));
    QVERIFY(main.boardRefresh().Timer_Main->isActive() && main.parts.pan_Condition->AdvProgress1->isVisibleTo(&main));
    QCOMPARE(main.parts.pan_Condition->AdvProgress1->maximum(), 7);
    main.parts.pan_Condition->DateTimePicker2->setDate(Clock::today().addDays(1));
    main.boardRefresh().Timer_MainTimer();
    QCOMPARE(main.parts.pan_Condition->AdvComboBox_MainTimer->currentIndex(), 0);
    QVERIFY(!main.parts.pan_Condition->AdvProgress1->isVisibleTo(&main));

    // A column the operator resizes is written to the settings file when the program ends.
    driverGrid->horizontalHeader()->resizeSection(kDrvPhone, 97);
    main.close();
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_out_code FROM q_user_log WHERE f_no = ?"), {App().LoginLogNo}).toString(),
        QStringLiteral("01"));
    IniFile ini;
    QVERIFY(ini.load(IniFilePath()));
    QCOMPARE(ini.readInteger(QStringLiteral("Drv_Grid_option"), QStringLiteral("Width02"), -1), 111);
    QCOMPARE(ini.readInteger(QStringLiteral("Drv_Grid_option"), QStringLiteral("Width05"), -1), 0);
    QCOMPARE(ini.readInteger(QStringLiteral("Drv_Grid_option"), QStringLiteral("Width07"), -1), 97);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_accpt_yn FROM q_user WHERE f_user_ID = 'bgadmin'")).toString(),
             QStringLiteral("00"));
    Shell().LoggedIn = false;
  }

  // The window opens at its working size, centred and not maximised; no caption of its bars is
  // cut off at that size nor on a 1280×800 screen filled.
  void theWindowFitsTheScreen() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QCOMPARE(LoginAsDemoAdmin(program, true), LoginOutcome::LoggedIn);
    QVERIFY(!main.isMaximized());
    QCOMPARE(main.size(), QSize(1024, 800));
    Child<QLabel>(main.board, "FlatPanel49")->setText(BoardWaitShareText(BoardServerCounts{}));  // the longest it gets
    // Also with the board refreshing by itself, its countdown bar shown beside the interval.
    for (const bool automatic : {false, true}) {
      if (automatic) {
        main.parts.pan_Condition->DateTimePicker1->setDate(Clock::today());
        main.parts.pan_Condition->DateTimePicker2->setDate(Clock::today());
        main.boardRefresh().FlatPanel74DblClick();
        QVERIFY(main.parts.pan_Condition->AdvProgress1->isVisibleTo(&main));
      }
      for (const QSize size : {QSize(1024, 800), QSize(1280, 770)}) {
        main.resize(size);
        QCoreApplication::processEvents();
        const QStringList clipped = ClippedCaptions(&main) + ClippedData(&main);
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1x%2%3: ")
                                                   .arg(size.width())
                                                   .arg(size.height())
                                                   .arg(automatic ? QStringLiteral(", refreshing") : QString()) +
                                               clipped.join(QStringLiteral("; "))));
      }
    }
    // Nothing empty beside the board: the right-hand panel hosts nothing here.
    QVERIFY(!main.parts.Panel_MainB->isVisible());
    QVERIFY(main.board->width() > main.width() - 196 - 40);

    // "Menu" shows the sub-menu at the right edge below the condition bar, with the buttons that
    // open a window; a second press hides it.
    MainSubMenu *menu = main.parts.FlatPanel_SubMenu;
    QVERIFY(!menu->isVisible());
    main.parts.pan_Condition->FlatButton8->click();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->geometry().right(), menu->parentWidget()->width() - 2);
    QCOMPARE(menu->y(), main.parts.pan_Condition->mapTo(menu->parentWidget(), QPoint(0, 0)).y() +
                            main.parts.pan_Condition->height() + 2);
    QStringList placed;
    for (QPushButton *b : std::as_const(menu->subMenuButtons))
      if (b->isVisible()) placed << b->text();
    QCOMPARE(placed, (QStringList{"정기배송 오더 관리", "대기오더 현황(F8)", "기사 메시지 전송", "전화수신기록",
                                  "오더배차현황", "카드결재관리", "공지전송", "요금관리", "일일차감관리", "접수 EXCEL",
                                  "콜센터 설정", "원격요청"}));
    QCOMPARE(menu->placedCount(), 12);
    QVERIFY(!menu->btnFeeManage->isEnabled());  // another company's fee tables
    QVERIFY(menu->height() >= menu->btnRemoteSupport->geometry().bottom());
    QVERIFY(menu->geometry().bottom() < main.height());
    const QStringList menuClipped = ClippedCaptions(menu);
    QVERIFY2(menuClipped.isEmpty(), qPrintable(menuClipped.join(QStringLiteral("; "))));
    // The board steps back from the menu: no column (요금, the tenth, among them) lies under it,
    // and the hidden menu gives the board its width back.
    const auto *grid = Child<QTableView>(main.board, "GridMx");
    const auto gridInClient = [&] {
      return QRect(grid->viewport()->mapTo(menu->parentWidget(), QPoint(0, 0)), grid->viewport()->size());
    };
    QVERIFY2(!gridInClient().intersects(menu->geometry()),
             qPrintable(QStringLiteral("board to %1, menu from %2").arg(gridInClient().right()).arg(menu->x())));
    QVERIFY(gridInClient().right() > menu->x() - 20);
    main.parts.pan_Condition->FlatButton8->click();
    QVERIFY(!menu->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(gridInClient().right() > menu->geometry().right() - 20);
    main.close();
    Shell().LoggedIn = false;
  }

  void callCentreTabsAndMembersOutOfView() {
    PromptGuard prompts;
    TestDatabase tdb;
    const QString conf = dir_.filePath(QStringLiteral("cc.conf"));
    tdb.writeProfiles(conf);
    App().ExeDir = dir_.path() + QLatin1Char('/');
    WireSubsystems(Settings(conf));  // the member list comes from the partner subsystem
    QString hidden;
    for (int round = 0; round < 2; ++round) {
      Program program;
      QVERIFY(StartProgram(Settings(conf), program));
      Tfrm_DRAV2_m_main &main = *program.mainWindow;
      QCOMPARE(LoginAs(program, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("hbadmin"),
                       QStringLiteral("demo1234"), true),
               LoginOutcome::LoggedIn);
      // Own company, "--전체--" and the members, as tabs and in the box.
      QTabBar *tabs = main.parts.AdvTabSet_Company;
      QVERIFY(tabs->isVisibleTo(&main));
      QVERIFY(tabs->count() > 2);
      QCOMPARE(tabs->tabText(1), QStringLiteral("--전체--"));
      QCOMPARE(main.parts.pan_Top->AdvComboBox_Company->count(), tabs->count());
      const int member = tabs->count() - 1;
      if (round == 0) {
        main.parts.pan_Top->AdvComboBox_Company->setCurrentIndex(1);
        main.companies().AdvComboBox_CompanyChange();
        QVERIFY(!main.parts.pan_Condition->AdvGlassButton2->isEnabled() && Shell().AllComSelected &&
                App().CurComIndex == 1);
        main.parts.pan_Top->AdvComboBox_Company->setCurrentIndex(0);
        main.companies().AdvComboBox_CompanyChange();
        QVERIFY(main.parts.pan_Condition->AdvGlassButton2->isEnabled() && !Shell().AllComSelected);
        // A member out of view: grey tab, left out of the shown keys, stored for the user.
        QVERIFY(main.companies().ToggleCompanyInView(member));
        hidden = App().ComInfoList[member].ComKey.str();
        QVERIFY(!App().ShownKeys.contains(hidden));
        QCOMPARE(tabs->tabTextColor(member), kTabHiddenText);
      } else {
        // Still out of view after a new login.
        QCOMPARE(App().ComInfoList[member].ComKey.str(), hidden);
        QVERIFY(!App().ComInfoList[member].Shown);
        QCOMPARE(tabs->tabTextColor(member), kTabHiddenText);
        QVERIFY(!App().ShownKeys.contains(hidden) && App().AllComKeys.contains(hidden));
      }
      main.close();
      Shell().LoggedIn = false;
    }
    QVERIFY(prompts->shown.isEmpty());
  }

  void documentDispatchCompaniesGetTheirVehicleList() {
    MainWindowRules rules;
    QVERIFY(UsesDocumentCarList(true, QStringLiteral("1001"), rules));
    QVERIFY(UsesDocumentCarList(false, QStringLiteral("2267"), rules));
    QVERIFY(!UsesDocumentCarList(false, QStringLiteral("1001"), rules));
    QCOMPARE(OrderCarItems(true).at(6), QStringLiteral("문서수발]"));
    QCOMPARE(OrderCarItems(false).size(), 8);
    // The archive's latest date, read by position with the fallback parts.
    QCOMPARE(ArchivedDateFromText(QStringLiteral("2026-11-20")), QDate(2026, 11, 20));
    QCOMPARE(ArchivedDateFromText(QStringLiteral("2026-xx-20")), QDate(2026, 5, 20));
    QCOMPARE(ArchivedDateFromText(QString()), QDate(2016, 5, 15));
    QCOMPARE(ArchivedDateFromText(QStringLiteral("2026-02-31")), QDate(2016, 5, 15));
    for (int i = 0; i < 1000; ++i) {
      const int n = DrawSessionRndNo();
      QVERIFY(n >= 1 && n <= 999998);
    }
  }

  // The web geocoders start on the access key the main window drew at its creation. A run draws
  // the first key one time in four, so runs start until one has drawn another.
  void geocodersStartOnTheDrawnKey() {
    PromptGuard prompts;
    TestDatabase tdb;
    bool anotherKeyDrawn = false;
    for (int run = 0; run < 16 && !anotherKeyDrawn; ++run) {
      Program program;
      QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
      QVERIFY(ProgramGeocoders());
      QCOMPARE(ProgramGeocoders()->keyIndex(), Shell().GeoKeyIndex);
      anotherKeyDrawn = Shell().GeoKeyIndex != 0;
    }
    QVERIFY(anotherKeyDrawn);
  }

  void monitorOnlyOnADeveloperWorkstation() {
    TestDatabase tdb;
    const ConnectionTarget t = tdb.target();
    // The main window reads this workstation's name; the prefix setting decides.
    const QString here = ReadComputerName();
    for (const bool developer : {true, false}) {
      const QString conf = dir_.filePath(developer ? QStringLiteral("dev.conf") : QStringLiteral("office.conf"));
      SaveConnectionProfile(conf, 0, t.driver, t.server, t.port, t.catalog, t.user, t.password);
      {
        QSettings s(conf, QSettings::IniFormat);
        s.setValue(kKeyDeveloperPrefix, developer ? here.left(7) : QStringLiteral("#NOPE#!"));
      }
      Program program;
      QVERIFY(StartProgram(Settings(conf), program));
      QCOMPARE(program.mainWindow->parts.SqlMonitor != nullptr, developer);
      program.mainWindow->AdvPanel_CLOCKDblClick();
      QCOMPARE(App().SqlMonitorOn, developer);
      if (developer) {
        program.mainWindow->parts.SqlMonitor->close();
        QVERIFY(!App().SqlMonitorOn);
      }
    }
  }
};

DRAV2_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
