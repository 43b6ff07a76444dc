#pragma once
// One bounded GET through a network access manager, as the web services of the client make them:
// one deadline for the whole request and a cap on the answer's size. Nothing waits: `done` runs from
// the event loop with whether the request succeeded (no network or HTTP error, within the deadline
// and the cap) and the body. Requests still running when `context` goes end without `done`.
#include <QByteArray>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QObject;

namespace drav {

void BoundedGet(QNetworkAccessManager &network, QObject *context, const QUrl &url, int timeoutMs, qint64 maxBytes,
                std::function<void(bool ok, const QByteArray &body)> done,
                const QByteArray &accept = "application/json");

}  // namespace drav
