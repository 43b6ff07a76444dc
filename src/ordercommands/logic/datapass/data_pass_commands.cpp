/*
 * Carries out the two hand-over commands for the focused order. N2Click reads the order from the
 * database, has it turned into fields and a frame, and starts the sends, whose completion callback
 * writes the history row later. Independently of that outcome it may mark the order for
 * synchronisation. N16Click only asks where needed and opens a form.
 */
#include "ordercommands/logic/datapass/data_pass_commands.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/openers/partners.h"
#include "core/orders/order_history.h"
#include "core/ui/prompt.h"
#include "ordercommands/logic/board/popup_rules.h"
#include "platform/geocoding.h"

namespace drav {

namespace {

// Holds the flag up for a scope, so every return lowers it again; a null pointer is allowed. It
// sets false at the end rather than the earlier value, so nested use would lower the flag too
// early.
struct BusyFlag {
  bool *flag;
  explicit BusyFlag(bool *f) : flag(f) {
    if (flag) *flag = true;
  }
  ~BusyFlag() {
    if (flag) *flag = false;
  }
};

// No geocoder, a blank address or a failed search all give nullopt, and the field then uses the
// stored coordinates.
std::optional<DataPassPoint> lookUp(Geocoding *geo, const QString &address) {
  if (!geo || address.trimmed().isEmpty()) return std::nullopt;
  DataPassPoint p;
  if (!geo->AddrSearchPos(address.trimmed(), p.lon, p.lat)) return std::nullopt;
  return p;
}

}  // namespace

bool SendDataPass(const CommandEnv &env, const CommandSubject &s, const DataPassEnv &pass) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0 || !env.db) return false;
  const int kind = DataPassTableKind(FocusedText(s, "f_reserve"), FocusedText(s, "f_in_date"), DayOf(env));
  DbQuery q(*env.db, QStringLiteral("SendDataPass"));
  if (!q.exec(QStringLiteral("SELECT ") + DataPassColumns() + QStringLiteral(" FROM") +
                  ProcessTableName(kind, true, q.dialect()) + QStringLiteral("WHERE f_no = ?"),
              {orderNo}) ||
      !q.next())
    return false;
  const QVariantMap order = q.row();
  DataPassPoints points;
  points.start = lookUp(pass.geo, order.value(QProcessH::f_s_address.name).toString());
  points.arrival = lookUp(pass.geo, order.value(QProcessH::f_e_address.name).toString());
  const QStringList fields = DataPassFields(order, points);
  // Nothing has been sent or recorded at this point, so an order whose vehicle has no class leaves
  // no trace.
  if (fields.isEmpty()) return false;

  // The history row records a text that reached a sibling, written when the sends are over.
  TOrderHistory h = UserHistory(s, orderNo);
  h.f_xcom_no = FocusedText(s, "f_xcom_no");
  h.f_xcoms_no = FocusedText(s, "f_xcoms_no");
  h.f_memo = QStringLiteral("데이타패스");
  h.f_etc = QStringLiteral("상황실");
  h.f_status = FocusedText(s, "f_status");
  // The callback may run after this function has returned, so it captures copies of the history
  // row and the callback, not the references passed in. The connection is held only as a pointer
  // and must outlive the sends, unless pass.context ends them first.
  DbConnection *db = env.db;
  auto finished = pass.finished;
  SiblingSender::send(
      DataPassFrame(DataPassText(fields)), pass.endpoints,
      [db, h, finished](int reached) {
        if (reached > 0) AddOrderHistory(*db, h);
        if (finished) finished(reached);
      },
      pass.context);
  return true;
}

int SetInsungSync(const CommandEnv &env, int value, int tableKind, int orderNo) {
  // Stays set while the error box below is open as well.
  BusyFlag busy(env.boardBusy);
  if (!env.db) return 9;
  DbQuery q(*env.db, QStringLiteral("SetInsungSync"));
  if (!q.exec(QStringLiteral("UPDATE") + ProcessTableName(tableKind, false, q.dialect()) +
                  QStringLiteral("SET f_insung_sync = ? WHERE f_no = ?"),
              {value, orderNo})) {
    Tell(env, ErrorMessage(13, false));
    return 9;
  }
  return q.numRowsAffected() > 0 ? 1 : 9;
}

CommandOutcome N2Click(const CommandEnv &env, const CommandSubject &s, const DataPassEnv &pass) {
  if (FocusedOrderNo(s) <= 0 || s.rows.isEmpty()) return {CommandOutcome::Refused, {}, false, false};
  // The mark below does not depend on the send: its result is not looked at, and the sends may
  // still be running.
  SendDataPass(env, s, pass);
  const BoardRecord &row = FocusedRecordOf(s.rows, s.focusedOrder);
  // SetInsungSync stands last so that the database is touched only with the option on and wait
  // code "03". Column 31 of the row gives the table kind, column 0 the order number.
  if (env.waitAllInsungCheck && FocusedText(s, "f_wait_cd") == QLatin1String("03") &&
      SetInsungSync(env, 1, row.value(31).toInt(), row.value(0).toInt()) == 1)
    return {CommandOutcome::Done, {}, true, false};
  return {CommandOutcome::Done, {}, false, false};
}

CommandOutcome N16Click(const CommandEnv &env, const CommandSubject &s) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0) return {CommandOutcome::Refused, {}, false, false};
  const QString waitText = FocusedText(s, "f_wait_text");
  if (FocusedText(s, "f_status") != QLatin1String("00") && !waitText.isEmpty()) {
    const QString question = QStringLiteral("오더상태가[") + waitText + QStringLiteral("] 입니다.") +
                             QStringLiteral("\r") + QStringLiteral("계속 진행하시겠습니까?");
    // Without a prompt service the question counts as declined.
    if (!env.prompts ||
        env.prompts->ask(PromptKind::YesNo, question, QStringLiteral("주의"), env.owner) != PromptAnswer::Yes)
      return {CommandOutcome::Declined, {}, false, false};
  }
  // Nothing opened (the form is not registered): no hand-over was started.
  if (!OpenDatapassForm(env.owner, orderNo)) return {CommandOutcome::Failed, {}, false, false};
  return {CommandOutcome::Done, {}, false, false};
}

CommandOutcome DataPassCommand::run(const CommandEnv &env, const CommandSubject &subject) {
  DataPassEnv pass;
  // No context or finished callback is set, so these sends are tied to no object.
  pass.geo = &NaverGeoLib();
  pass.endpoints = DataPassEndpoints();
  return N2Click(env, subject, pass);
}

}  // namespace drav
