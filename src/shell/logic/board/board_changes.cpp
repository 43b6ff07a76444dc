/*
 * Brings a board that was once read in full up to date from the orders stamped or deleted since.
 * MergeBoardChanges first takes a new watermark, then reads the changed rows and changed order
 * numbers of each table. It drops the old copies from the held records and merges the new ones in,
 * using compareRecords, which has to sort just as the board's SQL does. The memory shared between
 * refreshes is BoardDeltaState, which gets its new records and watermark at the very end.
 * DiffBoardRecords is a separate step that turns two record lists into row operations for the
 * model.
 */
#include "shell/logic/board/board_changes.h"

#include "core/clock.h"
#include "core/db/connection.h"
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/db/tables/order_tables.h"
#include "core/settings.h"
#include "core/text/text_helpers.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_model.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace drav {

// The alias keeps this field apart from a chosen f_wait_text column. BoardOrderExtraOf finds it by
// position, so it has to be the last field of the select list.
const QString kBoardWaitTextField = QStringLiteral("f_wait_text AS f_order_wait_text");

namespace {

// Fixed fields of the board's row (BoardFixedFields), which are also its first columns.
constexpr int kNo = 0;
// These constants are positions in BoardFixedFields. Moving a field in that table without changing
// them here would make the ordering and the elapsed minutes read another column.
constexpr int kListOrder = 1;
constexpr int kInDate = 2;
constexpr int kInTime = 3;
constexpr int kSTime = 4;
constexpr int kPTime = 5;
constexpr int kStatus = 10;
constexpr int kLastTime = 17;
constexpr int kReserve = 23;
constexpr int kWaitCd = 24;

// Bits of BoardOrderExtra::nulls.
enum : quint8 { kNullInDate = 1, kNullListOrder = 2, kNullWaitCd = 4, kNullLastTime = 8, kNullWaitText = 16 };

qint64 orderNo(const BoardCells &c) { return c.value(kNo).toLongLong(); }
int sourceOf(const BoardCells &c) { return c.toInt(kBoardColSource); }
// An order's record is known by its number and source.
qint64 recordKey(const BoardCells &c) { return orderNo(c) * 4 + sourceOf(c); }

// The common length is compared first, and on a tie the shorter text comes first, so "AB" sorts
// before "ABC". The n > 0 test keeps memcmp from being called with the null pointer an empty view
// may hold.
int compareBytes(QByteArrayView a, QByteArrayView b) {
  const int n = static_cast<int>(std::min(a.size(), b.size()));
  const int c = n > 0 ? std::memcmp(a.data(), b.data(), static_cast<size_t>(n)) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Two values of which either may be null, in ascending order.
int compareNullable(bool nullA, QByteArrayView a, bool nullB, QByteArrayView b, bool nullsHigh) {
  // Two nulls tie. With nullsHigh set, a null on the left gives 1 and a null on the right gives
  // -1; without it the signs swap. The texts are not looked at when either side is null.
  if (nullA || nullB) {
    if (nullA && nullB) return 0;
    return nullA == nullsHigh ? 1 : -1;
  }
  return compareBytes(a, b);
}

// Comparing instead of subtracting avoids overflow when two 64-bit numbers lie far apart.
int compareNumbers(qint64 a, qint64 b) { return a == b ? 0 : (a < b ? -1 : 1); }

// CASE WHEN f_list_order = code THEN f_wait_text END
struct CaseText {
  bool null = true;
  QByteArrayView text;
};
CaseText waitTextWhen(const BoardCells &c, const BoardOrderExtra &e, QByteArrayView code) {
  // An empty CaseText stands for SQL null, which a CASE without ELSE yields when the list order is
  // null or another code. A null wait text gives the same result even when the code matches.
  if ((e.nulls & kNullListOrder) || c.utf8(kListOrder) != code || (e.nulls & kNullWaitText)) return {};
  return {false, e.waitText};
}

// The first key that differs decides. A minus sign turns a key to descending and turns its nulls
// with it: with nullsHigh, a null f_in_date comes before every date. Any change to the board's
// ORDER BY has to be made here too, or merged rows land in other places than a full read would
// give them.
int compareRecords(const BoardCells &a, const BoardOrderExtra &ea, const BoardCells &b, const BoardOrderExtra &eb,
                   bool changeTimeFirst, bool nullsHigh) {
  // The captured null flags are needed because a null cell holds an empty text, and the database
  // sorts null and empty apart.
  auto field = [&](int column, quint8 bit) {
    return compareNullable(ea.nulls & bit, a.utf8(column), eb.nulls & bit, b.utf8(column), nullsHigh);
  };
  if (int c = compareNumbers(sourceOf(a), sourceOf(b))) return c;
  if (int c = field(kInDate, kNullInDate)) return -c;
  if (int c = field(kListOrder, kNullListOrder)) return c;
  // List orders are already equal here. For two records on list order 1 both of these values are
  // null and tie, so the decision falls to the ascending comparison of a1 and b1 below.
  const CaseText a2 = waitTextWhen(a, ea, "2"), b2 = waitTextWhen(b, eb, "2");
  if (int c = compareNullable(a2.null, a2.text, b2.null, b2.text, nullsHigh)) return -c;
  const CaseText a1 = waitTextWhen(a, ea, "1"), b1 = waitTextWhen(b, eb, "1");
  if (int c = compareNullable(a1.null, a1.text, b1.null, b1.text, nullsHigh)) return c;
  if (int c = compareNumbers(a.toInt(kBoardColInsungSync), b.toInt(kBoardColInsungSync))) return -c;
  if (!changeTimeFirst)
    if (int c = field(kWaitCd, kNullWaitCd)) return c;
  if (int c = field(kLastTime, kNullLastTime)) return -c;
  // With the source as first key and the order number as last, two records tie only if they are
  // the same order of the same source, which keeps the sequence definite.
  return -compareNumbers(orderNo(a), orderNo(b));
}

// The values count as much as the text: two filters with the same placeholders but other bound
// values select other rows.
bool sameFragment(const SqlFragment &a, const SqlFragment &b) { return a.sql == b.sql && a.values == b.values; }

// A field added to BoardScope that affects which rows are read has to be compared here as well,
// otherwise a refresh would merge into records of another scope.
bool sameScope(const BoardScope &a, const BoardScope &b) {
  return a.orderFilter == b.orderFilter && a.allComSelected == b.allComSelected && a.ownRole == b.ownRole &&
         a.viewRole == b.viewRole && a.groupNo == b.groupNo && a.comNo == b.comNo && a.comsNo == b.comsNo &&
         a.shownKeys == b.shownKeys && a.allComKeys == b.allComKeys && a.memberListLoaded == b.memberListLoaded &&
         a.passComNo == b.passComNo && a.passComsNo == b.passComsNo;
}

bool sameViewer(const BoardViewer &a, const BoardViewer &b) {
  return a.ownRole == b.ownRole && a.ownComNo == b.ownComNo && a.ownComsNo == b.ownComsNo &&
         a.ownGroupNo == b.ownGroupNo && a.allComKeys == b.allComKeys && a.viewComNo == b.viewComNo &&
         a.ownOrdersCompany == b.ownOrdersCompany && a.gridAmtLimit == b.gridAmtLimit;
}

// The buttons a refresh runs with: none on shows the orders not dispatched.
BoardStatusButtons effectiveButtons(const BoardRequest &r) {
  // Works on a copy, so the request keeps the buttons as pressed. With kBtnAll on, nothing is
  // added even if no single status button is on.
  BoardStatusButtons buttons = r.buttons;
  bool anyOn = false;
  for (int b = kBtnNotDispatched; b <= kBtnCancelled; ++b) anyOn = anyOn || buttons[b];
  if (!anyOn && !buttons[kBtnAll]) buttons[kBtnNotDispatched] = true;
  return buttons;
}

QDate todayOf(const BoardRequest &r) { return r.today.isValid() ? r.today : Clock::today(); }

// Today's plain board: its current orders' counts come from the dispatch server unless its rows give them.
bool plainToday(const BoardRequest &r, const Dialect &dialect) {
  // Both ends of the range must be today, and no filter may narrow the view, since one count for
  // the whole day would not fit a narrowed board.
  const QDate today = todayOf(r);
  const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
  if (r.dates.start != todayText || r.dates.end != todayText) return false;
  if (!r.columnFilter.isEmpty() || r.scope.orderFilter != kOrdersOwn || r.payment != 0 || r.vehicle != 0 ||
      r.driverFilterNo != 0)
    return false;
  const QDate start = QDate::fromString(r.dates.start, QStringLiteral("yyyy-MM-dd"));
  // A search counts as a filter only if it yields a clause; one whose text gives no condition
  // leaves the board plain.
  for (const BoardSearch &s : r.searches)
    if (!BuildSearchClause(s.kind, s.text, start, today, dialect).clause.isEmpty()) return false;
  return true;
}

QString tableOf(int source) { return source == 0 ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx"); }

// The counts of a source from the orders it counts: read whole once (unless the full read before
// gave them), then the orders changed since `from` taken out and those of them still counted read
// again. The changes of
// a refresh are read after its watermark, so a change that falls between the reads is read once
// more by the next refresh.
std::optional<BoardTally> keepCounted(DbConnection &main, BoardDeltaState &state, const BoardRefresh &counts,
                                      int source, const QSet<qint64> &changed, const BoardWatermark &from,
                                      const Dialect &dialect) {
  BoardCountedOrders &orders = state.counted[source];
  SqlFragment read;
  // First use after a full read that left no counted orders: start from an empty set and read all
  // the orders this source counts.
  if (!state.countedKnown[source]) {
    orders.clear();
    read = counts.countedOrders[source];
  } else {
    // Undoes recordKey: order 25 of source 1 has the key 25 * 4 + 1 = 101, and 101 % 4 gives back
    // 1, 101 / 4 gives 25. Every changed order is taken out first, so one that no longer meets the
    // count's conditions simply does not return.
    for (qint64 key : changed)
      if (key % 4 == source) orders.remove(key / 4);
    // The stamp condition is joined with AND, so countWhere has to hold a WHERE with at least one
    // condition already. Its values go first, as its placeholders do.
    const SqlFragment since = ChangeStampSince(from, dialect);
    read = {QStringLiteral("SELECT f_no, f_status, f_reserve FROM ") + tableOf(source) + counts.countWhere.sql +
                QStringLiteral(" AND ") + since.sql,
            counts.countWhere.values + since.values};
  }
  // ReadCountedOrders works on the kept set itself. The set is marked known only after a
  // successful read, and a failure is passed up to the caller.
  std::optional<BoardTally> tally = ReadCountedOrders(main, read, orders);
  if (tally) state.countedKnown[source] = true;
  return tally;
}

}  // namespace

SqlFragment ChangeStampSince(const BoardWatermark &w, const Dialect &dialect) {
  // SQL Server stamps are 8-byte binary values, so the 64-bit watermark is cast to binary(8) to
  // compare with them directly.
  const QString stamp =
      dialect.isSqlServer() ? QStringLiteral("CAST(CAST(? AS bigint) AS binary(8))") : QStringLiteral("?");
  SqlFragment out{QProcessH::f_change_stamp.name + QStringLiteral(" >= ") + stamp, {w.from}};
  if (w.running.isEmpty()) return out;
  // With from = 100 and running = 90, 95, this matches stamps of 100 and up as well as exactly 90
  // and 95. The brackets are needed because callers join the condition with AND, which binds
  // tighter than OR.
  out.sql = QStringLiteral("(") + out.sql + QStringLiteral(" OR ") + QProcessH::f_change_stamp.name +
            QStringLiteral(" IN ") + Dialect::inList(static_cast<int>(w.running.size())) + QStringLiteral(")");
  // Bound after w.from, in the order of the placeholders. They are bound without the binary cast,
  // which fits because ReadChangeWatermark fills running on PostgreSQL only.
  for (qint64 id : w.running) out.values << id;
  return out;
}

// Committed rows only (no NOLOCK): a change rolled back takes its old stamp back, and a dirty read
// of it would stay on the board.
SqlFragment BoardChangedRowsStatement(const SqlFragment &selectList, const SqlFragment &where, const QString &table,
                                      const BoardWatermark &from, const Dialect &dialect) {
  // The computed columns' subqueries name q_process_h, so the list is first rewritten for the
  // table being read.
  const SqlFragment list = BoardSelectListFor(selectList, table);
  const SqlFragment since = ChangeStampSince(from, dialect);
  // Values are bound by position: select list, then WHERE, then stamp condition, the same order as
  // in the text.
  return {QStringLiteral("SELECT ") + list.sql + QStringLiteral(" FROM ") + table + where.sql +
              QStringLiteral(" AND ") + since.sql,
          list.values + where.values + since.values};
}

SqlFragment BoardChangedOrdersStatement(const QString &table, const BoardWatermark &from, const Dialect &dialect) {
  // A deleted order has no row left in its table, so it can only be found through
  // q_order_deletions. That table serves both order tables and tells them apart by "h" and "hx".
  const SqlFragment since = ChangeStampSince(from, dialect);
  return {QStringLiteral("SELECT f_no FROM %1 WHERE %2 UNION ALL SELECT f_no FROM q_order_deletions"
                         " WHERE f_table = ? AND %2")
              .arg(table, since.sql),
          since.values +
              QVariantList{table == QLatin1String("q_process_h") ? QStringLiteral("h") : QStringLiteral("hx")} +
              since.values};
}

std::optional<BoardWatermark> ReadChangeWatermark(DbConnection &db) {
  DbQuery q(db, QStringLiteral("BoardChanges"));
  BoardWatermark w;
  if (db.dialect().isSqlServer()) {
    // Every rowversion below this value belongs to a finished transaction, so a single lower bound
    // is enough and running stays empty.
    if (!q.exec(QStringLiteral("SELECT CAST(MIN_ACTIVE_ROWVERSION() AS bigint) AS w")) || !q.next())
      return std::nullopt;
    w.from = q.toInt64(QStringLiteral("w"));
    return w;
  }
  // The snapshot gives two things in one statement: xmax, from which on no transaction had
  // finished, and the list of those below it still in progress. Taken separately, they could
  // belong to different moments.
  if (!q.exec(QStringLiteral("SELECT pg_snapshot_xmax(s)::text::bigint AS w,"
                             " array_to_string(ARRAY(SELECT pg_snapshot_xip(s)::text), ',') AS running"
                             " FROM pg_current_snapshot() s")) ||
      !q.next())
    return std::nullopt;
  w.from = q.toInt64(QStringLiteral("w"));
  // With no transaction running the text is empty, and SkipEmptyParts turns that into an empty
  // list rather than one blank id.
  const QStringList running = q.str(QStringLiteral("running")).split(QLatin1Char(','), Qt::SkipEmptyParts);
  // Many transactions running at once: every stamp from the oldest of them on.
  if (running.size() > 100) {
    // With xmax at 500 and the oldest running id at 380, the next read starts at 380 and needs no
    // IN list. It reads some committed orders again, which is harmless as the merge replaces them
    // by key.
    for (const QString &id : running) w.from = std::min(w.from, id.toLongLong());
    return w;
  }
  for (const QString &id : running) w.running << id.toLongLong();
  return w;
}

BoardOrderExtra BoardOrderExtraOf(const ResultRow &row) {
  BoardOrderExtra e;
  // Relies on the query having added kBoardWaitTextField as its last field.
  const int last = row.count() - 1;
  // A row too short to hold the fixed and support fields gets an extra without nulls and with an
  // empty text.
  if (last < kBoardFirstChosenField) return e;
  for (const auto &[field, bit] :
       {std::pair{kInDate, kNullInDate}, std::pair{kListOrder, kNullListOrder}, std::pair{kWaitCd, kNullWaitCd},
        std::pair{kLastTime, kNullLastTime}, std::pair{last, kNullWaitText}})
    if (row.isNull(field)) e.nulls |= bit;
  // Text fields are copied as raw bytes so that they compare as the database does; other kinds are
  // first turned into UTF-8 text. A null leaves the text empty and is known by its flag.
  if (!(e.nulls & kNullWaitText))
    e.waitText = row.kind(last) == FieldKind::Text ? row.text(last).toByteArray() : row.value(last).toString().toUtf8();
  return e;
}

bool BoardRecordBefore(const BoardCells &a, const BoardOrderExtra &ea, const BoardCells &b, const BoardOrderExtra &eb,
                       bool changeTimeFirst, bool nullsHigh) {
  return compareRecords(a, ea, b, eb, changeTimeFirst, nullsHigh) < 0;
}

bool BoardUpdateElapsed(BoardCells &cells, const QTime &now) {
  // Rows too short to have all the leading columns, or without a distance text, are left as they
  // are.
  if (cells.size() <= kBoardColKmcAuto || cells.kind(kBoardColDistance) != BoardCells::Text) return false;
  int since = -1;
  // The status picks the time the minutes count from: 0 and 5 the entry time, 1 f_s_time, 2
  // f_p_time. Other statuses have no running time, so their text stands still.
  switch (cells.value(kStatus).toString().toInt()) {
    case 0:
    case 5: since = kInTime; break;
    case 1: since = kSTime; break;
    case 2: since = kPTime; break;
    default: return false;
  }
  const QByteArrayView distance = cells.utf8(kBoardColDistance);
  // Looks for the last "K:" because the minutes follow it. fromRawData wraps the cell's bytes
  // without copying and is used only within this line.
  const qsizetype k = QByteArray::fromRawData(distance.data(), distance.size()).lastIndexOf("K:");
  if (k < 0) return false;
  // Takes its own copy of the part up to and including "K:", then adds the new minutes: "3K:15"
  // becomes "3K:" and then "3K:16". An equal text returns false, so the caller sees no change.
  QByteArray text = distance.first(k + 2).toByteArray();
  text += QByteArray::number(MinutesSinceTime(cells.text(since), now));
  if (text == distance) return false;
  cells = cells.withValues({{kBoardColDistance, QString::fromUtf8(text)}});
  return true;
}

// Kept rows are chosen so that as few rows as possible move, which takes time in proportion to n
// log n.
BoardRowChanges DiffBoardRecords(const QVector<BoardCells> &before, const QVector<BoardCells> &after, int seqColumn) {
  BoardRowChanges out;
  QHash<qint64, int> rowBefore;
  rowBefore.reserve(before.size());
  // If a key occurs twice in the old list, the later row wins and the earlier one ends up among
  // the removed.
  for (int i = 0; i < before.size(); ++i) rowBefore.insert(recordKey(before[i]), i);
  // The orders on both boards, in their new order, with their old rows.
  QVector<int> newRow, oldRow;
  for (int j = 0; j < after.size(); ++j) {
    const auto it = rowBefore.constFind(recordKey(after[j]));
    if (it == rowBefore.cend()) continue;
    newRow << j;
    oldRow << *it;
  }
  // The longest run of them whose old rows still rise stays in place; the others move (removed and
  // inserted again).
  QVector<int> tails, previous(oldRow.size(), -1);
  // Finds the longest rising run: tails holds, for each run length, the position whose old row is
  // the lowest end so far, and previous links back. For old rows 0, 3, 1, 2 the entry 1 replaces 3
  // as the end of length two, and 2 extends it, so 0, 1, 2 stay and only old row 3 moves.
  for (int k = 0; k < oldRow.size(); ++k) {
    const auto at =
        std::lower_bound(tails.begin(), tails.end(), oldRow[k], [&](int t, int value) { return oldRow[t] < value; });
    if (at != tails.begin()) previous[k] = *(at - 1);
    if (at == tails.end())
      tails << k;
    else
      *at = k;
  }
  QVector<bool> keptBefore(before.size(), false), keptAfter(after.size(), false);
  QVector<int> kept;
  // Follows the links from the end of the longest run to its start, hence the reverse afterwards.
  // With no common orders the loop does not run.
  for (int k = tails.isEmpty() ? -1 : tails.last(); k >= 0; k = previous[k]) kept << k;
  std::reverse(kept.begin(), kept.end());
  for (int k : kept) {
    keptBefore[oldRow[k]] = true;
    keptAfter[newRow[k]] = true;
    const BoardCells &was = before[oldRow[k]];
    const BoardCells &is = after[newRow[k]];
    if (was.sameAs(is)) continue;
    // Tells a mere shift from a real change: the old number is put into a copy of the new record,
    // and if that equals the old record, only the number differs. An order inserted above that
    // turns 5 into 6 is thus reported as renumbered.
    if (seqColumn >= 0 && was.toInt(seqColumn) != is.toInt(seqColumn)) {
      BoardCells renumbered = is;
      renumbered.setNumber(seqColumn, BoardCells::Seq, was.toInt(seqColumn));
      if (renumbered.sameAs(was)) {
        out.renumbered << newRow[k];
        continue;
      }
    }
    out.changed << newRow[k];
  }
  // A moved order is in neither kept list, so it shows up here by its old row and among the
  // inserted by its new one.
  for (int i = 0; i < before.size(); ++i)
    if (!keptBefore[i]) out.removed << i;
  for (int j = 0; j < after.size(); ++j)
    if (!keptAfter[j]) out.inserted << j;
  std::sort(out.changed.begin(), out.changed.end());
  std::sort(out.renumbered.begin(), out.renumbered.end());
  return out;
}

bool SameBoardView(const BoardView &a, const BoardView &b) {
  const BoardRequest &x = a.request, &y = b.request;
  if (!sameScope(x.scope, y.scope) || x.buttons != y.buttons || x.dates.start != y.dates.start ||
      x.dates.end != y.dates.end || x.today != y.today || x.archiveMaxDate != y.archiveMaxDate ||
      x.payment != y.payment || x.vehicle != y.vehicle || x.rowLimit != y.rowLimit ||
      x.changeTimeFirst != y.changeTimeFirst || !sameFragment(x.columnFilter, y.columnFilter) ||
      x.columnOrder != y.columnOrder || x.driverFilterNo != y.driverFilterNo)
    return false;
  // Searches are compared slot by slot, so the same two searches in swapped slots count as another
  // view.
  for (size_t i = 0; i < x.searches.size(); ++i)
    if (x.searches[i].kind != y.searches[i].kind || x.searches[i].text != y.searches[i].text) return false;
  return sameFragment(a.selectList, b.selectList) && a.layoutSerial == b.layoutSerial && sameViewer(a.viewer, b.viewer);
}

bool BoardViewMerges(const BoardRequest &r) {
  // Comparing dates as text works because yyyy-MM-dd sorts as the calendar does.
  const bool reachesArchive = !r.archiveMaxDate.isEmpty() && r.dates.start <= r.archiveMaxDate;
  return r.columnFilter.isEmpty() && r.columnOrder.trimmed().isEmpty() && r.driverFilterNo == 0 && !reachesArchive;
}

std::optional<BoardMerge> MergeBoardChanges(DbConnection &main, const BoardMergeJob &job, BoardDeltaState &state) {
  const BoardRequest &r = job.view.request;
  // The held records are usable only for the very view they were read for. These early returns
  // leave the state untouched.
  if (!state.valid || !SameBoardView(state.view, job.view) || !BoardViewMerges(r)) return std::nullopt;
  if (state.counts.countStatements[0].isEmpty()) return std::nullopt;
  const Dialect dialect = main.dialect();
  const bool nullsHigh = !dialect.isSqlServer();
  const std::optional<BoardWatermark> watermark = ReadChangeWatermark(main);
  if (!watermark) return std::nullopt;
  // A read that fails leaves the memory of the last read unusable: the next refresh reads in full.
  auto failed = [&state] {
    state.valid = false;
    return std::nullopt;
  };

  const QString todayText = todayOf(r).toString(QStringLiteral("yyyy-MM-dd"));
  // History orders (source 1) are read only when the range begins before today, and the same test
  // later decides whether they are counted.
  const bool startsBeforeToday = r.dates.start < todayText;
  const BoardWatermark from = state.watermark;
  const BoardRowContext context(job.layout, job.view.viewer, job.now, BoardDriverGroupNames(job.codes));
  BoardCellsWriter writer(static_cast<int>(job.layout.columns.size()));

  // The orders changed or deleted since the last read, and those of them the view shows now.
  QSet<qint64> gone;
  QVector<BoardCells> came;
  QVector<BoardOrderExtra> cameExtras;
  for (int source = 0; source < 2; ++source) {
    if (source == 1 && !startsBeforeToday) continue;
    const QString table = tableOf(source);
    // The rows first, then every order stamped since: one that changes between the two statements
    // is read again by the next refresh, its change being after the watermark taken before both.
    const SqlFragment rows = BoardChangedRowsStatement(job.view.selectList, state.counts.where, table, from, dialect);
    const int read = ReadResultRows(main, QStringLiteral("ADOQuery_MainGrid Today"), rows.sql, rows.values,
                                    [&](const ResultRow &row) {
                                      came << BuildBoardCells(row, source, -1, context, writer);
                                      cameExtras << BoardOrderExtraOf(row);
                                      gone.insert(recordKey(came.last()));
                                      return true;
                                    });
    if (read < 0) return failed();
    // This also finds orders that changed so that they no longer fit the view. Their key is in
    // gone but no row came for them, so the merge drops them.
    const SqlFragment orders = BoardChangedOrdersStatement(table, from, dialect);
    DbQuery q(main, QStringLiteral("BoardChanges"));
    if (!q.exec(orders.sql, orders.values)) return failed();
    while (q.next()) gone.insert(q.toInt64(QProcessH::f_no.name) * 4 + source);
    if (!q.ok()) return failed();
  }

  BoardMerge out;
  out.anyChange = !gone.isEmpty();
  QVector<BoardCells> records;
  QVector<BoardOrderExtra> extras;
  const int limit = r.rowLimit > 0 ? r.rowLimit : 0;
  if (gone.isEmpty()) {
    records = state.records;
    extras = state.extras;
  } else {
    // What stays of the last read, and what came, each in the statement's order, merged.
    const bool changeTimeFirst = r.changeTimeFirst;
    auto before = [&](const BoardCells &a, const BoardOrderExtra &ea, const BoardCells &b, const BoardOrderExtra &eb) {
      return compareRecords(a, ea, b, eb, changeTimeFirst, nullsHigh) < 0;
    };
    // Sorts positions rather than the rows, because came and cameExtras have to stay in step.
    QVector<int> order(came.size());
    for (int i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return before(came[a], cameExtras[a], came[b], cameExtras[b]); });
    // With the board cut at its limit, an order that came beyond its last row may have others,
    // not read, before it: it is not shown (and a board left short needs a full read).
    if (state.cut && !state.records.isEmpty()) {
      const BoardCells &last = state.records.last();
      const BoardOrderExtra &lastExtra = state.extras.last();
      order.erase(std::remove_if(order.begin(), order.end(),
                                 [&](int i) { return before(last, lastExtra, came[i], cameExtras[i]); }),
                  order.end());
    }
    records.reserve(state.records.size() + order.size());
    extras.reserve(state.records.size() + order.size());
    int next = 0;
    // For held A, B, C where B changed and now sorts last: A is kept, the old B is skipped, C is
    // kept, and the loop after this one appends the new B.
    for (int i = 0; i < state.records.size(); ++i) {
      const BoardCells &held = state.records[i];
      if (gone.contains(recordKey(held))) continue;
      while (next < order.size() && before(came[order[next]], cameExtras[order[next]], held, state.extras[i])) {
        records << came[order[next]];
        extras << cameExtras[order[next]];
        ++next;
      }
      records << held;
      extras << state.extras[i];
    }
    for (; next < order.size(); ++next) {
      records << came[order[next]];
      extras << cameExtras[order[next]];
    }
    // With a limit of 100, one order gone and none come, 99 remain, and the order that should move
    // up was never read. The state has not been altered yet at this point.
    if (state.cut && records.size() < limit) return std::nullopt;
  }
  // Exactly as many records as the limit also counts as cut, since nothing tells whether more
  // would follow.
  const bool cut = limit > 0 && records.size() >= limit;
  if (limit > 0 && records.size() > limit) {
    records.resize(limit);
    extras.resize(limit);
  }

  // The sequence keys in the statement's order, the elapsed minutes to now.
  const int seq = job.layout.seqColumn;
  int currentRows = 0;
  for (int i = 0; i < records.size(); ++i) {
    BoardCells &c = records[i];
    if (seq >= 0 && seq < c.size() && (c.kind(seq) != BoardCells::Seq || c.toInt(seq) != i + 1))
      c.setNumber(seq, BoardCells::Seq, i + 1);
    // Rows just read were already built with job.now; this brings the held ones along when the
    // time has moved on.
    if (job.now != state.now) BoardUpdateElapsed(c, job.now);
    if (sourceOf(c) == 0) {
      ++currentRows;
      if (!out.cancelRequest && c.utf8(kStatus) == "06") out.cancelRequest = true;
    }
  }

  // The counts: as they were when nothing changed; otherwise from the rows of a source read whole
  // and every status shown, from the dispatch server for today's plain board, or counted again.
  BoardRefresh counts = state.counts;
  counts.rowCount = static_cast<int>(records.size());
  if (out.anyChange) {
    const bool allStatuses = BuildStatusDateClause(effectiveButtons(r), r.dates).buttonCount == 7;
    // Current orders sort first, so fewer of them than the limit means none were cut off. With a
    // limit of 100 and 40 current among 100 records, source 0 can be tallied from its rows, but
    // source 1 cannot.
    counts.tallied[0] = allStatuses && (limit == 0 || currentRows < limit);
    counts.tallied[1] = counts.read[1] && allStatuses && (limit == 0 || records.size() < limit);
    counts.serverCounts = !counts.tallied[0] && plainToday(r, dialect);
    counts.tally = BoardTally();
    for (int source = 0; source < 2; ++source) {
      // A source not counted by its orders now misses these changes: read whole when counted again.
      if (counts.tallied[source]) {
        state.countedKnown[source] = false;
        for (const BoardCells &c : records)
          if (sourceOf(c) == source) counts.tally.add(c.utf8(kStatus), c.utf8(kReserve));
        continue;
      }
      if ((source == 0 && counts.serverCounts) || (source == 1 && !startsBeforeToday)) {
        state.countedKnown[source] = false;
        continue;
      }
      const std::optional<BoardTally> t = keepCounted(main, state, counts, source, gone, from, dialect);
      // By now keepCounted may have taken orders out of the kept set, so the state is marked
      // invalid rather than used again.
      if (!t) return failed();
      counts.tally.waiting += t->waiting;
      counts.tally.dispatched += t->dispatched;
      counts.tally.pickedUp += t->pickedUp;
      counts.tally.completed += t->completed;
      counts.tally.cancelled += t->cancelled;
      counts.tally.notDispatched += t->notDispatched;
      counts.tally.reserved += t->reserved;
    }
  }

  // Copied before the move further down: the state keeps the statement's order, which the next
  // merge depends on, while the returned records may be sorted by a column.
  state.records = records;
  state.extras = std::move(extras);
  state.watermark = *watermark;
  state.cut = cut;
  state.now = job.now;
  state.counts = counts;
  ++state.mergesSinceFull;

  out.refresh = counts;
  out.records = std::move(records);
  if (job.sortColumn >= 0) {
    SortBoardRecords(out.records, job.sortColumn, job.descending, job.codes);
    out.sorted = true;
  }
  return out;
}

BoardFullReadPolicy BoardFullReadPolicy::fromSettings(const Settings &settings) {
  BoardFullReadPolicy p;
  // A missing setting reads as 0 and so leaves the default in place, as does any value below 1.
  const int refreshes = settings.number(QStringLiteral("Board/FullReadEveryRefreshes"), 0);
  const int seconds = settings.number(QStringLiteral("Board/FullReadEverySeconds"), 0);
  if (refreshes >= 1) p.everyRefreshes = refreshes;
  if (seconds >= 1) p.everyMs = seconds * 1000;
  return p;
}

}  // namespace drav
