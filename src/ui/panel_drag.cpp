/*
 * Lets the user drag a panel by its bar, by watching the bar's mouse events from an event filter.
 * A left press records the cursor position, each move shifts the panel by the distance since the
 * last one, and a release ends the drag.
 */
#include "ui/panel_drag.h"

#include <QEvent>
#include <QMouseEvent>

namespace drav::ui {

TitleBarDrag::TitleBarDrag(QWidget *bar, QWidget *panel) : QObject(bar), bar_(bar), panel_(panel) {
  bar->installEventFilter(this);
}

bool TitleBarDrag::eventFilter(QObject *watched, QEvent *event) {
  // panel_ becomes null when the panel is deleted, which the bar may outlive.
  if (watched != bar_ || !panel_) return false;
  // A mouse event only for the mouse cases: the bar gets other events as well.
  const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse()->button() == Qt::LeftButton) {
        dragging_ = true;
        // Global coordinates, because a bar inside the panel moves along with it and local
        // positions would shift under the cursor.
        from_ = mouse()->globalPosition().toPoint();
        bar_->setCursor(Qt::SizeAllCursor);
      }
      break;
    case QEvent::MouseMove:
      if (dragging_ && (mouse()->buttons() & Qt::LeftButton)) {
        const QPoint now = mouse()->globalPosition().toPoint();
        panel_->move(panel_->pos() + now - from_);
        // Each step starts from the last one: pressed at x 500 and moved to 508, a panel at 100
        // goes to 108, and the next move counts from 508.
        from_ = now;
        panel_->raise();
      }
      break;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      bar_->unsetCursor();
      break;
    default: break;
  }
  // The events are only observed; the bar still handles them itself.
  return false;
}

}  // namespace drav::ui
