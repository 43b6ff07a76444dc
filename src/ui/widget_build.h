#pragma once
// Small builders the windows make their widgets with: every widget gets the name the system gives
// it as its objectName, so that a test finds it with findChild.
#include <QAnyStringView>
#include <QBoxLayout>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <utility>

namespace drav::ui {

// Gives an existing widget its name.
template <class W>
W *named(W *widget, QAnyStringView name) {
  widget->setObjectName(name.toString());
  return widget;
}

// A new widget of type W with its name; further arguments go to W's constructor before the parent.
template <class W, class... Args>
W *make(QAnyStringView name, QWidget *parent, Args &&...args) {
  return named(new W(std::forward<Args>(args)..., parent), name);
}

// A button with its caption, added to `lay` when one is given.
inline QPushButton *button(QAnyStringView name, const QString &caption, QWidget *parent, QLayout *lay = nullptr) {
  auto *b = make<QPushButton>(name, parent, caption);
  if (lay) lay->addWidget(b);
  return b;
}

// A label with its text, added to `lay` when one is given.
inline QLabel *label(QAnyStringView name, const QString &text, QWidget *parent, QLayout *lay = nullptr) {
  auto *l = make<QLabel>(name, parent, text);
  if (lay) lay->addWidget(l);
  return l;
}

// A count on a register's status row: a sunken panel, the number at its right.
inline QLabel *countLabel(QAnyStringView name, const QString &text, QWidget *parent, QLayout *lay, int minWidth) {
  QLabel *l = label(name, text, parent, lay);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(minWidth);
  return l;
}

// The panel that covers a window while its lists are read: "데이터를 읽어오는 중입니다...", centred,
// hidden until shown with ShowCover.
inline QLabel *coverPanel(QAnyStringView name, QWidget *parent, QSize size) {
  QLabel *l = label(name, QStringLiteral("데이터를 읽어오는 중입니다..."), parent);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  l->setFixedSize(size);
  l->hide();
  return l;
}

// Shows `panel` in the middle of its parent (`dx` pixels to the right of it) above the rest, or
// hides it.
inline void showCover(QWidget *panel, bool on, int dx = 0) {
  if (on) {
    const QWidget *over = panel->parentWidget();
    panel->move((over->width() - panel->width()) / 2 + dx, (over->height() - panel->height()) / 2);
    panel->raise();
  }
  panel->setVisible(on);
}

// The title row of a floating panel: its caption on the title colour and the close button "X"
// (hint "닫기"), added to `lay`. Returns the close button; the panel connects it.
inline QPushButton *panelTitle(QWidget *panel, const QString &caption, QAnyStringView closeName, QBoxLayout *lay) {
  auto *row = new QHBoxLayout;
  auto *title = new QLabel(caption, panel);
  title->setStyleSheet(QStringLiteral("QLabel { background: #4A6EA9; color: white; padding: 2px; }"));
  row->addWidget(title, 1);
  QPushButton *close = button(closeName, QStringLiteral("X"), panel, row);
  close->setFixedWidth(24);
  close->setToolTip(QStringLiteral("닫기"));
  lay->addLayout(row);
  return close;
}

// Lets a push button shrink to its caption in a crowded bar (the style keeps text buttons at least
// 80 pixels wide otherwise); it still takes its usual width where there is room.
inline QPushButton *fitToCaption(QPushButton *b) {
  b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
  return b;
}

// Paints a control's background (a label's, an edit's or a choice box's) in one colour, as the
// register windows colour their fields.
inline void paintBackground(QWidget *w, const QColor &background) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(w->backgroundRole(), background);
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Button, background);
  w->setPalette(p);
}

}  // namespace drav::ui
