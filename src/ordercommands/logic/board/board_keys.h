#pragma once
// The order board's keys: each key the board handles runs one of its commands on the focused
// order, after that order was read again, so that a state changed meanwhile decides. F6 marks the
// order's memo ("M /" in front), only for the orders of one configured intake company.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

class Settings;

// The ids a key runs that are not board commands: the main window carries them out.
inline const QString kKeyNewOrder = QStringLiteral("AdvGlassButton2");   // "신규접수"
inline const QString kKeyWaitingBoard = QStringLiteral("FlatButton19");  // " 대기오더 현황(F8)"

// The settings of the keys: the intake company (company number) whose orders F6 marks
// ([Board] MemoMarkCompany; none shipped: F6 keeps its default handling).
struct BoardKeySettings {
  QString memoMarkCompany;
  static BoardKeySettings fromSettings(const Settings &settings);
};
BoardKeySettings &BoardKeys();
void LoadBoardKeySettings(const Settings &settings);

// Whether the board handles the key (Qt key code) at all: only those keys read the focused order.
bool IsBoardKey(int key);

// The command a key runs on the focused order as re-read (its status and intake company), or ""
// for the key's default handling: Space and F4 a new order, F2 the drivers nearby, F3 the driver's
// position of a dispatched order ("01", "02", "03", "06"), F5 the direct/SMS dispatch of an order
// still to dispatch ("00", "05", "06"), F6 the memo mark for the configured company, F8 the
// waiting-order board, F10 the data pass.
QString BoardKeyCommand(int key, const QString &status, const QString &intakeCompany, const BoardKeySettings &settings);

// The memo mark of the focused order: "M /" put in front of its memo unless the memo begins with it
// (an empty memo becomes "M /"), in the table of the row's kind, the change stamped. A database
// error ends it silently.
CommandOutcome ToggleOrderMemoMark(const CommandEnv &env, const CommandSubject &subject);

class OrderMemoMarkCommand : public FocusedOrderCommand {
 public:
  OrderMemoMarkCommand()
      : FocusedOrderCommand({QStringLiteral("ToggleOrderMemoMark"), QStringLiteral("오더메모 표시")}, {}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return ToggleOrderMemoMark(env, subject);
  }
};

}  // namespace drav
