// The order-pass signal: the line the alert service receives, and a host that is down, which
// reports the failure later and never holds the caller.
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/dispatch/order_pass_signal.h"
#include "shell/logic/shell_context.h"
#include "support/line_server.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

void pointSignalsAt(quint16 port) {
  Shell().DispatchHostsCfg.ServiceHosts[1] = EncodeStr(QStringLiteral("127.0.0.1"));
  Shell().DispatchHostsCfg.Ports[int(DispatchPort::OrderPass)] = port;
}

struct Outcome {
  bool called = false;
  bool sent = false;
};

}  // namespace

class TstOrderPassSignal : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }
  void cleanup() { App().reset(); }

  void lines_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("line");
    QTest::newRow("hand-over") << "3001100" << false << "@3001100";
    QTest::newRow("cancelled") << "3001100" << true << "*3001100";
    QTest::newRow("separators removed") << "3001;\r\n100" << false << "@3001100";
  }
  void lines() {
    QFETCH(QString, key);
    QFETCH(bool, cancel);
    QFETCH(QString, line);
    LineServer server;
    QVERIFY(server.isListening());
    pointSignalsAt(server.port());
    QObject context;
    Outcome out;
    SendOrderPassSignal(key, cancel, &context, [&out](bool sent, const QString &) { out = {true, sent}; });
    QVERIFY(server.waitForLines(1));
    QCOMPARE(server.received(), QStringList{line});
    QTRY_VERIFY(out.called);
    QVERIFY(out.sent);
  }

  // Nobody listens: the call returns at once and the failure comes back afterwards.
  void hostDown() {
    quint16 port = 0;
    {
      QTcpServer probe;
      QVERIFY(probe.listen(QHostAddress::LocalHost));
      port = probe.serverPort();
    }
    pointSignalsAt(port);
    QObject context;
    Outcome out;
    QElapsedTimer timer;
    timer.start();
    SendOrderPassSignal(QStringLiteral("3001100"), false, &context, [&out](bool sent, const QString &) {
      out = {true, sent};
    });
    QVERIFY(timer.elapsed() < 200);
    QTRY_VERIFY_WITH_TIMEOUT(out.called, 5000);
    QVERIFY(!out.sent);

    // The hook of the hand-over routines reports the failure apart.
    int failures = 0;
    const auto hook = OrderPassSignalHook(&context, [&failures](const QString &) { ++failures; });
    hook(QStringLiteral("3001100"));
    QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 5000);
  }
};

DRAV2_TEST_MAIN(TstOrderPassSignal)
#include "tst_order_pass_signal.moc"
