#include "core/db/sql_trace.h"
#include "core/app_context.h"

namespace drav {

namespace {
SqlTraceSink *g_sink = nullptr;
}  // namespace

SqlTraceSink *SetSqlTraceSink(SqlTraceSink *sink) {
  SqlTraceSink *previous = g_sink;
  g_sink = sink;
  return previous;
}

SqlTraceSink *CurrentSqlTraceSink() { return g_sink; }

void SqlTrace(const QString &title, const QString &sqlText) {
  // Called before nearly every query: while the monitor is off, do nothing else.
  if (!App().SqlMonitorOn || g_sink == nullptr) return;
  try {
    g_sink->AppendTraceLines({QStringLiteral(" "), QStringLiteral("-------------") + title,
                              QStringLiteral(" "), sqlText});
  } catch (...) {
    // The log is a developer's aid; a failure to write it must never stop the query.
  }
}

}  // namespace drav
