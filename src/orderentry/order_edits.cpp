#include "orderentry/order_edits.h"

#include <QColor>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace drav {

namespace {

const QColor kPlaceholderColour(128, 128, 255);

}  // namespace

TDBEdit::TDBEdit(QWidget *parent) : QLineEdit(parent) {}

void TDBEdit::setMasked(bool on) {
  Masked = on;
  update();
}

QString TDBEdit::shownText() const {
  if (Masked) return QStringLiteral("***");
  if (!text().trimmed().isEmpty()) return text();
  return Placeholder;
}

void TDBEdit::paintEvent(QPaintEvent *event) {
  const bool showPlaceholder = text().trimmed().isEmpty() && !Placeholder.isEmpty();
  if (!Masked && !showPlaceholder) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
  const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).adjusted(2, 0, -2, 0);
  p.setPen(kPlaceholderColour);
  p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, Masked ? QStringLiteral("***") : Placeholder);
}

}  // namespace drav
