#pragma once
// " 기사매출현황 ": the driver sales page. For now its period.
#include "accounting/settlement_page.h"

namespace drav {

class SettlementDriverSalesTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementDriverSalesTab(QWidget *parent);
};

}  // namespace drav
