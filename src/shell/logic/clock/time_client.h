#pragma once
// Client of the time protocol of RFC 868: connect over TCP, read four bytes (big-endian seconds
// since 1900-01-01 00:00 UTC), close. Runs on the caller's event loop with non-blocking sockets;
// the connect and the read each have their own time-out, so a peer that accepts and never answers
// cannot hold anything up; bytes that trickle in do not extend the read's time-out, and nothing
// beyond the four bytes is buffered.
#include <QDateTime>
#include <QFuture>
#include <QString>

class QObject;

namespace drav {

inline constexpr quint16 kTimeProtocolPort = 37;
// Time-out of the connect (host look-up included) and, separately, of the read.
inline constexpr int kTimeServerTimeoutMs = 2000;

struct TimeAnswer {
  bool ok = false;      // four bytes arrived
  quint32 seconds = 0;  // as sent: seconds since 1900-01-01 UTC, modulo 2^32
  QString error;        // why not, when !ok
};

// Asks host:port for the time. The exchange belongs to `owner` (its thread runs it, its
// destruction cancels it); the future finishes with the answer. An empty host fails at once.
QFuture<TimeAnswer> AskTimeServer(const QString &host, quint16 port, QObject *owner);

// The moment an answer stands for (UTC). The 32-bit count wraps on 2036-02-07 06:28:16 UTC;
// counts with the top bit clear are taken as after that wrap, since no server sends a time
// before 1968. Zero gives an invalid QDateTime (a zero answer sets nothing).
QDateTime TimeProtocolToUtc(quint32 seconds);

}  // namespace drav
