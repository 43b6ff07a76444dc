/*
 * Builds six framed, centred labels of fixed width, named by index; panels 2 and 5 start with a
 * text, the others blank.
 */
#include "shell/main/status_bar.h"

#include "shell/dispatch/status_line.h"

#include <QLabel>

namespace drav {

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusBar1"));
  for (int i = 0; i < 6; ++i) {
    StatusBar_Panel[i] = new QLabel(this);
    StatusBar_Panel[i]->setObjectName(QStringLiteral("StatusBar_Panel%1").arg(i));
    StatusBar_Panel[i]->setFixedWidth(kStatusPanelWidths[i]);
    StatusBar_Panel[i]->setAlignment(Qt::AlignCenter);
    StatusBar_Panel[i]->setFrameShape(QFrame::StyledPanel);
    // Added as a normal widget, so a temporary message hides the panels until it clears.
    addWidget(StatusBar_Panel[i]);
  }
  StatusBar_Panel[2]->setText(kStatusPanel2Initial);
  StatusBar_Panel[5]->setText(kStatusPanel5Initial);
}

}  // namespace drav
