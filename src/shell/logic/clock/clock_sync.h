#pragma once
// Keeps the program's clock right while it runs: from the time server when the login window shows
// and at every hour change of the main window, from the database server when the time server fails
// in the hourly step. The network exchange never blocks the window; the clock is set on the
// thread that owns this object (the main thread).
#include "shell/logic/clock/time_client.h"

#include <QDate>
#include <QFuture>
#include <QObject>
#include <QString>

namespace drav {

class DbConnection;
class Settings;

// Keys of the configuration file. An empty host means there is no time server.
inline const QString kKeyTimeServerHost = QStringLiteral("Time/Host");
inline const QString kKeyTimeServerPort = QStringLiteral("Time/Port");

// The date label of the main window: "yyyy-mm-dd" and the Korean day name.
QString DayLabelOf(const QDate &date);

enum class TimeServerOutcome {
  Set,     // the clock follows the server's answer
  Zero,    // the server answered zero: nothing set
  Failed,  // no time server, not reachable, no answer within the time-out, or a short answer
};

struct HourlyOutcome {
  TimeServerOutcome timeServer = TimeServerOutcome::Failed;
  bool databaseAsked = false;  // the time server failed, so the database time was asked for
  bool databaseSet = false;    // ... and the clock was set from it
  QString today;               // Today after the step
};

class ClockSync : public QObject {
  Q_OBJECT
 public:
  // `db` is the core connection (DRAVDB_Func); it must outlive this object.
  ClockSync(DbConnection &db, const Settings &settings, QObject *parent = nullptr);

  const QString &host() const { return host_; }
  quint16 port() const { return port_; }

  // Asks the time server and, on a non-zero answer, sets the clock. Never blocks; the future
  // finishes within the connect and read time-outs.
  QFuture<TimeServerOutcome> timeServerStep();

  // The hourly step: the time-server step; when it failed, the database time; then Today and the
  // date label text from the clock.
  QFuture<HourlyOutcome> hourlyStep();

  // "yyyy-mm-dd" and "yyyy-mm-dd <day name>" of the last hourly step; the main window shows them.
  QString Today;
  QString DayLabel;

 private:
  DbConnection &db_;
  QString host_;
  quint16 port_ = kTimeProtocolPort;
};

}  // namespace drav
