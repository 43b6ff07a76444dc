#pragma once
// The register's floating panels: a framed panel over a tab with its title row and close button,
// shown centred over the widget it works on.
#include "ui/widget_build.h"

#include <QFrame>
#include <QVBoxLayout>

namespace drav {

// A hidden framed panel of `parent` with its title; `close` receives the title's close button.
inline QFrame *MakePopupPanel(QAnyStringView name, QWidget *parent, const QString &title, QAnyStringView closeName,
                              QVBoxLayout *&body, QPushButton *&close) {
  auto *panel = ui::make<QFrame>(name, parent);
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  body = new QVBoxLayout(panel);
  body->setContentsMargins(4, 4, 4, 4);
  body->setSpacing(3);
  close = ui::panelTitle(panel, title, closeName, body);
  panel->hide();
  return panel;
}

// Centres the panel over `host` (a widget of the same window), brings it to the front and shows it.
inline void ShowCentred(QWidget *panel, QWidget *host) {
  panel->adjustSize();
  QWidget *parent = panel->parentWidget();
  const QPoint centre = parent ? host->mapTo(parent->window(), host->rect().center()) : host->rect().center();
  const QPoint inParent = parent ? parent->mapFrom(parent->window(), centre) : centre;
  panel->move(inParent - QPoint(panel->width() / 2, panel->height() / 2));
  panel->raise();
  panel->show();
}

}  // namespace drav
