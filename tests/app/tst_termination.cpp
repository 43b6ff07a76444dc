// Ending the program from outside its windows: a termination signal closes the main window first
// (which logs the user out) and then ends the event loop.
#include "app/termination.h"

#include <QCoreApplication>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

#include <csignal>

using namespace drav;

class TstTermination : public QObject {
  Q_OBJECT

 private slots:
  void signalClosesTheMainWindowThenEnds() {
    int closed = 0;
    CloseOnTerminationSignals([&closed] { ++closed; });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    // Should the signal go unnoticed, the loop ends with another code.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(closed, 1);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstTermination)
#include "tst_termination.moc"
