/*
 * Paints a receipt page as two copies of the same data, one above the other, with a dashed cut
 * line between them. paintPage splits the area and calls paintCopy for each half. paintCopy works
 * down from the top and chains its tables through block(), which returns the bottom edge where the
 * next one starts. Row heights are fixed, so the tables do not shrink in a small area, while the
 * footer is placed from the bottom edge.
 */
#include "ordercommands/board/receipt_form.h"

#include <QPainter>

namespace drav {

namespace {

constexpr double kRow = 65;     // a table row, tenths of a millimetre
constexpr double kSide = 70;    // the vertical block label
constexpr double kLabel = 170;  // a row's label
constexpr double kPad = 12;

// A text in a cell, with the cell's border.
void cell(QPainter &p, const QRectF &r, const QString &text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  p.drawRect(r);
  // Single-line mode turns line breaks in the value into spaces, so the text does not wrap into
  // the row below.
  p.drawText(r.adjusted(kPad, 0, -kPad, 0), int(align) | Qt::TextSingleLine, text);
}

// A block: its vertical name at the left, then rows of a label and a value.
double block(QPainter &p, double x, double y, double width, const QString &name,
             const QList<std::pair<QString, QString>> &rows,
             Qt::Alignment valueAlign = Qt::AlignLeft | Qt::AlignVCenter) {
  // The number of rows sets the height: four rows give 4 * 65 = 260, and the name column at the
  // left spans all of it.
  const double height = kRow * rows.size();
  p.drawRect(QRectF(x, y, kSide, height));
  QString stacked;
  // Puts each character on a line of its own and skips spaces, so "요 금" becomes two lines with no
  // gap between them.
  for (const QChar c : name)
    if (!c.isSpace()) stacked += (stacked.isEmpty() ? QString() : QStringLiteral("\n")) + c;
  p.drawText(QRectF(x, y, kSide, height), Qt::AlignCenter, stacked);
  for (int i = 0; i < rows.size(); ++i) {
    const double top = y + kRow * i;
    cell(p, QRectF(x + kSide, top, kLabel, kRow), rows[i].first, Qt::AlignCenter);
    cell(p, QRectF(x + kSide + kLabel, top, width - kSide - kLabel, kRow), rows[i].second, valueAlign);
  }
  return y + height;
}

}  // namespace

void TU_PR_QRY01Frm::paintPage(QPainter &painter, int, const QRectF &area) const {
  // Takes 60 off for the gap and halves the rest. An area 2760 high gives copies of 1350, with the
  // cut line at 1380 and the second copy starting at 1410.
  const double half = (area.height() - 60) / 2;
  paintCopy(painter, QRectF(area.left(), area.top(), area.width(), half), QStringLiteral("회사용"), true);
  // The cut line between the copies.
  painter.save();
  painter.setPen(QPen(Qt::gray, 3, Qt::DashLine));
  painter.drawLine(QPointF(area.left(), area.top() + half + 30), QPointF(area.right(), area.top() + half + 30));
  painter.restore();
  paintCopy(painter, QRectF(area.left(), area.top() + half + 60, area.width(), half), QStringLiteral("라이더용"),
            false);
}

// Draws one copy inside box and restores the painter at the end, so its pen and fonts do not carry
// over to the next drawing. The signature flag decides only about the picture; the labelled box
// for it is drawn on both copies.
void TU_PR_QRY01Frm::paintCopy(QPainter &p, const QRectF &box, const QString &label, bool signature) const {
  const ReceiptPrint &r = receipt_;
  p.save();
  p.setPen(QPen(Qt::black, 3));
  p.setFont(FormFont(9));
  p.drawText(QRectF(box.left(), box.top(), 400, 60), Qt::AlignLeft | Qt::AlignVCenter, label);
  p.setFont(FormFont(20, true));
  p.drawText(QRectF(box.left(), box.top(), box.width(), 130), Qt::AlignCenter, QStringLiteral("영   수   증"));
  p.setFont(FormFont(10));
  double y = box.top() + 140;
  p.drawText(QRectF(box.left(), y, box.width() / 2, 60), Qt::AlignLeft | Qt::AlignVCenter, r.dateLine);
  p.drawText(QRectF(box.left() + box.width() / 2, y, box.width() / 2, 60), Qt::AlignRight | Qt::AlignVCenter,
             r.todayLine);
  y += 70;

  p.setFont(FormFont(9));
  const double gap = 30;
  // Two equal columns with the gap between them: a box 1900 wide gives 935 each, and the right
  // column starts 965 from the left edge.
  const double leftWidth = (box.width() - gap) / 2;
  const double rightX = box.left() + leftWidth + gap;
  // Left: start, arrival, supplier (with the seal beside its rows).
  double left = block(p, box.left(), y, leftWidth, QStringLiteral("출 발 지"),
                      {{QStringLiteral("회 사  명"), r.sCustNm},
                       {QStringLiteral("성       명"), r.sNm},
                       {QStringLiteral("전화번호"), r.sTel},
                       {QStringLiteral("주      소"), r.sAddNm}});
  left = block(p, box.left(), left, leftWidth, QStringLiteral("도 착 지"),
               {{QStringLiteral("회 사  명"), r.eCustNm},
                {QStringLiteral("성       명"), r.eNm},
                {QStringLiteral("전화번호"), r.eTel},
                {QStringLiteral("주      소"), r.eAddNm}});
  // The square is as high as the supplier's three rows, 3 * 65 = 195, and its width is taken off
  // that block. A change in the number of supplier rows needs this factor changed too.
  const double sealSize = kRow * 3;
  const double supplierTop = left;
  left = block(p, box.left(), left, leftWidth - sealSize, QStringLiteral("공 급 자"),
               {{QStringLiteral("사업자번호"), r.bssNo},
                {QStringLiteral("회   사   명"), r.comNm},
                {QStringLiteral("대 표 자 명"), r.boss}});
  const QRectF sealBox(box.left() + leftWidth - sealSize, supplierTop, sealSize, sealSize);
  p.drawRect(sealBox);
  // The image is stretched to the square less a margin of 6 on each side; without a seal the empty
  // box remains.
  if (!seal_.isNull()) p.drawImage(sealBox.adjusted(6, 6, -6, -6), seal_);

  // Right: fees with the driver, the delivery, the receiver's signature.
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  // The amounts are taken by position, so they have to hold at least six entries in the order of
  // these labels.
  double rightY = block(p, rightX, y, leftWidth, QStringLiteral("요 금"),
                        {{QStringLiteral("기본요금"), r.amounts[0]},
                         {QStringLiteral("할증요금"), r.amounts[1]},
                         {QStringLiteral("왕복요금"), r.amounts[2]},
                         {QStringLiteral("탁송요금"), r.amounts[3]},
                         {QStringLiteral("추가요금"), r.amounts[4]},
                         {QStringLiteral("합     계"), r.amounts[5]}},
                        right);
  rightY = block(p, rightX, rightY, leftWidth, QStringLiteral("배 송"),
                 {{QStringLiteral("기 사 명"), r.drvNm},
                  {QStringLiteral("신고가격"), QString()},
                  {QStringLiteral("배송방법"), r.type},
                  {QStringLiteral("배송수단"), r.car},
                  {QStringLiteral("배송부피"), r.box},
                  {QStringLiteral("지불방법"), r.pay}});
  (void)rightY;

  // The receiver's signature under the supplier, its picture 105 by 105 in a 25 mm square.
  const double signTop = left + 30;
  const QRectF signLabel(box.left(), signTop, kSide + kLabel, 250);
  cell(p, signLabel, QStringLiteral("인수인 서명"), Qt::AlignCenter);
  const QRectF signBox(signLabel.right(), signTop, leftWidth - signLabel.width(), 250);
  p.drawRect(signBox);
  if (signature && !r.signature.isNull()) {
    const QRectF picture(signBox.left() + 20, signBox.top(), 250, 250);
    p.drawImage(picture, r.signature);
  }

  // The footer.
  p.setFont(FormFont(10, true));
  // Measured from the bottom, so it stays clear of the signature box when the copy is at least
  // 1205 + 80 = 1285 high.
  const double footer = box.bottom() - 80;
  p.drawText(QRectF(box.left(), footer, box.width(), 70), Qt::AlignCenter,
             QStringLiteral("대한민국 1등 서비스   ") + r.comNm + QStringLiteral("   ") + r.phoneLine);
  p.restore();
}

}  // namespace drav
