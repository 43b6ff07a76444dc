/*
 * Shows the connection-failure box once per outage by keeping the serial of the outage last shown
 * in the shell context.
 */
#include "shell/logic/db_outage_notice.h"

#include "core/ui/prompt.h"
#include "shell/logic/shell_context.h"

#include <QCoreApplication>

namespace drav {

void ShowDbConnectFailure() {
  const int outage = DbOutageSerial();
  int &shownFor = Shell().DbFailShownFor;
  if (outage != 0 && outage == shownFor && DatabaseUnreachable()) return;
  // Stored before the box opens, so a report handled while it is open finds the outage already
  // marked.
  shownFor = outage;
  ShowError(kDbConnectFailText, kDbConnectFailCaption);
}

void DbOutageNotice::databaseUnreachable(const QString &, const QString &) {
  if (QCoreApplication *app = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        app, [] { ShowDbConnectFailure(); }, Qt::QueuedConnection);
}

}  // namespace drav
