/*
 * Sets the workstation clock from a time server, falls back to the database server in the hourly
 * step, and then refreshes the date texts. The answer arrives as a future whose continuations run
 * on the thread of this object, so the fallback and the writes to Today and DayLabel happen there
 * too. hourlyStep builds on timeServerStep.
 */
#include "shell/logic/clock/clock_sync.h"

#include "core/clock.h"
#include "core/settings.h"
#include "core/system/clock_server.h"

#include <QLocale>

namespace drav {

QString DayLabelOf(const QDate &date) {
  return QLocale(QLocale::Korean, QLocale::SouthKorea).toString(date, QStringLiteral("yyyy-MM-dd dddd"));
}

ClockSync::ClockSync(DbConnection &db, const Settings &settings, QObject *parent)
    : QObject(parent), db_(db), host_(settings.text(kKeyTimeServerHost).trimmed()) {
  const int port = settings.number(kKeyTimeServerPort, kTimeProtocolPort);
  // A port outside 1 to 65535, such as 0 or 70000, gives the protocol's own port.
  port_ = port > 0 && port <= 0xFFFF ? static_cast<quint16>(port) : kTimeProtocolPort;
}

QFuture<TimeServerOutcome> ClockSync::timeServerStep() {
  return AskTimeServer(host_, port_, this).then(this, [](const TimeAnswer &answer) {
    if (!answer.ok) return TimeServerOutcome::Failed;
    const QDateTime utc = TimeProtocolToUtc(answer.seconds);
    if (!utc.isValid()) return TimeServerOutcome::Zero;
    SetWorkstationTime(utc.toLocalTime());
    return TimeServerOutcome::Set;
  });
}

QFuture<HourlyOutcome> ClockSync::hourlyStep() {
  return timeServerStep().then(this, [this](TimeServerOutcome timeServer) {
    HourlyOutcome out;
    out.timeServer = timeServer;
    // Only a failed exchange leads to the database; a zero answer leaves the clock as it is.
    if (timeServer == TimeServerOutcome::Failed) {
      out.databaseAsked = true;
      out.databaseSet = SyncClockWithServer(db_);
    }
    // Read after both attempts, so a correction across midnight shows in the texts.
    const QDate today = Clock::today();
    Today = today.toString(QStringLiteral("yyyy-MM-dd"));
    DayLabel = DayLabelOf(today);
    out.today = Today;
    return out;
  });
}

}  // namespace drav
