#include "support/clipped_text.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace drav::test {

namespace {

QString describe(const QWidget *w, const QString &text, int width, int needed) {
  return QStringLiteral("%1 '%2' %3 < %4").arg(w->objectName(), text).arg(width).arg(needed);
}

// The width a combo box needs for its current text.
int comboNeeds(const QComboBox *box) {
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  opt.editable = box->isEditable();
  opt.currentText = box->currentText();
  const QSize text(box->fontMetrics().horizontalAdvance(box->currentText()), box->fontMetrics().height());
  return box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, box).width();
}

}  // namespace

QStringList ClippedCaptions(const QWidget *root) {
  QStringList out;
  for (const QWidget *w : root->findChildren<const QWidget *>()) {
    if (!w->isVisibleTo(root) || w->window() != root->window()) continue;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
      if (label->wordWrap() || label->text().isEmpty() || label->pixmap().isNull() == false) continue;
      const int needed = label->minimumSizeHint().width();
      if (label->width() < needed) out << describe(w, label->text(), label->width(), needed);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
      if (button->text().isEmpty()) continue;
      // A push button needs its caption and a little margin (the style's 80-pixel minimum is no
      // clipping); check boxes and radio buttons their indicator too.
      const int needed = qobject_cast<const QPushButton *>(w)
                             ? button->fontMetrics().horizontalAdvance(button->text()) + 8
                             : button->minimumSizeHint().width();
      if (button->width() < needed) out << describe(w, button->text(), button->width(), needed);
    } else if (const auto *box = qobject_cast<const QComboBox *>(w)) {
      if (box->currentText().isEmpty()) continue;
      const int needed = comboNeeds(box);
      if (box->width() < needed) out << describe(w, box->currentText(), box->width(), needed);
    } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
      const int needed = spin->minimumSizeHint().width();
      if (spin->width() < needed) out << describe(w, spin->text(), spin->width(), needed);
    }
  }
  return out;
}

}  // namespace drav::test
