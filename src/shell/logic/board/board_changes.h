#pragma once
// The board refreshed by what changed. After a full read the board's worker keeps the records it
// read with the watermark of the read (the orders' change stamps, db 216_order_changes.sql); a
// refresh of the same view then reads only the orders stamped since, merges them into the records
// in the order of the board's statement, and tells the model which rows came, went or changed.
#include "shell/logic/board/board_cells.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QTime>
#include <QVector>

#include <array>
#include <optional>

namespace drav {

class Settings;

class DbConnection;
class Dialect;
class ResultRow;

// Where the next read of changes starts: the changes not yet visible when it was taken. On
// PostgreSQL those of the transactions still running then (running) or begun since (stamps from
// `from` on, the snapshot's xmax); on SQL Server every stamp from MIN_ACTIVE_ROWVERSION() on.
// Every other change was committed before, and is in whatever is read after it was taken.
struct BoardWatermark {
  qint64 from = 0;
  QVector<qint64> running;
};
// The condition on the stamp, with its values: served by the stamp's index.
SqlFragment ChangeStampSince(const BoardWatermark &watermark, const Dialect &dialect);
// Takes the watermark now; none when the read failed.
std::optional<BoardWatermark> ReadChangeWatermark(DbConnection &db);

// The statements of a read of changes since the watermark `from` on an order table ("q_process_h",
// "q_process_hx"): the rows of the view (the board's select list and WHERE) stamped since, and
// the numbers of every order stamped or deleted since. Both are served by the stamp's index.
SqlFragment BoardChangedRowsStatement(const SqlFragment &selectList, const SqlFragment &where, const QString &table,
                                      const BoardWatermark &from, const Dialect &dialect);
SqlFragment BoardChangedOrdersStatement(const QString &table, const BoardWatermark &from, const Dialect &dialect);

// What the board's ordering needs of a record besides its cells: f_wait_text (no column of its
// own unless chosen) and which of the ordering's fields are null (the cells hold a null text as an
// empty one).
struct BoardOrderExtra {
  QByteArray waitText;
  quint8 nulls = 0;
};
// The field the worker adds after the board's select list for the ordering: f_wait_text.
extern const QString kBoardWaitTextField;
// The extra of a query row read with that field added last.
BoardOrderExtra BoardOrderExtraOf(const ResultRow &row);

// The board statement's ordering of two records (source, then f_in_date DESC, f_list_order,
// f_wait_text DESC on list order 2 and ASC on list order 1, COALESCE(f_insung_sync, 0) DESC,
// f_wait_cd unless the change time comes first, f_last_time DESC, f_no DESC); texts compare as
// bytes, as the database's C collation does. nullsHigh: a null sorts above every value
// (PostgreSQL), otherwise below (SQL Server).
bool BoardRecordBefore(const BoardCells &a, const BoardOrderExtra &ea, const BoardCells &b, const BoardOrderExtra &eb,
                       bool changeTimeFirst, bool nullsHigh);

// The elapsed-minutes text of a record brought to `now`, as a read at that time would make it.
// True when it changed.
bool BoardUpdateElapsed(BoardCells &cells, const QTime &now);

// The difference between two lists of records, in the terms of the model: the rows of the old
// list removed (ascending), the rows of the new list inserted (ascending, after the removals),
// then the kept rows (by their new row) whose cells changed or only whose sequence key changed.
struct BoardRowChanges {
  int baseVersion = 0;  // the records the difference applies to (BoardModel::recordsVersion)
  QVector<int> removed;
  QVector<int> inserted;
  QVector<int> changed;
  QVector<int> renumbered;
  bool isEmpty() const { return removed.isEmpty() && inserted.isEmpty() && changed.isEmpty() && renumbered.isEmpty(); }
};
// An order's record is known by its order number and source.
BoardRowChanges DiffBoardRecords(const QVector<BoardCells> &before, const QVector<BoardCells> &after, int seqColumn);

// What a refresh job asks for, as far as the view goes: equal views read the same rows.
struct BoardView {
  BoardRequest request;
  SqlFragment selectList;
  int layoutSerial = 0;
  BoardViewer viewer;
};
bool SameBoardView(const BoardView &a, const BoardView &b);

// A refresh may be merged from changes: no one-shot column search, no driver's list, no archive.
bool BoardViewMerges(const BoardRequest &request);

// The board's worker's memory of the last read: the records in the statement's order, what the
// model was last given, the counts and the watermark. Lives on the worker thread.
struct BoardDeltaState {
  bool valid = false;
  BoardView view;
  BoardWatermark watermark;
  QVector<BoardCells> records;  // the statement's order, sequence keys 1..n
  QVector<BoardOrderExtra> extras;
  QVector<BoardCells> shown;  // the records as the model was given them (its sorting)
  int version = 0;            // of shown
  BoardRefresh counts;        // what the refresh gave besides its rows
  bool cut = false;           // the row limit stopped the read
  QTime now;                  // the time of day the elapsed minutes count to
  int mergesSinceFull = 0;
  // The orders the counts of a source count, with their codes: given by a full read that counted
  // them one by one, or read whole at the first merge after it; then kept by what changed.
  std::array<BoardCountedOrders, 2> counted;
  std::array<bool, 2> countedKnown{};
  QElapsedTimer sinceFull;
  // When the next timed full read is due, counted from sinceFull: a random point in the second half
  // of the policy's interval, so that boards started together do not all read in full together.
  qint64 fullDueMs = 0;
};

// How often a full read still happens as a safety net, whatever the changes say.
struct BoardFullReadPolicy {
  int everyRefreshes = 10;  // at the latest every n-th refresh
  int everyMs = 60000;      // and at least this often

  // [Board] FullReadEveryRefreshes and FullReadEverySeconds; a value below 1 keeps the default.
  static BoardFullReadPolicy fromSettings(const Settings &settings);
};

struct BoardMergeJob {
  BoardView view;
  BoardColumnLayout layout;
  QTime now;
  CodeTable codes;
  int sortColumn = -1;
  bool descending = false;
};

// The merged refresh: the records in the model's sorting, the counts, the changes to the records
// the state held. None when only a full read can give the board (a read failed, the limit cut the
// board and a row left it, the view's conditions have an unknown form).
struct BoardMerge {
  BoardRefresh refresh;  // counts, flags and WHERE; no rows
  QVector<BoardCells> records;
  bool sorted = false;
  bool cancelRequest = false;
  bool anyChange = false;  // the database had changes since the last read
};
std::optional<BoardMerge> MergeBoardChanges(DbConnection &main, const BoardMergeJob &job, BoardDeltaState &state);

}  // namespace drav
