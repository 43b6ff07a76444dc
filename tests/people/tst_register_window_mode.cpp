// The driver register's window mode in the logged-in main window: floating over the main window
// with the order caption, docked again closing an idle settings window, refused while that window
// edits a record; the launcher likewise leaves an editing register open and says why. What docking
// closes goes by the register's class: the customer register closes the statistics, the driver
// register leaves them.
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/ui/window_registry.h"
#include "people/customer_register_window.h"
#include "people/driver_register_window.h"
#include "platform/mapview/map_view.h"
#include "shell/main/docked_register.h"
#include "shell/main/main_window.h"
#include "shell/main/tool_bar.h"
#include "shell/main/workspace.h"
#include "shell/startup.h"
#include "support/login_as.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/window_parts.h"

#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A settings window with a record in edit (or not).
class EditingSettings : public QWidget, public DockedRegister, public WindowApi {
 public:
  QWidget *asWidget() override { return this; }
  static inline bool editing = false;
  explicit EditingSettings(QWidget *owner) : QWidget(owner, Qt::Window) {}
  bool recordEditing() const override { return editing; }
};

// Any window in the statistics' place.
class StatsStandIn : public QWidget, public WindowApi {
 public:
  explicit StatsStandIn(QWidget *owner) : QWidget(owner, Qt::Window) {}
  QWidget *asWidget() override { return this; }
};

}  // namespace

class TstRegisterWindowMode : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() { SetMapViewKind(MapViewKind::Recording); }

  void floatAndDockAgain() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    RegisterWindowFactory({kEnvSetupClass, QStringLiteral("환경설정"), WindowUse::Workspace,
                           [](QWidget *owner, const WindowArgs &) -> QObject * { return new EditingSettings(owner); }});
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    MainToolBar &bar = *main.parts.pan_ToolBar;
    MainWorkspace &ws = *main.parts.pan_Workspace;
    const QString caption = App().AppCaption;
    main.setGeometry(40, 30, 1200, 760);

    bar.FlatButton_Driver->click();
    QPointer<Tfrm_DRAV2_User> reg = qobject_cast<Tfrm_DRAV2_User *>(LastOpenedWindow(kDriverRegisterClass));
    QVERIFY(reg && ws.isChild(reg) && !reg->floating());

    // Floating: over the main window, 100 pixels lower and shorter; the board takes orders beside it.
    Child<QPushButton>(reg.data(), "XiButton12")->click();
    QVERIFY(reg && reg->floating() && !ws.isChild(reg));
    const QRect m = main.geometry();
    QCOMPARE(reg->geometry(), QRect(m.left(), m.top() + 100, m.width(), m.height() - 100));
    QCOMPARE(main.windowTitle(), caption + QStringLiteral(" 오더접수"));
    QCOMPARE(reg->windowTitle(), caption + QStringLiteral(" 기사/직원 관리"));
    QTRY_VERIFY(ws.orderBoardShown());

    // An idle settings window in the work area is closed by the docking.
    bar.btnSettings->click();
    QPointer<QWidget> settings = qobject_cast<QWidget *>(LastOpenedWindow(kEnvSetupClass));
    QVERIFY(settings && ws.isChild(settings));
    QVERIFY(reg && reg->floating());  // the launcher leaves the floating register alone
    Child<QPushButton>(reg.data(), "XiButton12")->click();
    QVERIFY(settings.isNull());
    QVERIFY(reg && ws.isChild(reg) && !reg->floating());
    QCOMPARE(main.windowTitle(), caption + QStringLiteral(" 기사/직원 관리"));
    QVERIFY(reg->windowTitle().isEmpty());

    // A settings window editing a record: neither the docking nor the launcher closes it.
    Child<QPushButton>(reg.data(), "XiButton12")->click();
    QVERIFY(reg->floating());
    EditingSettings::editing = true;
    bar.btnSettings->click();
    settings = qobject_cast<QWidget *>(LastOpenedWindow(kEnvSetupClass));
    QVERIFY(settings && ws.isChild(settings));
    const qsizetype before = prompts->shown.size();
    Child<QPushButton>(reg.data(), "XiButton12")->click();
    QCOMPARE(prompts->shown.size(), before + 1);
    QCOMPARE(prompts->shown.last().text, kDockedRegisterEditingText);
    QVERIFY(settings && ws.isChild(settings));
    QVERIFY(reg && reg->floating());
    bar.FlatButton_Order->click();
    QCOMPARE(prompts->shown.last().text, kDockedRegisterEditingText);
    QVERIFY(settings && ws.isChild(settings));

    // Once it is no longer editing, the docking goes on.
    EditingSettings::editing = false;
    Child<QPushButton>(reg.data(), "XiButton12")->click();
    QVERIFY(settings.isNull());
    QVERIFY(reg && ws.isChild(reg));
  }

  void dockingClosesByClass() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    RegisterWindowFactory({kStatisticsClass, QStringLiteral("통계"), WindowUse::Workspace,
                           [](QWidget *owner, const WindowArgs &) -> QObject * { return new StatsStandIn(owner); }});
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QCOMPARE(LoginAsDemoAdmin(program), LoginOutcome::LoggedIn);
    MainToolBar &bar = *main.parts.pan_ToolBar;
    MainWorkspace &ws = *main.parts.pan_Workspace;

    bar.FlatButton_Driver->click();
    QPointer<Tfrm_DRAV2_User> drivers = qobject_cast<Tfrm_DRAV2_User *>(LastOpenedWindow(kDriverRegisterClass));
    QVERIFY(drivers);
    Child<QPushButton>(drivers.data(), "XiButton12")->click();
    QVERIFY(drivers && drivers->floating());
    QPointer<QWidget> stats = WidgetOf(OpenStatistics(&main));
    QVERIFY(stats && ws.isChild(stats));
    Child<QPushButton>(drivers.data(), "XiButton12")->click();
    QVERIFY(drivers && ws.isChild(drivers));
    QVERIFY(stats && ws.isChild(stats));

    bar.FlatButton_Customer->click();
    QPointer<Tfrm_DRAV2_Customer> customers =
        qobject_cast<Tfrm_DRAV2_Customer *>(LastOpenedWindow(kCustomerRegisterClass));
    QVERIFY(customers && ws.isChild(customers));
    Child<QPushButton>(customers.data(), "XiButton19")->click();
    QVERIFY(customers && customers->floating());
    stats = WidgetOf(OpenStatistics(&main));
    QVERIFY(stats && ws.isChild(stats));
    Child<QPushButton>(customers.data(), "XiButton19")->click();
    QVERIFY(stats.isNull());
    QVERIFY(customers && ws.isChild(customers) && !customers->floating());
  }
};

DRAV2_TEST_MAIN(TstRegisterWindowMode)
#include "tst_register_window_mode.moc"
