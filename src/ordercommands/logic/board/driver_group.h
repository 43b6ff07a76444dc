#pragma once
// "기사 그룹 변경" (M_N_104): the driver group the order is offered to, by the submenu's items
// "기사그룹자동찾기" (Tag 11: the group of the order's route), "일반" (0) and "A그룹" to "J그룹"
// (1 to 10) (N8Click).
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// The group an item stands for: the route's group (GetDriverGroup of the start and arrival dong
// codes, "00" without one) for Tag 11, else the Tag as two digits.
QString DriverGroupOfItem(DbConnection &db, int tag, const QString &startDong, const QString &arrivalDong);

// Sets the focused order's f_drv_group with a new change stamp, guarded by the stamp the menu read,
// together with its history row (old name "->" new name " [상황실 수동조작]", "기사그룹변경"). Error
// 13 when it was not stored. The row is not read again: the next refresh shows the group.
CommandOutcome N8Click(const CommandEnv &env, const CommandSubject &subject, int tag);

class DriverGroupItem : public FocusedOrderCommand {
 public:
  explicit DriverGroupItem(int tag);
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return N8Click(env, subject, tag_);
  }

 private:
  int tag_;
};

}  // namespace drav
