#pragma once
// Messages to the focused order's driver: the pick-up confirmation notice "픽업확인 공지" (M_N_402)
// and the driver-message panel "메시지 전송" (M_N_403).
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// The notice "이동바랍니다" with the own company's notice text (f_sms_txt) to the order's driver,
// or its direct-wait driver when it has none, after the operator's Yes; "메시지를 전송받을 기사가
// 없습니다." without either driver.
CommandOutcome M_N_402Click(const CommandEnv &env, const CommandSubject &subject);
// The driver-message panel for the order's driver (nothing without the panel).
CommandOutcome M_N_403Click(const CommandEnv &env, const CommandSubject &subject);

class PickupNoticeCommand : public FocusedOrderCommand {
 public:
  PickupNoticeCommand() : FocusedOrderCommand({QStringLiteral("M_N_402"), QStringLiteral("픽업확인 공지")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_402Click(env, subject);
  }
};

class DriverMessageCommand : public FocusedOrderCommand {
 public:
  DriverMessageCommand() : FocusedOrderCommand({QStringLiteral("M_N_403"), QStringLiteral("메시지 전송")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_403Click(env, subject);
  }
};

}  // namespace drav
