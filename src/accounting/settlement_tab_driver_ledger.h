#pragma once
// " 기사별 입출금 현황 ": the driver ledger page. For now its period and the driver settlement groups
// ("정산그룹").
#include "accounting/settlement_page.h"

class QComboBox;

namespace drav {

class SettlementDriverLedgerTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementDriverLedgerTab(QWidget *parent);

  // The settlement groups ("전체" first): enabled with "전체" chosen when there are two or more.
  void setSettleGroups(const QStringList &items);

 private:
  QComboBox *cb_DrvAccGrp = nullptr;  // "정산그룹"
};

}  // namespace drav
