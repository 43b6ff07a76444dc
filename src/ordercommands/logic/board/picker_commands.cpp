/*
 * Withdraws orders shared with pickers on the open-order platform, stops their automatic
 * surcharge, and opens the picker dispatch and bad-picker windows. The withdrawing commands take a
 * snapshot of the focused row, ask the operator, check for a platform record and call the
 * platform; the picker cancel then also changes the order's status through the engine before its
 * history row is written. Stopping the surcharge goes to the engine without a platform call of its
 * own.
 */
#include "ordercommands/logic/board/picker_commands.h"

#include "core/openers/driver_control.h"
#include "core/orders/order_history.h"
#include "core/orders/partner_records.h"
#include "core/system/run_time_libraries.h"
#include "ordercommands/logic/board/board_command_registry.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "ordercommands/logic/status/order_status_engine.h"
#include "platform/open_order.h"

namespace drav {

namespace {

const QString kRule = QStringLiteral("\r\r---------------------------------------------------------\r\r");

// A caller can supply its own TOpenOrder; the registered menu items pass none and so work with the
// one from OpenOrderLib.
TOpenOrder &linkOf(const PickerEnv &link) { return link.openOrder ? *link.openOrder : OpenOrderLib(); }

// Whether the order has a platform record (GetKmcOrderState answers 9 when it has none).
bool onPlatform(const CommandEnv &env, int orderNo) {
  // The call needs both output arguments, but only its answer counts here. Without a connection
  // the order is taken as not on the platform.
  QString id;
  bool pickedUp = false;
  return env.db && GetKmcOrderState(*env.db, orderNo, id, pickedUp) != 9;
}

struct Row {
  int orderNo = 0;
  int kind = 0;
  QString status;
  QString lastTime;
};

// Copies the fields before any question is asked, so a command works with one reading of the order
// throughout. Without rows orderNo stays 0, which the commands refuse.
Row rowOf(const CommandSubject &s) {
  Row r;
  if (s.rows.isEmpty()) return r;
  const BoardRecord &b = FocusedRecordOf(s.rows, s.focusedOrder);
  r.orderNo = b.value(0).toInt();
  r.kind = b.value(31).toInt();
  r.status = b.value(kBoardFieldStatus).toString().trimmed().left(2);
  r.lastTime = b.value(17).toString();
  return r;
}

// f_status is the status the row showed when the command began, not the one it leads to: an order
// read as "05" is recorded with "05" even after the engine has changed it.
TOrderHistory platformHistory(const CommandSubject &s, const Row &r, const QString &state, const QString &text) {
  TOrderHistory h = UserHistory(s, r.orderNo);
  h.f_etc = state;
  h.f_memo = text;
  h.f_status = r.status;
  return h;
}

// Runs one status command on the snapshot from rowOf. saved may stay null when the result code is
// enough. link reaches the engine as given, null included; only linkOf replaces a null with the
// library's object.
int runEngine(const CommandEnv &env, const CommandSubject &s, const Row &r, int command, TOpenOrder *link,
              bool *saved = nullptr) {
  StatusChangeEnv engine = BoardStatusEnv(env, s);
  engine.openOrder = link;
  StatusChange change;
  change.command = command;
  change.tableKind = r.kind;
  change.orderNo = r.orderNo;
  change.lastTime = r.lastTime;
  // Together with the snapshot's stamp this keeps the engine from changing an order that was
  // altered after it was read.
  change.checkLastTime = true;
  change.checkBalance = true;
  // The commands have put their own question by now, or found none necessary, so the engine must
  // not ask a second time.
  change.skipConfirm = true;
  const int result = ChangeOrderStatus(engine, change, saved);
  // Cleared whatever the result, since the board's timed refresh waits as long as the flag is set.
  if (env.boardBusy) *env.boardBusy = false;  // the engine leaves it set
  return result;
}

class PickerCommand : public FocusedOrderCommand {
 public:
  // The click is passed in as a function, so one class serves several items; each appears in both
  // the main and the state menu.
  PickerCommand(BoardMenuItem item, std::function<CommandOutcome(const CommandEnv &, const CommandSubject &)> run)
      : FocusedOrderCommand(std::move(item), {BoardMenu::Main, BoardMenu::Status}), run_(std::move(run)) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override { return run_(env, subject); }

 private:
  std::function<CommandOutcome(const CommandEnv &, const CommandSubject &)> run_;
};

}  // namespace

// Takes the order off the platform and leaves its own status alone: the engine is not called, and
// the outcome asks for no re-read.
CommandOutcome nmOpenOrdCancelClick(const CommandEnv &env, const CommandSubject &s, const PickerEnv &link) {
  const Row r = rowOf(s);
  if (r.orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  if (!AskYesCancel(env, QStringLiteral("오픈오더 연동만 취소됩니다. 진행하시겠습니까?")))
    return {CommandOutcome::Declined, {}, false, false};
  // Checked after the question, so the record is looked up right before the platform call; an
  // order without one is refused without a notice.
  if (!onPlatform(env, r.orderNo)) return {CommandOutcome::Refused, {}, false, false};
  // -400 is the platform's refusal. It returns before the history row is written, so the history
  // does not claim a cancel that was turned down.
  if (linkOf(link).OrderCancel(r.orderNo) == -400) {
    const QString text =
        QStringLiteral("취소할 수 없는 오더 입니다.") + kRule + QStringLiteral(" 필히 취소확인을 꼭 하세요");
    Tell(env, text);
    return {CommandOutcome::Refused, text, false, false};
  }
  AddOrderHistory(*env.db, platformHistory(s, r, QStringLiteral("연동취소"),
                                           QStringLiteral("오픈오더 연동취소 [상황실 수동조작]")));
  return {CommandOutcome::Done, {}, false, false};
}

// withFee selects the question, the platform call, the notice and the history text: true uses
// OrderCancel, false OrderAbort. Either way the engine then sets the order back to not dispatched.
CommandOutcome PickerCancelClick(const CommandEnv &env, const CommandSubject &s, const PickerEnv &link, bool withFee) {
  const Row r = rowOf(s);
  if (r.orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  const QString question =
      withFee ? QStringLiteral("픽커 기사님께 수수료를 지급하고 오더를 취소합니다. 진행하시겠습니까?")
              : QStringLiteral("픽커 기사님께 수수료를 지급하지 않고 오더를 취소합니다. 진행하시겠습니까?");
  if (!AskYesCancel(env, question)) return {CommandOutcome::Declined, {}, false, false};
  if (!onPlatform(env, r.orderNo)) return {CommandOutcome::Refused, {}, false, false};
  TOpenOrder &platform = linkOf(link);
  // The platform is asked before the engine, so a refusal ends here with the order's own status
  // untouched.
  if ((withFee ? platform.OrderCancel(r.orderNo) : platform.OrderAbort(r.orderNo)) == -400) {
    const QString text = (withFee ? QStringLiteral("강제취소를 할 수 없는 오더 입니다.")
                                  : QStringLiteral("강제종료를 할 수 없는 오더 입니다.")) +
                         kRule + QStringLiteral(" 관리자에게 문의해 주세요");
    Tell(env, text);
    return {CommandOutcome::Refused, text, false, false};
  }
  // Filled in beforehand but stored only after the engine has saved the change.
  const TOrderHistory h = withFee ? platformHistory(s, r, QStringLiteral("강제취소"),
                                                    QStringLiteral("오픈오더 강제취소(수수료지급) [상황실 수동조작]"))
                                  : platformHistory(s, r, QStringLiteral("강제종료"),
                                                    QStringLiteral("오픈오더 강제종료 [상황실 수동조작]"));
  // Starts as false, so a path on which the engine does not report a save counts as not saved.
  bool saved = false;
  const int result = runEngine(env, s, r, kStatusNotDispatched, link.openOrder, &saved);
  // The command's row records a change the engine made; a refused or failed change, or an order
  // changed meanwhile, leaves the order as it was and writes nothing.
  if (result != kStatusSaved || !saved) return {CommandOutcome::Failed, {}, false, false};
  AddOrderHistory(*env.db, h);
  return {CommandOutcome::Done, {}, true, false};
}

CommandOutcome nmOpenOrdAutoUpCancelClick(const CommandEnv &env, const CommandSubject &s, const PickerEnv &link) {
  const Row r = rowOf(s);
  if (r.orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  // The record is checked first: an order that is not on the platform skips the question and goes
  // straight to the engine, whereas the cancel commands refuse such an order.
  if (onPlatform(env, r.orderNo) &&
      !AskYesCancel(env, QStringLiteral("픽커공유 중인 오더입니다. 계속 진행하시겠습니까?")))
    return {CommandOutcome::Declined, {}, false, false};
  // No saved flag is needed, as no history row is written here; the result code alone decides the
  // outcome and the re-read.
  const int result = runEngine(env, s, r, kStatusStopAutoUp, link.openOrder);
  return {result == kStatusSaved ? CommandOutcome::Done : CommandOutcome::Failed, {}, result == kStatusSaved, false};
}

// Tag -1 means that these items carry no status tag: the lambda fixes what each one does. The
// empty PickerEnv it passes makes linkOf fall back to the library's object.
void RegisterPickerCommands(BoardCommandRegistry &registry) {
  registry.add(std::make_unique<PickerCommand>(
      BoardMenuItem{kItemOpenOrderCancel, QStringLiteral("오픈오더 연동취소"), false, -1,
                    QStringLiteral("nmOpenOrdCancel_1")},
      [](const CommandEnv &env, const CommandSubject &s) { return nmOpenOrdCancelClick(env, s, {}); }));
  registry.add(std::make_unique<PickerCommand>(
      BoardMenuItem{kItemPickerCancelFee, QStringLiteral("픽커오더취소(수수료지급)"), false, -1,
                    QStringLiteral("nmOpenOrdCancelMoney_1")},
      [](const CommandEnv &env, const CommandSubject &s) { return PickerCancelClick(env, s, {}, true); }));
  registry.add(std::make_unique<PickerCommand>(
      BoardMenuItem{kItemPickerCancel, QStringLiteral("픽커오더취소(수수료미지급)"), false, -1,
                    QStringLiteral("nmOpenOrdAbort_1")},
      [](const CommandEnv &env, const CommandSubject &s) { return PickerCancelClick(env, s, {}, false); }));
  registry.add(std::make_unique<PickerCommand>(
      BoardMenuItem{kItemAutoUpStop, QStringLiteral("픽커공유(자동업차징)중단"), false, -1,
                    QStringLiteral("nmOpenOrdAutoUpCancel_1")},
      [](const CommandEnv &env, const CommandSubject &s) { return nmOpenOrdAutoUpCancelClick(env, s, {}); }));
  registry.add(
      std::make_unique<PickerCommand>(BoardMenuItem{QStringLiteral("M_N_Per_Picker"), QStringLiteral("픽커직권배차"),
                                                    false, -1, QStringLiteral("M_N_Per_Picker1")},
                                      [](const CommandEnv &env, const CommandSubject &s) {
                                        // The order number is passed on as found. Done says only
                                        // that the window was asked for, and no re-read follows
                                        // from it.
                                        OpenPickerDispatch(env.owner, FocusedOrderNo(s));
                                        return CommandOutcome{CommandOutcome::Done, {}, false, false};
                                      }));
  // The bad-picker register needs no order.
  class BadPickers : public BoardCommand {
   public:
    BoardMenuItem item() const override { return {QStringLiteral("N19"), QStringLiteral("불량픽커기사 등록")}; }
    QList<BoardMenu> menus() const override { return {BoardMenu::Main}; }
    // Stays enabled on an empty board, because run does not look at the subject.
    bool enabledFor(const CommandSubject &) const override { return true; }
    CommandOutcome run(const CommandEnv &env, const CommandSubject &) override {
      OpenBadDriverRegister(env.owner);
      return {CommandOutcome::Done, {}, false, false};
    }
  };
  registry.add(std::make_unique<BadPickers>());
}

}  // namespace drav
