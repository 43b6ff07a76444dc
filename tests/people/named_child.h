#pragma once
// The registers' widgets and parts as the tests reach them: by type, and by object name where a
// window holds several of the type.
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace drav::test {

// The one child of `parent` of type T named `name` (of any name when null); the test aborts when
// there is none or more than one.
template <typename T>
T *Child(const QObject *parent, const char *name = nullptr) {
  const QList<T *> found = parent->findChildren<T *>(name ? QString::fromLatin1(name) : QString());
  if (found.size() != 1)
    qFatal("%d of %s named \"%s\"", int(found.size()), T::staticMetaObject.className(), name ? name : "");
  return found.first();
}

}  // namespace drav::test
