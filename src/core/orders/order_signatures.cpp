/*
 * Reads an order's two signature texts from the database and, separately, turns one such text into
 * a picture, unpacking each character into six pixels.
 */
#include "core/orders/order_signatures.h"

#include "core/db/query.h"

namespace drav {

bool LoadOrderSignatures(DbConnection &db, int orderNo, QString &pickup, QString &completion) {
  // Cleared before the query, so a failed read or an absent kind leaves empty text, not the
  // caller's old one.
  pickup.clear();
  completion.clear();
  DbQuery q(db, QStringLiteral("LoadOrderSignatures"));
  if (!q.exec(QStringLiteral("SELECT f_kind, f_image FROM q_pda_sign%1 WHERE f_ord_no = ?").arg(q.dialect().noLock()),
              {orderNo}))
    return false;
  bool any = false;
  while (q.next()) {
    any = true;
    (q.str(QStringLiteral("f_kind")).trimmed() == QLatin1String("01") ? completion : pickup) =
        q.str(QStringLiteral("f_image")).trimmed();
  }
  return any;
}

namespace {

int alphabetValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'A' && u <= 'Z') return u - 'A';
  if (u >= 'a' && u <= 'z') return u - 'a' + 26;
  if (u >= '0' && u <= '9') return u - '0' + 52;
  if (u == '+') return 62;
  if (u == '/') return 63;
  return -1;
}

}  // namespace

QImage DrawSignature(const QString &stored) {
  const QString text = stored + QStringLiteral("AA");
  QImage image(kSignWidth, kSignHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  constexpr QRgb black = 0xFF000000, white = 0xFFFFFFFF;
  // Runs on across rows: row y starts at character 19 * y.
  int index = 0;
  for (int y = 0; y < kSignHeight; ++y) {
    int x = 10;
    for (int c = 0; c < 19; ++c, ++index) {
      const int v = index < text.size() ? alphabetValue(text[index]) : -1;
      // Without the v >= 0 test, -1 has every bit set and would paint six black pixels. 'B' is 1
      // (000001), so only its sixth pixel is black.
      for (int bit = 5; bit >= 0; --bit, ++x) image.setPixel(x, y, v >= 0 && (v >> bit) & 1 ? black : white);
    }
  }
  return image;
}

}  // namespace drav
