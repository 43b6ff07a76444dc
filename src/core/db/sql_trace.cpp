#include "core/db/sql_trace.h"
#include "core/app_context.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace drav {

namespace {
std::atomic<SqlTraceSink *> g_sink{nullptr};
}  // namespace

SqlTraceSink *SetSqlTraceSink(SqlTraceSink *sink) { return g_sink.exchange(sink); }

SqlTraceSink *CurrentSqlTraceSink() { return g_sink; }

namespace {
void append(const QStringList &lines) {
  try {
    if (SqlTraceSink *sink = g_sink) sink->AppendTraceLines(lines);
  } catch (...) {
    // The log is a developer's aid; a failure to write it must never stop the query.
  }
}
}  // namespace

void SqlTrace(const QString &title, const QString &sqlText) {
  // Called before nearly every query: while the monitor is off, do nothing else.
  if (!App().SqlMonitorOn || g_sink == nullptr) return;
  const QStringList lines = {QStringLiteral(" "), QStringLiteral("-------------") + title, QStringLiteral(" "),
                             sqlText};
  QCoreApplication *app = QCoreApplication::instance();
  if (app && QThread::currentThread() != app->thread()) {
    // A worker's statement: the monitor is a window of the main thread, which shows it when it can.
    QMetaObject::invokeMethod(
        app, [lines] { append(lines); }, Qt::QueuedConnection);
    return;
  }
  append(lines);
}

}  // namespace drav
