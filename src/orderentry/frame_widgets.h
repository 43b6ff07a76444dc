#pragma once
// Small builders the order-entry frame and its parts make their widgets with: every widget gets the
// name the system gives it as its objectName, buttons take focus by Tab only (a click leaves the
// caret in the edit the operator was typing in).
#include <QLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace drav::frame {

template <typename T>
T *make(const char *name, QWidget *parent) {
  auto *x = new T(parent);
  x->setObjectName(QLatin1String(name));
  return x;
}

// A button with its caption, added to `lay` when one is given.
inline QPushButton *button(const char *name, const QString &caption, QWidget *parent, QLayout *lay = nullptr) {
  auto *b = make<QPushButton>(name, parent);
  b->setText(caption);
  b->setFocusPolicy(Qt::TabFocus);
  if (lay) lay->addWidget(b);
  return b;
}

}  // namespace drav::frame
