#include "core/ui/window_registry.h"

#include "core/services/services.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace drav {

namespace {
struct Entry {
  WindowRegistration registration;
  QList<QPointer<QObject>> instances;  // oldest first; destroyed ones drop out
};

QHash<QString, Entry> &Entries() {
  static QHash<QString, Entry> entries;
  return entries;
}

Entry *entryOf(const QString &className) {
  auto it = Entries().find(className);
  return it == Entries().end() ? nullptr : &it.value();
}

std::function<void(QObject *)> &Activator() {
  static std::function<void(QObject *)> activate;
  return activate;
}

void prune(Entry &e) { e.instances.removeAll(QPointer<QObject>()); }

bool isVisible(const QObject *window) { return window->property("visible").toBool(); }

// Shown (restored when minimised), raised and made the active window, as a window the user asked
// for again.
void bringToFront(QObject *window) {
  if (window->property("minimized").toBool()) QMetaObject::invokeMethod(window, "showNormal");
  QMetaObject::invokeMethod(window, "show");
  QMetaObject::invokeMethod(window, "raise");
  if (Activator())
    Activator()(window);
  else if (window->metaObject()->indexOfMethod("activateWindow()") >= 0)
    QMetaObject::invokeMethod(window, "activateWindow");
}
}  // namespace

QString WindowRegistration::objectName() const {
  return className.startsWith(QLatin1Char('T')) ? className.mid(1) : className;
}

void RegisterWindowFactory(WindowRegistration registration) {
  const QString key = registration.className;
  Entry &e = Entries()[key];
  e.registration = std::move(registration);
}

void UnregisterWindow(const QString &className) { Entries().remove(className); }

bool IsWindowRegistered(const QString &className) {
  const Entry *e = entryOf(className);
  return e && e->registration.factory;
}

QString RegisteredWindowTitle(const QString &className) {
  const Entry *e = entryOf(className);
  return e ? e->registration.title : QString();
}

bool IsStandInWindow(const QString &className) {
  const Entry *e = entryOf(className);
  return e && e->registration.factory && e->registration.standIn;
}

QStringList RegisteredWindows() {
  QStringList names = Entries().keys();
  names.sort();
  return names;
}

QObject *OpenWindow(const QString &className, QWidget *owner, const WindowArgs &args) {
  Entry *e = entryOf(className);
  if (!e || !e->registration.factory) return nullptr;
  prune(*e);
  if (e->registration.use == WindowUse::Workspace && !e->instances.isEmpty()) {
    // Kept until it is closed and freed (by the user or by the launcher): brought forward in the work area.
    QObject *open = e->instances.last().data();
    const WindowReopen reopen = e->registration.reopen;
    if (Workspace *workspace = Services().workspace)
      workspace->showInWorkspace(open);
    else
      bringToFront(open);
    if (reopen) reopen(open, args);
    return open;
  }
  if (e->registration.use == WindowUse::Single && !e->instances.isEmpty()) {
    QObject *open = e->instances.last().data();
    if (isVisible(open) || open->property("minimized").toBool()) {
      const WindowReopen reopen = e->registration.reopen;
      bringToFront(open);
      if (reopen) reopen(open, args);
      return open;
    }
    // Closed: a window that deletes itself on close is only waiting for its deletion, one that
    // hides keeps stale state; either way a new one takes its place.
    e->instances.removeLast();
    open->deleteLater();
  }
  // The factory may open further windows; the registration is copied so that registering the name
  // again meanwhile cannot pull it away.
  const WindowRegistration registration = e->registration;
  QObject *window = registration.factory(owner, args);
  if (!window) return nullptr;
  if (window->objectName().isEmpty()) window->setObjectName(registration.objectName());
  const bool untitled = window->property("windowTitle").toString().isEmpty();
  if (!registration.title.isEmpty() && registration.use != WindowUse::Frame && untitled)
    window->setProperty("windowTitle", registration.title);
  if (Entry *again = entryOf(className)) again->instances << QPointer<QObject>(window);
  if (registration.use == WindowUse::Workspace) {
    if (Workspace *workspace = Services().workspace)
      workspace->showInWorkspace(window);
    else
      QMetaObject::invokeMethod(window, "show");
  }
  return window;
}

QObject *LastOpenedWindow(const QString &className) {
  Entry *e = entryOf(className);
  if (!e) return nullptr;
  prune(*e);
  return e->instances.isEmpty() ? nullptr : e->instances.last().data();
}

QList<QObject *> WindowInstances(const QString &className) {
  QList<QObject *> out;
  if (Entry *e = entryOf(className)) {
    prune(*e);
    for (const QPointer<QObject> &p : e->instances) out << p.data();
  }
  return out;
}

int VisibleWindowCount(const QString &className) {
  int n = 0;
  for (QObject *w : WindowInstances(className))
    if (isVisible(w)) ++n;
  return n;
}

void SetWindowActivator(std::function<void(QObject *window)> activate) { Activator() = std::move(activate); }

QString WindowClassOf(const QObject *window) {
  if (!window) return QString();
  for (auto it = Entries().cbegin(); it != Entries().cend(); ++it)
    for (const QPointer<QObject> &p : it->instances)
      if (p.data() == window) return it.key();
  return QString();
}

}  // namespace drav
