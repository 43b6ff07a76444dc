/*
 * Builds the fixed-width code page 949 message for a card approval or cancellation, cuts the reply
 * into fields and masks either one for a trace. Building, cutting and masking share the width
 * table, so one changed width moves every later field in all three. The caller makes the
 * transaction key first and hands it to the builder. Nothing is kept between calls.
 */
#include "partners/card/smartro_message.h"

#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

#include <cmath>

namespace drav {

namespace {

// A text in code page 949 cut to the width (never in the middle of a character) and padded with blanks.
QByteArray field(const QString &text, int width) {
  QByteArray b = ToCp949(TruncateMbcs(text, width));
  // One byte too many would push every later field out of place, so the width is enforced again on
  // the converted bytes.
  if (b.size() > width) b.truncate(width);
  return b.leftJustified(width, ' ');
}

QByteArray blanks(int width) { return QByteArray(width, ' '); }

QByteArray digits12(int value) { return QByteArray::number(value).rightJustified(12, '0'); }

// The byte offset of field k (1 to 40), after the 4-byte length.
int offsetOf(int k) {
  int at = 4;
  for (int i = 0; i < k - 1; ++i) at += kSmartroWidths[size_t(i)];
  return at;
}

}  // namespace

QString SmartroTransactionKey(const QDateTime &now, const QString &comNo, const QString &userNo) {
  return now.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + comNo.left(4).leftJustified(4, QLatin1Char(' ')) +
         userNo.trimmed().leftJustified(9, QLatin1Char('0'), true);
}

// For 1000, 1000 / 1.1 is 909.09, rounded to 909, which leaves 91. nearbyint follows the current
// rounding mode; the default sends ties to even.
int SmartroVat(int amount) { return amount - int(std::nearbyint(amount / 1.1)); }

QByteArray BuildSmartroRequest(const CardRequest &r, const QDateTime &now, const QString &tranKey) {
  const bool cancel = r.cancel == 1;
  const bool verified = !r.verification.trimmed().isEmpty();
  std::array<QByteArray, kSmartroFields> f;
  for (int i = 0; i < kSmartroFields; ++i) f[size_t(i)] = blanks(kSmartroWidths[size_t(i)]);
  // Fields count from 1. The value replaces the blanks without a width check, so it must already
  // have exactly the field's width.
  auto set = [&f](int k, const QByteArray &value) { f[size_t(k - 1)] = value; };
  set(1, cancel ? "6400" : "6200");
  set(2, "0000");
  set(5, field(r.merchantId.left(10), 10));
  set(7, field(now.toString(QStringLiteral("yyyyMMddhhmmss")), 14));
  set(8, field(tranKey, 30));
  set(10, field(QStringLiteral("1"), 48));
  set(11, "02");
  if (!cancel) {
    // The track: number "=" year month and at most 13 characters of verification text.
    set(12, field(r.cardNo + QLatin1Char('=') + r.expiryYear + r.expiryMonth + r.verification.left(13), 40));
  }
  set(13, "00");
  set(14, "410");
  set(15, digits12(r.amount));
  if (!cancel) {
    set(16, "000000000000");
    set(17, digits12(SmartroVat(r.amount)));
  } else {
    set(25, field(r.terminalId.trimmed(), 30));
  }
  set(26, verified ? "1" : " ");
  set(32, "POS");
  QByteArray body;
  body.reserve(kSmartroRequestBytes);
  for (const QByteArray &b : f) body += b;
  QByteArray out = QByteArray::number(body.size()).rightJustified(4, '0') + body;
  // The copies that held the track go with the fields.
  for (QByteArray &b : f) b.fill('\0');
  body.fill('\0');
  return out;
}

QStringList CutSmartroReply(const QByteArray &reply) {
  QStringList out;
  out.reserve(kSmartroFields + 2);
  // Cuts bytes before decoding, because offsets count bytes and a Korean character takes two of
  // them.
  auto piece = [&reply](int at, int width) { return at >= reply.size() ? QString() : FromCp949(reply.mid(at, width)); };
  out << piece(0, 4);
  for (int k = 1; k <= kSmartroFields; ++k) out << piece(offsetOf(k), kSmartroWidths[size_t(k - 1)]);
  out << piece(offsetOf(kSmartroFields) + kSmartroWidths.back(), 1000);
  return out;
}

QString MaskCardNumber(const QString &cardNo) {
  const QString n = cardNo.trimmed();
  if (n.isEmpty()) return {};
  // "1234567890123456" becomes "1234-****-****-3456"; with fewer than 13 digits the last group is
  // short of digits or empty.
  return n.left(4) + QStringLiteral("-****-****-") + n.mid(12, 4);
}

QString SmartroTraceText(const QByteArray &raw) {
  // The merchant key (field 5) shows only its last four characters.
  QByteArray message = raw;
  const int keyAt = offsetOf(5), keyWidth = kSmartroWidths[4];
  if (message.size() >= keyAt + keyWidth) {
    const QByteArray key = message.mid(keyAt, keyWidth).trimmed();
    const QByteArray shown = QByteArray(qMax(0, int(key.size()) - 4), '*') + key.right(4);
    message.replace(keyAt, keyWidth, shown.leftJustified(keyWidth, ' '));
  }
  const int at = offsetOf(12), width = kSmartroWidths[11];
  // A message that ends inside the track is cut at byte 252, where the track starts, so no
  // unmasked part is shown.
  if (message.size() < at + width) return FromCp949(message.left(at));
  const QByteArray track = message.mid(at, width);
  // Expiry and verification text stand after the "=" and are dropped with it.
  const int eq = track.indexOf('=');
  const QString masked = MaskCardNumber(QString::fromLatin1(eq < 0 ? track.trimmed() : track.left(eq)));
  return FromCp949(message.left(at)) + masked.leftJustified(width, QLatin1Char(' ')) +
         FromCp949(message.mid(at + width));
}

}  // namespace drav
