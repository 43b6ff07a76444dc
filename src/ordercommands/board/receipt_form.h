#pragma once
// The delivery receipt form (TU_PR_QRY01Frm, "미리보기"): one A4 page with the receipt twice,
// "회사용" above and "라이더용" below; the receiver's signature only in the company copy.
#include "ordercommands/logic/board/receipts.h"
#include "ui/print/print_form.h"

#include <QImage>

namespace drav {

class TU_PR_QRY01Frm : public PrintForm {
 public:
  // seal: the supplier's seal picture, stretched to its box (null: the box stays empty).
  TU_PR_QRY01Frm(ReceiptPrint receipt, QImage seal) : receipt_(std::move(receipt)), seal_(std::move(seal)) {}
  QString title() const override { return QStringLiteral("영수증"); }
  QMarginsF marginsMm() const override { return {20, 10, 20, 10}; }
  void paintPage(QPainter &painter, int page, const QRectF &area) const override;
  const ReceiptPrint &receipt() const { return receipt_; }

 private:
  // One copy in the rectangle; the signature only when `signature` is set.
  void paintCopy(QPainter &painter, const QRectF &box, const QString &label, bool signature) const;

  ReceiptPrint receipt_;
  QImage seal_;
};

}  // namespace drav
