/*
 * Shows how far the board export has come and lets the user stop it. The exporting loop calls
 * progress for its records, which moves the gauge, lets waiting events run and answers whether the
 * panel is still shown. The close button merely hides the panel, so the loop learns of it from
 * that answer.
 */
#include "ordercommands/board/board_export_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {
// The gauge is drawn and the close button heard once every so many records.
constexpr int kProgressStep = 50;
}  // namespace

BoardExportProgressPanel::BoardExportProgressPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_EXCEL"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(8, 6, 8, 8);
  auto *top = new QHBoxLayout;
  FlatPanel82 = new QLabel(QStringLiteral("데이터 생성중...."), this);
  FlatPanel82->setObjectName(QStringLiteral("FlatPanel82"));
  top->addWidget(FlatPanel82, 1);
  FlatSpeedButton15 = new QPushButton(QStringLiteral("X"), this);
  FlatSpeedButton15->setObjectName(QStringLiteral("FlatSpeedButton15"));
  FlatSpeedButton15->setToolTip(QStringLiteral("닫기"));
  FlatSpeedButton15->setFixedWidth(24);
  top->addWidget(FlatSpeedButton15);
  root->addLayout(top);
  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: lime; }"));
  root->addWidget(Gauge1);
  connect(FlatSpeedButton15, &QPushButton::clicked, this, &QWidget::hide);
  resize(320, 80);
  hide();
}

void BoardExportProgressPanel::start() {
  Gauge1->setMinimum(0);
  Gauge1->setMaximum(100);
  Gauge1->setValue(0);
}

bool BoardExportProgressPanel::progress(int done, int total) {
  // With 120 records the gauge moves at 50, 100 and 120; the second test catches a last stretch
  // shorter than a full step.
  if (done % kProgressStep == 0 || done >= total) {
    // A maximum of 0 would turn the bar into a busy indicator, so an empty export gets the range 0
    // to 1.
    Gauge1->setMaximum(std::max(1, total));
    Gauge1->setValue(std::min(done, std::max(1, total)));
    // The panel's close button is heard while the lines are made.
    QCoreApplication::processEvents();
  }
  // Asked after the events have run, so a click on the close button handled just above already
  // counts.
  return shown();
}

}  // namespace drav
