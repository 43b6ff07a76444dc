/*
 * Builds the insurance page's year and month choice. The year list stays empty until setMonth
 * fills it around a given day, while the twelve months are fixed from the start.
 */
#include "accounting/settlement_tab_insurance.h"

#include "ui/widget_build.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace drav {

SettlementInsuranceTab::SettlementInsuranceTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_Insurance"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  cb_InsYear = ui::make<QComboBox>("cb_InsYear", this);
  cb_InsYear->setEditable(true);
  cb_InsYear->setMinimumContentsLength(5);
  row->addWidget(cb_InsYear);
  row->addWidget(new QLabel(QStringLiteral("년"), this));
  cb_InsMonth = ui::make<QComboBox>("cb_InsMonth", this);
  // Padded to two digits, so month 3 is listed as "03".
  for (int m = 1; m <= 12; ++m) cb_InsMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  row->addWidget(cb_InsMonth);
  row->addWidget(new QLabel(QStringLiteral("월"), this));
  row->addStretch(1);
  lay->addLayout(row);
  lay->addStretch(1);
}

void SettlementInsuranceTab::setMonth(const QDate &day) {
  cb_InsYear->clear();
  // Five years back to one year ahead: a day in 2024 lists 2019 to 2025, seven entries.
  for (int y = day.year() - 5; y <= day.year() + 1; ++y) cb_InsYear->addItem(QString::number(y));
  cb_InsYear->setCurrentText(QString::number(day.year()));
  // Months count from 1 and rows from 0, so March is row 2.
  cb_InsMonth->setCurrentIndex(day.month() - 1);
}

}  // namespace drav
