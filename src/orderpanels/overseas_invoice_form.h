#pragma once
// The commercial invoice of an overseas shipment (TfmDRAV2_Global_InvForm): the header boxes of
// shipper, consignee, dates, carrier and remarks, then one line per item, "Signed By" at the end.
#include "orderpanels/logic/overseas_shipment.h"
#include "ui/print/print_form.h"

namespace drav {

struct InvoiceHeader {
  QString shipper, consignee, notify;  // lines separated by '\n'
  QString invoiceDate, lc, remarks, port, finalDestination, carrier, sailing;
};

class TfmDRAV2_Global_InvForm : public PrintForm {
 public:
  TfmDRAV2_Global_InvForm(InvoiceHeader header, QVector<ShipmentItem> items)
      : header_(std::move(header)), items_(std::move(items)) {}
  QString title() const override { return QStringLiteral("COMMERCIAL INVOICE"); }
  QMarginsF marginsMm() const override { return {15, 15, 15, 15}; }
  int pageCount() const override;
  void paintPage(QPainter &painter, int page, const QRectF &area) const override;

 private:
  InvoiceHeader header_;
  QVector<ShipmentItem> items_;
};

}  // namespace drav
