/*
 * Builds a main window whose status bar shows the test-build mark, the database in use, the date
 * and the time. A one-second timer refreshes date and time, and a double click on either leads
 * through the event filter to the SQL monitor. The monitor is created once in the constructor and
 * may be absent, so it is checked before use.
 */
#include "shell/main_window.h"

#include "core/clock.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/profiles.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/ui/sql_monitor.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace drav {

Tfrm_DRAV2_m_main::Tfrm_DRAV2_m_main(const Settings &settings, QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frm_DRAV2_m_main"));
  setWindowTitle(QStringLiteral("DRAV System 오더접수"));
  resize(1280, 800);

  pnTest = new QLabel(kTestBuildCaption, this);
  pnTest->setObjectName(QStringLiteral("pnTest"));
  pnTest->setStyleSheet(QStringLiteral("QLabel { background: #ff4040; color: white; padding: 2px 8px; }"));
  pnTest->setVisible(TestBuild == 1);

  pnDatabase = new QLabel(this);
  pnDatabase->setObjectName(QStringLiteral("pnDatabase"));
  // Without the data module no target is looked up and the label stays empty.
  if (DRAV2_m_DM) {
    ConnectionTarget t;
    ProfileTarget(0, t);
    pnDatabase->setText(QStringLiteral("DB: %1 / %2").arg(t.server, t.catalog));
  }
  lbl_DAY = new QLabel(this);
  lbl_DAY->setObjectName(QStringLiteral("lbl_DAY"));
  AdvPanel_CLOCK = new QLabel(this);
  AdvPanel_CLOCK->setObjectName(QStringLiteral("AdvPanel_CLOCK"));
  AdvPanel_CLOCK->installEventFilter(this);
  lbl_DAY->installEventFilter(this);

  statusBar()->addWidget(pnTest);
  statusBar()->addWidget(pnDatabase, 1);
  statusBar()->addPermanentWidget(lbl_DAY);
  statusBar()->addPermanentWidget(AdvPanel_CLOCK);

  SqlMonitor = CreateSqlMonitorIfDeveloper(
      ComputerName, settings.text(kKeyDeveloperPrefix, QString::fromLatin1(kDefaultDeveloperPrefix)), this);

  clockTimer_ = new QTimer(this);
  connect(clockTimer_, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::UpdateClock);
  clockTimer_->start(1000);
  // The timer first fires after a second; this call fills the labels at once.
  UpdateClock();
}

Tfrm_DRAV2_m_main::~Tfrm_DRAV2_m_main() = default;

// Both labels come from a single reading of the clock, so around midnight the date and the time
// cannot belong to different days.
void Tfrm_DRAV2_m_main::UpdateClock() {
  const QDateTime now = Clock::now();
  lbl_DAY->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
  AdvPanel_CLOCK->setText(now.toString(QStringLiteral("hh:mm:ss")));
}

// Does nothing when there is no monitor or when `SqlMonitorOn` is already set.
void Tfrm_DRAV2_m_main::AdvPanel_CLOCKDblClick() {
  if (SqlMonitor && !SqlMonitorOn) SqlMonitor->show();
}

bool Tfrm_DRAV2_m_main::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && (watched == AdvPanel_CLOCK || watched == lbl_DAY)) {
    AdvPanel_CLOCKDblClick();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace drav
