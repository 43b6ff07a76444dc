/*
 * Turns request/reply messages into scrambled byte blocks and cuts a received byte stream back
 * into frames. A sender derives its keys with TRDirectionKeys, fills a header and calls
 * BuildTRFrame. The receiver configures a TRFrameReader with the peer's keys, appends bytes as
 * they arrive and calls next until it stops returning Frame. Between calls the reader holds the
 * buffer, a read offset and possibly a header still waiting for its body.
 */
#include "core/kw/tr_frames.h"

#include <QtEndian>

namespace drav {

namespace {
constexpr int kFieldCount = kTRHeaderSize / 4;

// The order here is the wire order, and UnpackTRHeader reads by the same indexes, so a change must
// be made in both. CheckWord is field 13 and so lands at byte 52.
std::array<qint32, kFieldCount> fieldsOf(const TRHeader &h) {
  return {h.Random,        h.FrameType,     h.TRCode,        h.ReplyCode,     h.Slot,     h.BodyLength, h.PartLength[0],
          h.PartLength[1], h.PartLength[2], h.PartLength[3], h.PartLength[4], h.Reserved, h.Sequence,   h.CheckWord};
}
}  // namespace

QByteArray PackTRHeader(const TRHeader &h) {
  QByteArray out(kTRHeaderSize, '\0');
  const auto fields = fieldsOf(h);
  for (int i = 0; i < kFieldCount; ++i) qToLittleEndian<qint32>(fields[size_t(i)], out.data() + 4 * i);
  return out;
}

TRHeader UnpackTRHeader(const char *bytes) {
  auto at = [bytes](int i) { return qFromLittleEndian<qint32>(bytes + 4 * i); };
  TRHeader h;
  h.Random = at(0);
  h.FrameType = at(1);
  h.TRCode = at(2);
  h.ReplyCode = at(3);
  h.Slot = at(4);
  h.BodyLength = at(5);
  for (int p = 0; p < kTRPartCount; ++p) h.PartLength[size_t(p)] = at(6 + p);
  h.Reserved = at(11);
  h.Sequence = at(12);
  h.CheckWord = at(13);
  return h;
}

TRKeys TRDirectionKeys(qint32 key, const TRProtocolValues &values) {
  // With the key cut to 16 bits the product fits in 32 bits, and the cast keeps its low 16. Key
  // 70000 becomes 4464; a factor of 20 gives 89280, stored as 23744.
  const quint32 k = quint32(key) & 0xFFFF;
  return {quint16(k * values.HeaderFactor), quint16(k * values.BodyFactor)};
}

QByteArray BuildTRFrame(const TRHeader &header, const QByteArray &body, const TRKeys &keys,
                        const TkwScrambler &scrambler) {
  // The header is packed as given, so the caller must already have set BodyLength to the body's
  // size; the reader finds the next frame by it.
  QByteArray head = PackTRHeader(header);
  QByteArray tail = body;
  ScrambleBuf(head, keys.Header, scrambler);
  ScrambleBuf(tail, keys.Body, scrambler);
  return head + tail;
}

QByteArray TRPreambleFirst() {
  return QByteArrayLiteral(
      "GET / HTTP/1.1\r\n"
      "Accept: text/html, application/xhtml+xml, */*\r\n"
      "Accept-Language: ko-KR\r\n"
      "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko\r\n"
      "Accept-Encoding: gzip, deflate\r\n"
      "Host: localhost\r\n"
      "DNT: 1\r\n"
      "Connection: Keep-Alive\r\n"
      "\r\n");
}

QByteArray TRPreambleSecond() {
  return QByteArrayLiteral(
      "POST /books/search.asp HTTP/1.1\r\n"
      "Accept: image/gif, image/xxbitmap, image/jpeg, image/pjpeg,application/xshockwaveflash, "
      "application/vnd.msexcel,application/vnd.mspowerpoint, application/msword, */*\r\n"
      "Referer: http://www.example.com/books/default.asp\r\n"
      "Accept-Language: en-gb,en-us;q=0.5\r\n"
      "Accept-Encoding: gzip, deflate\r\n"
      "User-Agent: Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1)\r\n"
      "Host: www.example.com\r\n"
      "\r\n");
}

void TRFrameReader::configure(const TRKeys &serverKeys, const TkwScrambler &scrambler, qint32 checkServer,
                              qint32 maxBodyBytes) {
  keys_ = serverKeys;
  scrambler_ = scrambler;
  checkServer_ = checkServer;
  maxBody_ = maxBodyBytes;
}

void TRFrameReader::append(const QByteArray &bytes) {
  // Consumed bytes are dropped once they fill about half the buffer, which saves moving the rest
  // at each append. Of 300 bytes, an offset of 200 moves the last 100 to the front; an offset of
  // 100 moves nothing.
  if (offset_ > 0 && offset_ >= data_.size() / 2) {
    data_.remove(0, offset_);
    offset_ = 0;
  }
  data_.append(bytes);
}

void TRFrameReader::reset() {
  data_.clear();
  offset_ = 0;
  pending_ = false;
}

TRFrameReader::Verdict TRFrameReader::next(TRFrame &out) {
  // The offset is already past a pending header, so a later call goes straight to the body instead
  // of unscrambling body bytes as a header.
  if (!pending_) {
    if (buffered() < kTRHeaderSize) return Verdict::NeedMore;
    QByteArray head = data_.mid(offset_, kTRHeaderSize);
    offset_ += kTRHeaderSize;
    UnscrambleBuf(head, keys_.Header, scrambler_);
    header_ = UnpackTRHeader(head.constData());
    if (header_.CheckWord != checkServer_) {
      reset();
      return Verdict::WrongCheck;
    }
    // A length beyond the limit would have the link buffer without end; parts that do not fit
    // the body would hand receivers positions outside it.
    qint64 parts = 0;
    bool partsFit = true;
    // The sum is 64 bits wide because five large 32-bit lengths could overflow a 32-bit one.
    for (qint32 len : header_.PartLength) {
      if (len < 0) partsFit = false;
      parts += len;
    }
    // Parts may fill less than the body: with BodyLength 100, parts of 40 and 50 pass, 60 and 50
    // do not.
    if (header_.BodyLength < 0 || header_.BodyLength > maxBody_ || !partsFit || parts > header_.BodyLength) {
      reset();
      return Verdict::BadFrame;
    }
    pending_ = true;
  }
  // A BodyLength of 0 passes at once and gives a frame with an empty body. Until the body is
  // complete, out stays untouched.
  if (buffered() < header_.BodyLength) return Verdict::NeedMore;
  out.header = header_;
  out.body = data_.mid(offset_, header_.BodyLength);
  offset_ += header_.BodyLength;
  UnscrambleBuf(out.body, keys_.Body, scrambler_);
  pending_ = false;
  return Verdict::Frame;
}

}  // namespace drav
