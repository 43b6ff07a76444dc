#include "ui/desktop_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace drav {

namespace {

class EnterPressesButtons : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // Push and tool buttons only: Enter never ticks a check box or a radio button.
    if (!button || (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button))) return false;
    // The button its window gives the keyboard to; the window itself need not be the active one
    // (a window opened by a call may get its keys before the desktop activates it).
    if (button->window()->focusWidget() != button || !button->isEnabled() || !button->isVisible()) return false;
    if (!key->isAutoRepeat()) button->click();
    return true;
  }
};

bool takesFields(const QWidget *w) {
  if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
  return !qobject_cast<const QAbstractButton *>(w);
}

}  // namespace

void InstallDesktopKeys() {
  static QObject *installed = nullptr;
  if (installed || !qApp) return;
  installed = new EnterPressesButtons(qApp);
  qApp->installEventFilter(installed);
}

void FocusNextField(QWidget *current) {
  if (!current) return;
  const QWidget *window = current->window();
  for (QWidget *w = current->nextInFocusChain(); w && w != current; w = w->nextInFocusChain()) {
    if (w->window() != window || !takesFields(w)) continue;
    w->setFocus(Qt::TabFocusReason);
    return;
  }
}

namespace {

class DoubleClickClear : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonDblClick)
      if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
        edit->clear();
        return true;
      }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void ClearOnDoubleClick(QLineEdit *edit) {
  if (edit) edit->installEventFilter(new DoubleClickClear(edit));
}

}  // namespace drav
