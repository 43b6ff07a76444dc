/*
 * Paints and drives a caption label with an optional arrow, a bordered panel and a check box that
 * can act as a radio button. The label keeps no number of its own: it is parsed from the caption
 * and written back there. In the check box the mouse and the space key meet in toggle(), which
 * goes through SetChecked() to apply(), where the rules for ticking are kept. OnChange fires only
 * when apply() reports a change.
 */
#include "ui/kw/kw_std_ctrls.h"

#include "core/kw/kw_str_utils.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace drav {

// --- TkwLabel ---

TkwLabel::TkwLabel(QWidget *parent) : TkwCaptionControl(parent, QSize(120, 22)) {}

void TkwLabel::SetTransparent(bool Value) {
  transparent_ = Value;
  update();
}

// The number is read before the flag changes and written after it, so the caption passes from one
// form to the other. Setting the same value again leaves the caption untouched.
void TkwLabel::SetThousand(bool Value) {
  if (Value == thousand_) return;
  const qint64 v = this->Value();
  thousand_ = Value;
  SetValue(v);
}

qint64 TkwLabel::Value() const { return KwValueOfText(Caption()); }

void TkwLabel::SetValue(qint64 Value) { SetCaption(KwTextOfValue(Value, thousand_)); }

void TkwLabel::PaintExtra(QPainter &p, const QRect &content) {
  if (!arrow_.Show) return;
  // The arrow gets a box inside the content, shifted by its spacing; each triangle has its base on
  // one side of that box and its tip at the middle of the opposite side.
  const QRect r = KwPlace(content, QSize(arrow_.Width, arrow_.Height), arrow_.Alignment, arrow_.Layout)
                      .translated(arrow_.SpaceX, arrow_.SpaceY);
  QPolygon tri;
  switch (arrow_.Direct) {
    case dLeft:
      tri << QPoint(r.right(), r.top()) << QPoint(r.right(), r.bottom()) << QPoint(r.left(), r.center().y());
      break;
    case dRight:
      tri << QPoint(r.left(), r.top()) << QPoint(r.left(), r.bottom()) << QPoint(r.right(), r.center().y());
      break;
    case dUp:
      tri << QPoint(r.left(), r.bottom()) << QPoint(r.right(), r.bottom()) << QPoint(r.center().x(), r.top());
      break;
    case dDown:
      tri << QPoint(r.left(), r.top()) << QPoint(r.right(), r.top()) << QPoint(r.center().x(), r.bottom());
      break;
  }
  p.save();
  p.setPen(arrow_.ColorLine);
  p.setBrush(arrow_.Color);
  p.drawPolygon(tri);
  p.restore();
}

// --- TkwPanel ---

TkwPanel::TkwPanel(QWidget *parent) : TkwCaptionControl(parent, QSize(180, 80)) {
  SetAutoSize(true);
  SetColor(palette().color(QPalette::Button));
  // Runs the panel's own override, so the one-pixel margins are in place from the start.
  SetBorderStyle(TkwBorderStyle::bsSingle);
}

void TkwPanel::SetBorderStyle(TkwBorderStyle Value) {
  TkwCaptionControl::SetBorderStyle(Value);
  const int m = Value == TkwBorderStyle::bsSingle ? 1 : 0;
  setContentsMargins(m, m, m, m);
}

// --- TkwCheckBox ---

TkwCheckBox::TkwCheckBox(QWidget *parent) : QWidget(parent) {
  resize(120, 22);
  color_ = palette().color(QPalette::Base);
  setFocusPolicy(Qt::ClickFocus);
}

void TkwCheckBox::SetAlignment(Qt::Alignment Value) {
  alignment_ = Value & Qt::AlignHorizontal_Mask;
  update();
}

void TkwCheckBox::SetCaption(const QString &Value) {
  caption_ = Value;
  update();
}

void TkwCheckBox::SetColor(const QColor &Value) {
  color_ = Value;
  update();
}

// With GroupIndex 2 and box A ticked, a click on B ticks B and then unticks A. A second click on B
// asks for false and is refused, so SetChecked() fires no OnChange.
bool TkwCheckBox::apply(bool value) {
  if (!active_ || value == checked_) return false;
  if (groupIndex_ != 0 && !value) return false;  // in a group only ticking works
  checked_ = value;
  if (checked_ && groupIndex_ > 0) notifyGroup();
  update();
  return true;
}

void TkwCheckBox::SetChecked(bool Value) {
  if (apply(Value) && OnChange) OnChange(this);
}

void TkwCheckBox::toggle() {
  // Being disabled stops only clicks and keys; SetChecked() called from code still works.
  if (!isEnabled()) return;
  SetChecked(!checked_);
}

void TkwCheckBox::SetGroupIndex(int Value) {
  groupIndex_ = Value;
  // A ticked box that joins a group wins over the one already ticked there.
  if (checked_ && groupIndex_ > 0) notifyGroup();
}

void TkwCheckBox::notifyGroup() {
  QWidget *parent = parentWidget();
  if (!parent) return;
  for (TkwCheckBox *box : parent->findChildren<TkwCheckBox *>(Qt::FindDirectChildrenOnly)) {
    if (box == this || box->groupIndex_ != groupIndex_ || !box->checked_) continue;
    // Written directly, because apply() refuses to untick a box whose index is not 0.
    box->checked_ = false;
    box->update();
  }
}

void TkwCheckBox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect all = rect();
  p.fillRect(all, color_);
  if (hasFocus() && ShowFocusedRect) {
    QPen dots(Qt::black);
    dots.setStyle(Qt::DotLine);
    p.setPen(dots);
    p.drawRect(all.adjusted(0, 0, -1, -1));
  }
  const bool enabled = isEnabled();
  const bool boxLeft = !(alignment_ & Qt::AlignLeft);
  constexpr int kBox = 17;
  const int boxX = boxLeft ? Margin : all.width() - Margin - kBox;
  const QRect box(boxX, (all.height() - kBox) / 2, kBox, kBox);
  p.setPen(enabled ? ColorBorder : ColorDisable);
  p.setBrush(enabled ? (hasFocus() ? ColorFocus : color_) : ColorDisable);
  p.drawRect(box.adjusted(0, 0, -1, -1));
  if (checked_) {
    QPolygon mark;
    // These points are relative to the 17-pixel box and do not scale with kBox.
    mark << QPoint(2, 10) << QPoint(6, 14) << QPoint(14, 6) << QPoint(14, 3) << QPoint(6, 11) << QPoint(2, 7);
    mark.translate(box.topLeft());
    p.setPen(enabled ? ColorLine : ColorDisable);
    p.setBrush(enabled ? ColorMark : ColorDisable);
    p.drawPolygon(mark);
  }
  if (!ShowCaption || caption_.isEmpty()) return;
  // At a width of 120 with the default Margin and Space, the box starts at 0 and the caption at
  // 23; with Qt::AlignLeft the box starts at 103 and the caption runs from 6 to 97.
  const int textX = boxLeft ? Space + Margin + kBox : Space;
  const int textRight = boxLeft ? all.width() : boxX - Space;
  p.setPen(enabled ? palette().color(QPalette::WindowText) : ColorDisable);
  p.drawText(QRect(textX, 0, textRight - textX, all.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
             caption_);
}

void TkwCheckBox::mousePressEvent(QMouseEvent *e) {
  pressed_ = e->button() == Qt::LeftButton;
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  QWidget::mousePressEvent(e);
}

void TkwCheckBox::mouseReleaseEvent(QMouseEvent *e) {
  // Counts as a click only when the left button went down on this box and comes up inside it, so
  // dragging off the box cancels.
  const bool over = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(e);
  if (over) toggle();
}

void TkwCheckBox::keyPressEvent(QKeyEvent *e) {
  // A held key repeats both press and release; skipping the repeats here and in keyReleaseEvent()
  // gives one toggle per real press.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    spaceDown_ = true;
    if (OnMouseEnter) OnMouseEnter(this);
    return;
  }
  QWidget::keyPressEvent(e);
}

void TkwCheckBox::keyReleaseEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    const bool was = spaceDown_;
    spaceDown_ = false;
    // A space pressed in another control and released here does not toggle.
    if (was && hasFocus()) toggle();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void TkwCheckBox::enterEvent(QEnterEvent *) {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TkwCheckBox::leaveEvent(QEvent *) {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TkwCheckBox::focusInEvent(QFocusEvent *e) {
  update();
  QWidget::focusInEvent(e);
}

void TkwCheckBox::focusOutEvent(QFocusEvent *e) {
  // Forgets a space key still held, so its release after the focus returns does nothing.
  spaceDown_ = false;
  update();
  QWidget::focusOutEvent(e);
}

}  // namespace drav
