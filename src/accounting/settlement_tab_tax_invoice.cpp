/*
 * Builds the tax-invoice page's year and month choice. Both lists are fixed when the page is
 * built, and the owner sets the shown month through setInvoiceMonth.
 */
#include "accounting/settlement_tab_tax_invoice.h"

#include "ui/widget_build.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace drav {

SettlementTaxInvoiceTab::SettlementTaxInvoiceTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_TaxInvoice"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  cb_VatYear = ui::make<QComboBox>("cb_VatYear", this);
  cb_VatYear->setEditable(true);
  for (int y = 2008; y <= 2018; ++y) cb_VatYear->addItem(QString::number(y));
  cb_VatYear->setMinimumContentsLength(5);
  row->addWidget(cb_VatYear);
  row->addWidget(new QLabel(QStringLiteral("년"), this));
  cb_VatMonth = ui::make<QComboBox>("cb_VatMonth", this);
  for (int m = 1; m <= 12; ++m) cb_VatMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  row->addWidget(cb_VatMonth);
  row->addWidget(new QLabel(QStringLiteral("월"), this));
  row->addStretch(1);
  lay->addLayout(row);
  lay->addStretch(1);
}

void SettlementTaxInvoiceTab::setInvoiceMonth(const QDate &month) {
  // Written as text and not looked up in the list, because the year may lie beyond the listed
  // ones: 2024 appears in the edit although no row holds it.
  cb_VatYear->setEditText(QString::number(month.year()));
  // Row 0 is January, so month 12 is row 11.
  cb_VatMonth->setCurrentIndex(month.month() - 1);
}

}  // namespace drav
