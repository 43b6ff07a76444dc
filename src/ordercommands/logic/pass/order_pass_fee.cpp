/*
 * Looks up, checks and stores the base fee of a route, and does the address and geometry work for
 * the fee-chart pictures. ReadPassBaseFee fills a PassBaseFee that SavePassBaseFee later needs:
 * its column and noRow decide which statement is run, and a successful save updates it in place.
 * The chart functions keep no state; ApplyZoom yields the limits that DraggedEdge takes for each
 * axis.
 */
#include "ordercommands/logic/pass/order_pass_fee.h"

#include "core/db/query.h"
#include "core/settings.h"

#include <QUrl>

#include <cmath>

namespace drav {

FeeChartSettings FeeChartSettings::fromSettings(const Settings &s) {
  FeeChartSettings f;
  f.baseUrl = s.text(QStringLiteral("OrderPass/FeeChartUrl")).trimmed();
  // The closing slash makes the prefix test in IsFeeChartAddress end at a folder boundary: a base
  // path of "/chart/" does not match "/charts/a.png".
  if (!f.baseUrl.isEmpty() && !f.baseUrl.endsWith(QLatin1Char('/'))) f.baseUrl += QLatin1Char('/');
  f.timeoutMs = qMax(100, s.number(QStringLiteral("OrderPass/FeeChartTimeoutMs"), f.timeoutMs));
  f.maxBytes = qMax(1024, s.number(QStringLiteral("OrderPass/FeeChartMaxBytes"), static_cast<int>(f.maxBytes)));
  return f;
}

PassBaseFee ReadPassBaseFee(DbConnection &feeDb, const FeeTableImageSource &images, const QString &fromCode,
                            const QString &toCode, const QString &car, const QString &carCode) {
  PassBaseFee b;
  // A non-blank first address asks GetStdFee2 for the pictures too.
  QString p0 = QStringLiteral("xxx"), p1, p2;
  const int fee = GetStdFee2(feeDb, QStringLiteral("0000"), QStringLiteral("000"), fromCode, toCode, car, carCode,
                             QStringLiteral("00"), b.column, p0, p1, p2, images);
  b.fee = qMax(0, fee);
  // A negative result means there is no row, which is not the same as a stored fee of 0: both show
  // 0, but the first makes a save insert and the second makes it update.
  b.noRow = fee < 0;
  b.pictures = {p0, p1, p2};
  return b;
}

bool MayEditPassBaseFee(int ownRole, const QString &roleName) {
  return ownRole == 0 || ownRole == 1 || roleName.trimmed() == QStringLiteral("슈퍼관리자");
}

QString PassFeeDigits(const QString &text) {
  QString t = text;
  t.remove(QLatin1Char(',')).remove(QLatin1Char(' ')).remove(QChar(0x3000));
  bool ok = false;
  // "12,000" gives "12000" and "007" gives "7"; "12.5", an empty text and a number too large for
  // 64 bits give "0". A minus sign survives, so callers test the range themselves.
  const qlonglong n = t.toLongLong(&ok);
  return ok ? QString::number(n) : QStringLiteral("0");
}

bool SavePassBaseFee(DbConnection &db, PassBaseFee &base, const QString &typed, const QString &fromCode,
                     const QString &toCode, const QString &fromPlace, const QString &toPlace) {
  // A number beyond the int range, such as 3000000000, converts to 0 and is refused by the next
  // test.
  const int fee = PassFeeDigits(typed).toInt();
  if (fee <= 0 || fee == base.fee || base.column.isEmpty()) return false;
  // The column name is StdFee2Column's (grade and vehicle class), never typed text.
  DbQuery q(db, QStringLiteral("Order Pass Fee Update "));
  const bool ok =
      base.noRow
          ? q.exec(QStringLiteral("INSERT INTO q_std_fee_2 (f_grp_no, f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to,"
                                  " f_add_from_1, f_add_to_1, f_add_from_2, f_add_to_2, %1)"
                                  " VALUES (0, '0000', '000', ?, ?, '', '', ?, ?, ?)")
                       .arg(base.column),
                   {fromCode, toCode, fromPlace, toPlace, fee})
          : q.exec(QStringLiteral("UPDATE q_std_fee_2 SET %1 = ? WHERE f_grp_no = 0 AND f_com_no = '0000'"
                                  " AND f_coms_no = '000' AND f_add_cd_from = ? AND f_add_cd_to = ?")
                       .arg(base.column),
                   {fee, fromCode, toCode});
  if (!ok) return false;
  // Changed only after the statement succeeded. With noRow cleared, the next save updates the new
  // row instead of inserting a second one.
  base.fee = fee;
  base.noRow = false;
  return true;
}

QVector<FeeChartButton> FeeChartButtons(const std::array<QString, 3> &addresses) {
  QVector<FeeChartButton> buttons;
  for (const QString &a : addresses) {
    if (a.trimmed().isEmpty()) continue;
    // Counts the buttons made so far, not the address's place: with a blank second address, the
    // third becomes button "2" at 58.
    const int n = static_cast<int>(buttons.size());
    buttons << FeeChartButton{QString::number(n + 1), 2 + 56 * n, a.trimmed()};
  }
  return buttons;
}

QString FeeChartCaption(const QString &title) {
  return title.isEmpty() ? QStringLiteral("오더패스 요금표") : QStringLiteral("오더패스 요금표 - ") + title;
}

bool IsFeeChartAddress(const QString &address, const QString &baseUrl) {
  const QUrl url(address), base(baseUrl);
  if (!url.isValid() || !base.isValid() || base.host().isEmpty()) return false;
  // Scheme, host and port must all agree with the base. A port written out in one address and left
  // out in the other does not match, because port() gives -1 for a missing one.
  return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         url.scheme() == base.scheme() && url.host() == base.host() && url.port() == base.port() &&
         url.path().startsWith(base.path());
}

FeeChartView ApplyZoom(FeeChartZoom zoom, const QSize &picture, const QSize &area) {
  FeeChartView v;
  switch (zoom) {
    // Returns before the drag values are set, so drag stays false and limits stays an invalid
    // QSize.
    case FeeChartZoom::Fit: v.image = area; return v;
    case FeeChartZoom::Full: v.image = picture; break;
    case FeeChartZoom::Seventy: v.image = QSize(qRound(picture.width() * 0.7), qRound(picture.height() * 0.7)); break;
    case FeeChartZoom::Half: v.image = QSize(picture.width() / 2, picture.height() / 2); break;
  }
  v.drag = true;
  v.limits = QSize(area.width() - v.image.width(), area.height() - v.image.height());
  return v;
}

std::optional<int> DraggedEdge(int edge, int mouse, int pressed, int limit) {
  const int moved = edge + mouse - pressed;
  // With edge -100, pressed 300, mouse 250 and limit -400 the edge moves to -150. An image no
  // larger than the area has a limit of 0 or more, so no position passes and it stays put.
  if (moved > limit && moved < 0) return moved;
  return std::nullopt;
}

}  // namespace drav
