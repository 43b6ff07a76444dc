/*
 * Extends a line edit with its own border, a prompt, a per-character hook and a digit mask, and
 * adds a number edit on top. With a mask set, maskText_ holds the accepted text and the current
 * place is shown as a one-character selection; maskKey computes each change and putMaskText writes
 * it. Without a mask, QLineEdit does the editing and its textEdited signal leads to Change.
 * Setting text from code does not emit textEdited, so the mask code calls Change itself, and code
 * that sets a value does not raise OnChange.
 */
#include "ui/kw/kw_ext_ctrls.h"

#include "core/kw/kw_str_utils.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>

namespace drav {

TkwCustomEdit::TkwCustomEdit(QWidget *parent) : QLineEdit(parent) {
  // The frame is off because paintEvent draws the border.
  setFrame(false);
  color_ = palette().color(QPalette::Base);
  resize(120, 22);
  applyGeometry();
  // User edits of any kind (typing, erasing, input methods) tell OnChange. A masked edit keeps its
  // template: what a paste or a drop changed is put back.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!mask_.isEmpty()) {
      // putMaskText uses setText, which does not emit textEdited, so restoring the template cannot
      // call this handler again.
      if (text() != maskText_) putMaskText(maskText_, caret());
      return;
    }
    Change();
  });
}

void TkwCustomEdit::SetAutoSize(bool Value) {
  autoSize_ = Value;
  applyGeometry();
}

void TkwCustomEdit::SetBorderStyle(TkwBorderStyle Value) {
  borderStyle_ = Value;
  update();
}

void TkwCustomEdit::SetColor(const QColor &Value) {
  color_ = Value;
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Value);
  setPalette(pal);
}

void TkwCustomEdit::SetColorBorder(const QColor &Value) {
  colorBorder_ = Value;
  update();
}

void TkwCustomEdit::SetColorPrompt(const QColor &Value) {
  colorPrompt_ = Value;
  update();
}

void TkwCustomEdit::SetCurve(int Value) {
  curve_ = qMax(0, Value);
  applyGeometry();
}

void TkwCustomEdit::SetMaskBlank(QChar Value) {
  // A null blank falls back to a space. Rebuilding the template discards digits already typed.
  maskBlank_ = Value.isNull() ? QChar(u' ') : Value;
  if (!mask_.isEmpty()) ResetText();
}

void TkwCustomEdit::SetEditMask(const QString &Value) {
  mask_ = Value;
  // The limit is set before ResetText because setText cuts text to the maximum length. 32767 is
  // QLineEdit's own default.
  QLineEdit::setMaxLength(mask_.isEmpty() ? (maxLength_ > 0 ? maxLength_ : 32767) : int(mask_.size()));
  ResetText();
}

void TkwCustomEdit::ResetText() {
  if (mask_.isEmpty()) {
    maskText_.clear();
    setText(QString());
    return;
  }
  QString t = mask_;
  // Each 0 in the mask is a digit place and other characters stay literal: mask "00-00" with blank
  // "_" becomes "__-__", with the first place selected.
  t.replace(u'0', maskBlank_);
  putMaskText(t, nextDigit(0));
}

void TkwCustomEdit::SetMaxLength(int Value) {
  maxLength_ = qMax(0, Value);
  // With a mask the length follows the mask; the value is kept and applied once the mask is
  // removed.
  if (mask_.isEmpty()) QLineEdit::setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TkwCustomEdit::SetPasswordChar(QChar Value) {
  passwordChar_ = Value;
  setEchoMode(Value.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TkwCustomEdit::SetShowTextPrompt(bool Value) {
  showTextPrompt_ = Value;
  update();
}

void TkwCustomEdit::SetSpaceX(int Value) {
  spaceX_ = Value;
  applyGeometry();
}

void TkwCustomEdit::SetSpaceY(int Value) {
  spaceY_ = Value;
  applyGeometry();
}

void TkwCustomEdit::SetTextPrompt(const QString &Value) {
  textPrompt_ = Value;
  update();
}

void TkwCustomEdit::applyGeometry() {
  // The text runs from SpaceX + 2 to the width less SpaceX + 2, one line high, centred and moved
  // down by SpaceY.
  setTextMargins(spaceX_ + 2, qMax(0, spaceY_), spaceX_ + 2, qMax(0, -spaceY_));
  if (autoSize_) {
    const int h = fontMetrics().height();
    // A font height of 16 gives 16 + 4 + 6 = 26. The resulting resize event calls applyGeometry
    // again, which stops there because the height no longer changes.
    setFixedHeight(h + h / 4 + 6);
  }
  if (curve_ > 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), curve_ / 2.0, curve_ / 2.0);
    // The widget is cut to the same corner radius KwDrawBorder uses. The region depends on the
    // size, hence the call from resizeEvent.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
  } else {
    clearMask();
  }
  update();
}

void TkwCustomEdit::resizeEvent(QResizeEvent *e) {
  QLineEdit::resizeEvent(e);
  applyGeometry();
}

void TkwCustomEdit::changeEvent(QEvent *e) {
  QLineEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) applyGeometry();
}

void TkwCustomEdit::paintEvent(QPaintEvent *e) {
  QLineEdit::paintEvent(e);
  QPainter p(this);
  if (borderStyle_ == TkwBorderStyle::bsSingle) KwDrawBorder(p, rect(), kwAllDirects, curve_, colorBorder_);
  if (text().isEmpty() && showTextPrompt_ && !textPrompt_.isEmpty()) {
    p.setPen(colorPrompt_);
    p.drawText(rect().adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, textPrompt_);
  }
}

// The hook receives the character by reference; callers read it back, and a null character drops
// the key.
void TkwCustomEdit::DoChar(QChar &AChar) {
  if (OnChar) OnChar(this, AChar);
}

void TkwCustomEdit::Change() {
  if (isEnabled() && NotifyChange && OnChange) OnChange(this);
}

// With one character selected the cursor stands after it, so the selection start is the place
// meant: selecting index 4 puts the cursor at 5, but this returns 4.
int TkwCustomEdit::caret() const { return hasSelectedText() ? int(selectionStart()) : cursorPosition(); }

void TkwCustomEdit::selectAt(int pos) {
  // A position outside the text selects nothing and is clamped, so the -1 of a failed digit search
  // puts the cursor at 0.
  if (pos < 0 || pos >= text().size()) {
    setCursorPosition(qBound(0, pos, int(text().size())));
    return;
  }
  setSelection(pos, 1);
}

// In mask "00-00", a search from 2 skips the dash and returns 3, and one from 5 returns -1. It
// looks in mask_, not the text, so a typed 0 is not taken for an empty place.
int TkwCustomEdit::nextDigit(int from) const {
  for (int i = qMax(0, from); i < mask_.size(); ++i)
    if (mask_.at(i) == u'0') return i;
  return -1;
}

int TkwCustomEdit::prevDigit(int from) const {
  for (int i = qMin(from, int(mask_.size()) - 1); i >= 0; --i)
    if (mask_.at(i) == u'0') return i;
  return -1;
}

void TkwCustomEdit::putMaskText(const QString &t, int select) {
  maskText_ = t;
  setText(t);
  selectAt(select);
}

bool TkwCustomEdit::maskKey(QKeyEvent *e) {
  // Tested before the general Ctrl rule, which would pass these keys to the edit and let them
  // alter the template.
  if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste)) return true;
  if (e->modifiers() & Qt::ControlModifier) return false;  // the edit's own handling
  const int pos = caret();
  switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
      if (pos < mask_.size() && mask_.at(pos) == u'0') {
        QString t = maskText_;
        t[pos] = maskBlank_;
        // Delete stays on the place and Backspace steps back: in "12-34" at index 3, Backspace
        // blanks the 3 and selects index 1.
        const int to = e->key() == Qt::Key_Delete ? pos : prevDigit(pos - 1);
        putMaskText(t, to >= 0 ? to : pos);
        Change();
      } else if (e->key() == Qt::Key_Backspace) {
        const int to = prevDigit(pos - 1);
        if (to >= 0) selectAt(to);
      }
      return true;
    }
    case Qt::Key_Home: selectAt(nextDigit(0)); return true;
    case Qt::Key_End: selectAt(prevDigit(int(mask_.size()) - 1)); return true;
    case Qt::Key_Left: {
      const int to = prevDigit(pos - 1);
      selectAt(to >= 0 ? to : pos);
      return true;
    }
    case Qt::Key_Right: {
      const int to = nextDigit(pos + 1);
      selectAt(to >= 0 ? to : pos);
      return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: selectAt(pos); return true;
    default: break;
  }
  const QString typed = e->text();
  if (typed.size() != 1 || !typed.at(0).isPrint()) return false;
  QChar ch = typed.at(0);
  DoChar(ch);
  // isDigit also accepts digits of other scripts; the range test limits the input to ASCII.
  if (ch.isNull() || !ch.isDigit() || ch.unicode() > 0x7F) return true;  // only digits
  if (pos >= mask_.size() || mask_.at(pos) != u'0') return true;
  QString t = maskText_;
  t[pos] = ch;
  const int next = nextDigit(pos + 1);
  // After the last place the selection stays put, so a further digit overwrites it.
  putMaskText(t, next >= 0 ? next : pos);
  Change();
  return true;
}

void TkwCustomEdit::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Swallowed: the focus goes on to the next control.
    e->accept();
    focusNextChild();
    return;
  }
  // A read-only masked edit skips maskKey, which changes text without checking for read-only.
  if (!mask_.isEmpty() && !isReadOnly()) {
    if (maskKey(e)) {
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
    return;
  }
  const QString typed = e->text();
  if (typed.size() == 1 && typed.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
    QChar ch = typed.at(0);
    DoChar(ch);
    if (ch.isNull()) {
      e->accept();
      return;
    }
    if (charCase_ == TkwCharCase::ecUpperCase) ch = ch.toUpper();
    if (charCase_ == TkwCharCase::ecLowerCase) ch = ch.toLower();
    // Only a character changed by the hook or the case rule is inserted here; an unchanged one
    // goes to QLineEdit below.
    if (ch != typed.at(0)) {
      if (!isReadOnly()) insert(QString(ch));  // an edit: textEdited tells OnChange
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void TkwCustomEdit::focusInEvent(QFocusEvent *e) {
  QLineEdit::focusInEvent(e);
  if (!mask_.isEmpty()) {
    // Runs after the base handler so that its selection is replaced. A mouse click keeps the place
    // clicked; other ways in start at the first digit place.
    selectAt(e->reason() == Qt::MouseFocusReason ? caret() : nextDigit(0));
    return;
  }
  if (AutoSelect && e->reason() != Qt::MouseFocusReason) selectAll();
}

void TkwCustomEdit::focusOutEvent(QFocusEvent *e) {
  QLineEdit::focusOutEvent(e);
  if (OnKillFocus) OnKillFocus(this);
}

void TkwCustomEdit::mouseReleaseEvent(QMouseEvent *e) {
  QLineEdit::mouseReleaseEvent(e);
  // A click past the end selects the last character: in a text of 10, cursor position 10 becomes
  // 9.
  if (!mask_.isEmpty() && !hasSelectedText()) selectAt(qMin(cursorPosition(), int(text().size()) - 1));
}

void TkwCustomEdit::contextMenuEvent(QContextMenuEvent *e) {
  setFocus(Qt::OtherFocusReason);
  QLineEdit::contextMenuEvent(e);
}

void TkwEdit::SetThousand(bool Value) {
  if (Value == thousand_) return;
  // The number is read before the flag changes, then written back in the new format. The early
  // return above leaves the text as typed when nothing changes.
  const qint64 v = this->Value();
  thousand_ = Value;
  SetValue(v);
}

// The text is the only store of the number, so it is parsed on each call.
qint64 TkwEdit::Value() const { return KwValueOfText(text()); }

void TkwEdit::SetValue(qint64 Value) { setText(KwTextOfValue(Value, thousand_)); }

}  // namespace drav
