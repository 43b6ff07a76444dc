#include "core/app_context.h"
#include "core/db/sql_trace.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

// Records what the trace hands over; the monitor window is one such sink (tests/ui).
struct RecordingSink : SqlTraceSink {
  QList<QStringList> calls;
  void AppendTraceLines(const QStringList &lines) override { calls << lines; }
};

}  // namespace

class TstSqlTrace : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().SqlMonitorOn = false; }
  void cleanup() {
    App().SqlMonitorOn = false;
    SetSqlTraceSink(nullptr);
  }

  void traceWithoutMonitorDoesNothing() {
    SqlTrace("S1", "SELECT 1");  // no monitor at all
    App().SqlMonitorOn = true;
    SqlTrace("S1", "SELECT 1");  // on, but nowhere to write: must not crash
    QCOMPARE(CurrentSqlTraceSink(), nullptr);
  }

  // Only while monitoring is on, each statement as four lines: blank, dashes and label, blank, text.
  void traceReachesTheSinkOnlyWhileOn() {
    RecordingSink sink;
    QCOMPARE(SetSqlTraceSink(&sink), nullptr);
    SqlTrace("S1", "SELECT 1");
    QVERIFY(sink.calls.isEmpty());
    App().SqlMonitorOn = true;
    SqlTrace("btn_save", "UPDATE q_process_h\r\nSET f_status = ?");
    QCOMPARE(sink.calls.size(), 1);
    QCOMPARE(sink.calls[0], QStringList({" ", "-------------btn_save", " ", "UPDATE q_process_h\r\nSET f_status = ?"}));
    QCOMPARE(SetSqlTraceSink(nullptr), &sink);
  }
};

DRAV2_TEST_MAIN(TstSqlTrace)
#include "tst_sql_trace.moc"
