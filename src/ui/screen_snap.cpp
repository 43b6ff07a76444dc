/*
 * Aligns a window's frame with the edges of its screen's free area when it is close enough,
 * keeping its size.
 */
#include "ui/screen_snap.h"

#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace drav::ui {

void SnapToScreenEdges(QWidget &window, int pixels) {
  const QScreen *s = window.screen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  QRect f = window.frameGeometry();
  // The edges are tried in turn, so right and bottom win when both sides are in reach. With 10
  // pixels, a frame at 7 goes to 0.
  if (std::abs(f.left() - area.left()) <= pixels && f.left() != area.left()) f.moveLeft(area.left());
  if (std::abs(f.top() - area.top()) <= pixels && f.top() != area.top()) f.moveTop(area.top());
  if (std::abs(f.right() - area.right()) <= pixels && f.right() != area.right()) f.moveRight(area.right());
  if (std::abs(f.bottom() - area.bottom()) <= pixels && f.bottom() != area.bottom()) f.moveBottom(area.bottom());
  // Moving only on a change ends the recursion through moveEvent.
  if (f.topLeft() != window.frameGeometry().topLeft()) window.move(f.topLeft());
}

}  // namespace drav::ui
