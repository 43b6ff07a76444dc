#pragma once
// "세금계산서": the tax-invoice page, shown to one company only. For now the invoice year and month.
#include "accounting/settlement_page.h"

class QComboBox;
class QDate;

namespace drav {

class SettlementTaxInvoiceTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementTaxInvoiceTab(QWidget *parent);

  // The year and month of `month`.
  void setInvoiceMonth(const QDate &month);

 private:
  QComboBox *cb_VatYear = nullptr;   // editable, 2008 to 2018 listed
  QComboBox *cb_VatMonth = nullptr;  // "01" to "12"
};

}  // namespace drav
