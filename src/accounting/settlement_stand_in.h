#pragma once
// The settlement window's place until settlement is built: the company it works for and the work
// groups of its member-company ledger, taken over again each time the launcher finds it open
// (RefreshOnReopen), as the settlement window does.
#include "core/db/connection.h"
#include "core/openers/accounting.h"
#include "ui/stand_in_window.h"

class QComboBox;

namespace drav {

class Tfrm_DRAV2_Account : public StandInWindow {
  Q_OBJECT
 public:
  Tfrm_DRAV2_Account(QWidget *owner, DbConnection &db, const SettlementCompany &company);

  // Takes over the company now selected in the main window and refills the work-group list.
  void RefreshOnReopen(const SettlementCompany &company);
  const SettlementCompany &company() const { return company_; }

  QLabel *lbl_Company = nullptr;      // the company's label and telephone
  QComboBox *cb_WorkGroup = nullptr;  // the work groups, the company's own selected

 private:
  void LoadWorkGroups();

  DbConnection &db_;
  SettlementCompany company_;
};

}  // namespace drav
