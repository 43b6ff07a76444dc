/*
 * Draws captioned controls and turns mouse and shortcut input into callbacks. Setters store a
 * value and then either repaint or, where the caption's measured size may change, go through
 * TextChanged, which can resize the control first. Painting works inward from shared state:
 * background, border, image, the subclass's extra drawing, then the caption with its shadow.
 * KwDrawBorder and KwPlace are free functions, so other controls can draw the same border and use
 * the same placement. The caption also feeds updateShortcut, which must run again whenever the
 * caption or the focus control changes.
 */
#include "ui/kw/kw_controls.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

namespace drav {

void KwDrawBorder(QPainter &p, const QRect &r, TkwDirects directs, int curve, const QColor &color) {
  // Sides not drawn are pushed out of the rectangle by more than the corner, so that neither the
  // side nor its rounded corners show.
  const int out = curve + 2;
  // drawRect outlines one pixel beyond the rectangle's width and height, so a 100 pixel wide r
  // needs a 99 pixel b to keep its right side visible.
  QRect b = r.adjusted(0, 0, -1, -1);
  if (!(directs & dLeft)) b.setLeft(b.left() - out);
  if (!(directs & dRight)) b.setRight(b.right() + out);
  if (!(directs & dUp)) b.setTop(b.top() - out);
  if (!(directs & dDown)) b.setBottom(b.bottom() + out);
  p.save();
  // The clip hides the sides moved outside r. With curve 6 they move by 8, well past the corner
  // radius of 3.
  p.setClipRect(r);
  p.setPen(color);
  p.setBrush(Qt::NoBrush);
  if (curve > 0)
    p.drawRoundedRect(b, curve / 2.0, curve / 2.0);
  else
    p.drawRect(b);
  p.restore();
}

// Left and top are the defaults. For a 30 wide size in an area 100 wide starting at 0, right gives
// 99 + 1 - 30 = 70 and centre gives 35. A size larger than the area is not shrunk and sticks out
// of it.
QRect KwPlace(const QRect &area, const QSize &size, Qt::Alignment alignment, TkwTextLayout layout) {
  int x = area.left();
  if (alignment & Qt::AlignRight)
    x = area.right() + 1 - size.width();
  else if (alignment & Qt::AlignHCenter)
    x = area.left() + (area.width() - size.width()) / 2;
  int y = area.top();
  if (layout == TkwTextLayout::tlBottom)
    y = area.bottom() + 1 - size.height();
  else if (layout == TkwTextLayout::tlCenter)
    y = area.top() + (area.height() - size.height()) / 2;
  return QRect(QPoint(x, y), size);
}

TkwCaptionControl::TkwCaptionControl(QWidget *parent, const QSize &defaultSize) : QWidget(parent) {
  resize(defaultSize);
  const QPalette pal = palette();
  color_ = pal.color(QPalette::Window);
  colorDisableText_ = pal.color(QPalette::Dark);
  colorShadowText_ = pal.color(QPalette::Dark);
}

// The hint is the current size, so a resize by AutoSize or by the image also changes what a layout
// is told.
QSize TkwCaptionControl::sizeHint() const { return size(); }

void TkwCaptionControl::SetCaption(const QString &Value) {
  QString text = Value;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // An empty caption becomes an empty list, not a list holding one empty line, because split would
  // return the latter.
  SetCaptionU(text.isEmpty() ? QStringList() : text.split(u'\n'));
}

void TkwCaptionControl::SetCaptionU(const QStringList &Value) {
  if (Value == captionU_) return;
  captionU_ = Value;
  updateShortcut();
  TextChanged();
}

void TkwCaptionControl::SetAlignment(Qt::Alignment Value) {
  // Vertical bits are dropped here because the vertical place comes from layout_; paintEvent
  // combines the two.
  alignment_ = Value & Qt::AlignHorizontal_Mask;
  update();
}

void TkwCaptionControl::SetAutoSize(bool Value) {
  autoSize_ = Value;
  TextChanged();
}

void TkwCaptionControl::SetBorderStyle(TkwBorderStyle Value) {
  borderStyle_ = Value;
  update();
}

void TkwCaptionControl::SetColor(const QColor &Value) {
  color_ = Value;
  update();
}

void TkwCaptionControl::SetColorBorder(const QColor &Value) {
  colorBorder_ = Value;
  update();
}

void TkwCaptionControl::SetColorDisableText(const QColor &Value) {
  colorDisableText_ = Value;
  update();
}

void TkwCaptionControl::SetColorShadowText(const QColor &Value) {
  colorShadowText_ = Value;
  update();
}

void TkwCaptionControl::SetCurve(int Value) {
  curve_ = qMax(0, Value);
  update();
}

void TkwCaptionControl::SetDirects(TkwDirects Value) {
  directs_ = Value;
  update();
}

void TkwCaptionControl::SetFocusControl(QWidget *Value) {
  focusControl_ = Value;
  updateShortcut();
}

void TkwCaptionControl::ImageChanged() {
  if (image_.AutoSize && !image_.Image.isNull()) resize(image_.Image.size());
  update();
}

void TkwCaptionControl::SetShadowX(int Value) {
  shadowX_ = Value;
  update();
}

void TkwCaptionControl::SetShadowY(int Value) {
  shadowY_ = Value;
  update();
}

void TkwCaptionControl::SetShowCaption(bool Value) {
  showCaption_ = Value;
  update();
}

void TkwCaptionControl::SetShowShadow(bool Value) {
  showShadow_ = Value;
  update();
}

void TkwCaptionControl::SetSpaceX(int Value) {
  spaceX_ = Value;
  TextChanged();
}

void TkwCaptionControl::SetSpaceY(int Value) {
  spaceY_ = Value;
  TextChanged();
}

void TkwCaptionControl::SetLayout(TkwTextLayout Value) {
  layout_ = Value;
  update();
}

void TkwCaptionControl::SetWordEllipsis(bool Value) {
  wordEllipsis_ = Value;
  update();
}

void TkwCaptionControl::SetWordWrap(bool Value) {
  wordWrap_ = Value;
  TextChanged();
}

void TkwCaptionControl::updateShortcut() {
  // The old shortcut goes first, so a changed caption does not leave its former key active. A
  // caption such as "&Name" gives Alt+N; one without a mnemonic, or no focus control, leaves none.
  delete shortcut_;
  shortcut_ = nullptr;
  const QKeySequence key = QKeySequence::mnemonic(Caption());
  if (key.isEmpty() || !focusControl_) return;
  // The caption's accelerator moves the focus to its control, when that can take it.
  shortcut_ = new QShortcut(key, this);
  connect(shortcut_, &QShortcut::activated, this, [this] {
    // Checked at activation because the control may have been disabled, hidden or destroyed since;
    // focusControl_ is a QPointer and turns null on destruction.
    if (focusControl_ && focusControl_->isEnabled() && focusControl_->isVisible() &&
        focusControl_->focusPolicy() != Qt::NoFocus)
      focusControl_->setFocus(Qt::ShortcutFocusReason);
  });
}

QSize TkwCaptionControl::CaptionExtent() const {
  // A single space stands in for an empty caption, so the measured height is still one line.
  const QString text = captionU_.isEmpty() ? QStringLiteral(" ") : captionU_.join(u'\n');
  const QFontMetrics fm(font());
  const int flags = Qt::TextExpandTabs | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
  // Wrapping uses the width left after the margins TextChanged adds: a width of 100 with SpaceX 3
  // leaves 90. Without wrapping the limit is merely large enough not to matter.
  const int wrapWidth = wordWrap_ ? qMax(1, width() - 2 * spaceX_ - 4) : 100000;
  return fm.boundingRect(QRect(0, 0, wrapWidth, 100000), flags, text).size();
}

void TkwCaptionControl::TextChanged() {
  if (autoSize_ && SizesToCaption()) {
    const QSize t = CaptionExtent();
    // A 60 by 14 caption with SpaceX 3 and SpaceY 1 gives 70 by 20.
    resize(t.width() + 2 * spaceX_ + 4, t.height() + 2 * spaceY_ + 4);
  }
  update();
}

void TkwCaptionControl::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect all = rect();
  if (FillsBackground()) p.fillRect(all, color_);
  QRect content = all;
  if (borderStyle_ == TkwBorderStyle::bsSingle) {
    KwDrawBorder(p, all, directs_, curve_, colorBorder_);
    // The content shrinks by a pixel on all four sides even when directs_ leaves some undrawn, so
    // changing the sides does not move the caption.
    content = all.adjusted(1, 1, -1, -1);
  }
  if (!image_.Image.isNull()) {
    if (image_.Stretch) {
      p.drawPixmap(content, image_.Image);
    } else {
      const QRect at = KwPlace(content, image_.Image.size(), image_.Alignment, image_.Layout)
                           .translated(image_.SpaceX, image_.SpaceY);
      p.drawPixmap(at, image_.Image);
    }
  }
  PaintExtra(p, content);
  if (!showCaption_ || captionU_.isEmpty()) return;
  QStringList lines = captionU_;
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // no final line break
  if (lines.isEmpty()) return;
  const QFontMetrics fm(font());
  const QRect area = content.adjusted(spaceX_, spaceY_, -spaceX_, -spaceY_);
  // Lines are shortened one by one, since eliding the joined text would treat it as a single line.
  // Wrapping takes precedence over the ellipsis.
  if (wordEllipsis_ && !wordWrap_)
    for (QString &line : lines) line = fm.elidedText(line, Qt::ElideRight, area.width(), Qt::TextShowMnemonic);
  int v = Qt::AlignVCenter;
  if (layout_ == TkwTextLayout::tlTop) v = Qt::AlignTop;
  if (layout_ == TkwTextLayout::tlBottom) v = Qt::AlignBottom;
  const int flags =
      int(alignment_) | v | Qt::TextExpandTabs | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
  const QString text = lines.join(u'\n');
  // The shadow is drawn before the text so that the text covers it where they overlap.
  if (showShadow_) {
    p.setPen(colorShadowText_);
    p.drawText(area.translated(shadowX_, shadowY_), flags, text);
  }
  p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : colorDisableText_);
  p.drawText(area, flags, text);
}

void TkwCaptionControl::changeEvent(QEvent *e) {
  // A new font changes the caption's extent, so the size is worked out again and not just
  // repainted.
  if (e->type() == QEvent::FontChange) TextChanged();
  QWidget::changeEvent(e);
}

void TkwCaptionControl::enterEvent(QEnterEvent *) {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TkwCaptionControl::leaveEvent(QEvent *) {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TkwCaptionControl::mousePressEvent(QMouseEvent *e) {
  pressed_ = e->button() == Qt::LeftButton;
  QWidget::mousePressEvent(e);
}

void TkwCaptionControl::mouseReleaseEvent(QMouseEvent *e) {
  // A click needs both press and release of the left button, with the release inside the control;
  // dragging out before letting go cancels it. pressed_ is cleared before OnClick runs, so the
  // handler sees a finished click.
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(e);
  if (click && isEnabled() && OnClick) OnClick(this);
}

}  // namespace drav
