#pragma once
// Direct dispatch ("직권배차") of board orders dropped on a driver (ConfirmDispatch): the dragged
// order alone, or, when it carries the tick, every ticked order of the board in one step. The
// driver list of the main window calls it for a drop, and so do the driver boards of the dispatch
// subsystem for a drop on their drivers.
#include "ordercommands/logic/board/board_command.h"

#include <QHash>
#include <QVariant>

namespace drav {

class TMsgSender;

// What a board row shows at once after its order became a direct wait for the driver (column index
// -> value): no dispatch and pick-up time, status "00", the change stamp, the driver's work group,
// company and branch, no reservation, waiting code "00"; and by the columns' codes 진행상태
// "직권대기", 기사명, no 배차/픽업/완료 time, 운행점 (the driver's company and branch names), 직권배차
// (his ID) and Drv.No. (his number). The next refresh reads the row from the database again.
QHash<int, QVariant> DirectWaitRowValues(const BoardColumnLayout &layout, const TDriver_Info &driver,
                                         const QString &stamp);

// Asks and dispatches the dropped orders to the driver (the first, or the only one, with every
// driver check; the other ticked orders without), each through DirectDispatch with the own
// company's limits, reports every order dispatched through drop.dispatched, and tells how it went.
// The forced-dispatch right (f_x5) of the user is needed, as for the board's menu item.
CommandOutcome ConfirmDispatch(const CommandEnv &env, const CommandSubject &subject, const BoardDrop &drop,
                               TMsgSender &sms);

}  // namespace drav
