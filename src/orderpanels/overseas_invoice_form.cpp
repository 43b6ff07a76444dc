/*
 * Prints the commercial invoice from a header and item list fixed at construction. The constants
 * at the top divide a page into fixed heights, and the item counts derived from them drive both
 * pageCount and paintPage, so the two must keep using the same figures. Each call of paintPage
 * draws one page on its own, working out its first item from the page number, so pages can be
 * painted in any order.
 */
#include "orderpanels/overseas_invoice_form.h"

#include <QLocale>
#include <QPainter>

namespace drav {

namespace {

// All heights share the unit of the page area handed to paintPage. Changing one shifts how many
// items fit on a page, so the drawing below has to stay within it.
constexpr double kHeaderHeight = 1400;  // title and boxes, tenths of a millimetre
constexpr double kColumnsHeight = 70;
constexpr double kLine = 60;
constexpr double kSigned = 250;
constexpr double kPad = 15;

// Items on the first page and on each later one (A4 portrait, 15 mm margins: 2670 high).
constexpr int kFirstPageItems = int((2670 - kHeaderHeight - kColumnsHeight - kSigned) / kLine);
// Truncation keeps partial rows off the page: 950 / 60 gives 15 items on the first page, 2350 / 60
// gives 39 on later ones. The signature height is reserved on every page, since any page may turn
// out to be the last.
constexpr int kLaterPageItems = int((2670 - kColumnsHeight - kSigned) / kLine);

// A framed box with its caption on top and its text under it.
void box(QPainter &p, const QRectF &r, const QString &caption, const QString &text) {
  p.drawRect(r);
  p.setFont(FormFont(7));
  p.drawText(r.adjusted(kPad, kPad / 2, -kPad, 0), Qt::AlignLeft | Qt::AlignTop, caption);
  p.setFont(FormFont(9));
  p.drawText(r.adjusted(kPad, 60, -kPad, -kPad), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

// Groups thousands whatever the system locale: 1234.5 becomes "1,234.50".
QString money(double value) { return QLocale(QLocale::English).toString(value, 'f', 2); }

}  // namespace

int TfmDRAV2_Global_InvForm::pageCount() const {
  // Rounds the remainder up to whole pages: 15 items give 1 page, 16 to 54 give 2, 55 give 3. An
  // empty list still has one page.
  const int rest = int(items_.size()) - kFirstPageItems;
  return rest <= 0 ? 1 : 1 + (rest + kLaterPageItems - 1) / kLaterPageItems;
}

void TfmDRAV2_Global_InvForm::paintPage(QPainter &p, int page, const QRectF &area) const {
  p.save();
  p.setPen(QPen(Qt::black, 3));
  double y = area.top();
  const double w = area.width();
  const double half = w / 2;
  if (page == 0) {
    p.setFont(FormFont(18, true));
    p.drawText(QRectF(area.left(), y, w, 150), Qt::AlignCenter, QStringLiteral("COMMERCIAL INVOICE"));
    y += 170;
    const InvoiceHeader &h = header_;
    box(p, QRectF(area.left(), y, half, 300), QStringLiteral("Shipper / Exporter"), h.shipper);
    box(p, QRectF(area.left() + half, y, half, 150), QStringLiteral("No. & date of invoice"), h.invoiceDate);
    box(p, QRectF(area.left() + half, y + 150, half, 150), QStringLiteral("No. & date of L/C"), h.lc);
    y += 300;
    box(p, QRectF(area.left(), y, half, 300), QStringLiteral("Consignee"), h.consignee);
    box(p, QRectF(area.left() + half, y, half, 600), QStringLiteral("Remarks:"), h.remarks);
    y += 300;
    box(p, QRectF(area.left(), y, half, 300), QStringLiteral("Notify party"), h.notify);
    y += 300;
    box(p, QRectF(area.left(), y, half / 2, 150), QStringLiteral("Port of loading"), h.port);
    box(p, QRectF(area.left() + half / 2, y, half / 2, 150), QStringLiteral("Final destination"), h.finalDestination);
    y += 150;
    box(p, QRectF(area.left(), y, half / 2, 150), QStringLiteral("Carrier"), h.carrier);
    box(p, QRectF(area.left() + half / 2, y, half / 2, 150), QStringLiteral("Sailing on or about"), h.sailing);
    // The boxes end 1370 below the top; jumping to the fixed height leaves a gap of 30 and keeps
    // the row count valid.
    y = area.top() + kHeaderHeight;
  }
  // The columns: marks, description, quantity with unit, unit price, amount.
  const double widths[] = {0.22, 0.38, 0.12, 0.14, 0.14};
  const QStringList captions = {QStringLiteral("Marks and numbers of PKGS"), QStringLiteral("Description of goods"),
                                QStringLiteral("Units"), QStringLiteral("Unit-price."), QStringLiteral("Amount")};
  p.setFont(FormFont(8, true));
  double x = area.left();
  for (int c = 0; c < 5; ++c) {
    const QRectF r(x, y, w * widths[c], kColumnsHeight);
    p.drawRect(r);
    p.drawText(r.adjusted(kPad, 0, -kPad, 0), Qt::AlignCenter, captions[c]);
    x += r.width();
  }
  y += kColumnsHeight;
  // Page 2, for example, starts at item 15 + 39 = 54.
  const int first = page == 0 ? 0 : kFirstPageItems + (page - 1) * kLaterPageItems;
  const int count = page == 0 ? kFirstPageItems : kLaterPageItems;
  p.setFont(FormFont(9));
  for (int i = first; i < std::min<int>(first + count, items_.size()); ++i) {
    const ShipmentItem &it = items_[i];
    const QStringList cells = {it.pkNum, it.desc, it.qtyUnit(), money(it.unitPrice), money(it.amount)};
    x = area.left();
    for (int c = 0; c < 5; ++c) {
      const QRectF r(x, y, w * widths[c], kLine);
      // A single line per cell keeps each item within the one row the page counts assume.
      p.drawText(r.adjusted(kPad, 0, -kPad, 0),
                 (c >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine, cells[c]);
      x += r.width();
    }
    y += kLine;
  }
  if (page == pageCount() - 1) {
    y += 80;
    p.setFont(FormFont(9));
    p.drawText(QRectF(area.left() + half, y, half, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Signed By"));
    p.drawLine(QPointF(area.left() + half + 250, y + 60), QPointF(area.right(), y + 60));
  }
  p.restore();
}

}  // namespace drav
