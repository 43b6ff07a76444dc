#pragma once
// Frames of the request/reply protocol. A frame is a 56-byte header of fourteen 32-bit
// little-endian integers and a body of up to five parts, header and body each scrambled from its
// own start with the sending direction's header and body key. A connection may begin with two
// web-like request texts (the preamble) before the frames.
#include "core/kw/kw_cipher.h"
#include "core/kw/tr_protocol_settings.h"

#include <QByteArray>

#include <array>

namespace drav {

inline constexpr int kTRHeaderSize = 56;
inline constexpr int kTRPartCount = 5;
inline constexpr int kTRHelloEchoBytes = 10;  // what the client echoes of the server's hello body
inline constexpr int kTRSequenceStep = 13;

enum TRFrameType : qint32 {
  kTRFrameHello = 100100,
  kTRFrameRequest = 100200,  // a request; the server's reply carries the same type
  kTRFramePush = 100300,     // a real-time push of the server
};

struct TRHeader {
  qint32 Random = 0;
  qint32 FrameType = 0;
  qint32 TRCode = 0;
  qint32 ReplyCode = 0;
  qint32 Slot = -1;
  qint32 BodyLength = 0;
  std::array<qint32, kTRPartCount> PartLength{};
  qint32 Reserved = 0;
  qint32 Sequence = 0;
  qint32 CheckWord = 0;
};

QByteArray PackTRHeader(const TRHeader &h);
TRHeader UnpackTRHeader(const char *bytes);  // kTRHeaderSize bytes

// A direction's header and body keys: its key times each factor, modulo 65536.
struct TRKeys {
  quint16 Header = 0;
  quint16 Body = 0;
};
TRKeys TRDirectionKeys(qint32 key, const TRProtocolValues &values);

// Header and body scrambled, one block ready to send.
QByteArray BuildTRFrame(const TRHeader &header, const QByteArray &body, const TRKeys &keys,
                        const TkwScrambler &scrambler);

// The first text the client sends with the preamble on (252 bytes) and the second, sent once the
// server's answer has come.
QByteArray TRPreambleFirst();
QByteArray TRPreambleSecond();

// One received frame, unscrambled.
struct TRFrame {
  TRHeader header;
  QByteArray body;
};

// The receive side of one connection: bytes go in as they arrive, whole frames come out. The header
// is unscrambled and judged as soon as its 56 bytes are there, before its body.
class TRFrameReader {
 public:
  enum class Verdict {
    NeedMore,    // no whole frame buffered
    Frame,       // one frame taken
    WrongCheck,  // the header's check word is not the server's: the link must close
    BadFrame,    // the header announces a body above the limit, or part lengths outside it
  };

  void configure(const TRKeys &serverKeys, const TkwScrambler &scrambler, qint32 checkServer, qint32 maxBodyBytes);
  void append(const QByteArray &bytes);
  Verdict next(TRFrame &out);
  // Drops a pending header and the buffered bytes.
  void reset();
  bool headerPending() const { return pending_; }
  qsizetype buffered() const { return data_.size() - offset_; }

 private:
  TRKeys keys_;
  TkwScrambler scrambler_;
  qint32 checkServer_ = 0;
  qint32 maxBody_ = 0;
  QByteArray data_;
  qsizetype offset_ = 0;
  bool pending_ = false;
  TRHeader header_;
};

}  // namespace drav
