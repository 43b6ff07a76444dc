#pragma once
// The registers' corner at the top right of their tabs: the company selector and the window-mode
// switch (docked in the main window's work area or floating).
#include "ui/widget_build.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

namespace drav {

// Moves `company` into the corner of `tabs` beside a new mode switch named `switchName`; the switch.
inline QPushButton *PlaceRegisterCorner(QTabWidget *tabs, QComboBox *company, const char *switchName) {
  auto *corner = new QWidget(tabs);
  auto *lay = new QHBoxLayout(corner);
  lay->setContentsMargins(0, 0, 2, 0);
  company->setParent(corner);
  lay->addWidget(company);
  QPushButton *modeSwitch = ui::button(switchName, QStringLiteral("▣"), corner, lay);
  modeSwitch->setFixedWidth(28);
  modeSwitch->setToolTip(QStringLiteral("창 모드 전환"));
  tabs->setCornerWidget(corner, Qt::TopRightCorner);
  return modeSwitch;
}

}  // namespace drav
