#pragma once
// "고용보험료": the employment-insurance page. For now its year and month.
#include "accounting/settlement_page.h"

class QComboBox;
class QDate;

namespace drav {

class SettlementInsuranceTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementInsuranceTab(QWidget *parent);

  // The year and month (two digits) of `day`.
  void setMonth(const QDate &day);

 private:
  QComboBox *cb_InsYear = nullptr;
  QComboBox *cb_InsMonth = nullptr;
};

}  // namespace drav
