// The toolbar's launcher in the logged-in main window, with the stand-ins of the windows not built
// yet: a register shown maximised in the work area in place of the order board and its button
// lit, registers closed and freed on every click, "접수" bringing the board back, the boards and
// the settlement window one at a time, the settlement window taking over the company selected now.
#include "accounting/settlement_window.h"
#include "app/missing_at_start.h"
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/openers/accounting.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/openers/partners.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/settings.h"
#include "core/ui/window_registry.h"
#include "platform/mapview/map_view.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/logic/ini/ini_file.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "shell/main/condition_bar.h"
#include "shell/main/main_window.h"
#include "shell/startup.h"
#include "support/board_parts.h"
#include "support/login_as.h"
#include "support/readme_not_built.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QString colour(const QPushButton *b) { return b->property("Colour").toString(); }

// Types text into a widget, one key event per character (Hangul too).
void typeText(QWidget *w, const QString &text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}

// Catches the pages handed to the desktop.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl &url) { opened << url; }
};

}  // namespace

class TstLauncher : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  // The control board's map: the recording view (no browser in the tests).
  void initTestCase() { SetMapViewKind(MapViewKind::Recording); }
  void init() { App().reset(); }

  void toolbarOpensItsWindowsInTheWorkArea() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    // What the program reports missing at start: only the seams of what is not built yet, each
    // listed in the README's "Missing at start". A new entry is a seam nobody filled; a gone one, a
    // window or hook built.
    QCOMPARE(MissingAtStartNames(), ReadmeMissingAtStart());
    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    MainToolBar &bar = *main.parts.pan_ToolBar;
    MainWorkspace &ws = *main.parts.pan_Workspace;
    const QString caption = App().AppCaption;
    QVERIFY(!caption.isEmpty());
    QVERIFY(ws.orderBoardShown());
    // A window of the work area fits it at the main window's working size: no scroll bar.
    const auto fitsArea = [&ws](QWidget *window) {
      QCoreApplication::processEvents();
      const QSize need = window->parentWidget()->minimumSizeHint();
      const QSize room = ws.MdiArea->size();
      if (need.width() <= room.width() && need.height() <= room.height()) return true;
      qWarning("%s needs %dx%d in %dx%d", qPrintable(window->objectName()), need.width(), need.height(), room.width(),
               room.height());
      return false;
    };
    QCOMPARE(main.size(), QSize(1024, 800));

    // "기사": the register maximised in the work area, the board stepped aside, its button lit.
    bar.FlatButton_Driver->click();
    QPointer<QWidget> drivers = qobject_cast<QWidget *>(LastOpenedWindow(kDriverRegisterClass));
    QVERIFY(drivers);
    QVERIFY(ws.isChild(drivers));
    QVERIFY(qobject_cast<QMdiSubWindow *>(drivers->parentWidget())->isMaximized());
    QVERIFY(fitsArea(drivers));
    QVERIFY(!ws.orderBoardShown());
    QCOMPARE(main.windowTitle(), caption + QStringLiteral(" 기사/직원 관리"));
    QCOMPARE(colour(bar.FlatButton_Driver), QString::fromLatin1(kToolbarLitColour));
    QCOMPARE(colour(bar.FlatButton_Order), QString::fromLatin1(kToolbarPlainColour));

    // "고객" next: the driver register closed and freed, the customer register in its place.
    bar.FlatButton_Customer->click();
    QVERIFY(drivers.isNull());
    QPointer<QWidget> customers = qobject_cast<QWidget *>(LastOpenedWindow(kCustomerRegisterClass));
    QVERIFY(customers && ws.isChild(customers));
    QVERIFY(fitsArea(customers));
    QCOMPARE(ws.MdiArea->subWindowList().size(), 1);
    QCOMPARE(colour(bar.FlatButton_Customer), QString::fromLatin1(kToolbarLitColour));
    QCOMPARE(colour(bar.FlatButton_Driver), QString::fromLatin1(kToolbarPlainColour));
    // The same button again gives a fresh register.
    bar.FlatButton_Customer->click();
    QVERIFY(customers.isNull());
    customers = qobject_cast<QWidget *>(LastOpenedWindow(kCustomerRegisterClass));
    QVERIFY(customers && ws.isChild(customers));

    // "접수": every register closed, the board back, the order caption, "접수" lit.
    bar.FlatButton_Order->click();
    QVERIFY(customers.isNull());
    QVERIFY(ws.orderBoardShown());
    QVERIFY(ws.MdiArea->subWindowList().isEmpty());
    QCOMPARE(main.windowTitle(), caption + QStringLiteral(" 오더접수"));
    QCOMPARE(colour(bar.FlatButton_Order), QString::fromLatin1(kToolbarOrderColour));

    // "관제" twice: one board, restored when it was minimised; the order board stays.
    bar.FlatButton_Control->click();
    QPointer<QWidget> control = qobject_cast<QWidget *>(LastOpenedWindow(kControlBoardClass));
    QVERIFY(control && control->isVisible() && !ws.isChild(control));
    QVERIFY(ws.orderBoardShown());
    control->showMinimized();
    bar.FlatButton_Control->click();
    QCOMPARE(LastOpenedWindow(kControlBoardClass), control.data());
    QCOMPARE(WindowInstances(kControlBoardClass).size(), 1);
    QVERIFY(!control->isMinimized());

    // "정산" twice: one window, the second click hands over the company selected now ("--전체--":
    // the own company).
    if (App().ComInfoList.size() < 2) {  // logged in without members: "--전체--" and one member
      TCom_Info all;
      all.f_com_no = QStringLiteral("-");
      all.ComRole = -1;
      App().ComInfoList.append(all);
    }
    if (App().ComInfoList.size() < 3) {
      TCom_Info member = App().ComInfoList[0];
      member.f_com_no = QStringLiteral("3001");
      member.ComKey = QStringLiteral("3001100");
      member.ComRole = 4;
      member.ComLabel = QStringLiteral("다온퀵-본사");
      App().ComInfoList.append(member);
    }
    App().ComInitVals.resize(App().ComInfoList.size());
    App().CurComIndex = 1;
    bar.btnAccounting->click();
    QPointer<Tfrm_DRAV2_Account> account = qobject_cast<Tfrm_DRAV2_Account *>(LastOpenedWindow(kSettlementClass));
    QVERIFY(account && ws.isChild(account));
    QVERIFY(fitsArea(account));
    QCOMPARE(account->context().ComKey, QStringLiteral("1001100"));
    QTRY_VERIFY(!account->busy());
    QVERIFY(account->findChild<QComboBox *>(QStringLiteral("FlatComboBox_Grp"))->count() > 1);
    // What the operator set stays when the window takes another company over.
    auto *tabs = account->findChild<QTabWidget *>(QStringLiteral("AdvPageControl1"));
    auto *start = account->findChild<QDateEdit *>(QStringLiteral("PlannerDatePicker1"));
    tabs->setCurrentIndex(3);
    start->setDate(QDate(2026, 1, 2));
    QCOMPARE(main.windowTitle(), caption + QStringLiteral(" 정산"));
    QCOMPARE(colour(bar.btnAccounting), QString::fromLatin1(kToolbarLitColour));
    App().CurComIndex = 2;
    bar.FlatButton_Order->click();  // the settlement window stays behind the board
    QVERIFY(!account.isNull());
    QVERIFY(ws.orderBoardShown());
    // A board of its own meanwhile leaves the order board in front, "접수" lit.
    bar.FlatButton_DrvBoard->click();
    QVERIFY(ws.orderBoardShown());
    QCOMPARE(colour(bar.FlatButton_Order), QString::fromLatin1(kToolbarOrderColour));
    QCOMPARE(colour(bar.btnAccounting), QString::fromLatin1(kToolbarPlainColour));
    bar.btnAccounting->click();
    QCOMPARE(LastOpenedWindow(kSettlementClass), account.data());
    QCOMPARE(account->context().ComKey, QStringLiteral("3001100"));
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(tabs->count(), 7);
    QCOMPARE(start->date(), QDate(2026, 1, 2));
    QTRY_VERIFY(!account->busy());
    QCOMPARE(account->findChild<QComboBox *>(QStringLiteral("FlatComboBox_Com"))->currentText().left(4),
             QStringLiteral("3001"));
    QVERIFY(!ws.orderBoardShown());

    // A register over it, closed by the user: the settlement window is in front again.
    bar.btnSettings->click();
    QWidget *settings = qobject_cast<QWidget *>(LastOpenedWindow(kEnvSetupClass));
    QVERIFY(settings && ws.isChild(settings));
    QVERIFY(fitsArea(settings));
    QCOMPARE(ws.MdiArea->subWindowList().size(), 2);
    qobject_cast<QMdiSubWindow *>(settings->parentWidget())->close();
    QTRY_COMPARE(ws.MdiArea->subWindowList().size(), 1);
    // The statistics (its button is for some companies only) fit the area as well.
    bar.btnStatistics->setEnabled(true);
    bar.btnStatistics->click();
    QPointer<QWidget> statistics = qobject_cast<QWidget *>(LastOpenedWindow(kStatisticsClass));
    QVERIFY(statistics && ws.isChild(statistics));
    QVERIFY(fitsArea(statistics));
    qobject_cast<QMdiSubWindow *>(statistics->parentWidget())->close();
    QTRY_COMPARE(ws.MdiArea->subWindowList().size(), 1);
    QTRY_VERIFY(!ws.orderBoardShown());
    // The settlement window closed too: the board is back.
    qobject_cast<QMdiSubWindow *>(account->parentWidget())->close();
    QTRY_VERIFY(account.isNull());
    QTRY_VERIFY(ws.orderBoardShown());
    QCOMPARE(colour(bar.FlatButton_Order), QString::fromLatin1(kToolbarOrderColour));

    // Closing the main window closes the windows of the work area.
    bar.FlatButton_Driver->click();
    drivers = qobject_cast<QWidget *>(LastOpenedWindow(kDriverRegisterClass));
    QVERIFY(drivers);
    main.close();
    QVERIFY(drivers.isNull());
    delete control.data();
    delete LastOpenedWindow(kDispatchBoardClass);
    Shell().LoggedIn = false;
  }

  // The sub-menu's launchers: each opens its window once and brings it to the front on the next
  // click; "." opens the credit differences; "콜센터 설정" places its frame over the board once;
  // "원격요청" hands the configured web page to the desktop and nothing else, and says so when there is none.
  void subMenuOpensItsWindowsOnce() {
    PromptGuard prompts;
    TestDatabase tdb;
    {
      QSettings conf(QDir(dir_.path()).filePath(QStringLiteral("program.conf")), QSettings::IniFormat);
      conf.setValue(kKeyRemoteSupportUrl, QStringLiteral("https://support.example/remote"));
    }
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    MainSubMenu &menu = *main.parts.FlatPanel_SubMenu;
    menu.btnFeeManage->setEnabled(true);  // enabled for the fee-table company only
    const QList<std::pair<QPushButton *, QString>> launchers = {{menu.btnFeeManage, kStdFeeClass},
                                                                {menu.btnDailyDeduction, kDailyDeductionClass},
                                                                {menu.btnCardApproval, kCardApprovalListClass},
                                                                {menu.btnDispatchInfo, kDispatchInfoClass},
                                                                {menu.btnLotteExcel, kReturnPickupImportClass},
                                                                {menu.btnDrvGroupDong, kReturnPickupImportClass}};
    for (const auto &[button, className] : launchers) {
      main.parts.pan_Condition->FlatButton8->click();
      button->click();
      QVERIFY2(!menu.isVisible(), qPrintable(className));
      QPointer<QWidget> w = qobject_cast<QWidget *>(LastOpenedWindow(className));
      QVERIFY2(w && w->isVisible(), qPrintable(className));
      w->showMinimized();
      button->click();
      QCOMPARE(LastOpenedWindow(className), w.data());
      QCOMPARE(WindowInstances(className).size(), 1);
      QVERIFY(!w->isMinimized());
    }
    // "픽업/배송지연" over the board: the one delayed-orders window, owned by the main window.
    Child<QPushButton>(main.board, "XiButton19")->click();
    Child<QPushButton>(main.board, "XiButton19")->click();
    QCOMPARE(WindowInstances(kDelayedOrdersClass).size(), 1);
    QPointer<QWidget> late = qobject_cast<QWidget *>(LastOpenedWindow(kDelayedOrdersClass));
    QVERIFY(late && late->isVisible());
    QCOMPARE(late->parentWidget(), &main);
    QCOMPARE(late->windowTitle(), QStringLiteral("지연오더 현황"));
    late->close();

    QTest::mouseDClick(menu.lbl_Dot, Qt::LeftButton);
    QPointer<QWidget> credit = qobject_cast<QWidget *>(LastOpenedWindow(kCreditDifferenceClass));
    QVERIFY(credit && credit->isVisible());
    QTest::mouseDClick(menu.lbl_Dot, Qt::LeftButton);
    QCOMPARE(WindowInstances(kCreditDifferenceClass).size(), 1);

    // The call-centre set-up: one frame, centred over the board, shown again after "닫기".
    menu.btnCallCntrSet->click();
    QPointer<QWidget> frame = qobject_cast<QWidget *>(LastOpenedWindow(kCallCentreSetClass));
    QVERIFY(frame && frame->isVisible());
    QCOMPARE(frame->parentWidget(), main.parts.Panel_Main);
    QCOMPARE(frame->geometry().center().x() / 4, main.parts.Panel_Main->rect().center().x() / 4);
    frame->hide();
    menu.btnCallCntrSet->click();
    QCOMPARE(qobject_cast<QWidget *>(LastOpenedWindow(kCallCentreSetClass)), frame.data());
    QVERIFY(frame->isVisible());
    QCOMPARE(WindowInstances(kCallCentreSetClass).size(), 1);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    menu.btnRemoteSupport->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://support.example/remote"))});
    QVERIFY(prompts->shown.isEmpty());
    // Without a page (none set, or not a web address) it says so and opens nothing.
    for (const QString &address : {QString(), QStringLiteral("C:\\remote.exe")}) {
      {
        QSettings conf(QDir(dir_.path()).filePath(QStringLiteral("program.conf")), QSettings::IniFormat);
        conf.setValue(kKeyRemoteSupportUrl, address);
      }
      QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
      menu.btnRemoteSupport->click();
      QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
      QCOMPARE(catcher.opened.size(), 1);
      QCOMPARE(prompts->shown.size(), 1);
      QCOMPARE(prompts->shown.takeLast().text, QStringLiteral("웹 페이지 정보가 없거나 변경되었습니다."));
    }

    // "정기배송 오더 관리" is kept per company: refused while "--전체--" is chosen, otherwise in the
    // work area for the company chosen; its "닫기" brings the board back.
    MainWorkspace &ws = *main.parts.pan_Workspace;
    if (App().ComInfoList.size() < 2) {
      TCom_Info all;
      all.f_com_no = QStringLiteral("-");
      all.ComRole = -1;
      App().ComInfoList.append(all);
      App().ComInitVals.resize(App().ComInfoList.size());
    }
    App().CurComIndex = 1;
    main.parts.pan_Condition->FlatButton8->click();
    menu.btnRegularDelivery->click();
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown.last().text, QStringLiteral("전체모드에서는 사용 할 수 없습니다."));
    QVERIFY(!LastOpenedWindow(kRegularDeliveryClass));
    App().CurComIndex = 0;
    main.parts.pan_Condition->FlatButton8->click();
    menu.btnRegularDelivery->click();
    QPointer<QWidget> recurring = qobject_cast<QWidget *>(LastOpenedWindow(kRegularDeliveryClass));
    QVERIFY(recurring && ws.isChild(recurring));
    QVERIFY(qobject_cast<QMdiSubWindow *>(recurring->parentWidget())->isMaximized());
    QVERIFY(!ws.orderBoardShown());
    recurring->findChild<QPushButton *>(QStringLiteral("XiButton_Close"))->click();
    QTRY_VERIFY(recurring.isNull());
    QTRY_VERIFY(ws.orderBoardShown());

    for (const QString &name :
         {kStdFeeClass, kDailyDeductionClass, kReturnPickupImportClass, kCreditDifferenceClass, kDispatchInfoClass})
      delete LastOpenedWindow(name);
    main.close();
    Shell().LoggedIn = false;
  }

  // "배차정보" of the condition bar opens the dispatch information as the sub-menu's "오더배차현황"
  // does: one window, the sub-menu hidden; without that window the button is not there.
  void dispatchInfoButton() {
    PromptGuard prompts;
    for (const bool registered : {false, true}) {
      TestDatabase tdb;
      Program program;
      if (registered) {
        QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
      } else {
        // Wired as the program is, then without the window.
        const QString conf = QDir(dir_.path()).filePath(QStringLiteral("program.conf"));
        tdb.writeProfiles(conf);
        App().ExeDir = QDir(dir_.path()).absolutePath() + QLatin1Char('/');
        WireSubsystems(Settings(conf));
        UnregisterWindow(kDispatchInfoClass);
        QVERIFY(LaunchProgram(Settings(conf), program));
      }
      Tfrm_DRAV2_m_main &main = *program.mainWindow;
      QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
      QPushButton *button = main.parts.pan_Condition->findChild<QPushButton *>(QStringLiteral("FlatButton22"));
      QVERIFY(button);
      QCOMPARE(button->text(), QStringLiteral("배차정보"));
      QCOMPARE(button->isVisibleTo(main.parts.pan_Condition), registered);
      QCOMPARE(main.parts.FlatPanel_SubMenu->btnDispatchInfo->isVisibleTo(main.parts.FlatPanel_SubMenu), registered);
      if (registered) {
        main.parts.pan_Condition->FlatButton8->click();
        QVERIFY(main.parts.FlatPanel_SubMenu->isVisible());
        button->click();
        QVERIFY(!main.parts.FlatPanel_SubMenu->isVisible());
        button->click();
        QCOMPARE(WindowInstances(kDispatchInfoClass).size(), 1);
        QPointer<QWidget> info = qobject_cast<QWidget *>(LastOpenedWindow(kDispatchInfoClass));
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->windowTitle(), QStringLiteral("오더 배차 정보"));
        QCOMPARE(info->parentWidget(), &main);
        QVERIFY(!info->isModal());
        delete info.data();
      }
      main.close();
      Shell().LoggedIn = false;
    }
  }

  // The option toggles of "추가 설정" are written to DRAV2.ini when the program ends and are there
  // again after a new start; "퀵"/"화물" light the pressed one.
  void optionTogglesSurviveARestart() {
    PromptGuard prompts;
    TestDatabase tdb;
    for (int round = 0; round < 2; ++round) {
      Program program;
      QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
      Tfrm_DRAV2_m_main &main = *program.mainWindow;
      if (round == 1) LoadIniInfo(IniFilePath());  // as the login window does when it opens
      QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
      ExtraOptionsPanel &extra = *main.parts.pan_ADD_func;
      main.FlatButton_AddOnOffClick();  // opens the panel
      QVERIFY(extra.isVisible());
      if (round == 0) {
        QVERIFY(!extra.CheckBox_NewAddrFirst->isChecked() && !extra.CheckBox_WaitAllInsung->isChecked());
        QCOMPARE(extra.SpeedButton_Quick->property("Colour").toString(),
                 QString::fromLatin1(ExtraOptionsPanel::kKindPressedColour));
        extra.CheckBox_NewAddrFirst->click();
        extra.CheckBox_WaitAllInsung->click();
        extra.SpeedButton_Cargo->click();
        QVERIFY(Shell().IniOpts.NewAddressSearchFirst && Shell().IniOpts.WaitAllInsungCheck);
        QCOMPARE(Shell().IniOpts.NewORderGubun, 1);
      } else {
        QVERIFY(extra.CheckBox_NewAddrFirst->isChecked() && extra.CheckBox_WaitAllInsung->isChecked());
      }
      QCOMPARE(extra.SpeedButton_Cargo->property("Colour").toString(),
               QString::fromLatin1(ExtraOptionsPanel::kKindPressedColour));
      QCOMPARE(extra.SpeedButton_Quick->property("Colour").toString(),
               QString::fromLatin1(ExtraOptionsPanel::kKindOtherColour));
      main.close();
      Shell().LoggedIn = false;
      IniFile ini;
      QVERIFY(ini.load(IniFilePath()));
      QCOMPARE(ini.readInteger(QStringLiteral("Param"), QStringLiteral("NewORderGubun"), -1), 1);
      QVERIFY(ini.readBool(QStringLiteral("Param"), QStringLiteral("NewAddressSearchFirst"), false));
      QVERIFY(ini.readBool(QStringLiteral("Param"), QStringLiteral("WaitAllInsungCheck"), false));
      App().reset();
    }
  }

  // Typing into the company selector and Enter selects the first company whose entry contains the
  // text, the first entry when none does; the letters alone select nothing.
  // The preset column beside the board's range: shown over its button, a preset writes both dates
  // and closes it, the board's pop-up rule closes it too.
  void datePresetsFillTheBoardRange() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    Clock::freeze(QDateTime(QDate(2027, 1, 10), QTime(9, 30)));
    MainConditionBar &cond = *main.parts.pan_Condition;
    cond.FlatButton9->click();
    auto *column = main.findChild<QWidget *>(QStringLiteral("pan_DATE_opt"));
    QVERIFY(column && column->isVisible());
    QCOMPARE(column->parentWidget(), static_cast<QWidget *>(&main));
    QCOMPARE(column->pos(), cond.FlatButton9->mapTo(&main, QPoint(0, 0)));
    column->findChild<QPushButton *>(QStringLiteral("FlatButton6"))->click();  // "지난달-5일"
    QCOMPARE(cond.DateTimePicker1->date(), QDate(2026, 11, 6));
    QCOMPARE(cond.DateTimePicker2->date(), QDate(2026, 12, 5));
    QVERIFY(!column->isVisible());
    cond.FlatButton9->click();
    QVERIFY(column->isVisible());
    main.board->interaction().HidePopupPanels();
    QVERIFY(!column->isVisible());
    Clock::unfreeze();
    main.close();
    Shell().LoggedIn = false;
  }

  void companySelectorEnterSearch() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QCOMPARE(LoginAs(program, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("hbadmin"),
                     QStringLiteral("demo1234"), true),
             LoginOutcome::LoggedIn);
    QComboBox *box = main.parts.pan_Top->AdvComboBox_Company;
    QVERIFY(box->count() >= 3);
    const QString last = box->itemText(box->count() - 1);
    const QString fragment = last.mid(1, 2);
    int expected = 0;
    while (!box->itemText(expected).contains(fragment)) ++expected;
    box->setFocus();
    typeText(box, fragment);
    QCOMPARE(box->currentIndex(), 0);  // nothing chosen while typing
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->currentIndex(), expected);
    QCOMPARE(App().CurComIndex, expected);
    typeText(box, QStringLiteral("zz"));
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(App().CurComIndex, 0);
    main.close();
    Shell().LoggedIn = false;
  }
};

DRAV2_TEST_MAIN(TstLauncher)
#include "tst_launcher.moc"
