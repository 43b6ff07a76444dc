/*
 * Turns a termination signal into an event of the main loop: the handler writes a byte to one end
 * of a socket pair, and a notifier on the other end runs the close callback and quits.
 */
#include "app/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace drav {

namespace {

// The handler only writes a byte; the main thread reads it through the event loop.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void CloseOnTerminationSignals(std::function<void()> closeMainWindow) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, closeMainWindow] {
    // Later signals then cannot start a second close while closeMainWindow is still running.
    notifier->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[1], &byte, 1);
    if (closeMainWindow) closeMainWindow();
    QCoreApplication::quit();
  });
  // The handlers go in last, so that a signal finds the socket pair already open.
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

}  // namespace drav
