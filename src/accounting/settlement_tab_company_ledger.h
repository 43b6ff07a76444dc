#pragma once
// " 회사입출금현황 ": the member-company ledger page. For now its period, the work-group combo
// (FlatComboBox_Grp), the company combo of the chosen group (FlatComboBox_Com) and the company
// search edit (FlatEdit1), shown by the own company's level.
#include "accounting/logic/settlement_combos.h"
#include "accounting/settlement_page.h"

#include <optional>

class QComboBox;
class QLineEdit;

namespace drav {

class SettlementCompanyLedgerTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementCompanyLedgerTab(QWidget *parent);

  // "전체 내역" and the groups (inactive ones grey), `index` chosen; no change is reported.
  void setWorkGroups(const QList<WorkGroupItem> &groups, int index);
  // The group chosen; nullopt for "전체 내역".
  std::optional<int> chosenGroup() const;
  // "전체" and the companies (inactive grey, the own company blue), enabled, `index` chosen;
  // nullopt: "전체" alone, disabled (no group chosen, or the read failed).
  void setCompanies(const std::optional<QList<MemberCompanyItem>> &companies, int index = 0);
  // The association sees both combos and the edit, a work-group manager the company combo and the
  // edit, everyone else none of them.
  void showFilters(bool workGroup, bool company);

 signals:
  // FlatComboBox_GrpChange: another work group was chosen; the company combo is to be refilled.
  void workGroupChanged();

 private:
  QComboBox *FlatComboBox_Grp = nullptr;
  QComboBox *FlatComboBox_Com = nullptr;
  QLineEdit *FlatEdit1 = nullptr;
};

}  // namespace drav
