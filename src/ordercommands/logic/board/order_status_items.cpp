/*
 * Turns a click on a state item of the board's menus into a call of the status engine. Each item
 * carries a tag; M_N_001Click checks the focused row, maps the tag to a command, lets
 * ChangeOrderStatus do the work and translates its answer into an outcome. The settings live in
 * one shared object that LoadOrderStatusSettings fills and BoardStatusEnv reads at each run, so a
 * run before loading works with the defaults.
 */
#include "ordercommands/logic/board/order_status_items.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/partner_records.h"
#include "core/settings.h"
#include "core/ui/prompt.h"
#include "ordercommands/logic/board/board_command_registry.h"
#include "ordercommands/logic/board/return_messages.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/radio_dispatch.h"

namespace drav {

namespace {

const QString kInsungLinked = QStringLiteral("선택하신 오더는 인성과 연동된 오더입니다.\r\r");

// A column the record lacks gives an invalid QVariant, which reads as 0 or as empty text, so an
// empty focused record needs no separate check by callers that accept those values.
QVariant field(const QSqlRecord &r, const char *name) {
  const int i = r.indexOf(QLatin1String(name));
  return i < 0 ? QVariant() : r.value(i);
}

// The prefix and the field name form the key, e.g. "Board/PickupStart1" + "Phone" reads
// "Board/PickupStart1Phone". The dong code and the phone are trimmed; the other texts keep their
// blanks.
RelayStartBlock readBlock(const Settings &s, const QString &prefix) {
  RelayStartBlock b;
  b.address = s.text(prefix + QStringLiteral("Address"));
  b.dongCode = s.text(prefix + QStringLiteral("DongCode")).trimmed();
  b.driverLabel = s.text(prefix + QStringLiteral("DriverLabel"));
  b.customer = s.text(prefix + QStringLiteral("Customer"));
  b.phone = s.text(prefix + QStringLiteral("Phone")).trimmed();
  b.detail = s.text(prefix + QStringLiteral("Detail"));
  return b;
}

}  // namespace

OrderStatusSettings OrderStatusSettings::fromSettings(const Settings &s) {
  OrderStatusSettings o;
  o.menus.surchargeCompanies = s.list(QStringLiteral("Board/SurchargeMenuCompanies"));
  o.menus.returnPickupCompany = ReturnPickupCompany::fromSettings(s).comNo;
  o.menus.groupWaitingWorkGroups = s.list(QStringLiteral("Board/GroupWaitingWorkGroups"));
  o.menus.insungLinkCompanies = s.list(QStringLiteral("Board/InsungLinkCompanies"));
  // The pick-up staff are those of the board's click rules.
  o.relay.companyKey = s.text(QStringLiteral("Board/PickupStaffKey"), QStringLiteral("9338100")).trimmed();
  o.relay.loginPrefix = s.text(QStringLiteral("Board/PickupStaffPrefix"), QStringLiteral("픽업맨"));
  o.relay.relayDriver = s.number(QStringLiteral("Board/PickupRelayDriver"), 0);
  o.relay.first = readBlock(s, QStringLiteral("Board/PickupStart1"));
  o.relay.second = readBlock(s, QStringLiteral("Board/PickupStart2"));
  o.radioDispatchDriverNo = RadioDispatchDriverNo(s);
  return o;
}

// Created on the first call and handed out by reference, so loading again replaces the settings
// for later commands, while an environment already built keeps its own relay copy.
OrderStatusSettings &StatusSettings() {
  static OrderStatusSettings settings;
  return settings;
}

void LoadOrderStatusSettings(const Settings &settings) {
  StatusSettings() = OrderStatusSettings::fromSettings(settings);
}

// Built afresh for each command, also for the picker commands, which add their platform link. The
// escalation minutes are set by position, so their order must match the fields. Without an own
// company in the subject, ownCompany keeps its default.
StatusChangeEnv BoardStatusEnv(const CommandEnv &env, const CommandSubject &s) {
  StatusChangeEnv engine;
  engine.db = env.db;
  engine.escalation = {env.boardSettings.all2GrpMin, env.boardSettings.jasa2AllMin, env.boardSettings.jasa2SgMin};
  engine.relay = StatusSettings().relay;
  engine.user = s.user;
  if (const TCom_Info *own = s.companies.own()) engine.ownCompany = *own;
  engine.codes = env.codes;
  engine.boardBusy = env.boardBusy;
  return engine;
}

// The status found here only decides whether the click may go on; the engine is given the order
// number, table kind, stamp and date, not the status.
CommandOutcome M_N_001Click(const CommandEnv &env, const CommandSubject &s, int tag) {
  // The timed refresh waits while the order changes, and runs again on every way out.
  struct Busy {
    // A null flag is allowed. The guard stands before the first check so that the early returns
    // clear the flag as well.
    bool *flag;
    explicit Busy(bool *f) : flag(f) {
      if (flag) *flag = true;
    }
    ~Busy() {
      if (flag) *flag = false;
    }
  } busy(env.boardBusy);
  if (s.rows.isEmpty() || !env.db) return {CommandOutcome::Refused, {}, false, false};
  const BoardRecord &row = FocusedRecordOf(s.rows, s.focusedOrder);
  // A blank or non-numeric status becomes -1, because toInt alone would give 0 and pass for a real
  // state. "04" becomes 4, which together with tag 0 leads to the restore check.
  bool numeric = false;
  int status = row.value(kBoardFieldStatus).toString().trimmed().toInt(&numeric);
  if (!numeric) status = -1;
  const int kind = row.value(31).toInt();
  const int orderNo = row.value(0).toInt();
  const QString lastTime = row.value(17).toString();
  // The re-read order belongs to this row when it is the same order with the same stamp.
  const bool sameRead = field(s.focusedOrder, "f_no").toInt() == orderNo &&
                        field(s.focusedOrder, "f_last_time").toString().trimmed() == lastTime.trimmed();
  // If the re-read record is another order or carries another stamp, the date stays empty rather
  // than mixing two readings in one change.
  const QString lastDate = sameRead ? field(s.focusedOrder, "f_last_date").toString() : QString();

  // Restoring a cancelled order waits for the cancel's settlement.
  if (status == 4 && tag == 0) {
    // Without a re-read record, field() would give 0 and the query would look for order 0, so the
    // row's own number is used.
    const int readNo = s.focusedOrder.isEmpty() ? orderNo : field(s.focusedOrder, "f_no").toInt();
    DbQuery q(*env.db, QStringLiteral("ADOQuery_M_Sub2"));
    if (!q.exec(QStringLiteral("SELECT f_status, f_calc_YN1 FROM") + ProcessTableName(kind, true, q.dialect()) +
                    QStringLiteral("WHERE f_no = ?"),
                {readNo}) ||
        !q.next()) {
      const QString text = ErrorMessage(9, true);
      return {CommandOutcome::Failed, text, false, false};
    }
    // Anything but "01" counts as not settled and stops the restore before the engine is called.
    if (q.str(QProcessH::f_calc_YN1.name).trimmed() != QLatin1String("01")) {
      const QString text = QStringLiteral("아직 정산되지 않은 상태입니다. 잠시 후 다시 시도해 주십시요.");
      ShowInfo(text, QString(), env.owner);
      return {CommandOutcome::Refused, text, false, false};
    }
    // The status just read replaces the row's; if it is not a number, it becomes -1 and the next
    // check refuses the restore.
    status = q.str(QProcessH::f_status.name).trimmed().toInt(&numeric);
    if (!numeric) status = -1;
  }
  if (status == -1) return {CommandOutcome::Refused, {}, false, false};

  StatusChangeEnv engine = BoardStatusEnv(env, s);
  StatusChange change;
  change.tableKind = kind;
  change.orderNo = orderNo;
  change.lastTime = lastTime;
  change.lastDate = lastDate;

  int result = kStatusRefused;
  // Cancel is handled apart from the tag mapping because it has a follow-up at the partner
  // network.
  if (tag == 4) {
    change.command = kStatusCancel;
    bool saved = false;
    result = ChangeOrderStatus(engine, change, &saved);
    // The follow-up depends on saved, not on the result code. The order is already cancelled by
    // now, so neither the operator's answer nor the partner's state changes the outcome.
    if (saved) {
      // State 1 offers a cancel request; -101 to -103 only tell the operator why the linked order
      // cannot be cancelled, and other states pass silently.
      switch (GetDatapassState(*env.db, orderNo)) {
        case 1:
          if (AskYesCancel(
                  kInsungLinked + QStringLiteral("인성오더도 취소요청 하시겠습니까?\r\r"
                                                 "---------------------------------------------------------\r\r"
                                                 " 인성오더가 이미 배차상태이면 취소가 되지 않을 수 있습니다.\r"
                                                 " 필히 취소확인을 꼭 하세요"),
                  QString(), env.owner))
            CancelDatapass(*env.db, orderNo);
          break;
        case -101:
          ShowInfo(kInsungLinked + QStringLiteral("인성에는 [운행] 중으로 취소 할 수 없습니다."), QString(), env.owner);
          break;
        case -102:
          ShowInfo(kInsungLinked + QStringLiteral("인성에는 [완료] 중으로 취소 할 수 없습니다."), QString(), env.owner);
          break;
        case -103:
          ShowInfo(kInsungLinked + QStringLiteral("인성에는 [진행] 중으로 취소 할 수 없습니다."), QString(), env.owner);
          break;
        default: break;
      }
    }
  } else {
    change.command = StatusCommandOfTag(tag);
    // A tag without a command maps to a negative value and must not reach the engine.
    if (change.command < 0) return {CommandOutcome::Refused, {}, false, false};
    result = ChangeOrderStatus(engine, change);
  }
  // Only a saved change asks for the row to be read again. A refusal by the engine becomes
  // Declined, so it is kept apart from a failure.
  switch (result) {
    case kStatusSaved: return {CommandOutcome::Done, {}, true, false};
    case kStatusRefused: return {CommandOutcome::Declined, {}, false, false};
    default: return {CommandOutcome::Failed, {}, false, false};
  }
}

// Looks at the first row only; which row is focused is worked out when the command runs.
bool OrderStatusItem::enabledFor(const CommandSubject &subject) const {
  return item_.tag >= 0 && !subject.rows.isEmpty() && subject.rows.first().value(0).toInt() > 0;
}

CommandOutcome OrderStatusItem::run(const CommandEnv &env, const CommandSubject &subject) {
  return M_N_001Click(env, subject, item_.tag);
}

void RegisterOrderStatusItems(BoardCommandRegistry &registry) {
  const QList<BoardMenu> both = {BoardMenu::Main, BoardMenu::Status};
  const QList<BoardMenu> mainOnly = {BoardMenu::Main};
  struct Entry {
    const char *id;
    const char *caption;
    int tag;
    bool separator;
    bool inStatusMenu;
    const char *statusName;
  };
  // statusName is the item's name in the state menu and stays empty where inStatusMenu is false.
  // The tags follow no sequence, and their meaning comes from StatusCommandOfTag, except for 4,
  // which M_N_001Click handles itself.
  static const Entry kEntries[] = {
      {"M_N_001", "미배차", 0, false, true, "M_N_001_1"},
      {"M_N_004", "SMS대기", 3, false, false, ""},
      {"M_N_002", "그룹대기", 1, false, true, "M_N_002_1"},
      {"M_N_003", "자사대기", 2, false, true, "M_N_003_1"},
      {"M_N_006", "小그룹대기", 44, false, false, ""},
      {"M_N_005", "공유대기", 33, false, true, "MenuItem8"},
      {"M_N_005_1", "공유대기2", 37, false, true, "MenuItem8_1"},
      {"nmOpenOrdAutoUp", "픽커공유(자동업차징)", 371, false, true, "nmOpenOrdAutoUp_1"},
      {"M_N_005_2", "인성공유(지연)", 38, false, true, "M_N_005_2_1"},
      {"M_N_005_3", "인성공유(즉시)", 381, false, true, "M_N_005_3_1"},
      {"M_N_301", "배차완료", 5, true, true, "M_N_301_1"},
      {"M_N_302", "픽업완료", 6, false, true, "M_N_302_1"},
      {"MenuItem1", "정산보류", 71, false, false, ""},
      {"M_N_303", "오더완료", 7, false, true, "M_N_303_1"},
      {"M_N_401", "오더취소", 4, true, true, "M_N_401_1"},
  };
  for (const Entry &e : kEntries) {
    // The captions are Korean and need fromUtf8; the ids and names are plain ASCII, so a Latin-1
    // conversion is enough.
    BoardMenuItem item{QLatin1String(e.id), QString::fromUtf8(e.caption), e.separator, e.tag,
                       QString::fromLatin1(e.statusName)};
    registry.add(std::make_unique<OrderStatusItem>(item, e.inStatusMenu ? both : mainOnly));
  }
  // The pick-up staff's one-item menu.
  registry.add(std::make_unique<OrderStatusItem>(
      BoardMenuItem{QStringLiteral("N_PickupDone"), QStringLiteral("수거완료"), false, 0, QString()},
      QList<BoardMenu>{BoardMenu::Pickup}));
}

}  // namespace drav
