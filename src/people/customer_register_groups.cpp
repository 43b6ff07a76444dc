// The customer register's side of the group manager's data: after a customer is saved, when it
// manages its group, its data go to the group's other members.
#include "core/db/tables/customer_tables.h"
#include "core/ui/prompt.h"
#include "people/customer_record_panel.h"
#include "people/customer_register_window.h"
#include "people/logic/group_manager_copy.h"

namespace drav {

void Tfrm_DRAV2_Customer::copyToGroupMembers() {
  using C = QCustomer;
  const int groupCd = record_.value(kCustomerPart, C::f_group_cd).toInt();
  if (groupCd <= 0) return;
  const QString comNo = record_.text(kCustomerPart, C::f_com_no).trimmed();
  const QString comsNo = record_.text(kCustomerPart, C::f_coms_no).trimmed();
  const int custNo = record_.value(kCustomerPart, C::f_cust_no).toInt();
  const int level = record_.value(kCustomerPart, C::f_group_level).toInt();
  const int groupsCd = record_.value(kCustomerPart, C::f_groups_cd).toInt();
  const CopyCaptions captions = recordPanel->copyCaptions();
  auto saved = std::make_shared<RecordEditor>(record_);
  auto group = std::make_shared<ManagedGroup>();
  auto manages = std::make_shared<bool>(false);
  jobs_.run(
      [=](DbConnection &db) {
        *manages = FindManagedGroup(db, comNo, comsNo, custNo, groupCd, level, groupsCd, *group);
      },
      [=, this] {
        if (!*manages) return;
        // Cancel keeps the selected data of the members; the common data are written either way.
        const bool selected = AskYesCancel(kBulkCopyQuestion, QString(), this);
        jobs_.run([=](DbConnection &db) { CopyManagerToMembers(db, *group, *saved, captions, selected); }, [] {});
      });
}

}  // namespace drav
