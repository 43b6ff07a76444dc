#pragma once
// A window's parts as the tests find them: by the objectName the window gives them, or by their
// type where the window holds one of it. A name that is missing or held twice stops the run, so a
// test never goes on with the wrong widget.
#include <QList>
#include <QObject>
#include <QtGlobal>

namespace drav::test {

template <class T>
T *partOf(const QObject *window, const char *name) {
  const QList<T *> found = window->findChildren<T *>(QString::fromLatin1(name));
  if (found.size() != 1) qFatal("%d parts named %s", int(found.size()), name);
  return found.first();
}

template <class T>
T *partOf(const QObject *window) {
  const QList<T *> found = window->findChildren<T *>();
  if (found.size() != 1) qFatal("%d parts of type %s", int(found.size()), T::staticMetaObject.className());
  return found.first();
}

}  // namespace drav::test
