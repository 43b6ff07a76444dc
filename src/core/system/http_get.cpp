/*
 * Sends a GET whose time and size are limited by aborting the reply. An abort also ends in
 * finished, so success, error and timeout reach `done` through the same handler while `context`
 * lives.
 */
#include "core/system/http_get.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace drav {

void BoundedGet(QNetworkAccessManager &network, QObject *context, const QUrl &url, int timeoutMs, qint64 maxBytes,
                std::function<void(bool ok, const QByteArray &body)> done, const QByteArray &accept) {
  QNetworkRequest request(url);
  if (!accept.isEmpty()) request.setRawHeader("Accept", accept);
  QNetworkReply *reply = network.get(request);
  // A child of the reply, so the timer goes with it and cannot fire on a deleted one.
  auto *deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  deadline->start(timeoutMs);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
    if (received > maxBytes) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done), maxBytes] {
    reply->deleteLater();
    const bool ok = reply->error() == QNetworkReply::NoError;
    // One byte past the cap is enough to tell an oversized body.
    const QByteArray body = ok ? reply->read(maxBytes + 1) : QByteArray();
    done(ok && body.size() <= maxBytes, body);
  });
}

}  // namespace drav
