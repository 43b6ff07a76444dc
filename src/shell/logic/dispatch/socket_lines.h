#pragma once
// Line reading and writing shared by the links to peers (the dispatch services' requests, the
// messenger, the caller ID): lines in code page 949 ending in CR LF, written within a time-out,
// and read with a bound on their length.
//
// A line longer than kMaxPeerLineBytes is never taken: a peer that streams without a line end is
// broken or hostile, and the reading fails instead of buffering without end. A socket prepared by
// CapLineBuffer holds at most one such line and its line end; past that TCP holds the peer off.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

class QIODevice;
class QTcpSocket;

namespace drav {

// The longest line taken from a peer, line end not counted.
inline constexpr qint64 kMaxPeerLineBytes = 64 * 1024;

// What the socket may buffer: one line of the longest length and its CR LF.
inline constexpr qint64 kPeerLineBufferBytes = kMaxPeerLineBytes + 2;

// What is left of a deadline, in milliseconds, between 0 and slice.
int RemainingMs(const QDeadlineTimer &deadline, int slice);

// Writes text + CR LF and waits at most writeTimeoutMs for it to leave the socket. False when the
// socket is not connected, the write fails or times out, or the peer closed meanwhile.
bool WriteSocketLine(QTcpSocket &sock, const QString &text, int writeTimeoutMs);

// Limits what the socket reads ahead to kPeerLineBufferBytes. Call before connecting. A reader of such
// a socket must take what it can before it waits for more: a full buffer is never filled further.
void CapLineBuffer(QTcpSocket &sock);

enum class LineTake {
  Taken,    // a whole line (or text up to its end mark) was taken
  Partial,  // no end yet: more has to arrive
  TooLong,  // more than kMaxPeerLineBytes without an end, or a line longer than that: the link is broken
};

// Takes one buffered line: the text up to LF, the LF and every CR before it dropped. After TooLong
// the buffer holds a cut line: the link is to be dropped.
LineTake TakeSocketLine(QIODevice &dev, QByteArray &line);

// Takes the buffered text before the first `mark` byte and the mark itself (a reply that ends with
// a mark instead of a line end). The text may span lines; it is bounded like a line.
LineTake TakeSocketTextUpTo(QIODevice &dev, char mark, QByteArray &text);

}  // namespace drav
