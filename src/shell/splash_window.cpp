/*
 * Builds the splash from a title, a status line and two thin progress bars, and hands it to the
 * installed update step. The hook sits in one slot for the whole process and is looked up when
 * RunUpdate is called, so it must be set before that.
 */
#include "shell/splash_window.h"

#include "shell/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace drav {

UpdateHook &SplashUpdateHook() {
  // Constructed on first use, so even another file's static initialiser can set it.
  static UpdateHook hook;
  return hook;
}

Tfrm_DRAV2_splash::Tfrm_DRAV2_splash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frm_DRAV2_splash"));
  setStyleSheet(
      QStringLiteral("QWidget#frm_DRAV2_splash { background: #1d3b6e; }"
                     " QLabel { color: white; }"));
  auto *lay = new QVBoxLayout(this);
  auto *title = new QLabel(QStringLiteral("DRAV System 오더접수"), this);
  title->setStyleSheet(QStringLiteral("QLabel { font-size: 20pt; font-weight: bold; }"));
  title->setAlignment(Qt::AlignCenter);
  lblStatus = new QLabel(kAppTitle, this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setAlignment(Qt::AlignCenter);
  lay->addStretch(1);
  lay->addWidget(title);
  lay->addWidget(lblStatus);
  for (QProgressBar **bar : {&ProgressAll, &ProgressFile}) {
    *bar = new QProgressBar(this);
    (*bar)->setTextVisible(false);
    (*bar)->setMaximumHeight(6);
    (*bar)->setValue(0);
    lay->addWidget(*bar);
  }
  ProgressAll->setObjectName(QStringLiteral("ProgressAll"));
  ProgressFile->setObjectName(QStringLiteral("ProgressFile"));
  lay->addStretch(1);
  resize(420, 220);
  // The resize has to come first, since half the window's size is taken off the screen's centre.
  if (QScreen *s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

UpdateOutcome Tfrm_DRAV2_splash::RunUpdate() {
  const UpdateHook &hook = SplashUpdateHook();
  // Without a hook both flags stay false, which lets the start-up go on.
  return hook ? hook(this) : UpdateOutcome{};
}

}  // namespace drav
