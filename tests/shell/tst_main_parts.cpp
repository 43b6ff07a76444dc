// The main window's parts on their own, without a login: the alert lamps of the top bar, the
// caller-ID lines of the extra options, the row limit of the condition bar and the company tabs'
// colours.
#include "core/app_context.h"
#include "core/db/connection.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/main/company_tabs.h"
#include "shell/logic/shell_context.h"
#include "shell/main/company_tab_bar.h"
#include "shell/main/condition_bar.h"
#include "shell/main/extra_options_panel.h"
#include "shell/main/sub_menu.h"
#include "shell/main/top_bar.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

class TstMainParts : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    Shell().IniOpts = IniOptions();
    QVERIFY(dir_.isValid());
    App().ExeDir = dir_.path() + QLatin1Char('/');
    QFile::remove(IniFilePath());
  }

  // The company tabs are painted in their colours, each with its text colour.
  void companyTabsShowTheirColours() {
    const auto entry = [](const QString &com, int role, bool shown, const QString &label) {
      TCom_Info c;
      c.f_com_no = com;
      c.f_coms_no = QStringLiteral("100");
      c.ComKey = com + QStringLiteral("100");
      c.ComRole = role;
      c.Shown = shown;
      c.ComLabel = label;
      return c;
    };
    const CompanyTabs t = BuildCompanyTabs({entry(QStringLiteral("2001"), 2, true, QStringLiteral("콜센터-본점")),
                                            entry(QStringLiteral("0000"), -1, true, QStringLiteral("--전체--")),
                                            entry(QStringLiteral("3001"), 3, true, QStringLiteral("가나퀵-본점")),
                                            entry(QStringLiteral("3002"), 5, true, QStringLiteral("다라퀵-본점")),
                                            entry(QStringLiteral("3003"), 3, false, QStringLiteral("마바퀵-본점"))});
    CompanyTabBar bar;
    for (int i = 0; i < t.tabs.size(); ++i) {
      bar.addTab(t.tabs[i].caption);
      bar.setTabTextColor(i, t.tabs[i].textColour);
      bar.setTabColour(i, t.tabs[i].colour);
    }
    bar.setCurrentIndex(0);
    bar.resize(bar.sizeHint());
    const QImage image = bar.grab().toImage();
    for (int i = 0; i < t.tabs.size(); ++i) {
      const QRect r = bar.tabRect(i);
      // A point inside the tab, below its label.
      QCOMPARE(image.pixelColor(r.left() + 4, r.bottom() - 3), t.tabs[i].colour);
    }
    QVERIFY(kTabTransferColour != kTabColour);
  }

  // A click switches a lamp the operator may switch and stores the switch; a locked lamp stays.
  void alertLampClickSwitchesAndStores() {
    MainTopBar bar(nullptr);
    bar.SetAlertPanel(bar.FlatPanel_Alm_NewO, false, true);
    bar.SetAlertPanel(bar.FlatPanel_Alm_PassC, false, false);
    QVERIFY(!bar.NewOrderAlertOn() && !bar.PassCancelAlertOn());

    QTest::mouseClick(bar.FlatPanel_Alm_NewO, Qt::LeftButton);
    QVERIFY(bar.NewOrderAlertOn());
    QVERIFY(Shell().IniOpts.AlarmNew);
    QTest::mouseClick(bar.FlatPanel_Alm_PassC, Qt::LeftButton);
    QVERIFY(!bar.PassCancelAlertOn());
    QVERIFY(!Shell().IniOpts.AlarmNewCancel);

    Shell().IniOpts = IniOptions();
    LoadIniInfo();  // false: no company code in the file
    QVERIFY(Shell().IniOpts.AlarmNew);
    QVERIFY(!Shell().IniOpts.AlarmNewCancel);

    QTest::mouseClick(bar.FlatPanel_Alm_NewO, Qt::LeftButton);  // and off again
    QVERIFY(!bar.NewOrderAlertOn() && !Shell().IniOpts.AlarmNew);
  }

  // The pointer entering the company box selects what was typed: the next letter starts anew,
  // Backspace clears it all.
  void companyBoxPointerSelectsTheTypedText() {
    MainTopBar bar(nullptr);
    QComboBox *box = bar.AdvComboBox_Company;
    box->addItems({QStringLiteral("다온퀵"), QStringLiteral("--전체--")});
    QEvent enter(QEvent::Enter);
    QTest::keyClicks(box, QStringLiteral("ab"));
    QCOMPARE(bar.CompanyTyped, QStringLiteral("ab"));
    QCoreApplication::sendEvent(box, &enter);
    QTest::keyClicks(box, QStringLiteral("cd"));
    QCOMPARE(bar.CompanyTyped, QStringLiteral("cd"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(bar.CompanyTyped, QStringLiteral("c"));
    QCoreApplication::sendEvent(box, &enter);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(bar.CompanyTyped.isEmpty());
  }

  // The panel opens with the stored lines; "0" is no line; the file is written only on a change.
  void extraOptionsStoreCidLines() {
    DbConnection mainDb{QStringLiteral("tst_main_parts_a")};
    DbConnection archiveDb{QStringLiteral("tst_main_parts_b")};
    QWidget window;
    window.resize(800, 600);
    BoardPanel board(mainDb, archiveDb);
    ExtraOptionsPanel panel(&window, board);
    Shell().IniOpts.CidLines = {QStringLiteral("101"), QStringLiteral("102"), QString()};
    panel.Open(40);
    QVERIFY(panel.isVisibleTo(&window));
    QCOMPARE(panel.FlatEdit_InLine[1]->text(), QStringLiteral("102"));

    panel.StoreCidLines();  // nothing changed
    QVERIFY(!QFileInfo::exists(IniFilePath()));

    panel.FlatEdit_InLine[0]->setText(QStringLiteral("0"));
    panel.FlatEdit_InLine[2]->setText(QStringLiteral("103"));
    panel.StoreCidLines();
    QCOMPARE(panel.FlatEdit_InLine[0]->text(), QString());
    const std::array<QString, 3> stored = {QString(), QStringLiteral("102"), QStringLiteral("103")};
    QCOMPARE(Shell().IniOpts.CidLines, stored);
    Shell().IniOpts = IniOptions();
    LoadIniInfo();  // false: no company code in the file
    QCOMPARE(Shell().IniOpts.CidLines, stored);
  }

  // A limit chosen in the pop-up closes it and shows on the counter.
  void rowLimitChoice() {
    QWidget window;
    MainConditionBar bar(&window, &window);
    bar.pan_cnt_limit->show();
    const int last = bar.FlatComboBox_OrderLimit->count() - 1;
    bar.FlatComboBox_OrderLimit->setCurrentIndex(last);
    emit bar.FlatComboBox_OrderLimit->activated(last);
    QVERIFY(!bar.pan_cnt_limit->isVisible());
    QCOMPARE(bar.pan_grid_counter->text(), BoardRowLimitText(bar.FlatComboBox_OrderLimit->itemText(last)));
  }

  // The sub-menu's company buttons: the return-pickup company's import instead of the general one,
  // neither for "--전체--", the partner platform's orders for a sharing company, stacked without gaps.
  void subMenuCompanyButtons_data() {
    QTest::addColumn<bool>("returnPickup");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<QString>("shown");  // of 36 38 39
    QTest::newRow("return-pickup company") << true << true << false << "36";
    QTest::newRow("another company") << false << true << false << "38";
    QTest::newRow("all companies") << false << false << false << "";
    QTest::newRow("a sharing company") << false << true << true << "38 39";
  }
  void subMenuCompanyButtons() {
    QFETCH(bool, returnPickup);
    QFETCH(bool, selected);
    QFETCH(bool, sharing);
    QFETCH(QString, shown);
    QWidget window;
    MainSubMenu menu(&window);
    for (QPushButton *b : {menu.btnRegularDelivery, menu.btnLotteExcel, menu.btnExcelImport, menu.btnKmcOrders})
      menu.setLauncher(b, [] {});
    menu.ShowCompanyButtons(returnPickup, selected, sharing);
    menu.LayoutSubMenu();
    QStringList got;
    const std::pair<QPushButton *, const char *> buttons[] = {
        {menu.btnLotteExcel, "36"}, {menu.btnExcelImport, "38"}, {menu.btnKmcOrders, "39"}};
    for (const auto &[b, name] : buttons)
      if (b->isVisibleTo(&menu)) got << QLatin1String(name);
    QCOMPARE(got.join(QLatin1Char(' ')), shown);
    QCOMPARE(menu.placedCount(), 1 + got.size());
    QCOMPARE(menu.height(), 32 + 28 * menu.placedCount() + 4);
  }

 private:
  QTemporaryDir dir_;
};

DRAV2_TEST_MAIN(TstMainParts)
#include "tst_main_parts.moc"
