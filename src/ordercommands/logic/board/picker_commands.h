#pragma once
// The partner platform's picker commands on the focused order: withdraw it from the platform only
// ("오픈오더 연동취소"), cancel it there with or without the picker's fee and take it back to
// "미배차" ("픽커오더취소(수수료지급)", "픽커오더취소(수수료미지급)"), stop the automatic up-charge
// ("픽커공유(자동업차징)중단"), force-dispatch it to a picker ("픽커직권배차") and the bad-picker
// register ("불량픽커기사 등록"). The platform is asked first; only when it does not refuse are the
// order and its history changed.
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/board/popup_rules.h"

namespace drav {

class TOpenOrder;

// The platform link the commands call (the program's OpenOrderLib when none).
struct PickerEnv {
  TOpenOrder *openOrder = nullptr;
};

// Withdraws the order from the platform after the operator's yes; the history row "연동취소" when
// the platform took it. The order's own state stays.
CommandOutcome nmOpenOrdCancelClick(const CommandEnv &env, const CommandSubject &subject, const PickerEnv &link);
// Cancels the order on the platform (withFee: OrderCancel, else OrderAbort), then takes it back to
// "미배차" through the status engine; the history row "강제취소" / "강제종료" with the status the
// board showed, only when the engine changed the order.
CommandOutcome PickerCancelClick(const CommandEnv &env, const CommandSubject &subject, const PickerEnv &link,
                                 bool withFee);
// Stops the automatic up-charge through the status engine, asking first when the order is on the
// platform.
CommandOutcome nmOpenOrdAutoUpCancelClick(const CommandEnv &env, const CommandSubject &subject, const PickerEnv &link);

// Adds the six commands.
void RegisterPickerCommands(class BoardCommandRegistry &registry);

}  // namespace drav
