#pragma once
// The order-pass signal: one line to the dispatch server's order-pass alert service (the fixed
// service host 1, [Ports] OrderPass), "@" + the receiving company's key for a new hand-over, "*" +
// the key for a cancelled one; nothing is read. The line is sent on a short-lived thread of its
// own with a connect and a write time-out, so a host that is down never holds the window.
#include <QString>

#include <functional>

class QObject;

namespace drav {

// Connect time-out of the order-pass signal, in milliseconds.
inline constexpr int kOrderPassConnectMs = 1000;

// What became of a signal: sent, or the reason it was not.
using OrderPassSignalDone = std::function<void(bool sent, const QString &error)>;

// The line of a signal; the key is cleaned of line breaks and field separators.
QString OrderPassSignalLine(const QString &comKey, bool cancel);

// Sends the signal and returns at once; done runs on context's thread when the line has left or
// failed, and not at all when context is gone by then. The endpoint is read on the calling thread.
void SendOrderPassSignal(const QString &comKey, bool cancel, QObject *context, OrderPassSignalDone done = {});

// The signal of the core's hand-over routines (an OrderPassSignal): each key is sent as above, and
// a failed send is reported through failed (on context's thread) apart from the stored hand-over.
std::function<void(const QString &comKey)> OrderPassSignalHook(QObject *context,
                                                               std::function<void(const QString &error)> failed);

}  // namespace drav
