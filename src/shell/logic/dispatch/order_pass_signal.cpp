/*
 * Sends a one-line order-pass signal from a thread of its own, so the caller does not wait for the
 * network, and reports the result through a Qt signal.
 */
#include "shell/logic/dispatch/order_pass_signal.h"
#include "core/system/left_threads.h"

#include "shell/logic/dispatch/line_client.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace drav {

QString OrderPassSignalLine(const QString &comKey, bool cancel) {
  return (cancel ? QStringLiteral("*") : QStringLiteral("@")) + CleanRequestArg(comKey);
}

void SendOrderPassSignal(const QString &comKey, bool cancel, QObject *context, OrderPassSignalDone done) {
  // Built before the thread starts, because ServiceEndpoint reads the shell context, which belongs
  // to the main thread. The worker gets a copy.
  const LineRequest request =
      MakeLineRequest(ServiceEndpoint(DispatchPort::OrderPass), OrderPassSignalLine(comKey, cancel), ReplyRead::None,
                      kOrderPassConnectMs);
  // Shared by the worker and the finished handler, so it lives until both are done with it. The
  // handler reads it after the worker's function has returned.
  auto reply = std::make_shared<LineReply>();
  QThread *thread = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  LeaveThread(thread);
  // Connected before start(), as a quick thread could otherwise finish unheard. If the context is
  // destroyed first, Qt drops the connection and done is not called.
  if (context && done)
    QObject::connect(thread, &QThread::finished, context, [reply, done] { done(reply->ok(), reply->error); });
  thread->start();
}

std::function<void(const QString &comKey)> OrderPassSignalHook(QObject *context,
                                                               std::function<void(const QString &error)> failed) {
  // The context is held as a plain pointer, so it must outlive the calls of the returned function.
  return [context, failed](const QString &comKey) {
    SendOrderPassSignal(comKey, false, context, [failed](bool sent, const QString &error) {
      if (!sent && failed) failed(error);
    });
  };
}

}  // namespace drav
