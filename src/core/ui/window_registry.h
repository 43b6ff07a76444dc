#pragma once
// The window registry: every window and frame of the program is registered once, under the
// system's class name, by the subsystem that builds it (its registration file), and opened by
// that name from anywhere below or beside it. The registry keeps no pointer per window: it
// finds an open single-instance window among the instances it created and brings it to the
// front, and counts the open ones of a name (the order windows' OrderWinCount).
//
// The registry itself makes no widget calls by type, so that it needs no more than Qt Core: a
// window is kept as the QObject it is, shown and raised through its slots.
#include <QList>
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <utility>

class QObject;
class QWidget;

namespace drav {

// What a window is opened with: nothing, or one value of the type its factory expects (the
// order window takes an OrderWindowRequest).
class WindowArgs {
 public:
  WindowArgs() = default;
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, WindowArgs>>>
  WindowArgs(T &&value) : value_(std::forward<T>(value)) {}  // NOLINT: implicit on purpose

  bool empty() const { return !value_.has_value(); }
  // The value when it is of type T, else nullptr.
  template <class T>
  const T *get() const {
    return std::any_cast<T>(&value_);
  }

 private:
  std::any value_;
};

enum class WindowUse {
  Single,     // one at a time: opening it again brings the open one to the front (a closed one is
              // replaced by a new one)
  PerUse,     // a new window each time it is opened
  Frame,      // an embedded frame: created for its owner, which puts it where it belongs; not shown
  Workspace,  // one at a time, shown maximised in the main window's work area (an MDI child) by the
              // installed Workspace service; opening it again brings it to the front there
};

// A frame made for its owner (WindowUse::Frame) that the owner only places and shows, as its opener
// returns it: the frame's panel.
class PlacedFrame {
 public:
  virtual ~PlacedFrame() = default;
  virtual QWidget *panel() = 0;
};

// Creates the window or frame for its owner. A window's factory also shows it as it needs
// (modeless show, or a modal run); nullptr when it could not be created. The returned object is
// the new QWidget.
using WindowFactory = std::function<QObject *(QWidget *owner, const WindowArgs &args)>;
// Runs when an open single-instance or workspace window is asked for again, with the arguments of
// that opening (the settlement window takes over the company selected now).
using WindowReopen = std::function<void(QObject *window, const WindowArgs &args)>;

struct WindowRegistration {
  WindowRegistration() = default;
  WindowRegistration(QString className, QString title, WindowUse use, WindowFactory factory, WindowReopen reopen = {},
                     bool standIn = false)
      : className(std::move(className)),
        title(std::move(title)),
        use(use),
        factory(std::move(factory)),
        reopen(std::move(reopen)),
        standIn(standIn) {}

  QString className;  // the system's class name, the registry key (Tfrm_DRAV2_S2A)
  QString title;      // the Korean window title; set when the window gives itself none
  WindowUse use = WindowUse::PerUse;
  WindowFactory factory;
  WindowReopen reopen;  // optional
  // A place-holder of a window whose subsystem is not built yet (reported at start as missing).
  bool standIn = false;

  // The object name of an instance: the class name without its type prefix "T" (frm_DRAV2_S2A).
  QString objectName() const;
};

// Registers (or replaces) the window named by registration.className.
void RegisterWindowFactory(WindowRegistration registration);
// Forgets the registration and the instances of a name (tests that install a stand-in).
void UnregisterWindow(const QString &className);
bool IsWindowRegistered(const QString &className);
// The title a window was registered with; empty when the name is not registered.
QString RegisteredWindowTitle(const QString &className);
// Registered, but only as a stand-in of a window not built yet.
bool IsStandInWindow(const QString &className);
QStringList RegisteredWindows();

// Opens the window `className` for `owner`: a single-instance window already open is shown and
// brought to the front (restored when minimised); otherwise a new one is created and remembered
// (named and titled from the registration when it has no name or title of its own). A workspace
// window is created without being shown and handed to the Workspace service, which shows it in the
// work area; without one it is shown as a window of its own.
// Callers outside the subsystem that registers a window open it through that subsystem's typed
// opener (core/openers/), never by the name.
// nullptr when nothing is registered under the name or its factory failed.
QObject *OpenWindow(const QString &className, QWidget *owner, const WindowArgs &args = {});
// OpenWindow, as the interface the window offers its opener; nullptr when nothing opened or what
// opened does not offer it.
template <class Api>
Api *OpenWindowAs(const QString &className, QWidget *owner, const WindowArgs &args = {}) {
  return dynamic_cast<Api *>(OpenWindow(className, owner, args));
}

// The open instance of a name created last; null when none remains.
QObject *LastOpenedWindow(const QString &className);
// The instances of a name that still exist, oldest first.
QList<QObject *> WindowInstances(const QString &className);
// Instances of a name that are visible on the screen.
int VisibleWindowCount(const QString &className);
// How a window brought to the front is made the active window (QWidget::activateWindow, which is
// no slot); set once by the program, which links the widgets. Without it a window's own
// activateWindow slot is called where it has one.
void SetWindowActivator(std::function<void(QObject *window)> activate);
// The registered class name of an instance the registry created; empty for any other object.
QString WindowClassOf(const QObject *window);

}  // namespace drav
