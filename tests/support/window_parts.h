#pragma once
// A window's widget, action or model by its object name, for the tests that drive a window as the
// operator does instead of reaching into its members. A part that is not there stops the test run
// with its name (rather than a null pointer further on).
#include <QObject>
#include <QString>

namespace drav::test {

template <typename T = QObject>
T *Part(const QObject &owner, const char *name) {
  T *found = owner.findChild<T *>(QString::fromLatin1(name));
  if (!found) qFatal("%s has no part %s", qPrintable(owner.objectName()), name);
  return found;
}

}  // namespace drav::test
