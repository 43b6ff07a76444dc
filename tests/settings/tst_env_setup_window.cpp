// "환경설정", the member-company administration, with the logged-in demo session: the list read off
// the window's thread, a new company through the edit panel, the export, the settings window of
// the selected company, and what a work-group manager sees of the additional settings.
#include "core/app_context.h"
#include "core/db/tables/company_tables.h"
#include "core/openers/settings.h"
#include "core/ui/window_registry.h"
#include "registers/list_grid.h"
#include "settings/env_setup/env_setup_window.h"
#include "settings/init_set/init_set_window.h"
#include "settings/registration.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/test_main.h"
#include "ui/grid_export.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QStringList Codes(const Tfrm_DRAV2_EnvSetup &w) {
  QStringList codes;
  for (int i = 0; i < w.rows().size(); ++i) codes << w.rows().text(i, "f_com_no");
  return codes;
}

void Select(Tfrm_DRAV2_EnvSetup &w, const QString &code) {
  const int row = Codes(w).indexOf(code);
  QVERIFY(row >= 0);
  emit w.findChild<ListGrid *>("grid_Companies")->rowClicked(row);
  QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
}

void Type(QWidget &w, const char *name, const QString &text) {
  auto *e = w.findChild<QLineEdit *>(name);
  QVERIFY2(e, name);
  e->setText(text);
  emit e->editingFinished();
}

}  // namespace

class TestEnvSetupWindow : public QObject {
  Q_OBJECT

 private slots:
  // The association lists every company without holding its thread, makes a new company, and
  // exports the list.
  void association() {
    DemoSession s(QStringLiteral("0000"), QStringLiteral("000"), QStringLiteral("admin"));
    QVERIFY(s.ready());
    Tfrm_DRAV2_EnvSetup w(nullptr, MemberCompanySettings{}, [] { return 7777; });
    w.resize(1280, 800);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && w.rows().size() == 5, 10000);
    EventLoopGaps gaps;
    w.Search();
    QVERIFY(w.busy());
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
    // Measured alone the read keeps within 50 ms; beside the suite a bound that still catches a read
    // made on the window's thread.
    qInfo("longest gap between events while the list was read: %lld ms", static_cast<long long>(gaps.longest()));
    QVERIFY2(gaps.longest() < 250, qPrintable(QString::number(gaps.longest())));
    QCOMPARE(w.user().level, 0);
    QVERIFY(w.findChild<QPushButton *>("btn_new")->isVisible());
    QVERIFY(!w.findChild<QPushButton *>("btn_delete")->isVisible());
    QVERIFY(!w.findChild<QPushButton *>("btn_KmSet")->isVisible());  // its window is not built

    w.runCommand(kCmdNew);
    QVERIFY(w.record().editing());
    QVERIFY(!w.commandEnabled(kCmdEdit) && w.commandEnabled(kCmdSave));
    Type(w, "ed_com_nm", QStringLiteral("새한퀵"));
    Type(w, "ed_area", QStringLiteral("서울 강남구"));
    Type(w, "ed_tel", QStringLiteral("02-123-4567"));
    w.runCommand(kCmdSave);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && Codes(w).contains("7777"), 10000);
    QVERIFY(!w.record().editing());
    QCOMPARE(s.tdb().scalar("SELECT f_coms_no || f_in_date FROM q_company WHERE f_com_no = '7777'").toString(),
             QStringLiteral("1002026-12-14"));
    QCOMPARE(s.tdb().scalar("SELECT COUNT(*) FROM q_init_val WHERE f_com_no = '7777'").toInt(), 1);

    // "회원사 목록", read back as the spreadsheet program reads it.
    QTemporaryDir dir;
    App().ExportDir = dir.path() + QLatin1Char('/');
    QStringList opened;
    const ExportFileOpener previous = SetExportFileOpener([&opened](const QString &p) { opened << p; });
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    w.findChild<QPushButton *>("btn_Excel")->click();
    SetExportFileOpener(previous);
    QCOMPARE(opened.size(), 1);
    QProcess py;
    py.start("/usr/bin/python3",
             {"-c",
              "import openpyxl,sys\n"
              "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
              "print('\\n'.join('|'.join(str(c) for c in r) for r in ws.iter_rows(values_only=True)))",
              opened.first()});
    QVERIFY(py.waitForFinished(20000) && py.exitCode() == 0);
    const QString sheet = QString::fromUtf8(py.readAllStandardOutput());
    QVERIFY2(sheet.startsWith("W/G|COM|COMS|회사명|"), qPrintable(sheet.left(80)));
    QVERIFY(sheet.contains("|7777|100|새한퀵|"));
    QVERIFY(sheet.contains("번개퀵서비스"));
  }

  // A work-group manager: its group's members, no "신규", the selected company's "환경설정", and
  // in "기타 추가 정보" neither the card section nor the sections of fees outside the group.
  void manager() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    RegisterSettingsWindows();
    Tfrm_DRAV2_EnvSetup w(nullptr, MemberCompanySettings{});
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && !w.rows().isEmpty(), 10000);
    QCOMPARE(Codes(w), (QStringList{"1001", "2001", "3001", "3002"}));
    QVERIFY(!w.findChild<QPushButton *>("btn_new")->isVisible());
    Select(w, "3001");
    QCOMPARE(w.record().text(0, QCompany::f_com_nm), QStringLiteral("다온퀵"));

    w.runCommand(kCmdInitSet);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
    Tfrm_DRAV2_InitSet *settings = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *found = qobject_cast<Tfrm_DRAV2_InitSet *>(top)) settings = found;
    if (!settings) settings = w.findChild<Tfrm_DRAV2_InitSet *>();
    QVERIFY(settings);
    QCOMPARE(settings->company().f_com_no.str(), QStringLiteral("3001"));
    QTRY_VERIFY_WITH_TIMEOUT(!settings->busy(), 10000);
    delete settings;

    Select(w, "1001");
    w.runCommand(kCmdExtra);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
    auto *panel = w.findChild<QWidget *>("pan_AddInfo");
    QVERIFY(panel && panel->isVisible());
    for (QGroupBox *g : panel->findChildren<QGroupBox *>())
      if (g->title() == "카드결재" || g->title().contains("그룹 외 이동")) QVERIFY(!g->isVisible());
    panel->findChild<QPushButton *>("btn_AddInfoEdit")->click();
    QVERIFY(panel->findChild<QWidget *>("cb_multi_open")->isEnabled());
    QVERIFY(panel->findChild<QWidget *>("ed_call_com_nm")->isEnabled());
    QVERIFY(!panel->findChild<QWidget *>("cb_stat")->isEnabled());
    QVERIFY(!panel->findChild<QWidget *>("cb_call_center")->isEnabled());
    QVERIFY(!panel->findChild<QWidget *>("ed_use_amt_per")->isEnabled());
    panel->findChild<QPushButton *>("btn_AddInfoClose")->click();
  }
};

DRAV2_TEST_MAIN(TestEnvSetupWindow)
#include "tst_env_setup_window.moc"
