// The window registry: opening by class name, one instance or one per use, the arguments handed
// to the factory, and the instances it keeps (counted while visible, forgotten once destroyed).
// The windows are plain objects with the widget's slots and properties, so that the registry is
// shown to need no more than Qt Core.
#include "core/services/services.h"
#include "core/ui/window_registry.h"

#include <QObject>
#include <QPointer>
#include "support/test_main.h"

#include <QtTest>

#include <memory>

using namespace drav;

namespace {

class FakeWindow : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool visible READ isVisible)
  Q_PROPERTY(bool minimized MEMBER minimised)
  Q_PROPERTY(QString windowTitle MEMBER title)
 public:
  bool isVisible() const { return shown; }
  bool shown = false;
  bool minimised = false;
  int restored = 0;
  int raised = 0;
  int activated = 0;
  QString title;
  int arg = -1;
 public slots:
  void show() { shown = true; }
  void showNormal() {
    minimised = false;
    ++restored;
  }
  void raise() { ++raised; }
  void activateWindow() { ++activated; }
};

// Registers a fake under the name; the factory shows the window it creates, as real ones do.
void registerFake(const QString &name, WindowUse use, const QString &title = QString(), bool fail = false) {
  RegisterWindowFactory({name, title, use, [fail](QWidget *, const WindowArgs &args) -> QObject * {
                           if (fail) return nullptr;
                           auto *w = new FakeWindow;
                           if (const int *n = args.get<int>()) w->arg = *n;
                           w->show();
                           return w;
                         }});
}

// The main window's work area: records what it was handed.
struct FakeWorkspace : Workspace {
  QList<QObject *> shown;
  void showInWorkspace(QObject *window) override { shown << window; }
  void closeRegisters() override {}
  void switchRegisterMode(QWidget *, const QString &, bool, const QString &) override {}
};

}  // namespace

class TstWindowRegistry : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    for (const QString &name : RegisteredWindows()) {
      qDeleteAll(WindowInstances(name));
      UnregisterWindow(name);
    }
  }

  void unknownOrFailingWindowOpensNothing() {
    QVERIFY(!OpenWindow(QStringLiteral("Tfrm_Nothing"), nullptr));
    registerFake(QStringLiteral("Tfrm_Broken"), WindowUse::PerUse, QString(), true);
    QVERIFY(IsWindowRegistered(QStringLiteral("Tfrm_Broken")));
    QVERIFY(!OpenWindow(QStringLiteral("Tfrm_Broken"), nullptr));
    QVERIFY(WindowInstances(QStringLiteral("Tfrm_Broken")).isEmpty());
  }

  // A new window each time, named after the class, titled from its registration, with its argument.
  void perUseWindowsAreNewEachTime() {
    registerFake(QStringLiteral("Tfrm_Order"), WindowUse::PerUse, QStringLiteral("접수"));
    auto *a = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tfrm_Order"), nullptr, 7));
    auto *b = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tfrm_Order"), nullptr));
    QVERIFY(a && b && a != b);
    QCOMPARE(a->objectName(), QString("frm_Order"));
    QCOMPARE(a->title, QString("접수"));
    QCOMPARE(a->arg, 7);
    QCOMPARE(b->arg, -1);  // no argument, or one of another type, reads as none
    QCOMPARE(LastOpenedWindow(QStringLiteral("Tfrm_Order")), b);
    QCOMPARE(VisibleWindowCount(QStringLiteral("Tfrm_Order")), 2);
    a->shown = false;
    QCOMPARE(VisibleWindowCount(QStringLiteral("Tfrm_Order")), 1);
    delete b;
    QCOMPARE(LastOpenedWindow(QStringLiteral("Tfrm_Order")), a);
    QCOMPARE(WindowInstances(QStringLiteral("Tfrm_Order")).size(), 1);
  }

  // Opening a single-instance window again brings the open one to the front. Once it is gone, or
  // closed (hidden, perhaps waiting for its deletion), the next opening creates a new one.
  void singleWindowIsBroughtToFront() {
    registerFake(QStringLiteral("Tfrm_Notice"), WindowUse::Single);
    auto *first = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tfrm_Notice"), nullptr));
    QVERIFY(first);
    QCOMPARE(OpenWindow(QStringLiteral("Tfrm_Notice"), nullptr), first);
    QCOMPARE(first->raised, 1);
    QCOMPARE(first->activated, 1);
    delete first;
    QVERIFY(!LastOpenedWindow(QStringLiteral("Tfrm_Notice")));

    QPointer<FakeWindow> second = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tfrm_Notice"), nullptr));
    QVERIFY(second);
    second->shown = false;  // closed
    QObject *third = OpenWindow(QStringLiteral("Tfrm_Notice"), nullptr);
    QVERIFY(third && third != second);
    QCOMPARE(WindowInstances(QStringLiteral("Tfrm_Notice")), QList<QObject *>{third});
    QTRY_VERIFY(second.isNull());  // the closed one is deleted
  }

  // A minimised single window asked for again is restored; the reopen step gets the new arguments.
  void singleWindowIsRestoredAndReopened() {
    QList<int> reopened;
    RegisterWindowFactory({QStringLiteral("Tfrm_Board"), QString(), WindowUse::Single,
                           [](QWidget *, const WindowArgs &) -> QObject * {
                             auto *w = new FakeWindow;
                             w->show();
                             return w;
                           },
                           [&reopened](QObject *, const WindowArgs &args) {
                             if (const int *n = args.get<int>()) reopened << *n;
                           }});
    auto *w = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tfrm_Board"), nullptr, 1));
    QVERIFY(w);
    QVERIFY(reopened.isEmpty());  // not on creation
    w->minimised = true;
    w->shown = false;  // a minimised window counts as open
    QCOMPARE(OpenWindow(QStringLiteral("Tfrm_Board"), nullptr, 2), w);
    QCOMPARE(w->restored, 1);
    QVERIFY(!w->minimised && w->shown);
    QCOMPARE(reopened, QList<int>{2});
  }

  // A workspace window is handed to the installed work area (not shown by its factory or the
  // registry), one at a time, and handed again with its reopen step when asked for again. Without
  // a work area it shows itself as a window; a stand-in says so.
  void workspaceWindowsGoToTheWorkArea() {
    FakeWorkspace ws;
    Services().workspace = &ws;
    QList<int> reopened;
    RegisterWindowFactory({QStringLiteral("Tfrm_Register"), QStringLiteral("기사"), WindowUse::Workspace,
                           [](QWidget *, const WindowArgs &) -> QObject * { return new FakeWindow; },
                           [&reopened](QObject *, const WindowArgs &args) {
                             if (const int *n = args.get<int>()) reopened << *n;
                           },
                           true});
    auto *w = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tfrm_Register"), nullptr, 1));
    QVERIFY(w && !w->shown);
    QCOMPARE(ws.shown, QList<QObject *>{w});
    QCOMPARE(WindowClassOf(w), QStringLiteral("Tfrm_Register"));
    QCOMPARE(RegisteredWindowTitle(QStringLiteral("Tfrm_Register")), QStringLiteral("기사"));
    QVERIFY(IsStandInWindow(QStringLiteral("Tfrm_Register")));
    QCOMPARE(OpenWindow(QStringLiteral("Tfrm_Register"), nullptr, 5), w);  // hidden behind the board: still the one
    QCOMPARE(ws.shown, (QList<QObject *>{w, w}));
    QCOMPARE(reopened, QList<int>{5});
    delete w;
    Services().workspace = nullptr;
    auto *alone = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tfrm_Register"), nullptr));
    QVERIFY(alone && alone->shown);
    QCOMPARE(ws.shown.size(), 2);
    QObject other;
    QVERIFY(WindowClassOf(&other).isEmpty());
  }

  // A window that names and titles itself keeps its own name and title.
  void ownNameAndTitleStay() {
    RegisterWindowFactory({QStringLiteral("Tframe_Pass"), QStringLiteral("넘김"), WindowUse::Frame,
                           [](QWidget *, const WindowArgs &) -> QObject * {
                             auto *w = new FakeWindow;
                             w->setObjectName(QStringLiteral("pan_Direct_com2"));
                             w->title = QStringLiteral("own");
                             return w;
                           }});
    auto *w = qobject_cast<FakeWindow *>(OpenWindow(QStringLiteral("Tframe_Pass"), nullptr));
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("pan_Direct_com2"));
    QCOMPARE(w->title, QString("own"));
    QVERIFY(!w->shown);  // a frame is placed by its owner, not shown by the registry
  }
};

DRAV2_TEST_GUILESS_MAIN(TstWindowRegistry)
#include "tst_window_registry.moc"
