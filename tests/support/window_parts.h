#pragma once
// A window's widget, action or model by its type and object name, for the tests that drive a window
// as the operator does instead of reaching into its members. The part must be there exactly once:
// a missing part or a name the window uses twice stops the test run with the name (rather than a
// null pointer, or the wrong widget, further on).
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace drav::test {

// The one child of `parent` of type T named `name` (of any name when null).
template <typename T = QObject>
T *Child(const QObject *parent, const char *name = nullptr) {
  const QList<T *> found = parent->findChildren<T *>(name ? QString::fromLatin1(name) : QString());
  if (found.size() != 1)
    qFatal("%s has %d of %s named \"%s\"", qPrintable(parent->objectName()), int(found.size()),
           T::staticMetaObject.className(), name ? name : "");
  return found.first();
}

}  // namespace drav::test
