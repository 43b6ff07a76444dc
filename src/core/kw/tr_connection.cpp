/*
 * Runs the request/reply protocol over one socket, driven by socket events and a timer. After the
 * connect, an optional text preamble and the server's hello come first; only then does the base
 * class report the connection and may requests leave. Incoming bytes go through the frame reader
 * to handleFrame, which finds the waiting query by the slot number in the header. Queries and
 * connection point at each other through the slot list, so each side clears the link when it goes.
 * Event handlers may destroy the connection, so code that goes on after one checks a QPointer
 * first.
 */
#include "core/kw/tr_connection.h"

#include "core/text/cp949.h"

#include <QPointer>
#include <QRandomGenerator>

#include <new>

namespace drav {

// --- TTRQueryList ---

TTRQueryList::TTRQueryList() { SetItemSize(int(sizeof(Item))); }

TTRQueryList::~TTRQueryList() { ReleaseAll(); }

// Writes each item's own position into it once; Add and Delete leave it alone. Items hold only
// plain values, so nothing has to be destroyed when blocks go.
void TTRQueryList::DoItemsChange(int Op, int From, int To) {
  if (Op == 1)
    for (int i = From; i <= To; ++i) new (Slot(i)) Item{false, i, nullptr, false};
  TkwList::DoItemsChange(Op, From, To);
}

void *TTRQueryList::Add() {
  if (Count() == Capacity()) Grow();
  // Count tells how many items are in use, not where the last one is, so the search covers the
  // whole capacity. With slots 0 to 2 taken and 1 given back, the next query gets 1.
  for (int i = 0; i < Capacity(); ++i) {
    Item *it = At(i);
    if (it->InUse) continue;
    it->InUse = true;
    BumpCount(1);
    return it;
  }
  return nullptr;  // not reached: a list with Count below Capacity has a free item
}

void TTRQueryList::Delete(int Slot) {
  Item *it = At(Slot);
  // A second release of the same slot must not lower the count again.
  if (!it || !it->InUse) return;
  it->InUse = false;
  it->Query = nullptr;
  it->Active = false;
  BumpCount(-1);
}

// --- TkwTRConnection ---

TkwTRConnection::TkwTRConnection(QObject *Owner) : TkwCustomClientSocket(Owner) {
  handshakeTimer_.setSingleShot(true);
  connect(&handshakeTimer_, &QTimer::timeout, this, &TkwTRConnection::onHandshakeTimeout);
  SetProtocol(TRProtocolInstallation());
}

TkwTRConnection::~TkwTRConnection() {
  // Used slots may have gaps, hence Capacity and not Count. Clearing connection_ keeps a query
  // that lives longer from releasing its slot on a destroyed connection.
  for (int i = 0; i < slots_.Capacity(); ++i) {
    TTRQueryList::Item *it = slots_.At(i);
    if (!it->InUse || !it->Query) continue;
    it->Query->connection_ = nullptr;
    it->Query->Slot = -1;
  }
}

// This and the setters below hold still during a link, because DoConnect has already given the
// reader its key and check word.
void TkwTRConnection::SetLikeWeb(bool Value) {
  if (!Active()) likeWeb_ = Value;
}
void TkwTRConnection::SetKeyServer(qint32 Value) {
  if (!Active()) values_.KeyServer = Value;
}
void TkwTRConnection::SetKeyClient(qint32 Value) {
  if (!Active()) values_.KeyClient = Value;
}
void TkwTRConnection::SetCheckServer(qint32 Value) {
  if (!Active()) values_.CheckServer = Value;
}
void TkwTRConnection::SetCheckClient(qint32 Value) {
  if (!Active()) values_.CheckClient = Value;
}

void TkwTRConnection::SetProtocol(const TRProtocolSettings &Settings) {
  if (Active()) return;
  configured_ = Settings.configured;
  values_ = Settings.values;
  maxBodyBytes_ = Settings.maxBodyBytes;
  SetConnectTimeoutMs(Settings.connectTimeoutMs);
}

int TkwTRConnection::Connect() {
  if (!configured_ && !IsOpen()) return TkwSocketCode::NotConfigured;
  return TkwCustomClientSocket::Connect();
}

// Clearing helloDone_ makes SendQuery drop whatever is requested until the next hello exchange.
void TkwTRConnection::Close() {
  handshakeTimer_.stop();
  helloDone_ = false;
  preamble_.clear();
  reader_.reset();
  TkwCustomClientSocket::Close();
  readyAllQueries();
}

qint32 TkwTRConnection::AllocSlot(TkwTRQuery *Query, bool Active) {
  auto *it = static_cast<TTRQueryList::Item *>(slots_.Add());
  it->Query = Query;
  it->Active = Active;
  return it->Slot;
}

void TkwTRConnection::ReleaseSlot(qint32 Slot) { slots_.Delete(Slot); }

// An inactive query keeps its slot, but handleFrame drops the replies to it.
void TkwTRConnection::SetSlotActive(qint32 Slot, bool Active) {
  if (TTRQueryList::Item *it = slots_.At(Slot); it && it->InUse) it->Active = Active;
}

// The body is either raw (the hello answer, with no part lengths set) or the parts one after
// another: parts of 3, 0 and 5 bytes give those lengths and a body length of 8. The sequence
// number is used first and then advanced for the next frame.
void TkwTRConnection::sendFrame(qint32 type, qint32 trCode, qint32 slot, const QList<QByteArray> &parts,
                                const QByteArray &raw) {
  TRHeader h;
  h.Random = qint32(QRandomGenerator::global()->bounded(100, 10000));
  h.FrameType = type;
  h.TRCode = trCode;
  h.ReplyCode = 0;
  h.Slot = slot;
  QByteArray body = raw;
  for (int p = 0; p < parts.size() && p < kTRPartCount; ++p) {
    h.PartLength[size_t(p)] = qint32(parts.at(p).size());
    body += parts.at(p);
  }
  h.BodyLength = qint32(body.size());
  h.Sequence = sequence_;
  h.CheckWord = values_.CheckClient;
  sequence_ += kTRSequenceStep;
  Send(BuildTRFrame(h, body, TRDirectionKeys(values_.KeyClient, values_), values_.Scrambler));
}

void TkwTRConnection::SendQuery(qint32 Slot, qint32 TRCode, const QString &Text, const QString &Params,
                                const QString &List) {
  const QPointer<TkwTRConnection> self(this);
  if (OnRequest) OnRequest(this);
  // Before the hello exchange the server still reads the preamble or waits for the hello answer:
  // a request sent then would break the stream, so it is not sent (as on a closed connection).
  if (!self || !helloDone_ || !Active()) return;
  // Converted before the lengths are taken, since part lengths count bytes and a Hangul character
  // has two in this code page.
  sendFrame(kTRFrameRequest, TRCode, Slot, {ToCp949(Text), ToCp949(Params), ToCp949(List)});
}

// The base class's DoConnect is left out here on purpose of order: handleFrame calls it once the
// hello has been answered. Bytes and state of an earlier link are dropped first, and the phase is
// set before anything is sent.
void TkwTRConnection::DoConnect() {
  reader_.reset();
  reader_.configure(TRDirectionKeys(values_.KeyServer, values_), values_.Scrambler, values_.CheckServer, maxBodyBytes_);
  preamble_.clear();
  helloDone_ = false;
  // The server's hello must come within the same bound as the connect.
  handshakeTimer_.start(ConnectTimeoutMs());
  if (likeWeb_) {
    phase_ = Phase::PreambleWait;
    Send(TRPreambleFirst());
  } else {
    phase_ = Phase::Frames;
  }
  // OnConnect waits for the hello exchange.
}

// Frees the queries without calling OnRead; their request code and texts stay as they were.
void TkwTRConnection::readyAllQueries() {
  for (int i = 0; i < slots_.Capacity(); ++i) {
    TTRQueryList::Item *it = slots_.At(i);
    if (it->InUse && it->Active && it->Query) it->Query->Ready = true;
  }
}

void TkwTRConnection::DoDisconnect(int Code) {
  // Cleared before the event, so that its handler finds the queries free and may even destroy
  // the connection.
  handshakeTimer_.stop();
  reader_.reset();
  preamble_.clear();
  helloDone_ = false;
  readyAllQueries();
  // Comes last, since this object may no longer exist when it returns.
  TkwCustomClientSocket::DoDisconnect(Code);
}

void TkwTRConnection::onHandshakeTimeout() {
  if (Active() && !helloDone_) CloseWithCode(TkwSocketCode::TimedOut);
}

void TkwTRConnection::DoRead() {
  const QPointer<TkwTRConnection> self(this);
  const QByteArray bytes = Read(BufferedCount());
  if (phase_ == Phase::PreambleWait) {
    // The server's answer to the first text: everything up to a pause that ends with an empty
    // line is dropped, then the second text goes and frames follow.
    preamble_ += bytes;
    // The body limit also bounds the preamble, so a server that never sends the empty line cannot
    // make the buffer grow without end.
    if (preamble_.size() > maxBodyBytes_) {
      CloseWithCode(TkwSocketCode::BadFrame);
      return;
    }
    if (!preamble_.endsWith("\r\n\r\n")) return;
    preamble_.clear();
    phase_ = Phase::Frames;
    Send(TRPreambleSecond());
    return;
  }
  reader_.append(bytes);
  // One read may bring part of a frame or several; the loop hands out complete frames until the
  // reader needs more bytes.
  for (;;) {
    TRFrame frame;
    switch (reader_.next(frame)) {
      case TRFrameReader::Verdict::NeedMore: return;
      case TRFrameReader::Verdict::WrongCheck:
        // Not our server: the link ends at once and quietly; nothing stays waiting on it.
        Close();
        return;
      case TRFrameReader::Verdict::BadFrame: CloseWithCode(TkwSocketCode::BadFrame); return;
      case TRFrameReader::Verdict::Frame:
        // The order matters: self is tested before Active(), which must not be called on a
        // destroyed connection.
        if (!handleFrame(frame) || !self || !Active()) return;
        break;
    }
  }
}

// Part positions count bytes in ABuffer from 1, not characters of the decoded text. Part lengths
// 3, 0, 5 give ATRParams start 4 and length 0, and ATRList1 start 4 and length 5. pos has four
// entries, so kTRPartCount must not exceed 5.
TkwTRReply TkwTRConnection::replyOf(const TRFrame &frame) const {
  const TRHeader &h = frame.header;
  TkwTRReply r;
  r.ATRCode = h.TRCode;
  r.AReply = h.ReplyCode;
  r.ABuffer = frame.body;
  r.ATRText = FromCp949(frame.body.left(h.PartLength[0]));
  TkwTRPos *pos[] = {&r.ATRParams, &r.ATRList1, &r.ATRList2, &r.AList3};
  int start = h.PartLength[0] + 1;
  for (int p = 1; p < kTRPartCount; ++p) {
    pos[p - 1]->Start = start;
    pos[p - 1]->Length = h.PartLength[size_t(p)];
    start += h.PartLength[size_t(p)];
  }
  return r;
}

bool TkwTRConnection::handleFrame(const TRFrame &frame) {
  const QPointer<TkwTRConnection> self(this);
  const TRHeader &h = frame.header;
  switch (h.FrameType) {
    case kTRFrameHello: {
      // A hello with another code is ignored and the timer runs on, so the link ends at the
      // time-out unless the right one follows.
      if (h.TRCode != values_.HandshakeCode) return true;
      // The server's number sets the start of our own sequence, so this must precede the answer.
      sequence_ = h.Sequence + kTRSequenceStep;
      sendFrame(kTRFrameHello, values_.HandshakeCode, -1, {}, frame.body.left(kTRHelloEchoBytes));
      if (!self || !Active()) return false;
      handshakeTimer_.stop();
      // Set before the event, so that a request made in the OnConnect handler is already sent.
      helloDone_ = true;
      TkwCustomClientSocket::DoConnect();
      return bool(self);
    }
    case kTRFrameRequest: {
      // Fires for each frame of this type, even when no query takes the reply.
      if (OnReply) OnReply(this);
      if (!self) return false;
      const TkwTRReply reply = replyOf(frame);
      if (h.Slot >= 0) {
        TTRQueryList::Item *it = slots_.At(h.Slot);
        // A reply to a slot without an active query is dropped and the link goes on.
        if (!it || !it->InUse || !it->Active || !it->Query) return true;
        TkwTRQuery *q = it->Query;
        // The query is freed and emptied before OnRead, so the handler can fill in the next
        // request and send it at once; clearing afterwards would wipe that request. The handler
        // may also destroy q, so it is not touched again.
        q->Ready = true;
        q->TRCode = 0;
        q->TRText.clear();
        q->TRParams.clear();
        q->TRList.clear();
        if (q->OnRead) q->OnRead(q, reply);
      } else if (h.Slot == -1) {
        if (OnQuery) OnQuery(this, reply);
      }
      return bool(self);
    }
    case kTRFramePush: {
      const TkwTRReply r = replyOf(frame);
      if (OnReal) OnReal(this, r.ATRCode, r.AReply, r.ATRText, r.ATRParams);
      return bool(self);
    }
    default: return true;
  }
}

// --- TkwTRQuery ---

TkwTRQuery::TkwTRQuery(QObject *Owner) : QObject(Owner) {}

TkwTRQuery::~TkwTRQuery() {
  // connection_ is null when the connection went first, so no slot is released then.
  if (connection_ && Slot >= 0) connection_->ReleaseSlot(Slot);
}

void TkwTRQuery::SetActive(bool Value) {
  // Without a connection active_ stays as it was, so a query is switched on after SetConnection.
  if (Value == active_ || !connection_) return;
  connection_->SetSlotActive(Slot, Value);
  Ready = true;
  active_ = Value;
}

void TkwTRQuery::SetConnection(TkwTRConnection *Value) {
  if (Value == connection_) return;
  if (connection_ && Slot >= 0) connection_->ReleaseSlot(Slot);
  connection_ = Value;
  // The new slot takes over active_, so an active query stays active when it changes its
  // connection.
  Slot = Value ? Value->AllocSlot(this, active_) : -1;
}

void TkwTRQuery::Request() {
  if (!connection_ || (!SerialRequest && !Ready)) return;
  // Cleared before the send, so an OnRequest handler already sees the reply as outstanding.
  Ready = false;
  connection_->SendQuery(Slot, TRCode, TRText, TRParams, TRList);
}

}  // namespace drav
