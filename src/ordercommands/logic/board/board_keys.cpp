/*
 * Maps a key press, with the focused order's status and intake company, to the id of the command
 * to run, and carries out the memo mark behind F6. BoardKeyCommand only decides and touches no
 * database; ToggleOrderMemoMark does the writing. One process-wide settings object, replaced by
 * LoadBoardKeySettings, holds the company that F6 applies to.
 */
#include "ordercommands/logic/board/board_keys.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/settings.h"
#include "ordercommands/logic/board/popup_rules.h"
#include "ordercommands/logic/board/receipts.h"

#include <Qt>

namespace drav {

BoardKeySettings BoardKeySettings::fromSettings(const Settings &s) {
  BoardKeySettings k;
  k.memoMarkCompany = s.text(QStringLiteral("Board/MemoMarkCompany")).trimmed();
  return k;
}

// Returned by reference, so a later load shows through to every holder; until then the company is
// empty, which leaves F6 without a command.
BoardKeySettings &BoardKeys() {
  static BoardKeySettings settings;
  return settings;
}

void LoadBoardKeySettings(const Settings &settings) { BoardKeys() = BoardKeySettings::fromSettings(settings); }

// Keep this list in step with the cases of BoardKeyCommand, which does not consult it.
bool IsBoardKey(int key) {
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F8:
    case Qt::Key_F10: return true;
    default: return false;
  }
}

QString BoardKeyCommand(int key, const QString &status, const QString &intakeCompany,
                        const BoardKeySettings &settings) {
  const QString st = status.trimmed();
  const auto in = [&st](std::initializer_list<const char *> codes) {
    for (const char *c : codes)
      if (st == QLatin1String(c)) return true;
    return false;
  };
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_F4: return kKeyNewOrder;
    case Qt::Key_F2: return QStringLiteral("M_N_103");
    case Qt::Key_F3: return in({"01", "02", "03", "06"}) ? QStringLiteral("M_N_201") : QString();
    case Qt::Key_F5: return in({"00", "05", "06"}) ? QStringLiteral("M_N_101") : QString();
    // The emptiness test comes first because an order with a blank intake company would otherwise
    // equal an unset company and be marked.
    case Qt::Key_F6:
      return !settings.memoMarkCompany.isEmpty() && intakeCompany.trimmed() == settings.memoMarkCompany
                 ? QStringLiteral("ToggleOrderMemoMark")
                 : QString();
    case Qt::Key_F8: return kKeyWaitingBoard;
    case Qt::Key_F10: return QStringLiteral("N2");
    default: return {};
  }
}

CommandOutcome ToggleOrderMemoMark(const CommandEnv &env, const CommandSubject &s) {
  const int orderNo = FocusedOrderNo(s);
  if (!env.db || orderNo <= 0 || s.rows.isEmpty()) return {CommandOutcome::Refused, {}, false, false};
  const BoardRecord &row = FocusedRecordOf(s.rows, s.focusedOrder);
  const QString table = ProcessTableName(BoardRowTableKind(row), false, env.db->dialect());
  const QDateTime now = env.now ? env.now() : QDateTime::currentDateTime();
  // The CASE tests the memo stored at the moment of the write, not the row read earlier: "call"
  // becomes "M /call", while "M /call" gets an empty prefix and stays. COALESCE lets a NULL memo
  // count as empty text. Date and time are stamped in both cases.
  if (ExecSql(*env.db, QStringLiteral("ToggleOrderMemoMark"),
              QStringLiteral("UPDATE %1 SET f_order_memo = CONCAT(CASE WHEN LEFT(COALESCE(f_order_memo, ''), 3) = 'M /'"
                             " THEN '' ELSE 'M /' END, COALESCE(f_order_memo, '')), f_last_date = ?, f_last_time = ?"
                             " WHERE f_no = ?")
                  .arg(table.trimmed()),
              {now.toString(QStringLiteral("yyyy-MM-dd")), now.toString(QStringLiteral("hh:mm:ss")), orderNo}) < 0)
    return {CommandOutcome::Failed, {}, false, false};
  return {CommandOutcome::Done, {}, true, false};
}

}  // namespace drav
