/*
 * Keeps the board's records as cells, hands them to the view by role, and lets one saved order be
 * re-read into them. Records arrive in bulk through loadRefresh, replaceRecords or applyRefresh,
 * and singly through insertOnTop and refreshRow, which UpsertBoardRow calls after its query.
 * recordsVersion_ ties these paths together: applyRefresh sets it to the refresh's version, and
 * edits such as sort, setValues or insertOnTop put it back to 0. Only while it equals the version
 * a change list starts from are rows patched one run at a time; otherwise the records are swapped
 * as a whole. The chosen sort column outlives a refresh but not a new layout.
 */
#include "shell/logic/board/board_model.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/system/free_elsewhere.h"

#include <QBrush>
#include <QFont>

namespace drav {

namespace {
// Fewer records are freed in place: the hand-over would cost about as much.
constexpr int kFreedElsewhereRecords = 512;
}  // namespace

BoardModel::BoardModel(QObject *parent) : QAbstractTableModel(parent) {}

void BoardModel::setLayout(const BoardColumnLayout &layout) {
  beginResetModel();
  // Without records there is nothing a later change list could start from, so the next
  // applyRefresh has to replace everything.
  recordsVersion_ = 0;
  layout_ = layout;
  ++layoutSerial_;
  records_.clear();
  // A column number means nothing in another layout, so the sorting goes back to the server's
  // order.
  sortColumn_ = -1;
  endResetModel();
}

void BoardModel::setPaintContext(const BoardPaintContext &context) {
  const BoardViewer viewer = paint_.viewer;
  paint_ = context;
  paint_.viewer = viewer;
  // On an empty board the last row would be -1 and the index invalid, so nothing is announced.
  // Colours are worked out in data(), so a repaint is all that a new context needs.
  if (!records_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void BoardModel::loadRefresh(const BoardRefresh &refresh) {
  recordsVersion_ = 0;
  QVector<BoardCells> records;
  records.reserve(refresh.rows.size());
  // One context serves the whole load, so all rows are judged against the same time and the same
  // driver group names.
  const BoardRowContext context(layout_, paint_.viewer, Clock::time(), BoardDriverGroupNames(codes_));
  BoardCellsWriter writer(static_cast<int>(layout_.columns.size()));
  for (int i = 0; i < refresh.rows.size(); ++i)
    records.push_back(BuildBoardCells(ResultRow(refresh.rows[i].values), refresh.rows[i].source, i, context, writer));
  // The rows come in the server's order; false makes replaceRecords sort them again when the user
  // has chosen a column.
  replaceRecords(std::move(records), false);
}

void BoardModel::replaceRecords(QVector<BoardCells> records, bool sorted) {
  beginResetModel();
  // After the swap the parameter holds the old records, which therefore live on until
  // endResetModel has run and the view no longer asks for them.
  records_.swap(records);
  if (sortColumn_ >= 0 && !sorted) sortRecords();
  endResetModel();
  // The old records, after the view has let go of them, freed off the window's thread.
  if (records.size() >= kFreedElsewhereRecords) FreeElsewhere(std::move(records));
}

namespace {
// The most runs of rows removed and inserted that a refresh hands the view one by one.
constexpr int kMaxRowRuns = 32;
}  // namespace

// The change list mixes two numberings: removed holds rows of the old records, while inserted,
// changed and renumbered hold rows of the new ones. The steps must therefore run in this order:
// remove, insert, then copy cells, when old and new rows stand at the same numbers.
void BoardModel::applyRefresh(QVector<BoardCells> records, bool sorted, const BoardRowChanges *changes, int version) {
  // Version 0 means the records were edited since the last refresh, or never came from one; a
  // change list would then be applied to rows it does not describe.
  if (!changes || recordsVersion_ == 0 || changes->baseVersion != recordsVersion_) {
    replaceRecords(std::move(records), sorted);
    recordsVersion_ = version;
    return;
  }
  recordsVersion_ = version;
  // Each run of neighbouring rows in one step: the removed from the bottom up, then the inserted
  // from the top down, each in its place among the rows already there.
  auto runs = [](const QVector<int> &rows, auto &&each) {
    // Expects ascending row numbers: {2, 3, 4, 9} gives each(2, 4) and then each(9, 9).
    for (int i = 0; i < rows.size();) {
      int j = i;
      while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
      each(rows[i], rows[j]);
      i = j + 1;
    }
  };
  QVector<std::pair<int, int>> removed;
  runs(changes->removed, [&](int first, int last) { removed.append({first, last}); });
  // Many scattered rows that come and go cost the view a step each over every row: one reset then.
  int insertedRuns = 0;
  runs(changes->inserted, [&](int, int) { ++insertedRuns; });
  // Removed and inserted runs count together: 20 of one and 13 of the other make 33, over the
  // limit of 32, and lead to a reset. The version set above stays valid, since the records are the
  // refresh's own either way.
  if (removed.size() + insertedRuns > kMaxRowRuns) {
    replaceRecords(std::move(records), sorted);
    return;
  }
  // With runs 2..4 and 9..9, row 9 has to go first; taking out 2..4 first would move it to row 6
  // and the wrong order would be removed.
  for (auto it = removed.crbegin(); it != removed.crend(); ++it) {
    beginRemoveRows(QModelIndex(), it->first, it->second);
    records_.remove(it->first, it->second - it->first + 1);
    endRemoveRows();
  }
  runs(changes->inserted, [&](int first, int last) {
    beginInsertRows(QModelIndex(), first, last);
    // The rows are opened up empty and then filled from the same numbers of the new records. Going
    // downwards, everything above a run is already in its final place, so the numbers fit.
    records_.insert(first, last - first + 1, BoardCells());
    for (int r = first; r <= last; ++r) records_[r] = records[r];
    endInsertRows();
  });
  // The kept records take their new cells and keep their ticks.
  const int lastColumn = columnCount() - 1;
  // Ticks live only in the model, so a set tick is written into the fresh record before the old
  // one is lost. Only the given columns are announced, which keeps the repaint small.
  auto take = [&](int first, int last, int fromColumn, int toColumn) {
    for (int r = first; r <= last; ++r) {
      const int tick = records_[r].toInt(kBoardColTick);
      records_[r] = records[r];
      if (tick != 0 && kBoardColTick < records_[r].size()) records_[r].setNumber(kBoardColTick, BoardCells::Bool, tick);
    }
    emit dataChanged(index(first, fromColumn), index(last, toColumn));
  };
  runs(changes->changed, [&](int first, int last) { take(first, last, 0, lastColumn); });
  const int seq = layout_.seqColumn;
  // A record that merely moved shows a new sequence number and nothing else, so only that cell is
  // repainted; a layout without a sequence column has the whole row announced.
  runs(changes->renumbered,
       [&](int first, int last) { take(first, last, seq >= 0 ? seq : 0, seq >= 0 ? seq : lastColumn); });
  if (records_.size() != records.size()) {  // not the records the changes were made from after all
    replaceRecords(std::move(records), sorted);
    recordsVersion_ = 0;
  }
}

// A valid parent is a cell, and cells of a table have no children; the same holds for columnCount.
int BoardModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int BoardModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(layout_.columns.size());
}

QVariant BoardModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= records_.size() || index.column() >= layout_.columns.size()) return {};
  const BoardCells &r = records_[index.row()];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      // The tick column is drawn as a check box through CheckStateRole; giving text here would
      // print its number beside the box.
      if (column == kBoardColTick) return {};
      return r.value(column, codes_);
    case Qt::CheckStateRole:
      if (column == kBoardColTick) return r.toInt(column) != 0 ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole: {
      const char a = layout_.columns[column].align;
      const Qt::Alignment h = a == 'R' ? Qt::AlignRight : a == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
      return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole: {
      // Colours are not stored with the record but derived on each request from its cells and the
      // paint context, so a changed status or option needs only dataChanged.
      const BoardCellColours c = BoardCellColour(r, column, layout_, paint_);
      return c.brush ? QVariant(QBrush(*c.brush)) : QVariant();
    }
    case Qt::ForegroundRole: {
      const BoardCellColours c = BoardCellColour(r, column, layout_, paint_);
      return c.font ? QVariant(QBrush(*c.font)) : QVariant();
    }
    case Qt::FontRole: {
      if (!BoardCellColour(r, column, layout_, paint_).bold) return {};
      QFont f;
      f.setBold(true);
      return f;
    }
    default: return {};
  }
}

QVariant BoardModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= layout_.columns.size()) return {};
  if (role == Qt::DisplayRole) return layout_.columns[section].caption;
  return {};
}

// A plain search from the top, in which the first match wins. A blank number returns -1 at once,
// so it cannot match a record whose order number is empty.
int BoardModel::rowOfOrder(const QString &orderNo) const {
  const QString n = orderNo.trimmed();
  if (n.isEmpty()) return -1;
  for (int i = 0; i < records_.size(); ++i)
    if (records_[i].text(0) == n) return i;
  return -1;
}

bool BoardModel::isTicked(int row) const {
  return row >= 0 && row < records_.size() && records_[row].toInt(kBoardColTick) != 0;
}

// The range is cut to the rows that exist: -1..500 on a board of 20 becomes 0..19, and on an empty
// board last becomes -1 and nothing happens. recordsVersion_ is left alone on purpose, because
// applyRefresh carries ticks over.
void BoardModel::setTicks(int first, int last, bool on) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(records_.size()) - 1);
  if (first > last || kBoardColTick >= layout_.columns.size()) return;
  for (int r = first; r <= last; ++r) records_[r].setNumber(kBoardColTick, BoardCells::Bool, on);
  emit dataChanged(index(first, kBoardColTick), index(last, kBoardColTick), {Qt::CheckStateRole});
}

// The record goes to row 0 even while a column sorting is active; it takes its sorted place when
// the records are next sorted. Row number -1 is passed because the order has no position in a
// refresh yet.
int BoardModel::insertOnTop(const BoardRow &row) {
  recordsVersion_ = 0;
  BoardCellsWriter writer(static_cast<int>(layout_.columns.size()));
  BoardCells r =
      BuildBoardCells(ResultRow(row.values), row.source, -1,
                      BoardRowContext(layout_, paint_.viewer, QTime(), BoardDriverGroupNames(codes_)), writer);
  r.setNumber(kBoardColTick, BoardCells::Bool, 0);
  if (layout_.seqColumn >= 0) r.setNumber(layout_.seqColumn, BoardCells::Seq, 0);  // sorts first until the next refresh
  beginInsertRows(QModelIndex(), 0, 0);
  records_.insert(0, std::move(r));
  endInsertRows();
  return 0;
}

void BoardModel::refreshRow(int row, const BoardRow &values) {
  if (row < 0 || row >= records_.size()) return;
  // The row now holds newer data than the refresh it came from, so the next refresh may not be
  // applied as changes to it.
  recordsVersion_ = 0;
  BoardCellsWriter writer(static_cast<int>(layout_.columns.size()));
  BoardCells r =
      BuildBoardCells(ResultRow(values.values), values.source, -1,
                      BoardRowContext(layout_, paint_.viewer, QTime(), BoardDriverGroupNames(codes_)), writer);
  // The record keeps its tick and its sequence key.
  const BoardCells &old = records_[row];
  r.setNumber(kBoardColTick, BoardCells::Bool, old.toInt(kBoardColTick));
  // The query knows nothing of the order's place in the list, so the old number is taken over;
  // otherwise going back to the server's order would misplace the record.
  if (layout_.seqColumn >= 0 && old.kind(layout_.seqColumn) == BoardCells::Seq)
    r.setNumber(layout_.seqColumn, BoardCells::Seq, old.toInt(layout_.seqColumn));
  records_[row] = std::move(r);
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void BoardModel::setValues(int row, const QHash<int, QVariant> &values) {
  if (row < 0 || row >= records_.size() || values.isEmpty()) return;
  // A change list would skip a row that did not change in the database and leave this edit
  // standing; version 0 makes the next refresh replace all records.
  recordsVersion_ = 0;
  records_[row] = records_[row].withValues(values);
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void BoardModel::reorderColumns(const BoardColumnLayout &layout) {
  // Where each new column was: the fixed, support and sequence columns stay; a chosen column is
  // found by its catalogue entry (the n-th choice of an entry chosen more than once).
  const int count = static_cast<int>(layout.columns.size());
  if (count != layout_.columns.size()) return setLayout(layout);
  // source[c] is the old column that new column c takes its cells from. Old entries {-1, 7, 3} and
  // new entries {-1, 3, 7} give {0, 2, 1}. Negative entries match only at their own position, and
  // taken keeps one old column from being used twice.
  QVector<int> source(count, -1);
  QVector<bool> taken(count, false);
  for (int c = 0; c < count; ++c) {
    const int entry = layout.columns[c].entry;
    for (int o = 0; o < count && source[c] < 0; ++o)
      if (!taken[o] && layout_.columns[o].entry == entry && (entry >= 0 || o == c)) {
        taken[o] = true;
        source[c] = o;
      }
  }
  if (source.contains(-1)) return setLayout(layout);
  recordsVersion_ = 0;
  layout_ = layout;
  // The sorting follows its column to the new place: in the example above, sorting by old column 1
  // becomes sorting by column 2. The order of the rows does not change, so nothing is sorted
  // again.
  if (sortColumn_ >= 0) sortColumn_ = static_cast<int>(source.indexOf(sortColumn_));
  for (BoardCells &r : records_) r = r.permuted(source);
  emit headerDataChanged(Qt::Horizontal, 0, count - 1);
  if (!records_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, count - 1));
}

namespace {

// How a cell sorts: a text that reads as a number once its thousands separators are gone sorts
// by value among numbers, anything else by its text.
struct SortKey {
  QString text;
  double number = 0;
  bool numeric = false;
  // "1,200" becomes the number 1200 while text keeps its comma; an empty text is not a number.
  explicit SortKey(const QVariant &v) : text(v.toString()) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    number = t.toDouble(&ok);
    numeric = ok && !t.isEmpty();
  }
};

// By value 900 comes before 1,200, though as text it would come after. A number beside a text is
// compared as text.
bool sortsBefore(const SortKey &a, const SortKey &b) {
  if (a.numeric && b.numeric) return a.number < b.number;
  return QString::compare(a.text, b.text) < 0;
}

}  // namespace

// Sorts a list of row numbers by keys made once per record, then moves the records into that
// order. Values 3, 1, 2 return {1, 2, 0}: new row 0 was old row 1. A negative column leaves the
// records as they are.
QVector<int> SortBoardRecords(QVector<BoardCells> &records, int column, bool descending, const CodeTable &codes) {
  QVector<int> order(records.size());
  for (int i = 0; i < order.size(); ++i) order[i] = i;
  if (column < 0) return order;
  std::vector<SortKey> keys;
  keys.reserve(records.size());
  for (const BoardCells &r : records) keys.emplace_back(r.value(column, codes));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    // Descending swaps the operands instead of reversing the result, so equal values keep their
    // earlier order in both directions.
    return descending ? sortsBefore(keys[b], keys[a]) : sortsBefore(keys[a], keys[b]);
  });
  QVector<BoardCells> sorted;
  sorted.reserve(records.size());
  for (int i : order) sorted.push_back(std::move(records[i]));
  records = std::move(sorted);
  return order;
}

QVector<int> BoardModel::sortRecords() {
  // The server's order is rebuilt by sorting on the sequence numbers; a layout without that column
  // gives -1 and the records stay where they are.
  const int column = sortColumn_ >= 0 ? sortColumn_ : layout_.seqColumn;
  return SortBoardRecords(records_, column, sortColumn_ >= 0 && sortOrder_ == Qt::DescendingOrder, codes_);
}

void BoardModel::sort(int column, Qt::SortOrder order) {
  const bool server =
      column < 0 || column >= columnCount() || (column == layout_.seqColumn && order == Qt::AscendingOrder);
  sortColumn_ = server ? -1 : column;
  sortOrder_ = server ? Qt::AscendingOrder : order;
  recordsVersion_ = 0;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QVector<int> old = sortRecords();
  QVector<int> now(old.size());
  // Turns the list round, from old row per new row to new row per old row: {1, 2, 0} becomes {2,
  // 0, 1}.
  for (int i = 0; i < old.size(); ++i) now[old[i]] = i;
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  for (const QModelIndex &i : before) after << index(now.value(i.row(), i.row()), i.column());
  // The view's selection and current cell are persistent indexes; without this step they would
  // stay on the row number and point at another order after sorting.
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Looks the order up, reads it by number, and then either rewrites the held record or adds one. An
// order number that is not numeric ends the call before any query, with the default result.
UpsertResult UpsertBoardRow(BoardModel &model, DbConnection &db, const QString &orderNo, const QString &status,
                            int kind, bool isNew, BoardCaptions *captions) {
  UpsertResult out;
  bool numeric = false;
  const qlonglong n = orderNo.trimmed().toLongLong(&numeric);
  if (!numeric) return out;
  const int held = isNew ? -1 : model.rowOfOrder(orderNo);

  const Dialect d = db.dialect();
  const QString listTable = kind == kCurrentOrders ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx");
  const SqlFragment list = BoardSelectListFor(BoardSelectListWithheld(model.layout(), model.viewer(), d), listTable);
  DbQuery q(db, QStringLiteral("UpsertBoardRow"));
  if (!q.exec(QStringLiteral("SELECT ") + list.sql + QStringLiteral(" FROM") + ProcessTableName(kind, true, d) +
                  QStringLiteral("WHERE f_no = ?"),
              list.values + QVariantList{n})) {
    out.failed = true;
    out.row = held;
    return out;
  }
  if (!q.next()) {
    out.row = held;  // the order is gone: the record stays as it was
    return out;
  }
  BoardRow row;
  row.source = kind;
  const int fields = static_cast<int>(q.fieldNames().size());
  for (int i = 0; i < fields; ++i) row.values << q.value(i);

  if (held >= 0) {
    // Taken before refreshRow overwrites the cells, since the old status is needed to know which
    // caption loses the order.
    const BoardRecord before = model.record(held);
    model.refreshRow(held, row);
    out.row = held;
    // Saved with another status, the order counts under its new one at once.
    if (captions) {
      const BoardRecord after = model.record(held);
      MoveStatusCount(*captions, before.value(kBoardFieldStatus).toString(),
                      before.value(kBoardFieldReserve).toString(), after.value(kBoardFieldStatus).toString(),
                      after.value(kBoardFieldReserve).toString());
    }
    return out;
  }
  out.row = model.insertOnTop(row);
  out.added = true;
  if (captions) {
    // The button follows the status argument, not the row just read. A caption reading "전체 12"
    // becomes "전체 13", and the chosen button grows by one alongside it.
    const int button = status == QLatin1String("00") ? kBtnWaiting : kBtnNotDispatched;
    (*captions)[button] = BumpCaptionCount((*captions)[button]);
    (*captions)[kBtnAll] = BumpCaptionCount((*captions)[kBtnAll]);
  }
  return out;
}

}  // namespace drav
