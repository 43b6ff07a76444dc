#pragma once
// " 수익현황 ": the profit page. For now its period and its company choice.
#include "accounting/settlement_page.h"

class QComboBox;

namespace drav {

class SettlementProfitTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementProfitTab(QWidget *parent);

  // FillProfitCompanyCombo: the items; with more than one, item 1 chosen.
  void FillProfitCompanyCombo(const QStringList &items);

 private:
  QComboBox *cb_ProfitCom = nullptr;
};

}  // namespace drav
