#pragma once
// SQL trace: every statement the program runs is passed here with a location label before it
// runs. While monitoring is off (always, except on a developer's workstation with the monitor
// window open) the call returns at once.
#include <QString>
#include <QStringList>

namespace drav {

void SqlTrace(const QString &title, const QString &sqlText);

// Where traced SQL goes while monitoring is on. The SQL monitor window implements it and
// registers itself, so that the trace does not depend on any window class. Statements run on
// worker threads reach it later, on the main thread.
class SqlTraceSink {
 public:
  virtual ~SqlTraceSink() = default;
  // Appends the lines to the log and shows them at once. Must not run the event loop: the
  // trace is called in the middle of database work.
  virtual void AppendTraceLines(const QStringList &lines) = 0;
};

// Registers the sink the trace writes to (nullptr: none); returns the previous one.
SqlTraceSink *SetSqlTraceSink(SqlTraceSink *sink);
SqlTraceSink *CurrentSqlTraceSink();

}  // namespace drav
