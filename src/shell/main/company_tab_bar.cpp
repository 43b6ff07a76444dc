/*
 * Paints every tab that has a valid colour in its tab data itself, and leaves a tab without one to
 * the widget style.
 */
#include "shell/main/company_tab_bar.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace drav {

CompanyTabBar::CompanyTabBar(QWidget *parent) : QTabBar(parent) {}

void CompanyTabBar::setTabColour(int index, const QColor &colour) {
  setTabData(index, colour);
  update(tabRect(index));
}

QColor CompanyTabBar::tabColour(int index) const { return tabData(index).value<QColor>(); }

void CompanyTabBar::paintEvent(QPaintEvent *) {
  QStylePainter p(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab opt;
    initStyleOption(&opt, i);
    const QColor colour = tabColour(i);
    if (!colour.isValid()) {
      p.drawControl(QStyle::CE_TabBarTab, opt);
      continue;
    }
    const bool selected = i == currentIndex();
    // drawRect paints one pixel past the rectangle's width and height, hence the -1 on the right
    // and bottom. An unselected tab starts two pixels lower, so the selected one stands taller.
    const QRect r = opt.rect.adjusted(0, selected ? 0 : 2, -1, -1);
    p.fillRect(r, colour);
    p.setPen(selected ? QColor(0x40, 0x40, 0x40) : QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(r);
    if (selected) p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 3), QColor(0x30, 0x60, 0xC0));
    // The label with the tab's text colour (initStyleOption took it from tabTextColor).
    p.drawControl(QStyle::CE_TabBarTabLabel, opt);
  }
}

}  // namespace drav
