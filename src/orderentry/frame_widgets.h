#pragma once
// Small builders the order-entry frame and its parts make their widgets with: the program's own
// (ui/widget_build.h), except that the frame's buttons take focus by Tab only (a click leaves the
// caret in the edit the operator was typing in).
#include "ui/widget_build.h"

#include <QLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace drav::frame {

using ui::label;
using ui::make;

// A button with its caption, added to `lay` when one is given.
inline QPushButton *button(const char *name, const QString &caption, QWidget *parent, QLayout *lay = nullptr) {
  auto *b = ui::button(name, caption, parent, lay);
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

}  // namespace drav::frame
